/*
 * Keeps a table of checkable cells in step with a list of durations. createCells has to run first,
 * since the other methods work on the items it puts into the table. load then remembers the
 * available list, opens a cell for each duration that has a place and notes the list index in that
 * cell. store and companionCell go back from a cell to its duration through this index, so it has
 * a meaning only for the list of the last load.
 */
#include "editors/selectors/durationcells.h"

#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int inactiveValue = -1;
constexpr int maxDots = 2;

void makeInactive(QTableWidgetItem *item)
{
    item->setFlags(Qt::NoItemFlags);
    // An invalid variant removes the check box itself; an unchecked state would still draw one.
    // The user role keeps its old index, which is not read while the cell is inactive.
    item->setData(Qt::CheckStateRole, QVariant());
}

} // namespace

TDurationCells::TDurationCells(QTableWidget *table) : m_table(table) {}

void TDurationCells::createCells()
{
    m_table->setColumnCount(columnCount);
    m_table->setRowCount(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::NoItemFlags);
            item->setData(Qt::UserRole, inactiveValue);
            m_table->setItem(row, column, item);
        }
    }
}

QTableWidgetItem *TDurationCells::cellOf(const TDuration &duration, bool showRests) const
{
    // Column 0 is the breve, so the shift by one places a whole note, with value index 0, in
    // column 1.
    const int column = durationValueIndex(duration) + 1;
    if (column < 0 || column >= columnCount || duration.dotted < 0 || duration.dotted > maxDots)
        return nullptr;
    if (duration.rest && !showRests)
        return nullptr;
    // A dotted note lands in row 1, a dotted rest in row 1 + 3 = 4.
    const int row = duration.dotted + (duration.rest ? firstRestRow : 0);
    return m_table->item(row, column);
}

void TDurationCells::load(const QList<TDuration> &available, const QList<TDuration> &selected,
                          bool showRests)
{
    m_available = available;
    // Resetting every cell first keeps offers and checks of the previous list from surviving into
    // this one.
    for (QTableWidgetItem *item : allCells())
        makeInactive(item);
    for (int k = 0; k < m_available.size(); ++k) {
        QTableWidgetItem *item = cellOf(m_available.at(k), showRests);
        if (!item)
            continue;
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        // If two available durations fall on the same cell, the later index replaces the earlier
        // one.
        item->setData(Qt::UserRole, k);
    }
    for (const TDuration &duration : selected) {
        QTableWidgetItem *item = cellOf(duration, showRests);
        // A selected duration that has no cell or is not offered is dropped here, so a later store
        // does not return it.
        if (isCheckCell(item))
            item->setCheckState(Qt::Checked);
    }
}

void TDurationCells::store(QList<TDuration> &out) const
{
    out.clear();
    for (const QTableWidgetItem *item : allCells()) {
        if (isChecked(item))
            out.append(m_available.value(item->data(Qt::UserRole).toInt()));
    }
}

void TDurationCells::uncheckAll()
{
    for (QTableWidgetItem *item : allCells()) {
        if (isCheckCell(item))
            item->setCheckState(Qt::Unchecked);
    }
}

bool TDurationCells::rowOffered(int row) const
{
    const QList<QTableWidgetItem *> cells = rowCells(row);
    return std::any_of(cells.begin(), cells.end(), isCheckCell);
}

QTableWidgetItem *TDurationCells::companionCell(int row, int column, bool showRests) const
{
    const QTableWidgetItem *item = m_table->item(row, column);
    if (!isChecked(item))
        return nullptr;
    const int index = item->data(Qt::UserRole).toInt();
    if (index < 0 || index >= m_available.size())
        return nullptr;
    // The companion is an index into the same available list; one outside the list counts as no
    // companion.
    const int companion = m_available.at(index).companionIndex;
    if (companion < 0 || companion >= m_available.size())
        return nullptr;
    QTableWidgetItem *cell = cellOf(m_available.at(companion), showRests);
    return isCheckCell(cell) ? cell : nullptr;
}

bool TDurationCells::isCheckCell(const QTableWidgetItem *item)
{
    // Null is accepted, so the results of cellOf and of the table's item lookup can be passed in
    // directly.
    return item && (item->flags() & Qt::ItemIsUserCheckable) && (item->flags() & Qt::ItemIsEnabled);
}

bool TDurationCells::isChecked(const QTableWidgetItem *item)
{
    return isCheckCell(item) && item->checkState() == Qt::Checked;
}

void TDurationCells::setChecked(QTableWidgetItem *item, bool checked)
{
    if (isCheckCell(item))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TDurationCells::toggleByFirst(const QList<QTableWidgetItem *> &cells)
{
    const auto first = std::find_if(cells.begin(), cells.end(), isCheckCell);
    if (first == cells.end())
        return;
    // The new state is settled before the loop, because the loop changes the first cell too. Cells
    // that are checked, clear, clear all end up clear here, while toggleByAll would check all
    // three.
    const bool check = !isChecked(*first);
    for (QTableWidgetItem *item : cells)
        setChecked(item, check);
}

void TDurationCells::toggleByAll(const QList<QTableWidgetItem *> &cells)
{
    // A list without check cells stays at true, which does no harm: setChecked then skips each of
    // its cells.
    bool allChecked = true;
    for (const QTableWidgetItem *item : cells) {
        if (isCheckCell(item) && !isChecked(item))
            allChecked = false;
    }
    for (QTableWidgetItem *item : cells)
        setChecked(item, !allChecked);
}

QList<QTableWidgetItem *> TDurationCells::rowCells(int row) const
{
    QList<QTableWidgetItem *> cells;
    for (int column = 0; column < columnCount; ++column)
        cells.append(m_table->item(row, column));
    return cells;
}

QList<QTableWidgetItem *> TDurationCells::columnCells(int column) const
{
    QList<QTableWidgetItem *> cells;
    for (int row = 0; row < rowCount; ++row)
        cells.append(m_table->item(row, column));
    return cells;
}

QList<QTableWidgetItem *> TDurationCells::allCells() const
{
    QList<QTableWidgetItem *> cells;
    for (int row = 0; row < rowCount; ++row)
        cells.append(rowCells(row));
    return cells;
}
