#ifndef EDITORS_SELECTORS_SELECTINTERVALSGRIDCONTROLLER_H
#define EDITORS_SELECTORS_SELECTINTERVALSGRIDCONTROLLER_H

#include "data/levels/levelintervalgroup.h"

#include <QObject>

class QTableWidgetItem;
class TCenteredCheckBox;
class TTableWidget;

// Runs the interval grid on a table it does not own: one row per offered
// interval (its short name in column 0), one tick column per offered group.
// A ticked cell is an (group, interval) entry of the level. The unison has
// no cell in a descending column.
class TSelectIntervalsGridController : public QObject
{
    Q_OBJECT

public:
    // The table becomes the parent.
    explicit TSelectIntervalsGridController(TTableWidget *table);

    // Rebuilds the table from the offered lists and ticks the entries it
    // can show; emits intervalChanged once.
    void load(const TLevelIntervalGroup &intervals);
    // Replaces out's entries by the ticked cells, row by row; its offered
    // lists stay as they are.
    void store(TLevelIntervalGroup &out);
    void setAllChecked(bool on);
    // Ticked cells of the group's (first) column; 0 for a group with none.
    int checkedCount(int group) const;
    // Disabling unticks; each call emits intervalChanged once.
    void setCompoundEnabled(bool on);
    void setGroupEnabled(int group, bool on);

public slots:
    // Ticks the whole column, or clears it when its first usable cell is
    // ticked; column 0 is ignored.
    void column_select(int column);

signals:
    void intervalChanged();

private slots:
    void on_grid_itemChanged();

private:
    int columnOfGroup(int group) const;
    QTableWidgetItem *checkCell(int row, int column) const;
    void setCellEnabled(QTableWidgetItem *item, bool on);
    void finishBulkChange();

    TTableWidget *m_table;
    TCenteredCheckBox *m_delegate;
    TLevelIntervalGroup m_intervals;
    bool m_signalAllowed = true;
};

#endif // EDITORS_SELECTORS_SELECTINTERVALSGRIDCONTROLLER_H
