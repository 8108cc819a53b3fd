/*
 * Fills table columns from value-text pairs and finds rows by scanning a column for a value. Value
 * and check state live in data roles of the cell items, so the cell methods look an item up and
 * pass it to static item helpers, which accept null. Filling goes through fillCell, which updates
 * an existing item or creates one. With word wrap on, row heights are fitted after a fill and a
 * resize, and again through a zero timer when a column width changes.
 */
#include "widgets/tablewidget.h"

#include "core/base/signalsblocker.h"
#include "core/formutilities.h"
#include "core/updatesblocker.h"
#include "widgets/itemviewsupport.h"

#include <QApplication>
#include <QHeaderView>

TTableWidget::TTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    prepareItemView(this);
    // A resize fits the rows at the column widths of that moment, but a
    // stretched column takes its new width only afterwards (on first show,
    // once the header is visible), which would leave rows sized for a
    // narrower column. Fit them again whenever a column's width changes.
    m_rowFitTimer.setSingleShot(true);
    // The timer fires when control returns to the event loop; restarting it while it is pending
    // merges a burst of width changes into one fit.
    m_rowFitTimer.setInterval(0);
    connect(&m_rowFitTimer, &QTimer::timeout, this, [this] {
        if (wordWrap())
            resizeRowsToContents();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, &m_rowFitTimer,
            QOverload<>::of(&QTimer::start));
}

void TTableWidget::setToolTipLength(int length)
{
    m_toolTipLength = length;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (QTableWidgetItem *cell = item(row, column))
                cell->setToolTip(longTextToolTip(cell->text(), length));
        }
    }
}

int TTableWidget::setItems(const QList<TIntText> &items, int selectValue, int noValue,
                           bool checkable, int column)
{
    int result = items.isEmpty() ? -1 : 0;
    {
        // The blockers end with this scope, so the fill runs silently and setCurrentCell below can
        // signal.
        const TUpdatesBlocker updatesBlocker(this);
        const TSignalsBlocker signalsBlocker(this);
        // Read before the rows are reused, because fillCell overwrites both the values and the
        // check marks.
        QList<int> checked;
        if (checkable)
            checked = checkedValues(column);
        // Must come before the selection is reset, which forgets the current row. With selectValue
        // 0, noValue 0 and a current row holding 7, the search below is for 7; without a current
        // row it is for the default value.
        if (selectValue <= noValue)
            selectValue = currentRowValue(column);
        // Clears the selection and the current index without signals from the selection model, so
        // setCurrentCell later counts as a change even when it lands on the cell that was current
        // before.
        selectionModel()->reset();
        if (column >= columnCount())
            setColumnCount(column + 1);
        // Surplus rows go with their items, while the rows that stay keep theirs, other columns
        // included.
        setRowCount(items.size());
        for (int i = 0; i < items.size(); ++i) {
            const TIntText &pair = items.at(i);
            // No break, so the last match wins: values 5, 7, 5 with selectValue 5 give row 2.
            if (pair.value == selectValue)
                result = i;
            fillCell(i, column, pair.text, pair.value, checkable,
                     checkable && checked.contains(pair.value));
        }
        if (wordWrap())
            resizeRowsToContents();
    }
    setCurrentCell(result, column);
    updateViewport();
    return result;
}

QTableWidgetItem *TTableWidget::setCell(int row, int column, const QString &text, int value,
                                        bool checkable, bool checked)
{
    if (rowCount() < row + 1)
        setRowCount(row + 1);
    if (columnCount() < column + 1)
        setColumnCount(column + 1);
    return fillCell(row, column, text, value, checkable, checked);
}

QTableWidgetItem *TTableWidget::fillCell(int row, int column, const QString &text, int value,
                                         bool checkable, bool checked)
{
    QTableWidgetItem *cell = item(row, column);
    // An item already there is reused and keeps its font and other data. setItem hands a new one
    // to the table, which then owns it.
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    cell->setText(text);
    setItemData(cell, value);
    cell->setToolTip(longTextToolTip(text, m_toolTipLength));
    setItemFlag(cell, Qt::ItemIsUserCheckable, checkable);
    // Views draw a box for an item that has a check state, so a new plain cell is given none.
    if (checkable)
        setItemChecked(cell, checked);
    return cell;
}

QTableWidgetItem *TTableWidget::setValueText(int value, const QString &text, int column)
{
    const int row = rowOfValue(value, column);
    return row < 0 ? nullptr : fillCell(row, column, text, value, false, false);
}

void TTableWidget::setCellValue(int row, int column, int value, int role)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    setItemData(cell, value, role);
}

void TTableWidget::setRowBold(int row, bool bold)
{
    for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem *cell = item(row, column)) {
            QFont font = cell->font();
            font.setWeight(bold ? QFont::Bold : QFont::Normal);
            cell->setFont(font);
        }
    }
}

void TTableWidget::swapRows(int rowA, int rowB)
{
    if (rowA == rowB || rowA < 0 || rowB < 0 || rowA >= rowCount() || rowB >= rowCount())
        return;
    for (int column = 0; column < columnCount(); ++column) {
        // takeItem gives up ownership without deleting, and setItem refuses an item that still
        // belongs to a table, so both are out before either goes back. A missing cell ends up
        // missing in the other row.
        QTableWidgetItem *cellA = takeItem(rowA, column);
        QTableWidgetItem *cellB = takeItem(rowB, column);
        setItem(rowA, column, cellB);
        setItem(rowB, column, cellA);
    }
    updateViewport();
}

void TTableWidget::clearAndUpdate()
{
    QTableWidget::clear();
    updateViewport();
}

void TTableWidget::clearContents()
{
    QTableWidget::clearContents();
    updateViewport();
}

int TTableWidget::cellValue(int row, int column, int role) const
{
    return itemValue(item(row, column), role, m_defaultValue);
}

int TTableWidget::currentValue() const
{
    return itemValue(currentItem(), Qt::UserRole, m_defaultValue);
}

int TTableWidget::currentRowValue(int column) const
{
    // Without a current row this asks for row -1, finds no item and returns the default value.
    return cellValue(currentRow(), column);
}

QString TTableWidget::cellText(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

QString TTableWidget::currentText() const
{
    const QTableWidgetItem *cell = currentItem();
    return cell ? cell->text() : QString();
}

QString TTableWidget::textOfValue(int value, int column) const
{
    return cellText(rowOfValue(value, column), column);
}

int TTableWidget::rowOfValue(int value, int column) const
{
    for (int row = 0; row < rowCount(); ++row) {
        // A missing cell reads as the default value, so a search for that value can stop at a row
        // without an item. Of duplicates the topmost row is found.
        if (cellValue(row, column) == value)
            return row;
    }
    return -1;
}

int TTableWidget::rowOfValueOrFirst(int value, int column) const
{
    const int row = rowOfValue(value, column);
    return row >= 0 || rowCount() == 0 ? row : 0;
}

QList<int> TTableWidget::selectedValues(int column) const
{
    QList<int> values;
    QList<int> rows;
    // selectedRows lists rows selected across their whole width, so a row with single selected
    // cells is left out here.
    for (const QModelIndex &index : selectionModel()->selectedRows(column)) {
        rows.append(index.row());
        values.append(cellValue(index.row(), column));
    }
    const int current = currentRow();
    if (current >= 0 && current < rowCount() && !rows.contains(current))
        values.append(cellValue(current, column));
    return values;
}

int TTableWidget::valueAfterDelete(int column) const
{
    const QList<int> deleted = selectedValues(column);
    const int current = currentRow();
    // Looks down from the current row, then up. With values 1, 2, 3, 4, the last two selected and
    // 4 current, the way up stops at 2. The test is by value, so an unselected row sharing a
    // deleted value is passed over.
    for (int row = qMax(current, 0); row < rowCount(); ++row) {
        const int value = cellValue(row, column);
        if (!deleted.contains(value))
            return value;
    }
    for (int row = current; row >= 0; --row) {
        const int value = cellValue(row, column);
        if (!deleted.contains(value))
            return value;
    }
    return m_defaultValue;
}

int TTableWidget::itemValue(const QTableWidgetItem *item, int role, int defaultValue)
{
    // The default answers for a missing item alone; an item without data in the role gives 0, the
    // conversion of an empty QVariant.
    return item ? item->data(role).toInt() : defaultValue;
}

void TTableWidget::setItemData(QTableWidgetItem *item, int value, int role)
{
    if (item)
        item->setData(role, value);
}

bool TTableWidget::isCellChecked(int row, int column) const
{
    return isItemChecked(item(row, column));
}

bool TTableWidget::isCurrentChecked() const
{
    return isItemChecked(currentItem());
}

void TTableWidget::setCellChecked(int row, int column, bool checked)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    setItemChecked(cell, checked);
}

int TTableWidget::cellCheckState(int row, int column) const
{
    return itemCheckState(item(row, column));
}

int TTableWidget::currentCheckState() const
{
    return itemCheckState(currentItem());
}

void TTableWidget::setCellCheckState(int row, int column, int state)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        // Qt 4's tristate flag: the value 64.
        cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        setItem(row, column, cell);
    }
    setItemCheckState(cell, state);
}

bool TTableWidget::isCellCheckable(int row, int column) const
{
    return isItemCheckable(item(row, column));
}

void TTableWidget::setCellCheckable(int row, int column, bool checkable)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell)
        return;
    setItemFlag(cell, Qt::ItemIsUserCheckable, checkable);
    // An empty value removes the state, and with it the box, which views draw even when the flag
    // is off. The state then reads as unchecked.
    if (!checkable)
        cell->setData(Qt::CheckStateRole, QVariant());
}

QList<int> TTableWidget::checkedValues(int column) const
{
    QList<int> values;
    for (int row = 0; row < rowCount(); ++row) {
        if (isCellChecked(row, column))
            values.append(cellValue(row, column));
    }
    return values;
}

bool TTableWidget::cellHasFlag(int row, int column, Qt::ItemFlag flag) const
{
    return hasFlag(item(row, column), flag);
}

void TTableWidget::setCellFlag(int row, int column, Qt::ItemFlag flag, bool on)
{
    setItemFlag(item(row, column), flag, on);
}

bool TTableWidget::isItemChecked(const QTableWidgetItem *item)
{
    // A partially checked item has state 1, not 2, and so counts as unchecked here and in
    // checkedValues.
    return itemCheckState(item) == Qt::Checked;
}

void TTableWidget::setItemChecked(QTableWidgetItem *item, bool checked)
{
    setItemCheckState(item, checked ? Qt::Checked : Qt::Unchecked);
}

int TTableWidget::itemCheckState(const QTableWidgetItem *item)
{
    return item ? item->data(Qt::CheckStateRole).toInt() : Qt::Unchecked;
}

void TTableWidget::setItemCheckState(QTableWidgetItem *item, int state)
{
    if (item)
        item->setData(Qt::CheckStateRole, state);
}

bool TTableWidget::isItemCheckable(const QTableWidgetItem *item)
{
    return hasFlag(item, Qt::ItemIsUserCheckable);
}

bool TTableWidget::hasFlag(const QTableWidgetItem *item, Qt::ItemFlag flag)
{
    return item && item->flags().testFlag(flag);
}

void TTableWidget::setItemFlag(QTableWidgetItem *item, Qt::ItemFlag flag, bool on)
{
    if (item)
        item->setFlags(on ? item->flags() | flag : item->flags() & ~flag);
}

void TTableWidget::selectValue(int value, int column)
{
    // An unknown value gives row -1 and leaves the table without a current cell.
    setCurrentCell(rowOfValue(value, column), column);
}

void TTableWidget::scrollToCurrent()
{
    scrollTo(currentIndex(), EnsureVisible);
}

void TTableWidget::reselectItemLater(QTableWidgetItem *item)
{
    m_reselectIndex = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    if (item)
        QTimer::singleShot(10, this, &TTableWidget::reselectItem);
}

void TTableWidget::reselectItem()
{
    // Ends here when the item was removed, or when an earlier timer served the request: of two
    // calls within 10 ms, the first timer selects the later item.
    if (!m_reselectIndex.isValid())
        return;
    {
        const TSignalsBlocker signalsBlocker(this);
        setCurrentIndex(m_reselectIndex);
    }
    m_reselectIndex = QPersistentModelIndex();
}

void TTableWidget::setColumnWidth(int column, int width)
{
    if (width <= 0) {
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
        return;
    }
    // The mode changes first, because a stretched section takes no width from code.
    horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    QTableWidget::setColumnWidth(column, width);
}

void TTableWidget::fitColumnToHeader(int column)
{
    const QTableWidgetItem *header = horizontalHeaderItem(column);
    const QFont font = header ? header->font() : QFont();
    const int width = headerTextWidth(font, headerText(column));
    if (horizontalHeader()->sectionSize(column) < width)
        horizontalHeader()->resizeSection(column, width);
}

void TTableWidget::setSizeHint(const QSize &size)
{
    m_sizeHint = size;
    updateGeometry();
}

void TTableWidget::clearHover()
{
    clearViewHover(this);
}

void TTableWidget::updateViewport()
{
    updateViewViewport(this);
}

QSize TTableWidget::sizeHint() const
{
    // A hint counts once neither side is negative, so 0 by 0 is a valid one. The fallback is
    // QWidget's, not the table's own.
    if (m_sizeHint.width() >= 0 && m_sizeHint.height() >= 0)
        return m_sizeHint;
    return QWidget::sizeHint();
}

bool TTableWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        setFont(actualFont(QApplication::font()));
        // The flag is read during polishing, normally just before the first show, so setting it
        // afterwards leaves the row height alone.
        if (m_adjustDefaultRowSize)
            verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize() - 12);
    }
    return QTableWidget::event(event);
}

void TTableWidget::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    if (wordWrap())
        resizeRowsToContents();
    emit resized();
}

int TTableWidget::sizeHintForColumn(int column) const
{
    // Measures the header text in the table's font, whereas fitColumnToHeader takes the font of
    // the header item.
    return qMax(QTableWidget::sizeHintForColumn(column), headerTextWidth(font(), headerText(column)));
}

QString TTableWidget::headerText(int column) const
{
    const QTableWidgetItem *header = horizontalHeaderItem(column);
    return header ? header->text() : QString();
}
