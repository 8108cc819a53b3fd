/*
 * Keeps a table of ticks in step with a level's list of entries. load copies the level into
 * m_intervals and builds the cells from its offered lists; afterwards row r stands for
 * offeredIntervals[r] and column c for offeredGroups[c - 1], and the other methods translate
 * through that copy. Bulk changes that end in finishBulkChange first lower m_signalAllowed, so
 * that their many cell changes come out as one intervalChanged. A user's tick reaches the same
 * signal through itemChanged.
 */
#include "editors/selectors/selectintervalsgridcontroller.h"

#include "core/centeredcheckbox.h"
#include "widgets/tablewidget.h"

#include <QHeaderView>

namespace {

constexpr int gridColumnWidth = 50;
constexpr int gridHarmonicColumnWidth = 72;

// A unison has no cell in these columns: it cannot go down.
bool isDescendingGroup(int group)
{
    return group == 2 || group == 5 || group == 7 || group == 9;
}

} // namespace

TSelectIntervalsGridController::TSelectIntervalsGridController(TTableWidget *table)
    : QObject(table), m_table(table), m_delegate(new TCenteredCheckBox(this))
{
    connect(m_table, &QTableWidget::itemChanged, this,
            &TSelectIntervalsGridController::on_grid_itemChanged);
}

// The name column shifts the groups by one: with offered groups {0, 3}, group 3 has index 1 and so
// column 2. A group that is not offered gives -1, which callers must test before they use the
// result as a column.
int TSelectIntervalsGridController::columnOfGroup(int group) const
{
    const int index = m_intervals.offeredGroups.indexOf(group);
    return index < 0 ? -1 : index + 1;
}

// The item of a cell that can carry a tick, enabled or not; null for a
// dead unison cell or a missing one.
QTableWidgetItem *TSelectIntervalsGridController::checkCell(int row, int column) const
{
    QTableWidgetItem *item = m_table->item(row, column);
    return item && TTableWidget::hasFlag(item, Qt::ItemIsUserCheckable) ? item : nullptr;
}

// The tick is cleared on disabling, so a cell that is enabled again later starts empty instead of
// bringing back its former tick.
void TSelectIntervalsGridController::setCellEnabled(QTableWidgetItem *item, bool on)
{
    TTableWidget::setItemFlag(item, Qt::ItemIsEnabled, on);
    if (!on)
        item->setCheckState(Qt::Unchecked);
}

// Ends a bulk change begun by lowering m_signalAllowed. The flag must be raised on each path that
// lowered it, or later ticks by the user would go unreported.
void TSelectIntervalsGridController::finishBulkChange()
{
    m_table->updateViewport();
    m_signalAllowed = true;
    emit intervalChanged();
}

void TSelectIntervalsGridController::load(const TLevelIntervalGroup &intervals)
{
    // Filling cells and setting their states makes the table emit itemChanged many times; the flag
    // holds these back until the grid is complete.
    m_signalAllowed = false;
    m_table->clearAndUpdate();
    m_table->setRowCount(0);
    // The copy must be in place before the columns are built, because columnOfGroup looks groups
    // up in it.
    m_intervals = intervals;

    const QList<int> &groups = m_intervals.offeredGroups;
    QStringList headings{tr("Interval")};
    for (int group : groups)
        headings.append(TLevelIntervalGroup::groupName(group));
    m_table->setColumnCount(headings.size());
    m_table->setHorizontalHeaderLabels(headings);

    QHeaderView *header = m_table->horizontalHeader();
    header->setDefaultSectionSize(gridColumnWidth);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setHighlightSections(false);
    // The column is -1 when the harmonic group is not offered, and then no section is widened.
    const int harmonicColumn = columnOfGroup(TLevelIntervalGroup::Harmonic);
    if (harmonicColumn > 0)
        header->resizeSection(harmonicColumn, gridHarmonicColumnWidth);
    for (int column = 1; column <= groups.size(); ++column)
        m_table->setItemDelegateForColumn(column, m_delegate);
    m_table->verticalHeader()->hide();

    const QList<TIntervalNameClass::Type> &rows = m_intervals.offeredIntervals;
    m_table->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        auto *name = new QTableWidgetItem(intervalShortName(rows[row]));
        name->setData(Qt::UserRole, int(rows[row]));
        name->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, 0, name);
        // An interval of zero steps is a unison. In a descending column its cell gets no flags at
        // all, so checkCell returns null for it and the loops over the grid pass it by.
        const bool unison = intervalSteps(rows[row]) == 0;
        for (int column = 1; column <= groups.size(); ++column) {
            auto *cell = new QTableWidgetItem;
            if (unison && isDescendingGroup(groups[column - 1])) {
                cell->setFlags(Qt::NoItemFlags);
            } else {
                // New cells start enabled and clear, so a load undoes earlier disabling;
                // setCompoundEnabled and setGroupEnabled have to be called after it.
                cell->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
                cell->setCheckState(Qt::Unchecked);
            }
            m_table->setItem(row, column, cell);
        }
    }

    // Entries whose group or interval is not offered have no cell and are skipped. As store
    // rebuilds the entries from the cells, they do not come back from there.
    for (const TLevelIntervalItem &entry : m_intervals.entries) {
        const int column = columnOfGroup(entry.group);
        const int row = rows.indexOf(entry.interval);
        if (column < 0 || row < 0)
            continue;
        QTableWidgetItem *cell = checkCell(row, column);
        if (cell && TTableWidget::hasFlag(cell, Qt::ItemIsEnabled))
            cell->setCheckState(Qt::Checked);
    }
    finishBulkChange();
}

// Builds the entries anew from cells that are both enabled and ticked. With offered groups {0, 3},
// a tick in row 2, column 2 becomes an entry of group 3 and offeredIntervals[2]. The row limit
// takes in both the table and the offered list, so neither is read past its end.
void TSelectIntervalsGridController::store(TLevelIntervalGroup &out)
{
    m_intervals.entries.clear();
    const QList<int> &groups = m_intervals.offeredGroups;
    for (int row = 0; row < m_table->rowCount() && row < m_intervals.offeredIntervals.size();
         ++row) {
        for (int column = 1; column <= groups.size(); ++column) {
            const QTableWidgetItem *cell = checkCell(row, column);
            if (cell && TTableWidget::hasFlag(cell, Qt::ItemIsEnabled)
                && cell->checkState() == Qt::Checked)
                m_intervals.entries.append(
                    TLevelIntervalItem(groups[column - 1], m_intervals.offeredIntervals[row]));
        }
    }
    out.entries = m_intervals.entries;
}

void TSelectIntervalsGridController::setAllChecked(bool on)
{
    m_signalAllowed = false;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        for (int column = 1; column < m_table->columnCount(); ++column) {
            QTableWidgetItem *cell = checkCell(row, column);
            if (cell && TTableWidget::hasFlag(cell, Qt::ItemIsEnabled))
                cell->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    finishBulkChange();
}

int TSelectIntervalsGridController::checkedCount(int group) const
{
    const int column = columnOfGroup(group);
    if (column < 0)
        return 0;
    int count = 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *cell = checkCell(row, column);
        if (cell && TTableWidget::hasFlag(cell, Qt::ItemIsEnabled)
            && cell->checkState() == Qt::Checked)
            ++count;
    }
    return count;
}

// Works on the cells alone and keeps no record of the setting. Where a compound row meets a
// group's column, this call and setGroupEnabled touch the same cell, and the later one decides.
void TSelectIntervalsGridController::setCompoundEnabled(bool on)
{
    m_signalAllowed = false;
    const QList<TIntervalNameClass::Type> &rows = m_intervals.offeredIntervals;
    for (int row = 0; row < m_table->rowCount() && row < rows.size(); ++row) {
        if (!isCompoundInterval(rows[row]))
            continue;
        for (int column = 1; column < m_table->columnCount(); ++column) {
            if (QTableWidgetItem *cell = checkCell(row, column))
                setCellEnabled(cell, on);
        }
    }
    finishBulkChange();
}

void TSelectIntervalsGridController::setGroupEnabled(int group, bool on)
{
    const int column = columnOfGroup(group);
    // Returns before the flag is lowered, so a group that is not offered changes nothing and emits
    // nothing.
    if (column < 0)
        return;
    m_signalAllowed = false;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (QTableWidgetItem *cell = checkCell(row, column))
            setCellEnabled(cell, on);
    }
    finishBulkChange();
}

void TSelectIntervalsGridController::column_select(int column)
{
    if (column <= 0 || column >= m_table->columnCount())
        return;
    // The first usable cell decides for the whole column: if it is ticked the column is cleared,
    // even when the cells below are empty; if it is clear all usable cells are ticked. The state
    // is settled before any cell changes.
    Qt::CheckState state = Qt::Checked;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *cell = checkCell(row, column);
        if (cell && TTableWidget::hasFlag(cell, Qt::ItemIsEnabled)) {
            if (cell->checkState() == Qt::Checked)
                state = Qt::Unchecked;
            break;
        }
    }
    // m_signalAllowed is not lowered here, so each cell whose state changes is reported through
    // on_grid_itemChanged.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *cell = checkCell(row, column);
        if (cell && TTableWidget::hasFlag(cell, Qt::ItemIsEnabled))
            cell->setCheckState(state);
    }
    m_table->updateViewport();
}

void TSelectIntervalsGridController::on_grid_itemChanged()
{
    if (m_signalAllowed)
        emit intervalChanged();
}
