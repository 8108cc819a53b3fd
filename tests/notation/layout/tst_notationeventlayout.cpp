/*
 * Checks how single notes, chords and rests are laid out, linked by ties and painted. A test
 * builds an event, runs the layout steps in a fixed order, and then compares the stored geometry
 * or the calls that the painter makes on a recording canvas. Vertical positions are relative to
 * the middle staff line and grow downwards, with 5 pixels for a staff step and 10 between lines.
 * The last test draws whole groups of events on a staff and compares the picture with stored
 * reference images.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationnames.h"
#include "notation/layout/notationeventgeometry.h"
#include "notation/layout/notationeventlayout.h"
#include "notation/model/notationevent.h"
#include "notation/paint/notationeventpainter.h"
#include "notation/view/canvasqt.h"
#include "support/recordingcanvas.h"
#include "support/referenceimage.h"
#include "support/staffpicture.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

using N = TNoteNameClass;
using Notes = QList<QPair<TNoteName, int>>;

// These match the values that the layout stores in stemDirection. Zero, the default in makeEvent,
// leaves the choice to the layout.
constexpr int down = 1;
constexpr int up = 2;

class TestNotationEventLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondsPutOneHeadBesideTheStem_data();
    void secondsPutOneHeadBesideTheStem();
    void stemLengths_data();
    void stemLengths();
    void ledgerLinesSpanTheHeads();
    void restPositions_data();
    void restPositions();
    void restMovesClearOfAFullBeam();
    void flagExtensions_data();
    void flagExtensions();
    void tupletTexts_data();
    void tupletTexts();
    void wholeNotesHaveNoStem();
    void tiesInALineAndToABreak();
    void tieRunningLeftIsNotDrawn();
    void wholeRestDrawsItsLine();
    void flagHiddenByBeamPreview();
    void highlightedNoteColour();
    void overlapsAndShift();
    void referenceImages_data();
    void referenceImages();
};

namespace {

// An empty note list makes a rest. The event is not laid out yet, so tie, tuplet and dot fields
// can still be set before lay() is called.
std::unique_ptr<TNotationEvent> makeEvent(int duration, const Notes &notes, int voiceStem = 0,
                                          TClefTypeClass::Type clef = TClefTypeClass::ctTreble)
{
    auto event = std::make_unique<TNotationEvent>();
    event->duration = duration;
    event->clefType = clef;
    event->voiceStemDirection = voiceStem;
    for (const auto &note : notes)
        event->addNote(note.first, note.second);
    event->rest = notes.isEmpty();
    return event;
}

// Runs the steps in the order they depend on: preparation, then placing the parts, then the bounds
// around them, and last the bounds of the tuplet text, which sits beside parts already placed.
// Anything that changes the geometry later, such as a tie link or a sign, needs its bounds updated
// again.
void lay(TNotationEvent &event)
{
    TNotationEventLayout layout(event);
    layout.prepareLayout(false, false, true, false);
    layout.placeParts();
    layout.updateBounds();
    layout.updateTupletTextBounds();
}

// Finds a note without relying on its index in the chord. The octave is ignored, so a chord with
// the same name in two octaves yields the first one, and an absent name gives nullptr.
TNotationNote *noteNamed(TNotationEvent &event, TNoteName name)
{
    for (int i = 0; i < event.noteCount(); ++i) {
        if (event.note(i)->noteName == name)
            return event.note(i);
    }
    return nullptr;
}

// Shows the sign of each altered note left of the chord's heads.
void placeSigns(TNotationEvent &event)
{
    // Needs an event that has been through lay(), because the signs are measured from the finished
    // heads. The edge is taken once, so all signs of the chord line up on it.
    int left = TNotationEventGeometry(event).headsLeft(true, false);
    for (int i = event.noteCount() - 1; i >= 0; --i) {
        TNotationNote *note = event.note(i);
        // Index 2 stands for a note without alteration, which gets no sign.
        if (alterationIndex(note->noteName) == 2)
            continue;
        note->accidentalType = accidentalTypeOf(note->noteName);
        note->placeSign();
        // Puts the right edge of the glyph 2 pixels left of the heads. With heads starting at 0
        // and a glyph whose right edge is 8, x becomes -10.
        note->sign.x = left - notationGlyphRect(note->sign.glyph).right - 2;
        note->sign.rect = TNotationSymbol::glyphItemRect(note->sign);
    }
    // The signs were placed after lay() had computed the bounds, so these have to be widened to
    // take them in.
    TNotationEventLayout(event).updateBounds();
}

} // namespace

// Qt Test runs this slot before the others and skips them if it fails. The expected positions are
// built from glyph sizes, which depend on the notation fonts.
void TestNotationEventLayout::initTestCase() { QCOMPARE(initNotationFonts(), QString()); }

void TestNotationEventLayout::secondsPutOneHeadBesideTheStem_data()
{
    QTest::addColumn<int>("stem");
    QTest::newRow("up") << up;
    QTest::newRow("down") << down;
}

void TestNotationEventLayout::secondsPutOneHeadBesideTheStem()
{
    QFETCH(int, stem);
    auto event = makeEvent(4, {{N::nnD, 5}, {N::nnC, 5}}, stem);
    // Both ties are requested before the layout runs, because it is the layout that suppresses the
    // tie of the head it moves aside.
    event->note(0)->tieState = TNotationNote::TiedInSystem;
    event->note(1)->tieState = TNotationNote::TiedInSystem;
    lay(*event);
    // Glyph 24 is the filled head of a quarter note, the width by which a head is displaced.
    const int w = notationGlyphRect(24).width();
    TNotationNote *c = noteNamed(*event, N::nnC);
    TNotationNote *d = noteNamed(*event, N::nnD);
    QCOMPARE(event->stemDirection, stem);
    // With the stem up, the lower note C keeps its place and D moves right; with the stem down, D
    // stays and C moves left. The shift is one pixel less than the head width, so the two heads
    // share the column in which the stem stands.
    if (stem == up) {
        QCOMPARE(c->head.x, 0);
        QCOMPARE(d->head.x, w - 1);
        QCOMPARE(d->tieState, int(TNotationNote::TieSuppressed));
        QCOMPARE(c->tieState, int(TNotationNote::TiedInSystem));
        QCOMPARE(event->stem.x, c->head.rect.right - 1);
    } else {
        QCOMPARE(d->head.x, 0);
        QCOMPARE(c->head.x, 1 - w);
        QCOMPARE(c->tieState, int(TNotationNote::TieSuppressed));
        QCOMPARE(event->stem.x, d->head.rect.left);
    }
    // Middle C has staff position 30 and its head is stored one pixel higher, at 29. D is one step
    // up, at 25, and so at 24.
    QCOMPARE(c->head.y, 29);
    QCOMPARE(d->head.y, 24);
    // Middle C's ledger line reaches under both heads only when the
    // displaced head is the one on it.
    QCOMPARE(event->ledgerBelow.size(), 1);
    QCOMPARE(event->ledgerBelow.first().y, 30);
    // The first argument of headsLeft decides whether a displaced head counts. It does for stem
    // down, where C itself was moved left, and the line then starts 2 pixels beyond that head.
    QCOMPARE(event->ledgerBelow.first().x1,
             TNotationEventGeometry(*event).headsLeft(stem == down, false) - 2);

    TRecordingCanvas canvas;
    auto next = makeEvent(4, {{N::nnD, 5}, {N::nnC, 5}}, stem);
    next->position.x = 40;
    lay(*next);
    QVERIFY(TNotationEventLayout(*event).linkTies(next.get(), 0));
    TNotationEventPainter(*event).draw(&canvas, 0, 0);
    // Both notes asked for a tie and both have a partner in the next chord, but the suppressed one
    // must not be drawn.
    QCOMPARE(canvas.callsOf("drawSlur").size(), 1);
}

void TestNotationEventLayout::stemLengths_data()
{
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("length");
    // The usual length is 34. C in octave 7 lies at position -40, so its downward stem grows to 40
    // and ends exactly on the middle line, at 0.
    QTest::newRow("middle line") << int(N::nnB) << 5 << up << 34;
    QTest::newRow("two ledger lines above") << int(N::nnC) << 7 << down << 40;
    QTest::newRow("just above the middle") << int(N::nnC) << 6 << down << 34;
    QTest::newRow("middle C") << int(N::nnC) << 5 << up << 34;
}

void TestNotationEventLayout::stemLengths()
{
    QFETCH(int, name);
    QFETCH(int, octave);
    auto event = makeEvent(4, {{TNoteName(name), octave}});
    lay(*event);
    QTEST(event->stemDirection, "direction");
    QTEST(event->stemLength, "length");
    const int position = event->note(0)->staffPosition;
    if (event->stemDirection == up) {
        // For middle C, at position 30 with a length of 34, the upward stem runs from -4 to 28.
        // For the high C, at -40 with a length of 40, the downward one runs from -39 to 0. The end
        // at the head is inset by 2 pixels or by 1, depending on the direction.
        QCOMPARE(event->stem.top, position - event->stemLength);
        QCOMPARE(event->stem.bottom, position - 2);
        // The anchor is the free end of the stem, away from the head.
        QCOMPARE(event->stemAnchorY, event->stem.top);
    } else {
        QCOMPARE(event->stem.top, position + 1);
        QCOMPARE(event->stem.bottom, position + event->stemLength);
        QCOMPARE(event->stemAnchorY, event->stem.bottom);
    }
}

void TestNotationEventLayout::ledgerLinesSpanTheHeads()
{
    auto high = makeEvent(2, {{N::nnC, 7}});
    lay(*high);
    QCOMPARE(high->ledgerAbove.size(), 2);
    // Lines are listed from the staff outwards. The top staff line is at -20, so a head at -40
    // needs lines at -30 and -40.
    QCOMPARE(high->ledgerAbove.at(0).y, -30);
    QCOMPARE(high->ledgerAbove.at(1).y, -40);
    const TNotationRect head = high->note(0)->head.rect;
    QCOMPARE(high->ledgerAbove.at(1).x1, head.left - 2);
    QCOMPARE(high->ledgerAbove.at(1).x2, head.right + 2);
    QVERIFY(high->ledgerBelow.isEmpty());

    TRecordingCanvas canvas;
    TNotationEventPainter(*high).drawLedgerLines(&canvas, 100, 50);
    const auto lines = canvas.callsOf("drawLine");
    QCOMPARE(lines.size(), 2);
    // The recorded numbers are x1, y1, x2, y2 and the pen width. The origin (100, 50) is added to
    // each point, which puts the first line at y = 20.
    QCOMPARE(lines.at(0).ints, (QVector<int>{100 + head.left - 2, 50 - 30, 100 + head.right + 2,
                                             50 - 30, 1}));
    canvas.clear();
    // Ledger lines have a drawing call of their own, and draw() leaves them out. A caller that
    // wants a complete picture must make both calls.
    TNotationEventPainter(*high).draw(&canvas, 0, 0);
    QVERIFY(canvas.callsOf("drawLine").size() == 1); // the stem only

    auto bass = makeEvent(4, {{N::nnC, 3}}, 0, TClefTypeClass::ctBass);
    lay(*bass);
    // In the bass clef middle C, octave 5, lies at -30. Two octaves down are 14 steps of 5 pixels,
    // which gives 40 and ledger lines at 30 and 40.
    QCOMPARE(bass->note(0)->staffPosition, 40);
    QCOMPARE(bass->ledgerBelow.size(), 2);
}

void TestNotationEventLayout::restPositions_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("stem");
    QTest::addColumn<int>("glyph");
    QTest::addColumn<int>("y");
    // The voice's stem direction moves the rest out of the other voice's way: down to 20 or up to
    // -10. Without a voice direction it stays on the middle line.
    QTest::newRow("quarter, voice down") << 4 << down << 19 << 20;
    QTest::newRow("quarter, voice up") << 4 << up << 19 << -10;
    QTest::newRow("eighth") << 8 << 0 << 20 << 0;
    QTest::newRow("sixteenth") << 16 << 0 << 21 << 0;
    QTest::newRow("thirty-second") << 32 << 0 << 22 << 0;
    // Glyph 0 means that no font glyph is used; the whole rest is a filled rectangle hanging from
    // the line at -10.
    QTest::newRow("whole block") << 1 << 0 << 0 << 0;
}

void TestNotationEventLayout::restPositions()
{
    QFETCH(int, duration);
    QFETCH(int, stem);
    auto event = makeEvent(duration, {}, stem);
    event->dotCount = 1;
    lay(*event);
    QTEST(event->restSymbol.glyph, "glyph");
    QTEST(event->restSymbol.y, "y");
    // The dots start from the right edge of the rest and share its height, so they follow when a
    // voice moves it.
    QCOMPARE(event->restDotsX, event->restSymbol.rect.right);
    QCOMPARE(event->restDotsY, event->restSymbol.y);
    QVERIFY(event->bounds.isValid());
    QCOMPARE(event->stemLength, 0);
    if (duration == 1)
        QCOMPARE(event->restSymbol.rect, (TNotationRect{-5, -10, 6, -4}));
}

void TestNotationEventLayout::restMovesClearOfAFullBeam()
{
    auto event = makeEvent(8, {}, up);
    TNotationEvent neighbour;
    // The beam and the anchor height are set between the two steps because placeParts() is where
    // the rest is moved, and it reads both.
    TNotationEventLayout(*event).prepareLayout(false, true, true, false);
    event->setBeam(TNotationEvent::LeftSide, 0, TNotationEvent::FullBeam, 0, &neighbour);
    event->stemAnchorY = -10;
    TNotationEventLayout(*event).placeParts();
    // With the anchor at -10, the rest has to clear the beam down to -8.
    const int beamY = -10 + 2;
    QVERIFY(event->restSymbol.rect.top > beamY);
    // The rest must clear the beam by the smallest move that does so: one staff space, 10 pixels,
    // higher and its top would touch the beam again. The following check keeps the move to whole
    // spaces.
    QVERIFY(event->restSymbol.rect.top - 10 <= beamY);
    QCOMPARE((event->restSymbol.y + 10) % 10, 0);
    QVERIFY(event->restSymbol.y > -10);
    QCOMPARE(event->stemAnchorX, event->restSymbol.x);
}

void TestNotationEventLayout::flagExtensions_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("stem");
    QTest::addColumn<int>("glyph");
    QTest::addColumn<int>("extension");
    QTest::addColumn<int>("extraHeight");
    QTest::newRow("eighth up") << 8 << up << 25 << 2 << 0;
    QTest::newRow("sixteenth up") << 16 << up << 26 << 2 << 0;
    // A thirty-second note reuses the sixteenth's glyph and adds a second flag 7 pixels away. That
    // adds 7 to the height and, with the stem up, turns the extension of 2 into 9.
    QTest::newRow("thirty-second up") << 32 << up << 26 << 9 << 7;
    QTest::newRow("eighth down") << 8 << down << 28 << 0 << 0;
    QTest::newRow("thirty-second down") << 32 << down << 29 << 7 << 7;
}

void TestNotationEventLayout::flagExtensions()
{
    QFETCH(int, duration);
    QFETCH(int, stem);
    QFETCH(int, glyph);
    QFETCH(int, extension);
    QFETCH(int, extraHeight);
    auto event = makeEvent(duration, {{N::nnG, 5}}, stem);
    lay(*event);
    QVERIFY(event->hasFlag);
    QCOMPARE(event->flag.glyph, glyph);
    QCOMPARE(event->flagExtension, extension);
    QCOMPARE(event->flag.rect.height(), notationGlyphRect(glyph).height() + extraHeight);

    TRecordingCanvas canvas;
    TNotationEventPainter(*event).draw(&canvas, 0, 0);
    // The stem line is recorded from top to bottom, so number 1 is its upper end and number 3 its
    // lower end. The extension is added at the free end while drawing; the stored stem keeps its
    // length.
    const auto stemLine = canvas.callsOf("drawLine").first().ints;
    if (stem == up)
        QCOMPARE(stemLine.at(1), event->stem.top - extension);
    else
        QCOMPARE(stemLine.at(3), event->stem.bottom + extension);
    const auto glyphs = canvas.callsOf("drawGlyph");
    QList<int> flagYs;
    for (const auto &call : glyphs) {
        if (call.ints.at(2) == glyph)
            flagYs.append(call.ints.at(1));
    }
    QCOMPARE(flagYs.size(), duration == 32 ? 2 : 1);
    // The second flag lies nearer to the head: lower when the stem points up, higher when it
    // points down.
    if (duration == 32)
        QCOMPARE(flagYs.at(1) - flagYs.at(0), stem == up ? 7 : -7);
}

void TestNotationEventLayout::tupletTexts_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("text");
    // Ratios of 3 and 2, either way round, show just their left number. Others, such as 5:4, are
    // written out in full.
    QTest::newRow("3:2") << 3 << 2 << "3";
    QTest::newRow("2:3") << 2 << 3 << "2";
    QTest::newRow("5:4") << 5 << 4 << "5:4";
}

void TestNotationEventLayout::tupletTexts()
{
    QFETCH(int, left);
    QFETCH(int, right);
    auto event = makeEvent(8, {{N::nnE, 5}});
    event->tupletBase = 8;
    event->tupletLeft = left;
    event->tupletRight = right;
    // Only marks a tuplet that starts and ends on this one event. There is nothing to span, so the
    // number goes beside the note instead of over a group.
    event->tupletPosition = TDuration::Only;
    lay(*event);
    QTEST(event->tupletText.text, "text");
    QCOMPARE(event->tupletMarkKind, int(TNotationEvent::NumberBeside));
    QCOMPARE(event->tupletText.x, event->flag.rect.right + 2);
    TRecordingCanvas canvas;
    TNotationEventPainter(*event).draw(&canvas, 0, 0);
    QCOMPARE(canvas.callsOf("drawLabel").size(), 1);
    QCOMPARE(canvas.callsOf("drawLabel").first().text, event->tupletText.text);
    QVERIFY(TNotationRect::intersects(event->bounds, event->tupletText.rect));
}

void TestNotationEventLayout::wholeNotesHaveNoStem()
{
    // Duration 5 has a head glyph of its own, 55, but is stemless like the whole note.
    for (int duration : {1, 5}) {
        auto event = makeEvent(duration, {{N::nnE, 5}});
        event->tupletBase = 1;
        event->tupletLeft = 3;
        event->tupletRight = 2;
        event->tupletPosition = TDuration::Only;
        lay(*event);
        QCOMPARE(event->stemLength, 0);
        QVERIFY(!event->stem.rect.isValid());
        // With no flag to clear, the tuplet text is measured from the head instead, with the same
        // gap of 2 pixels.
        QCOMPARE(event->tupletText.x, event->note(0)->head.rect.right + 2);
        QCOMPARE(event->note(0)->head.glyph, duration == 1 ? 10 : 55);
    }
}

void TestNotationEventLayout::tiesInALineAndToABreak()
{
    auto first = makeEvent(4, {{N::nnA, 5}});
    first->note(0)->tieState = TNotationNote::TiedInSystem;
    auto second = makeEvent(4, {{N::nnA, 5}});
    second->position.x = 50;
    lay(*first);
    lay(*second);
    // A second argument of 0 means that the partner stands on the same line. The call connects
    // both sides: the first event learns its partner and the second that a tie comes in.
    QVERIFY(TNotationEventLayout(*first).linkTies(second.get(), 0));
    QCOMPARE(first->tiePartner, second.get());
    QVERIFY(second->hasIncomingTies);
    QCOMPARE(first->note(0)->tieTarget, second->note(0));
    // lay() ran before the tie had an end point. The bounds are computed again so that they take
    // in the curve, which needs at least 8 pixels below the head.
    TNotationEventLayout(*first).updateBounds();
    TRecordingCanvas canvas;
    TNotationEventPainter(*first).draw(&canvas, 0, 0);
    auto slurs = canvas.callsOf("drawSlur");
    QCOMPARE(slurs.size(), 1);
    const TNotationRect head = first->note(0)->head.rect;
    // Stem up: the tie starts 2 pixels right of the head, below it.
    QCOMPARE(slurs.first().ints, (QVector<int>{head.right + 2, head.bottom,
                                               50 + second->note(0)->head.rect.left,
                                               second->note(0)->head.rect.bottom}));
    QVERIFY(!slurs.first().flag);
    QVERIFY(first->bounds.bottom >= head.bottom + 8);

    // Linking the same pair again with a line end of 120 turns it into a tie across a break. The
    // first event then draws up to x = 120 and the second draws its own incoming piece.
    QVERIFY(TNotationEventLayout(*first).linkTies(second.get(), 120));
    QCOMPARE(first->note(0)->tieState, int(TNotationNote::TiedAcrossBreak));
    QVERIFY(second->note(0)->tieIn);
    canvas.clear();
    TNotationEventPainter(*first).draw(&canvas, 0, 0);
    QCOMPARE(canvas.callsOf("drawSlur").first().ints.at(2), 120);
    canvas.clear();
    TNotationEventPainter(*second).draw(&canvas, 0, 0);
    slurs = canvas.callsOf("drawSlur");
    QCOMPARE(slurs.size(), 1);
    // The incoming piece starts 20 pixels left of the event, which stands at 50, and so at 30.
    QCOMPARE(slurs.first().ints.at(0), 50 - 20);

    auto last = makeEvent(4, {{N::nnA, 5}});
    last->note(0)->tieState = TNotationNote::TiedInSystem;
    lay(*last);
    // A tie with no following event is still accepted. It is drawn as an open curve that ends 30
    // pixels right of the event's position, here 0.
    QVERIFY(TNotationEventLayout(*last).linkTies(nullptr, 0));
    canvas.clear();
    TNotationEventPainter(*last).draw(&canvas, 0, 0);
    QCOMPARE(canvas.callsOf("drawSlur").first().ints.at(2), 30);

    auto nameless = makeEvent(4, {{N::nnA, 5}});
    nameless->note(0)->tieState = TNotationNote::TiedInSystem;
    // Without a name there is no pitch to look for in the partner. The link fails and the tie
    // state is cleared, so nothing is left for the painter to draw.
    nameless->note(0)->noteName = N::nnNone;
    QVERIFY(!TNotationEventLayout(*nameless).linkTies(second.get(), 0));
    QCOMPARE(nameless->note(0)->tieState, 0);
}

void TestNotationEventLayout::tieRunningLeftIsNotDrawn()
{
    auto first = makeEvent(4, {{N::nnA, 5}});
    first->note(0)->tieState = TNotationNote::TiedInSystem;
    auto second = makeEvent(4, {{N::nnA, 5}});
    // The partner stands left of the note, so the curve would have to run backwards. The painter
    // leaves it out.
    second->position.x = -30;
    lay(*first);
    lay(*second);
    TNotationEventLayout(*first).linkTies(second.get(), 0);
    TRecordingCanvas canvas;
    TNotationEventPainter(*first).draw(&canvas, 0, 0);
    QVERIFY(canvas.callsOf("drawSlur").isEmpty());
}

void TestNotationEventLayout::wholeRestDrawsItsLine()
{
    auto event = makeEvent(1, {});
    lay(*event);
    TRecordingCanvas canvas;
    TNotationEventPainter(*event).draw(&canvas, 10, 20);
    // The rest's rectangle runs from (-5, -10) to (6, -4). Moved to the origin (10, 20) it becomes
    // x 5, y 10, width 11 and height 6. The short line above it reaches 10 pixels to either side
    // of the origin, at y = 20 - 10.
    QCOMPARE(canvas.callsOf("fillRect").first().ints, (QVector<int>{5, 10, 11, 6}));
    QCOMPARE(canvas.callsOf("drawLine").first().ints, (QVector<int>{0, 10, 20, 10, 1}));
    auto half = makeEvent(2, {});
    lay(*half);
    canvas.clear();
    TNotationEventPainter(*half).draw(&canvas, 0, 0);
    // The half rest belongs to the middle line, so its line is drawn at 0 instead of -10.
    QCOMPARE(canvas.callsOf("drawLine").first().ints.at(1), 0);
}

void TestNotationEventLayout::flagHiddenByBeamPreview()
{
    auto event = makeEvent(8, {{N::nnG, 5}}, up);
    lay(*event);
    // Set after the layout, so the flag is still stored and it is the painter that has to hide it.
    // The stem then also loses the 2 pixels it would gain for the flag, as the last check shows.
    event->beamPreviewRight = true;
    TRecordingCanvas canvas;
    TNotationEventPainter(*event).draw(&canvas, 0, 0);
    for (const auto &call : canvas.callsOf("drawGlyph"))
        QVERIFY(call.ints.at(2) != 25);
    QCOMPARE(canvas.callsOf("drawLine").first().ints.at(1), event->stem.top);
}

void TestNotationEventLayout::highlightedNoteColour()
{
    auto event = makeEvent(4, {{N::nnG, 5}, {N::nnB, 5}});
    lay(*event);
    event->note(1)->setHighlighted(true, true, Qt::green, nullptr);
    TRecordingCanvas canvas;
    TNotationEventPainter(*event).draw(&canvas, 0, 0);
    QList<QColor> heads;
    for (const auto &call : canvas.callsOf("drawGlyph")) {
        if (call.ints.at(2) == 24)
            heads.append(call.colour);
    }
    QCOMPARE(heads, (QList<QColor>{Qt::black, Qt::green}));
    // The override beats the highlight and applies to each glyph of the event, so the green head
    // turns grey too.
    event->overrideColour = QColor(0x80, 0x80, 0x80);
    canvas.clear();
    TNotationEventPainter(*event).draw(&canvas, 0, 0);
    for (const auto &call : canvas.callsOf("drawGlyph"))
        QCOMPARE(call.colour, event->overrideColour);
}

void TestNotationEventLayout::overlapsAndShift()
{
    auto a = makeEvent(4, {{N::nnG, 5}});
    auto b = makeEvent(4, {{N::nnG, 5}});
    lay(*a);
    lay(*b);
    QVERIFY(TNotationEventGeometry(*a).overlaps(*b, 0, 0, false));
    // The offsets are applied to the other event. At 0 the two identical notes coincide; 40 pixels
    // apart they are clear of each other.
    QVERIFY(!TNotationEventGeometry(*a).overlaps(*b, 40, 0, false));
    const TNotationRect head = a->note(0)->head.rect;
    TNotationEventLayout(*a).shiftX(7);
    // The shift moves stored coordinates, not the event's position. Heads and stem anchor have to
    // move together, and the untouched twin b serves as the measure.
    QCOMPARE(a->note(0)->head.rect, head.translated(7, 0));
    QCOMPARE(a->stemAnchorX, b->stemAnchorX + 7);
    QVERIFY(TNotationEventGeometry(*a).overlapsRect(head.translated(7, 0), false));
    TPositionStats stats;
    TNotationEventGeometry(*a).addPositions(stats);
    QCOMPARE(stats.count, 1);
    // The free space above is counted from the end of the upward stem, with a margin of 5 pixels.
    QCOMPARE(TNotationEventGeometry(*a).clearanceAbove(), a->stemAnchorY - 5);
}

void TestNotationEventLayout::referenceImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("seconds") << "seconds";
    QTest::newRow("rests") << "rests";
    QTest::newRow("flags") << "flags";
    QTest::newRow("ties") << "ties";
    QTest::newRow("tuplets") << "tuplets";
}

void TestNotationEventLayout::referenceImages()
{
    QFETCH(QString, name);
    std::vector<std::unique_ptr<TNotationEvent>> events;
    // Owns the symbols that the division pointers of the events refer to, so they last until the
    // picture has been drawn.
    std::vector<std::unique_ptr<TNotationSymbol>> divisions;
    auto add = [&](std::unique_ptr<TNotationEvent> event, int x) {
        event->position.x = x;
        lay(*event);
        // The vector holds pointers, so an event keeps its address when the vector grows. The raw
        // pointers returned here, and those stored as tie or tuplet partners, stay valid until the
        // test ends.
        events.push_back(std::move(event));
        return events.back().get();
    };
    if (name == "seconds") {
        // The signs are placed on the event returned by add(), which has already been laid out.
        placeSigns(*add(makeEvent(4, {{N::nnC, 5}, {N::nnDsh, 5}}), 30));
        placeSigns(*add(makeEvent(4, {{N::nnC, 5}, {N::nnDfl, 5}}, down), 80));
        placeSigns(
            *add(makeEvent(2, {{N::nnB, 4}, {N::nnCsh, 5}}, 0, TClefTypeClass::ctBass), 140));
        placeSigns(*add(makeEvent(4, {{N::nnE, 3}, {N::nnFsh, 3}}, 0, TClefTypeClass::ctBass),
                        200));
    } else if (name == "rests") {
        int x = 20;
        for (int duration : {5, 1, 2, 4, 8, 16, 32}) {
            auto rest = makeEvent(duration, {});
            rest->dotCount = 1;
            add(std::move(rest), x);
            x += 34;
        }
    } else if (name == "flags") {
        int x = 20;
        for (int stem : {up, down}) {
            for (int duration : {8, 16, 32}) {
                add(makeEvent(duration, {{N::nnB, 5}}, stem), x);
                x += 36;
            }
        }
    } else if (name == "ties") {
        auto *a = add(makeEvent(4, {{N::nnE, 5}, {N::nnG, 5}}), 30);
        auto *b = add(makeEvent(4, {{N::nnE, 5}, {N::nnG, 5}}), 90);
        auto *c = add(makeEvent(2, {{N::nnD, 6}}), 150);
        // The ties can be set after the layout here, because these chords hold no second and so no
        // head whose tie has to be suppressed.
        a->note(0)->tieState = TNotationNote::TiedInSystem;
        a->note(1)->tieState = TNotationNote::TiedInSystem;
        c->note(0)->tieState = TNotationNote::TiedInSystem;
        TNotationEventLayout(*a).linkTies(b, 0);
        // The partner at x = 400 lies outside the picture, which is 260 pixels wide. Just the
        // outgoing piece, ending at the break at 230, is visible.
        TNotationEventLayout(*c).linkTies(add(makeEvent(2, {{N::nnD, 6}}), 400), 230);
    } else if (name == "tuplets") {
        TNotationEvent *previous = nullptr;
        for (int i = 0; i < 3; ++i) {
            auto event = makeEvent(8, {{N::nnA, 5}}, up);
            event->tupletBase = 8;
            event->tupletLeft = 3;
            event->tupletRight = 2;
            event->tupletPosition
                = i == 0 ? TDuration::Start : (i == 1 ? TDuration::Middle : TDuration::End);
            divisions.push_back(std::make_unique<TNotationSymbol>());
            event->division = divisions.back().get();
            TNotationEvent *placed = add(std::move(event), 30 + 30 * i);
            // Despite its name this stays on the first note of the triplet, the one that carries
            // the number and is linked to the last note.
            if (!previous)
                previous = placed;
        }
        previous->tupletPartner = events.back().get();
        TNotationEventLayout layout(*previous);
        // Each note was laid out before the group was complete. The text is therefore placed now,
        // at -45 above the notes, and its bounds are computed again afterwards.
        layout.setTupletTextPosition(-45, int(TNotationTextStyle::TupletAbove));
        layout.updateTupletTextBounds();
        auto quintuplet = makeEvent(16, {{N::nnF, 5}}, down);
        quintuplet->tupletBase = 16;
        quintuplet->tupletLeft = 5;
        quintuplet->tupletRight = 4;
        quintuplet->tupletPosition = TDuration::Only;
        add(std::move(quintuplet), 160);
    }

    const QImage picture =
        staffPicture(QSize(260, 120), 60, [&](TCanvas *canvas, int middle) {
        for (const auto &event : events) {
            const TNotationEventPainter painter(*event);
            painter.drawLedgerLines(canvas, 0, middle);
            painter.draw(canvas, 0, middle);
        }
        });
    // Each row has its own reference file; "ties" is compared with event-ties.pgm. The check
    // returns an empty string when the picture is accepted, and otherwise the text shown as the
    // failure message.
    const QString error = TReferenceImage::check(
        picture, QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/event-%1.pgm").arg(name));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

KORVEL_TEST_MAIN(TestNotationEventLayout)
#include "tst_notationeventlayout.moc"
