// Logging the user in: identification by the security level, the cloud
// connection with its retry box, the data load, the current user and
// class, the agreements and the password checks.

#include "app/korvelmain.h"

#include "admin/frmlogin.h"
#include "admin/frmloginnew.h"
#include "admin/frmmustchangepassword.h"
#include "admin/licenseviewer.h"
#include "app/programstartup.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "core/messagebox.h"
#include "core/messageboxcopybutton.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/session/classlist.h"
#include "data/session/practicejournal.h"
#include "data/session/practicejournalstore.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/pages/mainpages.h"
#include "student/progressform.h"

#include <QApplication>
#include <QTime>
#include <QSqlDatabase>

namespace {

constexpr int korvelMainCloudBoxWidth = 300;
constexpr int korvelMainInformationDelayMs = 50;
// The connection the token login checks before it takes the main name.
const char *const korvelMainTokenTestConnection = "korvel5test";

// Security levels of the settings row.
enum KorvelMainSecurity { NoSecurity = 0, NoLogin = 1, LoginDialog = 2, AutomaticLogin = 3 };


// The forced password change after a login, which saves the new password.
constexpr int korvelMainPasswordForm = 2;

} // namespace

bool TKorvelMain::login(QWidget *parent, bool fatal)
{
    const QString caption = tr("Login");
    TProgramSettings *settings = TProgramSettings::instance();
    settings->cloudLoginName.clear();
    settings->cloudPassword.clear();
    settings->cloudSessionId.clear();

    if (!loginUser(parent, fatal))
        return false;

    // Pages of the last user go before the connections change.
    QStringList info;
    appendDatabaseInfo(info, QStringLiteral("b4clear"), settings->cloudSessionId);
    if (pages)
        pages->clearPages();
    appendDatabaseInfo(info, QStringLiteral("b4setdb"), settings->cloudSessionId);
    if (!settings->databaseCloud)
        session->resetDatabases();
    else if (!confirmCloudConnection(parent, info))
        return false;
    return loadAfterLogin(parent, fatal, caption);
}

// Offers to retry until the main cloud connection is open; the details of
// each box hold the connection dumps gathered so far.
bool TKorvelMain::confirmCloudConnection(QWidget *parent, QStringList &info)
{
    TProgramSettings *settings = TProgramSettings::instance();
    for (int attempt = 1;; ++attempt) {
        QSqlDatabase &main = session->database();
        if (main.isValid() && main.isOpen())
            return true;
        appendDatabaseInfo(info, QStringLiteral("b4chord%1").arg(attempt),
                           settings->cloudSessionId);

        TMessageBox box(this);
        box.setMaximumWidth(korvelMainCloudBoxWidth);
        box.setWindowTitle(tr("Cloud connection"));
        box.setIcon(QMessageBox::Warning);
        box.setText(tr("We're having problems connecting to your Cloud service, during the step "
                       "'preload'.")
                    + QLatin1String("\n\n")
                    + tr("These problems are usually temporary, we recommend that you try again."));
        box.setDetailedText(tr("Try #%1").arg(attempt) + QLatin1Char('\n')
                            + info.join(QLatin1String("\r\n")));
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Close);
        box.setDefaultButton(QMessageBox::Retry);
        auto *copy = new TMessageBoxCopyButton(
            box.text() + QLatin1Char('\n') + box.detailedText(),
            QCoreApplication::translate("IMessageRoutines", "Copy Details to Clipboard..."), &box);
        box.addButton(copy, QMessageBox::ActionRole);
        if (IMessageRoutines::execBox(&box) != QMessageBox::Retry) {
            QCoreApplication::quit();
            return false;
        }
        if (!TProgramStartup::connectCloud(main, parent, TProgramStartup::mainConnectionName,
                                           settings->cloudSchool, settings->cloudLoginName,
                                           settings->cloudPassword, &session->localDatabase()))
            return false;
    }
}

bool TKorvelMain::loginUser(QWidget *parent, bool fatal)
{
    TTaskResult result;
    session->setCurrentUser(TUser(), false, false);
    loginComplete = false;

    TProgramSettings *settings = TProgramSettings::instance();
    const int level = settings->SECURITY_LEVEL;
    if (settings->databaseCloud || level == LoginDialog)
        return showLoginDialog(result, parent, fatal);
    if (level == NoSecurity || level == NoLogin)
        return true;
    if (level != AutomaticLogin) {
        IMessageRoutines::showError(parent, tr("Login"),
                                    tr("Internal error - unhandled security level."), fatal);
        return false;
    }

    const QSqlDatabase &main = session->database();
    const QString reset =
        tr("Your security level has been reset to 'No Security'.  If you wish, you can re-enter "
           "your login details on the 'Adminstration -> General -> Security' menu.");
    QString message;
    if (userExistNumber(result, main, settings->USER_AUTO_NUM)) {
        const QString password =
            unscrambleFromHex(settings->USER_AUTO_PASSWORD_ENC, settings->settingsKey);
        if (TUser::checkUserPassword(result, main, settings->USER_AUTO_NUM, password)) {
            session->currentUser()->USER_NUM = settings->USER_AUTO_NUM;
            return true;
        }
        message = tr("You have previously setup the software to automatically login a specified "
                     "user.  Unfortunately, the password you specified is no longer valid.  "
                     "Please contact your teacher or administrator for further assistance.")
                  + QLatin1String("\n\n") + reset;
    } else {
        message = tr("You have previously setup the software to automatically login a specified "
                     "user.  Unfortunately, we can't find the user you specified in our "
                     "database.  This is probably as a result of somebody deleting the user from "
                     "the database.  Please contact your teacher or administrator for further "
                     "assistance.")
                  + QLatin1String("\n\n") + reset;
    }
    IMessageRoutines::showWarning(parent, tr("Login"), message);
    result.clear();
    {
        TDbTransaction transaction(main);
        settings->SECURITY_LEVEL = NoSecurity;
        settings->USER_AUTO_NUM = 0;
        settings->USER_AUTO_PASSWORD_ENC.clear();
        if (settings->writeDatabaseSettings(result, main) && !transaction.commit(result))
            settings->databaseWriteRolledBack();
    }
    if (!result.isOk())
        IMessageRoutines::showError(parent, tr("Login"), tr("Unable to clear auto. login details."),
                                    result, false);
    return true;
}

bool TKorvelMain::showLoginDialog(TTaskResult &result, QWidget *parent, bool fatal)
{
    TProgramSettings *settings = TProgramSettings::instance();
    const QString cloudCaption = tr("Cloud Login");
    startup->setStep(QStringLiteral("Logging In"));
    if (startup->tokenLaunch()) {
        QSqlDatabase test = QSqlDatabase::cloneDatabase(session->database(),
                                                        QLatin1String(korvelMainTokenTestConnection));
        if (!TProgramStartup::connectCloudToken(session->database(), this,
                                                TProgramStartup::mainConnectionName,
                                                startup->launchServerUrl(), startup->launchToken(),
                                                &test))
            return false;
        session->currentUser()->USER_NUM = settings->cloudUserNum;
        if (settings->cloudUserNum < 1) {
            IMessageRoutines::showError(parent, tr("Login"),
                                        tr("Sorry.  Internal error during login."), fatal);
            return false;
        }
        settings->databaseCloud = true;
    } else {
        const bool mainParent = parent == this;
        TfrmLogin dialog(mainParent && settings->cloudUserCanChangeSettings, !session->isCloud(),
                         session->database(), session->localDatabase(), parent);
        if (!mainParent)
            dialog.setMaxAttempts(1);
        dialog.exec();
        enteredPassword = dialog.enteredPassword();
        int loginResult = dialog.loginResult();
        session->currentUser()->USER_NUM = dialog.userNum();
        if (loginResult == TfrmLogin::RegisterWanted) {
            TfrmLoginNew newUser(session->database(), parent);
            newUser.exec();
            loginResult = newUser.loginResult();
            session->currentUser()->USER_NUM = newUser.userNum();
        }
        if (loginResult != TfrmLogin::LoggedIn)
            return false;
    }

    startup->logStepTime();
    if (!settings->databaseCloud)
        return true;
    session->resetDatabases();
    if (!startup->connectLocalDatabase(result, TProgramStartup::localConnectionName,
                                       session->localDatabase())) {
        IMessageRoutines::showError(parent, cloudCaption, tr("Reconnecting to local."), result,
                                    fatal);
        return false;
    }
    startup->logStepTime();
    startup->setStep(QStringLiteral("Reading Cloud Settings"));
    Ti18nSystem::instance()->markAvailable(settings->currentCloudProgram.allowedLanguages);
    if (!settings->readDatabaseSettings(result, session->database())) {
        IMessageRoutines::showError(parent, cloudCaption, tr("Reading cloud program settings."),
                                    result, fatal);
        return false;
    }
    settings->SECURITY_LEVEL = LoginDialog;
    Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, false, settings->appName());
    settings->updateLanguageAndSound(result, session->localDatabase());
    result.clear();
    startup->logStepTime();
    return true;
}

bool TKorvelMain::loadAfterLogin(QWidget *parent, bool fatal, const QString &caption)
{
    if (!startup->loadData(session.get(), parent))
        return false;
    // The steps up to the first page are timed as the data load's are.
    // The user first: a student's classes are read by the user's own class
    // list, which comes with the user. Read before it, a student's login
    // read every class of the school with all their levels.
    startup->setStep(QStringLiteral("Loading User Information"));
    if (!loadUserInformation(userReason, parent, fatal, 1))
        return false;
    startup->logStepTime();
    storeKeptPracticeResults(parent);
    startup->setStep(QStringLiteral("Loading Classes"));
    if (!session->reloadClasses(true)) {
        IMessageRoutines::showError(parent, caption, tr("Unable to load classes"),
                                    session->result(), fatal);
        return false;
    }
    startup->logStepTime(session->classes() ? session->classes()->count() : 0);
    completeLogin(parent);
    return true;
}

bool TKorvelMain::loadUserInformation(int reason, QWidget *parent, bool fatal, int arg)
{
    bool loaded = false;
    {
        const bool cloud = TProgramSettings::instance()->databaseCloud;
        const TLongRunningTask task(cloud, parent, tr("Loading information"), true,
                                    TProgressForm::connectionAnimation(cloud),
                                    korvelMainInformationDelayMs);
        loaded = session->loadCurrentUserAndClass(reason, arg != 0);
    }
    if (!loaded) {
        const TTaskResult &result = session->result();
        IMessageRoutines::showError(parent, tr("Load information"), result.message(), result,
                                    fatal);
        return false;
    }
    updateUserLabel();
    // The practice page goes back to the syllabus of the class just read.
    if (pages)
        pages->refreshSyllabi();
    return true;
}

void TKorvelMain::storeKeptPracticeResults(QWidget *parent)
{
    const QSharedPointer<TUser> user = session->currentUser();
    if (!user || user->USER_NUM <= 0)
        return;
    const TPracticeJournal journal(session->database(), user->USER_NUM);
    TTaskResult result;
    if (!TPracticeJournalStore::storeKept(result, session->database(), *user, journal))
        showPracticeResultsError(parent, result);
}

void TKorvelMain::showPracticeResultsError(QWidget *parent, const TTaskResult &result)
{
    IMessageRoutines::showError(parent, tr("Write practice results"),
                                tr("An error has occured while saving your practice score."),
                                result, false);
}

void TKorvelMain::completeLogin(QWidget *parent)
{
    session->rebuildChordSymbols();
    TProgramSettings *settings = TProgramSettings::instance();
    TUser &user = *session->currentUser();
    if (settings->databaseCloud && user.USER_NUM >= 1) {
        TTaskResult result;
        if (user.SHOW_LICENSE) {
            if (!TLicenseViewer::run(TUser::UserAgreement, this)) {
                loginComplete = false;
                QCoreApplication::quit();
                return;
            }
            TUser::acceptUserAgreement(result, user.USER_NUM, session->database());
            user.SHOW_LICENSE = false;
        }
        if (user.SHOW_PRIVACY_POLICY) {
            if (!TLicenseViewer::run(TUser::PrivacyPolicy, this)) {
                loginComplete = false;
                QCoreApplication::quit();
                return;
            }
            TUser::acceptPrivacyPolicy(result, user.USER_NUM, session->database());
            user.SHOW_PRIVACY_POLICY = false;
        }
    }

    if (pages) {
        startup->setStep(QStringLiteral("Showing the First Page"));
        pages->resetAfterLogin();
        startup->logStepTime();
    }

    if (!settings->cloudHasLtiData) {
        QString weaknesses;
        if (user.USER_NUM > 0 && !enteredPassword.isEmpty()) {
            weaknesses = TUser::passwordProblems(enteredPassword, *settings);
            if (!weaknesses.isEmpty()) {
                TMessageBox box(this);
                box.setIcon(QMessageBox::Warning);
                box.setWindowTitle(tr("Password strength"));
                box.setText(tr("Your password is not strong enough and must be changed.\n\n")
                            + weaknesses);
                box.setStandardButtons(QMessageBox::Ok);
                IMessageRoutines::execBox(&box);
            }
        }
        // A forced change is of the password just entered.
        user.currentPassword = enteredPassword;
        enteredPassword.clear();
        if (!startup->tokenLaunch()
            && (user.MUST_CHANGE_PASSWORD || !weaknesses.isEmpty())) {
            if (!TfrmMustChangePassword::run(session->database(), &user, korvelMainPasswordForm,
                                             true, parent))
                close();
            if (!session->users().isEmpty())
                session->reloadUsers(true, -1);
        }
        user.currentPassword.clear();
    }
    loginComplete = true;
    settings->serverLogin = session->isStudentLoggedIn();
}

void TKorvelMain::appendDatabaseInfo(QStringList &list, const QString &label,
                                     const QString &session)
{
    const QStringList names = QSqlDatabase::connectionNames();
    list.append(QStringLiteral("%1 %2 database info count %3 session %4")
                    .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")), label)
                    .arg(names.size())
                    .arg(session));
    int number = 0;
    for (const QString &name : names) {
        const QSqlDatabase db = QSqlDatabase::database(name, false);
        list.append(QStringLiteral("%1: %2 %3 %4 %5 %6")
                        .arg(++number)
                        .arg(name, db.isValid() ? QStringLiteral("valid")
                                                : QStringLiteral("invalid"),
                             db.driverName(), db.userName(),
                             db.isOpen() ? QStringLiteral("isopen") : QStringLiteral("closed")));
    }
    list.append(QString());
}

void TKorvelMain::logout()
{
    if (pages && !pages->showPage(TMainPages::practisePageKey))
        return;
    if (!login(this, true))
        close();
}

void TKorvelMain::on_actionLogout_triggered()
{
    logout();
}

void TKorvelMain::currentClassChanged()
{
    loadUserInformation(classReason, QApplication::activeWindow(), false, 0);
}

void TKorvelMain::currentUserChanged(bool afterLogin)
{
    if (loadUserInformation(userReason, QApplication::activeWindow(), false, 0) && afterLogin)
        completeLogin(QApplication::activeWindow());
}
