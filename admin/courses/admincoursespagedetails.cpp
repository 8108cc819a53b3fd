// The details of the courses page: the panel shown for the selection,
// its edits stored and checked, and every dirty course and learning-platform
// task saved together.

#include "admin/courses/admincoursespage.h"

#include "admin/courses/coursebrowserplatform.h"
#include "admin/courses/coursedetailsform.h"
#include "core/base/taskresult.h"
#include "core/updatesblocker.h"
#include "data/courses/courselist.h"
#include "data/courses/coursesstore.h"
#include "data/session/appsession.h"
#include "data/session/ltitasklist.h"

#include "ui_admincoursespage.h"

#include <QTimer>

namespace {

// Courses change in one save; the session tells the other pages once the
// save is through.
constexpr int coursesPageSignalDelayMs = 10;

} // namespace

// Raises busy for the whole fill, because setting widgets can fire the same signals as a user's
// edit. The slots that test busy then return early, and storeCourseDetails takes nothing from a
// half-filled panel. Enabling comes before showing because it may change hasResults, which
// details->show takes.
void TAdminCoursesPage::showCourseDetails()
{
    readSelection();
    currentNum = ui->courseList->currentValue(0);
    busy = true;
    TCourse *course = currentCourse();
    bool hasResults = true;
    applyDetailsEnabling(course, hasResults);
    details->show(course, selectedNums, hasResults);
    platform->show(course);
    busy = false;
}

void TAdminCoursesPage::applyDetailsEnabling(TCourse *course, bool &hasResults)
{
    const TUpdatesBlocker blocker(this);
    details->enable(course, selectedNums, hasResults);
    updateLti(course);
}

bool TAdminCoursesPage::storeCourseDetails(bool validate)
{
    // Having nothing to store counts as success, so callers can go on. With three courses selected
    // this returns true at once; edits to several go through applyOption, applyScoreDisplay and
    // applyAttempts.
    if (currentNum <= 0 || selectedNums.size() != 1 || busy)
        return true;
    TCourse *course = currentCourse();
    if (!course)
        return true;

    // The widgets go into the record first, because validate and findSameName are given the
    // record. Without validation the edit stays in memory until a later save.
    details->store(course);
    if (!validate)
        return true;
    QString complaint = course->validate(session()->database());
    // Asked only when validate found nothing. Zero counts as a match too; only a negative result
    // means the name is free.
    if (complaint.isEmpty() && session()->courses()->findSameName(course) >= 0)
        complaint = tr("You have cannot have two %1 with the same name")
                        .arg(TCourse::typeName(course->COURSE_TYPE, true));
    if (!complaint.isEmpty()) {
        if (offerDiscard(complaint, TTaskResult()))
            return true;
        ui->courseList->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return saveCourseDetails();
}

// Returns true once the user discards, even if the reload then fails and an error is shown. Look
// up any TCourse pointer again after a true result, since the list has been read anew.
bool TAdminCoursesPage::offerDiscard(const QString &problem, const TTaskResult &result)
{
    const QString kind = isTestMode() ? tr("test") : tr("course");
    const QString text = problem + QStringLiteral("\n\n")
        + tr("Change the %1 and try again, or discard your changes to go on.").arg(kind);
    if (!IMessageRoutines::questionWithDetails(this, messageCaption(), text, result,
                                               tr("Discard Changes"), tr("Keep Editing"),
                                               QMessageBox::No, QString()))
        return false;
    // The records go back to what the database holds.
    if (!session()->reloadCourses(true))
        showError(tr("We couldn't read course details."), session()->result(), false);
    return true;
}

// True means the caller may go on, not that something was written: nothing had changed, the
// changes went through, or the user discarded them after a failure.
bool TAdminCoursesPage::saveCourseDetails()
{
    TAppSession *appSession = session();
    TTaskResult result;
    QString problem;
    switch (TCoursesStore(appSession->database())
                .saveChanged(result, *appSession->courses(), TLtiTaskList::instance())) {
    case TCoursesStore::Unchanged:
        return true;
    case TCoursesStore::Written:
        // The signal leaves from the event loop, after this call has returned. With the session as
        // context object, the timer does not fire once the session is destroyed.
        QTimer::singleShot(coursesPageSignalDelayMs, appSession,
                           &TAppSession::courseDetailsChanged);
        return true;
    case TCoursesStore::TasksFailed:
        problem = tr("We couldn't alter your task.");
        break;
    case TCoursesStore::CommitFailed:
        problem = isTestMode() ? tr("We couldn't commit test or task details.")
                               : tr("We couldn't commit course or task details.");
        break;
    default:
        problem = isTestMode() ? tr("We couldn't save test details.")
                               : tr("We couldn't save course details.");
        break;
    }
    return offerDiscard(problem, result);
}

// The list is read again whatever the save returns. Saving has to come first, because the reload
// replaces the records that hold the pending edits.
void TAdminCoursesPage::saveAndReloadCourses(int courseNum)
{
    saveCourseDetails();
    reselectNum = courseNum;
    if (!session()->reloadCourses(true))
        showError(tr("We couldn't read course details."), session()->result(), false);
}

void TAdminCoursesPage::nameGroupEditingTimeout()
{
    if (nameEditBusy)
        return;
    nameEditBusy = true;
    // Stored without validation, so a half-typed name raises no complaint and is not yet written
    // to the database.
    if (currentNum > 0 && storeCourseDetails(false)) {
        session()->courses()->sort();
        refreshCourseList();
        emit session()->courseNameGroupChanged();
    }
    nameEditBusy = false;
}

void TAdminCoursesPage::checkbox_stateChanged(int state)
{
    if (!busy && details->applyOption(qobject_cast<QCheckBox *>(sender()), state, selectedNums))
        saveCourseDetails();
}

void TAdminCoursesPage::scoreDisplayClicked()
{
    if (busy || selectedNums.size() < 2)
        return;
    details->applyScoreDisplay(selectedNums);
    saveCourseDetails();
}

void TAdminCoursesPage::courseTypeClicked()
{
    if (busy)
        return;
    // This can end in a discard that reloads the list, so the course is looked up only afterwards.
    saveBeforeLeaving();
    bool hasResults = true;
    applyDetailsEnabling(currentCourse(), hasResults);
}

void TAdminCoursesPage::on_courseNumAttempts_valueChanged(int value)
{
    if (!busy && selectedNums.size() >= 2 && details->applyAttempts(value, selectedNums))
        saveCourseDetails();
}
