/*
 * Tests the report grid through its public calls, on grids built with fixed data, mostly without a
 * database. Most tests set a column count, add headers and rows, then compare the body table with
 * the totals strip, a second table whose columns must match the body's in width and position. Two
 * helpers are shared: one fills a standard five-column grid, the other lists the columns that are
 * out of line. Tests that check geometry show the grid and wait for its window first, since Qt
 * settles column sizes only once laid out. The report tests and the updating test run against a
 * seeded database.
 */
#include "core/base/taskresult.h"
#include "reports/reportparams.h"
#include "student/pages/reportgrid.h"
#include "support/loadedreportcatalogue.h"
#include "support/personinput.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTest>

#include <memory>

// The report grid: its cell kinds, header columns and totals strip (which
// keeps under the body's columns), the row keys, the quiet updating state
// and running a report.
class TestReportGrid : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the next by its name: it runs first, and cells() then runs once
    // for each row added here.
    void cells_data();
    void cells();
    void headerWidths();
    void scoreHeaderGroups();
    void columnCountStartsAfresh();
    void totalsFollowAResizedColumn();
    void totalsFollowAColumnDraggedWider();
    void totalsFollowHorizontalScrolling();
    void rowKeys();
    void wrapText();
    void updatingIsQuietAndLetsGoOfTheQuery();
    void fillIsQuietUserSelectionSignals();
    void openReport();
    void unknownReportFails();
    void pictureOnScreen();
};

void TestReportGrid::cells_data()
{
    // Names and types here must match the QFETCH lines in cells(), and each row must stream its
    // values in this same order.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");

    // Centred both ways, and right and vertically centred.
    const int centred = 132;
    // These are Qt alignment flags added up: 128 is vertical centre, with 4 for horizontal centre
    // (132) or 2 for right (130).
    const int right = 130;
    // A duration splits at 60, with the second part padded to two digits: 61 gives 1 and 1, shown
    // as "1:01". Zero gives an empty text, while the blank flag gives "-" even for a value that
    // could be shown.
    QTest::newRow("duration 59") << "duration" << 59 << 0 << false << "0:59" << centred;
    QTest::newRow("duration 60") << "duration" << 60 << 0 << false << "1:00" << centred;
    QTest::newRow("duration 61") << "duration" << 61 << 0 << false << "1:01" << centred;
    QTest::newRow("duration 0 is empty") << "duration" << 0 << 0 << false << "" << centred;
    QTest::newRow("duration blank") << "duration" << 61 << 0 << true << "-" << centred;
    // Too large a duration turns into asterisks instead of a long figure that would not fit the
    // column.
    QTest::newRow("duration above 60000") << "duration" << 60001 << 0 << false << "******"
                                          << centred;
    QTest::newRow("time of limit")
        << "durationLimit" << 75 << 120 << false << "1:15 / 2:00" << centred;
    // A limit of 0 means there is none, so the slash and second time are left out: 75 with limit
    // 120 reads "1:15 / 2:00", with 0 just "1:15".
    QTest::newRow("time without limit")
        << "durationLimit" << 75 << 0 << false << "1:15" << centred;
    QTest::newRow("time blank") << "durationLimit" << 75 << 120 << true << "-" << centred;
    QTest::newRow("fraction") << "fraction" << 3 << 7 << false << "3 / 7" << centred;
    QTest::newRow("fraction of nothing") << "fraction" << 0 << 0 << false << "0 / 0" << centred;
    QTest::newRow("fraction blank") << "fraction" << 3 << 7 << true << "-" << centred;
    // 2 of 3 is 66.666..., rounded to two decimals as "66.67". A total of 0 must give "0.00" and
    // not a division by zero.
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

    // The item functions hand back a new item that no table has taken over, so the test owns it
    // and frees it at the end of each data row.
    std::unique_ptr<QTableWidgetItem> item;
    if (kind == QLatin1String("duration"))
        item.reset(TReportGrid::durationItem(a, blank));
    else if (kind == QLatin1String("durationLimit"))
        item.reset(TReportGrid::durationLimitItem(a, b, blank));
    else if (kind == QLatin1String("fraction"))
        item.reset(TReportGrid::fractionItem(a, b, blank));
    else
        item.reset(TReportGrid::percentItem(a, b, blank));
    // The last branch above takes every kind not named before it, so a misspelt kind in the data
    // would be checked as a percentage.
    QCOMPARE(item->text(), text);
    QCOMPARE(item->textAlignment(), alignment);
}

void TestReportGrid::headerWidths()
{
    TReportGrid grid;
    grid.resize(800, 300);
    grid.setColumnCount(4);
    // The strip gets its columns from the same call as the body, and its first cell reads "Total"
    // without being set.
    QCOMPARE(grid.summary()->columnCount(), 4);
    QCOMPARE(grid.totalText(0), QStringLiteral("Total"));
    const QString longTitle = QStringLiteral("A very long column title\nshort");
    // The width argument also picks the resize mode: 0 stretches, -1 fits the contents, and a
    // positive number is a fixed width in pixels.
    grid.setHeaderItem(0, QStringLiteral("Stretch"), 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setHeaderItem(1, QStringLiteral("Fit"), -1, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setHeaderItem(2, QStringLiteral("Fixed"), 70, Qt::AlignCenter);
    grid.setHeaderItem(3, longTitle, 10, Qt::AlignCenter);

    QHeaderView *header = grid.body()->horizontalHeader();
    QCOMPARE(header->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(header->sectionResizeMode(1), QHeaderView::ResizeToContents);
    QCOMPARE(header->sectionResizeMode(2), QHeaderView::Fixed);
    QCOMPARE(header->sectionSize(2), 70);
    // The expected width is measured with the header's own font, so the test doesn't depend on
    // which fonts the machine has.
    const QFontMetrics metrics(header->font());
    // The 10 asked for is less than the title needs, so the column widens to the longest line of
    // the title plus 20. The short second line doesn't count.
    QCOMPARE(header->sectionSize(3),
             metrics.horizontalAdvance(QStringLiteral("A very long column title")) + 20);
    // The totals strip follows the body's widths and its columns' alignment.
    QCOMPARE(grid.summary()->columnWidth(3), header->sectionSize(3));
    QCOMPARE(grid.summary()->horizontalHeaderItem(2)->textAlignment(), int(Qt::AlignCenter));
    // A header set without a colour keeps no background brush, so the style's own header look
    // stays.
    QCOMPARE(grid.body()->horizontalHeaderItem(2)->background().style(), Qt::NoBrush);
}

void TestReportGrid::scoreHeaderGroups()
{
    TReportGrid grid;
    grid.setColumnCount(8);
    // A negative start column must change nothing: column 0 still has its empty header afterwards.
    grid.setQuestionHeaders(-1, true, true, true);
    QCOMPARE(grid.body()->horizontalHeaderItem(0)->text(), QString());
    // The three calls fill neighbouring groups: columns 0 to 2, 3 to 4 and 5 to 7. The flags
    // change how many columns a group takes, so each start has to allow for the group before it.
    grid.setQuestionHeaders(0, true, false, true);
    grid.setScoreHeaders(3, false, true);
    grid.setScoreHeaders(5, true, false);
    QStringList titles;
    for (int column = 0; column < 8; ++column)
        titles << grid.body()->horizontalHeaderItem(column)->text();
    QCOMPARE(titles, (QStringList{"Questions\nScore", "Marks", "%", "Score", "%", "Detailed\nScore",
                                  "Marks", "%"}));
    // Column 1 comes from the question group and column 6 from the last score group; the two kinds
    // are told apart by background colour.
    QCOMPARE(grid.body()->horizontalHeaderItem(1)->background().color(), QColor("#D7ECFA"));
    QCOMPARE(grid.body()->horizontalHeaderItem(6)->background().color(), QColor("#F0F0F0"));
    // A "%" column is 60 wide and a "Marks" column 90, whichever group it stands in.
    QCOMPARE(grid.body()->horizontalHeader()->sectionSize(2), 60);
    QCOMPARE(grid.body()->horizontalHeader()->sectionSize(6), 90);
}

void TestReportGrid::columnCountStartsAfresh()
{
    TReportGrid grid;
    grid.setColumnCount(3);
    // Fills two columns from the one given: "Marks" in column 1 and "%" in column 2.
    grid.setMarksHeaders(1);
    QCOMPARE(grid.body()->horizontalHeaderItem(1)->text(), QStringLiteral("Marks"));
    QCOMPARE(grid.body()->horizontalHeaderItem(2)->text(), QStringLiteral("%"));
    QCOMPARE(grid.body()->horizontalHeader()->sectionSize(1), 90);
    QCOMPARE(grid.body()->horizontalHeader()->sectionSize(2), 60);
    QCOMPARE(grid.summary()->horizontalHeaderItem(2)->textAlignment(), 132);
    QCOMPARE(grid.summary()->horizontalHeader()->sectionSize(2), 60);

    // Fewer columns drop the old headers; none leaves both tables empty.
    grid.setColumnCount(2);
    // The header item must exist, though empty: setColumnCount gives every column a fresh one, so
    // callers can use it without a null check.
    QCOMPARE(grid.body()->horizontalHeaderItem(1)->text(), QString());
    QCOMPARE(grid.totalText(0), QStringLiteral("Total"));
    // A negative count is taken as zero. With no columns left, setHeaderItem returns false instead
    // of writing to a column that isn't there.
    grid.setColumnCount(-1);
    QCOMPARE(grid.body()->columnCount(), 0);
    QCOMPARE(grid.summary()->columnCount(), 0);
    QVERIFY(!grid.setHeaderItem(0, QStringLiteral("None"), 50, Qt::AlignCenter));
}

namespace {

// A grid of five columns: three fixed ones (two of score headers), one
// that the user may resize and one that takes the rest, with a row and
// the totals.
void fillFiveColumns(TReportGrid &grid)
{
    // The column count comes first because setting it throws away earlier headers and totals.
    grid.setColumnCount(5);
    grid.setHeaderItem(0, QStringLiteral("Entry"), 160, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setScoreHeaders(1, false, true);
    // Set straight on the body, past setHeaderItem, so the column gets no fixed or stretched mode
    // and stays open to dragging. The table takes ownership of the item.
    grid.body()->setHorizontalHeaderItem(3, new QTableWidgetItem(QStringLiteral("Notes")));
    grid.setHeaderItem(4, QStringLiteral("Details"), 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid.body()->setRowCount(1);
    for (int column = 0; column < 5; ++column)
        grid.body()->setItem(0, column, new QTableWidgetItem(QString::number(column)));
    grid.setTotalText(1, QStringLiteral("7 / 10"));
    grid.setTotalText(2, QStringLiteral("70.00"));
}

// Where each column starts on screen in the body and in the totals strip,
// and how wide it is there.
QString misalignedColumns(const TReportGrid &grid)
{
    // The result is empty when all columns line up; otherwise it has one line for each column that
    // is off, which the tests print as their failure message.
    const QHeaderView *body = grid.body()->horizontalHeader();
    const QHeaderView *totals = grid.summary()->horizontalHeader();
    QString differences;
    for (int column = 0; column < grid.body()->columnCount(); ++column) {
        // Both headers are mapped to the grid's coordinates, as they sit in different tables. The
        // viewport position already takes off the scroll offset: a section starting at 160 in a
        // header scrolled by 50 is at 110.
        const int bodyX = body->mapTo(&grid, QPoint(body->sectionViewportPosition(column), 0)).x();
        const int totalX =
            totals->mapTo(&grid, QPoint(totals->sectionViewportPosition(column), 0)).x();
        if (bodyX != totalX || body->sectionSize(column) != totals->sectionSize(column))
            differences += QStringLiteral("column %1: body at %2 width %3, totals at %4 width %5\n")
                               .arg(column)
                               .arg(bodyX)
                               .arg(body->sectionSize(column))
                               .arg(totalX)
                               .arg(totals->sectionSize(column));
    }
    return differences;
}

} // namespace

void TestReportGrid::totalsFollowAResizedColumn()
{
    TReportGrid grid;
    fillFiveColumns(grid);
    grid.resize(700, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY2(misalignedColumns(grid).isEmpty(), qPrintable(misalignedColumns(grid)));
    QCOMPARE(grid.summary()->horizontalHeader()->sectionSize(0), 160);

    // Resizing from code works on a fixed column too; column 0 grows by 70.
    grid.body()->horizontalHeader()->resizeSection(0, 230);
    grid.body()->horizontalHeader()->resizeSection(3, 45);
    // Checked without waiting: the strip must take over a new width within the resize call itself.
    QCOMPARE(grid.summary()->horizontalHeader()->sectionSize(0), 230);
    QCOMPARE(grid.summary()->horizontalHeader()->sectionSize(3), 45);
    // The stretched column gives up what the others took once laid out.
    QTRY_VERIFY2(misalignedColumns(grid).isEmpty(), qPrintable(misalignedColumns(grid)));
    // Following the body's widths must not rebuild the strip, or its texts would be lost.
    QCOMPARE(grid.totalText(1), QStringLiteral("7 / 10"));
}

void TestReportGrid::totalsFollowAColumnDraggedWider()
{
    TReportGrid grid;
    fillFiveColumns(grid);
    grid.resize(700, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QHeaderView *header = grid.body()->horizontalHeader();
    const int before = header->sectionSize(3);
    // The last pixel inside column 3, close enough to its right border for a press there to start
    // a resize instead of selecting the column.
    const int edge = header->sectionViewportPosition(3) + before - 1;
    const int middle = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, middle));
    // A move with the button held: the test library's own moves carry none.
    QMouseEvent drag(QEvent::MouseMove, QPoint(edge + 40, middle), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // Sent directly, so the header handles the move before the release below ends the drag.
    QApplication::sendEvent(header->viewport(), &drag);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, middle));
    // The width grows by exactly the distance dragged, 40 pixels.
    QCOMPARE(header->sectionSize(3), before + 40);
    QTRY_VERIFY2(misalignedColumns(grid).isEmpty(), qPrintable(misalignedColumns(grid)));
}

void TestReportGrid::totalsFollowHorizontalScrolling()
{
    TReportGrid grid;
    fillFiveColumns(grid);
    // Too narrow for the fixed columns: the body scrolls sideways.
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QScrollBar *scrollBar = grid.body()->horizontalScrollBar();
    // The scroll range is worked out during layout, so it may still be 0 just after the window
    // appears.
    QTRY_VERIFY(scrollBar->maximum() > 0);
    scrollBar->setValue(scrollBar->maximum());
    // Makes sure that the body really scrolled; otherwise the comparison below would pass without
    // testing anything.
    QVERIFY(grid.body()->horizontalHeader()->offset() > 0);
    QVERIFY2(misalignedColumns(grid).isEmpty(), qPrintable(misalignedColumns(grid)));

    // A column resized while scrolled keeps both in step.
    grid.body()->horizontalHeader()->resizeSection(0, 60);
    QTRY_VERIFY2(misalignedColumns(grid).isEmpty(), qPrintable(misalignedColumns(grid)));
    scrollBar->setValue(0);
    QCOMPARE(grid.summary()->horizontalHeader()->offset(), 0);
    QVERIFY2(misalignedColumns(grid).isEmpty(), qPrintable(misalignedColumns(grid)));
}

void TestReportGrid::rowKeys()
{
    TReportGrid grid;
    grid.setColumnCount(2);
    // With no current row, the data is an invalid variant and the number is 0, so a caller can ask
    // before anything is selected.
    QVERIFY(!grid.rowData(0).isValid());
    QCOMPARE(grid.currentRowValue(0), 0);
    grid.body()->setRowCount(2);
    for (int row = 0; row < 2; ++row) {
        grid.body()->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
        grid.setRowValue(row, 0, 10 + row);
        // Keys are numbered from 0 and may leave gaps: key 1 is never set here.
        grid.setRowValue(row, 2, 20 + row);
    }
    // Writing to row -1 is ignored; both reads after it find nothing.
    grid.setRowValue(-1, 0, 99);
    QVERIFY(!grid.rowData(0).isValid());
    QCOMPARE(grid.rowValue(-1, 0), 0);
    QCOMPARE(grid.rowValue(0, 2), 20);
    QVERIFY(!grid.rowData(-1, 1).isValid());
    // The current cell is in column 1, but the keys are found by row, so it doesn't matter which
    // column the user is in.
    grid.body()->setCurrentCell(1, 1);
    QCOMPARE(grid.currentRowValue(0), 11);
    QCOMPARE(grid.currentRowValue(2), 21);
    // Mind the argument order: rowData takes the key and then the row, while rowValue and
    // setRowValue take the row first. This reads key 2 of row 0.
    QCOMPARE(grid.rowData(2, 0).toInt(), 20);
    // Keys live on the item in the row's first column, under Qt::UserRole plus the key number.
    // That item has to be in place before its keys are set, and replacing it loses them.
    QCOMPARE(grid.body()->item(1, 0)->data(Qt::UserRole + 2).toInt(), 21);
}

void TestReportGrid::wrapText()
{
    TReportGrid grid;
    grid.setColumnCount(1);
    grid.setHeaderItem(0, QStringLiteral("Text"), 0, Qt::AlignLeft | Qt::AlignTop);
    grid.body()->setRowCount(1);
    grid.body()->setItem(0, 0, new QTableWidgetItem(QStringLiteral("word ").repeated(40)));
    grid.setWrapText(false);
    QCOMPARE(grid.body()->textElideMode(), Qt::ElideRight);
    grid.resize(200, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The height of an unwrapped row, taken as the measure for the wrapped ones.
    const int oneLine = grid.body()->rowHeight(0);

    // Wrapped rows grow to their text, and again when the grid narrows.
    grid.setWrapText(true);
    QCOMPARE(grid.body()->textElideMode(), Qt::ElideNone);
    // Needed once after switching wrapping on; the narrowing further down makes no such call, so
    // there the grid must refit its rows by itself.
    grid.resizeRowsToContents();
    const int wrapped = grid.body()->rowHeight(0);
    QVERIFY(wrapped > 2 * oneLine);
    grid.resize(120, 300);
    QTRY_VERIFY(grid.body()->rowHeight(0) > wrapped);
}

void TestReportGrid::updatingIsQuietAndLetsGoOfTheQuery()
{
    // Declared before the grid, so the grid and the query it holds are destroyed while the
    // database still exists.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TReportGrid grid;
    grid.setColumnCount(1);
    grid.body()->setRowCount(3);
    QSignalSpy spy(&grid, &TReportGrid::itemSelectionChanged);
    grid.setUpdating(true);
    // The selection does change here, but the grid must not pass it on while updating.
    grid.body()->selectRow(1);
    QCOMPARE(spy.count(), 0);
    grid.query() = TSqlQuery(seed.database());
    // RDB$DATABASE is Firebird's one-row system table, which makes this the smallest query that
    // leaves a result open.
    QVERIFY(grid.query().exec(QStringLiteral("select 1 from RDB$DATABASE")));
    grid.setUpdating(false);
    // Ending the update also closes the query, so the report's rows must be read before
    // setUpdating(false).
    QVERIFY(!grid.query().isActive());
    // A different row from the one selected during the update, so that the selection really
    // changes and a signal is due.
    grid.body()->selectRow(2);
    QCOMPARE(spy.count(), 1);
}

void TestReportGrid::fillIsQuietUserSelectionSignals()
{
    TReportGrid grid;
    // Connected before the first fill, so signals from building the grid would be counted as well.
    QSignalSpy spy(&grid, &TReportGrid::itemSelectionChanged);
    fillFiveColumns(grid);
    grid.resize(700, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // A fill that makes and selects rows, as the subclasses fill.
    grid.setUpdating(true);
    grid.body()->setRowCount(3);
    for (int row = 0; row < 3; ++row) {
        grid.body()->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
        grid.setRowValue(row, 0, row + 1);
        grid.body()->selectRow(row);
    }
    grid.body()->setCurrentCell(2, 0);
    // Leaves nothing selected, so the first click below is a real change of selection.
    grid.body()->clearSelection();
    grid.setUpdating(false);
    QCOMPARE(spy.count(), 0);

    clickTableRow(grid.body(), 1);
    QCOMPARE(spy.count(), 1);
    // Row 1 was given the key value 2 (row + 1), so the click also moved the current row.
    QCOMPARE(grid.currentRowValue(0), 2);
    // A second click on the selected row changes nothing and must not signal again.
    clickTableRow(grid.body(), 1);
    QCOMPARE(spy.count(), 1);
}

void TestReportGrid::openReport()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const LoadedReportCatalogue catalogue(seed.database());
    QVERIFY2(catalogue.isValid(), qPrintable(catalogue.errorText()));
    TReportParams params(QSharedPointer<TSyllabusList>(), QStringLiteral("US"));
    params.reset();
    // Set after reset(), so that the reset can't replace the chosen type.
    params.reportType = TReportParams::CourseEntriesReport;
    TReportGrid grid;
    TTaskResult result;
    QVERIFY2(grid.openReport(params, result, seed.database()), qPrintable(result.fullText()));
    // On success the query is left open on the grid, ready for its rows to be read.
    QVERIFY(grid.query().isActive());
    // indexOf gives -1 for a missing field, so this checks that the report's own columns came
    // back.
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
    // A report type that isn't known must fail with a code in the result and leave no open query
    // behind.
    QVERIFY(!grid.openReport(params, result, seed.database()));
    QCOMPARE(result.code(), 16);
    QVERIFY(!grid.query().isActive());
}

void TestReportGrid::pictureOnScreen()
{
    // Held for the whole test and declared before the grid, so the styling outlasts the widgets it
    // applies to.
    const StyleSheetInForce styleSheet;
    // Three entries of a test with their question and score columns, and
    // the totals under them.
    TReportGrid grid;
    grid.setColumnCount(6);
    grid.setHeaderItem(0, QStringLiteral("Entry"), 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setQuestionHeaders(1, true, false, false);
    grid.setScoreHeaders(3, true, false);
    // Each row holds a score, its maximum and a duration: the first reads "7 / 10", "0:45" and
    // "70.00". The last row's durations are passed as blank and show "-".
    const int rows[][3] = {{7, 10, 45}, {3, 4, 200}, {0, 5, 0}};
    grid.setUpdating(true);
    grid.body()->setRowCount(3);
    for (int row = 0; row < 3; ++row) {
        const int *values = rows[row];
        grid.body()->setItem(row, 0,
                             new QTableWidgetItem(QStringLiteral("%1 - Intervals").arg(row + 1)));
        grid.body()->setItem(row, 1, TReportGrid::fractionItem(values[0], values[1], false));
        grid.body()->setItem(row, 2, TReportGrid::durationLimitItem(values[2], 0, row == 2));
        grid.body()->setItem(row, 3, TReportGrid::fractionItem(values[0], values[1], false));
        grid.body()->setItem(row, 4, TReportGrid::durationItem(values[2], row == 2));
        grid.body()->setItem(row, 5, TReportGrid::percentItem(values[0], values[1], false));
    }
    // The totals are typed in to match the rows: 7 + 3 + 0 = 10 of 10 + 4 + 5 = 19, which is 52.63
    // percent.
    grid.setTotalText(1, QStringLiteral("10 / 19"));
    grid.setTotalText(3, QStringLiteral("10 / 19"));
    grid.setTotalText(5, QStringLiteral("52.63"));
    grid.setUpdating(false);
    grid.resize(640, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const WidgetPicture picture(&grid, QStringLiteral("reportgrid"));

    const QString cut = widgetNotShownWhole({&grid, grid.body()});
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The totals strip is a header alone: it shows that header whole.
    QHeaderView *totals = grid.summary()->horizontalHeader();
    QVERIFY(grid.summary()->isVisible());
    QVERIFY(grid.summary()->rect().contains(totals->geometry()));
    // Being inside the strip isn't enough, as a squeezed header would be too; it must also get the
    // height it asks for.
    QVERIFY(totals->height() >= totals->sizeHint().height());
    QVERIFY2(misalignedColumns(grid).isEmpty(), qPrintable(misalignedColumns(grid)));
    // Both lines of the two-line titles fit their header.
    QHeaderView *header = grid.body()->horizontalHeader();
    const QFontMetrics metrics(header->font());
    QVERIFY2(header->height() >= 2 * metrics.height(),
             qPrintable(QStringLiteral("header %1 high, lines %2").arg(header->height()).arg(
                 metrics.height())));
    // Every total reads whole in its cell, and ink shows there.
    for (int column : {0, 1, 3, 5}) {
        // Only the columns with a total are looked at; 2 and 4 have none, so no ink could be
        // expected there.
        const QString text = grid.totalText(column);
        QVERIFY2(QFontMetrics(totals->font()).horizontalAdvance(text) < totals->sectionSize(column),
                 qPrintable(text));
        const QRect cell(totals->sectionViewportPosition(column), 0, totals->sectionSize(column),
                         totals->height());
        // Two pixels are cut from each side so that the cell's border lines don't count as ink.
        const QImage part = picture.part(totals, cell.adjusted(2, 2, -2, -2));
        QVERIFY2(WidgetPicture::darkest(part) < 128, qPrintable(text));
    }
    // Every cell's text reads whole in its column.
    for (int row = 0; row < grid.body()->rowCount(); ++row) {
        // Starts at column 1, leaving out the stretched entry column, whose width depends on what
        // the others leave over.
        for (int column = 1; column < grid.body()->columnCount(); ++column) {
            const QTableWidgetItem *item = grid.body()->item(row, column);
            QVERIFY2(grid.body()->fontMetrics().horizontalAdvance(item->text())
                         < grid.body()->columnWidth(column),
                     qPrintable(item->text()));
        }
    }
}

KORVEL_TEST_MAIN(TestReportGrid)
#include "tst_reportgrid.moc"
