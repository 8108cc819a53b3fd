#include "admin/cloudconnecthook.h"
#include "admin/frmlogin.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "student/settingsnetworkproxy.h"
#include "support/messageboxrecorder.h"
#include "support/seeddatabase.h"
#include "support/seededsession.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/tablerows.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlDriver>
#include <QTest>

#include <memory>

namespace {

// The dialog must pass this name on to the connector, the seeds are opened under it, and cleanup()
// removes the connection registered under it.
const QString mainConnection = QStringLiteral("korvel5");
const QString storedSchool = QStringLiteral("STORED1");

// What the stand-in for the start-up's cloud connection routine was given
// and what it answers.
struct CloudCall
{
    QString connectionName;
    QString school;
    QString user;
    QString password;
    // Noted during the call, because that is the moment at which the progress form has to be on
    // screen.
    bool progressShown = false;
    QString progressMessage;
};

QList<CloudCall> cloudCalls;
bool cloudAccepts = false;
int cloudUserNumber = 0;
bool cloudReplacesConnection = false;

// Refuses like the real routine: its own box, and the main connection
// replaced by a cloud connection that never opened.
bool standInConnectCloud(QSqlDatabase &db, QWidget *parent, const QString &connectionName,
                         const QString &school, const QString &user, const QString &password,
                         QSqlDatabase *)
{
    CloudCall call;
    call.connectionName = connectionName;
    call.school = school;
    call.user = user;
    call.password = password;
    // A guarded pointer turns null when the form is deleted, so having no progress form is
    // recorded as not shown with an empty message.
    const QPointer<TProgressForm> progress = TLongRunningTask::sharedProgressForm;
    call.progressShown = progress && progress->isVisible();
    call.progressMessage = progress ? progress->progressMessage() : QString();
    cloudCalls << call;
    // Done before the answer is chosen, so on a refusal the dialog gets control back with its main
    // connection already replaced.
    if (cloudReplacesConnection)
        TDatabase::addCloudConnection(db, connectionName, school, user, password, 1, false,
                                      QStringLiteral("127.0.0.1"));
    if (cloudAccepts) {
        // The user number travels through the settings and not through the return value. The
        // dialog picks it up there, which is why cloudSuccess() can expect 7 from userNum().
        TProgramSettings::instance()->cloudUserNum = cloudUserNumber;
        return true;
    }
    // The refusal shows its own box. The tests expect one "refused" for each failed attempt, so
    // the dialog must not add a second message for it.
    IMessageRoutines::showError(parent, QStringLiteral("Cloud service not available"),
                                QStringLiteral("refused"), false);
    return false;
}

// Takes the addresses the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Has to be a slot, since the URL handler is registered with this object and the name "open".
    void open(const QUrl &url) { urls << url; }
};

// Reads the user's INI file through its own settings object, so a value held just in the program
// settings isn't enough to pass. A missing key gives an empty string, and a stored boolean comes
// back as the text "true".
QString iniValue(const QString &key)
{
    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    return ini.value(key).toString();
}

// Gives an empty string when no widget has the focus, so a lost focus shows up as a failed
// comparison with the expected name.
QString focusedName()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

} // namespace

// The login dialog: built in cloud mode, its field checks, the attempt
// count with the cloud connection routine standing in, the previous
// connection restored after a refusal, the forgotten-password page, the
// local login with its messages, and the proxy box: shown as the settings
// allow, kept on a start and checked before connecting.
class TestFrmLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensInCloudMode_data();
    void opensInCloudMode();
    void fieldChecks_data();
    void fieldChecks();
    void typedValuesAreSent();
    void attempts_data();
    void attempts();
    void cloudSuccess_data();
    void cloudSuccess();
    void refusalRestoresPreviousConnection_data();
    void refusalRestoresPreviousConnection();
    void withoutConnectorLoginIsRefused();
    void forgottenPasswordPage_data();
    void forgottenPasswordPage();
    void localLogin_data();
    void localLogin();
    void registerEndsTheLogin();
    void proxyControls_data();
    void proxyControls();
    void proxyIsKeptAndChecked();
    void pictureOnScreen();

private:
    // A dialog over the main connection (closed unless a seed is open).
    std::unique_ptr<TfrmLogin> makeForm();
    void login(TfrmLogin &form, const QString &name, const QString &password,
               const QString &school);

    std::unique_ptr<TemporaryHome> m_home;
    // Handed to the dialog by makeForm(), so a test that needs an open database assigns it before
    // building the form. It must be cleared again before the seed it came from goes away.
    QSqlDatabase m_main;
    QSqlDatabase m_local;
};

void TestFrmLogin::initTestCase()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    TProgramSettings::instance()->setApplication(1);
    // Installed once for the whole run. A test that swaps the connector has to put this one back.
    TCloudConnectHook::install(standInConnectCloud);
}

void TestFrmLogin::init()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->databaseCloud = true;
    settings->cloudSchool = storedSchool;
    settings->cloudUserCanChangeSettings = true;
    settings->USER_AUTO_ENROL = true;
    settings->USER_LOGIN_FRIENDLY = true;
    settings->cloudUserNum = -2;
    settings->cloudProxyHideDetails = false;
    settings->proxy = TProxySettings();
    // Writes the values just set, so that INI changes made by an earlier test don't carry over.
    QVERIFY(settings->writeCloudSettings(false));
    cloudCalls.clear();
    cloudAccepts = false;
    cloudUserNumber = 0;
    cloudReplacesConnection = false;
    m_main = QSqlDatabase();
    m_local = QSqlDatabase();
}

void TestFrmLogin::cleanup()
{
    // The member lets go of the connection first, because Qt warns when a connection is removed
    // while a handle to it is still in use. Tests without a database may have registered none,
    // hence the check.
    m_main = QSqlDatabase();
    if (QSqlDatabase::contains(mainConnection))
        QSqlDatabase::removeDatabase(mainConnection);
}

// Waits for the window to become active, since the tests go on to check which field has the focus.
// A failed wait causes a warning and the form is still returned.
std::unique_ptr<TfrmLogin> TestFrmLogin::makeForm()
{
    auto form = std::make_unique<TfrmLogin>(1, true, m_main, m_local, nullptr);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("The login dialog did not show");
    return form;
}

// Replaces the content of the fields and presses the start button. The click is handled before
// this returns, including any connection attempt, so callers can check boxes, results and attempts
// straight away.
void TestFrmLogin::login(TfrmLogin &form, const QString &name, const QString &password,
                         const QString &school)
{
    auto *nameEdit = form.findChild<QLineEdit *>("nameEdit");
    auto *passwordEdit = form.findChild<QLineEdit *>("passwordEdit");
    auto *schoolEdit = form.findChild<QLineEdit *>("schoolCodeEdit");
    nameEdit->clear();
    QTest::keyClicks(nameEdit, name);
    passwordEdit->clear();
    QTest::keyClicks(passwordEdit, password);
    // In local mode the school field is hidden and the given school is ignored, so localLogin()
    // can pass an empty string.
    if (schoolEdit->isVisible()) {
        schoolEdit->clear();
        QTest::keyClicks(schoolEdit, school);
    }
    QTest::mouseClick(form.findChild<QPushButton *>("btnStart"), Qt::LeftButton);
}

void TestFrmLogin::opensInCloudMode_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("passwordLength");

    QTest::newRow("main connection closed") << false << 40 << 20;
    // The -1 is never compared. With an open database the test replaces it by the length that the
    // login name may have there, while a closed connection is expected to give 40.
    QTest::newRow("main connection open") << true << -1 << 100;
}

void TestFrmLogin::opensInCloudMode()
{
    QFETCH(bool, open);
    QFETCH(int, nameLength);
    QFETCH(int, passwordLength);

    std::unique_ptr<SeedDatabase> seed;
    if (open) {
        seed = std::make_unique<SeedDatabase>(mainConnection);
        QVERIFY2(seed->isValid(), qPrintable(seed->errorText()));
        m_main = seed->database();
        nameLength = TUser::loginNameMaxLength(m_main);
        QVERIFY(nameLength > 0);
    }
    std::unique_ptr<TfrmLogin> form = makeForm();
    QCOMPARE(form->windowTitle(), QString("Cloud Login"));
    QCOMPARE(form->findChild<QLabel *>("windowCaption")->text(), QString("Cloud Login"));
    auto *useCloud = form->findChild<QCheckBox *>("useCloud");
    QVERIFY(useCloud->isChecked());
    // Ticked but hidden: the user can't leave cloud mode through it, though the local tests still
    // reach it with click(), which needs no visible widget.
    QVERIFY(!useCloud->isVisible());
    QVERIFY(form->findChild<QLineEdit *>("schoolCodeEdit")->isVisible());
    QCOMPARE(form->findChild<QLineEdit *>("schoolCodeEdit")->text(), storedSchool);
    QVERIFY(form->findChild<QLabel *>("labelForgottenPassword")->isVisible());
    QVERIFY(!form->findChild<QPushButton *>("btnUserAdd")->isVisible());
    QCOMPARE(form->findChild<QLineEdit *>("nameEdit")->maxLength(), nameLength);
    QCOMPARE(form->findChild<QLineEdit *>("passwordEdit")->maxLength(), passwordLength);
    QCOMPARE(focusedName(), QString("nameEdit"));
    QCOMPARE(form->loginResult(), 0);
    QCOMPARE(form->userNum(), 0);
    QCOMPARE(form->maxAttempts(), 3);
    // The dialog and then the member give up their handles while the seed still exists, as the
    // seed is destroyed on leaving this function.
    form.reset();
    m_main = QSqlDatabase();
}

void TestFrmLogin::fieldChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("school");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("storedSchoolAfter");

    // The code " new1 " is expected as NEW1, without its blanks and in capitals, although the
    // missing name already stops the login.
    QTest::newRow("empty name, school code changed")
        << "" << "secret" << " new1 " << "You must enter a name!" << "nameEdit" << "NEW1";
    QTest::newRow("blank name") << "   " << "secret" << storedSchool << "You must enter a name!"
                                << "nameEdit" << storedSchool;
    QTest::newRow("empty password") << "pupil" << "  " << storedSchool
                                    << "You must enter a password!" << "passwordEdit"
                                    << storedSchool;
    // A code made of blanks is reduced to nothing, and that empty value replaces the stored code.
    QTest::newRow("empty school code") << "pupil" << "secret" << " "
                                       << "You must enter a cloud school code!"
                                       << "schoolCodeEdit" << "";
}

void TestFrmLogin::fieldChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, school);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    QFETCH(QString, storedSchoolAfter);

    const std::unique_ptr<TfrmLogin> form = makeForm();
    TMessageBoxRecorder boxes;
    login(*form, name, password, school);
    // Comparing the whole list also proves that checking stops at the first bad field, as a second
    // message would make it longer.
    QCOMPARE(boxes.texts(), QStringList{message});
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QVERIFY(form->isVisible());
    // A login stopped by a field check doesn't use up an attempt, and the connector is not called.
    QCOMPARE(form->attempts(), 0);
    QVERIFY(cloudCalls.isEmpty());
    QCOMPARE(focusedName(), focused);
    // The school code typed is kept even though the login went no further.
    QCOMPARE(TProgramSettings::instance()->cloudSchool, storedSchoolAfter);
    QCOMPARE(iniValue("database/cloudSchool"), storedSchoolAfter);
}

// Follows the typed values to the connector. Name and school code lose their outer blanks and
// become capitals, the password loses its outer blanks but keeps its letter case, and blanks
// inside a value stay: "  Se Cret 1 " arrives as "Se Cret 1".
void TestFrmLogin::typedValuesAreSent()
{
    const std::unique_ptr<TfrmLogin> form = makeForm();
    TMessageBoxRecorder boxes;
    login(*form, "  pupil one ", "  Se Cret 1 ", "  ab12 ");
    QCOMPARE(cloudCalls.size(), 1);
    const CloudCall &call = cloudCalls.first();
    QCOMPARE(call.connectionName, mainConnection);
    QCOMPARE(call.user, QString("PUPIL ONE"));
    QCOMPARE(call.password, QString("Se Cret 1"));
    QCOMPARE(call.school, QString("AB12"));
    QVERIFY(call.progressShown);
    QCOMPARE(call.progressMessage, QString("Connecting to cloud"));
    QCOMPARE(form->loginName(), QString("PUPIL ONE"));
    QCOMPARE(form->enteredPassword(), QString("Se Cret 1"));
    // The typed password appears in no box.
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        QVERIFY(!box.text.contains("Se Cret") && !box.detail.contains("Se Cret"));
}

void TestFrmLogin::attempts_data()
{
    QTest::addColumn<int>("maxAttempts");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("messages");

    const QString refused = QStringLiteral("refused");
    const QString tooMany = QStringLiteral("Too many login attempts.\n\nVelmora will now close.");
    QTest::newRow("three allowed, two failures") << 3 << 2 << QStringList{refused, refused};
    // The last allowed failure brings two boxes, first the refusal and then the closing message,
    // so three clicks give four texts. When a single attempt is allowed, the closing message is
    // left out.
    QTest::newRow("three allowed, third failure")
        << 3 << 3 << QStringList{refused, refused, refused, tooMany};
    QTest::newRow("two allowed") << 2 << 2 << QStringList{refused, refused, tooMany};
    QTest::newRow("one allowed, no further message") << 1 << 1 << QStringList{refused};
}

void TestFrmLogin::attempts()
{
    QFETCH(int, maxAttempts);
    QFETCH(int, clicks);
    QFETCH(QStringList, messages);

    const std::unique_ptr<TfrmLogin> form = makeForm();
    form->setMaxAttempts(maxAttempts);
    TMessageBoxRecorder boxes;
    for (int click = 0; click < clicks; ++click) {
        // The dialog has to stay open up to the last allowed attempt, since a hidden form would
        // make the next click meaningless.
        QVERIFY(form->isVisible());
        login(*form, "pupil", "secret", "ab12");
    }
    QCOMPARE(boxes.texts(), messages);
    QCOMPARE(form->attempts(), clicks);
    // With three allowed, two clicks leave the form open (2 < 3) and the third closes it (3 < 3 is
    // false).
    QCOMPARE(form->isVisible(), clicks < maxAttempts);
    QCOMPARE(form->loginResult(), 0);
    if (messages.last().startsWith("Too many"))
        QCOMPARE(boxes.last().icon, QMessageBox::Critical);
}

void TestFrmLogin::cloudSuccess_data()
{
    QTest::addColumn<int>("cloudUser");
    QTest::addColumn<bool>("cloudBefore");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("user 7") << 7 << true << 1 << QStringList();
    QTest::newRow("user 7, cloud mode was off") << 7 << false << 1 << QStringList();
    // The connector accepts but delivers user number 0. That doesn't count as logged in: the
    // result stays 0 and the internal error box is shown.
    QTest::newRow("no user number")
        << 0 << true << 0
        << QStringList{"Sorry.  Internal error during login.\n\nVelmora will now close."};
}

void TestFrmLogin::cloudSuccess()
{
    QFETCH(int, cloudUser);
    QFETCH(bool, cloudBefore);
    QFETCH(int, result);
    QFETCH(QStringList, messages);

    cloudAccepts = true;
    cloudUserNumber = cloudUser;
    const std::unique_ptr<TfrmLogin> form = makeForm();
    // Changed after the form is built, so the form itself still opens in cloud mode. In the row
    // with false, the login has to switch the setting on again and store it, as checked at the
    // end.
    TProgramSettings::instance()->databaseCloud = cloudBefore;
    TMessageBoxRecorder boxes;
    login(*form, "pupil", "secret", "ab12");
    QCOMPARE(boxes.texts(), messages);
    QCOMPARE(form->loginResult(), result);
    QCOMPARE(form->userNum(), cloudUser);
    // Attempts count the logins that reached the connector, so a successful one counts too.
    QCOMPARE(form->attempts(), 1);
    QCOMPARE(form->isVisible(), result != 1);
    QCOMPARE(form->result(), result == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(TProgramSettings::instance()->databaseCloud);
    QCOMPARE(iniValue("database/databaseCloud"), QString("true"));
    QCOMPARE(iniValue("database/cloudSchool"), QString("AB12"));
}

void TestFrmLogin::refusalRestoresPreviousConnection_data()
{
    QTest::addColumn<bool>("previousIsCloud");

    QTest::newRow("local database before") << false;
    QTest::newRow("cloud connection before") << true;
}

void TestFrmLogin::refusalRestoresPreviousConnection()
{
    QFETCH(bool, previousIsCloud);

    SeedDatabase seed(mainConnection);
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Remembered now, because the connection name is about to be reused and the file name is what
    // identifies the seed later.
    const QString seedFile = seed.database().databaseName();
    if (previousIsCloud)
        TDatabase::addCloudConnection(m_main, mainConnection, "AB12", "PUPIL", "x", 1, false,
                                      "127.0.0.1");
    else
        m_main = seed.database();
    cloudReplacesConnection = true;
    const std::unique_ptr<TfrmLogin> form = makeForm();
    TMessageBoxRecorder boxes;
    login(*form, "pupil", "secret", "ab12");
    QCOMPARE(boxes.texts(), QStringList{"refused"});
    QCOMPARE(form->loginResult(), 0);
    // No connection of this name may be left behind once the attempt is over.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("korvel5test")));
    if (previousIsCloud) {
        QVERIFY(!form->mainDatabase().isValid());
    } else {
        // The false keeps this lookup from opening the connection, so isOpen() shows whether the
        // dialog reopened it.
        const QSqlDatabase restored = QSqlDatabase::database(mainConnection, false);
        QVERIFY(restored.isOpen());
        QVERIFY(!TDatabase::isCloud(restored));
        QCOMPARE(restored.databaseName(), seedFile);
        QVERIFY(form->mainDatabase().isOpen());
        TTaskResult result;
        // A real query proves that the restored connection works. The answer is 0 because this
        // test adds no user to the seed.
        QCOMPARE(TUser::userCount(result, restored), 0);
    }
    m_main = QSqlDatabase();
}

void TestFrmLogin::withoutConnectorLoginIsRefused()
{
    // Installing returns the previous connector, which is kept in order to be put back.
    const TCloudConnectHook::Connector installed = TCloudConnectHook::install(nullptr);
    const std::unique_ptr<TfrmLogin> form = makeForm();
    TMessageBoxRecorder boxes;
    login(*form, "pupil", "secret", "ab12");
    TCloudConnectHook::install(installed);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QString("Cloud service not available"));
    QCOMPARE(boxes.last().text,
             QString("Velmora couldn't connect to your Cloud service, please try again later."));
    QCOMPARE(form->loginResult(), 0);
    QCOMPARE(form->attempts(), 1);
}

void TestFrmLogin::forgottenPasswordPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");

    const QString page = QStringLiteral("https://www.korvel-software.com/cloudsupport/");
    // Blanks at the ends are dropped and the rest is put in capitals, so "  ab12 x " becomes "AB12
    // X", with the inner blank encoded as %20. Without a code, the address carries no query at
    // all.
    QTest::newRow("code in lower case with blanks") << "  ab12 x " << page + "?school_code=AB12%20X";
    QTest::newRow("no code") << "" << page;
    QTest::newRow("blanks only") << "   " << page;
}

void TestFrmLogin::forgottenPasswordPage()
{
    QFETCH(QString, typed);
    QFETCH(QString, opened);

    UrlCatcher catcher;
    // From here on, https addresses go to the catcher and no browser is started.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    const std::unique_ptr<TfrmLogin> form = makeForm();
    auto *schoolEdit = form->findChild<QLineEdit *>("schoolCodeEdit");
    schoolEdit->setText(typed);
    auto *link = form->findChild<QLabel *>("labelForgottenPassword");
    // The link is the label's only text, aligned right.
    const QPoint onLink(link->width() - 5, link->height() / 2);
    // Clicks five pixels inside the right edge at half height. For a label of 200 by 20 that is
    // the point (195, 10), where the centre might miss the link.
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, onLink);
    // Removed before the comparisons, which leave the function when they fail, so the handler
    // isn't left set for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.urls.size(), 1);
    // The encoded form is needed because the default text of a QUrl shows %20 as a plain blank.
    QCOMPARE(catcher.urls.first().toString(QUrl::FullyEncoded), opened);
}

void TestFrmLogin::localLogin_data()
{
    QTest::addColumn<bool>("friendly");
    QTest::addColumn<bool>("enrol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");

    const QString unknownStart = QStringLiteral(
        "You are not a known user!\n\nIf you have logged in previously, you might have spelt your "
        "name incorrectly, so you should try again.\n\n");
    // The stored user is ANNA with SECRET1, so outer blanks in the name and letter case in both
    // fields must not matter.
    QTest::newRow("right, any letter case") << true << true << " anna " << "sEcret1" << 1 << ""
                                            << "";
    QTest::newRow("wrong password") << true << true << "anna" << "other" << 0
                                    << "Your password was incorrect!" << "passwordEdit";
    QTest::newRow("unknown, may register")
        << true << true << "bert" << "secret1" << 0
        << unknownStart + "Otherwise, click on the 'Register' button to enrol in the software."
        << "nameEdit";
    QTest::newRow("unknown, no registering")
        << true << false << "bert" << "secret1" << 0
        << unknownStart + "Otherwise, please see your Teacher or Administrator for access."
        << "nameEdit";
    // Without friendly messages, an unknown name and a wrong password get the same text and the
    // same focus, so the answer doesn't tell which of the two was wrong.
    QTest::newRow("not friendly, unknown") << false << true << "bert" << "secret1" << 0
                                           << "Your name or password are incorrect!"
                                           << "passwordEdit";
    QTest::newRow("not friendly, wrong password") << false << true << "anna" << "other" << 0
                                                  << "Your name or password are incorrect!"
                                                  << "passwordEdit";
}

// Logs in against a seeded local database holding one student. The query near the end counts that
// user's row only if its last login lies within the past hour, so a refused login, which sets no
// such time, gives 0.
void TestFrmLogin::localLogin()
{
    QFETCH(bool, friendly);
    QFETCH(bool, enrol);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, result);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    SeedDatabase seed(mainConnection);
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const int anna = addSeedUser(seed.database(), "ANNA", TUser::Student, "SECRET1");
    QVERIFY(anna > 0);
    m_main = seed.database();
    // A local database's own settings: storing the cloud settings would
    // force the login to be unfriendly.
    TProgramSettings::instance()->databaseCloud = false;
    TProgramSettings::instance()->USER_LOGIN_FRIENDLY = friendly;
    TProgramSettings::instance()->USER_AUTO_ENROL = enrol;
    std::unique_ptr<TfrmLogin> form = makeForm();
    // The box starts out ticked here too, so one click switches the form to local mode. The school
    // field then disappears, and the register button follows the enrol setting.
    form->findChild<QCheckBox *>("useCloud")->click();
    QVERIFY(!form->findChild<QLineEdit *>("schoolCodeEdit")->isVisible());
    QCOMPARE(form->findChild<QPushButton *>("btnUserAdd")->isVisible(), enrol);

    TMessageBoxRecorder boxes;
    login(*form, name, password, QString());
    QVERIFY(cloudCalls.isEmpty());
    QCOMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(form->loginResult(), result);
    // A refused login must not reveal a user number, not even when the name was right and just the
    // password was wrong.
    QCOMPARE(form->userNum(), result == 1 ? anna : 0);
    QCOMPARE(form->attempts(), 1);
    QCOMPARE(form->isVisible(), result != 1);
    if (!focused.isEmpty())
        QCOMPARE(focusedName(), focused);
    // Only a login that succeeds is kept as the user's last.
    QCOMPARE(firstNumberOf(seed.database(),
                           QStringLiteral("SELECT COUNT(*) FROM G_USER WHERE USER_NUM = %1 AND "
                                          "LAST_LOGIN_TIME >= DATEADD(-1 HOUR TO "
                                          "CURRENT_TIMESTAMP)")
                               .arg(anna)),
             result == 1 ? 1 : 0);
    // Same order as in the other database tests: form, then member handle, then the seed on
    // leaving the function.
    form.reset();
    m_main = QSqlDatabase();
}

// Registering closes the dialog with a result of its own, 2, so the caller can tell it from a
// login (1) and from none (0). It isn't an attempt and needs no name or password.
void TestFrmLogin::registerEndsTheLogin()
{
    SeedDatabase seed(mainConnection);
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    m_main = seed.database();
    std::unique_ptr<TfrmLogin> form = makeForm();
    form->findChild<QCheckBox *>("useCloud")->click();
    QTest::mouseClick(form->findChild<QPushButton *>("btnUserAdd"), Qt::LeftButton);
    QCOMPARE(form->loginResult(), 2);
    QCOMPARE(form->attempts(), 0);
    QVERIFY(!form->isVisible());
    form.reset();
    m_main = QSqlDatabase();
}

void TestFrmLogin::proxyControls_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("userMayChange");
    QTest::addColumn<bool>("hideDetails");
    QTest::addColumn<bool>("groupShown");

    // The box with the proxy fields is shown when the proxy is used, the user may change settings
    // and the details aren't hidden. Each of the other rows breaks one of these conditions.
    QTest::newRow("proxy used") << true << true << false << true;
    QTest::newRow("proxy not used") << false << true << false << false;
    QTest::newRow("details hidden") << true << true << true << false;
    QTest::newRow("user may not change") << true << false << false << false;
}

void TestFrmLogin::proxyControls()
{
    QFETCH(bool, enabled);
    QFETCH(bool, userMayChange);
    QFETCH(bool, hideDetails);
    QFETCH(bool, groupShown);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->proxy.proxyEnabled = enabled;
    settings->proxy.proxyHost = QStringLiteral("gate.example");
    settings->proxy.proxyPort = 8080;
    settings->cloudUserCanChangeSettings = userMayChange;
    settings->cloudProxyHideDetails = hideDetails;
    const std::unique_ptr<TfrmLogin> form = makeForm();
    auto *useProxy = form->findChild<QCheckBox *>("useProxy");
    auto *group = form->findChild<TSettingsNetworkProxy *>("proxyGroup");
    QVERIFY(useProxy->isVisible());
    QCOMPARE(useProxy->isChecked(), enabled);
    QCOMPARE(group->isVisible(), groupShown);
    // Host and port are filled in even in the rows where the box is hidden.
    QCOMPARE(group->hostEdit()->text(), QString("gate.example"));
    QCOMPARE(group->portEdit()->text(), QString("8080"));
    // Aims at the tick mark near the left edge. A check box reacts just on its mark and text, so a
    // click at the centre of a wide one could miss.
    QTest::mouseClick(useProxy, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, useProxy->height() / 2));
    // The click has reversed the tick, hence !enabled. The row with an unused proxy now shows the
    // box, the row with a used one hides it, and the two restricted rows stay hidden.
    QCOMPARE(group->isVisible(), !enabled && userMayChange && !hideDetails);
}

void TestFrmLogin::proxyIsKeptAndChecked()
{
    cloudAccepts = true;
    cloudUserNumber = 7;
    const std::unique_ptr<TfrmLogin> form = makeForm();
    auto *useProxy = form->findChild<QCheckBox *>("useProxy");
    auto *group = form->findChild<TSettingsNetworkProxy *>("proxyGroup");
    QTest::mouseClick(useProxy, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, useProxy->height() / 2));
    QVERIFY(group->isVisible());
    // An enabled proxy without a host is the invalid state that the first login has to stop at.
    group->hostEdit()->clear();
    TMessageBoxRecorder boxes;
    login(*form, "pupil", "secret", storedSchool);
    // The proxy is refused before connecting, but kept as typed.
    QCOMPARE(boxes.texts(), QStringList{"Missing host name or address."});
    QCOMPARE(boxes.last().caption, QString("Proxy Settings"));
    QCOMPARE(focusedName(), QString("proxyHost"));
    QVERIFY(cloudCalls.isEmpty());
    // A proxy refused in advance costs no attempt, like the field checks.
    QCOMPARE(form->attempts(), 0);
    QVERIFY(TProgramSettings::instance()->proxy.proxyEnabled);
    QCOMPARE(iniValue("database/proxyEnabled"), QString("true"));

    // Fills in the missing host and tries again on the same dialog. The box count stays at 1, so
    // the second login brings no new message.
    QTest::keyClicks(group->hostEdit(), "gate.example");
    login(*form, "pupil", "secret", storedSchool);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(cloudCalls.size(), 1);
    QCOMPARE(form->loginResult(), int(TfrmLogin::LoggedIn));
    QCOMPARE(TProgramSettings::instance()->proxy.proxyHost, QString("gate.example"));
    QCOMPARE(iniValue("database/proxyHost"), QString("gate.example"));
}

void TestFrmLogin::pictureOnScreen()
{
    const StyleSheetInForce styleSheet;
    // Declared before the form, so the form is destroyed first and its parent doesn't try to
    // delete an object that lives on the stack.
    QWidget window;
    window.resize(900, 700);
    window.show();
    TfrmLogin form(1, true, m_main, m_local, &window);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClicks(form.findChild<QLineEdit *>("nameEdit"), "pupil");
    QTest::keyClicks(form.findChild<QLineEdit *>("passwordEdit"), "secret");
    // Lets pending paint and layout events run before the picture is taken.
    QTest::qWait(50);
    const QImage picture = form.grab().toImage();
    QVERIFY(!picture.isNull());
    const QString folder = QCoreApplication::applicationDirPath() + "/../screenshots";
    QVERIFY(QDir().mkpath(folder));
    // The platform name is part of the file name, so runs on different platforms don't overwrite
    // each other's pictures.
    QVERIFY(picture.save(folder + "/frmlogin-" + QGuiApplication::platformName() + ".png"));
    // The style sheet sets the heading in bold; the password never shows
    // in clear.
    QVERIFY(QFontInfo(form.findChild<QLabel *>("windowCaption")->font()).bold());
    QVERIFY(!QFontInfo(form.findChild<QLabel *>("label")->font()).bold());
    const QString shown = form.findChild<QLineEdit *>("passwordEdit")->displayText();
    // "secret" has six letters, so six masking characters are expected and none of the text
    // itself.
    QCOMPARE(shown.size(), 6);
    QVERIFY(!shown.contains("secret"));

    // With the proxy ticked the form grows to show the proxy box whole.
    auto *useProxy = form.findChild<QCheckBox *>("useProxy");
    // init() resets the proxy to its defaults, which leave it off, so one click ticks the box.
    QTest::mouseClick(useProxy, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, useProxy->height() / 2));
    auto *group = form.findChild<TSettingsNetworkProxy *>("proxyGroup");
    QVERIFY(group->isVisible());
    QTest::keyClicks(group->hostEdit(), "gate.example");
    QTest::qWait(50);
    const QImage withProxy = form.grab().toImage();
    QVERIFY(withProxy.save(folder + "/frmlogin-proxy-" + QGuiApplication::platformName()
                           + ".png"));
    // The lower edge of the proxy box must lie above the start button, which shows that the layout
    // made room and didn't let them overlap.
    QVERIFY(group->geometry().bottom() < form.findChild<QPushButton *>("btnStart")->y());
    QVERIFY(form.height() >= form.minimumSizeHint().height());
}

// The include after this has to stay. UrlCatcher and TestFrmLogin declare Q_OBJECT in a source
// file and not in a header, so their generated code must be compiled along with it.
KORVEL_TEST_MAIN(TestFrmLogin)
#include "tst_frmlogin.moc"
