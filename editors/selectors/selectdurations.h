#ifndef EDITORS_SELECTORS_SELECTDURATIONS_H
#define EDITORS_SELECTORS_SELECTDURATIONS_H

#include "editors/selectors/durationcells.h"

#include <QWidget>

#include <memory>

class QTableWidgetItem;
class TDurationsHeader;
class TTableWidget;

namespace Ui {
class select_durations;
}

// The grid in which a rhythm level editor ticks the note values a level
// uses: one row per kind (notes and rests, plain, dotted and double
// dotted), one column per value from the breve to the thirty-second, with
// pictures of the values as column headings. Only the offered durations
// have a check cell. A click on an unchecked cell checks it at once;
// unchecking takes a click on the current cell. Checking a duration also
// checks its companion. A double click on a heading (or on the corner)
// checks or clears that row or column (or everything) as its first cell
// says.
class TSelectDurations : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool showRests READ showRests WRITE setShowRests)

public:
    explicit TSelectDurations(QWidget *parent = nullptr);
    ~TSelectDurations() override;

    void load(const QList<TDuration> &available, const QList<TDuration> &selected);
    void store(QList<TDuration> &out) const;
    void uncheckAll();
    QTableWidgetItem *cellOf(const TDuration &duration) const;

    bool showRests() const;
    void setShowRests(bool show);

    TTableWidget *table() const;
    TDurationsHeader *header() const { return m_header; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_Durations_cellChanged(int row, int column);
    void onAllDoubleClicked();
    void onColDoubleClicked(int column);
    void onRowDoubleClicked(int row);

private:
    void applyRestRows();

    std::unique_ptr<Ui::select_durations> ui;
    std::unique_ptr<TDurationCells> m_cells;
    TDurationsHeader *m_header;
    QWidget *m_cornerButton = nullptr;
    bool m_showRests = true;
    bool m_busy = true;
    bool m_pressOnCurrent = false;
};

#endif // EDITORS_SELECTORS_SELECTDURATIONS_H
