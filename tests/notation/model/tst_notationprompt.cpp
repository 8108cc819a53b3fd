/*
 * Drives a prompt, an event that shows a cursor or a note to be entered, and checks its state and
 * what it draws. A recording canvas keeps each call's operation, integers and colour, so exact
 * coordinates can be compared without rendering. For drawPrompt to draw, the prompt must be
 * visible and moveTo must have given it a position, which clearBeamNeighbours takes away again.
 * The beam tests lend it sides of other events, overwrite them as a preview would, and expect them
 * back unchanged.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/model/notationeventdivision.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "support/recordingcanvas.h"
#include "support/testregistry.h"

#include <QTest>

using N = TNoteNameClass;

namespace {

// The override colour a prompt starts with, and the one expected of all tool cursors.
const QColor grey(0x80, 0x80, 0x80);

} // namespace

class TestNotationPrompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scoreOwnsOnePrompt();
    void toolCursorsDrawGrey_data();
    void toolCursorsDrawGrey();
    void deleteMarkerOnTheBarLineCursor();
    void pitchRangeDecidesTheColour_data();
    void pitchRangeDecidesTheColour();
    void setTupletRatio_data();
    void setTupletRatio();
    void beamNeighbourRestoresExactly();
    void clearBeamNeighboursReleasesBoth();
    void drawnOnlyVisibleAndPositioned();
    void tieHintStroke();
};

void TestNotationPrompt::initTestCase() { QCOMPARE(initNotationFonts(), QString()); }

void TestNotationPrompt::scoreOwnsOnePrompt()
{
    TNotationScore score;
    QVERIFY(score.prompt());
    QCOMPARE(score.prompt()->duration, 0);
    QCOMPARE(score.prompt()->overrideColour, grey);
    // The links run both ways: the prompt points to its own division, and that division holds the
    // prompt as event 0. This lets it be laid out and drawn through a division like other events.
    QCOMPARE(score.prompt()->division, score.prompt()->ownDivision());
    QCOMPARE(score.prompt()->ownDivision()->event(0), score.prompt());
}

void TestNotationPrompt::toolCursorsDrawGrey_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVector<int>>("ints");
    // Codes of zero and below choose a tool cursor; the other tests use positive values for note
    // lengths. A glyph call records x, y and the glyph number, so this one sits exactly at the
    // position given to moveTo.
    QTest::newRow("note head") << 0 << "drawGlyph" << QVector<int>{40, 30, 24};
    QTest::newRow("flat") << -2 << "drawGlyph" << QVector<int>{40, 30, 2};
    QTest::newRow("natural") << -3 << "drawGlyph" << QVector<int>{40, 30, 3};
    QTest::newRow("sharp") << -4 << "drawGlyph" << QVector<int>{40, 30, 4};
    // The cursor line's ends are relative to the prompt: with y at 30, top -20 gives 10 and bottom
    // 40 gives 70.
    QTest::newRow("bar line") << -5 << "drawLine" << QVector<int>{40, 10, 40, 70, 2};
    // The square is 20 wide and starts at 30, 20, which centres it on 40, 30.
    QTest::newRow("crosshair") << -1 << "fillRect" << QVector<int>{30, 20, 20, 20};
}

void TestNotationPrompt::toolCursorsDrawGrey()
{
    QFETCH(int, code);
    QFETCH(QString, operation);
    QFETCH(QVector<int>, ints);
    TNotationPrompt prompt;
    prompt.duration = code;
    prompt.cursorLineTop = -20;
    prompt.cursorLineBottom = 40;
    prompt.visible = true;
    prompt.moveTo(40, 30);
    TRecordingCanvas canvas;
    prompt.drawPrompt(&canvas);
    QVERIFY(!canvas.calls.isEmpty());
    QCOMPARE(canvas.calls.first().operation, operation);
    QCOMPARE(canvas.calls.first().ints, ints);
    for (const TRecordingCanvas::Call &call : qAsConst(canvas.calls))
        QCOMPARE(call.colour, grey);
    // Only the crosshair takes three calls. The table describes just the first of them, while the
    // loop above checks the colour of them all.
    QCOMPARE(canvas.calls.size(), code == -1 ? 3 : 1);
}

void TestNotationPrompt::deleteMarkerOnTheBarLineCursor()
{
    TNotationPrompt prompt;
    prompt.duration = TNotationPrompt::BarLineCursor;
    prompt.cursorLineTop = -20;
    prompt.cursorLineBottom = 40;
    prompt.deleteMarker = true;
    prompt.moveTo(40, 30);
    TRecordingCanvas canvas;
    // This calls draw, not drawPrompt, because visible was not set and drawPrompt would leave the
    // canvas empty.
    prompt.draw(&canvas, 0, 0);
    const QList<TRecordingCanvas::Call> lines = canvas.callsOf("drawLine");
    // One line is the bar line cursor, from y 10 to 70, and two are the strokes of the cross. The
    // midpoint is 40, so the first stroke starts at 30, 30.
    QCOMPARE(lines.size(), 3);
    // The cross centres on the cursor line's midpoint, 10 to each corner.
    QCOMPARE(lines.at(1).ints, (QVector<int>{30, 30, 50, 50, 2}));
}

void TestNotationPrompt::pitchRangeDecidesTheColour_data()
{
    QTest::addColumn<int>("octave");
    QTest::addColumn<bool>("grey");
    QTest::newRow("inside") << 4 << true;
    QTest::newRow("above") << 6 << false;
}

void TestNotationPrompt::pitchRangeDecidesTheColour()
{
    QFETCH(int, octave);
    QFETCH(bool, grey);
    TNotationPrompt prompt;
    prompt.duration = 4;
    prompt.addNote(N::nnG, octave);
    // The range runs from C4 to C6. G4 lies inside it, while G6 is in the top octave but above its
    // C.
    prompt.lowestName = N::nnC;
    prompt.lowestOctave = 4;
    prompt.highestName = N::nnC;
    prompt.highestOctave = 6;
    prompt.visible = true;
    prompt.moveTo(50, 60);
    // A pitch in range keeps the grey override. Outside the range the override is invalid, and the
    // note is drawn in its current colour.
    QCOMPARE(prompt.overrideColour.isValid(), grey);
    QCOMPARE(prompt.ownDivision()->position, (TNotationPoint{50, 60}));
    TRecordingCanvas canvas;
    prompt.drawPrompt(&canvas);
    const QList<TRecordingCanvas::Call> glyphs = canvas.callsOf("drawGlyph");
    QVERIFY(!glyphs.isEmpty());
    // The bool named grey hides the colour constant of the same name here, so the colour is
    // spelled out.
    QCOMPARE(glyphs.first().colour, grey ? QColor(0x80, 0x80, 0x80) : prompt.currentColour);
    QCOMPARE(glyphs.first().ints.at(0), 50 + prompt.note(0)->head.x);
}

void TestNotationPrompt::setTupletRatio_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("position");
    QTest::newRow("3 in 2") << 3 << 2 << 8 << int(TDuration::Only);
    QTest::newRow("0 clears") << 0 << 2 << -1 << int(TDuration::None);
}

void TestNotationPrompt::setTupletRatio()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, base);
    QFETCH(int, position);
    TNotationPrompt prompt;
    prompt.duration = 8;
    // A first ratio of 5 in 4 gives the second call something to replace or clear; without it, the
    // clearing row could pass on the defaults.
    prompt.setTupletRatio(5, 4);
    prompt.setTupletRatio(left, right);
    QCOMPARE(prompt.tupletBase, base);
    QCOMPARE(prompt.tupletPosition, position);
    QCOMPARE(prompt.hasTuplet(), base != -1);
    if (base != -1) {
        QCOMPARE(prompt.tupletLeft, left);
        QCOMPARE(prompt.tupletRight, right);
        QCOMPARE(prompt.tupletSetExplicitly, 1);
    }
}

void TestNotationPrompt::beamNeighbourRestoresExactly()
{
    TNotationEvent a;
    TNotationEvent b;
    TNotationEvent other;
    a.duration = 8;
    b.duration = 8;
    // Two different beams, one of them pointing to another event, make sure that type, colour and
    // partner all have to come back.
    a.setBeam(TNotationEvent::RightSide, 0, TNotationEvent::FullBeam, 0, &other);
    a.setBeam(TNotationEvent::RightSide, 1, TNotationEvent::BrokenBeam, 3, nullptr);
    TNotationEvent::Beam saved[TNotationEvent::beamLevels];
    for (int level = 0; level < TNotationEvent::beamLevels; ++level)
        saved[level] = a.beams[TNotationEvent::RightSide][level];
    TNotationPrompt prompt;
    // Neighbour 0 lends its right side. The prompt remembers the beams found there at this moment.
    prompt.setBeamNeighbour(0, &a);
    QCOMPARE(prompt.beamNeighbour(0), &a);
    // The preview writes into the borrowed side.
    a.setBeam(TNotationEvent::RightSide, 0, TNotationEvent::FullBeam, 1, &prompt);
    a.setBeam(TNotationEvent::RightSide, 2, TNotationEvent::BrokenBeam, 1, nullptr);
    a.beamPreviewRight = true;
    // Naming the same neighbour again must do nothing. Restoring would wipe the preview, and
    // saving again would keep the preview as if it were the original.
    prompt.setBeamNeighbour(0, &a);
    QCOMPARE(a.beams[TNotationEvent::RightSide][0].colour, 1);
    // Moving on to another event releases the first: its side is restored at all levels, including
    // level 2, which was empty before the preview, and its preview flag is cleared.
    prompt.setBeamNeighbour(0, &b);
    QVERIFY(a.beamSideEquals(TNotationEvent::RightSide, saved));
    QVERIFY(!a.beamPreviewRight);
    QCOMPARE(prompt.beamNeighbour(0), &b);
}

void TestNotationPrompt::clearBeamNeighboursReleasesBoth()
{
    TNotationEvent before;
    TNotationEvent after;
    before.duration = 16;
    after.duration = 16;
    // Only the later event has a beam of its own, so the release has to bring one side back and
    // leave the other empty.
    after.setBeam(TNotationEvent::LeftSide, 1, TNotationEvent::BrokenBeam, 0, nullptr);
    TNotationEvent::Beam saved[TNotationEvent::beamLevels];
    for (int level = 0; level < TNotationEvent::beamLevels; ++level)
        saved[level] = after.beams[TNotationEvent::LeftSide][level];
    TNotationPrompt prompt;
    prompt.duration = 16;
    prompt.moveTo(0, 0);
    prompt.setBeamNeighbour(0, &before);
    // Neighbour 1 lends its left side, the one that faces the prompt.
    prompt.setBeamNeighbour(1, &after);
    after.clearBeamSide(TNotationEvent::LeftSide);
    before.setBeam(TNotationEvent::RightSide, 0, TNotationEvent::FullBeam, 1, &prompt);
    prompt.clearBeamNeighbours();
    QVERIFY(after.beamSideEquals(TNotationEvent::LeftSide, saved));
    QVERIFY(!before.hasBeam(TNotationEvent::RightSide));
    QCOMPARE(prompt.beamNeighbour(0), nullptr);
    QCOMPARE(prompt.beamNeighbour(1), nullptr);
    QVERIFY(!prompt.positioned);
}

void TestNotationPrompt::drawnOnlyVisibleAndPositioned()
{
    TNotationPrompt prompt;
    TRecordingCanvas canvas;
    prompt.moveTo(10, 10);
    prompt.drawPrompt(&canvas);
    QVERIFY(canvas.calls.isEmpty());
    prompt.visible = true;
    // The prompt is visible by now, so the empty canvas that follows is due to the lost position
    // alone.
    prompt.clearBeamNeighbours();
    prompt.drawPrompt(&canvas);
    QVERIFY(canvas.calls.isEmpty());
    prompt.moveTo(10, 10);
    prompt.drawPrompt(&canvas);
    QCOMPARE(canvas.calls.size(), 1);
}

void TestNotationPrompt::tieHintStroke()
{
    TNotationPrompt prompt;
    prompt.duration = 4;
    prompt.voiceStemDirection = 2;
    prompt.addNote(N::nnG, 4);
    prompt.tieHint = true;
    prompt.moveTo(20, 50);
    TRecordingCanvas canvas;
    // The division is drawn at offset 0, 0, so the coordinates below come from moveTo plus the
    // note head's rectangle.
    prompt.ownDivision()->draw(&canvas, 0, 0);
    const TNotationRect head = prompt.note(0)->head.rect;
    // The stroke begins 2 right of the head at its top edge and rises 5 over the next 5, with
    // width 2.
    const QVector<int> stroke{20 + head.right + 2, 50 + head.top, 20 + head.right + 7,
                              50 + head.top - 5, 2};
    bool found = false;
    // Other parts of a note may be lines as well, so the search compares whole calls and relies on
    // no order.
    for (const TRecordingCanvas::Call &call : canvas.callsOf("drawLine"))
        found = found || call.ints == stroke;
    QVERIFY(found);
    QCOMPARE(prompt.firstNotePosition(), prompt.note(0)->staffPosition);
}

KORVEL_TEST_MAIN(TestNotationPrompt)
#include "tst_notationprompt.moc"
