#ifndef EDITORS_SELECTORS_SELECTINTERVALSGRID_H
#define EDITORS_SELECTORS_SELECTINTERVALSGRID_H

#include <QGroupBox>

#include <memory>

class TLevelIntervalGroup;
class TSelectIntervalsGridController;
class TTableWidget;

namespace Ui {
class intervals_grid;
}

// The box in which a level editor ticks the intervals a level asks, one
// column per interval group, with "All" and "None" buttons; a double click
// on a group's heading ticks or clears its column. The editors give its
// title through the group box's "title" property.
class TSelectIntervalsGrid : public QGroupBox
{
    Q_OBJECT

public:
    explicit TSelectIntervalsGrid(QWidget *parent = nullptr);
    ~TSelectIntervalsGrid() override;

    void load(const TLevelIntervalGroup &intervals);
    void store(TLevelIntervalGroup &intervals);
    int checkedCount(int group) const;
    void setCompoundEnabled(bool on);
    void setGroupEnabled(int group, bool on);

    TTableWidget *grid() const;

signals:
    void intervalChanged();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_bSelect_clicked();
    void on_bClear_clicked();

private:
    std::unique_ptr<Ui::intervals_grid> ui;
    TSelectIntervalsGridController *m_controller;
};

#endif // EDITORS_SELECTORS_SELECTINTERVALSGRID_H
