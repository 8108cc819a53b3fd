/*
 * Pins down the integer arithmetic and the name tables behind staff drawing. A slot with a
 * matching _data function runs once for each row that function adds, and the other slots run once
 * with their values written inline. Positions count 5 units for each staff step and grow downward
 * from 0 on the middle line, while the heights given to noteAtHeight grow upward. The slots share
 * no state, so they can run alone or in any order. Output variables often start at a value the
 * function would not produce, which shows whether a failing call wrote to them.
 */
#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "support/testregistry.h"
#include "theory/duration.h"
#include "theory/musicconstants.h"
#include "theory/timesig.h"

#include <QTest>

using N = TNoteNameClass;
using C = TClefTypeClass;

class TestStaffArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void staffPositions_data();
    void staffPositions();
    void unpitchedPlaces();
    void noteAtHeight_data();
    void noteAtHeight();
    void noteFromLetter_data();
    void noteFromLetter();
    void accidentalStateOfKeys();
    void durationFromLength_data();
    void durationFromLength();
    void durationLengthAddsHalvedDots();
    void barTicksOfCommonTime();
    void playModeLists_data();
    void playModeLists();
    void textStyleNames();
    void mouseModeOlderNames();
    void namesRoundTrip();
    void zoomSteps();
    void signedKeyCounts_data();
    void signedKeyCounts();
    void stemRule_data();
    void stemRule();
    void rectangleUnionAndIntersection();
};

// Enums travel through the table as int, because QFETCH must name exactly the type the column was
// added with. The values of a row are streamed in the order of the columns.
void TestStaffArithmetic::staffPositions_data()
{
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("position");
    // In treble the middle line is B of octave 5. C of the same octave lies six steps lower, so
    // its position is 6 * 5 = 30.
    QTest::newRow("C5 treble") << int(N::nnC) << 5 << int(C::ctTreble) << 30;
    QTest::newRow("B5 treble") << int(N::nnB) << 5 << int(C::ctTreble) << 0;
    // From B5 up to F6 is four steps, C D E F, which gives -20.
    QTest::newRow("F6 treble") << int(N::nnF) << 6 << int(C::ctTreble) << -20;
    QTest::newRow("D4 bass") << int(N::nnD) << 4 << int(C::ctBass) << 0;
    QTest::newRow("C5 alto") << int(N::nnC) << 5 << int(C::ctAlto) << 0;
    QTest::newRow("C5 tenor") << int(N::nnC) << 5 << int(C::ctTenor) << -10;
    // The sharp does not move the note: C sharp gets the same 30 as C, since only the letter and
    // the octave count. ctNone is placed as treble.
    QTest::newRow("C#5 none is treble") << int(N::nnCsh) << 5 << int(C::ctNone) << 30;
    QTest::newRow("G6 none is treble") << int(N::nnG) << 6 << int(C::ctNone) << -25;
    // The loop includes ClefTypeMax itself. A missing note name gives 0 in each clef, whatever the
    // octave.
    for (int clef = 0; clef <= C::ClefTypeMax; ++clef)
        QTest::addRow("nnNone in clef %d", clef) << int(N::nnNone) << 7 << clef << 0;
}

void TestStaffArithmetic::staffPositions()
{
    QFETCH(int, name);
    QFETCH(int, octave);
    QFETCH(int, clef);
    QFETCH(int, position);
    QCOMPARE(staffPosition(TNoteName(name), octave, false, C::Type(clef), 0), position);
}

// With the unpitched flag set, the last argument picks the place and the pitch is ignored: C5 in
// treble would give 30 if it were pitched, but here gives 20, below the middle line, or -20, above
// it. Place 0 is the middle line.
void TestStaffArithmetic::unpitchedPlaces()
{
    QCOMPARE(staffPosition(N::nnC, 5, true, C::ctTreble, 1), 20);
    QCOMPARE(staffPosition(N::nnC, 5, true, C::ctTreble, 2), -20);
    QCOMPARE(staffPosition(N::nnC, 5, true, C::ctBass, 0), 0);
}

// Heights have the opposite sign of staff positions, so middle C is -30 here and 30 in
// staffPositions.
void TestStaffArithmetic::noteAtHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("octave");
    QTest::newRow("middle C") << -30 << int(C::ctTreble) << int(N::nnC) << 5;
    // Heights snap to the nearest multiple of 5: -28 is 2 from -30 and 3 from -25, so it becomes
    // C. One unit higher, -27 is nearer to -25 and becomes D.
    QTest::newRow("rounds up from -28") << -28 << int(C::ctTreble) << int(N::nnC) << 5;
    QTest::newRow("rounds down from -27") << -27 << int(C::ctTreble) << int(N::nnD) << 5;
    QTest::newRow("middle line") << 0 << int(C::ctTreble) << int(N::nnB) << 5;
    QTest::newRow("bass middle line") << 0 << int(C::ctBass) << int(N::nnD) << 4;
    // Heights outside the range give its end notes, B of octave 9 at the top and C of octave 1 at
    // the bottom, so a far-off height still yields a real note.
    QTest::newRow("far above clamps") << 1000 << int(C::ctTreble) << int(N::nnB) << 9;
    QTest::newRow("far below clamps") << -1000 << int(C::ctTreble) << int(N::nnC) << 1;
}

void TestStaffArithmetic::noteAtHeight()
{
    QFETCH(int, height);
    QFETCH(int, clef);
    TNoteName name = N::nnNone;
    int octave = 0;
    ::noteAtHeight(height, C::Type(clef), name, octave);
    QTEST(int(name), "name");
    QTEST(octave, "octave");
}

void TestStaffArithmetic::noteFromLetter_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("alter");
    QTest::addColumn<int>("name");
    QTest::newRow("A") << "A" << 0 << int(N::nnA);
    QTest::newRow("Bb") << "B" << -1 << int(N::nnBfl);
    QTest::newRow("C##") << "C" << 2 << int(N::nnCshsh);
    QTest::newRow("Gbb") << "G" << -2 << int(N::nnGflfl);
    // A step must be exactly one capital letter from A to G. Anything else gives nnNone, even when
    // it starts with a valid letter.
    QTest::newRow("H") << "H" << 0 << int(N::nnNone);
    QTest::newRow("two letters") << "CD" << 0 << int(N::nnNone);
    QTest::newRow("lower case") << "c" << 0 << int(N::nnNone);
}

void TestStaffArithmetic::noteFromLetter()
{
    QFETCH(QString, step);
    QFETCH(int, alter);
    // The leading :: is needed, because inside the class the plain name finds the test slot, which
    // takes no arguments.
    QTEST(int(::noteFromLetter(step, alter)), "name");
}

// Cells are indexed by octave and then by letter, with C as 0 and B as 6. A cell holds 1 for flat,
// 2 for natural and 3 for sharp.
void TestStaffArithmetic::accidentalStateOfKeys()
{
    TNotationAccidentalState state;
    // The second argument is the kind of key, 0 for sharps, 1 for flats and 2 for neither, and the
    // third is the number of accidentals.
    initAccidentalState(state, 0, 2);
    // D major: F and C sharp in every octave, the rest natural.
    for (int octave = 1; octave <= 9; ++octave) {
        QCOMPARE(state.cells[octave][0], 3);
        QCOMPARE(state.cells[octave][3], 3);
        QCOMPARE(state.cells[octave][4], 2);
    }
    initAccidentalState(state, 1, 7);
    for (int letter = 0; letter < 7; ++letter)
        QCOMPARE(state.cells[5][letter], 1);
    // With kind 2 the count is ignored: 7 accidentals still leave the letters natural. The state
    // was all flats just before, so this also shows that a new call overwrites old cells.
    initAccidentalState(state, 2, 7);
    for (int letter = 0; letter < 7; ++letter)
        QCOMPARE(state.cells[5][letter], 2);
    TNotationAccidentalState copy;
    // Row 0 is not part of the copy, so the marker 42 must survive, while cell 6 of row 9 takes
    // its value from the source. The source is the first argument.
    copy.cells[0][0] = 42;
    copyAccidentalState(state, copy);
    QCOMPARE(copy.cells[9][6], 2);
    QCOMPARE(copy.cells[0][0], 42);
}

// Lengths are in ticks with 9600 to the whole note. The code is the note's denominator, except
// that 5 stands for the breve of 19200 ticks.
void TestStaffArithmetic::durationFromLength_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dots");
    QTest::newRow("quarter") << 2400 << true << 4 << 0;
    QTest::newRow("dotted quarter") << 3600 << true << 4 << 1;
    // The first dot adds half the note and the second adds half of that: 2400 + 1200 + 600 = 4200.
    QTest::newRow("double-dotted quarter") << 4200 << true << 4 << 2;
    QTest::newRow("dotted eighth") << 1800 << true << 8 << 1;
    // 600 + 300 + 150 = 1050 would be the right sum, but the last dot is worth 150 ticks, less
    // than a thirty-second of 300, and the length is refused. The dotted thirty-second, 300 + 150,
    // is refused likewise.
    QTest::newRow("double-dotted sixteenth") << 1050 << false << 0 << 0;
    QTest::newRow("dotted sixteenth") << 900 << true << 16 << 1;
    QTest::newRow("dotted thirty-second") << 450 << false << 0 << 0;
    QTest::newRow("dotted breve") << 28800 << true << 5 << 1;
    QTest::newRow("breve") << 19200 << true << 5 << 0;
    QTest::newRow("whole") << 9600 << true << 1 << 0;
    QTest::newRow("thirty-second") << 300 << true << 32 << 0;
    QTest::newRow("below a thirty-second") << 150 << false << 0 << 0;
    QTest::newRow("zero") << 0 << false << 0 << 0;
    QTest::newRow("odd length") << 2500 << false << 0 << 0;
}

void TestStaffArithmetic::durationFromLength()
{
    QFETCH(int, ticks);
    int code = 0;
    int dots = 0;
    QTEST(::durationFromLength(ticks, code, dots), "ok");
    QTEST(code, "code");
    QTEST(dots, "dots");
}

// The way back from code and dots to ticks. A half with two dots is 4800 + 2400 + 1200 = 8400, and
// code 0 has no length, so its dots add nothing.
void TestStaffArithmetic::durationLengthAddsHalvedDots()
{
    QCOMPARE(durationLength(4, 2, Music::NotationTicksPerWhole).length, 4200);
    QCOMPARE(durationLength(5, 0, Music::NotationTicksPerWhole).length, 19200);
    QCOMPARE(durationLength(0, 2, Music::NotationTicksPerWhole).length, 0);
    QCOMPARE(durationLength(2, 2, Music::NotationTicksPerWhole).length, 8400);
}

void TestStaffArithmetic::barTicksOfCommonTime()
{
    // Starting at -1 proves that barTicks writes the remainder even when it is 0.
    int remainder = -1;
    QCOMPARE(barTicks(TTimeSigClass::ts44, &remainder), 9600);
    QCOMPARE(remainder, 0);
    QCOMPARE(beatTicks(TTimeSigClass::ts44), 2400);
    QCOMPARE(beatCount(TTimeSigClass::ts44), 4);
    QCOMPARE(beatType(TTimeSigClass::ts44), 4);
}

void TestStaffArithmetic::playModeLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("modes");
    // Each word sets its own bit, and 18 is 2 for Part plus 16 for Voice. Repeated spaces between
    // words do not matter.
    QTest::newRow("two spaces") << "Part  Voice" << true << 18;
    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("all bits") << "All Part Bar Measure Voice Event Note Pitch" << true << 255;
    // The expected -1 is the value modes starts with: one unknown word refuses the whole list, and
    // the valid Part before it leaves no trace.
    QTest::newRow("unknown word") << "Part Chord" << false << -1;
    QTest::newRow("case matters") << "part" << false << -1;
}

void TestStaffArithmetic::playModeLists()
{
    QFETCH(QString, text);
    int modes = -1;
    QTEST(parsePlayModeNames(text, modes), "ok");
    QTEST(modes, "modes");
    // Writing 18 back joins the words with a single space, so the text of the first row is not
    // reproduced to the letter.
    QCOMPARE(playModeNames(18), QStringLiteral("Part Voice"));
    QCOMPARE(playModeNames(0), QString());
}

void TestStaffArithmetic::textStyleNames()
{
    // User styles are numbered from 100: USER3 is 103 and USER12 is 112.
    QCOMPARE(notationName(TNotationTextStyle(103)), QStringLiteral("USER3"));
    TNotationTextStyle style = TNotationTextStyle::PartName;
    QVERIFY(parseNotationName(QStringLiteral("USER12"), style));
    QCOMPARE(int(style), 112);
    // A failed parse must leave the style as it was, hence the same 112 again.
    QVERIFY(!parseNotationName(QStringLiteral("USERx"), style));
    QCOMPARE(int(style), 112);
    QVERIFY(parseNotationName(QStringLiteral("TupletStem"), style));
    QCOMPARE(style, TNotationTextStyle::TupletStem);
}

void TestStaffArithmetic::mouseModeOlderNames()
{
    TNotationMouseMode mode = TNotationMouseMode::SelectSticky;
    // An empty name is accepted and means Nothing. The mode starts at SelectSticky so that the
    // change can be seen.
    QVERIFY(parseNotationName(QString(), mode));
    QCOMPARE(mode, TNotationMouseMode::Nothing);
    QVERIFY(parseNotationName(QStringLiteral("FiguredEdit"), mode));
    QCOMPARE(int(mode), 14);
    QVERIFY(parseNotationName(QStringLiteral("JazzChordEdit"), mode));
    QCOMPARE(int(mode), 15);
    // Names are case-sensitive, and a refused one keeps the previous mode.
    QVERIFY(!parseNotationName(QStringLiteral("nothing"), mode));
    QCOMPARE(int(mode), 15);
}

void TestStaffArithmetic::namesRoundTrip()
{
    // Writing and then parsing must give the same number for modes 0 to 18, so no two of them may
    // share a name.
    for (int i = 0; i <= 18; ++i) {
        TNotationMouseMode mode = TNotationMouseMode::Nothing;
        QVERIFY(parseNotationName(notationName(TNotationMouseMode(i)), mode));
        QCOMPARE(int(mode), i);
    }
    for (int i = 0; i <= 5; ++i) {
        C::Type clef = C::ctTreble;
        QVERIFY(parseNotationName(notationName(C::Type(i)), clef));
        QCOMPARE(int(clef), i);
    }
    QCOMPARE(notationName(TNotationBarLineType::DoubleThickRight),
             QStringLiteral("DoubleThickRight"));
    QCOMPARE(notationName(TDuration::Middle), QStringLiteral("Middle"));
    QCOMPARE(notationName(TNotationJustification::Multi), QStringLiteral("Multi"));
}

void TestStaffArithmetic::zoomSteps()
{
    // Zooming moves to the next step strictly above or below the given value, which need not be a
    // step itself: 105 goes up to 110. At the ends, 310 and 32, the value stays.
    QCOMPARE(zoomIn(100), 110);
    QCOMPARE(zoomIn(310), 310);
    QCOMPARE(zoomIn(105), 110);
    QCOMPARE(zoomOut(100), 88);
    QCOMPARE(zoomOut(32), 32);
    // Far above the range the next lower step is the largest one, so 1000 comes back to 310.
    QCOMPARE(zoomOut(1000), 310);

    // A tie goes to the lower step: 105 lies midway between 100 and 110 and gives 100, and 280
    // between 250 and 310 gives 250. Values outside 32 to 310 are not clamped to the nearer end
    // but fall back to 100.
    const QList<QPair<int, int>> nearest{
        {100, 100}, {104, 100}, {105, 100}, {106, 110}, {32, 32}, {34, 32}, {35, 37},
        {280, 250}, {310, 310}, {31, 100}, {311, 100}, {0, 100}, {-50, 100}};
    for (const auto &row : nearest)
        QCOMPARE(nearestZoomStep(row.first), row.second);
}

void TestStaffArithmetic::signedKeyCounts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kind");
    // The sign carries the kind: positive for sharps, kind 0, and negative for flats, kind 1. Zero
    // is kind 2.
    QTest::newRow("zero") << 0 << true << 0 << 2;
    QTest::newRow("three sharps") << 3 << true << 3 << 0;
    QTest::newRow("seven flats") << -7 << true << 7 << 1;
    // Beyond seven accidentals the call fails and both outputs keep their 99.
    QTest::newRow("eight") << 8 << false << 99 << 99;
    QTest::newRow("minus eight") << -8 << false << 99 << 99;
}

void TestStaffArithmetic::signedKeyCounts()
{
    QFETCH(int, value);
    int count = 99;
    int kind = 99;
    QTEST(fromSignedKeyCount(value, count, kind), "ok");
    QTEST(count, "count");
    QTEST(kind, "kind");
    QCOMPARE(signedKeyCount(2, 1), -2);
    // The other direction has no way to fail, so a count above seven gives 0, as does kind 2 with
    // any count.
    QCOMPARE(signedKeyCount(8, 0), 0);
    QCOMPARE(signedKeyCount(3, 2), 0);
}

// Direction 1 is down and 2 is up, and a request of 0 leaves the choice to the notes. Positions
// grow downward, so negative ones lie above the middle line.
void TestStaffArithmetic::stemRule_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("hasFlag");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("length");
    QTest::newRow("middle line is up") << QList<int>{0} << 0 << false << 4 << false << 2 << 34;
    QTest::newRow("above the middle is down") << QList<int>{-5} << 0 << false << 4 << false << 1 << 34;
    QTest::newRow("no notes is up") << QList<int>{} << 0 << false << 4 << false << 2 << 34;
    // A stem in its natural direction is at least 34 long and grows to reach the middle line: a
    // note at -40 needs 40.
    QTest::newRow("two ledger lines above") << QList<int>{-40} << 0 << false << 4 << false << 1 << 40;
    // The stem is measured from the note nearest the middle line, here -35, so the length is 35
    // and not 50.
    QTest::newRow("three high notes") << QList<int>{-35, -45, -50} << 0 << false << 4 << false << 1 << 35;
    QTest::newRow("low notes reach the middle") << QList<int>{40} << 0 << false << 4 << false << 2 << 40;
    // With a fixed direction, an eighth keeps the full 34 even without a flag, while a quarter is
    // cut to 24.
    QTest::newRow("fixed eighth") << QList<int>{0} << 1 << true << 8 << false << 1 << 34;
    QTest::newRow("fixed quarter") << QList<int>{0} << 1 << true << 4 << false << 1 << 24;
    // A note at 10 would naturally point up, so a request for down goes against it. Flagged notes
    // and thirty-seconds keep 34, and the quarters below get shorter the further the note lies on
    // that side: 31 at 5, 27 at 10.
    QTest::newRow("against, flagged eighth down") << QList<int>{10} << 1 << false << 8 << true << 1 << 34;
    QTest::newRow("against, thirty-second down") << QList<int>{10} << 1 << false << 32 << false << 1 << 34;
    QTest::newRow("against, down reach 10") << QList<int>{10} << 1 << false << 4 << false << 1 << 27;
    QTest::newRow("against, down reach 5") << QList<int>{5} << 1 << false << 4 << false << 1 << 31;
    QTest::newRow("against, up reach 15") << QList<int>{-15} << 2 << false << 4 << false << 2 << 24;
    QTest::newRow("against, up reach 4") << QList<int>{-4} << 2 << false << 4 << false << 2 << 34;
    QTest::newRow("request equals natural") << QList<int>{-40} << 1 << false << 4 << false << 1 << 40;
}

void TestStaffArithmetic::stemRule()
{
    QFETCH(QList<int>, positions);
    QFETCH(int, requested);
    QFETCH(bool, fixed);
    QFETCH(int, code);
    QFETCH(bool, hasFlag);
    // The rule sees only what the stats gathered from the positions, and stats without a note lead
    // to the upward default.
    TPositionStats stats;
    for (int p : positions)
        stats.add(p);
    int direction = 0;
    int length = 0;
    stemDirectionAndLength(requested, stats, fixed, code, hasFlag, direction, length);
    QTEST(direction, "direction");
    QTEST(length, "length");
}

void TestStaffArithmetic::rectangleUnionAndIntersection()
{
    TNotationRect box;
    // The first rectangle is taken over whole. If an empty box counted as a point at 0,0, the
    // result would start there instead of at 5,5.
    box.grow({5, 5, 10, 10});
    QCOMPARE(box, (TNotationRect{5, 5, 10, 10}));
    // The numbers are left, top, right and bottom. Growing keeps the smaller left and top and the
    // larger right and bottom, so 0 and 5 are joined with 10 and 20.
    box.grow({0, 8, 6, 20});
    QCOMPARE(box, (TNotationRect{0, 5, 10, 20}));
    TNotationRect common;
    // Rectangles that only share the edge at x = 5 do not intersect. One unit of overlap is
    // enough.
    QVERIFY(!TNotationRect::intersection({0, 0, 5, 5}, {5, 0, 10, 5}, common));
    QVERIFY(TNotationRect::intersection({0, 0, 6, 5}, {5, 0, 10, 5}, common));
    QCOMPARE(common, (TNotationRect{5, 0, 6, 5}));
    // fromSize takes a width and a height: 1 + 3 = 4 is the right edge and 2 + 4 = 6 the bottom.
    QCOMPARE(TNotationRect::fromSize(1, 2, 3, 4), (TNotationRect{1, 2, 4, 6}));
}

// The moc include below must stay, because a Q_OBJECT class declared in a cpp file needs its
// generated code in the same file.
KORVEL_TEST_GUILESS_MAIN(TestStaffArithmetic)
#include "tst_staffarithmetic.moc"
