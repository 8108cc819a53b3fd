#ifndef EDITORS_SELECTORS_DURATIONCELLS_H
#define EDITORS_SELECTORS_DURATIONCELLS_H

#include "theory/duration.h"

#include <QList>

class QTableWidget;
class QTableWidgetItem;

// The cells of a durations grid: rows plain, dotted and double-dotted notes,
// then the same as rests; columns breve, whole ... thirty-second. A cell is
// either inactive (no flags, no check state) or a check cell offering one
// duration of the available list, whose index its user role carries. Both
// durations selectors keep their cells through this.
class TDurationCells
{
public:
    static constexpr int rowCount = 6;
    static constexpr int columnCount = 7;
    static constexpr int firstRestRow = 3;

    explicit TDurationCells(QTableWidget *table);

    const QList<TDuration> &available() const { return m_available; }

    // Sets the table's size and fills every cell with an inactive item.
    void createCells();
    // The cell of a duration: none for a value other than breve to
    // thirty-second, more than two dots, or a rest while rests are hidden.
    QTableWidgetItem *cellOf(const TDuration &duration, bool showRests) const;
    // Offers the available durations, then checks the selected ones; each
    // check is reported by the table like a click.
    void load(const QList<TDuration> &available, const QList<TDuration> &selected,
              bool showRests);
    // The available durations of the checked cells, row by row.
    void store(QList<TDuration> &out) const;
    void uncheckAll();
    // Whether the row offers at least one duration.
    bool rowOffered(int row) const;
    // The check cell of the companion of the duration at a checked cell;
    // null when there is none.
    QTableWidgetItem *companionCell(int row, int column, bool showRests) const;

    static bool isCheckCell(const QTableWidgetItem *item);
    static bool isChecked(const QTableWidgetItem *item);
    static void setChecked(QTableWidgetItem *item, bool checked);
    // Checks every check cell of the list, or clears them all when the
    // first of them is checked.
    static void toggleByFirst(const QList<QTableWidgetItem *> &cells);
    // Clears every check cell of the list when all are checked, else
    // checks them all.
    static void toggleByAll(const QList<QTableWidgetItem *> &cells);

    QList<QTableWidgetItem *> rowCells(int row) const;
    QList<QTableWidgetItem *> columnCells(int column) const;
    QList<QTableWidgetItem *> allCells() const;

private:
    QTableWidget *m_table;
    QList<TDuration> m_available;
};

#endif // EDITORS_SELECTORS_DURATIONCELLS_H
