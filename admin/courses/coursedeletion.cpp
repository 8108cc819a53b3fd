/*
 * Guards the two operations that destroy a teacher's data: deleting courses or tests, and clearing
 * their results. For a deletion, confirmDeletion puts each course through refuse, asks the user
 * twice and hands back a progress text; it deletes nothing itself, so the caller must do that
 * after a true result. clearResults asks once and then does the clearing itself, course by course,
 * ending with a session signal. Both work by course number and look up the records in the
 * session's list.
 */
#include "admin/courses/coursedeletion.h"

#include "admin/adminpage.h"
#include "cloud/ltilaunchinfo.h"
#include "core/base/taskresult.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/session/ltitaskcheck.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"

namespace {

// The launch info is read only after an LTI launch; otherwise the name is empty.
QString lmsName()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    return settings->ltiLaunched() ? settings->ltiLaunchInfo().lmsName() : QString();
}

} // namespace

// The mode is fixed for the life of the object and changes only the wording of the messages, not
// which checks run.
TCourseDeletion::TCourseDeletion(TAdminPage *page, TAppSession *session, bool testMode)
    : QObject(page), m_page(page), m_session(session), m_testMode(testMode)
{
}

// A true result means that every check passed and both questions were agreed to. progress is
// written only on that path, so the caller must not use it after false. An empty list would fall
// into the branch for several courses, so callers rule it out first.
bool TCourseDeletion::confirmDeletion(const QList<int> &courseNums, QString &progress) const
{
    TCourseList &courses = *m_session->courses();
    TLtiTaskCheck ltiCheck(m_session->database());
    TTaskResult result;
    // Prepared once and then shared by all the refuse calls below. If that fails, attachments
    // cannot be checked, so nothing may be deleted.
    if (!ltiCheck.prepare(result)) {
        m_page->showError(tr("We couldn't prepare lti check."), result, false);
        return false;
    }
    if (courseNums.size() == 1) {
        TCourse *course = courses.findCourse(courseNums.last());
        // A single course missing from the list ends the deletion without a message, whereas among
        // several a missing one is skipped.
        if (course == nullptr || refuse(ltiCheck, course, false))
            return false;
        // Copied before the questions open, so nothing below needs the course pointer while a
        // message box is running.
        const QString name = course->COURSE_NAME;
        if (!m_page->question((m_testMode
                                   ? tr("Are you sure you wish to delete this test?\n\n%1")
                                   : tr("Are you sure you wish to delete this course?\n\n%1"))
                                  .arg(name),
                              QMessageBox::No))
            return false;
        // A second question, because the entries go with the course. Declining either one ends the
        // deletion with progress untouched.
        if (!m_page->question(
                (m_testMode ? tr("Deleting test '%1' will mean that ALL the test entries will also "
                                 "be deleted!\n\nAre you REALLY SURE that you wish to delete this "
                                 "test?")
                            : tr("Deleting course '%1' will mean that ALL the course entries will "
                                 "also be deleted!\n\nAre you REALLY SURE that you wish to delete "
                                 "this course?"))
                    .arg(name),
                QMessageBox::No))
            return false;
        progress = (m_testMode ? tr("Deleting test '%1'") : tr("Deleting course '%1'")).arg(name);
    } else {
        // All the courses are checked before the user is asked anything, and one refusal stops the
        // whole deletion. If the third of five has results, its warning is shown, the last two are
        // not checked and none of the five is deleted.
        for (int courseNum : courseNums) {
            TCourse *course = courses.findCourse(courseNum);
            if (course != nullptr && refuse(ltiCheck, course, true))
                return false;
        }
        const QString alsoEntries = m_testMode
            ? tr("All entries for these tests will be deleted as well!")
            : tr("All entries for these courses will be deleted as "
                 "well!");
        // Counts the numbers passed in, including any that the list did not hold.
        const QString count = QString::number(courseNums.size());
        if (!m_page->question(deleteCaption(),
                              (m_testMode ? tr("Are you sure you wish to delete %1 tests?")
                                          : tr("Are you sure you wish to delete %1 courses?"))
                                      .arg(count) +
                                  QLatin1Char('\n') + alsoEntries,
                              QMessageBox::No))
            return false;
        if (!m_page->question(deleteCaption(),
                              tr("Are you REALLY sure you wish to delete them?") +
                                  QLatin1Char('\n') + alsoEntries,
                              QMessageBox::No))
            return false;
        progress = (m_testMode ? tr("Deleting %1 tests") : tr("Deleting %1 courses")).arg(count);
    }
    return true;
}

// Returns true when the course must stay, and by then the user has been told why. The checks run
// in turn: the record's own flag, an attached task, results, and courses that use it. The first
// obstacle ends the search, so a course with two obstacles shows only the first. A check that
// fails to run counts as a refusal too. several changes the caption and wording, not the outcome.
bool TCourseDeletion::refuse(TLtiTaskCheck &ltiCheck, TCourse *course, bool several) const
{
    const QString name = course->COURSE_NAME;
    const QString deselect = m_testMode ? tr("You can deselect that test, and try again.")
                                        : tr("You can deselect that course, and try again.");
    // The error messages below use this caption in both cases, while the warnings for a single
    // course do without it.
    const QString caption = several ? deleteCaption() : m_page->messageCaption();
    // Needs only the record, so it comes before the checks that can fail with an error.
    if (!course->CAN_DELETE) {
        if (!several)
            m_page->showWarning(
                m_testMode ? tr("You are not allowed to delete the test '%1'").arg(name)
                           : tr("You are not allowed to delete the course '%1'").arg(name));
        else
            m_page->showWarning(caption,
                                (m_testMode
                                     ? tr("You have selected multiple tests to delete, but you "
                                          "may not delete test '%1'.")
                                     : tr("You have selected multiple courses to delete, but you "
                                          "may not delete course '%1'."))
                                        .arg(name) +
                                    QLatin1Char('\n') + deselect);
        return true;
    }
    TTaskResult result;
    bool attached = false;
    // The return value says whether the check could run, and attached holds the answer. Both have
    // to be looked at, since attached stays false when the check fails.
    if (!ltiCheck.isAttached(result, course->COURSE_NUM, attached)) {
        m_page->showError(caption, tr("We couldn't execute lti check."), result, false);
        return true;
    }
    if (attached) {
        // Both values go into one arg call, which fills %1 and %2 in a single pass. With two
        // chained calls, a course name containing "%2" would have its own text replaced.
        if (!several)
            m_page->showWarning(
                tr("You are not allowed to delete '%1', as it is attached to another %2 "
                   "task or assessment.")
                    .arg(name, lmsName()));
        else
            m_page->showWarning(caption,
                                (m_testMode
                                     ? tr("You have selected multiple tests to delete, but you "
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
    // As above, the return value is about the query and results is the answer.
    if (!course->hasResults(result, m_session->database(), results, true)) {
        m_page->showError(caption, tr("An error occurred while checking for results."), result,
                          false);
        return true;
    }
    if (results) {
        // Results are an obstacle the user can remove, so the advice is to clear them, not to
        // deselect the course.
        const QString clearFirst = tr("You can clear the results and try again.");
        if (!several)
            m_page->showWarning(
                QString(),
                tr("You are not allowed to delete '%1', as it has results.").arg(name) +
                    QLatin1Char('\n') + clearFirst);
        else
            m_page->showWarning(caption,
                                (m_testMode
                                     ? tr("You have selected multiple tests to delete, but you "
                                          "may not delete test '%1' as it has results.")
                                     : tr("You have selected multiple courses to delete, but you "
                                          "may not delete course '%1' as it has results."))
                                        .arg(name) +
                                    QLatin1Char('\n') + clearFirst);
        return true;
    }
    QStringList users;
    // Fills users with the courses that run this one; an empty list means that nothing depends on
    // it.
    if (!course->runningCourses(result, m_session->database(), users)) {
        m_page->showError(caption, tr("An error occurred while checking for the courses using it."),
                          result, false);
        return true;
    }
    if (!users.isEmpty()) {
        // The count goes in first and contains only digits, so the second arg finds just the %2 of
        // the pattern. Two users A and B give "used by 2 courses: A, B".
        const QString used = users.size() == 1
            ? tr("This test is used by 1 course: %1").arg(users.first())
            : tr("This test is used by %1 courses: %2")
                  .arg(users.size())
                  .arg(users.join(QStringLiteral(", ")));
        if (!several)
            m_page->showWarning(tr("You are not allowed to delete '%1'.").arg(name) +
                                QLatin1Char('\n') + used);
        else
            m_page->showWarning(
                caption,
                tr("You have selected multiple tests to delete, but you may not delete "
                   "test '%1'.")
                        .arg(name) +
                    QLatin1Char('\n') + used + QLatin1Char('\n') + deselect);
        return true;
    }
    // Reached only when all four checks ran and none found an obstacle.
    return false;
}

QString TCourseDeletion::deleteCaption() const
{
    return m_testMode ? tr("Delete multiple tests") : tr("Delete multiple courses");
}

// Does not use refuse: the user's single answer is the only condition for clearing. An empty list
// would ask about 0 courses, so the caller checks the selection first.
void TCourseDeletion::clearResults(const QList<int> &courseNums) const
{
    TCourseList &courses = *m_session->courses();
    // Looks the course up on each call rather than keeping pointers. A number that is not in the
    // list gives an empty name, but its results are still cleared, since that goes by number.
    const auto nameOf = [&courses](int courseNum) {
        const TCourse *course = courses.findCourse(courseNum);
        return course ? course->COURSE_NAME : QString();
    };
    const QString caption =
        m_testMode ? tr("Clearing test results") : tr("Clearing course results");
    QString text;
    // One course is named in the question, several are only counted. The arg call follows the
    // closing bracket, so it fills in whichever wording was picked.
    if (courseNums.size() == 1)
        text = (m_testMode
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
                   .arg(nameOf(courseNums.last()));
    else
        text = (m_testMode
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
                   .arg(courseNums.size());
    if (!m_page->question(caption, text, QMessageBox::No))
        return;
    // Created after the question, so the progress window does not get in its way. It lasts until
    // the function returns and takes a new message for each course.
    TLongRunningTask task(true, m_page, caption, true, 0, 0);
    TTaskResult result;
    for (int courseNum : courseNums) {
        const QString name = nameOf(courseNum);
        task.setProgressMessage(m_testMode ? tr("Clearing results for test '%1'.").arg(name)
                                           : tr("Clearing results for course '%1'.").arg(name));
        // The first failure ends the run. If the second of three fails, the third is not tried and
        // the signal below is not sent.
        if (!TCourse::clearResults(result, courseNum, m_session->database())) {
            m_page->showError(caption,
                              (m_testMode ? tr("Unable to clear results for test '%1'.")
                                          : tr("Unable to clear results for course '%1'."))
                                  .arg(name),
                              result, false);
            return;
        }
    }
    // Sent once for the whole run, after the last course, so listeners do not react to each course
    // in turn.
    emit m_session->someResultsCleared();
}
