/*
 * Edits a list of timeslots held in m_timeslots, where list index, tree row and m_timeslotIndex
 * have to agree. load copies the course's list and fills the tree, showTimeslot puts one entry
 * into the fields, storeTimeslot takes the fields back into the entry at m_timeslotIndex and
 * redraws its row, and store hands the list to the course. m_loading silences the tree's
 * current-row slot while rows are rebuilt, and m_updating silences entry_changed while code fills
 * the fields. Closing the window first takes over the fields of the shown row, so a store after
 * closing sees the last edits.
 */
#include "admin/courses/coursetimesloteditor.h"

#include "core/closebuttonbox.h"
#include "core/datetimeeditformat.h"
#include "core/i18nsystem.h"
#include "data/courses/course.h"
#include "data/session/timezonelist.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"
#include "widgets/treewidget.h"

#include "ui_coursetimesloteditor.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLocale>

namespace {

// Has to match the number of values in TimeslotColumn, because setupTree gives it to the tree as
// its column count.
constexpr int timeslotColumns = 4;
enum TimeslotColumn { SlotNumberColumn = 0, TypeColumn, StartColumn, EndColumn };
constexpr int slotNumberWidth = 30;
constexpr int slotTypeWidth = 200;
constexpr int slotTimeWidth = 80;
// The time zone item of the student's own local time.
constexpr int localTimeZone = 0;

} // namespace

// Both flags start out true, so change signals raised while the widgets are being set up store
// nothing; they are cleared last.
TCourseTimeslotEditor::TCourseTimeslotEditor(QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui(new Ui::CourseTimeslotEditor)
{
    ui->setupUi(this);
    addCloseButtonBox(this);
    applyFieldFormats();
    m_typeGroup = new TButtonGroup(this);
    m_typeGroup->addButton(ui->typeSpecificDate, TCourseTimeslot::SpecificDate);
    m_typeGroup->addButton(ui->typeDateRange, TCourseTimeslot::DateRange);
    // idClicked comes from the user's clicks and not from setChecked, so showTimeslot can check a
    // kind without setting off a store.
    connect(m_typeGroup, &QButtonGroup::idClicked, this, &TCourseTimeslotEditor::entry_changed);
    // dateTimeChanged, unlike the click signals, is also emitted when code sets a new value, which
    // is why showTimeslot has to raise m_updating. The casts give the mixed date and time fields
    // one common pointer type for the list.
    for (QDateTimeEdit *edit : {static_cast<QDateTimeEdit *>(ui->specificDate),
                                static_cast<QDateTimeEdit *>(ui->startDate),
                                static_cast<QDateTimeEdit *>(ui->endDate),
                                static_cast<QDateTimeEdit *>(ui->startTimeFrom),
                                static_cast<QDateTimeEdit *>(ui->startTimeTo)})
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, &TCourseTimeslotEditor::entry_changed);
    for (QRadioButton *radio : {ui->timeAny, ui->timeRange})
        connect(radio, &QRadioButton::clicked, this, &TCourseTimeslotEditor::entry_changed);
    fillTimeZones();
    setupTree();
    m_loading = false;
    m_updating = false;
}

// Defined here, where the Ui class is complete; the unique_ptr to it could not be destroyed from
// the header's forward declaration.
TCourseTimeslotEditor::~TCourseTimeslotEditor() = default;

void TCourseTimeslotEditor::fillTimeZones()
{
    TIntTextList zones = TTimeZoneList::timeZoneChoices();
    // The local time item has to stay at index 0, since on_timeZone_currentIndexChanged takes an
    // index above 0 as a chosen zone.
    zones.insert(0, TIntText(localTimeZone, tr("Use student's local time")));
    // Passing the current value back in carries the selection over a refill, as when the language
    // changes.
    ui->timeZone->setItems(zones, ui->timeZone->currentValue(localTimeZone), -1);
}

// The date and time fields in the language's conventions.
void TCourseTimeslotEditor::applyFieldFormats()
{
    const QLocale locale = Ti18nSystem::instance()->locale();
    for (QDateEdit *edit : {ui->specificDate, ui->startDate, ui->endDate})
        applyDateFormat(edit, locale);
    for (QTimeEdit *edit : {ui->startTimeFrom, ui->startTimeTo})
        applyTimeFormat(edit, locale);
}

void TCourseTimeslotEditor::setupTree()
{
    TTreeWidget *tree = ui->timeslotTree;
    tree->setAttribute(Qt::WA_MacShowFocusRect, false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setColumnCount(timeslotColumns);
    QHeaderView *header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // The type column takes up whatever width the fixed columns leave.
    header->setSectionResizeMode(TypeColumn, QHeaderView::Stretch);
    header->resizeSection(SlotNumberColumn, slotNumberWidth);
    header->resizeSection(TypeColumn, slotTypeWidth);
    header->resizeSection(StartColumn, slotTimeWidth);
    header->resizeSection(EndColumn, slotTimeWidth);
    QTreeWidgetItem *headings = tree->headerItem();
    headings->setTextAlignment(SlotNumberColumn, Qt::AlignCenter);
    headings->setTextAlignment(TypeColumn, Qt::AlignLeft | Qt::AlignVCenter);
    headings->setTextAlignment(StartColumn, Qt::AlignCenter);
    headings->setTextAlignment(EndColumn, Qt::AlignCenter);
    setHeaderTexts(headings);
    // The tree owns the header item it shows, so a separate copy is kept from which load can clone
    // a new one each time.
    m_headerItem.reset(headings->clone());
}

void TCourseTimeslotEditor::setHeaderTexts(QTreeWidgetItem *headings) const
{
    headings->setText(SlotNumberColumn, tr("#"));
    headings->setText(TypeColumn, tr("Type and Date"));
    headings->setText(StartColumn, tr("Start time"));
    headings->setText(EndColumn, tr("End time"));
}

void TCourseTimeslotEditor::fillRow(int number, const TCourseTimeslot &timeslot,
                                    QTreeWidgetItem *item) const
{
    item->setText(SlotNumberColumn, QString::number(number));
    item->setTextAlignment(SlotNumberColumn, Qt::AlignCenter);
    // In the language's conventions, also after a language change.
    const QLocale locale = Ti18nSystem::instance()->locale();
    QString type = timeslot.typeAndDateText(locale);
    // The weekday text is built only for a day from 1 (Monday) to 7 (Sunday); for any other value
    // the text from typeAndDateText stays.
    if (timeslot.TIMESLOT_TYPE == TCourseTimeslot::DayOfWeek
        && timeslot.DAY_OF_WEEK >= Qt::Monday && timeslot.DAY_OF_WEEK <= Qt::Sunday)
        type = tr("Day of Week - %1").arg(locale.dayName(timeslot.DAY_OF_WEEK));
    item->setText(TypeColumn, type);
    item->setText(StartColumn, timeslot.startTimeText(locale));
    item->setTextAlignment(StartColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(EndColumn, timeslot.endTimeText(locale));
    item->setTextAlignment(EndColumn, Qt::AlignRight | Qt::AlignVCenter);
}

void TCourseTimeslotEditor::load(const TCourse *course)
{
    m_loading = true;
    m_courseName = course ? course->COURSE_NAME : QString();
    showCaption();
    // A null course gives an empty list, which leaves the details group and the delete button
    // disabled.
    m_timeslots = course ? course->timeslots : TCourseTimeslotList();
    TTreeWidget *tree = ui->timeslotTree;
    tree->clear();
    tree->setHeaderItem(m_headerItem->clone());
    for (int i = 0; i < m_timeslots.size(); ++i)
        fillRow(i + 1, m_timeslots.at(i), new QTreeWidgetItem(tree));
    tree->expandAll();
    // The first timeslot's row is current, so that leaving it stores what
    // was changed while it was shown.
    tree->setCurrentItem(tree->topLevelItem(0));
    showTimeslot(0);
    m_loading = false;
}

void TCourseTimeslotEditor::showCaption()
{
    ui->windowCaption->setText(tr("Timeslots - %1").arg(m_courseName));
    setWindowTitle(QStringLiteral(" "));
}

void TCourseTimeslotEditor::showTimeslot(int index)
{
    // An index past the end falls back to the last entry. With no timeslots, index 0 becomes -1,
    // and a default timeslot fills the disabled fields.
    if (index >= m_timeslots.size())
        index = m_timeslots.size() - 1;
    const bool shown = index >= 0;
    ui->timeslotDetailsGroup->setEnabled(shown);
    ui->btnDeleteTimeslot->setEnabled(shown);
    const TCourseTimeslot timeslot = shown ? m_timeslots.at(index) : TCourseTimeslot();
    m_updating = true;
    m_timeslotIndex = index;
    const auto showDate = [](QDateEdit *edit, const QDate &date) {
        if (date.isValid())
            edit->setDate(date);
    };
    switch (timeslot.TIMESLOT_TYPE) {
    case TCourseTimeslot::DateRange:
        ui->typeDateRange->setChecked(true);
        showDate(ui->startDate, timeslot.START_DATE);
        showDate(ui->endDate, timeslot.END_DATE.isValid() ? timeslot.END_DATE
                                                          : timeslot.START_DATE);
        // The date fields of the kind not chosen are filled too, so switching the kind starts from
        // the timeslot's own start date.
        showDate(ui->specificDate, timeslot.START_DATE);
        break;
    case TCourseTimeslot::SpecificDate:
        ui->typeSpecificDate->setChecked(true);
        for (QDateEdit *edit : {ui->specificDate, ui->startDate, ui->endDate})
            showDate(edit, timeslot.START_DATE);
        break;
    default:
        // No date kind is chosen, so the timeslot keeps its own.
        m_typeGroup->uncheckAll();
        break;
    }
    // A null start time stands for any time of day. Midnight is a valid time and not null, so a
    // range starting at 00:00 is still shown as a range.
    if (timeslot.START_TIME_FROM.isNull()) {
        ui->timeAny->setChecked(true);
    } else {
        ui->timeRange->setChecked(true);
        ui->startTimeFrom->setTime(timeslot.START_TIME_FROM);
        ui->startTimeTo->setTime(timeslot.START_TIME_TO);
    }
    ui->timeZone->setCurrentValue(timeslot.TIME_ZONE_NUM);
    ui->daylightSaving->setChecked(timeslot.DAYLIGHT_SAVING);
    // Called directly because the combo emits no signal when its index stays the same, and the
    // daylight saving box must still be matched to the zone.
    on_timeZone_currentIndexChanged(ui->timeZone->currentIndex());
    m_updating = false;
    updateEnabling();
}

// Starts from a copy of the entry, so whatever the form does not write is kept. With neither date
// kind checked, the type and dates stay as they were, which preserves a day-of-week timeslot.
void TCourseTimeslotEditor::storeTimeslot()
{
    if (!isRow(m_timeslotIndex))
        return;
    TCourseTimeslot timeslot = m_timeslots.at(m_timeslotIndex);
    timeslot.TIMESLOT_SEQ = m_timeslotIndex + 1;
    if (ui->typeSpecificDate->isChecked()) {
        timeslot.TIMESLOT_TYPE = TCourseTimeslot::SpecificDate;
        timeslot.START_DATE = ui->specificDate->date();
    } else if (ui->typeDateRange->isChecked()) {
        timeslot.TIMESLOT_TYPE = TCourseTimeslot::DateRange;
        timeslot.START_DATE = ui->startDate->date();
        timeslot.END_DATE = ui->endDate->date();
    }
    if (ui->timeAny->isChecked()) {
        // Null times are how showTimeslot recognises any time of day when the entry is shown
        // again.
        timeslot.START_TIME_FROM = QTime();
        timeslot.START_TIME_TO = QTime();
    } else {
        timeslot.START_TIME_FROM = ui->startTimeFrom->time();
        timeslot.START_TIME_TO = ui->startTimeTo->time();
    }
    timeslot.TIME_ZONE_NUM = ui->timeZone->currentValue(localTimeZone);
    timeslot.DAYLIGHT_SAVING = ui->daylightSaving->isChecked();
    m_timeslots[m_timeslotIndex] = timeslot;
    fillRow(m_timeslotIndex + 1, timeslot, ui->timeslotTree->topLevelItem(m_timeslotIndex));
}

void TCourseTimeslotEditor::updateEnabling()
{
    const bool range = ui->typeDateRange->isChecked();
    ui->specificDate->setEnabled(!range);
    for (QWidget *widget : {static_cast<QWidget *>(ui->labelStartDate),
                            static_cast<QWidget *>(ui->startDate),
                            static_cast<QWidget *>(ui->labelEndDate),
                            static_cast<QWidget *>(ui->endDate)})
        widget->setEnabled(range);
    const bool times = ui->timeRange->isChecked();
    for (QWidget *widget : {static_cast<QWidget *>(ui->labelStartTime),
                            static_cast<QWidget *>(ui->startTimeFrom),
                            static_cast<QWidget *>(ui->labelEndTime),
                            static_cast<QWidget *>(ui->startTimeTo)})
        widget->setEnabled(times);
}

void TCourseTimeslotEditor::entry_changed()
{
    if (m_updating)
        return;
    storeTimeslot();
    updateEnabling();
}

void TCourseTimeslotEditor::on_timeslotTree_currentItemChanged(QTreeWidgetItem *current,
                                                               QTreeWidgetItem *previous)
{
    if (m_loading)
        return;
    // m_timeslotIndex still names the row being left, so its fields are stored before showTimeslot
    // moves the index. Without a previous row there is nothing to take over.
    if (previous)
        storeTimeslot();
    showTimeslot(ui->timeslotTree->indexOfTopLevelItem(current));
}

void TCourseTimeslotEditor::on_timeZone_currentIndexChanged(int index)
{
    const bool zoneChosen = index > 0;
    ui->daylightSaving->setEnabled(zoneChosen);
    if (!zoneChosen)
        ui->daylightSaving->setChecked(false);
}

// Appends a copy of the shown timeslot, or a new default one if none is shown. The fields are
// stored first, so the copy includes the latest edits.
void TCourseTimeslotEditor::on_btnInsertTimeslot_clicked()
{
    storeTimeslot();
    TCourseTimeslot timeslot;
    if (isRow(m_timeslotIndex))
        timeslot = m_timeslots.at(m_timeslotIndex);
    else
        timeslot.setNewDefaults();
    const int count = m_timeslots.size();
    // Moved before the new row becomes current, because the slot then stores the fields at this
    // index. With two rows and index 1 shown, the index becomes 2 and the fields, equal to the
    // copy, go into the new entry; the entry has to be in the list by then.
    m_timeslotIndex = count;
    timeslot.TIMESLOT_SEQ = count + 1;
    m_timeslots.append(timeslot);
    auto *item = new QTreeWidgetItem(ui->timeslotTree);
    fillRow(count + 1, timeslot, item);
    ui->timeslotTree->setCurrentItem(item);
}

void TCourseTimeslotEditor::on_btnDeleteTimeslot_clicked()
{
    if (!isRow(m_timeslotIndex))
        return;
    // Taking a row out can change the current item, and the slot would then store the deleted
    // row's fields into the entry that moved into its place.
    m_loading = true;
    TTreeWidget *tree = ui->timeslotTree;
    m_timeslots.removeAt(m_timeslotIndex);
    // takeTopLevelItem passes ownership to the caller, so the item has to be deleted here.
    delete tree->takeTopLevelItem(m_timeslotIndex);
    for (int row = m_timeslotIndex; row < tree->topLevelItemCount(); ++row)
        tree->topLevelItem(row)->setText(SlotNumberColumn, QString::number(row + 1));
    // Deleting index 1 of three keeps index 1, now the former third row; deleting index 2 moves to
    // 1. Deleting the sole row gives -1, which disables the details.
    if (m_timeslotIndex >= m_timeslots.size())
        m_timeslotIndex = m_timeslots.size() - 1;
    tree->setCurrentItem(tree->topLevelItem(m_timeslotIndex));
    m_loading = false;
    showTimeslot(m_timeslotIndex);
}

bool TCourseTimeslotEditor::store(TCourse *course)
{
    if (!course)
        return false;
    // Course and sequence numbers are set before the comparison, so what is compared is the list
    // as it would be handed back.
    for (int i = 0; i < m_timeslots.size(); ++i) {
        m_timeslots[i].COURSE_NUM = course->COURSE_NUM;
        m_timeslots[i].TIMESLOT_SEQ = i + 1;
    }
    if (course->timeslots == m_timeslots)
        return false;
    course->timeslots = m_timeslots;
    course->timeslotsModified = true;
    return true;
}

void TCourseTimeslotEditor::closeEvent(QCloseEvent *event)
{
    // Takes over edits that did not store themselves, such as a new time zone or daylight saving
    // choice, before the check.
    storeTimeslot();
    for (int i = 0; i < m_timeslots.size(); ++i) {
        const QString problem = m_timeslots.at(i).check();
        if (problem.isEmpty())
            continue;
        // Making the row current brings the faulty timeslot into the fields. Later rows are not
        // checked until this one passes.
        ui->timeslotTree->setCurrentItem(ui->timeslotTree->topLevelItem(i));
        showWarning(tr("Timeslot editor"), problem);
        event->ignore();
        return;
    }
    TKorvelForm::closeEvent(event);
}

void TCourseTimeslotEditor::showEvent(QShowEvent *event)
{
    ui->timeslotTree->fitColumnToHeader(StartColumn);
    ui->timeslotTree->fitColumnToHeader(EndColumn);
    TKorvelForm::showEvent(event);
}

void TCourseTimeslotEditor::retranslate()
{
    ui->retranslateUi(this);
    showCaption();
    // Both headers need the new texts: the one on the tree now and the one that the next load
    // clones.
    setHeaderTexts(ui->timeslotTree->headerItem());
    setHeaderTexts(m_headerItem.get());
    // The earlier value is restored instead of false, so a call made while updates are already
    // blocked does not unblock them.
    const bool updating = m_updating;
    m_updating = true;
    fillTimeZones();
    applyFieldFormats();
    m_updating = updating;
    for (int i = 0; i < m_timeslots.size(); ++i)
        fillRow(i + 1, m_timeslots.at(i), ui->timeslotTree->topLevelItem(i));
}
