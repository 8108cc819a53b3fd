/*
 * Exercises the columns that line up what sounds or stands at one time in a bar: finding and
 * sorting them, their widths, collisions between voices and neighbours, dots, signs, labels and
 * hit tests. Most test events are laid out singly by makeEvent and then added to a column, whose
 * layoutDivision moves them against one another; bar-level lists group such columns by kind and
 * time. Events and columns are handed on as raw pointers, so the test that builds them has to keep
 * them alive. Times are ticks, 2400 to a quarter note, and y grows downwards.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbardivisionlist.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationevent.h"
#include "notation/layout/notationeventgeometry.h"
#include "notation/layout/notationeventlayout.h"
#include "notation/model/notationeventdivisionlist.h"
#include "notation/model/notationhover.h"
#include "notation/model/notationlabel.h"
#include "notation/model/notationspacinglist.h"
#include "notation/model/notationvoice.h"
#include "notation/layout/notationvoicelayout.h"
#include "notation/view/canvasqt.h"
#include "support/recordingcanvas.h"
#include "support/referenceimage.h"
#include "support/staffpicture.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>
#include <vector>

using N = TNoteNameClass;
using Notes = QList<QPair<TNoteName, int>>;

namespace {

// Stem directions as events and voices take them. Column order does not follow the numbers: an
// up-stem event sorts before a down-stem one although 2 is greater than 1.
constexpr int up = 2;
constexpr int down = 1;
// The bar list works with kinds as int, so the enumerators are cast once here.
constexpr int eventKind = static_cast<int>(TNotationDivisionKind::Event);
constexpr int barLineKind = static_cast<int>(TNotationDivisionKind::BarLine);
constexpr int clefKind = static_cast<int>(TNotationDivisionKind::Clef);

// An event laid out on its own, its signs resolved in C major.
std::unique_ptr<TNotationEvent> makeEvent(int duration, int dots, const Notes &notes,
                                          int voiceStem)
{
    auto event = std::make_unique<TNotationEvent>();
    event->duration = duration;
    event->dotCount = dots;
    event->voiceStemDirection = voiceStem;
    for (const auto &note : notes)
        event->addNote(note.first, note.second);
    // An empty note list makes a rest, which is how dotsAlignInOneColumn gets its third event.
    event->rest = notes.isEmpty();
    TNotationAccidentalState key;
    initAccidentalState(key, 2, 0);
    // Signs are resolved before the layout starts, because their glyphs are part of what is laid
    // out. Bounds come last, after placeParts has set the positions they have to enclose.
    event->notes.resolveAllInBar(key, false);
    TNotationEventLayout layout(*event);
    layout.prepareLayout(false, true, true, false);
    layout.placeParts();
    layout.updateBounds();
    return event;
}

// Looks notes up by name so that a test does not depend on the order the chord keeps them in. The
// first match wins and the octave is ignored, so a chord should not hold one name twice. A missing
// name gives nullptr, and callers use the result at once, so ask for names the chord contains.
TNotationNote *noteNamed(TNotationEvent &event, TNoteName name)
{
    for (int i = 0; i < event.noteCount(); ++i) {
        if (event.note(i)->noteName == name)
            return event.note(i);
    }
    return nullptr;
}

} // namespace

// QTest runs the private slots in the order declared here. A slot ending in _data fills the table
// for the slot named without that suffix, which then runs once per row.
class TestNotationDivision : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void barListFindsOrAddsColumns();
    void computeDurations_data();
    void computeDurations();
    void sortPutsBarLineAfterEvents();
    void emptyEventColumnIsTwentyFourWide();
    void groupStart_data();
    void groupStart();
    void eventsMiddle();
    void barEventColumnDelegates();
    void unisonMovesSecondEventClear();
    void dotHeights_data();
    void dotHeights();
    void dotsAlignInOneColumn();
    void accidentalsOnSecondsTakeTwoColumns();
    void relayoutPlacesTheSignsOfItsColumn();
    void betweenLabelWithoutNext();
    void labelsCountInBoundsOnceplaced();
    void avoidCollisionsPushesRight();
    void hitEventInSelectToPlay();
    void eventListRegistersInBar();
    void referenceImage();
};

// Layout measures glyphs, so the fonts have to be loaded first. QTest calls this slot before the
// others and skips them if it fails.
void TestNotationDivision::initTestCase() { QCOMPARE(initNotationFonts(), QString()); }

void TestNotationDivision::barListFindsOrAddsColumns()
{
    TNotationBarDivisionList bar;
    // A column is keyed by kind and time together. Asking again for an event column at 2400
    // returns the same pointer, while a bar line at 2400 becomes a second column and has a plain
    // type without the event grouping.
    TNotationDivision *events = bar.divisionAt(eventKind, 2400);
    QVERIFY(dynamic_cast<TNotationBarEventDivision *>(events));
    QCOMPARE(bar.divisionAt(eventKind, 2400), events);
    TNotationDivision *line = bar.divisionAt(barLineKind, 2400);
    QVERIFY(!dynamic_cast<TNotationBarEventDivision *>(line));
    QCOMPARE(line->kind, barLineKind);
    QCOMPARE(bar.count(), 2);
    QCOMPARE(bar.findDivision(barLineKind, 2400), line);
    // Unlike divisionAt, findDivision reports a missing column with nullptr.
    QCOMPARE(bar.findDivision(eventKind, 0), nullptr);
    TNotationDivision *later = bar.divisionAt(eventKind, 4800);
    QCOMPARE(bar.firstEventDivision(), events);
    // Leaving out the later column makes the search fall back to the one at 2400, passing over the
    // bar line there; with nullptr no column is left out.
    QCOMPARE(bar.lastEventDivisionExcept(later), events);
    QCOMPARE(bar.lastEventDivisionExcept(nullptr), later);
}

void TestNotationDivision::computeDurations_data()
{
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QList<int>>("durations");
    // A lone column has no successor to measure to, so its own time counts as its duration: 2400
    // stays 2400. With several, each takes the distance to the next: 2400 - 0 = 2400, 3600 - 2400
    // = 1200, and the last gets 0.
    QTest::newRow("one column takes its own time") << QList<int>{2400} << QList<int>{2400};
    QTest::newRow("the last of several gets 0")
        << QList<int>{0, 2400, 3600} << QList<int>{2400, 1200, 0};
}

void TestNotationDivision::computeDurations()
{
    QFETCH(QList<int>, times);
    QFETCH(QList<int>, durations);
    TNotationBarDivisionList bar;
    for (int time : times)
        bar.divisionAt(eventKind, time);
    bar.computeDurations();
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(bar.division(i)->durationToNext, durations.at(i));
}

void TestNotationDivision::sortPutsBarLineAfterEvents()
{
    TNotationBarDivisionList bar;
    // The columns go in out of order on purpose. Time decides first, so both columns at 0 come
    // before those at 9600; at equal times the kind decides, clef before event and event before
    // bar line.
    bar.divisionAt(barLineKind, 9600);
    bar.divisionAt(eventKind, 9600);
    bar.divisionAt(eventKind, 0);
    bar.divisionAt(clefKind, 0);
    bar.sortDivisions();
    QCOMPARE(bar.division(0)->kind, clefKind);
    QCOMPARE(bar.division(1)->offset, 0);
    QCOMPARE(bar.division(2)->kind, eventKind);
    QCOMPARE(bar.division(2)->offset, 9600);
    QCOMPARE(bar.division(3)->kind, barLineKind);
}

void TestNotationDivision::emptyEventColumnIsTwentyFourWide()
{
    TNotationEventDivision empty;
    empty.layout(true);
    // With no events the column still claims 12 on either side of its origin, so an empty time
    // keeps some room. A plain column such as a clef has no such default and its bounds stay
    // invalid.
    QCOMPARE(empty.bounds, (TNotationRect{-12, 0, 12, 1}));
    QCOMPARE(empty.width(), 24);
    TNotationDivision clef(clefKind);
    clef.layout(true);
    QVERIFY(!clef.bounds.isValid());
}

void TestNotationDivision::groupStart_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("expected");
    // Columns: clef, a tuplet start, its middle, its end, a plain event.
    QTest::newRow("a prefix column is its own start") << 0 << 0;
    QTest::newRow("the tuplet's end walks back to its start") << 3 << 1;
    QTest::newRow("a plain event starts its own group") << 4 << 4;
}

void TestNotationDivision::groupStart()
{
    QFETCH(int, asked);
    QFETCH(int, expected);
    TNotationBarDivisionList bar;
    bar.divisionAt(clefKind, 0);
    std::vector<std::unique_ptr<TNotationEventDivision>> columns;
    std::vector<std::unique_ptr<TNotationEvent>> events;
    // Tuplet positions of the four events, which become columns 1 to 4 because the clef takes
    // index 0. Asking for column 3, the End, steps back over the Middle at 2 to the Start at 1.
    const int positions[] = {TDuration::Start, TDuration::Middle, TDuration::End, TDuration::None};
    for (int i = 0; i < 4; ++i) {
        auto event = makeEvent(8, 0, {{N::nnA, 5}}, up);
        event->tupletPosition = positions[i];
        columns.push_back(std::make_unique<TNotationEventDivision>());
        columns.back()->addEvent(event.get());
        events.push_back(std::move(event));
        // The first event shares time 0 with the clef but still gets its own column, since the
        // kinds differ. The list is not sorted here, so the indexes in the data rows follow the
        // order of insertion.
        bar.divisionAt(eventKind, 800 * i)->append(columns.back().get());
    }
    QCOMPARE(bar.groupStart(bar.division(asked)), bar.division(expected));
}

void TestNotationDivision::eventsMiddle()
{
    TNotationBarDivisionList bar;
    TNotationDivision *clef = bar.divisionAt(clefKind, 0);
    clef->bounds = {0, 0, 20, 1};
    clef->position.x = 10;
    // The clef ends at 10 + 20 = 30, so the events have 30 to 130 and their middle is 80.
    QCOMPARE(bar.eventsMiddle(130), 30 + 100 / 2);
    TNotationDivision *line = bar.divisionAt(barLineKind, 9600);
    line->bounds = {-1, 0, 1, 1};
    line->position.x = 91;
    // The bar line's left edge, 91 - 1 = 90, now closes the space instead of the bar width: 30 to
    // 90 has its middle at 60.
    QCOMPARE(bar.eventsMiddle(130), 30 + 60 / 2);
}

void TestNotationDivision::barEventColumnDelegates()
{
    TNotationBarEventDivision column;
    column.bounds = {-7, 0, 7, 1};
    // While nothing is appended, the bar column answers from its own bounds and reports no ticks.
    // The left extent is a distance, so a left bound of -7 comes back as 7.
    QCOMPARE(column.leftExtent(), 7);
    QCOMPARE(column.shortestTicks(), 0);
    auto quarter = makeEvent(4, 0, {{N::nnB, 5}}, up);
    auto eighth = makeEvent(8, 0, {{N::nnB, 5}}, up);
    eighth->tupletPosition = TDuration::Middle;
    TNotationEventDivision first;
    TNotationEventDivision second;
    first.addEvent(quarter.get());
    second.addEvent(eighth.get());
    column.append(&first);
    column.append(&second);
    // The shortest event over both appended columns counts: the eighth's 1200 against the
    // quarter's 2400. One event in the middle of a tuplet is enough for the whole bar column to
    // start inside a group.
    QCOMPARE(column.shortestTicks(), 1200);
    QVERIFY(column.startsInsideGroup());
    QCOMPARE(column.rightExtent(), TNotationEventGeometry(*quarter).headsRight(true, true));
    QCOMPARE(column.leftExtent(), -TNotationEventGeometry(*quarter).headsLeft(true, true));
}

void TestNotationDivision::unisonMovesSecondEventClear()
{
    auto upper = makeEvent(4, 0, {{N::nnG, 5}}, up);
    auto lower = makeEvent(4, 0, {{N::nnG, 5}}, down);
    // Taken before the column layout, to prove at the end that the up-stem head has not moved.
    const int upperLeft = upper->note(0)->head.rect.left;
    TNotationEventDivision column;
    column.addEvent(lower.get());
    column.addEvent(upper.get());
    column.layoutDivision(false);
    // Up sorts before Down, so the down-stem event moves.
    QCOMPARE(column.event(0), upper.get());
    const TNotationEventGeometry geometry(*lower);
    QVERIFY(!geometry.overlaps(*upper, 0, 0, false));
    // Sliding the lower event left by exactly the gap leaves it clear, and one unit more makes it
    // touch. Together the two checks pin the space between the events to collisionGap, neither
    // wider nor narrower.
    QVERIFY(!geometry.overlaps(*upper, -TNotationEventDivision::collisionGap, 0, false));
    QVERIFY(geometry.overlaps(*upper, -TNotationEventDivision::collisionGap - 1, 0, false));
    QCOMPARE(upper->note(0)->head.rect.left, upperLeft);
}

// B5 lies on the middle line and A5 and C6 in the spaces beside it. A dot cannot sit on a line, so
// B's dot moves to a free space: 5 below, or -5 above. With both spaces taken by the neighbours'
// dots, B loses its dot, and the height 0 in that row is not compared.
void TestNotationDivision::dotHeights_data()
{
    QTest::addColumn<Notes>("notes");
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<QList<int>>("dots");
    // Notes by name; heights are the dot heights of those notes in order.
    QTest::newRow("line below a space takes the space below")
        << Notes{{N::nnB, 5}, {N::nnC, 6}} << QList<int>{5, -5} << QList<int>{1, 1};
    QTest::newRow("line above a space takes the space above")
        << Notes{{N::nnA, 5}, {N::nnB, 5}} << QList<int>{5, -5} << QList<int>{1, 1};
    QTest::newRow("a line between two spaces has no dot")
        << Notes{{N::nnA, 5}, {N::nnB, 5}, {N::nnC, 6}} << QList<int>{5, 0, -5}
        << QList<int>{1, 0, 1};
}

void TestNotationDivision::dotHeights()
{
    QFETCH(Notes, notes);
    QFETCH(QList<int>, heights);
    QFETCH(QList<int>, dots);
    auto chord = makeEvent(4, 1, notes, up);
    TNotationEventDivision column;
    column.addEvent(chord.get());
    column.layoutDivision(false);
    for (int i = 0; i < notes.size(); ++i) {
        const TNotationNote *note = noteNamed(*chord, notes.at(i).first);
        QCOMPARE(note->dotCount, dots.at(i));
        if (dots.at(i) > 0)
            QCOMPARE(note->dotsY, heights.at(i));
    }
}

void TestNotationDivision::dotsAlignInOneColumn()
{
    auto upper = makeEvent(4, 1, {{N::nnE, 6}}, up);
    auto lower = makeEvent(2, 1, {{N::nnC, 6}, {N::nnD, 6}}, down);
    auto rest = makeEvent(8, 1, {}, down);
    TNotationEventDivision column;
    column.addEvent(upper.get());
    column.addEvent(lower.get());
    column.addEvent(rest.get());
    column.layoutDivision(false);
    const int x = upper->note(0)->dotsX;
    // The shared dot column has to clear the heads of both voices, not merely those of the event
    // whose dot is being read.
    QVERIFY(x >= TNotationEventGeometry(*upper).noteColumnRight());
    QVERIFY(x >= TNotationEventGeometry(*lower).noteColumnRight());
    // D6 is on a line between the spaces of C6 and E6, so it may end up without a dot; dotsX is
    // compared for notes that kept theirs.
    for (int i = 0; i < lower->noteCount(); ++i) {
        if (lower->note(i)->dotCount > 0)
            QCOMPARE(lower->note(i)->dotsX, x);
    }
    QCOMPARE(rest->restDotsX, x);
    // The rest's dot goes 5 above the y of its symbol, at the same x as the dots of the notes.
    QCOMPARE(rest->restDotsY, rest->restSymbol.y - 5);
}

void TestNotationDivision::accidentalsOnSecondsTakeTwoColumns()
{
    auto chord = makeEvent(4, 0, {{N::nnFsh, 5}, {N::nnGsh, 5}}, up);
    TNotationEventDivision column;
    column.addEvent(chord.get());
    column.layoutDivision(false);
    const TNotationNote *upper = noteNamed(*chord, N::nnGsh);
    const TNotationNote *lower = noteNamed(*chord, N::nnFsh);
    QCOMPARE(upper->sign.glyph, 4);
    QCOMPARE(lower->sign.glyph, 4);
    // The upper sign is nearest the heads, the lower one in a column of its
    // own further left.
    QVERIFY(upper->sign.rect.right <= TNotationEventGeometry(*chord).headsLeft(true, false));
    // Touching edges are allowed by both comparisons; the intersection check below rules out any
    // real overlap of the two signs.
    QVERIFY(lower->sign.rect.right <= upper->sign.rect.left);
    QVERIFY(!TNotationRect::intersects(upper->sign.rect, lower->sign.rect));
}

void TestNotationDivision::relayoutPlacesTheSignsOfItsColumn()
{
    auto event = makeEvent(4, 0, {{N::nnB, 5}}, up);
    TNotationEventDivision column;
    column.addEvent(event.get());
    column.layoutDivision(false);
    // The natural B was laid out without a sign. Renaming it to B flat and calling relayout on the
    // event alone has to resolve the sign, place it left of the head and widen the event's bounds,
    // with no new layoutDivision from the test.
    event->note(0)->noteName = N::nnBfl;
    TNotationAccidentalState key;
    initAccidentalState(key, 2, 0);
    TNotationEventLayout(*event).relayout(key);
    const TNotationNote *note = event->note(0);
    QCOMPARE(note->sign.glyph, 2);
    QVERIFY(note->sign.rect.right <= note->head.rect.left);
    QVERIFY(event->bounds.left <= note->sign.rect.left);
}

void TestNotationDivision::betweenLabelWithoutNext()
{
    TNotationLabel label;
    label.between = true;
    label.content = QStringLiteral("rit.");
    const int width = label.updateExtent();
    QVERIFY(width > 0);
    TNotationEventDivision column;
    column.attachLabel(&label);
    column.placeLabels(40, -40, nullptr);
    // Without a following column there is nothing to centre between, so the label starts 6 to the
    // right of the column: its centre is half its width plus 6.
    QCOMPARE(label.text.x, width / 2 + 6);
    QCOMPARE(label.text.y, 40);
    TNotationEventDivision next;
    next.position.x = 50;
    column.position.x = 10;
    column.placeLabels(40, -40, &next);
    // Label positions are relative to their column: half the distance from 10 to 50 is 20, not the
    // absolute 30.
    QCOMPARE(label.text.x, 20);
}

void TestNotationDivision::labelsCountInBoundsOnceplaced()
{
    TNotationLabel above;
    above.position = TNotationLabel::Above;
    above.content = QStringLiteral("Allegro assai");
    above.updateExtent();
    TNotationEventDivision column;
    column.attachLabel(&above);
    // Before placement the label counts sideways, so spacing can reserve its width, but not
    // upwards, because its height is not settled yet. placeLabels then adds the vertical extent.
    column.layout(true);
    QCOMPARE(column.bounds.top, 0);
    QCOMPARE(column.bounds.right, above.text.rect.right);
    column.placeLabels(40, -40, nullptr);
    QVERIFY(column.labelsPlaced);
    QCOMPARE(column.bounds.top, above.text.rect.top);
    QVERIFY(column.bounds.top < -40);
}

void TestNotationDivision::avoidCollisionsPushesRight()
{
    auto first = makeEvent(4, 0, {{N::nnFsh, 5}}, up);
    auto second = makeEvent(4, 0, {{N::nnFsh, 5}}, up);
    TNotationEventDivisionList list;
    list.divisionAt(0)->addEvent(first.get());
    list.divisionAt(2400)->addEvent(second.get());
    list.layoutDivisions(false);
    TNotationEventDivision *earlier = list.division(0);
    TNotationEventDivision *later = list.division(1);
    QCOMPARE(later->previous, earlier);
    // x goes in as the proposed distance from the previous column and comes back unchanged when
    // that already leaves enough room; it is raised when it does not.
    int x = 200;
    later->avoidCollisions(x);
    QCOMPARE(x, 200);
    x = 4;
    later->avoidCollisions(x);
    QVERIFY(x > 4);
    // Taking 3 off twice gives the bare shift between the events. That shift is just clear and one
    // less overlaps, so the push goes no further than needed.
    const int dx = x - 3 - 3;
    QVERIFY(!earlier->overlapsAny(*second, dx, 0));
    QVERIFY(earlier->overlapsAny(*second, dx - 1, 0));
}

void TestNotationDivision::hitEventInSelectToPlay()
{
    auto only = makeEvent(4, 0, {{N::nnB, 5}}, up);
    TNotationEventDivision column;
    column.addEvent(only.get());
    column.layoutDivision(false);
    TNotationHover hit;
    hit.mouseMode = static_cast<int>(TNotationMouseMode::SelectToPlay);
    // In SelectToPlay a point far outside still selects the column's event. EditingNotes needs the
    // point on the event itself, hence the second probe 2 units inside the corner of the head.
    QVERIFY(column.hitEvent(500, 500, hit));
    QCOMPARE(hit.event, only.get());
    TNotationHover precise;
    precise.mouseMode = static_cast<int>(TNotationMouseMode::EditingNotes);
    QVERIFY(!column.hitEvent(500, 500, precise));
    QVERIFY(column.hitEvent(only->note(0)->head.rect.left + 2, only->note(0)->head.rect.top + 2,
                            precise));
}

void TestNotationDivision::eventListRegistersInBar()
{
    TNotationEventDivisionList first;
    TNotationEventDivisionList second;
    first.divisionAt(0);
    first.divisionAt(4800)->position.x = 70;
    second.divisionAt(4800);
    TNotationBarDivisionList bar;
    first.registerInBar(bar);
    second.registerInBar(bar);
    // Both lists have a column at 4800, and registering merges them into one bar column with two
    // members. It also resets the x of 70 to 0.
    QCOMPARE(bar.count(), 2);
    QCOMPARE(bar.division(1)->count(), 2);
    QCOMPARE(first.division(1)->position.x, 0);
    QVERIFY(!first.hasTiedDivision());
    first.division(0)->hasTies = true;
    QVERIFY(first.hasTiedDivision());
    first.setBarX(33);
    QCOMPARE(first.division(1)->barX, 33);
    QCOMPARE(TNotationEventDivisionList().middleX(90), 45);
}

void TestNotationDivision::referenceImage()
{
    // Two voices, stems up and down: a unison, dotted notes of both voices
    // and a chord with signs on seconds.
    TNotationVoice upper;
    TNotationVoice lower;
    upper.stemDirection = up;
    lower.stemDirection = down;
    upper.setMusicString(QStringLiteral("O5 L4 G O6 E. L8 F# O5 L4 A"), up);
    lower.setMusicString(QStringLiteral("O5 L4 G C. L8 D L0 F# L4 G#"), down);
    TNotationEventDivisionList divisions;
    TNotationAccidentalState key;
    initAccidentalState(key, 2, 0);
    for (TNotationVoice *voice : {&upper, &lower})
        TNotationVoiceLayout(*voice).layoutEvents(divisions, TClefTypeClass::ctTreble, 0, key,
                                                  {1, 1, 1, 1}, {2, 2, 2, 2}, 8, 1, 2400, false,
                                                  false, false, false, false);
    // Columns are appended as the voices are laid out one after the other, so they are put in time
    // order before neighbours are laid out against each other.
    divisions.sort([](const TNotationSymbol *a, const TNotationSymbol *b) {
        return compareSign(a->offset - b->offset);
    });
    divisions.layoutDivisions(false);
    // Even spacing by time replaces real justification: a column at tick 2400 lands at 40 + 60 =
    // 100.
    for (int i = 0; i < divisions.count(); ++i)
        divisions.division(i)->position.x = 40 + divisions.division(i)->offset / 40;

    const QImage picture =
        staffPicture(QSize(340, 120), 60, [&](TCanvas *canvas, int middle) {
        divisions.drawLedgerLines(canvas, 0, middle);
        divisions.draw(canvas, 0, middle);
        });
    const QString error = TReferenceImage::check(
        picture, QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/division-voices.pgm"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The test class is defined in a .cpp file, so its moc output has to be included below for
// Q_OBJECT to link.
KORVEL_TEST_MAIN(TestNotationDivision)
#include "tst_notationdivision.moc"
