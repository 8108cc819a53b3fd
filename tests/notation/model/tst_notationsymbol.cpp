#include "notation/layout/notationfonts.h"
#include "notation/model/notationlines.h"
#include "notation/model/notationsymbollist.h"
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
    explicit TCountedSymbol(int *deaths, int left = 0, int right = 10)
        : m_deaths(deaths)
    {
        bounds = {left, 0, right, 10};
    }
    ~TCountedSymbol() override { ++*m_deaths; }

private:
    int *m_deaths;
};

} // namespace

void TestNotationSymbol::initTestCase() { QCOMPARE(initNotationFonts(), QString()); }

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
    QCOMPARE(canvas.calls.first().ints, (QVector<int>{107, 209, 10, 5}));
    QCOMPARE(canvas.calls.first().colour, QColor(Qt::yellow));
}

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
        owning.removeAt(1);
        QCOMPARE(deaths, 1);
        delete owning.takeAt(0);
        QCOMPARE(deaths, 2);
    }
    QCOMPARE(deaths, 3);
}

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
    QCOMPARE(list.bounds, (TNotationRect{0, -10, 25, 5}));
    // Deep layout lays the children out first: base symbols become empty.
    list.layout(true);
    QVERIFY(!list.bounds.isValid());
    list.setCurrentColour(Qt::blue);
    QCOMPARE(a->currentColour, QColor(Qt::blue));
    QCOMPARE(b->currentColour, QColor(Qt::blue));
}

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
    first.placeRightOf(nullptr, 2);
    QCOMPARE(first.position.x, 7);
}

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
        const TNotationRect drawn = dot.translated(glyphs.at(i).ints.at(0) - 100,
                                                   glyphs.at(i).ints.at(1) - 50);
        TNotationRect common;
        QVERIFY(TNotationRect::intersection(drawn, three, common));
        QCOMPARE(common, drawn);
    }
}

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
