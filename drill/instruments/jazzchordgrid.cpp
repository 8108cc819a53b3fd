/*
 * Shows a chord progression's rhythm on one percussion line with a row of chord frames over it,
 * and afterwards the result in one or two rows. setupProgression() rebuilds the score and fills
 * m_frames, which the answer methods and click slots then index in cell order. A click on a frame
 * or on the notation ends in the two-argument answerClicked signal; the frame itself stays as it
 * is until setAnswerText() is called. showResult() resets the same score and leaves m_frames
 * empty, so setupProgression() has to run again before answers can be taken.
 */
#include "drill/instruments/jazzchordgrid.h"

#include "core/updatesblocker.h"
#include "drill/instruments/chordgridnotation.h"
#include "drill/instruments/jazzchordframe.h"
#include "notation/model/notationpart.h"
#include "theory/catalogues/jazzprogression.h"

#include <QLabel>

namespace {

constexpr int rhythmStemUp = static_cast<int>(TNotationStemDirection::Up);
constexpr int jazzQuestionSystemMarginBottom = 10;
constexpr int jazzResultMeasureMinimumBelow = 40;
// The captions of a wrong answer's two rows.
constexpr int jazzCaptionHeight = 30;
constexpr int jazzCaptionPointSize = 10;
constexpr int jazzCaptionWeight = 75;
constexpr int jazzCaptionGap = 6;
const Qt::Alignment jazzCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

void prepareJazzResultCell(TJazzChordFrame *cell, const QString &text, int value)
{
    cell->setChord(text);
    cell->setAlignment(jazzCellAlignment);
    cell->setFrameShape(QFrame::NoFrame);
    cell->setIntValue(value);
    // Mouse events pass through to the parent, so a result symbol does not react like a question
    // frame.
    cell->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

TJazzChordGrid::TJazzChordGrid(QWidget *parent) : TNotation(parent)
{
    connect(this, &TNotation::Clicked, this, &TJazzChordGrid::notationClicked);
}

// Both members are QPointers: they turn null when their label dies, and deleting null does
// nothing. So this may run before any result was shown, or twice in a row.
void TJazzChordGrid::deleteLabels()
{
    delete m_correctLabel;
    delete m_answerLabel;
}

void TJazzChordGrid::startRhythmLine(TNotationScore &score, int timeSig,
                                     const QList<TMidiPlayNote> &rhythm)
{
    score.defaultTimeSignature = timeSig;
    TNotationPart *line = score.addPart(-1);
    line->setClefType(TClefTypeClass::ctPercussion);
    line->setVoiceFromMusicEvents(rhythm, &score, 0, rhythmStemUp, true);
}

void TJazzChordGrid::setupProgression(const TJazzProgression &progression, bool showFirst,
                                      int timeSig, const QList<TMidiPlayNote> &rhythm)
{
    TUpdatesBlocker blocker(this);
    deleteLabels();
    reset();
    justified = TNotationJustification::Multi;
    measureMarginBottom = 0;
    measureMarginTop = 0;
    measureMinimumAbove = 0;
    systemMarginTop = 0;
    systemMarginBottom = jazzQuestionSystemMarginBottom;
    systemsValign = TNotationVAlign::Top;
    eventLayoutFlag = true;
    startRhythmLine(*this, timeSig, rhythm);
    relayout();

    TNotationCellGrid grid;
    grid.kind = TNotationCellGrid::JazzChordFrame;
    // One frame to a chord, also when it is tied over the bar line.
    grid.underContinuedNotes = false;
    grid.position = TNotationCellGrid::positionTop;
    grid.cellWidth = cellWidth;
    grid.cellHeight = cellHeight;
    grid.rows = 1;
    // The events get the same minimum width as the cells, 120, to make room for neighbouring
    // frames side by side.
    setEventMinimumWidth(cellWidth, false, true, 0, 0);
    const QList<QWidget *> cells = setCellGrid(grid);
    m_frames.clear();
    m_currentIndex = -1;
    for (int i = 0; i < cells.size(); ++i) {
        auto *cell = qobject_cast<TJazzChordFrame *>(cells.at(i));
        if (!cell)
            continue;
        cell->setAlignment(jazzCellAlignment);
        cell->setIntValue(0);
        // The given first chord is disabled, and that flag is what clearAnswers(), selectAnswer()
        // and both click slots test to leave it alone. Its value stays 0, so answers() reports 0
        // in that place.
        if (i == 0 && showFirst && !progression.chords.isEmpty()) {
            cell->setChord(progression.chordSymbolText(progression.chords.first()));
            cell->setEnabled(false);
            cell->setFrameShape(QFrame::NoFrame);
            TChordGridNotation::whitenDisabledBase(cell);
        }
        // The empty qOverload picks the private slot; the signal of the same name takes two ints.
        connect(cell, &TLabelWidget::clicked, this, qOverload<>(&TJazzChordGrid::answerClicked));
        m_frames.append(cell);
    }
    relayout();
}

void TJazzChordGrid::clearAnswers()
{
    // Empties the enabled frames but keeps the selection and m_currentIndex.
    for (TJazzChordFrame *frame : qAsConst(m_frames)) {
        if (!frame->isEnabled())
            continue;
        frame->setIntValue(0);
        frame->setChord(QString());
    }
}

void TJazzChordGrid::selectAnswer(int index)
{
    // Stays -1 unless an enabled frame matches, so an index of -1, one past the end or that of the
    // given first chord leaves nothing selected.
    m_currentIndex = -1;
    for (int i = 0; i < m_frames.size(); ++i) {
        TJazzChordFrame *frame = m_frames.at(i);
        if (!frame->isEnabled())
            continue;
        frame->setSelected(i == index);
        if (i == index) {
            frame->setStyleSheet(QStringLiteral("border: 1px solid #A0A0A0;"));
            m_currentIndex = index;
        } else {
            frame->setStyleSheet(QString());
            // Comes after setSelected() and the cleared style sheet, so that the frame shape set
            // here is the last one applied.
            frame->setFrameShape(QFrame::NoFrame);
        }
    }
}

void TJazzChordGrid::setAnswerText(int index, int value, const QString &text)
{
    if (index < 0 || index >= m_frames.size())
        return;
    m_frames.at(index)->setIntValue(value);
    m_frames.at(index)->setChord(text);
}

void TJazzChordGrid::answers(QList<int> &out) const
{
    out.clear();
    for (const TJazzChordFrame *frame : m_frames)
        out.append(frame->intValue());
}

void TJazzChordGrid::answerClicked()
{
    // sender() is null when the slot is called directly rather than by a signal; the null frame
    // then falls out at the test below.
    auto *frame = qobject_cast<TJazzChordFrame *>(sender());
    const int index = m_frames.indexOf(frame);
    if (!frame || !frame->isEnabled() || index < 0)
        return;
    emit answerClicked(index, frame->intValue());
}

void TJazzChordGrid::notationClicked()
{
    // The event's index serves directly as an index into m_frames, so a click on a note counts as
    // a click on the frame of that number. A negative index is ignored.
    const int index = TChordGridNotation::clickedEventIndex(*this);
    if (index < 0 || index >= m_frames.size() || !m_frames.at(index)->isEnabled())
        return;
    emit answerClicked(index, m_frames.at(index)->intValue());
}

void TJazzChordGrid::showResult(const TJazzProgression &question, const TJazzProgression &answer,
                                bool correct, int timeSig, const QList<TMidiPlayNote> &rhythm)
{
    TUpdatesBlocker blocker(this);
    deleteLabels();
    // With no frames listed, answers() returns an empty list and notationClicked() has nothing to
    // report while the result is shown.
    m_frames.clear();
    m_currentIndex = -1;
    reset();
    justified = TNotationJustification::Single;
    systemMarginBottom = 0;
    systemMarginTop = 0;
    measureMarginBottom = 0;
    measureMarginTop = 0;
    measureMinimumAbove = 0;
    measureMinimumBelow = jazzResultMeasureMinimumBelow;
    systemsValign = TNotationVAlign::Top;
    startRhythmLine(*this, timeSig, rhythm);

    if (!correct) {
        m_correctLabel = new QLabel(tr("Correct:"), contentWidget());
        m_answerLabel = new QLabel(tr("Your Answer:"), contentWidget());
        QFont font(QStringLiteral("Arial"), jazzCaptionPointSize, jazzCaptionWeight);
        int width = 0;
        for (QLabel *label : {m_correctLabel.data(), m_answerLabel.data()}) {
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setFont(font);
            // Both captions get the width of the wider one, so their right-aligned texts end at
            // the same edge. With hints of 48 and 85 pixels each becomes 85 wide and the score is
            // indented by 85 + 6 = 91.
            width = qMax(width, label->sizeHint().width());
        }
        for (QLabel *label : {m_correctLabel.data(), m_answerLabel.data()}) {
            label->setFixedSize(width, jazzCaptionHeight);
            // A child created under a parent that is already visible stays hidden until it is
            // shown explicitly.
            label->show();
        }
        extraIndent = width + jazzCaptionGap;
    }
    relayout();

    TNotationCellGrid grid;
    grid.kind = TNotationCellGrid::JazzChordFrame;
    // One frame to a chord, also when it is tied over the bar line.
    grid.underContinuedNotes = false;
    grid.position = TNotationCellGrid::positionTop;
    grid.cellWidth = resultCellWidth;
    grid.cellHeight = cellHeight;
    grid.rows = correct ? 1 : 2;
    const QList<QList<QWidget *>> rows = setCellGridRows(grid);
    int widest = 0;
    if (!rows.isEmpty()) {
        // A rhythm with more or fewer events than the progression has
        // chords: only the pairs show a symbol.
        const QList<QWidget *> &top = rows.first();
        // With five cells and four chords the first four are filled and the fifth keeps no symbol;
        // with more chords than cells the surplus chords are dropped.
        const int correctCount = qMin(top.size(), question.chords.size());
        for (int i = 0; i < correctCount; ++i) {
            auto *cell = qobject_cast<TJazzChordFrame *>(top.at(i));
            if (!cell)
                continue;
            prepareJazzResultCell(cell, question.chordSymbolText(question.chords.at(i)), i);
            // Measured after the text is set, because the hint depends on the symbol; widest runs
            // on through the second row.
            widest = qMax(widest, cell->minimumSizeHint().width());
        }
        if (!correct && rows.size() > 1) {
            const QList<QWidget *> &bottom = rows.at(1);
            const int answerCount = qMin(bottom.size(), answer.chords.size());
            for (int i = 0; i < answerCount; ++i) {
                auto *cell = qobject_cast<TJazzChordFrame *>(bottom.at(i));
                if (!cell)
                    continue;
                const TJazzChord *chord = answer.chords.at(i);
                prepareJazzResultCell(cell, answer.chordSymbolText(chord), i);
                if (chord->wrong)
                    cell->setHighlighted();
                widest = qMax(widest, cell->minimumSizeHint().width());
            }
        }
    }
    // The event width can only be set now that the symbols of both rows are measured, and the
    // second relayout applies it.
    setEventMinimumWidth(widest, false, true, 0, 0);
    relayout();

    // The captions take their height from the first cell of each row, so they are moved after the
    // last relayout. After a correct answer m_correctLabel is null and this is skipped.
    if (m_correctLabel && rows.size() > 1 && !rows.at(0).isEmpty() && !rows.at(1).isEmpty()) {
        m_correctLabel->move(0, rows.at(0).first()->y() + 1);
        m_answerLabel->move(0, rows.at(1).first()->y() + 1);
    }
}
