// The forms the courses page opens for the current course: the time
// limits, the timeslots and the course's own drill options. Each edits the
// records in memory; the entries' limits are saved at once, the course's
// own values with its next save.

#include "admin/courses/admincoursespage.h"

#include "admin/courses/coursedetailsform.h"
#include "admin/courses/coursesyllabusoptions.h"
#include "admin/courses/coursetimelimiteditor.h"
#include "admin/courses/coursetimesloteditor.h"
#include "core/base/taskresult.h"
#include "data/courses/courseentriesstore.h"
#include "data/courses/courseentrylist.h"
#include "data/session/appsession.h"

// Works on two things at once: the course record in the session's list and a local list of entries
// read for this call. The editor is given a pointer to that local list, so the list has to outlive
// exec and store.
void TAdminCoursesPage::on_btnTimeLimit_clicked()
{
    if (!saveBeforeLeaving())
        return;
    // Looked up after the save, because a discarded edit replaces the records.
    TCourse *course = currentCourse();
    if (!course)
        return;
    const TCourseEntriesStore store(session()->database(), course->COURSE_NUM);
    TCourseEntryList entries;
    TTaskResult result;
    if (!store.readEntries(result, entries, course->translateTexts())) {
        showError(tr("We couldn't read entry details."), result, false);
        return;
    }
    auto *editor = new TCourseTimeLimitEditor(session(), this);
    editor->load(course, &entries);
    editor->exec();
    editor->store(course);
    editor->deleteLater();

    // By now the course record already holds the editor's values. A failure here returns before
    // the panel's time limit is refreshed.
    switch (store.save(result, entries)) {
    case TCourseEntriesStore::WriteFailed:
        showError(tr("We couldn't save entry details."), result, false);
        return;
    case TCourseEntriesStore::CommitFailed:
        showError(tr("We couldn't commit entry details."), result, false);
        return;
    default:
        break;
    }
    details->showTimeLimit(*course);
}

void TAdminCoursesPage::on_btnTimeslots_clicked()
{
    if (!saveBeforeLeaving())
        return;
    saveCourseDetails();
    TCourse *course = currentCourse();
    if (!course)
        return;
    auto *editor = new TCourseTimeslotEditor(this);
    editor->load(course);
    editor->exec();
    editor->store(course);
    // The editor changed only the record, so the panel has to be told to show the new timeslots.
    details->showTimeslots(course);
    editor->deleteLater();
}

void TAdminCoursesPage::on_btnSettingsCourse_clicked()
{
    if (!saveBeforeLeaving())
        return;
    TCourse *course = currentCourse();
    if (!course)
        return;
    auto *form = new TCourseSyllabusOptions(this);
    form->loadCourse(course);
    // Any other way of closing the form leaves the record as it was.
    if (form->exec() == QDialog::Accepted)
        form->storeCourse(course);
    // The page is the form's parent and would otherwise keep one more form alive for each click
    // until the page itself is destroyed.
    form->deleteLater();
}
