#include "support/testregistry.h"
#include "widgets/itemviewsupport.h"

#include <QTest>

class TestItemViewSupport : public QObject
{
    Q_OBJECT

private slots:
    void sharedColumnWidths_data();
    void sharedColumnWidths();
};

void TestItemViewSupport::sharedColumnWidths_data()
{
    QTest::addColumn<QVector<int>>("wanted");
    QTest::addColumn<int>("room");
    QTest::addColumn<QVector<int>>("widths");
    QTest::newRow("room to spare, shared equally")
        << QVector<int>{50, 120, 80} << 280 << QVector<int>{60, 130, 90};
    QTest::newRow("odd pixels to the last")
        << QVector<int>{10, 10, 10} << 32 << QVector<int>{10, 11, 11};
    QTest::newRow("exactly the room") << QVector<int>{100, 200} << 300 << QVector<int>{100, 200};
    // The short syllabus name keeps its width; the long topic and level
    // names are cut alike.
    QTest::newRow("short one kept, long ones cut")
        << QVector<int>{60, 300, 200} << 300 << QVector<int>{60, 120, 120};
    // The first column wants more than a third of the room but no more
    // than half of what the second leaves: it is kept on the second round.
    QTest::newRow("settled in turn")
        << QVector<int>{100, 90, 500} << 290 << QVector<int>{100, 90, 100};
    QTest::newRow("all cut equally") << QVector<int>{400, 500} << 301 << QVector<int>{150, 151};
    QTest::newRow("no room") << QVector<int>{40, 50} << 0 << QVector<int>{0, 0};
    QTest::newRow("negative room") << QVector<int>{40} << -20 << QVector<int>{0};
    QTest::newRow("nothing wanted") << QVector<int>{0, 0} << 10 << QVector<int>{5, 5};
    QTest::newRow("negative want read as none")
        << QVector<int>{-30, 100} << 60 << QVector<int>{0, 60};
    QTest::newRow("no columns") << QVector<int>() << 100 << QVector<int>();
}

void TestItemViewSupport::sharedColumnWidths()
{
    QFETCH(QVector<int>, wanted);
    QFETCH(int, room);
    QFETCH(QVector<int>, widths);
    QCOMPARE(::sharedColumnWidths(wanted, room), widths);
}

KORVEL_TEST_MAIN(TestItemViewSupport)
#include "tst_itemviewsupport.moc"
