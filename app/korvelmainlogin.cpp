/*
 * Logs a user in and loads what the program needs for that user. login() runs the stages in order:
 * loginUser() finds the user by dialog, token or stored details, the old pages and connections are
 * cleared, and loadAfterLogin() reads the data, the user and the classes. completeLogin() then
 * deals with agreements, the first page and forced password changes. applyDatabaseSettings() runs
 * the whole login again on new settings and goes back to the old ones if that fails. The program
 * settings, the session's current user and m_complete are shared by all stages, so their order
 * matters.
 */
#include "app/korvelmainlogin.h"

#include "admin/frmlogin.h"
#include "admin/frmloginnew.h"
#include "admin/frmmustchangepassword.h"
#include "admin/licenseviewer.h"
#include "app/korvelmain.h"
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

// The window must already have its session and its startup object, as both pointers are
// dereferenced here.
TKorvelMainLogin::TKorvelMainLogin(TKorvelMain &main)
    : m_main(main), m_session(*main.appSession()), m_startup(*main.programStartup())
{
}

bool TKorvelMainLogin::login(QWidget *parent, bool fatal)
{
    const QString caption = tr("Login");
    TProgramSettings *settings = TProgramSettings::instance();
    // Details of an earlier cloud login go first. confirmCloudConnection() reconnects with these
    // same settings, so a cloud login has to fill them in again before that.
    settings->cloudLoginName.clear();
    settings->cloudPassword.clear();
    settings->cloudSessionId.clear();

    if (!loginUser(parent, fatal))
        return false;

    // Pages of the last user go before the connections change.
    QStringList info;
    // The snapshots of the connections collected in info are shown only if the cloud connection
    // turns out to be down.
    appendDatabaseInfo(info, QStringLiteral("b4clear"), settings->cloudSessionId);
    if (TMainPages *pages = m_main.mainPages())
        pages->clearPages();
    appendDatabaseInfo(info, QStringLiteral("b4setdb"), settings->cloudSessionId);
    // Read only now because loginUser() can turn cloud mode on. A cloud login has already reset
    // the session's databases in showLoginDialog(), so here only its connection is checked.
    if (!settings->databaseCloud)
        m_session.resetDatabases();
    else if (!confirmCloudConnection(parent, info))
        return false;
    return loadAfterLogin(parent, fatal, caption);
}

bool TKorvelMainLogin::confirmCloudConnection(QWidget *parent, QStringList &info)
{
    TProgramSettings *settings = TProgramSettings::instance();
    // There is no upper limit on tries: the loop ends when the connection is open, when the user
    // gives up, or when reconnecting fails. If the connection is still closed after one retry, the
    // second box says "Try #2" and its details hold the snapshots of both rounds.
    for (int attempt = 1;; ++attempt) {
        QSqlDatabase &main = m_session.database();
        if (main.isValid() && main.isOpen())
            return true;
        appendDatabaseInfo(info, QStringLiteral("b4chord%1").arg(attempt),
                           settings->cloudSessionId);

        TMessageBox box(&m_main);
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
        // Any answer but Retry ends the program. quit() only asks the event loop to stop, so false
        // is still returned to make the callers abandon the login.
        if (IMessageRoutines::execBox(&box) != QMessageBox::Retry) {
            QCoreApplication::quit();
            return false;
        }
        // Success is not taken for granted: the next round tests the connection again before the
        // login goes on.
        if (!TProgramStartup::connectCloud(main, parent, TProgramStartup::mainConnectionName,
                                           settings->cloudSchool, settings->cloudLoginName,
                                           settings->cloudPassword, &m_session.localDatabase()))
            return false;
    }
}

bool TKorvelMainLogin::loginUser(QWidget *parent, bool fatal)
{
    TTaskResult result;
    // The login starts with an empty user and m_complete false; only the end of completeLogin()
    // sets it to true. Without this, a failed login would leave the previous user in the session.
    m_session.setCurrentUser(TUser(), false, false);
    m_complete = false;

    TProgramSettings *settings = TProgramSettings::instance();
    const int level = settings->SECURITY_LEVEL;
    // A cloud database asks for a login whatever the stored security level says.
    if (settings->databaseCloud || level == LoginDialog)
        return showLoginDialog(result, parent, fatal);
    // These levels succeed without choosing a user, so the current user stays the empty one set
    // above.
    if (level == NoSecurity || level == NoLogin)
        return true;
    // Catches values outside the four known levels, such as 4, before the stored user details are
    // used.
    if (level != AutomaticLogin) {
        IMessageRoutines::showError(parent, tr("Login"),
                                    tr("Internal error - unhandled security level."), fatal);
        return false;
    }

    const QSqlDatabase &main = m_session.database();
    const QString reset =
        tr("Your security level has been reset to 'No Security'.  If you wish, you can re-enter "
           "your login details on the 'Adminstration -> General -> Security' menu.");
    QString message;
    // The user is looked up before the password is checked, so that a deleted user and an outdated
    // password get different messages.
    if (userExistNumber(result, main, settings->USER_AUTO_NUM)) {
        const QString password =
            unscrambleFromHex(settings->USER_AUTO_PASSWORD_ENC, settings->settingsKey);
        if (TUser::checkUserPassword(result, main, settings->USER_AUTO_NUM, password)) {
            m_session.currentUser()->USER_NUM = settings->USER_AUTO_NUM;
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
    // The lookup or the password check may have left an error in the result; it must not be
    // reported below as a failure to write.
    result.clear();
    {
        // The three settings are written in one transaction, so the level can't be saved without
        // the cleared user details. If the write succeeds but the commit fails, the settings
        // object is told that its write did not last.
        TDbTransaction transaction(main);
        settings->SECURITY_LEVEL = NoSecurity;
        settings->USER_AUTO_NUM = 0;
        settings->USER_AUTO_PASSWORD_ENC.clear();
        if (settings->writeDatabaseSettings(result, main) && !transaction.commit(result))
            settings->databaseWriteRolledBack();
    }
    // Reported but not fatal: the settings in memory are already changed, so this login goes on.
    if (!result.isOk())
        IMessageRoutines::showError(parent, tr("Login"), tr("Unable to clear auto. login details."),
                                    result, false);
    return true;
}

// Identifies the user by launch token or by dialog. For a cloud database it then also prepares the
// local connection, the cloud's settings and the language.
bool TKorvelMainLogin::showLoginDialog(TTaskResult &result, QWidget *parent, bool fatal)
{
    TProgramSettings *settings = TProgramSettings::instance();
    const QString cloudCaption = tr("Cloud Login");
    m_startup.setStep(QStringLiteral("Logging In"));
    if (m_startup.tokenLaunch()) {
        // The clone has the same connection parameters under a name of its own, so the token can
        // be tried on it apart from the main connection.
        QSqlDatabase test = QSqlDatabase::cloneDatabase(
            m_session.database(), QLatin1String(korvelMainTokenTestConnection));
        if (!TProgramStartup::connectCloudToken(m_session.database(), &m_main,
                                                TProgramStartup::mainConnectionName,
                                                m_startup.launchServerUrl(),
                                                m_startup.launchToken(), &test))
            return false;
        m_session.currentUser()->USER_NUM = settings->cloudUserNum;
        // A connection alone is not enough: user numbers start at 1, and a lower one ends the
        // login. Cloud mode is switched on only after this check.
        if (settings->cloudUserNum < 1) {
            IMessageRoutines::showError(parent, tr("Login"),
                                        tr("Sorry.  Internal error during login."), fatal);
            return false;
        }
        settings->databaseCloud = true;
    } else {
        // The main window as parent is the ordinary login. With any other parent the settings
        // can't be changed from the dialog, and only one attempt is given.
        const bool mainParent = parent == &m_main;
        TfrmLogin dialog(mainParent && settings->cloudUserCanChangeSettings, !m_session.isCloud(),
                         m_session.database(), m_session.localDatabase(), parent);
        if (!mainParent)
            dialog.setMaxAttempts(1);
        dialog.exec();
        // Kept beyond the dialog because completeLogin() checks its strength and needs it for a
        // forced change.
        m_enteredPassword = dialog.enteredPassword();
        int loginResult = dialog.loginResult();
        m_session.currentUser()->USER_NUM = dialog.userNum();
        // Registering opens a second dialog, whose result and user number replace those of the
        // first; the check below then applies to whichever came last.
        if (loginResult == TfrmLogin::RegisterWanted) {
            TfrmLoginNew newUser(m_session.database(), parent);
            newUser.exec();
            loginResult = newUser.loginResult();
            m_session.currentUser()->USER_NUM = newUser.userNum();
        }
        if (loginResult != TfrmLogin::LoggedIn)
            return false;
    }

    m_startup.logStepTime();
    // A local login is finished here; the rest is needed only after connecting to a cloud.
    if (!settings->databaseCloud)
        return true;
    m_session.resetDatabases();
    if (!m_startup.connectLocalDatabase(result, TProgramStartup::localConnectionName,
                                        m_session.localDatabase())) {
        IMessageRoutines::showError(parent, cloudCaption, tr("Reconnecting to local."), result,
                                    fatal);
        return false;
    }
    m_startup.logStepTime();
    m_startup.setStep(QStringLiteral("Reading Cloud Settings"));
    // The languages this cloud program allows are marked before setLanguage() below selects the
    // one read from its settings.
    Ti18nSystem::instance()->markAvailable(settings->currentCloudProgram.allowedLanguages);
    if (!settings->readDatabaseSettings(result, m_session.database())) {
        IMessageRoutines::showError(parent, cloudCaption, tr("Reading cloud program settings."),
                                    result, fatal);
        return false;
    }
    // Set after the settings are read, since reading them could overwrite it.
    settings->SECURITY_LEVEL = LoginDialog;
    Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, false, settings->appName());
    settings->updateLanguageAndSound(result, m_session.localDatabase());
    // A failure in updateLanguageAndSound() does not stop the login, so its error is dropped here.
    result.clear();
    m_startup.logStepTime();
    return true;
}

// Needs open connections and a chosen user number. A failure in the data load, the user or the
// classes ends the login with false, while practice results that can't be stored only bring up a
// message.
bool TKorvelMainLogin::loadAfterLogin(QWidget *parent, bool fatal, const QString &caption)
{
    if (!m_startup.loadData(&m_session, parent))
        return false;
    // The steps up to the first page are timed as the data load's are.
    // The user first: a student's classes are read by the user's own class
    // list, which comes with the user. Read before it, a student's login
    // read every class of the school with all their levels.
    m_startup.setStep(QStringLiteral("Loading User Information"));
    if (!loadUserInformation(userReason, parent, fatal, 1))
        return false;
    m_startup.logStepTime();
    // Must follow the loading of the user, whose number selects the journal.
    storeKeptPracticeResults(parent);
    m_startup.setStep(QStringLiteral("Loading Classes"));
    if (!m_session.reloadClasses(true)) {
        IMessageRoutines::showError(parent, caption, tr("Unable to load classes"),
                                    m_session.result(), fatal);
        return false;
    }
    // The number of classes is logged with the time of the step; a missing class list counts as 0.
    m_startup.logStepTime(m_session.classes() ? m_session.classes()->count() : 0);
    completeLogin(parent);
    return true;
}

// Also called whenever an administration window finishes, with that form's key as the reason. The
// int arg is used as a flag: any value but 0 passes true to the session.
bool TKorvelMainLogin::loadUserInformation(int reason, QWidget *parent, bool fatal, int arg)
{
    bool loaded = false;
    {
        const bool cloud = TProgramSettings::instance()->databaseCloud;
        const TLongRunningTask task(cloud, parent, tr("Loading information"), true,
                                    TProgressForm::connectionAnimation(cloud),
                                    korvelMainInformationDelayMs);
        // Inside the braces so that the long-running task has ended before an error box is shown.
        loaded = m_session.loadCurrentUserAndClass(reason, arg != 0);
    }
    if (!loaded) {
        const TTaskResult &result = m_session.result();
        IMessageRoutines::showError(parent, tr("Load information"), result.message(), result,
                                    fatal);
        return false;
    }
    // Reached only after a successful load, so that the label and the syllabi match the user and
    // class just read.
    m_main.updateUserLabel();
    // The practice page goes back to the syllabus of the class just read.
    if (TMainPages *pages = m_main.mainPages())
        pages->refreshSyllabi();
    return true;
}

void TKorvelMainLogin::storeKeptPracticeResults(QWidget *parent)
{
    const QSharedPointer<TUser> user = m_session.currentUser();
    // Without a numbered user, as after a login with no security, there is no journal to look for.
    if (!user || user->USER_NUM <= 0)
        return;
    const TPracticeJournal journal(m_session.database(), user->USER_NUM);
    TTaskResult result;
    if (!TPracticeJournalStore::storeKept(result, m_session.database(), *user, journal))
        showPracticeResultsError(parent, result);
}

void TKorvelMainLogin::showPracticeResultsError(QWidget *parent, const TTaskResult &result)
{
    // Never fatal: the user can go on working although the results were not written.
    IMessageRoutines::showError(parent, tr("Write practice results"),
                                tr("An error has occured while saving your practice score."),
                                result, false);
}

// Returns nothing, so login() still answers true when the user refuses an agreement; what marks
// that case is m_complete staying false.
void TKorvelMainLogin::completeLogin(QWidget *parent)
{
    m_session.rebuildChordSymbols();
    TProgramSettings *settings = TProgramSettings::instance();
    TUser &user = *m_session.currentUser();
    // The agreements concern cloud users with a number; local logins and the empty user skip them.
    if (settings->databaseCloud && user.USER_NUM >= 1) {
        TTaskResult result;
        if (user.SHOW_LICENSE) {
            // Refusing ends the program, and the early return keeps the first page from being
            // shown. Accepting is recorded in the database and also clears the flag in memory, so
            // this user object doesn't ask again.
            if (!TLicenseViewer::run(TUser::UserAgreement, &m_main)) {
                m_complete = false;
                QCoreApplication::quit();
                return;
            }
            TUser::acceptUserAgreement(result, user.USER_NUM, m_session.database());
            user.SHOW_LICENSE = false;
        }
        if (user.SHOW_PRIVACY_POLICY) {
            if (!TLicenseViewer::run(TUser::PrivacyPolicy, &m_main)) {
                m_complete = false;
                QCoreApplication::quit();
                return;
            }
            TUser::acceptPrivacyPolicy(result, user.USER_NUM, m_session.database());
            user.SHOW_PRIVACY_POLICY = false;
        }
    }

    // Comes after the user, the classes and the agreements, because the first page is shown for
    // that user.
    if (TMainPages *pages = m_main.mainPages()) {
        m_startup.setStep(QStringLiteral("Showing the First Page"));
        pages->resetAfterLogin();
        m_startup.logStepTime();
    }

    // Users who arrive with platform launch data skip the password checks altogether.
    if (!settings->cloudHasLtiData) {
        QString weaknesses;
        // Only a password typed into the dialog can be judged. An automatic login leaves none
        // here, so no weakness is found for it.
        if (user.USER_NUM > 0 && !m_enteredPassword.isEmpty()) {
            weaknesses = TUser::passwordProblems(m_enteredPassword, *settings);
            if (!weaknesses.isEmpty()) {
                TMessageBox box(&m_main);
                box.setIcon(QMessageBox::Warning);
                box.setWindowTitle(tr("Password strength"));
                box.setText(tr("Your password is not strong enough and must be changed.\n\n")
                            + weaknesses);
                box.setStandardButtons(QMessageBox::Ok);
                IMessageRoutines::execBox(&box);
            }
        }
        // A forced change is of the password just entered.
        user.currentPassword = m_enteredPassword;
        m_enteredPassword.clear();
        // A change is forced when the user is marked for it or the password just typed is too
        // weak, but not after a token launch, where no password was entered.
        if (!m_startup.tokenLaunch()
            && (user.MUST_CHANGE_PASSWORD || !weaknesses.isEmpty())) {
            // Leaving the form without a new password closes the main window.
            if (!TfrmMustChangePassword::run(m_session.database(), &user, korvelMainPasswordForm,
                                             true, parent))
                m_main.close();
            // Read again only if the list was loaded before, so that it doesn't keep the user's
            // old data.
            if (!m_session.users().isEmpty())
                m_session.reloadUsers(true, -1);
        }
        // The plain password is held in the user only as long as the change form needs it.
        user.currentPassword.clear();
    }
    m_complete = true;
    settings->serverLogin = m_session.isStudentLoggedIn();
}

// Adds one header line, one line for each connection Qt knows, and an empty line as separator:
// three connections give five lines.
void TKorvelMainLogin::appendDatabaseInfo(QStringList &list, const QString &label,
                                          const QString &session)
{
    const QStringList names = QSqlDatabase::connectionNames();
    list.append(QStringLiteral("%1 %2 database info count %3 session %4")
                    .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")), label)
                    .arg(names.size())
                    .arg(session));
    int number = 0;
    for (const QString &name : names) {
        // The false matters: by default database() opens a closed connection, which would alter
        // the very state being recorded.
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

// Returns true only if the new settings connected, logged in and were written to the ini file. If
// connecting or logging in fails, the old settings are restored.
bool TKorvelMainLogin::applyDatabaseSettings(const TProgramSettings &newSettings, QWidget *parent)
{
    m_session.closeDatabases();
    // Copies, not pointers: setInstance() replaces the settings and login() resets the current
    // user, so both must be saved before either happens.
    const TProgramSettings kept = *TProgramSettings::instance();
    const TUser keptUser = *m_session.currentUser();
    TProgramSettings::setInstance(newSettings);
    TProgramSettings *settings = TProgramSettings::instance();

    TTaskResult result;
    // Each later stage runs only if the one before succeeded: connect, read the settings, log in.
    // One flag then decides between saving and going back.
    bool applied =
        m_startup.reconnectDatabases(m_session.database(), m_session.localDatabase(), parent);
    if (applied && !settings->readDatabaseSettings(result, m_session.database())) {
        IMessageRoutines::showError(parent, tr("Database Error"),
                                    tr("Error reading program settings"), result, false);
        applied = false;
    }
    if (applied) {
        Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, false, settings->appName());
        // Not fatal, since the old settings can still be brought back.
        applied = login(parent, false);
    }
    if (applied) {
        if (TProgramSettings::instance()->writeIni())
            return true;
        // The login has already succeeded on the new settings, so they stay in use for this
        // session; false tells the caller that they were not saved.
        IMessageRoutines::showError(
            parent,
            tr("%1 can't save your changes").arg(TProgramSettings::instance()->appName()),
            tr("Please ensure that you can write to the ini file, shown below.  (This generally "
               "means having Administrator access on your local machine, but only when making "
               "changes to settings.)\n\n%1")
                .arg(TProgramSettings::instance()->iniFilePath()),
            true);
        return false;
    }

    // The way back: the old settings first, then the user, then the connections, which are made
    // from those settings. Only after that can the settings kept in the database be read again.
    TProgramSettings::setInstance(kept);
    m_session.setCurrentUser(keptUser, false, false);
    if (!m_startup.restoreDatabases(m_session.database(), m_session.localDatabase(), parent))
        return false;
    result.clear();
    // Fetched again because the instance has been set since the pointer was last taken.
    settings = TProgramSettings::instance();
    if (!settings->readDatabaseSettings(result, m_session.database())) {
        IMessageRoutines::showError(parent, tr("Database Error"),
                                    tr("Error rereading program settings"), result, true);
        return false;
    }
    Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, false, settings->appName());
    // Fatal this time, as there are no earlier settings left to fall back on. The answer is false
    // even if this login succeeds, because the new settings were not applied.
    login(parent, true);
    return false;
}
