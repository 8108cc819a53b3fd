/*
 * Builds answers with known mistakes, hands them to the result views and checks what the views
 * then show. The figured tests generate a seeded progression, derive a student row from its chord
 * numbers and pass both to fillChordProgressionResult; the jazz test fills two progressions by
 * hand and calls showResult on a grid. Each test first inspects the model and the cells, meaning
 * text, highlight and row count, and then grabs a picture to see that the same facts reached the
 * screen. The views are shown and exposed before they are filled, and pending events are processed
 * before the grab.
 */
#include "core/formutilities.h"
#include "data/topics/drill.h"
#include "drill/instruments/chordframe.h"
#include "drill/instruments/chordgridnotation.h"
#include "drill/instruments/chordprogressionresult.h"
#include "drill/instruments/chordsymbolrenderer.h"
#include "drill/instruments/jazzchordframe.h"
#include "drill/instruments/jazzchordgrid.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationnote.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "student/resultpagemobile.h"
#include "support/seededharmony.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzprogression.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/notes/midiplayscore.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

// The result scores of the chord-progression drills: the correct
// progression, and the student's notes and chords where they went wrong,
// on the result page (figured) or in the jazz grid.
class TestChordProgressionResult : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void figuredResults_data();
    void figuredResults();
    void wrongNotesShowTwoScores();
    void jazzResults_data();
    void jazzResults();

private:
    SeededHarmony m_harmony;
};

namespace {

// Cells in a generated row; the indexes in the figured test data must stay below it, because they
// also index the correct chords.
constexpr int chordTotal = 8;
// A chord number the harmony data does not hold.
constexpr int unknownChord = 9999;

QList<int> correctNumbers(const THar_Generator &generator)
{
    // The slots are in playing order, so the index in the returned list is also the index of the
    // cell in the result row.
    THar_ChordBar chords;
    generator.chords(chords);
    QList<int> numbers;
    for (const THar_ChordSlot *slot : chords)
        numbers.append(slot->chord->chordNum);
    return numbers;
}

// Another chord of the data with a symbol of its own.
int otherChord(const THar_Generator &generator, int chordNum)
{
    // Candidates are compared by symbol text and not by number, because two chords of the data may
    // share a symbol, and a wrong answer that looks the same as the right one would prove little.
    const QString text =
        TChordGridNotation::symbolText(generator, *THarData::instance().findChord(chordNum));
    for (const THar_DBChord *chord : THarData::instance().chords) {
        if (chord->chordNum < THar_DBChord::FirstAppliedNumber
            && TChordGridNotation::symbolText(generator, *chord) != text)
            return chord->chordNum;
    }
    // No chord with a different symbol was found; 0 is handed back in place of a chord number.
    return 0;
}

QList<TChordFrame *> framesOf(const QList<QWidget *> &row)
{
    // The list keeps the row's length and order: a cell of another class becomes a null entry at
    // its own index and is not dropped.
    QList<TChordFrame *> frames;
    for (QWidget *cell : row)
        frames.append(qobject_cast<TChordFrame *>(cell));
    return frames;
}

// The events and notes of a measure highlighted in red.
int redSymbolsIn(const TNotationMeasure *measure)
{
    // Events and notes are counted separately, so one red event with one red note gives 2; the
    // caller just asks whether the count is above 0. Both the flag and the colour are needed, so a
    // red symbol that is not highlighted does not count.
    int count = 0;
    for (int v = 0; v < measure->voiceCount(); ++v) {
        const TNotationVoice *voice = measure->voiceAt(v);
        for (int e = 0; e < voice->eventCount(); ++e) {
            const TNotationEvent *event = voice->event(e);
            count += event->highlighted && event->currentColour == Qt::red ? 1 : 0;
            for (int n = 0; n < event->noteCount(); ++n) {
                const TNotationNote *note = event->note(n);
                count += note->highlighted && note->currentColour == Qt::red ? 1 : 0;
            }
        }
    }
    return count;
}

bool isHighlighted(const QWidget *cell)
{
    // A cell without the property yields an invalid variant, which reads as false, so it passes
    // for not highlighted.
    return cell->property("highlighted").toBool();
}

// Every non-empty cell shows its whole symbol: its measured size fits the
// contents and no ink reaches the cell's outer pixels.
void verifySymbolsWhole(const WidgetPicture &picture, const QList<QWidget *> &cells, bool jazz)
{
    // QVERIFY2 leaves just this helper when it fails: the failure is recorded, the remaining cells
    // are skipped, and the calling test goes on.
    for (int i = 0; i < cells.size(); ++i) {
        QWidget *cell = cells.at(i);
        const QString text = cell->property("chord").toString();
        if (text.isEmpty())
            continue;
        const QString where = QStringLiteral("cell %1 \"%2\"").arg(i).arg(text);
        TChordSymbolRenderer measure;
        // Called for the returned size: this renderer has no picture to draw on and gets an empty
        // rectangle.
        const QSize size = measure.draw(jazz, text, false, QRect(), true, Qt::black);
        QVERIFY2(size.width() <= cell->contentsRect().width(), qPrintable(where));
        QVERIFY2(size.height() <= cell->contentsRect().height(), qPrintable(where));
        const QImage image = picture.part(cell);
        // The bounds cover everything that is not white. In a cell picture 60 pixels wide the ink
        // may span columns 1 to 58; ink in column 0 or 59 means the symbol is cut off or runs into
        // the border.
        const QRect ink = WidgetPicture::inkBounds(image, Qt::white);
        QVERIFY2(!ink.isNull(), qPrintable(where + " shows nothing"));
        QVERIFY2(ink.left() > 0 && ink.top() > 0 && ink.right() < image.width() - 1
                     && ink.bottom() < image.height() - 1,
                 qPrintable(where + " touches its border"));
    }
}

} // namespace

void TestChordProgressionResult::initTestCase()
{
    QVERIFY2(m_harmony.errorText().isEmpty(), qPrintable(m_harmony.errorText()));
}

void TestChordProgressionResult::figuredResults_data()
{
    // The student's chords: the correct ones, changed at these indexes (to
    // another chord, or to the unknown number), cut to this length.
    QTest::addColumn<QList<int>>("changed");
    // These indexes are applied after the changed ones and must lie inside the student row, as the
    // changed ones must.
    QTest::addColumn<QList<int>>("unknown");
    QTest::addColumn<int>("length");
    QTest::newRow("right answer") << QList<int>() << QList<int>() << chordTotal;
    QTest::newRow("wrong chords") << QList<int>{1, 4} << QList<int>() << chordTotal;
    QTest::newRow("short student row") << QList<int>{2} << QList<int>() << 5;
    QTest::newRow("unknown chord") << QList<int>{3} << QList<int>{6} << chordTotal;
    QTest::newRow("longer student row") << QList<int>{0} << QList<int>() << chordTotal + 3;
}

// One score must serve for both outcomes: the correct row stands alone for a right answer and gets
// the student's row beneath it as soon as there is an error.
void TestChordProgressionResult::figuredResults()
{
    QFETCH(QList<int>, changed);
    QFETCH(QList<int>, unknown);
    QFETCH(int, length);

    THar_Generator generator;
    QVERIFY(SeededHarmony::generate(generator, 12, chordTotal));
    const QList<int> correct = correctNumbers(generator);
    QCOMPARE(correct.size(), chordTotal);
    QList<int> student;
    // Past the end of the correct chords the first one is repeated, so the longer row of 11
    // entries ends in three extra copies of chord 0.
    for (int i = 0; i < length; ++i)
        student.append(correct.value(i, correct.first()));
    for (int i : changed)
        student[i] = otherChord(generator, correct.at(i));
    for (int i : unknown)
        student[i] = unknownChord;
    // Each replaced, unknown, lacking or surplus chord is one error. The short row gives 1 + |8 -
    // 5| = 4, the longer one 1 + |8 - 11| = 4, and the row with an unknown chord 1 + 1 = 2.
    const int errors = changed.size() + unknown.size() + qAbs(chordTotal - length);
    const bool wrongChords = errors > 0;

    TResultPageMobile page(nullptr);
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    fillChordProgressionResult(generator, true, student, TMidiPlayScore(), {0, 0, 0, 0, errors},
                               &page);

    TNotation *score = page.scoreOne();
    QVERIFY(score->isVisible());
    QVERIFY(!page.scoreTwoTop()->isVisible());
    QCOMPARE(score->partCount(), 2);
    QCOMPARE(score->part(0)->keySignature(), generator.getKey().getKeySignature());
    const QList<QList<QWidget *>> &rows = score->cellGrid().cells;
    QCOMPARE(rows.size(), wrongChords ? 2 : 1);
    const QList<TChordFrame *> top = framesOf(rows.at(0));
    QCOMPARE(top.size(), chordTotal);
    for (int i = 0; i < chordTotal; ++i) {
        QCOMPARE(top.at(i)->chord(),
                 TChordGridNotation::symbolText(generator,
                                                *THarData::instance().findChord(correct.at(i))));
        // A frame's number here is its position in the row, 0 to 7, and not the chord's number in
        // the harmony data.
        QCOMPARE(top.at(i)->chordNum(), i);
        QVERIFY(!isHighlighted(top.at(i)));
        QVERIFY(top.at(i)->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    if (wrongChords) {
        const QList<TChordFrame *> bottom = framesOf(rows.at(1));
        // The student's row always has as many cells as the correct one: a short answer is filled
        // up with empty cells, and the surplus chords of a longer one are not shown.
        QCOMPARE(bottom.size(), chordTotal);
        for (int i = 0; i < chordTotal; ++i) {
            const QString where = QStringLiteral("cell %1").arg(i);
            // An unknown chord has no symbol, so its cell stays empty, and it is not highlighted
            // either. In that data row cell 6 is empty and plain while cell 3 holds a highlighted
            // wrong chord.
            const bool empty = i >= length || unknown.contains(i);
            QVERIFY2(bottom.at(i)->chord().isEmpty() == empty, qPrintable(where));
            QVERIFY2(isHighlighted(bottom.at(i)) == changed.contains(i), qPrintable(where));
        }
    }
    // Chord errors are marked in the cells alone; no measure of the notation may be flagged, even
    // when chords are wrong.
    for (int p = 0; p < score->partCount(); ++p) {
        for (int m = 0; m < score->part(p)->measureCount(); ++m)
            QVERIFY(!score->part(p)->measureAt(m)->wrong);
    }

    // The page asks for room for the score and its captions.
    const qreal scale = formSizeScale();
    // At scale 1, hints of 850 by 280 give a width of 850 and a height of 300 + 150 = 450, so the
    // page asks for 950 by 450. The minimums of 800 and 300 apply when the score needs less.
    const int width = qMax(int(800 * scale), score->contentWidthHint(true));
    const int height = int(qMax(int(300 * scale), score->contentHeightHint(true)) + 150 * scale);
    QCOMPARE(page.preferredDialogSize(), QSize(int(width + 100 * scale), height));

    // Lets pending layout and paint events run first, so that the picture shows the cells in their
    // final places.
    QApplication::processEvents();
    const WidgetPicture picture(&page, QStringLiteral("chordresult-figured"));
    for (const QList<QWidget *> &row : rows)
        verifySymbolsWhole(picture, row, false);
}

void TestChordProgressionResult::wrongNotesShowTwoScores()
{
    THar_Generator generator;
    QVERIFY(SeededHarmony::generate(generator, 13, chordTotal));
    // One part for each voice, in voice order, filled with the correct notes, so that the single
    // change below is the one wrong note.
    TMidiPlayScore voices;
    for (int voice = 0; voice < TChordGridNotation::voiceCount; ++voice) {
        voices.parts.append(TMidiPlayPart(1, 1, 1));
        generator.voiceNotes(voices.parts.last().notes, voice);
    }
    // The last alto note a step too high; two chords wrong.
    TMidiPlayNote &last = voices.parts[2].notes.last();
    last.setNoteNumber(last.noteNum + 2, true);
    QList<int> chords = correctNumbers(generator);
    chords[0] = otherChord(generator, chords.at(0));
    // With the last chord gone and the first one replaced there are two chord errors, which is the
    // 2 in the counts passed below.
    chords.removeLast();

    TResultPageMobile page(nullptr);
    page.resize(900, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    fillChordProgressionResult(generator, false, chords, voices, {0, 0, 1, 0, 2}, &page);
    TNotation *correct = page.scoreTwoTop();
    TNotation *student = page.scoreTwoBottom();
    QVERIFY(correct->isVisible());
    QVERIFY(student->isVisible());
    QVERIFY(!page.scoreOne()->isVisible());
    // The notes view carries a default key signature, whereas the figured result takes over the
    // generator's key.
    QCOMPARE(correct->part(0)->keySignature(), TKeySignature());

    // Only the student's measure with the wrong alto shows red.
    for (TNotation *view : {correct, student}) {
        for (int p = 0; p < view->partCount(); ++p) {
            const TNotationPart *part = view->part(p);
            for (int m = 0; m < part->measureCount(); ++m) {
                // The comparison works both ways: the last measure of the student's first part
                // must show red, and each other measure of both scores must not, although the
                // first and last chords are wrong too.
                const bool wrong = view == student && p == 0 && m == part->measureCount() - 1;
                QCOMPARE(redSymbolsIn(part->measureAt(m)) > 0, wrong);
            }
        }
    }
    QApplication::processEvents();
    const WidgetPicture picture(&page, QStringLiteral("chordresult-wrong-notes"));
    // The flags checked above say what should be red; these two lines check the painted pixels.
    QVERIFY(WidgetPicture::shows(picture.part(student->viewport()), Qt::red));
    QVERIFY(!WidgetPicture::shows(picture.part(correct->viewport()), Qt::red));

    // The chord rows: the correct one above, the student's below.
    QCOMPARE(correct->cellGrid().cells.size(), 1);
    QCOMPARE(student->cellGrid().cells.size(), 1);
    const QList<TChordFrame *> bottom = framesOf(student->cellGrid().cells.first());
    QVERIFY(isHighlighted(bottom.first()));
    for (int i = 1; i < bottom.size() - 1; ++i)
        QVERIFY(!isHighlighted(bottom.at(i)));
    // The chord the student left out keeps its place as an empty cell at the end of the row.
    QCOMPARE(bottom.last()->chord(), QString());

    const qreal scale = formSizeScale();
    // The wider score sets the width. The height has a minimum for the upper score but none for
    // the lower: at scale 1, height hints of 280 and 260 give 300 + 150 + 260 + 100 = 810.
    int width = qMax(int(800 * scale), correct->contentWidthHint(true));
    int height = int(qMax(int(300 * scale), correct->contentHeightHint(true)) + 150 * scale);
    width = qMax(width, student->contentWidthHint(true));
    height = int(height + student->contentHeightHint(true) + 100 * scale);
    QCOMPARE(page.preferredDialogSize(), QSize(int(width + 100 * scale), height));
}

void TestChordProgressionResult::jazzResults_data()
{
    QTest::addColumn<bool>("right");
    // Rhythm events per chord beyond the first; the student's chords.
    QTest::addColumn<int>("extraEvents");
    QTest::addColumn<int>("studentChords");
    // The rows must keep at least two student chords when the answer is wrong, because the test
    // marks the chord at index 1.
    QTest::newRow("right") << true << 0 << 3;
    QTest::newRow("wrong") << false << 0 << 3;
    QTest::newRow("more events than chords") << false << 2 << 3;
    QTest::newRow("short student answer") << false << 0 << 2;
}

void TestChordProgressionResult::jazzResults()
{
    QFETCH(bool, right);
    QFETCH(int, extraEvents);
    QFETCH(int, studentChords);

    const auto fill = [](TJazzProgression &progression, const QList<int> &degrees,
                         const QList<int> &numbers) {
        for (int i = 0; i < degrees.size(); ++i) {
            auto *chord = new TJazzChord;
            chord->root = TScaDeg(degrees.at(i), 0);
            chord->chord = TChordCatalogue::instance()->chords.findChord(numbers.at(i));
            chord->DURATION = 4;
            progression.chords.append(chord);
        }
    };
    TJazzProgression correct;
    fill(correct, {2, 5, 1}, {14, 1, 1});
    TJazzProgression student;
    // The second degree is 4 instead of 5 in the right case as well. One row is still expected
    // there, so it is the flag given to showResult that decides, not a comparison of the
    // progressions.
    fill(student, QList<int>{2, 4, 1}.mid(0, studentChords), QList<int>{14, 1, 1}.mid(0, studentChords));
    if (!right)
        student.chords.at(1)->wrong = true;
    QList<TMidiPlayNote> rhythm;
    correct.rhythmNotes(rhythm, 60);
    // Repeats the last note to make more events than chords: with two extra events the row grows
    // from 3 to 5 cells, one for each event, and the last two stay empty.
    for (int i = 0; i < extraEvents; ++i)
        rhythm.append(rhythm.last());

    TJazzChordGrid grid;
    grid.resize(900, 260);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.showResult(correct, student, right, TTimeSigClass::ts44, rhythm);

    const QList<QList<QWidget *>> &rows = grid.cellGrid().cells;
    QCOMPARE(rows.size(), right ? 1 : 2);
    QCOMPARE(rows.first().size(), correct.chords.size() + extraEvents);
    for (int i = 0; i < rows.first().size(); ++i) {
        auto *cell = qobject_cast<TJazzChordFrame *>(rows.first().at(i));
        QVERIFY(cell);
        const QString expected =
            i < correct.chords.size() ? correct.chordSymbolText(correct.chords.at(i)) : QString();
        QCOMPARE(cell->chord(), expected);
        QVERIFY(!isHighlighted(cell));
    }
    // The two captions exist just for a wrong answer; with a single row there is nothing to tell
    // apart.
    QCOMPARE(grid.correctLabel() != nullptr, !right);
    QCOMPARE(grid.answerLabel() != nullptr, !right);
    if (!right) {
        const QList<QWidget *> &bottom = rows.at(1);
        for (int i = 0; i < bottom.size(); ++i) {
            auto *cell = qobject_cast<TJazzChordFrame *>(bottom.at(i));
            QCOMPARE(cell->chord().isEmpty(), i >= studentChords);
            // The highlight follows the chord's wrong flag. A chord missing at the end leaves an
            // empty cell without highlight.
            QCOMPARE(isHighlighted(cell), i == 1);
        }
        QCOMPARE(grid.correctLabel()->text(), QStringLiteral("Correct:"));
        QCOMPARE(grid.answerLabel()->text(), QStringLiteral("Your Answer:"));
        // Each caption starts one pixel below the top of its row. Both have the same width and end
        // before the first cell begins.
        QCOMPARE(grid.correctLabel()->y(), rows.at(0).first()->y() + 1);
        QCOMPARE(grid.answerLabel()->y(), rows.at(1).first()->y() + 1);
        QCOMPARE(grid.correctLabel()->width(), grid.answerLabel()->width());
        QVERIFY(grid.correctLabel()->geometry().right() < rows.at(0).first()->x());
    }
    QApplication::processEvents();
    const WidgetPicture picture(&grid, QStringLiteral("chordresult-jazz"));
    for (const QList<QWidget *> &row : rows)
        verifySymbolsWhole(picture, row, true);
}

KORVEL_TEST_MAIN(TestChordProgressionResult)
#include "tst_chordprogressionresult.moc"
