// Clearing stored results on the users page: all results of a kind for
// every selected user, each user's procedure on its own, or chosen tests or
// courses of the current user, all of them in one transaction.

#include "admin/people/adminuserspage.h"

#include "core/base/taskresult.h"
#include "data/courses/courselist.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "student/frminputlist.h"

#include "ui_adminuserspage.h"

namespace {

// The least size of the chooser of tests or courses.
constexpr int usersPageChooserWidth = 400;
constexpr int usersPageChooserHeight = 300;

// The questions and the failure of clearing all results of one kind.
struct TClearTexts
{
    // The fields hold the untranslated source texts and are passed through tr() only when shown,
    // so they follow the language in use at that moment. The context given in the table must stay
    // the page's class name, or tr() will not find the translations.
    const char *singleCaption;
    // The marker takes the user's text from the first column of the list.
    const char *singleText;
    const char *multipleCaption;
    // Here the marker takes the number of selected users instead of a name.
    const char *multipleText;
    // The marker takes the user number, also when several users are selected, so the message tells
    // which user the clearing stopped at.
    const char *failure;
};

// By the page's kinds of results: practice, tests, courses.
const TClearTexts clearTexts[] = {
    {QT_TRANSLATE_NOOP("TAdminUsersPage", "Clear PRACTICE results for single user"),
     QT_TRANSLATE_NOOP("TAdminUsersPage",
                       "Are you sure you wish to clear all the PRACTICE results for user '%1'?"),
     QT_TRANSLATE_NOOP("TAdminUsersPage", "Clear PRACTICE results for selected users"),
     QT_TRANSLATE_NOOP("TAdminUsersPage",
                       "Are you sure you wish to clear all of the PRACTICE results for %1 users?"),
     QT_TRANSLATE_NOOP("TAdminUsersPage", "Unable to delete practice results for user id %1!")},
    {QT_TRANSLATE_NOOP("TAdminUsersPage", "Clear TEST results for single user"),
     QT_TRANSLATE_NOOP("TAdminUsersPage",
                       "Are you sure you wish to clear all the TEST results for user '%1'?"),
     QT_TRANSLATE_NOOP("TAdminUsersPage", "Clear TEST results for selected users"),
     QT_TRANSLATE_NOOP("TAdminUsersPage",
                       "Are you sure you wish to clear all the TEST results for %1 users?"),
     QT_TRANSLATE_NOOP("TAdminUsersPage", "Unable to delete test results for user id %1!")},
    {QT_TRANSLATE_NOOP("TAdminUsersPage", "Clear COURSE results for single user"),
     QT_TRANSLATE_NOOP("TAdminUsersPage",
                       "Are you sure you wish to clear all the COURSE results for user '%1'?"),
     QT_TRANSLATE_NOOP("TAdminUsersPage", "Clear COURSE results for selected users"),
     QT_TRANSLATE_NOOP("TAdminUsersPage",
                       "Are you sure you wish to clear all the COURSE results for %1 users?"),
     QT_TRANSLATE_NOOP("TAdminUsersPage", "Unable to delete course results for user id %1!")},
};

} // namespace

void TAdminUsersPage::on_actionResClearUserAllPrac_triggered()
{
    clearAllResults(PracticeResults);
}

void TAdminUsersPage::on_actionResClearUserSelectedTests_triggered()
{
    // True stands for tests, false for courses, in the shared method below.
    clearChosenResults(true);
}

void TAdminUsersPage::on_actionResClearUserAllTests_triggered()
{
    clearAllResults(TestResults);
}

void TAdminUsersPage::on_actionResClearUserSelectedCourses_triggered()
{
    clearChosenResults(false);
}

void TAdminUsersPage::on_actionResClearUserAllCourses_triggered()
{
    clearAllResults(CourseResults);
}

// Shared by the three actions for all results of a kind: the kind picks both the texts and the
// procedure to call. One question covers the whole selection, then the users are cleared one after
// the other.
void TAdminUsersPage::clearAllResults(ResultKind kind)
{
    // The selection is tested first, so with nobody selected not even a save is attempted.
    if (m_selectedUsers.isEmpty() || !saveCurrentUser())
        return;
    // The kind is used directly as the index, so the table's rows must keep the order of the
    // enumeration. A new kind needs a row in the table and a branch in the choice of procedure
    // below.
    const TClearTexts &texts = clearTexts[kind];
    const int count = m_selectedUsers.count();
    const bool confirmed =
        count == 1 ? question(tr(texts.singleCaption),
                              tr(texts.singleText)
                                  .arg(ui->userList->textOfValue(m_selectedUsers.first(), 0)),
                              QMessageBox::No)
                   : question(tr(texts.multipleCaption), tr(texts.multipleText).arg(count),
                              QMessageBox::No);
    if (!confirmed)
        return;

    TAppSession *session = this->session();
    // Each user's results go by themselves: a failure leaves the users
    // before it cleared.
    for (int userNum : qAsConst(m_selectedUsers)) {
        // A fresh result for each user, so that a reported error belongs to the user named in the
        // message.
        TTaskResult result;
        const QSqlDatabase &database = session->database();
        // The last branch takes every kind other than practice and tests, so a further kind
        // without its own branch would clear course results.
        const bool cleared = kind == PracticeResults
                                 ? TUser::clearPracticeResults(result, userNum, database)
                             : kind == TestResults
                                 ? TUser::clearTestResults(result, userNum, database)
                                 : TUser::clearCourseResults(result, userNum, database);
        if (!cleared) {
            showError(tr(texts.failure).arg(userNum), result);
            return;
        }
    }
    // Sent once after the last user, not once per user.
    session->notifyResultsCleared();
}

// Reads what the current user has done, lets the teacher choose from it, asks once more and then
// clears the choice in one transaction. Tests and courses take the same path; the flag only
// switches the calls and the texts.
void TAdminUsersPage::clearChosenResults(bool tests)
{
    // Works on the current user alone, not on the list of selected users. A number of 0 or less
    // means there is no current user.
    if (m_currentUserNum <= 0 || !saveCurrentUser())
        return;
    TAppSession *session = this->session();
    const QSqlDatabase &database = session->database();
    TTaskResult result;
    TIntTextList done;
    // The chooser offers just what this query returns, so a test or course the student never did
    // cannot be picked.
    const bool read = tests ? TCourseList::testsDoneBy(result, database, done, m_currentUserNum)
                            : TCourseList::coursesDoneBy(result, database, done,
                                                              m_currentUserNum);
    // A failed read is told apart from an empty list, so a database error is not reported as a
    // student without results.
    if (!read) {
        showError(tests ? tr("Unable to read tests done by student!")
                        : tr("Unable to read courses done by student!"),
                  result);
        return;
    }
    if (done.isEmpty()) {
        showWarning(tests ? tr("This student has no test results!")
                          : tr("This student has no course results!"));
        return;
    }
    // The values returned are the numbers from the list read above. They are handed on as
    // courseNum for tests and courses alike.
    const QList<int> chosen = TfrmInputList::selectMany(
        this, done, tests ? tr("Test Selection") : tr("Course Selection"),
        tests ? tr("Select the test(s) whose results you would like to clear for this user.")
              : tr("Select one or more courses whose results you would like to clear for this "
                   "user."),
        usersPageChooserWidth, usersPageChooserHeight);
    // With nothing chosen the final question is not asked.
    if (chosen.isEmpty())
        return;
    if (!question(tr("Are you sure - these results can NOT be retrieved!"), QMessageBox::No))
        return;

    // All chosen or none: the transaction goes back on any failure.
    TDbTransaction transaction(database);
    // The transaction is opened only after the last dialog, so it is never held open while the
    // teacher decides. If three tests are chosen and the third fails, the first two keep their
    // results as well.
    for (int courseNum : chosen) {
        const bool cleared =
            tests ? TUser::clearSingleTestResults(result, m_currentUserNum, courseNum, database)
                  : TUser::clearSingleCourseResults(result, m_currentUserNum, courseNum, database);
        // Returning without a commit destroys the transaction object, which undoes the deletions
        // made so far.
        if (!cleared) {
            showError(tests ? tr("Unable to delete user single test results!")
                            : tr("Unable to delete user single course results!"),
                      result);
            return;
        }
    }
    // The commit itself can fail after every deletion went through. The results are then still
    // stored, so the notification is left out.
    if (!transaction.commit(result)) {
        showError(tests ? tr("We couldn't commit clearing selected test results.")
                        : tr("We couldn't commit clearing selected course results."),
                  result);
        return;
    }
    // Sent only once the commit has succeeded, so whoever reads the results again finds them
    // cleared.
    session->notifyResultsCleared();
}
