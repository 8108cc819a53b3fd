// The rows per table that the engine's restore report gives, as the
// restore's check reads them.

#include "server/restorereport.h"
#include "support/testregistry.h"

#include <QTest>

using TableRows = QMap<QString, qint64>;
// The alias keeps the comma of QMap's two template arguments out of the macro, which would take it
// for a second argument. The declaration is what lets the map be a test data column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(TableRows)

class TestRestoreReport : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

void TestRestoreReport::read_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<TableRows>("rows");

    // A count belongs to the last "restoring data for table" line before it: 2 goes to T1 and 125
    // to T2. Lines on columns and indexes are passed over, even between one table's count and the
    // next table's data line.
    QTest::newRow("tables among other lines")
        << QStringList{"gbak:opened file /tmp/a.fbk", "gbak:restoring table T1",
                       "gbak:    restoring column A", "gbak:restoring data for table T1",
                       "gbak:   2 records restored ", "gbak:    restoring index PK_T2",
                       "gbak:restoring data for table T2", "gbak:   125 records restored"}
        << true << TableRows{{"T1", 2}, {"T2", 125}};
    // The counts of one table are running totals, so the last replaces those before it: 41234, not
    // the sum of the three.
    QTest::newRow("a large table's last count")
        << QStringList{"gbak:restoring data for table BIG", "gbak:20000 records restored",
                       "gbak:40000 records restored", "gbak:   41234 records restored"}
        << true << TableRows{{"BIG", 41234}};
    // Without a data line the table gets no entry at all, not one of 0 rows, and the report still
    // counts as readable.
    QTest::newRow("no table with rows") << QStringList{"gbak:restoring table EMPTY"} << true
                                        << TableRows();
    // T2 begins while T1 still waits for its count. That makes the whole report unreadable,
    // although T2's own count is there.
    QTest::newRow("a table without its count")
        << QStringList{"gbak:restoring data for table T1", "gbak:restoring data for table T2",
                       "gbak:   1 records restored"}
        << false << TableRows();
    QTest::newRow("the last table without its count")
        << QStringList{"gbak:restoring data for table T1"} << false << TableRows();
    QTest::newRow("a table twice")
        << QStringList{"gbak:restoring data for table T1", "gbak:1 records restored",
                       "gbak:restoring data for table T1", "gbak:1 records restored"}
        << false << TableRows();
    QTest::newRow("a count that is no number")
        << QStringList{"gbak:restoring data for table T1", "gbak:many records restored"}
        << false << TableRows();
    QTest::newRow("a negative count")
        << QStringList{"gbak:restoring data for table T1", "gbak:-3 records restored"}
        << false << TableRows();
}

void TestRestoreReport::read()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, readable);
    QFETCH(TableRows, rows);
    TRestoreReport report;
    QCOMPARE(report.read(lines), readable);
    // The rows are compared only after a successful read. The empty maps in the refused cases are
    // placeholders and say nothing of what rows() holds then.
    if (readable)
        QCOMPARE(report.rows(), rows);
}

KORVEL_TEST_GUILESS_MAIN(TestRestoreReport)
#include "tst_restorereport.moc"
