/*
 * Puts the interval table in a group box whose methods mostly forward to a controller built on
 * that table. The controller keeps the level's data and changes the cells; its change signal is
 * passed on as the box's own. The heading's double click goes straight to the controller.
 */
#include "editors/selectors/selectintervalsgrid.h"

#include "editors/selectors/selectintervalsgridcontroller.h"
#include "widgets/tablewidget.h"

#include "ui_selectintervalsgrid.h"

#include <QHeaderView>

TSelectIntervalsGrid::TSelectIntervalsGrid(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::intervals_grid)
{
    ui->setupUi(this);
    // The controller becomes a child of the table and is destroyed with it, so the destructor has
    // nothing to delete for it.
    m_controller = new TSelectIntervalsGridController(ui->grid);
    connect(ui->grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, m_controller,
            &TSelectIntervalsGridController::column_select);
    connect(m_controller, &TSelectIntervalsGridController::intervalChanged, this,
            &TSelectIntervalsGrid::intervalChanged);
}

TSelectIntervalsGrid::~TSelectIntervalsGrid() = default;

void TSelectIntervalsGrid::load(const TLevelIntervalGroup &intervals)
{
    m_controller->load(intervals);
}

void TSelectIntervalsGrid::store(TLevelIntervalGroup &intervals)
{
    m_controller->store(intervals);
}

int TSelectIntervalsGrid::checkedCount(int group) const
{
    return m_controller->checkedCount(group);
}

void TSelectIntervalsGrid::setCompoundEnabled(bool on)
{
    m_controller->setCompoundEnabled(on);
}

void TSelectIntervalsGrid::setGroupEnabled(int group, bool on)
{
    m_controller->setGroupEnabled(group, on);
}

TTableWidget *TSelectIntervalsGrid::grid() const
{
    return ui->grid;
}

void TSelectIntervalsGrid::showEvent(QShowEvent *event)
{
    // Column 0 holds the interval names and is stretched by the controller, so fitting to the
    // heading starts with the first group column.
    for (int column = 1; column < ui->grid->columnCount(); ++column)
        ui->grid->fitColumnToHeader(column);
    QGroupBox::showEvent(event);
}

void TSelectIntervalsGrid::on_bSelect_clicked()
{
    m_controller->setAllChecked(true);
}

void TSelectIntervalsGrid::on_bClear_clicked()
{
    m_controller->setAllChecked(false);
}
