#include "editors/selectors/selectdaterange.h"

#include "data/session/daterangelist.h"

#include <QEvent>

#include "ui_selectdaterange.h"

namespace {

// Until it is filled the list asks for no room; filled, for all of its
// rows, and it is never cut below this many.
const QSize emptyPresetListSize(20, 20);
constexpr int presetListLeastRows = 5;

} // namespace

TSelectDateRange::TSelectDateRange(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::formSelectDateRange)
{
    ui->setupUi(this);
    ui->presetRange->hide();
    ui->presetRange->setSizeHint(emptyPresetListSize);
    connect(ui->dateStart, &QDateEdit::dateChanged, this, &TSelectDateRange::dateRangeChanged);
    connect(ui->dateFinish, &QDateEdit::dateChanged, this, &TSelectDateRange::dateRangeChanged);
}

TSelectDateRange::~TSelectDateRange() = default;

void TSelectDateRange::showPresets()
{
    showPresets(QDate::currentDate());
}

void TSelectDateRange::showPresets(const QDate &today)
{
    m_today = today;
    ui->presetRange->show();
    ui->presetRange->setItems(TDateRangeList::presetItems(), TDateRange::All, -1);
    fitPresetList();
}

void TSelectDateRange::fitPresetList()
{
    TTableWidget *list = ui->presetRange;
    const int rows = list->rowCount();
    if (rows == 0)
        return;
    const int frame = 2 * list->frameWidth();
    const int rowHeight = list->rowHeight(0);
    list->setMinimumHeight(qMin(rows, presetListLeastRows) * rowHeight + frame);
    const QAbstractItemView *view = list;
    list->setSizeHint(QSize(view->sizeHintForColumn(0) + frame, rows * rowHeight + frame));
    list->updateGeometry();
}

void TSelectDateRange::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        fitPresetList();
}

void TSelectDateRange::setPreset(int preset)
{
    const int row = ui->presetRange->rowOfValue(preset);
    ui->presetRange->setCurrentCell(row >= 0 ? row : 0, 0);
}

int TSelectDateRange::preset() const
{
    return ui->presetRange->currentItem() ? ui->presetRange->currentValue() : TDateRange::All;
}

bool TSelectDateRange::isAll() const
{
    return preset() == TDateRange::All;
}

QDate TSelectDateRange::startDate() const
{
    return ui->dateStart->date();
}

QDate TSelectDateRange::finishDate() const
{
    return ui->dateFinish->date();
}

void TSelectDateRange::setAllowAll(bool allow)
{
    const int row = ui->presetRange->rowOfValue(TDateRange::All);
    if (row < 0)
        return;
    if (!allow && ui->presetRange->currentRow() == row && row + 1 < ui->presetRange->rowCount())
        ui->presetRange->setCurrentCell(row + 1, 0);
    ui->presetRange->setCellFlag(row, 0, Qt::ItemIsEnabled, allow);
}

void TSelectDateRange::scrollToPreset()
{
    ui->presetRange->scrollToCurrent();
}

void TSelectDateRange::on_presetRange_currentCellChanged()
{
    if (m_lastPreset == TDateRange::Custom) {
        m_customStart = ui->dateStart->date();
        m_customFinish = ui->dateFinish->date();
    }
    const int current = preset();
    QDate start = ui->dateStart->date();
    QDate finish = ui->dateFinish->date();
    if (current == TDateRange::Custom) {
        if (!m_customStart.isValid()) {
            m_customStart = start;
            m_customFinish = finish;
        }
        start = m_customStart;
        finish = m_customFinish;
    } else {
        dateRangeList.datesOf(current, m_today, start, finish);
    }
    ui->dateStart->setDate(start);
    ui->dateFinish->setDate(finish);
    const bool editable = current == TDateRange::Custom;
    for (QWidget *widget : {static_cast<QWidget *>(ui->dateStart),
                            static_cast<QWidget *>(ui->dateFinish),
                            static_cast<QWidget *>(ui->lblDateStart),
                            static_cast<QWidget *>(ui->lblDateFinish)})
        widget->setEnabled(editable);
    emit dateRangeChanged();
    m_lastPreset = current;
}
