// Creating and deleting users on the users page. A new user lives in the
// session's list until the page next saves; a delete is saved and the list
// read again at once.

#include "admin/people/adminuserspage.h"

#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include "ui_adminuserspage.h"

#include <QTimer>

namespace {

// The pause before a new user's login name takes the focus, once the list
// has shown the user.
constexpr int usersPageFocusDelayMs = 100;

} // namespace

// Saves the edits in the editor, fetches a number from the database, then adds the user to the
// session's list and announces the list as reloaded with that number as the one to select.
void TAdminUsersPage::on_btnNewUser_clicked()
{
    // A failed save ends the action here, before a number is fetched, so the user being edited
    // stays in the editor with the list unchanged.
    if (!saveCurrentUser())
        return;
    TAppSession *session = this->session();
    const bool cloud = TProgramSettings::instance()->cloudMode();
    int userNum = 0;
    {
        // The inner block ends the progress task before the list is changed and announced.
        const TLongRunningTask task(cloud, this, tr("Creating new user"), true,
                                    TProgressForm::connectionAnimation(cloud), 0);
        TTaskResult result;
        userNum = TUser::newUserNumber(result, session->database());
        // Zero or a negative number counts as failure as well as an error in the result. Nothing
        // has been appended yet, so there is nothing to undo.
        if (userNum <= 0) {
            showError(tr("Unable to get new user number."), result);
            return;
        }
    }
    // The append has to come before the notification, which names the new number: whoever handles
    // it must already find that user in the list.
    session->users().append(TUser::createNew(userNum, startingClass()));
    session->notifyUsersReloaded(userNum);
    // The page is the timer's context object, so the call is dropped if the page is destroyed
    // within the delay.
    QTimer::singleShot(usersPageFocusDelayMs, this, &TAdminUsersPage::setFocusToLoginName);
}

// Works in three stages: check every selected user, ask once, then mark the users as deleted and
// let the save carry it out.
void TAdminUsersPage::on_btnDeleteUser_clicked()
{
    if (m_selectedUsers.isEmpty())
        return;
    TAppSession *session = this->session();
    const int count = m_selectedUsers.count();
    // The row to select afterwards is worked out now, while the users to delete are still in the
    // list.
    const int reselectNum = ui->userList->valueAfterDelete(0);
    // Taken once, so that all selected users are measured against the same cut-off.
    const QDateTime cutOff = TUser::storedResultsCutOff();
    QString caption = tr("Delete user");
    QString suffix;
    if (count > 1) {
        caption = tr("Delete multiple users");
        suffix = QLatin1Char('\n') + tr("You can unselect that user, and try again.");
    }

    const int loggedInNum = session->currentUser()->USER_NUM;
    // One refused user stops the whole deletion, because nothing is marked until this loop has
    // passed everybody. With three users selected and stored results found for the second, none of
    // the three is deleted.
    for (int userNum : qAsConst(m_selectedUsers)) {
        if (userNum == loggedInNum) {
            if (count == 1)
                showWarning(tr("You cannot delete yourself."));
            else
                showWarning(caption,
                            tr("You have selected multiple users to delete, including "
                               "yourself.")
                                + QLatin1Char('\n')
                                + tr("You can unselect yourself, and try again."));
            return;
        }
        const TUser *user = findUser(userNum);
        // A number without a user in the session's list is passed over here and again when
        // marking.
        if (!user)
            continue;
        if (user->hasStoredResultsBefore(cutOff)) {
            showWarning(caption, tr("User %1 has stored results and cannot be deleted.")
                                         .arg(user->LOGIN_NAME)
                                     + suffix);
            return;
        }
        if (user->outranks(m_myAccess)) {
            showWarning(caption, tr("User %1 has a higher access level and cannot be deleted.")
                                         .arg(user->LOGIN_NAME)
                                     + suffix);
            return;
        }
    }

    const bool confirmed =
        count == 1
            ? question(tr("Are you sure you wish to delete user '%1', and all of the results of "
                          "this user?")
                           .arg(ui->userList->textOfValue(m_selectedUsers.first(), 0)),
                       QMessageBox::No)
            : question(caption,
                       tr("Are you sure you wish to delete %1 users, and all of their results?")
                           .arg(count),
                       QMessageBox::No);
    if (!confirmed)
        return;

    const bool cloud = TProgramSettings::instance()->cloudMode();
    const TLongRunningTask task(cloud, this,
                                count == 1 ? tr("Deleting user") : tr("Deleting users"), true,
                                TProgressForm::connectionAnimation(cloud), 0);
    // A copy, because the numbers are needed again after the reload, when the selection may be a
    // different one.
    const QList<int> deleting = m_selectedUsers;
    for (int userNum : deleting) {
        // Only sets the flag; the database is not touched until the save below.
        if (TUser *user = findUser(userNum))
            user->deleted = true;
    }
    saveAndReload(reselectNum);
    // A delete the database refused is not left pending for the next save;
    // after a good one the users are no longer listed.
    for (int userNum : deleting) {
        // Looked up again by number, since the list has been read anew and a pointer from before
        // the reload may no longer be valid.
        if (TUser *user = findUser(userNum))
            user->deleted = false;
    }
}
