#include "core/base/taskresult.h"
#include "reports/reportparams.h"
#include "student/pages/reportgrid.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTest>

#include <memory>

// The report grid: its cell kinds, header columns and totals strip, the
// current row's value, the quiet updating state and running a report.
class TestReportGrid : public QObject
{
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
    void headerWidths();
    void scoreHeaderGroups();
    void currentRowValue();
    void updatingIsQuietAndLetsGoOfTheQuery();
    void openReport();
    void unknownReportFails();
};

void TestReportGrid::cells_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");

    const int centred = int(Qt::AlignHCenter);
    const int right = int(Qt::AlignRight);
    QTest::newRow("duration 59") << "number" << 59 << 0 << false << "0:59" << centred;
    QTest::newRow("duration 60") << "number" << 60 << 0 << false << "1:00" << centred;
    QTest::newRow("duration 61") << "number" << 61 << 0 << false << "1:01" << centred;
    QTest::newRow("duration 0 is empty") << "number" << 0 << 0 << false << "" << centred;
    QTest::newRow("duration blank") << "number" << 61 << 0 << true << "-" << centred;
    QTest::newRow("duration above 60000") << "number" << 60001 << 0 << false << "******"
                                          << centred;
    QTest::newRow("time of limit") << "marks" << 75 << 120 << false << "1:15 / 2:00" << centred;
    QTest::newRow("time without limit") << "marks" << 75 << 0 << false << "1:15" << centred;
    QTest::newRow("time blank") << "marks" << 75 << 120 << true << "-" << centred;
    QTest::newRow("fraction") << "fraction" << 3 << 7 << false << "3 / 7" << centred;
    QTest::newRow("fraction of nothing") << "fraction" << 0 << 0 << false << "0 / 0" << centred;
    QTest::newRow("fraction blank") << "fraction" << 3 << 7 << true << "-" << centred;
    QTest::newRow("percent") << "percent" << 2 << 3 << false << "66.67" << right;
    QTest::newRow("percent of nothing") << "percent" << 0 << 0 << false << "0.00" << right;
    QTest::newRow("percent blank") << "percent" << 2 << 3 << true << "-" << right;
}

void TestReportGrid::cells()
{
    QFETCH(QString, kind);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, blank);
    QFETCH(QString, text);
    QFETCH(int, alignment);

    std::unique_ptr<QTableWidgetItem> item;
    if (kind == QLatin1String("number"))
        item.reset(TReportGrid::numberItem(a, blank));
    else if (kind == QLatin1String("marks"))
        item.reset(TReportGrid::marksItem(a, b, blank));
    else if (kind == QLatin1String("fraction"))
        item.reset(TReportGrid::fractionItem(a, b, blank));
    else
        item.reset(TReportGrid::percentItem(a, b, blank));
    QCOMPARE(item->text(), text);
    QCOMPARE(item->textAlignment() & Qt::AlignHorizontal_Mask, alignment);
}

void TestReportGrid::headerWidths()
{
    TReportGrid grid;
    grid.resize(800, 300);
    grid.setColumnCount(4);
    QCOMPARE(grid.summary()->columnCount(), 4);
    QCOMPARE(grid.totalText(0), QStringLiteral("Total"));
    const QString longTitle = QStringLiteral("A very long column title\nshort");
    grid.setHeaderItem(0, QStringLiteral("Stretch"), 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setHeaderItem(1, QStringLiteral("Fit"), -1, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setHeaderItem(2, QStringLiteral("Fixed"), 70, Qt::AlignCenter);
    grid.setHeaderItem(3, longTitle, 10, Qt::AlignCenter);

    QHeaderView *header = grid.body()->horizontalHeader();
    QCOMPARE(header->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(header->sectionResizeMode(1), QHeaderView::ResizeToContents);
    QCOMPARE(header->sectionResizeMode(2), QHeaderView::Fixed);
    QCOMPARE(header->sectionSize(2), 70);
    const QFontMetrics metrics(header->font());
    QCOMPARE(header->sectionSize(3),
             metrics.horizontalAdvance(QStringLiteral("A very long column title")) + 20);
    // The totals strip follows the body's widths and its columns' alignment.
    QCOMPARE(grid.summary()->columnWidth(3), header->sectionSize(3));
    QCOMPARE(grid.summary()->horizontalHeaderItem(2)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(grid.body()->horizontalHeaderItem(2)->background().style(), Qt::NoBrush);
}

void TestReportGrid::scoreHeaderGroups()
{
    TReportGrid grid;
    grid.setColumnCount(8);
    grid.setQuestionHeaders(-1, true, true, true);
    QCOMPARE(grid.body()->horizontalHeaderItem(0)->text(), QString());
    grid.setQuestionHeaders(0, true, false, true);
    grid.setScoreHeaders(3, false, true);
    grid.setScoreHeaders(5, true, false);
    QStringList titles;
    for (int column = 0; column < 8; ++column)
        titles << grid.body()->horizontalHeaderItem(column)->text();
    QCOMPARE(titles, (QStringList{"Questions\nScore", "Marks", "%", "Score", "%", "Detailed\nScore",
                                  "Marks", "%"}));
    QCOMPARE(grid.body()->horizontalHeaderItem(1)->background().color(), QColor("#D7ECFA"));
    QCOMPARE(grid.body()->horizontalHeaderItem(6)->background().color(), QColor("#F0F0F0"));
    QCOMPARE(grid.body()->horizontalHeader()->sectionSize(2), 60);
    QCOMPARE(grid.body()->horizontalHeader()->sectionSize(6), 90);
}

void TestReportGrid::currentRowValue()
{
    TReportGrid grid;
    grid.setColumnCount(2);
    QCOMPARE(grid.currentRowValue(0), 0);
    grid.body()->setRowCount(2);
    for (int row = 0; row < 2; ++row) {
        auto *item = new QTableWidgetItem(QString::number(row));
        item->setData(Qt::UserRole, 10 + row);
        item->setData(Qt::UserRole + 2, 20 + row);
        grid.body()->setItem(row, 0, item);
    }
    grid.body()->setCurrentCell(1, 1);
    QCOMPARE(grid.currentRowValue(0), 11);
    QCOMPARE(grid.currentRowValue(2), 21);
}

void TestReportGrid::updatingIsQuietAndLetsGoOfTheQuery()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TReportGrid grid;
    grid.setColumnCount(1);
    grid.body()->setRowCount(3);
    QSignalSpy spy(&grid, &TReportGrid::itemSelectionChanged);
    grid.setUpdating(true);
    grid.body()->selectRow(1);
    QCOMPARE(spy.count(), 0);
    grid.query() = TSqlQuery(seed.database());
    QVERIFY(grid.query().exec(QStringLiteral("select 1 from RDB$DATABASE")));
    grid.setUpdating(false);
    QVERIFY(!grid.query().isActive());
    grid.body()->selectRow(2);
    QCOMPARE(spy.count(), 1);
}

void TestReportGrid::openReport()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TReportParams params(QSharedPointer<TSyllabusList>(), QStringLiteral("US"));
    params.reset();
    params.reportType = TReportParams::CourseEntriesReport;
    TReportGrid grid;
    TTaskResult result;
    QVERIFY2(grid.openReport(params, result, seed.database()), qPrintable(result.fullText()));
    QVERIFY(grid.query().isActive());
    QVERIFY(grid.query().record().indexOf(QStringLiteral("ENTRY_TITLE")) >= 0);
}

void TestReportGrid::unknownReportFails()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TReportParams params(QSharedPointer<TSyllabusList>(), QStringLiteral("US"));
    params.reset();
    params.reportType = 999;
    TReportGrid grid;
    TTaskResult result;
    QVERIFY(!grid.openReport(params, result, seed.database()));
    QCOMPARE(result.code(), 16);
    QVERIFY(!grid.query().isActive());
}

KORVEL_TEST_MAIN(TestReportGrid)
#include "tst_reportgrid.moc"
