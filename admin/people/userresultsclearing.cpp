/*
 * Takes the users page through question, deletion and report for stored results, with two entry
 * points that share the page for boxes and the session for the database. clearAll looks its texts
 * up by the kind of results, asks once for the whole selection and then deletes user by user.
 * clearChosen first reads what one user has done, lets the teacher pick from that list, asks
 * again, and deletes the picks inside a transaction. Both are const and keep nothing between
 * calls, so each call reads the database through the session afresh.
 */
#include "admin/people/userresultsclearing.h"

#include "admin/adminpage.h"
#include "core/base/taskresult.h"
#include "data/courses/courselist.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "student/frminputlist.h"

namespace {

// The least size of the chooser of tests or courses.
constexpr int clearingChooserWidth = 400;
constexpr int clearingChooserHeight = 300;

// The questions and the failure of clearing all results of one kind.
struct TClearTexts
{
    // The texts stand here untranslated: QT_TRANSLATE_NOOP only marks them for the translation
    // tools, and clearAll passes them to tr() when it shows them. The context in the marks must
    // stay the class name, or tr() finds no translation.
    const char *singleCaption;
    // %1 takes the shownName given to clearAll.
    const char *singleText;
    const char *multipleCaption;
    // %1 takes the number of users, so three selected users read as "for 3 users?".
    const char *multipleText;
    // %1 takes the user's number, not the name, since clearAll knows the name of one user at most.
    const char *failure;
};

// By the kinds of results: practice, tests, courses.
const TClearTexts clearTexts[] = {
    {QT_TRANSLATE_NOOP("TUserResultsClearing", "Clear PRACTICE results for single user"),
     QT_TRANSLATE_NOOP("TUserResultsClearing",
                       "Are you sure you wish to clear all the PRACTICE results for user '%1'?"),
     QT_TRANSLATE_NOOP("TUserResultsClearing", "Clear PRACTICE results for selected users"),
     QT_TRANSLATE_NOOP("TUserResultsClearing",
                       "Are you sure you wish to clear all of the PRACTICE results for %1 users?"),
     QT_TRANSLATE_NOOP("TUserResultsClearing",
                       "Unable to delete practice results for user id %1!")},
    {QT_TRANSLATE_NOOP("TUserResultsClearing", "Clear TEST results for single user"),
     QT_TRANSLATE_NOOP("TUserResultsClearing",
                       "Are you sure you wish to clear all the TEST results for user '%1'?"),
     QT_TRANSLATE_NOOP("TUserResultsClearing", "Clear TEST results for selected users"),
     QT_TRANSLATE_NOOP("TUserResultsClearing",
                       "Are you sure you wish to clear all the TEST results for %1 users?"),
     QT_TRANSLATE_NOOP("TUserResultsClearing", "Unable to delete test results for user id %1!")},
    {QT_TRANSLATE_NOOP("TUserResultsClearing", "Clear COURSE results for single user"),
     QT_TRANSLATE_NOOP("TUserResultsClearing",
                       "Are you sure you wish to clear all the COURSE results for user '%1'?"),
     QT_TRANSLATE_NOOP("TUserResultsClearing", "Clear COURSE results for selected users"),
     QT_TRANSLATE_NOOP("TUserResultsClearing",
                       "Are you sure you wish to clear all the COURSE results for %1 users?"),
     QT_TRANSLATE_NOOP("TUserResultsClearing",
                       "Unable to delete course results for user id %1!")},
};

} // namespace

TUserResultsClearing::TUserResultsClearing(TAdminPage *page, TAppSession *session)
    : m_page(page), m_session(session)
{
}

void TUserResultsClearing::clearAll(ResultKind kind, const QList<int> &userNums,
                                    const QString &shownName) const
{
    // The kind is the index into the table: PracticeResults is 0, TestResults 1 and CourseResults
    // 2. The rows must keep the order of the enum, and a new kind needs a row here as well as a
    // branch in the loop below, where the last branch takes whatever is neither practice nor
    // tests.
    const TClearTexts &texts = clearTexts[kind];
    const int count = userNums.count();
    const bool confirmed =
        count == 1 ? m_page->question(tr(texts.singleCaption), tr(texts.singleText).arg(shownName),
                                      QMessageBox::No)
                   : m_page->question(tr(texts.multipleCaption), tr(texts.multipleText).arg(count),
                                      QMessageBox::No);
    if (!confirmed)
        return;

    // Each user's results go by themselves: a failure leaves the users
    // before it cleared.
    for (int userNum : userNums) {
        // A new result for each user, so that the reason shown belongs to the user named in the
        // message.
        TTaskResult result;
        const QSqlDatabase &database = m_session->database();
        const bool cleared = kind == PracticeResults
                                 ? TUser::clearPracticeResults(result, userNum, database)
                             : kind == TestResults
                                 ? TUser::clearTestResults(result, userNum, database)
                                 : TUser::clearCourseResults(result, userNum, database);
        // The first failure ends the loop: with users 5, 7 and 9 and a failure at 7, user 5 is
        // cleared, 7 is reported and 9 is not tried.
        if (!cleared) {
            m_page->showError(tr(texts.failure).arg(userNum), result);
            return;
        }
    }
    m_session->notifyResultsCleared();
}

// The tests flag chooses between tests and courses at each step: the list read, the texts and the
// deleting call. The same numbers travel from the list through the chooser to the deletion, so the
// flag must not change in between.
void TUserResultsClearing::clearChosen(bool tests, int userNum) const
{
    const QSqlDatabase &database = m_session->database();
    TTaskResult result;
    TIntTextList done;
    const bool read = tests ? TCourseList::testsDoneBy(result, database, done, userNum)
                            : TCourseList::coursesDoneBy(result, database, done, userNum);
    if (!read) {
        m_page->showError(tests ? tr("Unable to read tests done by student!")
                                : tr("Unable to read courses done by student!"),
                          result);
        return;
    }
    // An empty list is no failure: the read worked, so this is a warning without a database
    // reason, and no empty chooser opens.
    if (done.isEmpty()) {
        m_page->showWarning(tests ? tr("This student has no test results!")
                                  : tr("This student has no course results!"));
        return;
    }
    const QList<int> chosen = TfrmInputList::selectMany(
        m_page, done, tests ? tr("Test Selection") : tr("Course Selection"),
        tests ? tr("Select the test(s) whose results you would like to clear for this user.")
              : tr("Select one or more courses whose results you would like to clear for this "
                   "user."),
        clearingChooserWidth, clearingChooserHeight);
    // Nothing chosen ends the action quietly, before the question.
    if (chosen.isEmpty())
        return;
    // Reading, choosing and asking come before the transaction opens, so that it is not held open
    // while the teacher makes up their mind.
    if (!m_page->question(tr("Are you sure - these results can NOT be retrieved!"),
                          QMessageBox::No))
        return;

    // All chosen or none: the transaction goes back on any failure.
    TDbTransaction transaction(database);
    // courseNum is a test's number when tests is true. The calls get the same database the
    // transaction was opened on, which is what makes their deletions part of it.
    for (int courseNum : chosen) {
        const bool cleared =
            tests ? TUser::clearSingleTestResults(result, userNum, courseNum, database)
                  : TUser::clearSingleCourseResults(result, userNum, courseNum, database);
        if (!cleared) {
            m_page->showError(tests ? tr("Unable to delete user single test results!")
                                    : tr("Unable to delete user single course results!"),
                              result);
            return;
        }
    }
    if (!transaction.commit(result)) {
        m_page->showError(tests ? tr("We couldn't commit clearing selected test results.")
                                : tr("We couldn't commit clearing selected course results."),
                          result);
        return;
    }
    // Told after the commit, so that whoever reacts to it by reading results finds the deletions
    // in place.
    m_session->notifyResultsCleared();
}
