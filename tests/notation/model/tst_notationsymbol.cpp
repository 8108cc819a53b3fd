/*
 * Tests how symbols draw, how their lists own, measure, sort and hit-test children, and how
 * circles and lines feed a symbol's bounds. Drawing goes to a recording canvas, so results are
 * compared as recorded calls rather than pixels. Simple cases build symbols by hand, with a
 * destruction counter where ownership matters. The searches by centres, gaps and y run on a small
 * laid-out score: a row names a point of a child plus a shift, which becomes a coordinate once
 * that layout exists.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationlines.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationsymbollist.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationvoice.h"
#include "support/notationelement.h"
#include "support/recordingcanvas.h"
#include "support/testregistry.h"

#include <QTest>

class TestNotationSymbol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backgroundIsDrawnOnlyWhenSet();
    void highlightForegroundAndBackground();
    void highlightOffLeavesOtherListsAlone();
    void referenceListsNeverDelete();
    void appendUnitesUnmovedBounds();
    void layoutUnitesMovedChildren();
    void sortOrdersChildren();
    void indexAtX_data();
    void indexAtX();
    void gapAtX();
    void indexAtXByCentres_data();
    void indexAtXByCentres();
    void indexAtXByGaps_data();
    void indexAtXByGaps();
    void indexAtY_data();
    void indexAtY();
    void circleItems();
    void itemBoxes();
    void placement();
    void dotsCoverEveryDot();
    void lineRecords();
    void copiesShareWithoutOwning();
};

namespace {

// Counts its own destruction.
class TCountedSymbol : public TNotationSymbol
{
public:
    // Rectangles are given as left, top, right, bottom. The counter is borrowed and written in the
    // destructor, so it has to be declared before the symbols that use it and outlive them.
    explicit TCountedSymbol(int *deaths, int left = 0, int right = 10)
        : m_deaths(deaths)
    {
        bounds = {left, 0, right, 10};
    }
    ~TCountedSymbol() override { ++*m_deaths; }

private:
    int *m_deaths;
};

// Where a row's coordinate lies: at a point of child `child` of the list,
// or at the midpoint between child - 1 and child.
enum Anchor {
    XPosition,
    LeftEdge,
    RightEdge,
    TopEdge,
    BottomEdge,
    BetweenXPositions,
    BetweenEdges
};

// Works in the list's own coordinates. The two Between anchors call the function again for child -
// 1, so they need a child of at least 1.
int anchorCoordinate(const TNotationSymbolList &list, Anchor anchor, int child)
{
    const TNotationSymbol *symbol = list.at(child);
    switch (anchor) {
    case XPosition: return symbol->position.x;
    case LeftEdge: return symbol->position.x + symbol->bounds.left;
    case RightEdge: return symbol->position.x + symbol->bounds.right;
    case TopEdge: return symbol->position.y + symbol->bounds.top;
    case BottomEdge: return symbol->position.y + symbol->bounds.bottom;
    case BetweenXPositions: {
        const int before = anchorCoordinate(list, XPosition, child - 1);
        // Whole-pixel halving rounds towards the earlier child: positions 100 and 141 give 100 +
        // 41 / 2 = 120. A shift of 1 thus lies past the true midpoint for odd and even gaps alike.
        return before + (symbol->position.x - before) / 2;
    }
    case BetweenEdges: {
        const int before = anchorCoordinate(list, RightEdge, child - 1);
        return before + (anchorCoordinate(list, LeftEdge, child) - before) / 2;
    }
    }
    return 0;
}

// Two parts of three bars, laid out in one system: its bars lie side by
// side; the measures of a bar share their x and lie one under the other.
class TLaidOutScore
{
public:
    // The first part inserts the three bars; the second finds them there and fills its own
    // measures. The layout comes last, since positions depend on the finished content.
    TLaidOutScore()
    {
        for (int p = 0; p < 2; ++p) {
            TNotationPart *part = score.addPart(-1);
            for (int b = 0; b < 3; ++b) {
                if (score.barCount() <= b)
                    score.insertBar(-1);
                part->measure(b)->voice(0)->setMusicString(QStringLiteral("L4 CDEF"), 0);
            }
        }
        score.relayout();
    }

    // "bars", "measures" (of the first bar) or "empty".
    const TNotationSymbolList &list(const QString &name) const
    {
        // A system is itself the list of its bars, and a bar the list of its measures. The
        // returned reference is valid no longer than this object.
        if (name == QLatin1String("bars"))
            return *score.system(0);
        if (name == QLatin1String("measures"))
            return *score.system(0)->bar(0);
        return empty;
    }

    TNotationScore score;
    const TNotationSymbolRefList empty;
};

void addHitColumns()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("child");
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("insert");
}

// The coordinate of the current row in its list.
int rowCoordinate(const TNotationSymbolList &list)
{
    // An empty list has no child to measure from, so the shift itself is the coordinate. QFETCH
    // reads the running row, which ties this to data-driven tests.
    QFETCH(int, anchor);
    QFETCH(int, child);
    QFETCH(int, shift);
    return list.count() == 0 ? shift : anchorCoordinate(list, Anchor(anchor), child) + shift;
}

} // namespace

void TestNotationSymbol::initTestCase()
{
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestNotationSymbol::backgroundIsDrawnOnlyWhenSet()
{
    TNotationSymbol symbol;
    symbol.bounds = {2, 3, 12, 8};
    symbol.position = {5, 6};
    TRecordingCanvas canvas;
    symbol.draw(&canvas, 100, 200);
    QVERIFY(canvas.calls.isEmpty());
    symbol.setHighlighted(true, false, Qt::yellow, nullptr);
    symbol.draw(&canvas, 100, 200);
    QCOMPARE(canvas.calls.size(), 1);
    QCOMPARE(canvas.calls.first().operation, QStringLiteral("fillRect"));
    // Origin, position and bounds add up: 100 + 5 + 2 and 200 + 6 + 3. Width and height are 12 - 2
    // and 8 - 3.
    QCOMPARE(canvas.calls.first().ints, (QVector<int>{107, 209, 10, 5}));
    QCOMPARE(canvas.calls.first().colour, QColor(Qt::yellow));
}

// The second flag picks the symbol's own colour when true and its background when false. Going
// from one to the other puts the symbol's colour back to black and must not list it twice.
void TestNotationSymbol::highlightForegroundAndBackground()
{
    TNotationSymbolRefList highlights;
    TNotationSymbol symbol;
    symbol.bounds = {0, 0, 4, 4};
    symbol.position = {50, 50};
    symbol.setHighlighted(true, true, Qt::red, &highlights);
    QVERIFY(symbol.highlighted);
    QCOMPARE(symbol.currentColour, QColor(Qt::red));
    QCOMPARE(symbol.backgroundColour, QColor(Qt::transparent));
    QCOMPARE(highlights.count(), 1);
    QCOMPARE(highlights.bounds, (TNotationRect{0, 0, 4, 4}));
    symbol.setHighlighted(true, false, Qt::red, &highlights);
    QCOMPARE(highlights.count(), 1);
    QCOMPARE(symbol.currentColour, QColor(Qt::black));
    QCOMPARE(symbol.backgroundColour, QColor(Qt::red));
    symbol.setHighlighted(false, false, Qt::red, &highlights);
    QCOMPARE(highlights.count(), 0);
    QCOMPARE(symbol.backgroundColour, QColor(Qt::transparent));
}

void TestNotationSymbol::highlightOffLeavesOtherListsAlone()
{
    TNotationSymbolRefList highlights;
    TNotationSymbol kept;
    highlights.append(&kept);
    TNotationSymbol other;
    other.setHighlighted(false, true, Qt::red, &highlights);
    QCOMPARE(highlights.count(), 1);
    QCOMPARE(highlights.at(0), &kept);
}

// Both kinds of list share their calls but differ in who deletes. The reference list holds stack
// symbols, which must survive removeAt, clear and the list's end; indexes out of range are
// ignored.
void TestNotationSymbol::referenceListsNeverDelete()
{
    int deaths = 0;
    TCountedSymbol a(&deaths);
    TCountedSymbol b(&deaths);
    {
        TNotationSymbolRefList refs;
        refs.append(&a);
        refs.append(&b);
        refs.removeAt(5);
        refs.removeAt(-1);
        QCOMPARE(refs.count(), 2);
        refs.removeAt(0);
        QCOMPARE(refs.count(), 1);
        refs.clear();
        refs.append(&a);
    }
    QCOMPARE(deaths, 0);
    {
        TNotationSymbolList owning;
        owning.append(new TCountedSymbol(&deaths));
        owning.append(new TCountedSymbol(&deaths));
        owning.append(new TCountedSymbol(&deaths));
        // Three symbols die by three routes: removeAt deletes one, takeAt hands one to the caller,
        // who deletes it, and the list's destructor deletes the last.
        owning.removeAt(1);
        QCOMPARE(deaths, 1);
        delete owning.takeAt(0);
        QCOMPARE(deaths, 2);
    }
    QCOMPARE(deaths, 3);
}

// append unites the child's raw bounds and ignores its position at x = 100. layout(false)
// recomputes the box from the placed children, so the true extent is known only after a layout.
void TestNotationSymbol::appendUnitesUnmovedBounds()
{
    int deaths = 0;
    TNotationSymbolRefList list;
    TCountedSymbol a(&deaths, 0, 10);
    a.position = {100, 0};
    list.append(&a);
    QCOMPARE(list.bounds, (TNotationRect{0, 0, 10, 10}));
    list.layout(false);
    QCOMPARE(list.bounds, (TNotationRect{100, 0, 110, 10}));
}

void TestNotationSymbol::layoutUnitesMovedChildren()
{
    TNotationSymbolList list;
    auto *a = new TNotationSymbol;
    a->bounds = {0, 0, 5, 5};
    auto *b = new TNotationSymbol;
    b->bounds = {0, 0, 5, 5};
    b->position = {20, -10};
    list.append(a);
    list.append(b);
    list.layout(false);
    // With its position added, b covers {20, -10, 25, -5}; united with a at the origin this gives
    // the expected box.
    QCOMPARE(list.bounds, (TNotationRect{0, -10, 25, 5}));
    // Deep layout lays the children out first: base symbols become empty.
    list.layout(true);
    QVERIFY(!list.bounds.isValid());
    list.setCurrentColour(Qt::blue);
    QCOMPARE(a->currentColour, QColor(Qt::blue));
    QCOMPARE(b->currentColour, QColor(Qt::blue));
}

// Sorting has to cope with an empty list and with duplicates. The offsets become 0, 1, 3, 3, 5, 7,
// 9, and swapping the ends brings 9 to the front.
void TestNotationSymbol::sortOrdersChildren()
{
    TNotationSymbolList list;
    auto byOffset = [](const TNotationSymbol *a, const TNotationSymbol *b) {
        return a->offset - b->offset;
    };
    list.sort(byOffset);
    const QList<int> offsets = {5, 3, 9, 1, 3, 7, 0};
    for (int offset : offsets) {
        auto *symbol = new TNotationSymbol;
        symbol->offset = offset;
        list.append(symbol);
    }
    list.sort(byOffset);
    for (int i = 1; i < list.count(); ++i)
        QVERIFY(list.at(i - 1)->offset <= list.at(i)->offset);
    list.swap(0, 6);
    QCOMPARE(list.at(0)->offset, 9);
}

// The children cover 0..10, 20..30 and 40..50. At 80 the end check decides: with it the search
// fails and gives the count, 3, as insertion index; without it the last child is taken.
void TestNotationSymbol::indexAtX_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("checkEnd");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("insert");
    QTest::newRow("left of all") << -50 << false << true << 0 << false;
    QTest::newRow("on the second") << 25 << false << true << 1 << false;
    QTest::newRow("past the end, checked") << 80 << true << false << 3 << true;
    QTest::newRow("past the end, unchecked") << 80 << false << true << 2 << false;
}

void TestNotationSymbol::indexAtX()
{
    int deaths = 0;
    TNotationSymbolRefList list;
    TCountedSymbol a(&deaths), b(&deaths), c(&deaths);
    a.position.x = 0;
    b.position.x = 20;
    c.position.x = 40;
    list.append(&a);
    list.append(&b);
    list.append(&c);
    QFETCH(int, x);
    QFETCH(bool, checkEnd);
    int index = -1;
    bool insert = false;
    QTEST(list.indexAtX(x, index, insert, 0, checkEnd), "found");
    QTEST(index, "index");
    QTEST(insert, "insert");
}

// The symbols cover 0..10 and 30..40. Both 20, in the gap, and 35, on the second symbol, give
// index 1; insert tells them apart. The variables are reused, so a call also has to reset insert
// to false.
void TestNotationSymbol::gapAtX()
{
    int deaths = 0;
    TNotationSymbolRefList list;
    TCountedSymbol a(&deaths), b(&deaths);
    b.position.x = 30;
    list.append(&a);
    list.append(&b);
    int index = -1;
    bool insert = false;
    list.gapAtX(20, index, insert, 2);
    QCOMPARE(index, 1);
    QVERIFY(insert);
    list.gapAtX(35, index, insert, 2);
    QCOMPARE(index, 1);
    QVERIFY(!insert);
    list.gapAtX(-10, index, insert, 2);
    QCOMPARE(index, 0);
    QVERIFY(insert);
}

// These rows go by x positions, with the right edge counting only for the last child. insert is
// expected along with index 0 and beyond the end, and is false for later children.
void TestNotationSymbol::indexAtXByCentres_data()
{
    addHitColumns();
    QTest::newRow("before the first") << "bars" << int(XPosition) << 0 << -5 << true << 0 << true;
    QTest::newRow("on the first centre") << "bars" << int(XPosition) << 0 << 0 << true << 0 << true;
    // The midpoint still goes to the earlier child. With positions 100 and 140, x = 120 gives
    // index 0 and 121 gives index 1.
    QTest::newRow("between two, on the midpoint")
        << "bars" << int(BetweenXPositions) << 1 << 0 << true << 0 << true;
    QTest::newRow("between two, past the midpoint")
        << "bars" << int(BetweenXPositions) << 1 << 1 << true << 1 << false;
    QTest::newRow("on a centre") << "bars" << int(XPosition) << 1 << 0 << true << 1 << false;
    QTest::newRow("on the last right edge")
        << "bars" << int(RightEdge) << 2 << 0 << true << 2 << false;
    QTest::newRow("after the last") << "bars" << int(RightEdge) << 2 << 1 << false << 3 << true;
    QTest::newRow("empty list") << "empty" << int(XPosition) << 0 << 10 << false << 0 << true;
    // No midpoint separates children that share their x: on it the first is reported, right of it
    // the last.
    QTest::newRow("equal x positions, on them")
        << "measures" << int(XPosition) << 1 << 0 << true << 0 << true;
    QTest::newRow("equal x positions, right of them")
        << "measures" << int(XPosition) << 1 << 1 << true << 1 << false;
}

void TestNotationSymbol::indexAtXByCentres()
{
    const TLaidOutScore laidOut;
    QFETCH(QString, list);
    const TNotationSymbolList &symbols = laidOut.list(list);
    // The rows for equal positions mean nothing unless the layout really gives both measures the
    // same x.
    if (list == QLatin1String("measures"))
        QCOMPARE(symbols.at(1)->position.x, symbols.at(0)->position.x);
    int index = -1;
    bool insert = false;
    QTEST(symbols.indexAtXByCentres(rowCoordinate(symbols), index, insert), "found");
    QTEST(index, "index");
    QTEST(insert, "insert");
}

// The split lies midway between one child's right edge and the next one's left edge. Unlike in the
// search by centres, index 0 comes without insert for a hit; insert is set just where nothing is
// found.
void TestNotationSymbol::indexAtXByGaps_data()
{
    // With a tolerance of 4 pixels.
    addHitColumns();
    QTest::newRow("before the first") << "bars" << int(LeftEdge) << 0 << -5 << true << 0 << false;
    QTest::newRow("between two, on the midpoint")
        << "bars" << int(BetweenEdges) << 1 << 0 << true << 0 << false;
    QTest::newRow("between two, past the midpoint")
        << "bars" << int(BetweenEdges) << 1 << 1 << true << 1 << false;
    QTest::newRow("on the last right edge")
        << "bars" << int(RightEdge) << 2 << 0 << true << 2 << false;
    // The tolerance includes its limit: with the last right edge at 300, 304 still hits bar 2,
    // while 305 fails with index 3.
    QTest::newRow("after the last, within the tolerance")
        << "bars" << int(RightEdge) << 2 << 4 << true << 2 << false;
    QTest::newRow("after the last") << "bars" << int(RightEdge) << 2 << 5 << false << 3 << true;
    QTest::newRow("empty list") << "empty" << int(LeftEdge) << 0 << 10 << false << 0 << true;
    QTest::newRow("equal x positions, on the left edge")
        << "measures" << int(LeftEdge) << 1 << 0 << true << 0 << false;
    QTest::newRow("equal x positions, past the last left edge")
        << "measures" << int(RightEdge) << 1 << 0 << true << 1 << false;
}

void TestNotationSymbol::indexAtXByGaps()
{
    const TLaidOutScore laidOut;
    QFETCH(QString, list);
    const TNotationSymbolList &symbols = laidOut.list(list);
    int index = -1;
    bool insert = false;
    QTEST(symbols.indexAtXByGaps(rowCoordinate(symbols), index, insert, 4), "found");
    QTEST(index, "index");
    QTEST(insert, "insert");
}

void TestNotationSymbol::indexAtY_data()
{
    // With a tolerance of 3 pixels; the end test is always made.
    addHitColumns();
    QTest::newRow("above the first")
        << "measures" << int(TopEdge) << 0 << -50 << true << 0 << false;
    QTest::newRow("on the first") << "measures" << int(TopEdge) << 0 << 1 << true << 0 << false;
    // The space above a child belongs to the one before it until the tolerance begins. With the
    // second top edge at 80, 76 gives measure 0 and 77 gives measure 1.
    QTest::newRow("just above the second, beyond the tolerance")
        << "measures" << int(TopEdge) << 1 << -4 << true << 0 << false;
    QTest::newRow("just above the second, within the tolerance")
        << "measures" << int(TopEdge) << 1 << -3 << true << 1 << false;
    // At the far end the limit is exclusive, unlike in indexAtXByGaps: with the bottom at 120, 122
    // still hits and 123 fails.
    QTest::newRow("above the bottom of the last")
        << "measures" << int(BottomEdge) << 1 << 2 << true << 1 << false;
    QTest::newRow("below the last")
        << "measures" << int(BottomEdge) << 1 << 3 << false << 2 << true;
    QTest::newRow("empty list") << "empty" << int(TopEdge) << 0 << 0 << false << 0 << true;
}

void TestNotationSymbol::indexAtY()
{
    const TLaidOutScore laidOut;
    QFETCH(QString, list);
    const TNotationSymbolList &symbols = laidOut.list(list);
    int index = -1;
    bool insert = false;
    QTEST(symbols.indexAtY(rowCoordinate(symbols), index, insert, 3), "found");
    QTEST(index, "index");
    QTEST(insert, "insert");
}

// The box is the centre minus and plus the radius, so 10 and 6 give 4 and 16. addCircleItemBounds
// stores it in the circle and unites it with the owner's bounds; the second circle pushes the left
// side out to -20 - 2.
void TestNotationSymbol::circleItems()
{
    TNotationSymbol owner;
    TNotationCircle circle;
    circle.x = 10;
    circle.y = -4;
    circle.radius = 6;
    QCOMPARE(TNotationSymbol::circleItemRect(circle), (TNotationRect{4, -10, 16, 2}));
    owner.addCircleItemBounds(circle);
    QCOMPARE(circle.rect, (TNotationRect{4, -10, 16, 2}));
    QCOMPARE(owner.bounds, circle.rect);
    TNotationCircle other;
    other.x = -20;
    other.radius = 2;
    owner.addCircleItemBounds(other);
    QCOMPARE(owner.bounds, (TNotationRect{-22, -10, 16, 2}));
    // Moves centre and stored box together, but is not given the owner, whose bounds therefore
    // stay with the caller.
    TNotationSymbol::moveItem(circle, 3, 5);
    QCOMPARE(circle.x, 13);
    QCOMPARE(circle.y, 1);
    QCOMPARE(circle.rect, (TNotationRect{7, -5, 19, 7}));
}

void TestNotationSymbol::itemBoxes()
{
    TNotationSymbol owner;
    TNotationGlyph glyph;
    owner.setGlyphItem(glyph, 5, 7, 31);
    TNotationCircle circle;
    circle.x = 10;
    circle.radius = 3;
    owner.addCircleItemBounds(circle);
    TNotationText text;
    text.rect = {1, 2, 4, 8};
    TRecordingCanvas canvas;
    TNotationSymbol::drawItemBox(&canvas, 100, 200, glyph, Qt::red);
    TNotationSymbol::drawItemBox(&canvas, 100, 200, circle, Qt::green);
    TNotationSymbol::drawItemBox(&canvas, 100, 200, text, Qt::blue);
    const auto boxes = canvas.callsOf("drawRect");
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes.at(0).ints, (QVector<int>{100 + glyph.rect.left, 200 + glyph.rect.top,
                                             glyph.rect.width(), glyph.rect.height(), 1}));
    QCOMPARE(boxes.at(0).colour, QColor(Qt::red));
    // The circle's centre is (10, 0) and its radius 3, so the corner is 100 + 7 and 200 - 3, and
    // each side is 6 long.
    QCOMPARE(boxes.at(1).ints, (QVector<int>{107, 197, 6, 6, 1}));
    QCOMPARE(boxes.at(2).ints, (QVector<int>{101, 202, 3, 6, 1}));
    QCOMPARE(boxes.at(2).colour, QColor(Qt::blue));
}

// Placing goes by bounds, not by positions: 10 + 12 + gap 4 leads to 26, and another 5 is added
// because right reaches 5 pixels left of its own origin. placeBelow does the same with bottom and
// top and leaves x alone.
void TestNotationSymbol::placement()
{
    TNotationSymbol left;
    left.bounds = {-3, -4, 12, 6};
    left.position = {10, 20};
    TNotationSymbol right;
    right.bounds = {-5, -2, 5, 8};
    right.placeRightOf(&left, 4);
    QCOMPARE(right.position.x, 10 + 12 + 4 + 5);
    right.placeBelow(&left, 3);
    QCOMPARE(right.position.y, 20 + 6 + 3 + 2);
    right.moveBy(-1, 1);
    QCOMPARE(right.position, (TNotationPoint{30, 32}));
    TNotationSymbol first;
    first.bounds = {-5, 0, 5, 1};
    // Without a neighbour, placing starts from 0, so the gap 2 and the overhang 5 give 7.
    first.placeRightOf(nullptr, 2);
    QCOMPARE(first.position.x, 7);
}

// The box from dotsRect has to enclose what drawDots paints. Dots start 3 right of and 4 above the
// given point and stand 7 apart, so the third adds 14 to the right edge.
void TestNotationSymbol::dotsCoverEveryDot()
{
    const TNotationRect dot = notationGlyphRect(31);
    const TNotationRect three = TNotationSymbol::dotsRect(3, 10, 20);
    QCOMPARE(three, (TNotationRect{dot.left + 13, dot.top + 16, dot.right + 13 + 14,
                                   dot.bottom + 16}));
    TRecordingCanvas canvas;
    TNotationSymbol::drawDots(&canvas, 100, 50, 3, 10, 20, Qt::blue);
    const auto glyphs = canvas.callsOf("drawGlyph");
    QCOMPARE(glyphs.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(glyphs.at(i).ints, (QVector<int>{113 + 7 * i, 66, 31}));
        // Taking off the origin (100, 50) puts the drawn dot into the box's coordinates. An
        // intersection equal to the dot means it lies wholly inside.
        const TNotationRect drawn = dot.translated(glyphs.at(i).ints.at(0) - 100,
                                                   glyphs.at(i).ints.at(1) - 50);
        TNotationRect common;
        QVERIFY(TNotationRect::intersection(drawn, three, common));
        QCOMPARE(common, drawn);
    }
}

// Right and bottom of a stored rectangle lie one past the last pixel: a line from -8 to 8 gets the
// right edge 9, and a stem ending at -2 the bottom -1.
void TestNotationSymbol::lineRecords()
{
    TNotationSymbol owner;
    TNotationHLine ledger;
    owner.setHorizontalLine(ledger, 30, -8, 8, 1);
    QCOMPARE(ledger.rect, (TNotationRect{-8, 30, 9, 31}));
    QCOMPARE(owner.bounds, ledger.rect);
    TNotationVLine stem;
    owner.setVerticalLine(stem, 6, -34, -2, 1);
    QCOMPARE(stem.rect, (TNotationRect{6, -34, 7, -1}));
    QCOMPARE(owner.bounds, (TNotationRect{-8, -34, 9, 31}));
    TRecordingCanvas canvas;
    // A copy is changed, so ledger keeps its thickness. The canvas gets the middle of the stroke:
    // y is 100 + 30 + 3 / 2 = 131 here, while the stem of thickness 1 stays at x = 106.
    TNotationHLine thick = ledger;
    thick.thickness = 3;
    thick.draw(&canvas, 100, 100, Qt::black);
    stem.draw(&canvas, 100, 100, Qt::black);
    TNotationSymbol::drawCross(&canvas, 10, 10, 5, 3, Qt::red);
    const auto lines = canvas.callsOf("drawLine");
    QCOMPARE(lines.at(0).ints, (QVector<int>{92, 131, 108, 131, 3}));
    QCOMPARE(lines.at(1).ints, (QVector<int>{106, 66, 106, 98, 1}));
    QCOMPARE(lines.at(2).ints, (QVector<int>{5, 5, 15, 15, 3}));
    QCOMPARE(lines.at(3).ints, (QVector<int>{5, 15, 15, 5, 3}));
    ledger.moveBy(2, -1);
    QCOMPARE(ledger.rect, (TNotationRect{-6, 29, 11, 30}));
}

// A copied list holds the same pointers with owns off, so the symbol is deleted once, by the
// original. The copy's pointers are good only as long as that original keeps its symbols.
void TestNotationSymbol::copiesShareWithoutOwning()
{
    int deaths = 0;
    auto owning = std::make_unique<TNotationSymbolList>();
    owning->append(new TCountedSymbol(&deaths));
    {
        TNotationSymbolList copy(*owning);
        QVERIFY(!copy.owns);
        QCOMPARE(copy.count(), 1);
    }
    QCOMPARE(deaths, 0);
    owning.reset();
    QCOMPARE(deaths, 1);
}

KORVEL_TEST_MAIN(TestNotationSymbol)
#include "tst_notationsymbol.moc"
