/*
 * Turns the current row of a preset list into a start and a finish date shown in two date fields.
 * A row change runs on_presetRange_currentCellChanged, which saves or restores the custom dates,
 * fills the fields and announces the change. startDate and finishDate read the fields, except that
 * a preset tied to the day is computed afresh from the clock. showPresets has to come first, as it
 * supplies both the clock and the rows; until then the selector answers "All" and the fields are
 * read as they stand.
 */
#include "editors/selectors/selectdaterange.h"

#include "core/base/inttext.h"
#include "core/datetimeeditformat.h"
#include "core/i18nsystem.h"
#include "data/session/daterangelist.h"

#include <QDateEdit>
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
    applyDateFormat();
    // Connected after the form and the date format are set up, so that neither announces a change
    // of dates.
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
    // The day is captured by value because the clock outlives the argument.
    showPresets([today] { return today; });
}

void TSelectDateRange::showPresets(Clock today)
{
    // The clock is stored before the list is filled: a current-cell change during the filling runs
    // the slot, which asks the clock for the day. It must be callable, as it is called at once.
    m_clock = std::move(today);
    m_today = m_clock();
    ui->presetRange->show();
    ui->presetRange->setItems(TDateRangeList::presetItems(), TDateRange::All, -1);
    fitPresetList();
}

void TSelectDateRange::fitPresetList()
{
    TTableWidget *list = ui->presetRange;
    const int rows = list->rowCount();
    // An empty list keeps the small size hint from the constructor, and has no row 0 to measure.
    if (rows == 0)
        return;
    const int frame = 2 * list->frameWidth();
    const int rowHeight = list->rowHeight(0);
    // With 12 rows of 20 pixels and a frame width of 1, the minimum is 5 * 20 + 2 = 102 and the
    // hint's height 12 * 20 + 2 = 242; with 3 rows both are 62.
    list->setMinimumHeight(qMin(rows, presetListLeastRows) * rowHeight + frame);
    // Called through the base class, where sizeHintForColumn is public; the table view's override
    // is protected.
    const QAbstractItemView *view = list;
    list->setSizeHint(QSize(view->sizeHintForColumn(0) + frame, rows * rowHeight + frame));
    list->updateGeometry();
}

void TSelectDateRange::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        fitPresetList();
    } else if (event->type() == QEvent::LanguageChange) {
        // The title is the owner's; only the labels are this box's own.
        const QString title = this->title();
        // This also writes the form's own title, hence the copy taken before and put back after.
        ui->retranslateUi(this);
        setTitle(title);
        // Renamed in place: the current row, the custom dates and a
        // disabled "All" stay as they were.
        if (ui->presetRange->rowCount() > 0) {
            for (const TIntText &item : TDateRangeList::presetItems())
                ui->presetRange->setValueText(item.value, item.text);
            fitPresetList();
        }
        applyDateFormat();
    }
}

void TSelectDateRange::applyDateFormat()
{
    const QLocale locale = Ti18nSystem::instance()->locale();
    // The leading :: reaches the free function, which this method's own name would otherwise hide.
    for (QDateEdit *edit : {ui->dateStart, ui->dateFinish})
        ::applyDateFormat(edit, locale);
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
    // For such a preset the fields may still hold an earlier day's dates, so both are replaced
    // before one is returned.
    if (presetFollowsTheDay())
        presetDates(first, last);
    return start ? first : last;
}

bool TSelectDateRange::presetFollowsTheDay() const
{
    // False for "Custom", whose dates are the user's, and false without a clock or a current row,
    // when there is nothing to compute from.
    return m_clock && ui->presetRange->currentItem() && preset() != TDateRange::Custom;
}

void TSelectDateRange::presetDates(QDate &start, QDate &finish) const
{
    // datesOf starts from the fields' dates, so a date it leaves alone keeps the field's value.
    start = ui->dateStart->date();
    finish = ui->dateFinish->date();
    dateRangeList.datesOf(preset(), m_clock(), start, finish);
}

// A page shown again after midnight shows the new day's dates, and its
// owner hears of the change.
void TSelectDateRange::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    // The row has not changed, so the slot is called directly. It also renews m_today, so showing
    // the page again on the same day does nothing here.
    if (presetFollowsTheDay() && m_clock() != m_today)
        on_presetRange_currentCellChanged();
}

void TSelectDateRange::setAllowAll(bool allow)
{
    const int row = ui->presetRange->rowOfValue(TDateRange::All);
    if (row < 0)
        return;
    // The current row moves before "All" is disabled, so the selection does not stay on a row that
    // can no longer be chosen. With "All" as the last row there is nowhere to move.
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
    // The fields still hold what the user entered under "Custom", so it is saved before a preset
    // overwrites it. For example, custom dates 5 to 9 survive a visit to "Today" and return when
    // "Custom" is chosen again.
    if (m_lastPreset == TDateRange::Custom) {
        m_customStart = ui->dateStart->date();
        m_customFinish = ui->dateFinish->date();
    }
    const int current = preset();
    QDate start = ui->dateStart->date();
    QDate finish = ui->dateFinish->date();
    if (current == TDateRange::Custom) {
        // On the first visit to "Custom" nothing has been saved yet, so editing starts from the
        // dates the previous preset left in the fields.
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
    // Emitted even when both dates stayed the same, in which case the fields themselves signal
    // nothing; the preset may still be a different one.
    emit dateRangeChanged();
    // Tells the next call whether the fields hold custom dates to be saved.
    m_lastPreset = current;
}
