// The operations of the courses page on whole courses, tests and lessons:
// new, copy, delete, clearing results, withdrawing every course or test from
// a class, preview and the entries window. Long work runs behind the shared
// progress window.

#include "admin/courses/admincoursespage.h"
#include "ui_admincoursespage.h"

#include "cloud/ltilaunchinfo.h"
#include "core/base/taskresult.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/ltitaskcheck.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

namespace {

// The main window previews a course or a test under these keys.
constexpr int previewCourseKey = 79;
constexpr int previewTestKey = 80;
// The sub-mode of the courses page's own key that opens the entries window.
constexpr int entriesSubMode = 1;

QString lmsName()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    return settings->ltiLaunched() ? settings->ltiLaunchInfo().lmsName() : QString();
}

} // namespace

void TAdminCoursesPage::on_btnInsertCourse_clicked()
{
    if (!saveBeforeLeaving())
        return;
    saveCourseDetails();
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
    const TLongRunningTask task(cloud, this, progress, true,
                                TProgressForm::connectionAnimation(cloud), 0);
    int courseNum = 0;
    if (!session()->createCourse(courseType, name, courseNum)) {
        showError(tr("Unable to create new item."), session()->result(), false);
        return;
    }
    saveAndReloadCourses(courseNum);
    ui->courseName->setFocus(Qt::OtherFocusReason);
    ui->courseName->selectAll();
}

void TAdminCoursesPage::on_btnCopyCourse_clicked()
{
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
        const TLongRunningTask task(true, this,
                                    isTestMode() ? tr("Copying test") : tr("Copying course"),
                                    true, 0, 0);
        newNum = TCourse::copyCourse(result, currentNum, session()->database());
    }
    if (newNum < 1) {
        showError(isTestMode() ? tr("Unable to copy test.") : tr("Unable to copy course."),
                  result, false);
        return;
    }
    saveAndReloadCourses(newNum);
}

bool TAdminCoursesPage::refuseDeletion(TLtiTaskCheck &ltiCheck, TCourse *course, bool several)
{
    const QString name = course->COURSE_NAME;
    const QString deselect = isTestMode() ? tr("You can deselect that test, and try again.")
                                          : tr("You can deselect that course, and try again.");
    const QString caption = several ? deleteCaption() : messageCaption();
    if (!course->CAN_DELETE) {
        if (!several)
            showWarning(isTestMode() ? tr("You are not allowed to delete the test '%1'").arg(name)
                                     : tr("You are not allowed to delete the course '%1'")
                                           .arg(name));
        else
            showWarning(caption,
                        (isTestMode() ? tr("You have selected multiple tests to delete, but you "
                                           "may not delete test '%1'.")
                                      : tr("You have selected multiple courses to delete, but you "
                                           "may not delete course '%1'."))
                                .arg(name) +
                            QLatin1Char('\n') + deselect);
        return true;
    }
    TTaskResult result;
    bool attached = false;
    if (!ltiCheck.isAttached(result, course->COURSE_NUM, attached)) {
        showError(caption, tr("We couldn't execute lti check."), result, false);
        return true;
    }
    if (attached) {
        if (!several)
            showWarning(tr("You are not allowed to delete '%1', as it is attached to another %2 "
                           "task or assessment.")
                            .arg(name, lmsName()));
        else
            showWarning(caption,
                        (isTestMode() ? tr("You have selected multiple tests to delete, but you "
                                           "may not delete test '%1' as it is attached to "
                                           "another %2 task or assessment.")
                                      : tr("You have selected multiple courses to delete, but you "
                                           "may not delete course '%1' as it is attached to "
                                           "another %2 task or assessment."))
                                .arg(name, lmsName()) +
                            QLatin1Char('\n') + deselect);
        return true;
    }
    bool results = false;
    if (!course->hasResults(result, session()->database(), results, true)) {
        showError(caption, tr("An error occurred while checking for results."), result, false);
        return true;
    }
    if (results) {
        const QString clearFirst = tr("You can clear the results and try again.");
        if (!several)
            showWarning(QString(), tr("You are not allowed to delete '%1', as it has results.")
                                           .arg(name) +
                                       QLatin1Char('\n') + clearFirst);
        else
            showWarning(caption,
                        (isTestMode() ? tr("You have selected multiple tests to delete, but you "
                                           "may not delete test '%1' as it has results.")
                                      : tr("You have selected multiple courses to delete, but you "
                                           "may not delete course '%1' as it has results."))
                                .arg(name) +
                            QLatin1Char('\n') + clearFirst);
        return true;
    }
    QStringList users;
    if (!course->runningCourses(result, session()->database(), users)) {
        showError(caption, tr("An error occurred while checking for the courses using it."),
                  result, false);
        return true;
    }
    if (!users.isEmpty()) {
        const QString used = users.size() == 1
            ? tr("This test is used by 1 course: %1").arg(users.first())
            : tr("This test is used by %1 courses: %2")
                  .arg(users.size())
                  .arg(users.join(QStringLiteral(", ")));
        if (!several)
            showWarning(tr("You are not allowed to delete '%1'.").arg(name) + QLatin1Char('\n') +
                        used);
        else
            showWarning(caption,
                        tr("You have selected multiple tests to delete, but you may not delete "
                           "test '%1'.")
                                .arg(name) +
                            QLatin1Char('\n') + used + QLatin1Char('\n') + deselect);
        return true;
    }
    return false;
}

QString TAdminCoursesPage::deleteCaption() const
{
    return isTestMode() ? tr("Delete multiple tests") : tr("Delete multiple courses");
}

void TAdminCoursesPage::on_btnDeleteCourse_clicked()
{
    if (selectedNums.isEmpty())
        return;
    const QList<int> numbers = selectedNums;
    const int lastNum = numbers.last();
    const int selectAfter = ui->courseList->valueAfterRemoval(0);
    TCourseList &courses = *session()->courses();
    TLtiTaskCheck ltiCheck(session()->database());
    TTaskResult result;
    if (!ltiCheck.prepare(result)) {
        showError(tr("We couldn't prepare lti check."), result, false);
        return;
    }
    QString progress;
    if (numbers.size() == 1) {
        TCourse *course = courses.findCourse(lastNum);
        if (course == nullptr || refuseDeletion(ltiCheck, course, false))
            return;
        const QString name = course->COURSE_NAME;
        if (!question((isTestMode() ? tr("Are you sure you wish to delete this test?\n\n%1")
                                    : tr("Are you sure you wish to delete this course?\n\n%1"))
                          .arg(name),
                      QMessageBox::No))
            return;
        if (!question((isTestMode()
                           ? tr("Deleting test '%1' will mean that ALL the test entries will also "
                                "be deleted!\n\nAre you REALLY SURE that you wish to delete this "
                                "test?")
                           : tr("Deleting course '%1' will mean that ALL the course entries will "
                                "also be deleted!\n\nAre you REALLY SURE that you wish to delete "
                                "this course?"))
                          .arg(name),
                      QMessageBox::No))
            return;
        progress = (isTestMode() ? tr("Deleting test '%1'") : tr("Deleting course '%1'")).arg(name);
    } else {
        for (int courseNum : numbers) {
            TCourse *course = courses.findCourse(courseNum);
            if (course != nullptr && refuseDeletion(ltiCheck, course, true))
                return;
        }
        const QString alsoEntries = isTestMode()
                                        ? tr("All entries for these tests will be deleted as well!")
                                        : tr("All entries for these courses will be deleted as "
                                             "well!");
        const QString count = QString::number(numbers.size());
        if (!question(deleteCaption(),
                      (isTestMode() ? tr("Are you sure you wish to delete %1 tests?")
                                    : tr("Are you sure you wish to delete %1 courses?"))
                              .arg(count) +
                          QLatin1Char('\n') + alsoEntries,
                      QMessageBox::No))
            return;
        if (!question(deleteCaption(),
                      tr("Are you REALLY sure you wish to delete them?") + QLatin1Char('\n') +
                          alsoEntries,
                      QMessageBox::No))
            return;
        progress = (isTestMode() ? tr("Deleting %1 tests") : tr("Deleting %1 courses")).arg(count);
    }
    for (int courseNum : numbers) {
        if (TCourse *course = courses.findCourse(courseNum))
            course->deleted = true;
    }
    const TLongRunningTask task(true, this, progress, true, 0, 0);
    saveAndReloadCourses(selectAfter);
}

void TAdminCoursesPage::on_actionResClearCourseAll_triggered()
{
    if (currentCourse() == nullptr || !saveBeforeLeaving() || selectedNums.isEmpty())
        return;
    const QList<int> numbers = selectedNums;
    TCourseList &courses = *session()->courses();
    const auto nameOf = [&courses](int courseNum) {
        const TCourse *course = courses.findCourse(courseNum);
        return course ? course->COURSE_NAME : QString();
    };
    const QString caption =
        isTestMode() ? tr("Clearing test results") : tr("Clearing course results");
    QString text;
    if (numbers.size() == 1)
        text = (isTestMode()
                    ? tr("Are you sure you wish to clear all the results for this test?\n\n%1\n\n"
                         "By clearing the results, students will be able to retake the test, but "
                         "all historical results will be lost!\n\nIf you simply wish your "
                         "students to be able to retake a test, increase the 'Maximum attempts' "
                         "setting.  You will then be able to compare different sets of results "
                         "from the one test.")
                    : tr("Are you sure you wish to clear all the results for this course?\n\n%1\n\n"
                         "By clearing the results, students will be able to retake the course, "
                         "but all historical results will be lost!\n\nIf you simply wish your "
                         "students to be able to retake a course, increase the 'Maximum "
                         "attempts' setting.  You will then be able to compare different sets of "
                         "results from the one course."))
                   .arg(nameOf(numbers.last()));
    else
        text = (isTestMode()
                    ? tr("Are you sure you wish to clear all the results for these %1 tests?\n\n"
                         "By clearing the results, students will be able to retake the tests, "
                         "but all historical results will be lost!\n\nIf you simply wish your "
                         "students to be able to retake a test, increase the 'Maximum attempts' "
                         "setting.  You will then be able to compare different sets of results "
                         "from the one test.")
                    : tr("Are you sure you wish to clear all the results for these %1 courses?\n\n"
                         "By clearing the results, students will be able to retake the courses, "
                         "but all historical results will be lost!\n\nIf you simply wish your "
                         "students to be able to retake a course, increase the 'Maximum "
                         "attempts' setting.  You will then be able to compare different sets of "
                         "results from the one course."))
                   .arg(numbers.size());
    if (!question(caption, text, QMessageBox::No))
        return;
    TLongRunningTask task(true, this, caption, true, 0, 0);
    TTaskResult result;
    for (int courseNum : numbers) {
        const QString name = nameOf(courseNum);
        task.setProgressMessage(isTestMode() ? tr("Clearing results for test '%1'.").arg(name)
                                             : tr("Clearing results for course '%1'.").arg(name));
        if (!TCourse::clearResults(result, courseNum, session()->database())) {
            showError(caption,
                      (isTestMode() ? tr("Unable to clear results for test '%1'.")
                                    : tr("Unable to clear results for course '%1'."))
                          .arg(name),
                      result, false);
            return;
        }
    }
    emit session()->someResultsCleared();
}

void TAdminCoursesPage::on_actionDisableClassCourses_triggered()
{
    const int classNum = ui->classList->currentValue(0);
    if (classNum < 1) {
        showWarning(tr("You need to select a class first."));
        return;
    }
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
    const int courseType = isTestMode() ? TCourse::TestType : TCourse::CourseType;
    const int appNum = TProgramSettings::instance()->appNum();
    TTaskResult result;
    // A failure changes nothing the page shows.
    if (TCourseList::withdrawClass(result, session()->database(), classNum, courseType, appNum))
        session()->courses()->removeClass(classNum, courseType, appNum);
    if (const TCourse *course = currentCourse())
        ui->classList->checkValues(course->classNums);
}

void TAdminCoursesPage::on_btnRunCourse_clicked()
{
    const TCourse *course = currentCourse();
    if (course == nullptr || !saveBeforeLeaving())
        return;
    saveCourseDetails();
    if (course->COURSE_TYPE == TCourse::TestType)
        emit showAdmin(previewTestKey, 0, course->COURSE_NUM);
    else if (course->COURSE_TYPE == TCourse::CourseType)
        emit showAdmin(previewCourseKey, 0, course->COURSE_NUM);
}

void TAdminCoursesPage::on_btnEditEntries_clicked()
{
    if (currentNum <= 0 || !saveBeforeLeaving())
        return;
    emit showAdmin(adminKey(), entriesSubMode, currentNum);
}
