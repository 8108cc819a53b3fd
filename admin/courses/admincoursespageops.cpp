// The operations of the courses page on whole courses, tests and lessons:
// new, copy, delete, clearing results, withdrawing every course or test from
// a class, preview and the entries window. Long work runs behind the shared
// progress window; the checks and questions of deleting and clearing are
// TCourseDeletion's.

#include "admin/courses/admincoursespage.h"
#include "ui_admincoursespage.h"

#include "admin/courses/coursedeletion.h"
#include "core/base/taskresult.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

namespace {

// The main window previews a course or a test under these keys.
constexpr int previewCourseKey = 79;
constexpr int previewTestKey = 80;
// The sub-mode of the courses page's own key that opens the entries window.
constexpr int entriesSubMode = 1;

} // namespace

void TAdminCoursesPage::on_btnInsertCourse_clicked()
{
    if (!saveBeforeLeaving())
        return;
    saveCourseDetails();
    // A course unless a filter says otherwise. The test filter is asked first, so it wins over the
    // lessons filter.
    int courseType = TCourse::CourseType;
    QString name = tr(" < NEW COURSE > ");
    QString progress = tr("Creating new course");
    if (ui->cbFilterTest->isChecked()) {
        courseType = TCourse::TestType;
        name = tr(" < NEW TEST > ");
        progress = tr("Creating new test");
    } else if (ui->cbFilterLessons->isChecked()) {
        courseType = TCourse::LessonsType;
        name = tr(" < NEW LESSON > ");
        progress = tr("Creating new lesson");
    }
    const bool cloud = TProgramSettings::instance()->cloudMode();
    // The named object lives until the slot returns, so it covers both the creation and the reload
    // that follows.
    const TLongRunningTask task(cloud, this, progress, true,
                                TProgressForm::connectionAnimation(cloud), 0);
    int courseNum = 0;
    if (!session()->createCourse(courseType, name, courseNum)) {
        showError(tr("Unable to create new item."), session()->result(), false);
        return;
    }
    saveAndReloadCourses(courseNum);
    // With the whole placeholder name selected, the first key the user types replaces it.
    ui->courseName->setFocus(Qt::OtherFocusReason);
    ui->courseName->selectAll();
}

void TAdminCoursesPage::on_btnCopyCourse_clicked()
{
    // The pointer only shows that a course is current. The copy below goes by currentNum, so no
    // record is held across a save that may reload the list.
    const TCourse *course = currentCourse();
    if (course == nullptr || !saveBeforeLeaving())
        return;
    saveCourseDetails();
    if (!question(isTestMode()
                      ? tr("Are you sure you wish to make a copy of this test?  Copying may take "
                           "some time, depending on your system performance and how complex the "
                           "test is.")
                      : tr("Are you sure you wish to make a copy of this course?  Copying may "
                           "take some time, depending on your system performance and how "
                           "complex the course is."),
                  QMessageBox::Yes))
        return;
    TTaskResult result;
    int newNum = 0;
    {
        // The inner block ends the task before an error box can open.
        const TLongRunningTask task(true, this,
                                    isTestMode() ? tr("Copying test") : tr("Copying course"),
                                    true, 0, 0);
        // Gets a number and the database rather than the record, which is why edits are saved
        // before the question.
        newNum = TCourse::copyCourse(result, currentNum, session()->database());
    }
    // Numbers start at 1, so the initial 0 or a negative value means that no copy was made.
    if (newNum < 1) {
        showError(isTestMode() ? tr("Unable to copy test.") : tr("Unable to copy course."),
                  result, false);
        return;
    }
    saveAndReloadCourses(newNum);
}

void TAdminCoursesPage::on_btnDeleteCourse_clicked()
{
    if (selectedNums.isEmpty())
        return;
    // A copy, so that the questions and the marking below work on the same courses even if the
    // selection changes in between.
    const QList<int> numbers = selectedNums;
    // Asked while the rows are still listed; after the reload they can no longer tell which
    // neighbour to select.
    const int selectAfter = ui->courseList->valueAfterRemoval(0);
    QString progress;
    if (!deletion->confirmDeletion(numbers, progress))
        return;
    // This only marks the records. The save inside saveAndReloadCourses acts on the marks, and
    // numbers the list does not hold are skipped.
    for (int courseNum : numbers) {
        if (TCourse *course = session()->courses()->findCourse(courseNum))
            course->deleted = true;
    }
    const TLongRunningTask task(true, this, progress, true, 0, 0);
    saveAndReloadCourses(selectAfter);
}

void TAdminCoursesPage::on_actionResClearCourseAll_triggered()
{
    // The selection is tested last, after the save, which may have reloaded the list.
    if (currentCourse() != nullptr && saveBeforeLeaving() && !selectedNums.isEmpty())
        deletion->clearResults(selectedNums);
}

void TAdminCoursesPage::on_actionDisableClassCourses_triggered()
{
    const int classNum = ui->classList->currentValue(0);
    if (classNum < 1) {
        showWarning(tr("You need to select a class first."));
        return;
    }
    // Looked up for its name in the question; a number the session does not know ends the slot
    // without a message.
    const TClass *shownClass = session()->classes()->findClass(classNum);
    if (shownClass == nullptr)
        return;
    if (!question((isTestMode()
                       ? tr("If you continue, there will be no tests available for the '%1' "
                            "class - you will have to enable them all again.\n\nAre you sure?")
                       : tr("If you continue, there will be no courses available for the '%1' "
                            "class - you will have to enable them all again.\n\nAre you sure?"))
                      .arg(shownClass->CLASS_NAME),
                  QMessageBox::No))
        return;
    // Both the database call and the list in memory get this same type and appNum, so they
    // withdraw the same set of courses.
    const int courseType = isTestMode() ? TCourse::TestType : TCourse::CourseType;
    const int appNum = TProgramSettings::instance()->appNum();
    TTaskResult result;
    // A failure changes nothing the page shows.
    if (TCourseList::withdrawClass(result, session()->database(), classNum, courseType, appNum))
        session()->courses()->removeClass(classNum, courseType, appNum);
    // The class ticks are set again from the current course's classNums, whether or not the
    // withdrawal went through.
    if (const TCourse *course = currentCourse())
        ui->classList->checkValues(course->classNums);
}

void TAdminCoursesPage::on_btnRunCourse_clicked()
{
    // Checked before saving so that a click with no course does nothing.
    if (currentCourse() == nullptr || !saveBeforeLeaving())
        return;
    saveCourseDetails();
    // Found after the save: a discarded edit reads the list anew.
    const TCourse *course = currentCourse();
    if (course == nullptr)
        return;
    // The record's type picks the key, not the page's mode: a test goes out under 80, a course
    // under 79, and a lesson emits nothing.
    if (course->COURSE_TYPE == TCourse::TestType)
        emit showAdmin(previewTestKey, 0, course->COURSE_NUM);
    else if (course->COURSE_TYPE == TCourse::CourseType)
        emit showAdmin(previewCourseKey, 0, course->COURSE_NUM);
}

void TAdminCoursesPage::on_btnEditEntries_clicked()
{
    // If the save is refused the entries window stays closed, and the user is left with the edit.
    if (currentNum <= 0 || !saveBeforeLeaving())
        return;
    emit showAdmin(adminKey(), entriesSubMode, currentNum);
}
