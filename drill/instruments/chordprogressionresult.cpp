/*
 * Shows the generated progression beside the student's mistakes and sizes the result page to fit.
 * Wrong notes decide between one score and two; wrong chords decide whether a row with the
 * student's chords is added. The steps depend on each other: the page is chosen and its staves are
 * made, then the voices are written, then the cells are put under them and filled, and the layout
 * comes before the sizes are read.
 */
#include "drill/instruments/chordprogressionresult.h"

#include "core/formutilities.h"
#include "drill/instruments/chordframe.h"
#include "drill/instruments/chordgridnotation.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationpart.h"
#include "student/resultpagemobile.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/notes/midiplayscore.h"

namespace {

// The result page's base size and the room it keeps beside the scores,
// before the form size scale.
constexpr int resultBaseWidth = 800;
constexpr int resultBaseHeight = 300;
constexpr int resultExtraHeight = 150;
constexpr int resultSecondScoreExtraHeight = 100;
constexpr int resultExtraWidth = 100;
// The grouping of beats and beams the one-score page starts with.
const QString resultDefaultGrouping = QStringLiteral("S");

// The treble is added first and both staves always stay, so the part numbers of voicePlace() can
// be used here directly.
void prepareResultScore(TNotation *score, const THar_Generator &generator, const TKeySignature &key)
{
    score->defaultTimeSignature = generator.timeSig();
    score->justified = TNotationJustification::Single;
    score->measureMarginBottom = 0;
    score->measureMarginTop = 0;
    score->systemMarginBottom = 0;
    score->systemMarginTop = 0;
    for (TClefTypeClass::Type clef : {TClefTypeClass::ctTreble, TClefTypeClass::ctBass}) {
        TNotationPart *part = score->addPart(-1);
        part->setClefType(clef);
        part->setKeySignature(key);
    }
}

// The result is only read: the cell has no box and takes no clicks.
void prepareResultFrame(TChordFrame *cell, const QString &text, int chordNum)
{
    cell->setJazz(false);
    cell->setChord(text);
    cell->setLeftAligned(true);
    cell->setFrameShape(QFrame::NoFrame);
    cell->setChordNum(chordNum);
    cell->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Beyond the end of the row value() gives null, and the cast passes null on, so callers need a
// single test for both a missing cell and one of another type.
TChordFrame *frameInRow(const QList<QWidget *> &row, int i)
{
    return qobject_cast<TChordFrame *>(row.value(i));
}

} // namespace

void fillChordProgressionResult(const THar_Generator &generator, bool showKeySignature,
                                const QList<int> &chordAnswers, const TMidiPlayScore &answerScore,
                                const QVector<int> &wrongCounts, TResultPageMobile *page)
{
    using Grid = TChordGridNotation;
    // A missing count reads as 0, so an element without an entry is taken as right.
    bool wrongNotes = false;
    for (int voice = 0; voice < Grid::voiceCount; ++voice)
        wrongNotes = wrongNotes || wrongCounts.value(voice) > 0;
    const bool wrongChords = wrongCounts.value(Grid::symbolItem) > 0;
    const TKeySignature key =
        showKeySignature ? generator.getKey().getKeySignature() : TKeySignature();

    TNotation *correctScore = nullptr;
    // Stays null on the one-score page; the code below tests it to tell the two layouts apart.
    TNotation *studentScore = nullptr;
    if (wrongNotes) {
        page->showTwoScorePage();
        correctScore = page->scoreTwoTop();
        studentScore = page->scoreTwoBottom();
        correctScore->reset();
        studentScore->reset();
    } else {
        page->showOneScorePage(generator.timeSig(), 0, resultDefaultGrouping, resultDefaultGrouping);
        correctScore = page->scoreOne();
    }
    prepareResultScore(correctScore, generator, key);
    if (studentScore)
        prepareResultScore(studentScore, generator, key);

    TNotationCompare compare;
    for (int voice = Grid::voiceCount - 1; voice >= 0; --voice) {
        const Grid::VoicePlace place = Grid::voicePlace(voice);
        QList<TMidiPlayNote> notes;
        generator.voiceNotes(notes, voice);
        TNotationPart *correctPart = correctScore->part(place.part);
        // The correct voice must be in place before the student's voice is compared with it in the
        // same pass.
        correctPart->setVoiceFromMusicEvents(notes, correctScore, place.voice,
                                             place.stemDirection, true);
        // A voice the answer score does not hold stays empty in the student's score and is not
        // compared.
        if (!studentScore || voice >= answerScore.parts.size())
            continue;
        TNotationPart *studentPart = studentScore->part(place.part);
        studentPart->setVoiceFromMusicEvents(answerScore.parts.at(voice).notes, studentScore,
                                             place.voice, place.stemDirection, true);
        studentPart->compareVoice(correctPart, place.voice, compare);
    }

    TNotationCellGrid grid;
    grid.kind = TNotationCellGrid::ChordFrame;
    grid.position = TNotationCellGrid::positionBottom;
    grid.cellWidth = Grid::cellWidth;
    grid.cellHeight = Grid::cellHeight;
    QList<QWidget *> rowA;
    QList<QWidget *> rowB;
    if (studentScore) {
        grid.rows = 1;
        // Part 0, voice 0 is the soprano's place, so its events are the ones kept wide enough for
        // the cells.
        correctScore->setEventMinimumWidth(Grid::cellWidth, false, true, 0, 0);
        rowA = correctScore->setCellGridRows(grid).value(0);
        // When the chords are all right the student's score gets no cells, and rowB stays empty.
        if (wrongChords) {
            studentScore->setEventMinimumWidth(Grid::cellWidth, false, true, 0, 0);
            rowB = studentScore->setCellGridRows(grid).value(0);
        }
    } else {
        // On a single score both rows stand under the same notes: row 0 holds the correct chords,
        // row 1 the student's.
        grid.rows = wrongChords ? 2 : 1;
        correctScore->setEventMinimumWidth(Grid::cellWidth, false, true, 0, 0);
        const QList<QList<QWidget *>> rows = correctScore->setCellGridRows(grid);
        rowA = rows.value(0);
        if (wrongChords)
            rowB = rows.value(1);
    }

    THar_ChordBar chords;
    generator.chords(chords);
    const THar_DBChordList &known = THarData::instance().chords;
    // A rhythm with more or fewer events than the progression has chords,
    // and a short student row: only the pairs are shown.
    const int count = qMin(rowA.size(), chords.count());
    for (int i = 0; i < count; ++i) {
        const THar_DBChord *chord = chords.at(i)->chord;
        TChordFrame *cellA = frameInRow(rowA, i);
        // Without a generated chord there is nothing to compare with, so the student's cell at
        // this position is left blank too.
        if (!cellA || !chord)
            continue;
        prepareResultFrame(cellA, Grid::symbolText(generator, *chord), i);
        // This also ends the step when no chord was wrong, since rowB is empty then.
        if (i >= rowB.size() || i >= chordAnswers.size())
            continue;
        const THar_DBChord *answer = findHarChord(known, chordAnswers.at(i));
        TChordFrame *cellB = frameInRow(rowB, i);
        // An entry that matches no known chord leaves its cell blank and without a mark.
        if (!answer || !cellB)
            continue;
        prepareResultFrame(cellB, Grid::symbolText(generator, *answer), i);
        // Marked as the drill marks it: a minor key's equivalent chord is right.
        if (!generator.isChordAnswerRight(chord, answer->chordNum))
            cellB->setHighlighted();
    }

    // Voices and cells were added since the scores were made, so the layout must run before the
    // size hints are read.
    correctScore->relayout();
    if (studentScore)
        studentScore->relayout();
    const qreal scale = formSizeScale();
    // At scale 1, a score hint of 900 by 250 gives a width of 900 and a height of 300 + 150 = 450.
    int width = qMax(int(resultBaseWidth * scale), correctScore->contentWidthHint(true));
    int height = int(qMax(int(resultBaseHeight * scale), correctScore->contentHeightHint(true))
                     + resultExtraHeight * scale);
    // The scores stand one above the other: the wider one sets the width, while the heights add
    // up. A second score 280 high takes 450 to 450 + 280 + 100 = 830.
    if (studentScore) {
        width = qMax(width, studentScore->contentWidthHint(true));
        height = int(height + studentScore->contentHeightHint(true)
                     + resultSecondScoreExtraHeight * scale);
    }
    page->setPreferredDialogSize(QSize(int(width + resultExtraWidth * scale), height));
}
