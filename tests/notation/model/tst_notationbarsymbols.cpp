/*
 * Lays out single symbols (time signatures, bar lines, clefs and braces) without a full score,
 * then draws them on a TRecordingCanvas that keeps each call with its integers, text and colour.
 * Each test sets the fields of a symbol, calls layout to get glyphs and bounds, and compares these
 * and the recorded calls with expected numbers. Bar lines and braces also depend on the measures
 * and staves around them, so their tests build small bars and systems by hand. Symbols with
 * nothing to show must have invalid bounds or leave the canvas without draw calls.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbraces.h"
#include "notation/model/notationclef.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationtimesig.h"
#include "support/notationelement.h"
#include "support/recordingcanvas.h"
#include "support/testregistry.h"

#include <QTest>

// Lets a rectangle be stored in a QVariant, which the data table of the bar line shapes needs for
// its bounds column.
Q_DECLARE_METATYPE(TNotationRect)

// Time signatures, bar lines, braces and clefs: the symbols that open and
// close bars.
class TestNotationBarSymbols : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timeSigDigits_data();
    void timeSigDigits();
    void timeSigNoneDrawsOnlyItsBackground();
    void barLineShapes_data();
    void barLineShapes();
    void barLineJoinsPartGroups_data();
    void barLineJoinsPartGroups();
    void clefOctaveMark_data();
    void clefOctaveMark();
    void clefNoneIsEmpty();
    void braceSpansTwoStaves();
    void braceNeedsTwoStaves();
};

void TestNotationBarSymbols::initTestCase()
{
    // The symbols are measured from font glyphs, so the fonts and the catalogue must be loaded
    // before a test calls layout. A returned text is an error message and shows up in the failed
    // comparison.
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestNotationBarSymbols::timeSigDigits_data()
{
    // In these rows the glyph number of a digit is 34 plus the digit: 4 gives 38, 2 gives 36 and 8
    // gives 42. Upper digits come first and the lower one last.
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<int>>("glyphs");
    // The edge each glyph is placed by: its bottom for the upper number,
    // its top for the lower; for two digits also right and left edges.
    QTest::addColumn<QVector<int>>("edges");

    QTest::newRow("4/4: lower 4 not nudged")
        << int(TTimeSigClass::ts44) << QVector<int>{38, 38} << QVector<int>{0, 2};
    QTest::newRow("2/4: upper 2 one lower")
        << int(TTimeSigClass::ts24) << QVector<int>{36, 38} << QVector<int>{1, 2};
    QTest::newRow("3/8: lower 8 one higher")
        << int(TTimeSigClass::ts38) << QVector<int>{37, 42} << QVector<int>{0, 1};
    // The first three edges are the bottoms of the 1 and the 2 and the top of the 8. The last two
    // set the 1 to end at -1 and the 2 to begin at 1, leaving the pair split around x = 0.
    QTest::newRow("12/8: tens right edge -1, units left edge 1")
        << int(TTimeSigClass::ts128) << QVector<int>{35, 36, 42} << QVector<int>{0, 0, 1, -1, 1};
    // Single glyphs have no edges to align, and an empty list makes the test expect them at the
    // origin.
    QTest::newRow("common") << int(TTimeSigClass::tsC) << QVector<int>{32} << QVector<int>{};
    QTest::newRow("cut common") << int(TTimeSigClass::tsCC) << QVector<int>{33} << QVector<int>{};
}

void TestNotationBarSymbols::timeSigDigits()
{
    QFETCH(int, type);
    QFETCH(QVector<int>, glyphs);
    QFETCH(QVector<int>, edges);
    TNotationTimeSig timeSig;
    timeSig.timeSigType = type;
    timeSig.layout(true);
    QCOMPARE(timeSig.glyphCount(), glyphs.size());
    TNotationRect united;
    for (int i = 0; i < glyphs.size(); ++i) {
        QCOMPARE(timeSig.glyph(i).glyph, glyphs.at(i));
        // Rebuilds the expected bounds from the glyph rectangles, so the symbol must be exactly as
        // large as its glyphs together, with no margin.
        united.grow(timeSig.glyph(i).rect);
    }
    QCOMPARE(timeSig.bounds, united);
    if (edges.isEmpty()) {
        QCOMPARE(timeSig.glyph(0).x, 0);
        QCOMPARE(timeSig.glyph(0).y, 0);
        return;
    }
    const int last = glyphs.size() - 1;
    // All glyphs but the last belong to the upper number and stand on their bottom edge; the last
    // one hangs from its top edge.
    for (int i = 0; i < last; ++i)
        QCOMPARE(timeSig.glyph(i).rect.bottom, edges.at(i));
    QCOMPARE(timeSig.glyph(last).rect.top, edges.at(last));
    if (glyphs.size() == 3) {
        QCOMPARE(timeSig.glyph(0).rect.right, edges.at(3));
        QCOMPARE(timeSig.glyph(1).rect.left, edges.at(4));
    }
}

void TestNotationBarSymbols::timeSigNoneDrawsOnlyItsBackground()
{
    TNotationTimeSig timeSig;
    timeSig.timeSigType = TTimeSigClass::tsNone;
    timeSig.layout(true);
    QVERIFY(!timeSig.bounds.isValid());
    TRecordingCanvas canvas;
    timeSig.draw(&canvas, 0, 0);
    // The check covers the whole list of calls, so not even a font or colour change may be
    // recorded for this type.
    QVERIFY(canvas.calls.isEmpty());
    timeSig.timeSigType = TTimeSigClass::ts34;
    // layout has to run again after the type changes, since the glyphs and bounds still belong to
    // the earlier type.
    timeSig.layout(true);
    timeSig.currentColour = Qt::red;
    timeSig.draw(&canvas, 10, 50);
    const QList<TRecordingCanvas::Call> drawn = canvas.callsOf("drawGlyph");
    QCOMPARE(drawn.size(), 2);
    // A glyph's own x and y are added to the origin passed to draw. One glyph is checked across
    // and the other down.
    QCOMPARE(drawn.at(0).ints.at(0), 10 + timeSig.glyph(0).x);
    QCOMPARE(drawn.at(1).ints.at(1), 50 + timeSig.glyph(1).y);
    QCOMPARE(drawn.at(0).colour, QColor(Qt::red));
}

void TestNotationBarSymbols::barLineShapes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("highlighted");
    // x and width of each line that draws.
    QTest::addColumn<QVector<int>>("lines");
    QTest::addColumn<TNotationRect>("bounds");

    using T = TNotationBarLineType;
    // The right bound is the right edge of the last line, so the double line ends at 4 + 1 = 5.
    // The bottom bound is 41 for a line whose bottom is 40.
    QTest::newRow("single") << int(T::Single) << false << QVector<int>{0, 1}
                            << TNotationRect{0, 0, 1, 41};
    QTest::newRow("double") << int(T::Double) << false << QVector<int>{0, 1, 4, 1}
                            << TNotationRect{0, 0, 5, 41};
    // The first line covers 0 to 8 and the second starts at 7, so they share one pixel and the
    // whole is 7 + 2 = 9 wide.
    QTest::newRow("thick left, highlighted: the lines overlap")
        << int(T::DoubleThickLeft) << true << QVector<int>{0, 8, 7, 2}
        << TNotationRect{0, 0, 9, 41};
    QTest::newRow("thick right") << int(T::DoubleThickRight) << false
                                 << QVector<int>{0, 1, 4, 4} << TNotationRect{0, 0, 8, 41};
    // Draws nothing, yet keeps valid bounds of width 1, unlike a line of no height, which has
    // none.
    QTest::newRow("none") << int(T::None) << false << QVector<int>{}
                          << TNotationRect{0, 0, 1, 40};
}

void TestNotationBarSymbols::barLineShapes()
{
    QFETCH(int, type);
    QFETCH(bool, highlighted);
    QFETCH(QVector<int>, lines);
    QFETCH(TNotationRect, bounds);
    TNotationBarLine line;
    line.type = type;
    line.highlighted = highlighted;
    line.top = 0;
    line.bottom = 40;
    line.layout(true);
    QCOMPARE(line.bounds, bounds);
    TRecordingCanvas canvas;
    line.draw(&canvas, 100, 10);
    const QList<TRecordingCanvas::Call> drawn = canvas.callsOf("drawLine");
    QCOMPARE(drawn.size(), lines.size() / 2);
    for (int i = 0; i < drawn.size(); ++i) {
        const int x = lines.at(2 * i);
        const int width = lines.at(2 * i + 1);
        // A pen draws centred on its path, so the path lies half a width right of the left edge: x
        // 0 and width 8 drawn at 100 give 104. Integer division leaves a line of width 1 on its
        // edge. Vertically, 0 to 40 moves by 10 to 10 to 50.
        QCOMPARE(drawn.at(i).ints, (QVector<int>{100 + x + width / 2, 10, 100 + x + width / 2, 50, width}));
    }

    // With top equal to bottom the line has no height, and neither bounds nor draw calls may
    // remain from the earlier layout.
    line.bottom = line.top;
    line.layout(true);
    QVERIFY(!line.bounds.isValid());
    canvas.clear();
    line.draw(&canvas, 0, 0);
    QVERIFY(canvas.callsOf("drawLine").isEmpty());
}

void TestNotationBarSymbols::barLineJoinsPartGroups_data()
{
    QTest::addColumn<int>("secondGroup");
    QTest::addColumn<QColor>("firstColour");
    // top and bottom of every line drawn.
    QTest::addColumn<QVector<int>>("spans");

    // The measures stand at y 0 and 100. Each group's line reaches 20 beyond its outer measures,
    // so separate groups give -20 to 20 and 80 to 120, while a shared group also fills the space
    // between.
    QTest::newRow("groups 1 and 2: one line each")
        << 2 << QColor(Qt::black) << QVector<int>{-20, 20, 80, 120};
    QTest::newRow("one group: one line through both staves")
        << 1 << QColor(Qt::black) << QVector<int>{-20, 120};
    QTest::newRow("a transparent first measure draws no line for its group")
        << 2 << QColor(Qt::transparent) << QVector<int>{80, 120};
}

void TestNotationBarSymbols::barLineJoinsPartGroups()
{
    QFETCH(int, secondGroup);
    QFETCH(QColor, firstColour);
    QFETCH(QVector<int>, spans);
    // The bar only gets pointers to these measures. They are declared before it and so are
    // destroyed after it.
    TNotationMeasure upper;
    TNotationMeasure lower;
    upper.partGroup = 1;
    upper.barLineColour = firstColour;
    lower.partGroup = secondGroup;
    lower.position.y = 100;
    TNotationBar bar;
    bar.append(&upper);
    bar.append(&lower);
    // The bar line reaches the measures, with their groups and colours, through its owner, so this
    // must be set before drawing.
    bar.barLine.owner = &bar;
    bar.setBarLineExtent(-20, 120);
    TRecordingCanvas canvas;
    bar.barLine.draw(&canvas, 0, 0);
    const QList<TRecordingCanvas::Call> drawn = canvas.callsOf("drawLine");
    QCOMPARE(drawn.size(), spans.size() / 2);
    for (int i = 0; i < drawn.size(); ++i) {
        // The recorded integers are x1, y1, x2, y2 and width, so entries 1 and 3 are the top and
        // the bottom.
        QCOMPARE(drawn.at(i).ints.at(1), spans.at(2 * i));
        QCOMPARE(drawn.at(i).ints.at(3), spans.at(2 * i + 1));
    }
}

void TestNotationBarSymbols::clefOctaveMark_data()
{
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("mark");

    // The size of the shift chooses the text, 8 for one octave and 15 for two, and its sign
    // chooses the side: positive above, negative below.
    QTest::newRow("treble 8 above") << int(TClefTypeClass::ctTreble) << 1 << "8";
    QTest::newRow("bass 15 above") << int(TClefTypeClass::ctBass) << 2 << "15";
    QTest::newRow("treble 15 below") << int(TClefTypeClass::ctTreble) << -2 << "15";
    QTest::newRow("alto 8 below") << int(TClefTypeClass::ctAlto) << -1 << "8";
    QTest::newRow("tenor without shift") << int(TClefTypeClass::ctTenor) << 0 << "";
}

void TestNotationBarSymbols::clefOctaveMark()
{
    QFETCH(int, clef);
    QFETCH(int, shift);
    QFETCH(QString, mark);
    TNotationClef symbol;
    // The table carries the clef as an int, so it is cast back to the enum here.
    symbol.clefType = static_cast<TClefTypeClass::Type>(clef);
    symbol.octaveShift = shift;
    symbol.layout(true);
    const TNotationRect glyph = notationGlyphRect(clefGlyph(symbol.clefType))
                                    .translated(0, clefGlyphY(symbol.clefType));
    QCOMPARE(symbol.glyph.rect, glyph);
    QCOMPARE(symbol.octaveMark.text, mark);
    if (shift > 0) {
        // The mark stays 4 clear of the glyph but never comes closer to the staff than -24: a
        // glyph top of -30 gives -34, a top of -10 gives -24. Below, the same holds with 25 as the
        // limit.
        QCOMPARE(symbol.octaveMark.y, qMin(glyph.top - 4, -24));
        QCOMPARE(symbol.octaveMark.textStyle, int(TNotationTextStyle::ClefOctaveTop));
    } else if (shift < 0) {
        QCOMPARE(symbol.octaveMark.y, qMax(glyph.bottom + 4, 25));
        QCOMPARE(symbol.octaveMark.textStyle, int(TNotationTextStyle::ClefOctaveBottom));
    }
    TNotationRect expected = glyph;
    // Without a shift the label is empty and must not enlarge the bounds.
    if (!mark.isEmpty())
        expected.grow(symbol.octaveMark.rect);
    QCOMPARE(symbol.bounds, expected);

    TRecordingCanvas canvas;
    symbol.draw(&canvas, 5, 7);
    QCOMPARE(canvas.callsOf("drawGlyph").size(), 1);
    QCOMPARE(canvas.callsOf("drawLabel").size(), mark.isEmpty() ? 0 : 1);
}

void TestNotationBarSymbols::clefNoneIsEmpty()
{
    TNotationClef symbol;
    symbol.clefType = TClefTypeClass::ctNone;
    // The shift is set on purpose: without a clef it must not produce an octave mark.
    symbol.octaveShift = 1;
    symbol.layout(true);
    QVERIFY(!symbol.bounds.isValid());
    QVERIFY(symbol.octaveMark.text.isEmpty());
    TRecordingCanvas canvas;
    symbol.draw(&canvas, 0, 0);
    QVERIFY(canvas.calls.isEmpty());
}

void TestNotationBarSymbols::braceSpansTwoStaves()
{
    TNotationMeasure upper;
    TNotationMeasure lower;
    // Puts the second staff 100 below the first; the brace's size and position below follow from
    // this distance.
    lower.position.y = 100;
    TNotationBar bar;
    bar.append(&upper);
    bar.append(&lower);
    TNotationSystem system;
    system.staves->append(new TNotationStaff);
    system.staves->append(new TNotationStaff);
    // The flag sits on the upper staff, and the brace runs from there down to the next one.
    system.staff(0)->hasBrace = true;
    system.appendBar(&bar);
    TNotationBraces braces;
    braces.system = &system;
    braces.layout(true);
    QCOMPARE(braces.bounds, (TNotationRect{0, -1, 5, 1}));
    TRecordingCanvas canvas;
    braces.draw(&canvas, 10, 0);
    const QList<TRecordingCanvas::Call> fonts = canvas.callsOf("setFont");
    QCOMPARE(fonts.size(), 1);
    // The font size equals the height to cover, from 20 above the first measure to 20 below the
    // second: 120 - (-20) = 140. The text is then placed at y 120, the lower end of that span.
    QCOMPARE(fonts.first().ints, QVector<int>{140});
    QCOMPARE(fonts.first().text, notationMusicFamily());
    QCOMPARE(canvas.callsOf("setPenColour").first().colour, QColor(Qt::black));
    const QList<TRecordingCanvas::Call> texts = canvas.callsOf("drawText");
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().text, QString(QChar(0xE000)));
    QCOMPARE(texts.first().ints.at(1), 120);
    QVERIFY(texts.first().ints.at(0) >= 10);

    // A bar that goes leaves its system.
    system.staff(0)->hasBrace = false;
    canvas.clear();
    braces.draw(&canvas, 10, 0);
    QVERIFY(canvas.callsOf("drawText").isEmpty());
}

void TestNotationBarSymbols::braceNeedsTwoStaves()
{
    TNotationSystem system;
    system.staves->append(new TNotationStaff);
    // Held by a pointer so that the bar can be destroyed while the system still exists.
    auto bar = std::make_unique<TNotationBar>();
    system.appendBar(bar.get());
    QCOMPARE(system.barCount(), 1);
    TNotationBraces braces;
    braces.system = &system;
    TRecordingCanvas canvas;
    braces.draw(&canvas, 0, 0);
    QVERIFY(canvas.calls.isEmpty());
    // Destroying a bar must take it out of its system's list, otherwise the system would keep a
    // pointer to freed memory.
    bar.reset();
    QCOMPARE(system.barCount(), 0);
}

KORVEL_TEST_MAIN(TestNotationBarSymbols)
#include "tst_notationbarsymbols.moc"
