/*
 * Checks how taps are ordered and how a tap's fields are reached by name. Each ordering row sorts
 * a small list with the item's own less-than and reads back the order. The second test walks the
 * meta-object, so it fixes the property names and their sequence, then writes one of them by name.
 */
#include "support/testregistry.h"
#include "theory/tapitem.h"

#include <QTest>

#include <algorithm>

class TestTapItem : public QObject
{
    Q_OBJECT

private slots:
    void tapOrder_data();
    void tapOrder();
    void propertiesInOrder();
};

namespace {

TTapItem tap(int time, bool question, TTapEnums::TTapKey key, int drawBarIndex = 0)
{
    TTapItem item;
    item.time = time;
    item.question = question;
    item.key = key;
    item.drawBarIndex = drawBarIndex;
    return item;
}

} // namespace

void TestTapItem::tapOrder_data()
{
    QTest::addColumn<QList<TTapItem>>("taps");
    // The taps' draw bar indexes, which tell them apart, after sorting.
    QTest::addColumn<QList<int>>("order");

    const auto L = TTapEnums::tkLeft;
    const auto R = TTapEnums::tkRight;
    QTest::newRow("by time") << QList<TTapItem>{tap(200, true, L, 1), tap(100, false, R, 2)}
                             << QList<int>{2, 1};
    QTest::newRow("expected before recorded at one time")
        << QList<TTapItem>{tap(100, false, L, 1), tap(100, true, R, 2)} << QList<int>{2, 1};
    QTest::newRow("left before right")
        << QList<TTapItem>{tap(100, true, R, 1), tap(100, true, L, 2)} << QList<int>{2, 1};
    // Time decides first, so the tap at 50 leads. The two at 100 are equal in time, question flag
    // and key, so 1 has to stay before 2.
    QTest::newRow("equal taps keep their order")
        << QList<TTapItem>{tap(100, false, R, 1), tap(100, false, R, 2), tap(50, false, R, 3)}
        << QList<int>{3, 1, 2};
}

void TestTapItem::tapOrder()
{
    QFETCH(QList<TTapItem>, taps);
    QFETCH(QList<int>, order);
    // A plain std::sort may swap taps that compare equal, and the last row would then depend on
    // the library.
    std::stable_sort(taps.begin(), taps.end());
    QList<int> sorted;
    for (const TTapItem &item : qAsConst(taps))
        sorted.append(item.drawBarIndex);
    QCOMPARE(sorted, order);
}

void TestTapItem::propertiesInOrder()
{
    const QMetaObject &meta = TTapItem::staticMetaObject;
    QStringList names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names.append(QString::fromLatin1(meta.property(i).name()));
    QCOMPARE(names, (QStringList{"time", "key", "question", "result", "drawBarIndex", "drawBarOffset"}));

    TTapItem item;
    // writeOnGadget returns false when the variant cannot be turned into the property's type, so
    // this covers the enum conversion as well as the write.
    QVERIFY(meta.property(meta.indexOfProperty("result"))
                .writeOnGadget(&item, QVariant::fromValue(TTapEnums::Tap_Late)));
    QCOMPARE(item.result, TTapEnums::Tap_Late);
}

KORVEL_TEST_GUILESS_MAIN(TestTapItem)
#include "tst_tapitem.moc"
