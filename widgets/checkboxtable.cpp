/*
 * Builds on the table widget to check, find and select rows by the int value their cells carry.
 * The operations by value turn the value into a row with rowOfValue() and then act by row; a value
 * without a row changes nothing. Mouse clicks take another path, through the viewport's event
 * filter to m_checkOnClick, which writes to the model directly.
 */
#include "widgets/checkboxtable.h"

#include "widgets/itemviewsupport.h"

TCheckBoxTable::TCheckBoxTable(QWidget *parent)
    : TTableWidget(parent)
{
    keepDisabledSelectionVisible(this);
    viewport()->installEventFilter(this);
}

QTableWidgetItem *TCheckBoxTable::setCheckItem(int row, int column, const QString &text,
                                               int value, bool checked)
{
    QTableWidgetItem *cell = setCell(row, column, text, value, false, false);
    if (column == 0) {
        // The flags are replaced as a whole; without Qt::ItemIsEditable no cell opens an editor.
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        setItemChecked(cell, checked);
    } else {
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    return cell;
}

int TCheckBoxTable::firstCheckedRow(int column) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (isCellChecked(row, column))
            return row;
    }
    return -1;
}

bool TCheckBoxTable::isValueChecked(int value, int column) const
{
    // The column only says where the value is looked up; the check state is read from column 0,
    // which holds the boxes.
    const int row = rowOfValue(value, column);
    return row >= 0 && isCellChecked(row, 0);
}

void TCheckBoxTable::setRowChecked(int row, bool checked, int column)
{
    setItemChecked(item(row, column), checked);
    updateViewport();
}

void TCheckBoxTable::setValueChecked(int value, bool checked, int column)
{
    const int row = rowOfValue(value, column);
    if (row >= 0)
        setRowChecked(row, checked, column);
}

void TCheckBoxTable::setCheckedValues(const QList<int> &values, int column)
{
    // Clears the column first, so exactly the rows found for the values end up checked. With rows
    // 10, 20, 30 and values 20, 99, only the row of 20 is checked and 99 is skipped.
    uncheckAll(column);
    for (int value : values)
        setValueChecked(value, true, column);
    scrollToFirstChecked(EnsureVisible, column);
    updateViewport();
}

void TCheckBoxTable::scrollToFirstChecked(QAbstractItemView::ScrollHint hint, int column)
{
    const int row = firstCheckedRow(column);
    if (row >= 0)
        scrollToItem(item(row, column), hint);
}

void TCheckBoxTable::selectRow(int row)
{
    // Without a current cell currentColumn() is -1, and column 0 is used.
    const int column = qMax(currentColumn(), 0);
    // Qt sends no signal when the current cell stays the same, so it is emitted by hand with equal
    // old and new positions.
    if (row == currentRow())
        emit currentCellChanged(row, column, row, column);
    else
        setCurrentCell(row, column);
}

void TCheckBoxTable::selectFirstChecked(int column)
{
    // With nothing checked firstCheckedRow() gives -1, which becomes row 0.
    selectRow(qMax(firstCheckedRow(column), 0));
}

void TCheckBoxTable::setCellEnabled(int row, int column, bool enabled)
{
    setCellFlag(row, column, Qt::ItemIsEnabled, enabled);
}

bool TCheckBoxTable::eventFilter(QObject *watched, QEvent *event)
{
    // A consumed release must not reach the table, whose delegate could toggle the box a second
    // time.
    if (watched == viewport() && m_checkOnClick.filter(this, event))
        return true;
    return TTableWidget::eventFilter(watched, event);
}

QSize TCheckBoxTable::sizeHint() const
{
    return QSize(20, 20);
}

void TCheckBoxTable::checkAll(int column)
{
    setColumnChecked(column, true);
}

void TCheckBoxTable::uncheckAll(int column)
{
    setColumnChecked(column, false);
}

void TCheckBoxTable::setColumnChecked(int column, bool checked)
{
    for (int row = 0; row < rowCount(); ++row)
        setItemChecked(item(row, column), checked);
    updateViewport();
}
