#include "drill/instruments/chordframe.h"
#include "drill/instruments/chordgridnotation.h"
#include "drill/instruments/chordsymbolrenderer.h"
#include "drill/instruments/jazzchordframe.h"
#include "drill/instruments/jazzchordgrid.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationvoice.h"
#include "notation/paint/notationscorepainter.h"
#include "support/recordingcanvas.h"
#include "support/seededharmony.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzprogression.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/musicconstants.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <array>

// The answer grids of the chord-progression drills on progressions of the
// harmony generator over the seed's data: what each item mode shows, the
// selection, resetting answers, and clicks on cells and on notes.
class TestChordAnswerGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void itemModes_data();
    void itemModes();
    void askedVoiceKeepsTheGivenFirstNote();
    void clearingTheCellsKeepsTheNotes();
    void selectionPastTheEndSelectsNothing();
    void clicksOnCells();
    void clicksOnNotes_data();
    void clicksOnNotes();
    void askedAltoInGreenPicture();
    void jazzQuestion();
    void jazzChordOfTwoBars();
    void setupQuestionBenchmark();

private:
    // Lives as long as the test object, and initTestCase() stops the run if it reports an error,
    // since the generator works on its data.
    SeededHarmony m_harmony;
};

namespace {

constexpr int asked = TChordGridNotation::itemAsked;

// II - V - I, the chords of the given durations, with its rhythm line, and
// a jazz chord grid shown for it.
struct TwoFiveOneGrid
{
    explicit TwoFiveOneGrid(const std::array<int, 3> &durations)
    {
        const std::array<int, 3> degrees{2, 5, 1};
        for (std::size_t i = 0; i < degrees.size(); ++i) {
            auto *chord = new TJazzChord;
            chord->root = TScaDeg(degrees[i], 0);
            chord->chord = TChordCatalogue::instance()->chords.findChord(degrees[i] == 2 ? 14 : 1);
            chord->DURATION = durations[i];
            progression.chords.append(chord);
        }
        // Comes after the loop because the rhythm line is made from the durations of the chords
        // appended there.
        progression.rhythmNotes(rhythm, 60);
        grid.resize(800, 200);
        grid.show();
    }

    // Members are destroyed in reverse order, so the grid goes before the progression and the
    // rhythm it was set up with.
    TJazzProgression progression;
    QList<TMidiPlayNote> rhythm;
    TJazzChordGrid grid;
};
constexpr int shown = TChordGridNotation::itemShown;
// Mode of an item that is neither shown nor asked. A staff whose two voices both have it
// disappears, and without the symbol item there are no cells.
constexpr int leftOut = 2;
// The note heads of the layout: whole, half, black and breve.
const QList<int> noteHeadGlyphs = {10, 23, 24, 55};
// A click this far right of a head's drawing point lands on the head.
constexpr int headInset = 3;
// Expected for the lower voice of a staff when that voice is asked. The upper voice beside it
// stays black.
const QColor askedLowerColour(0x33, 0xB5, 0x00);

struct Grid
{
    Grid()
    {
        view.resize(1000, 420);
        view.show();
        // Kept for the test to check, because a failing QVERIFY in here would merely leave the
        // constructor and let the test run on.
        exposed = QTest::qWaitForWindowExposed(&view);
    }

    TChordGridNotation view;
    bool exposed = false;
};

int chordCount(const THar_Generator &generator)
{
    THar_ChordBar chords;
    generator.chords(chords);
    return chords.count();
}

QString chordText(const THar_Generator &generator, int i)
{
    THar_ChordBar chords;
    generator.chords(chords);
    // The grid's own text function, so a comparison checks that the right chord stands in the
    // right cell, not how a symbol is spelt.
    return TChordGridNotation::symbolText(generator, *chords.at(i)->chord);
}

int chordNumber(const THar_Generator &generator, int i)
{
    THar_ChordBar chords;
    generator.chords(chords);
    return chords.at(i)->chord->chordNum;
}

// The note heads' drawing points in view pixels, left to right.
QList<QPoint> noteHeadPoints(TNotation &view)
{
    TRecordingCanvas canvas;
    // The range is far larger than these scores, so that no note is left out of the recording.
    TNotationScorePainter(view, &canvas).draw(0, 100000, 0, 100000);
    QList<QPoint> points;
    for (const TRecordingCanvas::Call &call : canvas.callsOf(QStringLiteral("drawGlyph"))) {
        // The recorded integers are x, y and glyph number. Other glyphs, such as clefs and rests,
        // are passed over.
        if (!noteHeadGlyphs.contains(call.ints.at(2)))
            continue;
        points.append(QPoint(view.scaled(call.ints.at(0)) + headInset, view.scaled(call.ints.at(1))));
    }
    // Drawing order need not follow the score. After sorting by x, and with a single voice shown,
    // point n belongs to chord n.
    std::sort(points.begin(), points.end(),
              [](const QPoint &a, const QPoint &b) { return a.x() < b.x(); });
    return points;
}

// Each cell shows its whole symbol: the measured size fits the contents
// and no ink touches the frame's outer pixels.
void verifySymbolsWhole(QWidget *root, const QList<TChordFrame *> &frames, const QString &name)
{
    // One picture of the whole root serves all frames, and the loop cuts its parts from it. A
    // failing check returns from this helper alone, so the calling test still runs on, though it
    // counts as failed.
    WidgetPicture picture(root, name);
    for (int i = 0; i < frames.size(); ++i) {
        TChordFrame *frame = frames.at(i);
        if (frame->chord().isEmpty())
            continue;
        TChordSymbolRenderer measure;
        const QSize size = measure.draw(false, frame->chord(), false, QRect(), true, Qt::black);
        const QRect contents = frame->contentsRect();
        const QString where = QStringLiteral("cell %1 \"%2\"").arg(i).arg(frame->chord());
        // The contents must be at least four pixels wider than the symbol: one of 40 pixels needs
        // 44.
        QVERIFY2(size.width() > 0 && size.width() + 4 <= contents.width(), qPrintable(where));
        QVERIFY2(size.height() <= contents.height(), qPrintable(where));
        const QImage image = picture.part(frame);
        const QRect ink = WidgetPicture::inkBounds(image, Qt::white);
        QVERIFY2(!ink.isNull(), qPrintable(where + " shows nothing"));
        // QRect::right() is the last column inside, so in an image 100 wide the border is column
        // 99 and the ink may reach 98 at most.
        QVERIFY2(ink.left() > 0 && ink.top() > 0 && ink.right() < image.width() - 1
                     && ink.bottom() < image.height() - 1,
                 qPrintable(where + " touches its border"));
    }
}

} // namespace

void TestChordAnswerGrid::initTestCase()
{
    QVERIFY2(m_harmony.errorText().isEmpty(), qPrintable(m_harmony.errorText()));
}

void TestChordAnswerGrid::itemModes_data()
{
    // In a mode list, positions 0 and 1 are the voices of the bass staff, 2 and 3 those of the
    // treble staff, and 4 is the chord symbol.
    QTest::addColumn<QVector<int>>("modes");
    QTest::addColumn<bool>("firstSymbolGiven");
    QTest::addColumn<QList<int>>("clefs");
    QTest::addColumn<int>("staffLines");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("editingNotes");

    const int treble = TClefTypeClass::ctTreble;
    const int bass = TClefTypeClass::ctBass;
    const int percussion = TClefTypeClass::ctPercussion;
    // No voice is asked, so notes cannot be edited. The first cell is given, and the selection
    // therefore starts at 1.
    QTest::newRow("first symbol given") << QVector<int>{shown, shown, shown, shown, asked} << true
                                        << QList<int>{treble, bass} << 5 << 1 << false;
    // With no voice left, a single percussion staff of one line remains to carry the rhythm above
    // the cells.
    QTest::newRow("all voices left out")
        << QVector<int>{leftOut, leftOut, leftOut, leftOut, asked} << false
        << QList<int>{percussion} << 1 << 0 << false;
    // An asked voice turns on note editing and the prompt. The bass staff is gone, and the treble
    // is part 0.
    QTest::newRow("treble voices only") << QVector<int>{leftOut, leftOut, asked, shown, asked}
                                        << false << QList<int>{treble} << 5 << 0 << true;
    QTest::newRow("bass voices only") << QVector<int>{shown, asked, leftOut, leftOut, asked}
                                      << true << QList<int>{bass} << 5 << 1 << true;
    // Nothing is left to answer, so no cell is selected and the position is -1.
    QTest::newRow("symbols shown") << QVector<int>{shown, shown, shown, shown, shown} << false
                                   << QList<int>{treble, bass} << 5 << -1 << false;
}

void TestChordAnswerGrid::itemModes()
{
    QFETCH(QVector<int>, modes);
    QFETCH(bool, firstSymbolGiven);
    QFETCH(QList<int>, clefs);
    QFETCH(int, staffLines);
    QFETCH(int, current);
    QFETCH(bool, editingNotes);

    THar_Generator generator;
    QVERIFY(SeededHarmony::generate(generator, 3, 8));
    Grid grid;
    QVERIFY(grid.exposed);
    TChordGridNotation &view = grid.view;
    view.setupQuestion(generator, firstSymbolGiven, false, true, modes, nullptr);

    QCOMPARE(view.partCount(), clefs.size());
    // Parts run from the top staff down, so the treble comes before the bass where both are
    // present.
    for (int i = 0; i < clefs.size(); ++i)
        QCOMPARE(int(view.part(i)->clefType), clefs.at(i));
    QCOMPARE(view.part(0)->staffLines, staffLines);
    QCOMPARE(view.selectedPosition(), current);
    QCOMPARE(view.mouseMode == TNotationMouseMode::EditingNotes, editingNotes);
    QCOMPARE(view.prompt()->visible, editingNotes);

    const QList<TChordFrame *> &frames = view.answerFrames();
    QCOMPARE(frames.size(), chordCount(generator));
    const bool symbolsShown = modes.at(TChordGridNotation::symbolItem) == shown;
    for (int i = 0; i < frames.size(); ++i) {
        TChordFrame *frame = frames.at(i);
        const bool given = firstSymbolGiven && i == 0;
        QCOMPARE(frame->isEnabled(), !given);
        QCOMPARE(frame->isSelected(), i == current);
        // Cells that merely show their symbol let the mouse through to the grid beneath.
        QCOMPARE(frame->testAttribute(Qt::WA_TransparentForMouseEvents), symbolsShown);
        if (symbolsShown || given) {
            QCOMPARE(frame->chord(), chordText(generator, i));
            QCOMPARE(frame->chordNum(), chordNumber(generator, i));
        } else {
            // An open cell has no text, the number 0 and a box around it. The 0 is also what
            // chordAnswers() reports for it.
            QCOMPARE(frame->chord(), QString());
            QCOMPARE(frame->chordNum(), 0);
            QCOMPARE(frame->frameShape(), QFrame::Box);
        }
        // The cells stand under the lowest staff.
        QVERIFY(frame->y() > 0);
    }
    if (firstSymbolGiven) {
        // A given cell is disabled, which would normally grey its ground, so its palette must keep
        // the disabled base white.
        QCOMPARE(frames.first()->palette().color(QPalette::Disabled, QPalette::Base),
                 QColor(Qt::white));
    }
    if (symbolsShown)
        verifySymbolsWhole(&view, frames, QStringLiteral("chordgrid-shown"));
    QList<int> numbers;
    view.chordAnswers(numbers);
    QCOMPARE(numbers.size(), frames.size());
    QCOMPARE(numbers.value(0), firstSymbolGiven || symbolsShown ? chordNumber(generator, 0) : 0);
}

void TestChordAnswerGrid::askedVoiceKeepsTheGivenFirstNote()
{
    THar_Generator generator;
    QVERIFY(SeededHarmony::generate(generator, 5, 6));
    Grid grid;
    TChordGridNotation &view = grid.view;
    // Only the soprano is asked, and the first true after the generator's flag for a given symbol
    // has its first note given. The symbols are left out.
    view.setupQuestion(generator, false, true, false, {shown, shown, shown, asked, leftOut},
                       nullptr);
    QList<TMidiPlayNote> soprano;
    // Voice 3 of the generator is the upper voice of the treble staff, which the view holds as
    // voice 0 of part 0.
    generator.voiceNotes(soprano, 3);
    QList<TMidiPlayNote> entered;
    view.part(0)->voiceMusicEvents(entered, 0);
    // The notes still to be entered are stood for by rests, so the asked voice has as many events
    // as the real one.
    QCOMPARE(entered.size(), soprano.size());
    QCOMPARE(entered.first().noteNum, soprano.first().noteNum);
    for (int i = 1; i < entered.size(); ++i)
        QVERIFY2(entered.at(i).rest, qPrintable(QStringLiteral("event %1").arg(i)));
    const TNotationVoice *first = view.part(0)->measureAt(0)->voiceAt(0);
    // Being editable is decided per event: the given note is locked inside a part that can
    // otherwise be edited.
    QVERIFY(!first->event(0)->editable);
    QVERIFY(first->event(1)->editable);
    QVERIFY(view.part(0)->editable);
    QVERIFY(!view.part(1)->editable);
    // Without chord symbols the voices have no cells.
    QVERIFY(view.answerFrames().isEmpty());
}

void TestChordAnswerGrid::clearingTheCellsKeepsTheNotes()
{
    THar_Generator generator;
    QVERIFY(SeededHarmony::generate(generator, 7, 8));
    Grid grid;
    TChordGridNotation &view = grid.view;
    view.setupQuestion(generator, true, false, false, {asked, shown, shown, asked, asked},
                       nullptr);
    // Notes entered in the asked voices and chords in the cells.
    QList<TMidiPlayNote> soprano;
    generator.voiceNotes(soprano, 3);
    view.part(0)->setVoiceFromMusicEvents(soprano, &view, 0, 2, false);
    // Starts at 1 because cell 0 is given and already holds its chord.
    for (int i = 1; i < view.answerFrames().size(); ++i)
        view.setChord(i, chordNumber(generator, i), chordText(generator, i));
    // Moved off its starting place, so that the return to 1 after clearing can be seen.
    view.selectPosition(3, false);
    const QString notesBefore = view.part(0)->voiceMusicString(0);

    // Lists the items to clear. Taking the symbols alone must leave the soprano as entered, keep
    // the given first chord and select the first open cell again.
    view.clearElements(generator, false, {TChordGridNotation::symbolItem});
    QCOMPARE(view.part(0)->voiceMusicString(0), notesBefore);
    QList<int> numbers;
    view.chordAnswers(numbers);
    QCOMPARE(numbers.first(), chordNumber(generator, 0));
    for (int i = 1; i < numbers.size(); ++i)
        QCOMPARE(numbers.at(i), 0);
    QCOMPARE(view.answerFrames().at(1)->chord(), QString());
    QCOMPARE(view.answerFrames().first()->chord(), chordText(generator, 0));
    QCOMPARE(view.selectedPosition(), 1);

    // Clearing the soprano takes its notes back to rests.
    view.clearElements(generator, false, {3});
    QList<TMidiPlayNote> entered;
    // The first note was not given in this question, so it turns into a rest along with the
    // others.
    view.part(0)->voiceMusicEvents(entered, 0);
    for (const TMidiPlayNote &note : qAsConst(entered))
        QVERIFY(note.rest);
}

void TestChordAnswerGrid::selectionPastTheEndSelectsNothing()
{
    // Sixteen chords on one line, wider than the view.
    THar_Generator generator;
    QVERIFY(SeededHarmony::generate(generator, 2, 16));
    Grid grid;
    QVERIFY(grid.exposed);
    TChordGridNotation &view = grid.view;
    // Narrowed before the question is set up, so that sixteen chords have to run past the right
    // edge.
    view.resize(500, 420);
    view.setupQuestion(generator, false, false, false, {shown, shown, shown, shown, asked},
                       nullptr);
    // Lets pending layout events finish, since the scroll bar is read next.
    QApplication::processEvents();
    QCOMPARE(view.horizontalScrollBar()->value(), 0);
    // With true the view scrolls until the cell is visible, and going back to cell 1 returns the
    // bar to 0.
    view.selectPosition(14, true);
    QCOMPARE(view.selectedPosition(), 14);
    QVERIFY(view.horizontalScrollBar()->value() > 0);
    view.selectPosition(1, true);
    QCOMPARE(view.horizontalScrollBar()->value(), 0);
    // Sixteen cells have positions 0 to 15, so 16 is the first one outside. It clears the
    // selection instead of keeping the old one or stopping at the last cell.
    view.selectPosition(view.answerFrames().size(), true);
    QCOMPARE(view.selectedPosition(), -1);
    for (TChordFrame *frame : view.answerFrames())
        QVERIFY(!frame->isSelected());
    // Both sides of the range give 0, the same as a cell without an answer.
    QCOMPARE(view.chordAt(-1), 0);
    QCOMPARE(view.chordAt(view.answerFrames().size()), 0);
}

void TestChordAnswerGrid::clicksOnCells()
{
    THar_Generator generator;
    QVERIFY(SeededHarmony::generate(generator, 4, 6));
    Grid grid;
    QVERIFY(grid.exposed);
    TChordGridNotation &view = grid.view;
    view.setupQuestion(generator, true, false, false, {shown, shown, shown, shown, asked},
                       nullptr);
    // Gives cell 2 an answer, so that the signal has a chord number to carry besides the position.
    view.setChord(2, chordNumber(generator, 2), chordText(generator, 2));
    QSignalSpy clicks(&view, qOverload<int, int>(&TChordGridNotation::answerClicked));

    TChordFrame *answered = view.answerFrames().at(2);
    QTest::mouseClick(answered, Qt::LeftButton, Qt::NoModifier, answered->rect().center());
    QCOMPARE(clicks.count(), 1);
    // takeFirst() also empties the spy, so the next check sees the following click alone.
    QCOMPARE(clicks.takeFirst(), QVariantList({2, chordNumber(generator, 2)}));
    TChordFrame *empty = view.answerFrames().at(3);
    // Just inside the corner, to show that the whole cell takes the click and that an open cell
    // reports 0.
    QTest::mouseClick(empty, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(clicks.takeFirst(), QVariantList({3, 0}));

    // The given first cell swallows the click.
    TChordFrame *given = view.answerFrames().first();
    QTest::mouseClick(given, Qt::LeftButton, Qt::NoModifier, given->rect().center());
    QCOMPARE(clicks.count(), 0);
}

void TestChordAnswerGrid::clicksOnNotes_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("expected");
    // Here -1 means that no signal is expected: a given cell stays silent when its note is
    // clicked, too.
    QTest::newRow("first note, given cell") << 0 << -1;
    QTest::newRow("second note") << 1 << 1;
    QTest::newRow("note of the second bar") << 5 << 5;
    QTest::newRow("last note") << 7 << 7;
}

void TestChordAnswerGrid::clicksOnNotes()
{
    QFETCH(int, note);
    QFETCH(int, expected);
    THar_Generator generator;
    QVERIFY(SeededHarmony::generate(generator, 6, 8));
    Grid grid;
    QVERIFY(grid.exposed);
    TChordGridNotation &view = grid.view;
    // Showing the soprano alone gives one head per chord, which makes the note's index the chord's
    // index. The count of eight heads below confirms it.
    view.setupQuestion(generator, true, false, false, {leftOut, leftOut, leftOut, shown, asked},
                       nullptr);
    QCOMPARE(view.answerFrames().size(), 8);
    // This 7 has to come back in the signal, which shows that a click on a note reports the answer
    // held by the cell below it.
    view.setChord(expected, 7, QStringLiteral("V"));
    QSignalSpy clicks(&view, qOverload<int, int>(&TChordGridNotation::answerClicked));

    const QList<QPoint> heads = noteHeadPoints(view);
    QCOMPARE(heads.size(), 8);
    // Brings the pointer over the head before the press, as a real mouse would.
    QTest::mouseMove(view.contentWidget(), heads.at(note));
    QTest::mouseClick(view.contentWidget(), Qt::LeftButton, Qt::NoModifier, heads.at(note));
    if (expected < 0) {
        QCOMPARE(clicks.count(), 0);
        return;
    }
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first(), QVariantList({expected, 7}));
}

void TestChordAnswerGrid::askedAltoInGreenPicture()
{
    THar_Generator generator;
    QVERIFY(SeededHarmony::generate(generator, 9, 6));
    Grid grid;
    QVERIFY(grid.exposed);
    TChordGridNotation &view = grid.view;
    view.setupQuestion(generator, false, true, false, {shown, shown, asked, shown, asked},
                       nullptr);
    // The alto is item 2 of the modes but voice 1 of its staff, the lower one.
    QCOMPARE(view.part(0)->voiceColour(1), askedLowerColour);
    QCOMPARE(view.part(0)->voiceColour(0), QColor(Qt::black));
    WidgetPicture picture(&view, QStringLiteral("chordgrid-asked-alto"));
    QVERIFY(WidgetPicture::shows(picture.part(view.viewport()), askedLowerColour));
    QVERIFY(!WidgetPicture::shows(picture.part(view.viewport()), Qt::blue));
}

void TestChordAnswerGrid::jazzQuestion()
{
    TwoFiveOneGrid jazz(std::array<int, 3>{4, 4, 4});
    const TJazzProgression &progression = jazz.progression;
    const QList<TMidiPlayNote> &rhythm = jazz.rhythm;
    TJazzChordGrid &grid = jazz.grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setupProgression(progression, true, TTimeSigClass::ts44, rhythm);
    const QList<TJazzChordFrame *> &frames = grid.answerFrames();
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames.first()->chord(), progression.chordSymbolText(progression.chords.first()));
    QVERIFY(!frames.first()->isEnabled());
    // The given first cell has no frame, which sets it apart from the cells to be filled in.
    QCOMPARE(frames.first()->frameShape(), QFrame::NoFrame);
    // The cells stand above the one-line staff.
    QCOMPARE(grid.partCount(), 1);
    QCOMPARE(grid.part(0)->staffLines, 1);

    grid.selectAnswer(1);
    QCOMPARE(grid.currentIndex(), 1);
    // Selection is drawn by a style sheet on the one frame, so the others must have an empty one.
    QCOMPARE(frames.at(1)->styleSheet(), QStringLiteral("border: 1px solid #A0A0A0;"));
    QCOMPARE(frames.at(2)->styleSheet(), QString());
    grid.setAnswerText(2, 14, QStringLiteral("D|min!7"));
    QSignalSpy clicks(&grid, qOverload<int, int>(&TJazzChordGrid::answerClicked));
    QTest::mouseClick(frames.at(2), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    // Clicked last, so the single count below covers both: cell 2 answered and the given cell
    // stayed silent.
    QTest::mouseClick(frames.at(0), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first(), QVariantList({2, 14}));
    // Three cells end at index 2, so 3 selects nothing and the index becomes -1.
    grid.selectAnswer(3);
    QCOMPARE(grid.currentIndex(), -1);
    grid.clearAnswers();
    QList<int> values;
    grid.answers(values);
    // The given first cell also reports 0 here, unlike in the four-voice grid, whose given cell
    // keeps its number.
    QCOMPARE(values, QList<int>({0, 0, 0}));
}

// A chord of eight beats is drawn as two tied semibreves, each in its own
// bar of 4/4 (no breve), and keeps one frame, as in the result.
void TestChordAnswerGrid::jazzChordOfTwoBars()
{
    // Two halves fill the first bar and the breve takes the second and third, so three chords
    // happen to make three bars.
    TwoFiveOneGrid jazz({Music::HalfNote, Music::HalfNote, Music::Breve});
    const TJazzProgression &progression = jazz.progression;
    const QList<TMidiPlayNote> &rhythm = jazz.rhythm;
    TJazzChordGrid &grid = jazz.grid;
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setupProgression(progression, false, TTimeSigClass::ts44, rhythm);
    QCOMPARE(grid.answerFrames().size(), 3);
    QCOMPARE(grid.barCount(), 3);
    for (int b = 0; b < grid.barCount(); ++b) {
        const TNotationVoice *voice = grid.part(0)->measureAt(b)->voiceAt(0);
        for (int e = 0; e < voice->eventCount(); ++e)
            QVERIFY2(voice->event(e)->duration != Music::Breve, qPrintable(QString::number(b)));
    }
    // The last bar holds the second half of the long chord: a whole note tied from the bar before.
    QCOMPARE(grid.part(0)->measureAt(2)->voiceAt(0)->event(0)->duration, int(Music::WholeNote));
    QVERIFY(grid.part(0)->measureAt(2)->voiceAt(0)->event(0)->hasIncomingTies);

    TJazzProgression answer;
    answer.copyFrom(progression, true, false);
    grid.showResult(progression, answer, false, TTimeSigClass::ts44, rhythm);
    // Question and answer get a row of cells each. The long chord has one cell in a row despite
    // its two bars.
    QCOMPARE(grid.cellGrid().cells.size(), 2);
    for (const QList<QWidget *> &row : grid.cellGrid().cells)
        QCOMPARE(row.size(), 3);
}

void TestChordAnswerGrid::setupQuestionBenchmark()
{
    THar_Generator generator;
    QVERIFY(SeededHarmony::generate(generator, 11, 16));
    QCOMPARE(chordCount(generator), 16);
    Grid grid;
    // The generator and the grid are made outside, so the time is that of setupQuestion() alone,
    // which from the second pass on also replaces the previous question.
    QBENCHMARK {
        grid.view.setupQuestion(generator, true, true, true, {shown, shown, asked, asked, asked},
                                nullptr);
    }
    // Still sixteen cells after many passes: a new question replaces the old cells and does not
    // add to them.
    QCOMPARE(grid.view.answerFrames().size(), 16);
}

KORVEL_TEST_MAIN(TestChordAnswerGrid)
#include "tst_chordanswergrid.moc"
