// The details panel of the entries page: showing the current entry, passing
// the drill lookups' changes on, storing the controls back into the entry
// and checking it.
#include "admin/courses/courseentriespage.h"

#include "admin/courses/courseentrydrilllookups.h"
#include "admin/courses/courseentrydrillparams.h"
#include "admin/courses/courseentrylessonparams.h"
#include "admin/courses/courseentryparamsview.h"
#include "admin/courses/courseentrytestparams.h"
#include "admin/courses/courseentrytextparams.h"
#include "admin/courses/courseentrytypetitle.h"
#include "admin/courses/coursetimelimiteditor.h"
#include "admin/courses/courseentrywindows.h"
#include "admin/courses/entryparamwidgets.h"
#include "admin/storechangedvalue.h"
#include "data/content/lesson.h"
#include "data/content/lessonlist.h"
#include "data/courses/course.h"
#include "data/courses/coursefilter.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "student/contentquestionswidget.h"
#include "theory/duration.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"

#include <QLineEdit>

TAppSession *TCourseEntriesPage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}


// Runs in the constructor while state.updating is still true, so filling the lookups here stores
// nothing, and before setupForCourse() shows the first entry.
void TCourseEntriesPage::setupDetails()
{
    entryParamDrill->setup(fullEditing);
    connect(entryTypeTitle->typeGroup, &QButtonGroup::idClicked, this,
            &TCourseEntriesPage::entryTypeClicked);
    connect(entryParamDrill->thresholdGroup, &QButtonGroup::idClicked, this,
            &TCourseEntriesPage::useAssessmentPercentagesClicked);
    refreshSyllabusList();
    connect(session(), &TAppSession::syllabiReloaded, this,
            &TCourseEntriesPage::refreshSyllabusList);
    constexpr int internalCoursesKey = 22;
    const bool usNames = TProgramSettings::instance()->LANG_RHYTHM == TDuration::American;
    entryParamLesson->lessonLookup->setItems(
        lessons().visibleLessonChoices(usNames, adminKey() == internalCoursesKey), noLookupValue,
        noLookupValue);
    entryParamLesson->lessonLookup->setCurrentIndex(
        entryParamLesson->lessonLookup->count() > 0 ? 0 : -1);
    entryTypeTitle->entryTitle->setMaxLength(
        TCourseEntry::titleMaxLength(session()->database()));
    entryParamDrill->libraryQuestions->setupColumns(false);
}

// Ties the controls to the tree's current row: the number set here decides which entry a later
// store writes to. Without a row, number 0 and blankEntry are used, and storeCurrentEntry()
// ignores 0, so the blank entry's values go nowhere.
void TCourseEntriesPage::showCurrentEntry()
{
    const int row = currentRow();
    const TCourseEntry *listed = entryAtRow(row);
    state.currentEntryNum = listed ? listed->ENTRY_NUM : 0;
    const TCourseEntry &entry = listed ? *listed : blankEntry;
    // An entry need not have a drill; the blank one stands in, so that the reference is valid in
    // both cases.
    const TCourseEntryDrill &drill = entry.drill() ? *entry.drill() : blankDrill;
    state.updating = true;
    const TCourse *shown = course();
    paramsView->show(entry, drill,
                     shown != nullptr && shown->COURSE_TYPE == TCourse::CourseType);
    updateEnabling();
    // The flag goes down here even if the caller had raised it, so a caller that goes on changing
    // controls has to raise it again.
    state.updating = false;
    if (listed != nullptr) {
        fillEntryItem(row);
        updateTotals();
    }
}

// Writes the controls into the entry in memory, not into the database. True also means there was
// nothing to store: no current entry, or the page itself is filling the controls. Edits in
// progress pass strict as false; leaving a row or the page passes true.
bool TCourseEntriesPage::storeCurrentEntry(bool strict)
{
    if (state.currentEntryNum == 0 || state.updating)
        return true;
    const int row = state.entries.indexOfEntry(state.currentEntryNum);
    TCourseEntry *entry = entryAtRow(row);
    if (entry == nullptr)
        return true;
    paramsView->storeType(entry);
    paramsView->store(entry);
    // The check reads the entry, so the controls have to be stored first. A complaint does not
    // undo them; returning false keeps on_entryTree_currentItemChanged() and saveBeforeLeaving()
    // from going on to saveEntries().
    const QString complaint = entry->check(session()->database(), strict);
    if (!complaint.isEmpty()) {
        showWarning(complaint);
        return false;
    }
    fillEntryItem(row);
    updateTotals();
    return true;
}

void TCourseEntriesPage::entryTypeClicked()
{
    TCourseEntry *entry = state.currentEntry();
    if (entry == nullptr || state.updating)
        return;
    // The order is the reverse of storeCurrentEntry(): the values go in while the entry still has
    // its old type, and only then is the type stored.
    paramsView->store(entry);
    paramsView->storeType(entry);
    const TSyllabus *syllabus = drillLookups->currentSyllabus();
    TCourseEntryDrill *drill = entry->drill();
    // A level drill that has no syllabus yet takes the one the lookup already shows. That
    // selection has not changed, so no index signal would come to store it.
    if (entry->entryType() == LevelDrillEntry && syllabus != nullptr && drill != nullptr &&
        drill->syllabusNum == 0)
        storeChangedValue(drill->syllabusNum, syllabus->syllabusNum, drill->modified);
    // The title comes before the refresh, as showCurrentEntry() fills the controls from the entry
    // again.
    updateAutoTitle();
    showCurrentEntry();
}

// A title follows the selection while it is automatic or empty. With ENTRY_TITLE_IS_AUTO false, a
// typed "Warm-up" stays whatever topic is chosen; once that text is cleared in the entry, the next
// change of selection fills it again and makes it automatic.
void TCourseEntriesPage::updateAutoTitle()
{
    TCourseEntry *entry = state.currentEntry();
    if (entry == nullptr || (!entry->ENTRY_TITLE_IS_AUTO && !entry->ENTRY_TITLE.isEmpty()))
        return;
    QString title;
    switch (entry->entryType()) {
    case LevelDrillEntry:
        title = entryParamDrill->topicLookup->currentText();
        break;
    case LessonEntry:
        title = entryParamLesson->lessonLookup->currentText();
        break;
    case TestEntry:
        title = entryParamTest->entryTestLookup->currentText();
        break;
    case DisplayEntry:
        title = tr("Text");
        break;
    default:
        title = tr("Library");
        break;
    }
    // An equal title returns early, so the entry is not marked modified for nothing.
    if (title == entry->ENTRY_TITLE)
        return;
    entry->ENTRY_TITLE = title;
    entry->ENTRY_TITLE_IS_AUTO = true;
    entry->modified = true;
    // setText() does not emit textEdited, so on_entryTitle_textEdited() does not run and clear the
    // automatic flag just set.
    entryTypeTitle->entryTitle->setText(title);
    fillEntryItem(state.entries.indexOfEntry(state.currentEntryNum));
}

void TCourseEntriesPage::on_entryTitle_textEdited()
{
    TCourseEntry *entry = state.currentEntry();
    if (state.updating || entry == nullptr)
        return;
    if (entry->ENTRY_TITLE_IS_AUTO)
        storeChangedValue(entry->ENTRY_TITLE_IS_AUTO, false, entry->modified);
    if (entryParamDrill->levelLookup->currentIndex() >= 0)
        storeCurrentEntry(false);
}

void TCourseEntriesPage::refreshSyllabusList()
{
    drillLookups->refreshSyllabusList();
}
void TCourseEntriesPage::on_cbShowAllSyllabi_clicked()
{
    refreshSyllabusList();
}

void TCourseEntriesPage::on_syllabusLookup_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    drillLookups->syllabusChanged();
}
void TCourseEntriesPage::on_topicLookup_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    drillLookups->topicChanged();
}
void TCourseEntriesPage::on_levelLookup_currentIndexChanged(int row)
{
    drillLookups->levelChanged(row);
}
void TCourseEntriesPage::on_lessonLookup_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    paramsView->showLessonDescription();
    // The description follows the lookup in any case, while the title may change only on the
    // teacher's own choice, not while an entry is being shown.
    if (!state.updating)
        updateAutoTitle();
}

void TCourseEntriesPage::fillTestLookup()
{
    const TCourse *shown = course();
    if (shown == nullptr || shown->COURSE_TYPE != TCourse::CourseType)
        return;
    entryParamTest->entryTestLookup->setItems(
        session()->courseChoices(false, true, false, TCourseFilter::AnyOrigin, false, false),
        noLookupValue, noLookupValue);
}

void TCourseEntriesPage::on_entryTestLookup_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (state.updating)
        return;
    setCopyright(
        session()->courses()->copyrightMessage(entryParamTest->entryTestLookup->currentValue(0)));
    updateAutoTitle();
}

void TCourseEntriesPage::on_entryTestPassRequired_clicked()
{
    entryParamTest->updatePassEnabling();
}

void TCourseEntriesPage::on_entryTestUseMaxAttempts_clicked()
{
    entryParamTest->updateAttemptsEnabling();
}

// The new value is unused because storeCurrentEntry() has the controls read again; it then
// refreshes the row and the totals. The next two handlers work the same way.
void TCourseEntriesPage::on_questions_valueChanged(int value)
{
    Q_UNUSED(value)
    if (!state.updating)
        storeCurrentEntry(false);
}

void TCourseEntriesPage::on_marksPerQuestion_valueChanged(int value)
{
    Q_UNUSED(value)
    if (!state.updating)
        storeCurrentEntry(false);
}

void TCourseEntriesPage::on_plays_valueChanged(int value)
{
    Q_UNUSED(value)
    if (!state.updating)
        storeCurrentEntry(false);
}

void TCourseEntriesPage::on_timeLimitEntry_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    drillLookups->timeLimitChanged();
}
void TCourseEntriesPage::on_alertTypeEntry_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    drillLookups->timeLimitChanged();
}
void TCourseEntriesPage::useAssessmentPercentagesClicked()
{
    entryParamDrill->updateThresholdEnabling();
}

void TCourseEntriesPage::on_setEntryDrillPercentageParams_clicked()
{
    TCourseEntry *entry = state.currentEntry();
    TCourse *shown = course();
    if (entry != nullptr && shown != nullptr)
        entryWindows->editPercentages(shown, entry);
}

void TCourseEntriesPage::on_btnSelectQuestions_clicked()
{
    const TCourseEntry *entry = state.currentEntry();
    if (entry == nullptr)
        return;
    const TCourseEntryDrill *drill = entry->drill() ? entry->drill() : &blankDrill;
    entryWindows->pickQuestions(drill->questionNums, readOnly || entry->hasResults);
}

// Repeats the read-only tests made when the window was opened, since the entry may have changed or
// gained results meanwhile. takePickedQuestions() comes last, so the entry's question list is
// handed over only when it may change; if it returns false, the details are left as they are.
void TCourseEntriesPage::selectQuestionsFinished()
{
    TCourseEntry *entry = state.currentEntry();
    if (entry == nullptr || readOnly || entry->hasResults || entry->drill() == nullptr ||
        !entryWindows->takePickedQuestions(entry->drill()->questionNums))
        return;
    showCurrentEntry();
}
