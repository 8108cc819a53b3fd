#ifndef EDITORS_SELECTORS_SELECTDURATIONSGRIDCONTROLLER_H
#define EDITORS_SELECTORS_SELECTDURATIONSGRIDCONTROLLER_H

#include "editors/selectors/durationcells.h"

#include <QObject>

#include <array>
#include <memory>

class QTableWidgetItem;
class TCenteredCheckBox;
class TTableWidget;

// The durations grid run on a table that a form lays out itself (the form
// gives the row headings): the same cells and companion rule as
// TSelectDurations, centred check boxes, rows without offered durations
// hidden, and a click on a heading that checks the whole row or column, or
// clears it when all of it is checked.
class TSelectDurationsGridController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showRests READ showRests WRITE setShowRests)

public:
    // The table becomes the parent.
    explicit TSelectDurationsGridController(TTableWidget *table);
    ~TSelectDurationsGridController() override;

    void load(const QList<TDuration> &available, const QList<TDuration> &selected);
    void store(QList<TDuration> &out) const;
    void uncheckAll();
    QTableWidgetItem *cellOf(const TDuration &duration) const;

    bool showRests() const;
    void setShowRests(bool show);

private slots:
    void grid_cellChanged(int row, int column);
    void grid_colClicked(int column);
    void grid_rowClicked(int row);

private:
    void applyRowVisibility();

    TTableWidget *m_table;
    std::unique_ptr<TDurationCells> m_cells;
    TCenteredCheckBox *m_delegate;
    std::array<bool, TDurationCells::rowCount> m_rowOffered{};
    bool m_showRests = true;
    bool m_busy = true;
};

#endif // EDITORS_SELECTORS_SELECTDURATIONSGRIDCONTROLLER_H
