/*
 * Edits the time limit, alert type and warning time of each course entry and of the whole course.
 * One set of combos serves all entries: showEntry fills it from the entry at m_entryIndex, and
 * storeEntry writes it back to the entry of a given row. Entries are changed at once in the
 * caller's list, while the course's own values are written only by store. Since the whole limit
 * may not fall below the entries' total, updateControls works it out again after entry changes.
 * m_loading and m_updating keep the code's own filling of widgets from being taken for input.
 */
#include "admin/courses/coursetimelimiteditor.h"

#include "admin/storechangedvalue.h"
#include "core/closebuttonbox.h"
#include "data/courses/course.h"
#include "data/courses/courseentrylist.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "theory/duration.h"
#include "widgets/combobox.h"
#include "widgets/treewidget.h"

#include "ui_coursetimelimiteditor.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>

namespace {

// The longest limit the combos offer.
constexpr int maxLimitMinutes = 180;
// A test inside a course takes its limits from the test itself.
constexpr int testEntryType = 2;
// Both trees use these columns, so the count must match the enumeration below.
constexpr int timerTreeColumns = 5;
enum TimerColumn { NumberColumn = 0, EntryColumn, LimitColumn, AlertColumn, WarningColumn };
constexpr int numberColumnWidth = 30;
constexpr int limitColumnWidth = 60;
constexpr int alertColumnWidth = 120;
// The cell's padding on both sides of an alert type's text.
constexpr int alertTextMargin = 12;
constexpr int warningColumnWidth = 60;
constexpr int entryHeaderWidth = 200;
constexpr int entryHeaderHeight = 24;
// The totals line is one line of text and the header's frame high.
constexpr int summaryExtraHeight = 15;
// Significant digits of a limit in minutes that is not a whole number.
constexpr int minutesPrecision = 4;

// The seconds an item of a minutes combo stands for: the minutes of the
// offered items, or the seconds, kept negative, of the item of a stored
// value the offered range lacks.
int itemSeconds(int value)
{
    // With 60 seconds to the minute, an offered item 5 gives 300, and a kept item -90 gives 90.
    // "Unlimited" is item 0 and gives 0 seconds.
    return value >= 0 ? value * TCourseTimeLimitEditor::minuteSeconds : -value;
}

int comboSeconds(const TComboBox *combo)
{
    return itemSeconds(combo->currentValue(0));
}

QString minutesText(int seconds)
{
    // 300 seconds read "5" and 90 read "1.5", with the decimal sign of the locale; 100 seconds are
    // rounded to 1.667 for display only.
    if (seconds % TCourseTimeLimitEditor::minuteSeconds == 0)
        return QString::number(seconds / TCourseTimeLimitEditor::minuteSeconds);
    return QLocale().toString(double(seconds) / TCourseTimeLimitEditor::minuteSeconds, 'g', minutesPrecision);
}

// Adds the item of a stored value that the combo does not offer, in order
// of length, and selects it, so that the value is written back unchanged.
void showKeptSeconds(TComboBox *combo, int seconds)
{
    // The new item goes before the first longer one, or to the end if there is none. For 90
    // seconds, item 1 (60) is passed and item 2 (120) is the first longer, so "1.5 minutes" stands
    // between them.
    int index = combo->count();
    for (int i = 0; i < combo->count(); ++i) {
        if (itemSeconds(combo->valueAt(i, 0)) > seconds) {
            index = i;
            break;
        }
    }
    combo->insertItem(index,
                      QCoreApplication::translate("TCourseTimeLimitEditor", "%1 minutes")
                          .arg(minutesText(seconds)),
                      -seconds);
    combo->setCurrentIndex(index);
}

// A limit in a combo of first to last minutes: "Unlimited" for none, else
// its item, or an item of its own when it is not whole minutes in range.
void showLimit(TComboBox *combo, int first, int last, int seconds, bool withUnlimited)
{
    // With a range of 1 to 180 minutes, 300 seconds are offered as item 5. 90 seconds aren't whole
    // minutes and 12000 seconds are 200 minutes, so each of these gets an item of its own.
    const int minutes = seconds / TCourseTimeLimitEditor::minuteSeconds;
    const bool offered = seconds <= 0
        || (seconds % TCourseTimeLimitEditor::minuteSeconds == 0 && minutes >= first && minutes <= last);
    TCourseTimeLimitEditor::fillTimeLimitCombo(combo, first, last, offered ? minutes : 0,
                                               withUnlimited);
    if (seconds <= 0)
        combo->selectValue(0);
    else if (!offered)
        showKeptSeconds(combo, seconds);
}

// A warning time in a combo of 1 up to its limit. A warning of 0 keeps the
// number shown before (the combo has no item for it) and one above the
// limit shows the first item; a warning within the limit that is not whole
// minutes gets an item of its own.
void showWarningTime(TComboBox *combo, int limitSeconds, int seconds)
{
    // The lower bound of 1 keeps an item in the combo when the limit is 0 or under a minute. A
    // limit of 150 seconds offers 1 and 2 minutes, and a warning of 90 seconds is added between
    // them.
    TCourseTimeLimitEditor::fillTimeLimitCombo(
        combo, 1, qMax(1, limitSeconds / TCourseTimeLimitEditor::minuteSeconds), seconds / TCourseTimeLimitEditor::minuteSeconds, false);
    if (seconds > 0 && seconds % TCourseTimeLimitEditor::minuteSeconds != 0 && seconds <= limitSeconds)
        showKeptSeconds(combo, seconds);
}


} // namespace

TCourseTimeLimitEditor::TCourseTimeLimitEditor(TAppSession *session, QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      m_session(session),
      ui(new Ui::CourseTimeLimitEditor)
{
    ui->setupUi(this);
    ui->labelTestInfo->clear();
    colourLegend();
    // Needed before setupTree, because setHeaderTexts measures these texts for the width of the
    // alert column.
    m_alertTypes = TCourse::alertTypes();
    ui->alertTypeEntry->setItems(m_alertTypes, 0, -1);
    ui->alertTypeWhole->setItems(m_alertTypes, 0, -1);
    fillTimeLimitCombo(ui->timeLimitEntry, 1, maxLimitMinutes, 0, true);
    for (TComboBox *combo : {ui->timeLimitEntry, ui->alertTypeEntry, ui->warningTimeEntry,
                             ui->timeLimitWhole, ui->alertTypeWhole, ui->warningTimeWhole})
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &TCourseTimeLimitEditor::entry_changed);
    connect(ui->timerTree->header(), &QHeaderView::sectionResized, this,
            &TCourseTimeLimitEditor::entrySectionResized);
    setupTree(ui->timerTree);
    setupTree(ui->timerSummary);
    // Close stores the timers as closing the window does.
    addCloseButtonBox(this);
    // From here on the user's changes count: the selection slot returns early while m_loading is
    // set, and entry_changed while m_updating is.
    m_loading = false;
    m_updating = false;
}

TCourseTimeLimitEditor::~TCourseTimeLimitEditor() = default;

void TCourseTimeLimitEditor::fillTimeLimitCombo(TComboBox *combo, int first, int last,
                                                int selectMinutes, bool withUnlimited)
{
    TIntTextList items;
    items.fillNumbered(first, last, QStringLiteral("%1"));
    // "Unlimited" goes in front with the value 0, the same value that stands for no limit in the
    // stored data.
    if (withUnlimited)
        items.insert(0, TIntText(0, tr("Unlimited")));
    combo->setItems(items, selectMinutes, 0);
}

void TCourseTimeLimitEditor::setupTree(TTreeWidget *tree)
{
    tree->setAttribute(Qt::WA_MacShowFocusRect, false);
    tree->setColumnCount(timerTreeColumns);
    QHeaderView *header = tree->header();
    header->setStretchLastSection(false);
    // The first call fixes all columns and the next frees the entry column to take the remaining
    // width, so their order matters.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(EntryColumn, QHeaderView::Stretch);
    header->resizeSection(NumberColumn, numberColumnWidth);
    header->resizeSection(LimitColumn, limitColumnWidth);
    header->resizeSection(AlertColumn, alertColumnWidth);
    header->resizeSection(WarningColumn, warningColumnWidth);
    QTreeWidgetItem *headings = tree->headerItem();
    for (int column = 0; column < timerTreeColumns; ++column)
        headings->setTextAlignment(column, Qt::AlignCenter);
    headings->setTextAlignment(WarningColumn, Qt::AlignRight | Qt::AlignVCenter);
    headings->setSizeHint(EntryColumn, QSize(entryHeaderWidth, entryHeaderHeight));
    // The totals line is nothing but the header of a second tree. It needs no rows, scroll bars or
    // focus, and its entry column must not stretch by itself, or it would drift from the column
    // above.
    if (tree == ui->timerSummary) {
        // The totals line follows the entry tree's sections.
        header->setSectionResizeMode(QHeaderView::Fixed);
        tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tree->setFixedHeight(fontMetrics().height() + summaryExtraHeight);
        tree->setFocusPolicy(Qt::NoFocus);
        for (int column = 0; column < timerTreeColumns; ++column)
            headings->setText(column, QString());
        headings->setTextAlignment(LimitColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    setHeaderTexts();
    // A copy is kept because load gives the tree a fresh header item each time.
    if (tree == ui->timerTree)
        m_headerItem.reset(headings->clone());
}

void TCourseTimeLimitEditor::setHeaderTexts()
{
    QTreeWidgetItem *headings = ui->timerTree->headerItem();
    headings->setText(NumberColumn, tr("#"));
    headings->setText(EntryColumn, tr("Entry"));
    headings->setText(LimitColumn, tr("Time Limit"));
    headings->setText(AlertColumn, tr("Alert Type"));
    headings->setText(WarningColumn, tr("Warning"));
    for (int column : {LimitColumn, AlertColumn, WarningColumn})
        ui->timerTree->fitColumnToHeader(column);
    // Every alert type reads whole in the rows, in any language.
    QHeaderView *entries = ui->timerTree->header();
    const QFontMetrics metrics(ui->timerTree->font());
    int alertWidth = entries->sectionSize(AlertColumn);
    // The column only grows here. If it is 120 pixels wide and the longest type takes 130, it
    // becomes 142 with the margin.
    for (const TIntText &type : qAsConst(m_alertTypes))
        alertWidth = qMax(alertWidth, metrics.horizontalAdvance(type.text) + alertTextMargin);
    entries->resizeSection(AlertColumn, alertWidth);
    ui->timerSummary->headerItem()->setText(EntryColumn, tr("Total entry limit"));
    QHeaderView *summary = ui->timerSummary->header();
    // The widths are copied last, when the columns above have their final size.
    for (int column = 0; column < timerTreeColumns; ++column)
        summary->resizeSection(column, ui->timerTree->header()->sectionSize(column));
}

void TCourseTimeLimitEditor::colourLegend()
{
    const struct
    {
        QLabel *label;
        int entryType;
    } legend[] = {{ui->legendLesson, 1}, {ui->legendDrill, 0}, {ui->legendDisplay, 3},
                  {ui->legendTest, testEntryType}};
    for (const auto &row : legend) {
        const QColor colour = TCourseEntry::typeColour(row.entryType);
        // A type without a valid colour leaves its label in the form's normal text colour.
        if (!colour.isValid())
            continue;
        QPalette palette = row.label->palette();
        palette.setColor(QPalette::All, QPalette::WindowText, colour);
        row.label->setPalette(palette);
    }
}

TCourseEntry *TCourseTimeLimitEditor::entryAt(int index) const
{
    // A missing list and an index such as -1 both give null, which the callers take as "no entry
    // shown".
    return m_entries && index >= 0 && index < m_entries->size() ? m_entries->at(index) : nullptr;
}

int TCourseTimeLimitEditor::totalEntryLimit() const
{
    return m_entries ? m_entries->totalTimeLimit() : 0;
}

// Keeps the list's pointer without owning it, so the list must outlive the editing. A null list
// counts as an empty one and still lets the course's own timer be edited.
void TCourseTimeLimitEditor::load(TCourse *course, TCourseEntryList *entries)
{
    m_loading = true;
    m_entries = entries;
    ui->windowCaption->setText(tr("Timers - %1").arg(course->COURSE_NAME));
    setWindowTitle(QStringLiteral(" "));
    ui->timerTree->clear();
    // The tree takes ownership of the header item it is given, so it gets a clone and m_headerItem
    // stays usable for the next load.
    ui->timerTree->setHeaderItem(m_headerItem->clone());
    ui->legendGroup->setVisible(course->COURSE_TYPE == TCourse::CourseType);
    for (int i = 0; i < (entries ? entries->size() : 0); ++i)
        fillEntryRow(i, entries->at(i), new QTreeWidgetItem(ui->timerTree));
    ui->timerTree->expandAll();
    // clear() has deleted the rows that the former selection pointed to, so these pointers must go
    // before anything is stored through them.
    m_selection.clear();
    m_entryIndex = -1;
    if (!entryAt(0)) {
        ui->entryDetailsGroup->setEnabled(false);
    } else {
        // The selection slot does nothing during loading, so the selection is taken and the first
        // entry shown by hand.
        ui->timerTree->setCurrentItem(ui->timerTree->topLevelItem(0));
        m_selection = ui->timerTree->selectedItems();
        showEntry(0);
    }

    const int total = totalEntryLimit();
    int limit = course->TIME_LIMIT;
    // With entries of 15 minutes in total, a stored limit of 10 is shown as 15. A limit of 0 means
    // unlimited and is not raised.
    if (limit > 0 && limit < total)
        limit = total;
    // Set only now, because showEntry clears the flag when it ends. Without it, filling the combos
    // below would store values into the selected entry.
    m_updating = true;
    // The choices start at the total's whole minutes. For a total of 930 seconds that is 15, and a
    // limit raised to exactly 930 gets its own item of 15.5 minutes.
    showLimit(ui->timeLimitWhole, qMax(1, total / TCourseTimeLimitEditor::minuteSeconds), maxLimitMinutes, limit,
              true);
    showAlertType(ui->alertTypeWhole, course->TIMER_ALERT_TYPE);
    showWarningTime(ui->warningTimeWhole, limit, course->WARNING_TIME_SECS);
    m_updating = false;
    // The enabling rules hold from the start, with or without entries.
    updateControls(entryAt(m_entryIndex));
    m_loading = false;
}

void TCourseTimeLimitEditor::showAlertType(TComboBox *combo, int alertType)
{
    combo->setItems(m_alertTypes, alertType, -1);
    // A stored alert type that the list lacks gets an item with its own number, so storing the
    // entry again writes the same number back.
    if (combo->indexOfValue(alertType) >= 0)
        return;
    combo->addItem(tr("Unknown (%1)").arg(alertType), alertType);
    combo->setCurrentIndex(combo->count() - 1);
}

void TCourseTimeLimitEditor::showEntry(int index)
{
    m_updating = true;
    m_entryIndex = index;
    TCourseEntry *entry = entryAt(index);
    // Without an entry the combos go back to neutral values and the group is disabled.
    if (!entry) {
        ui->entryDetailsGroup->setEnabled(false);
        showLimit(ui->timeLimitEntry, 1, maxLimitMinutes, 0, true);
        showAlertType(ui->alertTypeEntry, 0);
        fillTimeLimitCombo(ui->warningTimeEntry, 1, 1, 1, false);
        ui->labelTestInfo->clear();
    } else {
        // A test's row can be viewed but not edited here, as its limit belongs to the test; the
        // label below shows that limit when the test is found.
        ui->entryDetailsGroup->setEnabled(entry->entryType() != testEntryType);
        showLimit(ui->timeLimitEntry, 1, maxLimitMinutes, entry->TIME_LIMIT_SECS, true);
        showAlertType(ui->alertTypeEntry, entry->TIMER_ALERT_TYPE);
        const TCourse *test = m_session && m_session->courses()
            ? m_session->courses()->findCourse(entry->TEST_NUM)
            : nullptr;
        if (entry->entryType() == testEntryType && test)
            ui->labelTestInfo->setText(tr("Test time limit: %1").arg(test->timeLimitText()));
        else
            ui->labelTestInfo->clear();
    }
    // The flag is cleared before the call because updateControls sets and clears it for itself.
    m_updating = false;
    updateControls(entry);
}

// Brings enabling, ranges and totals into line with the values now shown. It must follow
// storeEntry after a change, because the entry's warning range and the total come from the stored
// entries and not from the combos.
void TCourseTimeLimitEditor::updateControls(TCourseEntry *entry)
{
    m_updating = true;
    ui->alertTypeEntry->setEnabled(comboSeconds(ui->timeLimitEntry) > 0);
    // A warning time has a use only with both a limit and an alert type above 0.
    ui->warningTimeEntry->setEnabled(comboSeconds(ui->timeLimitEntry) > 0
                                     && ui->alertTypeEntry->currentValue(0) > 0);
    ui->alertTypeWhole->setEnabled(comboSeconds(ui->timeLimitWhole) > 0);
    ui->warningTimeWhole->setEnabled(comboSeconds(ui->timeLimitWhole) > 0
                                     && ui->alertTypeWhole->currentValue(0) > 0);
    if (entry)
        showWarningTime(ui->warningTimeEntry, entry->TIME_LIMIT_SECS, entry->WARNING_TIME_SECS);

    const int total = totalEntryLimit();
    // Only whole minutes are shown, so a total of 930 seconds reads 15; the calculations below use
    // the seconds.
    ui->timerSummary->headerItem()->setText(LimitColumn,
                                            QString::number(total / TCourseTimeLimitEditor::minuteSeconds));
    int whole = comboSeconds(ui->timeLimitWhole);
    // Longer entries push the whole limit up with them: at a limit of 20 minutes, a total of 25
    // makes it 25.
    if (whole > 0 && whole < total)
        whole = total;
    // Both values are read before the two combos are filled anew, which would lose them. A warning
    // of 15 minutes is cut to a limit of 10, but with an unlimited course it stays as it is.
    int warning = comboSeconds(ui->warningTimeWhole);
    if (whole > 0)
        warning = qMin(warning, whole);
    showLimit(ui->timeLimitWhole, qMax(1, total / TCourseTimeLimitEditor::minuteSeconds), maxLimitMinutes, whole,
              true);
    showWarningTime(ui->warningTimeWhole, whole, warning);
    m_updating = false;
}

// Writes the values now in the entry combos to the entry of this row, whichever entry they were
// shown for. Callers must therefore run it before the combos are filled for another entry. Rows
// and list entries share their index, so the rows must keep the order of the list.
void TCourseTimeLimitEditor::storeEntry(QTreeWidgetItem *item)
{
    const int index = ui->timerTree->indexOfTopLevelItem(item);
    TCourseEntry *entry = entryAt(index);
    if (!entry)
        return;
    const int limit = comboSeconds(ui->timeLimitEntry);
    // The warning can't exceed the limit, and since "Unlimited" counts as 0 seconds, it is stored
    // as 0 for an entry without a limit.
    const int warning = qMin(comboSeconds(ui->warningTimeEntry), limit);
    storeChangedValue(entry->TIME_LIMIT_SECS, limit, entry->modified);
    storeChangedValue(entry->TIMER_ALERT_TYPE, ui->alertTypeEntry->currentValue(0),
                      entry->modified);
    storeChangedValue(entry->WARNING_TIME_SECS, warning, entry->modified);
    fillEntryRow(index, entry, item);
}

void TCourseTimeLimitEditor::storeSelectedEntries()
{
    // Each row of the selection gets the same three values, which is how several entries are set
    // in one go. m_selection was taken when the shown entry was, so the two belong together.
    for (QTreeWidgetItem *item : qAsConst(m_selection))
        storeEntry(item);
    if (TCourseEntry *entry = entryAt(m_entryIndex))
        updateControls(entry);
}

void TCourseTimeLimitEditor::fillEntryRow(int index, TCourseEntry *entry, QTreeWidgetItem *item)
{
    const int limit = entry->TIME_LIMIT_SECS;
    const int warning = entry->WARNING_TIME_SECS;
    const int alert = entry->TIMER_ALERT_TYPE;
    item->setText(NumberColumn, QString::number(index + 1));
    item->setTextAlignment(NumberColumn, Qt::AlignCenter);
    // The title may hold duration markup, which is spelled out with the rhythm names of the
    // language setting.
    item->setText(EntryColumn, expandDurationMarkup(entry->ENTRY_TITLE,
                                                    TProgramSettings::instance()->LANG_RHYTHM));
    item->setText(LimitColumn, limit > 0 ? minutesText(limit) : QString());
    item->setTextAlignment(LimitColumn, Qt::AlignRight | Qt::AlignVCenter);
    QString alertText;
    // Alert and warning appear only when limit, alert type and warning are all set. An entry with
    // 5 minutes and an alert type but a warning of 0 shows just its limit.
    if (limit > 0 && warning > 0 && alert != 0) {
        alertText = m_alertTypes.indexOfNumber(alert) >= 0 ? m_alertTypes.nameOf(alert)
                                                           : tr("Unknown (%1)").arg(alert);
    }
    item->setText(AlertColumn, alertText);
    item->setText(WarningColumn,
                  limit > 0 && alert != 0 && warning > 0 ? minutesText(warning) : QString());
    item->setTextAlignment(WarningColumn, Qt::AlignRight | Qt::AlignVCenter);
    const QColor colour = entry->colour();
    if (colour.isValid()) {
        item->setForeground(NumberColumn, colour);
        item->setForeground(EntryColumn, colour);
    }
}

void TCourseTimeLimitEditor::on_timerTree_itemSelectionChanged()
{
    if (m_loading)
        return;
    // The entry shown keeps the values still shown. The other rows of a
    // wider selection take the shown values only when one is changed
    // (entry_changed), never by a mere change of the selection.
    if (QTreeWidgetItem *shown = ui->timerTree->topLevelItem(m_entryIndex))
        storeEntry(shown);
    m_selection = ui->timerTree->selectedItems();
    // Storing had to come first, because showEntry moves m_entryIndex and refills the combos.
    // Without a current row the index is -1 and the details are emptied.
    showEntry(ui->timerTree->indexOfTopLevelItem(ui->timerTree->currentItem()));
}

void TCourseTimeLimitEditor::entry_changed()
{
    // Filling a combo sends the same signal as a user's choice. Without this check, values of a
    // half-filled form would be written to the selected entries.
    if (m_updating)
        return;
    storeSelectedEntries();
}

// Runs also when the entry column stretches with the window, so the totals stay under their
// columns.
void TCourseTimeLimitEditor::entrySectionResized(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    ui->timerSummary->header()->resizeSection(logicalIndex, newSize);
}

// The order matters: the shown entry is stored first because it counts towards the total, the
// total then bounds the limit, and the limit bounds the warning. With entries of 20 minutes, a
// limit of 15 is stored as 1200 seconds. "Unlimited" stays 0 and makes the warning 0 too.
void TCourseTimeLimitEditor::store(TCourse *course)
{
    if (QTreeWidgetItem *shown = ui->timerTree->topLevelItem(m_entryIndex))
        storeEntry(shown);
    course->totalEntryTime = totalEntryLimit();
    int limit = comboSeconds(ui->timeLimitWhole);
    if (limit > 0 && limit < course->totalEntryTime)
        limit = course->totalEntryTime;
    storeChangedValue(course->TIME_LIMIT, limit, course->modified);
    storeChangedValue(course->TIMER_ALERT_TYPE, ui->alertTypeWhole->currentValue(0),
                      course->modified);
    storeChangedValue(course->WARNING_TIME_SECS, qMin(comboSeconds(ui->warningTimeWhole), limit),
               course->modified);
}

void TCourseTimeLimitEditor::closeEvent(QCloseEvent *event)
{
    // Only the shown entry is written here; the course's own values wait for store.
    if (QTreeWidgetItem *shown = ui->timerTree->topLevelItem(m_entryIndex))
        storeEntry(shown);
    TKorvelForm::closeEvent(event);
}

void TCourseTimeLimitEditor::retranslate()
{
    ui->retranslateUi(this);
    // The types are fetched again in the new language before setHeaderTexts measures them.
    m_alertTypes = TCourse::alertTypes();
    setHeaderTexts();
    // The kept copy is renewed, or the next load would bring back the headings of the former
    // language.
    m_headerItem.reset(ui->timerTree->headerItem()->clone());
    // The former value is put back instead of false, so a call during another update doesn't end
    // that update's protection.
    const bool updating = m_updating;
    m_updating = true;
    // Each combo's number is read before its items are replaced, so the choice survives the change
    // of language.
    for (TComboBox *combo : {ui->alertTypeEntry, ui->alertTypeWhole})
        showAlertType(combo, combo->currentValue(0));
    m_updating = updating;
}
