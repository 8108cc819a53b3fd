/*
 * Tests note entry, hit testing and selection on a single laid-out bar, with the pointer simulated
 * by Qt. A small widget turns widget coordinates into bar coordinates, lets the bar fill a hover
 * record, and hands that record to the measure prompt, which finds a target on a move and inserts
 * on a press. Tests that need no pointer fill the hover record themselves and call the prompt
 * directly, or call the selection methods of the measure. Times are in ticks, with a quarter at
 * 2400 and the bar of four quarters at 9600.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationanswerranges.h"
#include "notation/model/notationbar.h"
#include "notation/layout/notationbarlayout.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationeditrequest.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationhover.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/layout/notationscorelayout.h"
#include "notation/mouse/notationmeasureprompt.h"
#include "support/notationelement.h"
#include "support/testregistry.h"

#include <QMouseEvent>
#include <QTest>

namespace {

// One bar of one part shown in a widget that turns the pointer into hover
// records as the score does, moves the prompt and inserts on a click.
class TEntryView : public QWidget
{
public:
    // The bar's own origin within the widget. at() adds these offsets and mouseMoveEvent() takes
    // them off again, so a column at x 50 is pointed at as widget x 70 and hit tested as 50.
    static constexpr int originX = 20;
    static constexpr int originY = 100;

    // The part and bar must exist and be synchronised before measure() can be used. With empty
    // music voice(0) is never asked for here, which lets a test start from a measure without
    // voices. The prompt is set to a plain quarter in voice 0, and relayout() comes last so that
    // it sees all of this.
    TEntryView(const QString &music, int keyCount, int keyType)
    {
        TNotationPart *part = score.addPart(-1);
        part->keyCount = keyCount;
        part->keyType = keyType;
        part->editable = true;
        score.insertBar(0);
        score.syncBarsAndMeasures();
        score.barAt(0)->showClef = true;
        score.barAt(0)->showKey = true;
        if (!music.isEmpty())
            measure()->voice(0)->setMusicString(music, 0);
        score.setMouseMode(TNotationMouseMode::EditingNotes, false);
        TNotationPrompt *prompt = score.prompt();
        prompt->duration = 4;
        prompt->voiceIndex = 0;
        relayout();
        setMouseTracking(true);
        resize(400, 200);
    }

    TNotationMeasure *measure() { return score.parts().part(0)->measureAt(0); }
    TNotationBar *bar() { return score.barAt(0); }
    // The pointer over an event column at a staff position.
    QPoint at(int column, int staffPosition)
    {
        return {originX + bar()->eventColumn(column)->position.x, originY + staffPosition};
    }

    // Measure settings and links to the bar come first, then the divisions are built, and then the
    // bar is laid out over them. Call this again after changing the clef or the music, because
    // at() and the hit test read positions that were computed here.
    void relayout()
    {
        TNotationScoreLayout(score).propagateMeasureSettings();
        score.linkMeasuresToBars();
        score.parts().part(0)->buildDivisions(false, false, false);
        TNotationBarLayout(*bar()).layout(score.parts().parts(), false, true, 0, 6);
        TNotationBarLayout(*bar()).finish(true);
    }

    TNotationScore score;
    TNotationHover hover;
    bool targeted = false;
    int promptX = 0;
    int clicks = 0;
    bool inserted = false;

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // Starting from a fresh record keeps the event or child found by an earlier move from
        // showing up in this one.
        hover = TNotationHover();
        hover.mouseMode = int(score.mouseMode);
        hover.singleStaff = true;
        bar()->hitTest(event->x() - originX, event->y() - originY, hover);
        hover.column = hover.division;
        targeted = false;
        // Off the measure there is nothing to target: targeted has already been cleared, while
        // promptX keeps its value from the last move that hit the measure.
        if (!hover.measure)
            return;
        // target() reports the index, time and note name through these. The widget drops them;
        // tests that want to see them call target() directly.
        int index = 0;
        int time = 0;
        TNoteName name = TNoteNameClass::nnNone;
        promptX = event->x() - originX;
        targeted = TNotationMeasurePrompt(*measure())
                       .target(hover, *score.prompt(), score.editOptions, promptX, index, time,
                               name, score.showAllAccidentals);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // Runs the move handling first, so that the hover record and the prompt belong to the
        // place pressed even when no move came before. The layout is redone afterwards because an
        // insert changes the events of the voice.
        mouseMoveEvent(event);
        ++clicks;
        if (hover.measure)
            inserted = TNotationMeasurePrompt(*measure())
                           .insert(hover, *score.prompt(), score.editOptions,
                                   score.showAllAccidentals);
        relayout();
    }
};

// Staff positions grow downwards from the middle line at 5 per step. C5 lies six steps below B5,
// hence 6 * 5 = 30, and C6 one step above it at -5.
constexpr int positionOfB5 = 0;
constexpr int positionOfC5 = 30;

} // namespace

// Entering notes with the mouse, hit testing and selecting in a measure.
class TestNotationMeasureEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void octavesOutsideTheStaffRange_data();
    void octavesOutsideTheStaffRange();
    void clickEntersTheNoteOfTheBar();
    void octaveClefPlacesAndEntersItsNotes_data();
    void octaveClefPlacesAndEntersItsNotes();
    void deleteMarker_data();
    void deleteMarker();
    void pastTheLastEventTargetsIt();
    void emptyVoiceIsFilledFirst();
    void hitTestFindsTheEvent();
    void selectRange_data();
    void selectRange();
    void collectSelectionRanges();
};

void TestNotationMeasureEntry::initTestCase()
{
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

// The outermost accepted octaves, 1 and 9, each stand next to the first refused one, 0 and 10.
void TestNotationMeasureEntry::octavesOutsideTheStaffRange_data()
{
    QTest::addColumn<int>("octave");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("9") << 9 << true;
    QTest::newRow("10") << 10 << false;
}

void TestNotationMeasureEntry::octavesOutsideTheStaffRange()
{
    QFETCH(int, octave);
    QFETCH(bool, accepted);
    TEntryView view(QStringLiteral("O5 L4 CDEF"), 0, 2);
    TNotationHover hover;
    hover.octave = octave;
    hover.noteName = TNoteNameClass::nnD;
    // Column 1 is the second quarter of CDEF, so an accepted hover must give index 1 and time 1 *
    // 2400.
    hover.column = view.bar()->eventColumn(1);
    int x = 0;
    int index = -1;
    int time = -1;
    TNoteName name = TNoteNameClass::nnNone;
    QCOMPARE(TNotationMeasurePrompt(*view.measure())
                 .target(hover, *view.score.prompt(), 0, x, index, time, name, false),
             accepted);
    // Finding a target must leave the voice as it was, whether the octave is accepted or refused.
    QCOMPARE(view.measure()->voiceAt(0)->eventCount(), 4);
    if (accepted) {
        QCOMPARE(index, 1);
        QCOMPARE(time, 2400);
    }
}

void TestNotationMeasureEntry::clickEntersTheNoteOfTheBar()
{
    // One flat, a B-flat written out earlier in the bar, then a plain B.
    TEntryView view(QStringLiteral("O5 L4 B- R R R"), 1, 1);
    view.show();
    // Simulated mouse events need a window that is on screen, so the tests that use the pointer
    // wait here before sending any.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::mouseMove(&view, view.at(2, positionOfB5));
    QVERIFY(view.targeted);
    QCOMPARE(view.hover.octave, 5);
    // The hover carries the plain letter B. The accidental that the stored note shows below is
    // therefore added on the way from the hover to the voice.
    QCOMPARE(view.hover.noteName, TNoteNameClass::nnB);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.at(2, positionOfB5));
    QVERIFY(view.inserted);
    const TNotationVoice *voice = view.measure()->voiceAt(0);
    QCOMPARE(voice->event(2)->firstNoteName(), noteNameWithAccidental(TNoteNameClass::nnB, 1));
    QCOMPARE(voice->event(2)->firstNoteOctave(), 5);
    QVERIFY(!voice->event(2)->rest);
}

void TestNotationMeasureEntry::octaveClefPlacesAndEntersItsNotes_data()
{
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("shift");
    // Where middle C stands, and the octave of the C a click on the
    // staff's third space (treble) or second space (bass) enters.
    QTest::addColumn<int>("middleC");
    QTest::addColumn<int>("spaceC");
    QTest::addColumn<int>("enteredOctave");
    // An octave is seven steps, or 35 in staff position. Moving the treble clef an octave down
    // lifts middle C from 30 to 30 - 35 = -5, and two octaves up lowers it to 30 + 70 = 100. The
    // place clicked stays the same within a clef, so the octave entered changes by exactly the
    // shift: 6 becomes 5 or 8.
    QTest::newRow("treble") << int(TClefTypeClass::ctTreble) << 0 << positionOfC5 << -5 << 6;
    QTest::newRow("treble, an octave below") << int(TClefTypeClass::ctTreble) << -1 << -5 << -5 << 5;
    QTest::newRow("treble, two octaves above") << int(TClefTypeClass::ctTreble) << 2 << 100 << -5 << 8;
    QTest::newRow("bass") << int(TClefTypeClass::ctBass) << 0 << -30 << 5 << 4;
    QTest::newRow("bass, an octave above") << int(TClefTypeClass::ctBass) << 1 << 5 << 5 << 5;
    QTest::newRow("bass, an octave below") << int(TClefTypeClass::ctBass) << -1 << -65 << 5 << 3;
}

// A clef that moves by octaves draws each note where it reads as the note's
// pitch, and a click enters the pitch the clef makes of the place clicked.
void TestNotationMeasureEntry::octaveClefPlacesAndEntersItsNotes()
{
    QFETCH(int, clef);
    QFETCH(int, shift);
    QFETCH(int, middleC);
    QFETCH(int, spaceC);
    QFETCH(int, enteredOctave);
    TEntryView view(QStringLiteral("O5 L4 C R R R"), 0, 2);
    view.score.parts().part(0)->setClef(TClefTypeClass::Type(clef), shift, 0);
    // The constructor laid the bar out with the earlier clef, so without this the note positions
    // and the hit test would still follow that one.
    view.relayout();
    const TNotationVoice *voice = view.measure()->voiceAt(0);
    QCOMPARE(voice->event(0)->note(0)->staffPosition, middleC);

    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.at(1, spaceC));
    QVERIFY(view.inserted);
    QCOMPARE(voice->event(1)->firstNoteName(), TNoteNameClass::nnC);
    QCOMPARE(voice->event(1)->firstNoteOctave(), enteredOctave);
    // Completes the round trip: the note entered must be drawn at the place that was clicked.
    QCOMPARE(voice->event(1)->note(0)->staffPosition, spaceC);
}

void TestNotationMeasureEntry::deleteMarker_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("staffPosition");
    QTest::addColumn<bool>("marker");

    const int allowDelete = TNotationEditRequest::AllowDelete;
    // The first row meets all the conditions for the marker: deleting allowed, the same length and
    // the same pitch as the C under the pointer. Each later row breaks exactly one of them.
    QTest::newRow("quarter over a quarter of that pitch") << allowDelete << 0 << positionOfC5 << true;
    QTest::newRow("dotted prompt") << allowDelete << 1 << positionOfC5 << false;
    QTest::newRow("another pitch") << allowDelete << 0 << positionOfB5 << false;
    QTest::newRow("delete not allowed") << 0 << 0 << positionOfC5 << false;
}

void TestNotationMeasureEntry::deleteMarker()
{
    QFETCH(int, options);
    QFETCH(int, dots);
    QFETCH(int, staffPosition);
    QFETCH(bool, marker);
    TEntryView view(QStringLiteral("O5 L4 CDEF"), 0, 2);
    view.score.editOptions = options;
    view.score.prompt()->dotCount = dots;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // From elsewhere, so that the move is delivered whatever came before.
    QTest::mouseMove(&view, QPoint(1, 1));
    QTest::mouseMove(&view, view.at(0, staffPosition));
    // Each row must find a target, so a missing marker can't be explained by the pointer having
    // missed the bar.
    QVERIFY(view.targeted);
    QCOMPARE(view.score.prompt()->deleteMarker, marker);
}

void TestNotationMeasureEntry::pastTheLastEventTargetsIt()
{
    TEntryView view(QStringLiteral("O5 L4 CDEF"), 0, 2);
    TNotationHover hover;
    hover.octave = 5;
    hover.noteName = TNoteNameClass::nnG;
    // A repeat division of its own, which belongs to no event of the voice. The target must fall
    // back to the last event, index 3 at 3 * 2400 = 7200, and not to an index 4 past the end.
    TNotationDivision line(int(TNotationDivisionKind::RepeatRight));
    hover.column = &line;
    int x = 0;
    int index = -1;
    int time = -1;
    TNoteName name = TNoteNameClass::nnNone;
    QVERIFY(TNotationMeasurePrompt(*view.measure())
                .target(hover, *view.score.prompt(), 0, x, index, time, name, false));
    QCOMPARE(index, 3);
    QCOMPARE(time, 7200);
    QCOMPARE(name, TNoteNameClass::nnG);
}

void TestNotationMeasureEntry::emptyVoiceIsFilledFirst()
{
    TEntryView view(QString(), 0, 2);
    view.score.editOptions = TNotationEditRequest::FillWithRests | TNotationEditRequest::CheckBarLength;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Anywhere in the empty bar: the note goes to its start.
    const QPoint point(TEntryView::originX + view.bar()->rightEdge / 2, TEntryView::originY + positionOfC5);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(view.inserted);
    const TNotationVoice *voice = view.measure()->voiceAt(0);
    QCOMPARE(voice->event(0)->firstNoteName(), TNoteNameClass::nnC);
    QCOMPARE(voice->event(0)->duration, 4);
    // The quarter takes 2400 ticks and the rests fill the other 7200, so the voice ends at the
    // full bar length of 9600.
    QCOMPARE(voice->endTick(), 9600);

    // Refused without filling: the voice made for the click goes again.
    TEntryView refused(QString(), 0, 2);
    refused.score.prompt()->voiceIndex = 1;
    TNotationHover hover;
    // Octave 0 is below the accepted range, so the insert fails. A voice count of 0 then shows
    // that the failed call left no empty voice behind.
    hover.octave = 0;
    QVERIFY(!TNotationMeasurePrompt(*refused.measure())
                 .insert(hover, *refused.score.prompt(), 0, false));
    QCOMPARE(refused.measure()->voiceCount(), 0);
}

void TestNotationMeasureEntry::hitTestFindsTheEvent()
{
    TEntryView view(QStringLiteral("O5 L4 CDEF"), 0, 2);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::mouseMove(&view, view.at(2, 20));
    QCOMPARE(view.hover.measure, view.measure());
    QCOMPARE(view.hover.time, 4800);
    QCOMPARE(view.hover.event, view.measure()->voiceAt(0)->event(2));
    QCOMPARE(view.hover.eventIndex, 2);
    QCOMPARE(view.hover.voiceIndex, 0);
    QCOMPARE(view.hover.child, view.measure()->eventDivisions.division(2));
    QTest::mouseMove(&view, QPoint(TEntryView::originX + view.measure()->clef.position.x,
                                    TEntryView::originY + 10));
    // Over the clef the hit test names the clef as the child, and the event found by the move
    // before must be gone.
    QCOMPARE(view.hover.child, &view.measure()->clef);
    QVERIFY(!view.hover.event);
}

void TestNotationMeasureEntry::selectRange_data()
{
    // Several calls are flattened into one list, four numbers to a call, so each list length must
    // be a multiple of four.
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QVector<int>>("selected");

    // Each call: from, to, select, mode.
    QTest::newRow("a range") << QList<int>{2400, 4800, 1, 3} << true << false << QVector<int>{1, 2};
    QTest::newRow("reverse order refused")
        << QList<int>{4800, 2400, 1, 1} << false << false << QVector<int>{};
    QTest::newRow("a missing time refused")
        << QList<int>{1000, 4800, 1, 3} << false << false << QVector<int>{};
    QTest::newRow("mode 1: the last missing division selects the whole measure")
        << QList<int>{0, 4800, 1, 1, 7200, 7200, 1, 1} << true << true << QVector<int>{};
    QTest::newRow("deselecting inside a whole measure")
        << QList<int>{0, 7200, 1, 1, 2400, 4800, 0, 1} << true << false << QVector<int>{0, 3};
    QTest::newRow("deselecting part of a range")
        << QList<int>{0, 7200, 1, 3, 2400, 2400, 0, 3} << true << false << QVector<int>{0, 2, 3};
}

void TestNotationMeasureEntry::selectRange()
{
    QFETCH(QList<int>, calls);
    QFETCH(bool, result);
    QFETCH(bool, whole);
    QFETCH(QVector<int>, selected);
    TEntryView view(QStringLiteral("O5 L4 CDEF"), 0, 2);
    TNotationMeasure *measure = view.measure();
    bool answer = false;
    for (int i = 0; i < calls.size(); i += 4)
        answer = measure->selectRange(calls.at(i), calls.at(i + 1), calls.at(i + 2) != 0,
                                      calls.at(i + 3));
    // The answer is that of the last call, so earlier calls in a row only prepare the state.
    QCOMPARE(answer, result);
    QCOMPARE(measure->highlighted, whole);
    QCOMPARE(measure->selectedDivisions, selected);
    // The mode of the last call is kept even in the rows where that call was refused.
    QCOMPARE(measure->highlightMode, calls.at(calls.size() - 1));
    bool isSelected = false;
    QCOMPARE(measure->divisionSelected(2400, isSelected), 1);
    // The return value is the division's index and the flag tells whether it is listed. For a
    // wholly selected measure the list is empty, so the flag is expected to be false there.
    QCOMPARE(isSelected, selected.contains(1));
}

void TestNotationMeasureEntry::collectSelectionRanges()
{
    TEntryView view(QStringLiteral("O5 L4 CDEF"), 0, 2);
    TNotationMeasure *measure = view.measure();
    // Two separate calls in mode 3 add up, leaving divisions 0 and 2 selected with a gap at 2400.
    QVERIFY(measure->selectRange(0, 0, true, 3));
    QVERIFY(measure->selectRange(4800, 4800, true, 3));
    TNotationAnswerRanges selected;
    measure->collectSelectionRanges(0, 2, selected, 3);
    QCOMPARE(selected.ranges.size(), 2);
    QCOMPARE(selected.ranges.at(1).from, 4800);
    // The bar number passed in is copied into the ranges, so it need not match the measure's real
    // place in the score.
    QCOMPARE(selected.ranges.at(1).bar, 2);
    TNotationAnswerRanges unselected;
    measure->collectSelectionRanges(1, 0, unselected, 1);
    // Divisions 1 and 3 are left over. The selected one at 4800 lies between them, so they come
    // out as two ranges, and a range of one division has equal ends.
    QCOMPARE(unselected.ranges.size(), 2);
    QCOMPARE(unselected.ranges.at(0).from, 2400);
    QCOMPARE(unselected.ranges.at(0).to, 2400);
    QCOMPARE(unselected.ranges.at(1).from, 7200);
    QVERIFY(!unselected.tie);
    TNotationAnswerRanges none;
    measure->collectSelectionRanges(0, 0, none, 0);
    QVERIFY(none.ranges.isEmpty());
}

KORVEL_TEST_MAIN(TestNotationMeasureEntry)
#include "tst_notationmeasureentry.moc"
