#include "editors/selectors/selectdaterange.h"

#include "data/session/daterangelist.h"

#include "ui_selectdaterange.h"

namespace {

const QSize presetListSize(20, 20);

} // namespace

TSelectDateRange::TSelectDateRange(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::formSelectDateRange)
{
    ui->setupUi(this);
    ui->presetRange->hide();
    ui->presetRange->setSizeHint(presetListSize);
    connect(ui->dateStart, &QDateEdit::dateChanged, this, &TSelectDateRange::dateRangeChanged);
    connect(ui->dateFinish, &QDateEdit::dateChanged, this, &TSelectDateRange::dateRangeChanged);
}

TSelectDateRange::~TSelectDateRange() = default;

void TSelectDateRange::showPresets()
{
    showPresets(&QDate::currentDate);
}

void TSelectDateRange::showPresets(const QDate &today)
{
    showPresets([today] { return today; });
}

void TSelectDateRange::showPresets(Clock today)
{
    m_clock = std::move(today);
    m_today = m_clock();
    ui->presetRange->show();
    ui->presetRange->setItems(TDateRangeList::presetItems(), TDateRange::All, -1);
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
    return currentDate(true);
}

QDate TSelectDateRange::finishDate() const
{
    return currentDate(false);
}

QDate TSelectDateRange::currentDate(bool start) const
{
    QDate first = ui->dateStart->date();
    QDate last = ui->dateFinish->date();
    if (presetFollowsTheDay())
        presetDates(first, last);
    return start ? first : last;
}

bool TSelectDateRange::presetFollowsTheDay() const
{
    return m_clock && ui->presetRange->currentItem() && preset() != TDateRange::Custom;
}

void TSelectDateRange::presetDates(QDate &start, QDate &finish) const
{
    start = ui->dateStart->date();
    finish = ui->dateFinish->date();
    dateRangeList.datesOf(preset(), m_clock(), start, finish);
}

// A page shown again after midnight shows the new day's dates, and its
// owner hears of the change.
void TSelectDateRange::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    if (presetFollowsTheDay() && m_clock() != m_today)
        on_presetRange_currentCellChanged();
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
    } else if (m_clock) {
        m_today = m_clock();
        presetDates(start, finish);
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
