#ifndef TESTS_SUPPORT_MAINWINDOWANSWERS_H
#define TESTS_SUPPORT_MAINWINDOWANSWERS_H

class QString;
class TfrmLogin;

// The main window's own dialogs on its way to the pages, answered as a
// person answers them. The checks suit onEveryTickUntil: each is true once
// it has answered its dialog.

// Types the school code, the name and the password into the cloud login
// form; the Login button is left to the caller.
void typeCloudLogin(TfrmLogin &dialog, const QString &school, const QString &name,
                    const QString &password);

// The welcome page of a user's first login, passed with its button.
bool passWelcomePage();

// The set-up wizard of a first start, left without a choice: the window
// then logs in without security.
bool leaveSetupWizard();

#endif // TESTS_SUPPORT_MAINWINDOWANSWERS_H
