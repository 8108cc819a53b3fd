/*
 * Checks the table widget and its check box variant: filling rows from value and text pairs,
 * looking cells up by value, keeping the current row and check marks across a refill, delayed
 * reselection, sizing, tool tips and clicks. Tests mostly share a shown check box table whose five
 * rows hold the values 1 to 5, so row r carries value r + 1; a few build a table of their own to
 * see untouched defaults. Signal spies are created after the starting cell is set where a test
 * counts current cell signals, so that only the step under test is counted. Delayed effects are
 * awaited through the event loop.
 */
#include "core/formutilities.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/checkboxtable.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Builds one item per value in the given order, duplicates included; the value 3 gets the text
// "Row 3".
QList<TIntText> pairs(const QList<int> &values)
{
    QList<TIntText> items;
    for (int value : values)
        items.append(TIntText(value, QStringLiteral("Row %1").arg(value)));
    return items;
}

// Reads a whole column top to bottom; a row without an item in that column contributes the table's
// default value.
QList<int> columnValues(const TTableWidget &table, int column)
{
    QList<int> values;
    for (int row = 0; row < table.rowCount(); ++row)
        values.append(table.cellValue(row, column));
    return values;
}

} // namespace

class TestTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setItemsMakesARowCurrent_data();
    void setItemsMakesARowCurrent();
    void setItemsSignalsOnlyTheFinalCell();
    void setItemsKeepsCheckMarksByValue();
    void setItemsIntoALaterColumnKeepsTheOthers();
    void missingCellsReadAsTheDefaultValue();
    void selectedValuesIncludeTheCurrentRow();
    void valueAfterDelete_data();
    void valueAfterDelete();
    void cellEditing();
    void checkStates();
    void reselectItemLaterTakesTheLastItemSilently();
    void reselectionSurvivesAClearedTable();
    void reselectionFollowsItsItem();
    void columnWidths();
    void sizeHints();
    void adjustDefaultRowSize_data();
    void adjustDefaultRowSize();
    void resizeIsAnnounced();
    void rowsFitTheWidthOfAStretchedColumn();
    void longTextsShowThemselvesAsToolTip();

    void checkCellsAndColumns();
    void selectRowOnTheCurrentRowAnnouncesIt();
    void clickChecksAndSecondClickUnchecks();
    void clicksOnlySelectWithoutCheckOnClick();

    void pictureShowsTheCurrentAndTheBoldRow();

private:
    void click(int row, int column);

    // Created anew by init() before each test function and data row, so no state carries over
    // between them.
    TCheckBoxTable *m_table = nullptr;
};

void TestTableWidget::init()
{
    m_table = new TCheckBoxTable;
    m_table->resize(320, 220);
    // No row carries the value 0, so the select value asks for nothing here; the last argument
    // makes the cells checkable, which cellEditing() relies on.
    m_table->setItems(pairs({1, 2, 3, 4, 5}), 0, 0, true);
    m_table->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_table));
}

void TestTableWidget::cleanup()
{
    delete m_table;
    // The next init() assigns a new table; until then the pointer is null rather than dangling.
    m_table = nullptr;
}

// Sends a real left click to the viewport, whose coordinates visualItemRect() uses. The cell needs
// an item, and the point 20 pixels right of its centre must be visible.
void TestTableWidget::click(int row, int column)
{
    const QRect rect = m_table->visualItemRect(m_table->item(row, column));
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {},
                      QPoint(rect.center().x() + 20, rect.center().y()));
}

void TestTableWidget::setItemsMakesARowCurrent_data()
{
    QTest::addColumn<int>("currentBefore");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("selectValue");
    QTest::addColumn<int>("expectedRow");

    QTest::newRow("empty list") << 1 << QList<int>() << 0 << -1;
    // Row 1 holds value 2 before the refill, and 2 sits at row 2 of the new list, so the current
    // row follows the value and not the row number.
    QTest::newRow("current value kept at another row") << 1 << QList<int>{7, 8, 2} << 0 << 2;
    QTest::newRow("current value gone: row 0") << 1 << QList<int>{7, 8} << 0 << 0;
    // The select value 6 is at rows 0 and 2, and the last match wins. The old current value 1 is
    // gone and plays no part.
    QTest::newRow("later of two rows carrying it") << 0 << QList<int>{6, 3, 6} << 6 << 2;
}

void TestTableWidget::setItemsMakesARowCurrent()
{
    QFETCH(int, currentBefore);
    QFETCH(QList<int>, values);
    QFETCH(int, selectValue);
    QFETCH(int, expectedRow);

    m_table->setCurrentCell(currentBefore, 0);
    QCOMPARE(m_table->setItems(pairs(values), selectValue, 0, true), expectedRow);
    QCOMPARE(m_table->rowCount(), values.size());
    QCOMPARE(m_table->currentRow(), expectedRow);
    QCOMPARE(columnValues(*m_table, 0), values);
}

void TestTableWidget::setItemsSignalsOnlyTheFinalCell()
{
    // Row 2 holds value 3, which the new list also has at row 2, so the current row ends where it
    // began.
    m_table->setCurrentCell(2, 0);
    QSignalSpy currentCell(m_table, &QTableWidget::currentCellChanged);
    QSignalSpy cellChanged(m_table, &QTableWidget::cellChanged);

    m_table->setItems(pairs({1, 2, 3, 9}), 0, 0, true);

    QCOMPARE(m_table->currentRow(), 2);
    QCOMPARE(cellChanged.count(), 0);
    QCOMPARE(currentCell.count(), 1);
    // The arguments are current row and column, then previous row and column. The previous cell
    // reads -1, -1 although row 2 was current before the refill, and no steps in between are
    // reported.
    QCOMPARE(currentCell.first(), (QList<QVariant>{2, 0, -1, -1}));
}

void TestTableWidget::setItemsKeepsCheckMarksByValue()
{
    // Values 2 and 5 are in rows 1 and 4; after the refill they are in rows 2 and 0. Marks kept by
    // row number would end up on other values.
    m_table->setCheckedValues({2, 5});
    QTableWidgetItem *firstCell = m_table->item(0, 0);

    m_table->setItems(pairs({5, 6, 2}), 0, 0, true);

    // Refilling reuses the existing item of a cell, so pointers to it stay valid while its value
    // and text change.
    QCOMPARE(m_table->item(0, 0), firstCell);
    // Checked values come in row order, not in the order they were set: 5 is now in row 0 and 2 in
    // row 2.
    QCOMPARE(m_table->checkedValues(), (QList<int>{5, 2}));
    QVERIFY(!m_table->isValueChecked(6));
}

void TestTableWidget::setItemsIntoALaterColumnKeepsTheOthers()
{
    m_table->setCell(0, 1, QStringLiteral("Second"), 21);
    QCOMPARE(m_table->columnCount(), 2);

    // Column 2 doesn't exist yet, so the table grows to three columns, while the row count shrinks
    // from five to the three new items. The surviving rows keep their other cells.
    m_table->setItems(pairs({30, 31, 32}), 0, 0, false, 2);

    QCOMPARE(m_table->columnCount(), 3);
    QCOMPARE(m_table->rowCount(), 3);
    QCOMPARE(m_table->cellText(0, 0), QStringLiteral("Row 1"));
    QCOMPARE(m_table->cellText(0, 1), QStringLiteral("Second"));
    QCOMPARE(m_table->cellValue(0, 1), 21);
    QCOMPARE(columnValues(*m_table, 2), (QList<int>{30, 31, 32}));
    QCOMPARE(m_table->currentColumn(), 2);
}

void TestTableWidget::missingCellsReadAsTheDefaultValue()
{
    m_table->setDefaultValue(-7);
    m_table->setColumnCount(2);
    m_table->setCell(2, 1, QStringLiteral("Only"), 4);
    // The column exists but row 0 has no item in it; a row beyond the end, as in the next check,
    // gives the same answer.
    QCOMPARE(m_table->cellValue(0, 1), -7);
    QCOMPARE(m_table->cellValue(99, 0), -7);
    // Looking for the default value matches a cell without an item, so the first gap in the column
    // is found at row 0, ahead of the real cell at row 2.
    QCOMPARE(m_table->rowOfValue(-7, 1), 0);
    QCOMPARE(m_table->rowOfValue(4, 1), 2);
    QCOMPARE(m_table->rowOfValue(42, 1), -1);
    // Same search as above, but a miss gives row 0 instead of -1.
    QCOMPARE(m_table->rowOfValueOrFirst(42, 1), 0);
    QCOMPARE(m_table->textOfValue(4, 1), QStringLiteral("Only"));
    QCOMPARE(m_table->textOfValue(42, 1), QString());
    QCOMPARE(m_table->cellText(0, 1), QString());

    // With no current cell, the current value and row value read as the default and the text as
    // empty.
    m_table->setCurrentCell(-1, -1);
    QCOMPARE(m_table->currentValue(), -7);
    QCOMPARE(m_table->currentRowValue(), -7);
    QCOMPARE(m_table->currentText(), QString());
    // A null item yields the fallback passed in, here 3, since a static call has no table default
    // to use.
    QCOMPARE(TTableWidget::itemValue(nullptr, Qt::UserRole, 3), 3);
}

void TestTableWidget::selectedValuesIncludeTheCurrentRow()
{
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->clearSelection();
    // NoUpdate moves the current cell without selecting it, so row 3 counts only for being
    // current.
    m_table->setCurrentCell(3, 0, QItemSelectionModel::NoUpdate);
    QCOMPARE(m_table->selectedValues(), (QList<int>{4}));

    m_table->selectionModel()->select(m_table->model()->index(1, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Row 1 is selected and row 3 is merely current; both are included, in row order, giving 2 and
    // 4.
    QCOMPARE(m_table->selectedValues(), (QList<int>{2, 4}));
}

void TestTableWidget::valueAfterDelete_data()
{
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("expected");

    // Rows 1 and 2 go, so the next row down is row 3 with value 4.
    QTest::newRow("middle rows: the row below") << QList<int>{1, 2} << 2 << 4;
    // Nothing is left below rows 3 and 4, so the search turns upward to row 2 with value 3.
    QTest::newRow("last rows: nearest above") << QList<int>{3, 4} << 4 << 3;
    // With an empty selection the current row 0 counts as the one to delete, which leaves row 1
    // with value 2.
    QTest::newRow("current row only") << QList<int>() << 0 << 2;
    QTest::newRow("every row: default value") << QList<int>{0, 1, 2, 3, 4} << 2 << -1;
}

void TestTableWidget::valueAfterDelete()
{
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, currentRow);
    QFETCH(int, expected);

    // A default that no row carries, so the "every row" case can be told from a real value.
    m_table->setDefaultValue(-1);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setCurrentCell(currentRow, 0, QItemSelectionModel::NoUpdate);
    // Drops what is selected from the setup but leaves the current cell in place, so the loop
    // below alone decides the selection.
    m_table->clearSelection();
    for (int row : selectedRows) {
        m_table->selectionModel()->select(m_table->model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QCOMPARE(m_table->valueAfterDelete(), expected);
}

void TestTableWidget::cellEditing()
{
    m_table->setCell(0, 1, QStringLiteral("Beside"), 10);
    // Whole rows are exchanged, gaps included: the extra cell moves to row 4, and row 0 takes over
    // the missing one.
    m_table->swapRows(0, 4);
    QCOMPARE(columnValues(*m_table, 0), (QList<int>{5, 2, 3, 4, 1}));
    QCOMPARE(m_table->cellText(4, 1), QStringLiteral("Beside"));
    QVERIFY(!m_table->item(0, 1));
    // Row 9 doesn't exist, so the call leaves both rows alone.
    m_table->swapRows(0, 9);
    QCOMPARE(m_table->cellValue(0, 0), 5);

    // Bold applies across the row, so the cell in the second column changes with the first.
    m_table->setRowBold(4, true);
    QCOMPARE(m_table->item(4, 0)->font().weight(), int(QFont::Bold));
    QCOMPARE(m_table->item(4, 1)->font().weight(), int(QFont::Bold));
    m_table->setRowBold(4, false);
    QCOMPARE(m_table->item(4, 1)->font().weight(), int(QFont::Normal));

    QVERIFY(m_table->isCellCheckable(1, 0));
    // The row is found by value, not by number: value 2 is still in row 1, as the swap touched
    // only rows 0 and 4. The renamed cell keeps its item but loses its check box.
    QTableWidgetItem *renamed = m_table->setValueText(2, QStringLiteral("Two"));
    QCOMPARE(renamed, m_table->item(1, 0));
    QCOMPARE(renamed->text(), QStringLiteral("Two"));
    QVERIFY(!m_table->isCellCheckable(1, 0));
    // No row has the value 42, so there is no item to return.
    QVERIFY(!m_table->setValueText(42, QStringLiteral("Nobody")));

    // Stores under a second role; the next two checks show that it can be read there without
    // leaking into the role cellValue() reads as a default.
    m_table->setCellValue(3, 1, 77, Qt::UserRole + 1);
    QCOMPARE(m_table->cellValue(3, 1, Qt::UserRole + 1), 77);
    QCOMPARE(m_table->cellValue(3, 1), 0);

    m_table->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("More")});
    m_table->clearContents();
    QCOMPARE(m_table->rowCount(), 5);
    QVERIFY(!m_table->item(0, 0));
    QCOMPARE(m_table->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    // Unlike clearContents(), this also removes the header items.
    m_table->clearAndUpdate();
    QVERIFY(!m_table->horizontalHeaderItem(0));
}

void TestTableWidget::checkStates()
{
    m_table->setCellCheckable(0, 0, false);
    QVERIFY(!m_table->isCellCheckable(0, 0));
    // Removing the flag alone would not be enough: Qt's delegate draws a check box as long as the
    // item has check state data, so that data must be gone too.
    QVERIFY(!m_table->item(0, 0)->data(Qt::CheckStateRole).isValid());

    m_table->setColumnCount(2);
    // The cell has no item yet; setting a check state creates one and makes it checkable.
    m_table->setCellCheckState(1, 1, Qt::PartiallyChecked);
    QVERIFY(m_table->cellHasFlag(1, 1, Qt::ItemIsUserCheckable));
    QVERIFY(m_table->cellHasFlag(1, 1, Qt::ItemFlag(64)));
    QCOMPARE(m_table->cellCheckState(1, 1), int(Qt::PartiallyChecked));
    // A partial mark doesn't count as checked, which is also why row 1 is absent from the list
    // below.
    QVERIFY(!m_table->isCellChecked(1, 1));

    m_table->setCellChecked(2, 1, true);
    QVERIFY(m_table->isCellChecked(2, 1));
    // Only row 2 is fully checked in this column, and its cell was created without a value, hence
    // the single 0.
    QCOMPARE(m_table->checkedValues(1), (QList<int>{0}));
    m_table->setCurrentCell(2, 1);
    QVERIFY(m_table->isCurrentChecked());
    QCOMPARE(m_table->currentCheckState(), int(Qt::Checked));

    m_table->setCellFlag(2, 1, Qt::ItemIsEditable, false);
    QVERIFY(!m_table->cellHasFlag(2, 1, Qt::ItemIsEditable));
    QVERIFY(!m_table->cellHasFlag(3, 1, Qt::ItemIsEnabled));
    // Setting a flag doesn't create a missing cell, in contrast to setting a check state.
    m_table->setCellFlag(3, 1, Qt::ItemIsEnabled, true);
    QVERIFY(!m_table->item(3, 1));
    QCOMPARE(m_table->cellCheckState(3, 1), 0);
}

void TestTableWidget::reselectItemLaterTakesTheLastItemSilently()
{
    m_table->setCurrentCell(0, 0);
    QSignalSpy currentCell(m_table, &QTableWidget::currentCellChanged);
    QSignalSpy selection(m_table, &QTableWidget::itemSelectionChanged);

    // Both requests are made before the event loop runs. The later one replaces the earlier, and
    // nothing moves until events are processed.
    m_table->reselectItemLater(m_table->item(2, 0));
    m_table->reselectItemLater(m_table->item(4, 0));
    QCOMPARE(m_table->currentRow(), 0);
    QTRY_COMPARE(m_table->currentRow(), 4);
    // Time for the dropped request for row 2 to show up, had it survived.
    QTest::qWait(30);
    QCOMPARE(m_table->currentRow(), 4);
    // The move to row 4 emits neither signal, so listeners don't learn of it from these two.
    QCOMPARE(currentCell.count(), 0);
    QCOMPARE(selection.count(), 0);

    m_table->reselectItemLater(m_table->item(1, 0));
    // A null item cancels the pending request, so row 1 never becomes current.
    m_table->reselectItemLater(nullptr);
    QTest::qWait(30);
    QCOMPARE(m_table->currentRow(), 4);
}

void TestTableWidget::reselectionSurvivesAClearedTable()
{
    m_table->setCurrentCell(0, 0);
    // The refill with an empty list below removes this item while its request is still pending.
    m_table->reselectItemLater(m_table->item(3, 0));
    m_table->setItems({}, 0, 0, true);
    // Four rows again, so a request remembered by number would move to row 3 instead of staying at
    // row 0 with value 8.
    m_table->setItems(pairs({8, 9, 10, 11}), 8, 0, true);
    QTest::qWait(30);
    QCOMPARE(m_table->currentRow(), 0);
    QCOMPARE(m_table->currentValue(), 8);
}

void TestTableWidget::reselectionFollowsItsItem()
{
    m_table->setCurrentCell(0, 0);
    QTableWidgetItem *target = m_table->item(3, 0);
    m_table->reselectItemLater(target);
    // Shifts the target from row 3 to row 4 before the request runs; the item is followed, not its
    // old row.
    m_table->insertRow(0);
    QTRY_COMPARE(m_table->currentItem(), target);
    QCOMPARE(m_table->currentRow(), 4);
}

void TestTableWidget::columnWidths()
{
    m_table->setColumnCount(3);
    // A positive width pins the section, whereas the width 0 used below makes it stretch.
    m_table->setColumnWidth(0, 60);
    QCOMPARE(m_table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(m_table->columnWidth(0), 60);
    m_table->setColumnWidth(1, 0);
    QCOMPARE(m_table->horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);

    m_table->setHorizontalHeaderItem(2, new QTableWidgetItem(QStringLiteral("A very wide header text")));
    const int needed = QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("A very wide header text")) + 6;
    // The qualified call reaches Qt's own method, which sets a width without changing the
    // section's resize mode as the table's own version does.
    m_table->QTableWidget::setColumnWidth(2, 10);
    m_table->fitColumnToHeader(2);
    QCOMPARE(m_table->columnWidth(2), needed);
    // Fitting only widens: a column already 50 pixels wider than its header stays as it is.
    m_table->QTableWidget::setColumnWidth(2, needed + 50);
    m_table->fitColumnToHeader(2);
    QCOMPARE(m_table->columnWidth(2), needed + 50);
}

void TestTableWidget::sizeHints()
{
    // The check box table answers 20x20 where the plain table below answers with the QWidget hint.
    QCOMPARE(m_table->sizeHint(), QSize(20, 20));
    TTableWidget table;
    QCOMPARE(table.sizeHint(), table.QWidget::sizeHint());
    table.setSizeHint(QSize(300, 120));
    QCOMPARE(table.sizeHint(), QSize(300, 120));
    // A size with a negative side is invalid in Qt, so the hint falls back as if none had been
    // set.
    table.setSizeHint(QSize(300, -1));
    QCOMPARE(table.sizeHint(), table.QWidget::sizeHint());

    table.setColumnCount(1);
    table.setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Header wider than cells")));
    table.setCell(0, 0, QStringLiteral("x"), 1);
    // QTableView declares this override protected, while the base class has it public, so the call
    // goes through a base reference. The header text decides the width, since the cell holds just
    // "x".
    QVERIFY(static_cast<QAbstractItemView &>(table).sizeHintForColumn(0)
            >= QFontMetrics(table.font()).horizontalAdvance(QStringLiteral("Header wider than cells")) + 6);
}

void TestTableWidget::adjustDefaultRowSize_data()
{
    QTest::addColumn<bool>("adjust");
    QTest::addColumn<int>("expected");
    QTest::newRow("adjusted") << true << 18;
    QTest::newRow("kept") << false << 30;
}

void TestTableWidget::adjustDefaultRowSize()
{
    QFETCH(bool, adjust);
    QFETCH(int, expected);
    TTableWidget table;
    QVERIFY(table.adjustDefaultRowSize());
    // The property is set before polishing, which is when the row size is expected to change.
    table.setProperty("adjustDefaultRowSize", adjust);
    // Below the toolkit's font-based minimum, which would cap the reduction.
    table.verticalHeader()->setMinimumSectionSize(10);
    table.verticalHeader()->setDefaultSectionSize(30);
    // Triggers polishing without showing the table. With adjustment on, the default row size drops
    // from 30 to 18, otherwise it stays 30.
    table.ensurePolished();
    QCOMPARE(table.verticalHeader()->defaultSectionSize(), expected);
    QCOMPARE(table.font().toString(), actualFont(QApplication::font()).toString());
}

void TestTableWidget::resizeIsAnnounced()
{
    QSignalSpy resized(m_table, &TTableWidget::resized);
    m_table->resize(400, 260);
    QTRY_VERIFY(!resized.isEmpty());
}

void TestTableWidget::rowsFitTheWidthOfAStretchedColumn()
{
    // A text that wraps in the column's default width of 100 pixels but
    // fits once the column stretches across the table.
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *table = new TTableWidget(&page);
    layout->addWidget(table);
    table->setColumnCount(2);
    // Width 0 makes the column stretch, so it takes the space that column 1 leaves.
    table->setColumnWidth(0, 0);
    table->setCell(0, 0, QStringLiteral("Evening choir of the second year"), 1);
    // A short text that fits one line in both window sizes and so serves as the reference height.
    table->setCell(1, 0, QStringLiteral("Choir"), 2);
    page.resize(600, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_VERIFY(table->columnWidth(0) > 300);
    // Equal heights mean the long text was measured against the stretched width and not the
    // earlier one.
    QTRY_COMPARE(table->rowHeight(0), table->rowHeight(1));

    // Narrowed again, the long text takes more lines.
    page.resize(180, 300);
    QTRY_VERIFY(table->rowHeight(0) > table->rowHeight(1));
}

void TestTableWidget::longTextsShowThemselvesAsToolTip()
{
    // The limit starts at 20 characters and includes it: 20 give a tool tip, 19 don't.
    const QString twenty(20, QLatin1Char('t'));
    m_table->setCell(0, 0, twenty, 1);
    m_table->setCell(1, 0, twenty.left(19), 2);
    QCOMPARE(m_table->item(0, 0)->toolTip(), twenty);
    QCOMPARE(m_table->item(1, 0)->toolTip(), QString());
    // Changing the limit updates cells that already exist: 19 characters now reach it. The value 0
    // turns these tool tips off, even for the longest text.
    m_table->setToolTipLength(10);
    QCOMPARE(m_table->item(1, 0)->toolTip(), twenty.left(19));
    m_table->setToolTipLength(0);
    QCOMPARE(m_table->item(0, 0)->toolTip(), QString());
}

void TestTableWidget::checkCellsAndColumns()
{
    TCheckBoxTable table;
    table.setCheckItem(0, 0, QStringLiteral("Chosen"), 5, true);
    // Check boxes belong to column 0, so passing true for column 1 still gives a cell without one.
    QTableWidgetItem *plain = table.setCheckItem(0, 1, QStringLiteral("Detail"), 6, true);
    table.setCheckItem(1, 0, QStringLiteral("Other"), 7, false);
    QCOMPARE(plain->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(!plain->data(Qt::CheckStateRole).isValid());
    QCOMPARE(table.item(0, 0)->flags(),
             Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    QVERIFY(table.isChecked(0, 0));
    QVERIFY(table.isValueChecked(5));
    // Value 6 is looked up in column 1, whose cell has no check state; the answer comes from the
    // check mark of its row.
    QVERIFY(table.isValueChecked(6, 1));
    QVERIFY(!table.isValueChecked(42));

    table.setValueChecked(7, true);
    QCOMPARE(table.checkedValues(), (QList<int>{5, 7}));
    table.uncheckAll();
    QCOMPARE(table.firstCheckedRow(), -1);
    table.checkAll(0);
    QCOMPARE(table.firstCheckedRow(), 0);
    // Row 0 loses its mark, so the search moves on to row 1.
    table.setRowChecked(0, false);
    QCOMPARE(table.firstCheckedRow(), 1);

    table.setCheckedValues({7});
    QCOMPARE(table.checkedValues(), (QList<int>{7}));
    table.selectFirstChecked();
    QCOMPARE(table.currentRow(), 1);

    table.setCellEnabled(1, 0, false);
    QVERIFY(!table.cellHasFlag(1, 0, Qt::ItemIsEnabled));
}

void TestTableWidget::selectRowOnTheCurrentRowAnnouncesIt()
{
    m_table->setCurrentCell(2, 0);
    QSignalSpy currentCell(m_table, &QTableWidget::currentCellChanged);
    // Setting the same current cell again would emit nothing in Qt, so the signal seen here comes
    // from selectRow() itself, with equal current and previous cells.
    m_table->selectRow(2);
    QCOMPARE(currentCell.count(), 1);
    QCOMPARE(currentCell.first(), (QList<QVariant>{2, 0, 2, 0}));
    m_table->selectRow(4);
    QCOMPARE(m_table->currentRow(), 4);
    // A real change of row reports the true previous cell, row 2.
    QCOMPARE(currentCell.last(), (QList<QVariant>{4, 0, 2, 0}));
}

void TestTableWidget::clickChecksAndSecondClickUnchecks()
{
    QSignalSpy cellChanged(m_table, &QTableWidget::cellChanged);
    m_table->setCurrentCell(0, 0);
    // Row 3 is neither current nor checked, so a single click both selects and checks it, with one
    // cell change reported.
    click(3, 0);
    QCOMPARE(m_table->currentRow(), 3);
    QVERIFY(m_table->isChecked(3));
    QCOMPARE(cellChanged.count(), 1);
    // The row is now current as well as checked, and this is the combination in which a click
    // removes the mark.
    click(3, 0);
    QVERIFY(!m_table->isChecked(3));

    // Another checked row only becomes current.
    m_table->setRowChecked(1, true);
    click(1, 0);
    QCOMPARE(m_table->currentRow(), 1);
    QVERIFY(m_table->isChecked(1));

    // Partially checked is treated as not yet checked, so a click on the current row completes the
    // mark instead of clearing it.
    m_table->item(4, 0)->setCheckState(Qt::PartiallyChecked);
    m_table->setCurrentCell(4, 0);
    click(4, 0);
    QCOMPARE(m_table->item(4, 0)->checkState(), Qt::Checked);
}

void TestTableWidget::clicksOnlySelectWithoutCheckOnClick()
{
    m_table->setClickToggles(false);
    QVERIFY(!m_table->clickToggles());
    // Two clicks on one row, so neither the first, which selects, nor the second, on the current
    // row, may set a mark.
    click(2, 0);
    click(2, 0);
    QCOMPARE(m_table->currentRow(), 2);
    QCOMPARE(m_table->checkedValues(), QList<int>());
}

void TestTableWidget::pictureShowsTheCurrentAndTheBoldRow()
{
    m_table->clearAndUpdate();
    // Starts from no rows, so the loop's setCheckItem() calls add them one by one.
    m_table->setRowCount(0);
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({QStringLiteral("Class"), QStringLiteral("Teacher")});
    const QStringList names = {QStringLiteral("First year"), QStringLiteral("Second year"),
                               QStringLiteral("Evening choir")};
    for (int row = 0; row < names.size(); ++row) {
        // Rows 0 and 2 are checked and row 1 isn't; row 1 becomes current later, so its highlight
        // appears without a check mark.
        m_table->setCheckItem(row, 0, names.at(row), row + 1, row != 1);
        m_table->setCheckItem(row, 1, QStringLiteral("Teacher %1").arg(row + 1), row + 1, false);
    }
    m_table->setRowBold(2, true);
    m_table->setColumnWidth(0, 0);
    m_table->fitColumnToHeader(1);
    m_table->setCurrentCell(1, 0);
    const WidgetPicture picture(m_table, QStringLiteral("checkboxtable"));
    // Cuts one cell out of the picture; the rectangle is relative to the viewport, so the viewport
    // is passed along with it.
    const auto cell = [&](int row, int column) {
        return picture.part(m_table->viewport(), m_table->visualItemRect(m_table->item(row, column)));
    };
    const QColor highlight = m_table->palette().color(QPalette::Highlight);
    QVERIFY(WidgetPicture::shows(cell(1, 0), highlight));
    QVERIFY(!WidgetPicture::shows(cell(0, 0), highlight));
    QVERIFY(!WidgetPicture::shows(cell(2, 0), highlight));
    // "Teacher 3" in bold takes more room than "Teacher 1".
    const QColor base = m_table->palette().color(QPalette::Base);
    // Both cells share column 1 and differ in the digit and the weight, so the measured width is
    // that of the drawn text against the base colour, not of the cell.
    QVERIFY(WidgetPicture::inkBounds(cell(2, 1), base).width()
            > WidgetPicture::inkBounds(cell(0, 1), base).width());
}

KORVEL_TEST_MAIN(TestTableWidget)
#include "tst_tablewidget.moc"
