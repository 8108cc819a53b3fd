/*
 * A list whose rows carry an integer under Qt::UserRole, so callers can work with values instead
 * of rows. Lookups scan from the top and return the first match, or -1, and the item helpers
 * accept null, which lets a failed lookup pass straight through them. Bulk changes hold a guard on
 * m_updating while they run and repaint the viewport afterwards. Filling the list reuses existing
 * items and carries selection and check marks over by value.
 */
#include "widgets/listwidget.h"

#include "core/base/signalsblocker.h"
#include "core/formutilities.h"
#include "core/updatesblocker.h"
#include "widgets/itemviewsupport.h"

#include <QApplication>
#include <QMouseEvent>

TListWidget::TListWidget(QWidget *parent)
    : QListWidget(parent)
{
    prepareItemView(this);
}

int TListWidget::setItems(const QList<TIntText> &items, int selectValue, int noValue,
                          bool checkable)
{
    // The fallback is the first row, or -1 for an empty list. If several pairs hold the wanted
    // value, the last of them is selected, since the loop does not stop at a match.
    int result = items.isEmpty() ? -1 : 0;
    {
        const TUpdatesBlocker updatesBlocker(this);
        const TSignalsBlocker signalsBlocker(this);
        QList<int> checked;
        // Checked and current values have to be read before the loop, which overwrites the items,
        // and before the selection model is reset. With values 5, 7, 9, current value 7 and both
        // selectValue and noValue 0, row 1 ends up selected again.
        if (checkable)
            checked = checkedValues();
        if (selectValue <= noValue)
            selectValue = currentValue(noValue);
        {
            const TBusyGuard updating(&m_updating);
            selectionModel()->reset();
            for (int i = 0; i < items.size(); ++i) {
                const TIntText &pair = items.at(i);
                if (pair.value == selectValue)
                    result = i;
                const bool isChecked = checkable && checked.contains(pair.value);
                // Existing rows are rewritten in place, and only rows beyond the old count are
                // created.
                QListWidgetItem *existing = item(i);
                if (!existing) {
                    addItem(pair.text, pair.value, isChecked, checkable);
                    continue;
                }
                setItemText(existing, pair.text);
                setItemValue(existing, pair.value);
                setItemFlag(existing, Qt::ItemIsUserCheckable, checkable);
                if (checkable)
                    setItemChecked(existing, isChecked);
            }
            // Surplus rows go from the end, so the remaining row numbers stay valid. takeItem
            // hands over ownership, hence the delete.
            for (int row = count() - 1; row >= items.size(); --row)
                delete takeItem(row);
        }
        scrollToTop();
        setCurrentRow(result);
        if (result > 0)
            scrollToItem(item(result));
    }
    // Runs after the blockers' scope has ended, so the repaint request is not made while updates
    // are blocked. Signals were blocked as well, so the caller learns the new row from the return
    // value.
    updateViewport();
    return result;
}

QListWidgetItem *TListWidget::addItem(const QString &text, int value, bool checked,
                                      bool checkable)
{
    const TBusyGuard updating(&m_updating);
    // The item is filled before it joins the list, so its set-up does not emit itemChanged.
    auto *newItem = new QListWidgetItem;
    newItem->setText(text);
    newItem->setToolTip(longTextToolTip(text, m_toolTipLength));
    setItemValue(newItem, value);
    if (checkable) {
        setItemFlag(newItem, Qt::ItemIsUserCheckable, true);
        // A check box is drawn once an item has a check state, so an unchecked item needs an
        // explicit Qt::Unchecked as well.
        setItemChecked(newItem, checked);
    }
    QListWidget::addItem(newItem);
    return newItem;
}

void TListWidget::appendItem(QListWidgetItem *item)
{
    if (!item)
        return;
    // A shorter text leaves the tooltip the caller gave the item, whereas addItem and setItemText
    // replace it. The list takes ownership of the item.
    if (m_toolTipLength > 0 && item->text().length() >= m_toolTipLength)
        item->setToolTip(item->text());
    QListWidget::addItem(item);
}

void TListWidget::setItemText(QListWidgetItem *item, const QString &text)
{
    if (!item)
        return;
    item->setText(text);
    item->setToolTip(longTextToolTip(text, m_toolTipLength));
}

void TListWidget::setValueText(int value, const QString &text)
{
    // For an unknown value the row is -1 and item() returns null, which setItemText ignores.
    setItemText(item(rowOfValue(value)), text);
}

void TListWidget::setToolTipLength(int length)
{
    m_toolTipLength = length;
    // Applied to all rows, so it also replaces tooltips that callers had set on their own items.
    for (int row = 0; row < count(); ++row)
        item(row)->setToolTip(longTextToolTip(item(row)->text(), length));
}

void TListWidget::moveItem(int from, int to)
{
    if (from == to)
        return;
    // The target counts after removal, so it is the row where the item ends up: moving row 0 of A,
    // B, C, D to 2 gives B, C, A, D. An invalid source row yields null and changes nothing.
    if (QListWidgetItem *moved = takeItem(from)) {
        insertItem(to, moved);
        updateViewport();
    }
}

void TListWidget::clear()
{
    const TBusyGuard updating(&m_updating);
    QListWidget::clear();
    updateViewport();
}

int TListWidget::valueAt(int row, int defaultValue) const
{
    return itemValue(item(row), defaultValue);
}

int TListWidget::currentValue(int defaultValue) const
{
    return itemValue(currentItem(), defaultValue);
}

QString TListWidget::currentText() const
{
    const QListWidgetItem *current = currentItem();
    return current ? current->text() : QString();
}

QString TListWidget::valueText(int value) const
{
    const QListWidgetItem *found = item(rowOfValue(value));
    return found ? found->text() : tr("Value %1").arg(value);
}

int TListWidget::rowOfValue(int value) const
{
    for (int row = 0; row < count(); ++row) {
        // An item without a stored value reads as 0, so a search for 0 finds it too.
        if (itemValue(item(row), 0) == value)
            return row;
    }
    return -1;
}

int TListWidget::rowOfValueOrFirst(int value) const
{
    const int row = rowOfValue(value);
    // An unknown value falls back to row 0; only an empty list gives -1.
    return row >= 0 || count() == 0 ? row : 0;
}

int TListWidget::rowOfText(const QString &text) const
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->text().compare(text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

int TListWidget::rowOfTextOrFirst(const QString &text) const
{
    const int row = rowOfText(text);
    return row >= 0 || count() == 0 ? row : 0;
}

int TListWidget::rowOfItem(QListWidgetItem *item) const
{
    // An item of another list, or of none, counts as not found.
    return item && item->listWidget() == this ? row(item) : -1;
}

QList<int> TListWidget::selectedValues(int defaultValue) const
{
    QList<int> values;
    // The values come in the order the selection model reports, which need not be the order of the
    // rows.
    for (const QModelIndex &index : selectionModel()->selectedRows(0))
        values.append(valueAt(index.row(), defaultValue));
    return values;
}

bool TListWidget::isMultiRowSelection() const
{
    const QItemSelection selection = selectionModel()->selection();
    // Looks at ranges instead of listing rows: rows 1 and 4 picked separately are two ranges, rows
    // 2 to 3 are one range of height 2.
    return selection.size() > 1 || (selection.size() == 1 && selection.first().height() >= 2);
}

// Prefers the row below, then the one above. With values 3, 8, 12, the neighbour of 8 is 12 and
// that of 12 is 8; a single row gives noValue. A value not in the list is replaced by the current
// row as the starting point.
int TListWidget::neighbourValue(int value, int noValue) const
{
    int row = rowOfValue(value);
    if (row < 0)
        row = currentRow();
    if (const QListWidgetItem *below = item(row + 1)) {
        const int belowValue = itemValue(below, 0);
        if (belowValue != noValue)
            return belowValue;
    }
    if (const QListWidgetItem *above = item(row - 1))
        return itemValue(above, 0);
    return noValue;
}

bool TListWidget::isRowChecked(int row) const
{
    return isItemChecked(item(row));
}

bool TListWidget::isCurrentChecked() const
{
    return isItemChecked(currentItem());
}

bool TListWidget::isValueChecked(int value) const
{
    return isRowChecked(rowOfValue(value));
}

int TListWidget::firstCheckedRow() const
{
    for (int row = 0; row < count(); ++row) {
        if (isRowChecked(row))
            return row;
    }
    return -1;
}

QList<int> TListWidget::checkedValues() const
{
    QList<int> values;
    for (int row = 0; row < count(); ++row) {
        if (isRowChecked(row))
            values.append(valueAt(row, 0));
    }
    return values;
}

void TListWidget::setRowChecked(int row, bool checked)
{
    QListWidgetItem *found = item(row);
    if (!found)
        return;
    const TBusyGuard updating(&m_updating);
    setItemChecked(found, checked);
    updateViewport();
}

void TListWidget::setValueChecked(int value, bool checked)
{
    const int row = rowOfValue(value);
    if (row >= 0)
        setRowChecked(row, checked);
}

void TListWidget::setCheckedValues(const QList<int> &values)
{
    // Old marks go first, so the result is exactly the given set. Values not in the list are
    // skipped, and duplicates make no difference.
    uncheckAll();
    for (int value : values)
        setValueChecked(value, true);
    selectFirstChecked();
    updateViewport();
}

void TListWidget::selectRow(int row)
{
    // Scrolling starts from the top, so the final position does not depend on where the list stood
    // before. Row -1 leaves no current item.
    scrollToTop();
    setCurrentRow(row);
    if (row > 0 && item(row))
        scrollToItem(item(row));
}

int TListWidget::selectValue(int value)
{
    const int row = rowOfValueOrFirst(value);
    selectRow(row);
    return row;
}

int TListWidget::selectFirstChecked()
{
    int row = firstCheckedRow();
    // Without a checked row the first one is selected; an empty list gives -1.
    if (row < 0 && count() > 0)
        row = 0;
    selectRow(row);
    if (row >= 0)
        scrollToItem(item(row));
    return row;
}

void TListWidget::clearHover()
{
    clearViewHover(this);
}

void TListWidget::updateViewport()
{
    updateViewViewport(this);
}

int TListWidget::itemValue(const QListWidgetItem *item, int defaultValue)
{
    return item ? item->data(Qt::UserRole).toInt() : defaultValue;
}

void TListWidget::setItemValue(QListWidgetItem *item, int value)
{
    if (item)
        item->setData(Qt::UserRole, value);
}

bool TListWidget::isItemChecked(const QListWidgetItem *item)
{
    return item && item->checkState() == Qt::Checked;
}

void TListWidget::setItemChecked(QListWidgetItem *item, bool checked)
{
    if (item)
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TListWidget::setItemFlag(QListWidgetItem *item, Qt::ItemFlag flag, bool on)
{
    // Only the given flag changes; the item's other flags are kept.
    if (item)
        item->setFlags(on ? item->flags() | flag : item->flags() & ~flag);
}

bool TListWidget::hasFlag(const QListWidgetItem *item, Qt::ItemFlag flag)
{
    return item && item->flags().testFlag(flag);
}

QSize TListWidget::sizeHint() const
{
    // A small fixed hint, independent of the contents, leaves the real size to the layout.
    return QSize(20, 20);
}

void TListWidget::checkAll()
{
    setCheckStates(true);
}

void TListWidget::uncheckAll()
{
    setCheckStates(false);
}

void TListWidget::hideAll()
{
    setItemsHidden(true);
}

void TListWidget::showAll()
{
    setItemsHidden(false);
}

void TListWidget::setCheckStates(bool checked)
{
    const TBusyGuard updating(&m_updating);
    // Hidden rows are included.
    for (int row = 0; row < count(); ++row)
        setItemChecked(item(row), checked);
    updateViewport();
}

void TListWidget::setItemsHidden(bool hidden)
{
    const TBusyGuard updating(&m_updating);
    for (int row = 0; row < count(); ++row)
        item(row)->setHidden(hidden);
    updateViewport();
}

bool TListWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        setFont(actualFont(QApplication::font()));
    return QListWidget::event(event);
}

void TListWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The base class would move or extend the selection while the left button is held down, so
    // such moves stop here unless dragging is enabled.
    if (!dragEnabled() && (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}
