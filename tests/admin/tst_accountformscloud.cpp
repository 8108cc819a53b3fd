// The account forms over the loopback cloud service, as each role meets
// them: the own-details form with its own-password change and the forced
// password change store through the service for a student, a teacher and
// an administrator alike, and a fresh login reads the change back; a
// student's session cannot write another user's row, and the form says so
// without losing what was typed; the agreement's acceptance is stored in
// UTC.

#include "admin/frmchangedetails.h"
#include "admin/frmmustchangepassword.h"
#include "admin/licenseviewer.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "support/closedport.h"
#include "support/cloudschoolfile.h"
#include "support/localtimezone.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>

namespace {

// A zone away from UTC, so that a local time stored for UTC shows.
const QByteArray accountZone = QByteArrayLiteral("Australia/Sydney");
const QString accountSchool = QStringLiteral("DEMO");
// The password of every user of the demo school.
const QString accountDemoKey = QStringLiteral("Demo-Key4u7");

QLineEdit *lineEdit(const QWidget *form, const char *name)
{
    return form->findChild<QLineEdit *>(QLatin1String(name));
}

} // namespace

class TestAccountFormsCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void studentCannotWriteAnotherUsersRow();
    void acceptedAgreementIsStoredInUtc();
    // Last: it changes every user's password.
    void everyRoleChangesItsOwnAccount_data();
    void everyRoleChangesItsOwnAccount();

private:
    // Opens the main connection as the user; false with the reason logged.
    bool openAs(const QString &loginName, const QString &password);
    void closeConnection();
    // The user as a fresh login reads it.
    bool readFresh(const QString &loginName, const QString &password, int userNum, TUser &user);
    // The user number a login answers; 0 or less when it is refused.
    int loginNumber(const QString &loginName, const QString &password) const;

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    std::unique_ptr<LocalTimeZone> m_zone;
};

void TestAccountFormsCloud::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_service.initDemo(accountDemoKey));
    // The student has still to accept the agreement.
    const CloudSchoolFile school(accountSchool);
    QCOMPARE(school.exec({QStringLiteral("UPDATE G_USER SET SHOW_LICENSE = 1, LICENSE_TIMESTAMP "
                                         "= NULL WHERE LOGIN_NAME = 'STUDENT'")}),
             QString());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = true;
    settings->PWS_LENGTH = 8;
    settings->USER_CHANGE_DETAILS = true;
    if (LocalTimeZone::isInstalled(accountZone))
        m_zone = std::make_unique<LocalTimeZone>(accountZone);
}

void TestAccountFormsCloud::cleanupTestCase()
{
    closeConnection();
    m_zone.reset();
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestAccountFormsCloud::cleanup()
{
    closeConnection();
}

bool TestAccountFormsCloud::openAs(const QString &loginName, const QString &password)
{
    closeConnection();
    QSqlDatabase database;
    TDatabase::addCloudConnection(database, mainConnectionName, accountSchool, loginName,
                                  password, 1, false,
                                  QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port()));
    if (!database.open()) {
        qWarning("%s: %s", qPrintable(loginName), qPrintable(database.lastError().text()));
        return false;
    }
    return true;
}

int TestAccountFormsCloud::loginNumber(const QString &loginName, const QString &password) const
{
    return CloudTestClient(m_service.port()).login(accountSchool, loginName, password).userNum;
}

void TestAccountFormsCloud::closeConnection()
{
    if (!QSqlDatabase::contains(mainConnectionName))
        return;
    QSqlDatabase::database(mainConnectionName, false).close();
    QSqlDatabase::removeDatabase(mainConnectionName);
}

bool TestAccountFormsCloud::readFresh(const QString &loginName, const QString &password,
                                      int userNum, TUser &user)
{
    if (!openAs(loginName, password))
        return false;
    user.USER_NUM = userNum;
    TTaskResult result;
    const bool read = TUserList::readOne(user, TUserList::allParts, result,
                                         QSqlDatabase::database(mainConnectionName, false));
    if (!read)
        qWarning("%s", qPrintable(result.fullText()));
    closeConnection();
    return read;
}

void TestAccountFormsCloud::studentCannotWriteAnotherUsersRow()
{
    const int teacherNum = loginNumber(QStringLiteral("TEACHER"), accountDemoKey);
    QVERIFY(teacherNum > 0);
    TUser before;
    QVERIFY(readFresh(QStringLiteral("ADMIN"), accountDemoKey, teacherNum, before));
    // The student opens the teacher's details as if they were its own.
    QVERIFY(openAs(QStringLiteral("STUDENT"), accountDemoKey));
    TMessageBoxRecorder boxes;
    {
        TfrmChangeDetails form(teacherNum, nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The school's database shows a student its own user row alone:
        // the form finds no row to show, and says so.
        QVERIFY2(boxes.count() == 1, qPrintable(boxes.texts().join(QLatin1Char('\n'))));
        typeIntoLineEdit(lineEdit(&form, "leFirstName"), QStringLiteral("Intruder"));
        form.close();
        form.close();
    }
    TUser teacher;
    QVERIFY(readFresh(QStringLiteral("ADMIN"), accountDemoKey, teacherNum, teacher));
    QCOMPARE(teacher.FIRST_NAME, before.FIRST_NAME);
    QVERIFY(teacher.FIRST_NAME != QStringLiteral("INTRUDER"));
}

void TestAccountFormsCloud::everyRoleChangesItsOwnAccount_data()
{
    QTest::addColumn<QString>("loginName");
    QTest::newRow("student") << "STUDENT";
    QTest::newRow("teacher") << "TEACHER";
    QTest::newRow("administrator") << "ADMIN";
}

void TestAccountFormsCloud::everyRoleChangesItsOwnAccount()
{
    QFETCH(QString, loginName);

    const QString password = accountDemoKey;
    const int userNum = loginNumber(loginName, password);
    QVERIFY(userNum > 0);
    const QString role = loginName.toLower();
    const QString changed = QStringLiteral("Kept-%1-Key8").arg(role);
    const QString forced = QStringLiteral("Forced-%1-Key9").arg(role);
    TMessageBoxRecorder boxes;

    // The own-details form: a new first name, and a new password through
    // the password change form, both stored when the form closes.
    QVERIFY(openAs(loginName, password));
    {
        TfrmChangeDetails form(userNum, nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        typeIntoLineEdit(lineEdit(&form, "leFirstName"), QStringLiteral("Renamed ") + role);
        bool changeShown = false;
        onNextModal<TfrmMustChangePassword>([&](TfrmMustChangePassword *change) {
            changeShown = true;
            typeIntoLineEdit(lineEdit(change, "leCurPassword"), password);
            typeIntoLineEdit(lineEdit(change, "lePassword"), changed);
            typeIntoLineEdit(lineEdit(change, "lePassword2"), changed);
            QTest::mouseClick(change->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                                  ->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        auto *changeButton = form.findChild<QPushButton *>(QStringLiteral("btnChangePassword"));
        QVERIFY(changeButton && changeButton->isVisible());
        QTest::mouseClick(changeButton, Qt::LeftButton);
        QVERIFY(changeShown);
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(!changeButton->isEnabled());
        // The new password waits for the form's close.
        QVERIFY(loginNumber(loginName, changed) <= 0);
        form.close();
        QVERIFY(!form.isVisible());
        QCOMPARE(boxes.texts(), QStringList());
    }
    closeConnection();
    QVERIFY(loginNumber(loginName, password) <= 0);
    TUser user;
    QVERIFY(readFresh(loginName, changed, userNum, user));
    // Stored as typed.
    QCOMPARE(user.FIRST_NAME, QStringLiteral("Renamed ") + role);

    // The forced change after a login stores the password itself.
    QVERIFY(openAs(loginName, changed));
    user.currentPassword = changed;
    onNextModal<TfrmMustChangePassword>([&](TfrmMustChangePassword *change) {
        typeIntoLineEdit(lineEdit(change, "lePassword"), forced);
        typeIntoLineEdit(lineEdit(change, "lePassword2"), forced);
        QTest::mouseClick(change->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    QSqlDatabase database = QSqlDatabase::database(mainConnectionName, false);
    QVERIFY(TfrmMustChangePassword::run(database, &user, TEditUser::eufMustChangePassword, true,
                                        nullptr));
    QCOMPARE(boxes.texts(), QStringList());
    closeConnection();
    QVERIFY(loginNumber(loginName, changed) <= 0);
    TUser again;
    QVERIFY(readFresh(loginName, forced, userNum, again));
    QVERIFY(!again.MUST_CHANGE_PASSWORD);
    QCOMPARE(again.FIRST_NAME, QStringLiteral("Renamed ") + role);
}

void TestAccountFormsCloud::acceptedAgreementIsStoredInUtc()
{
    // The pages the program carries: nothing is fetched from outside.
    TProgramSettings::instance()->update_server_url =
        QStringLiteral("https://127.0.0.1:%1/support/").arg(closedLoopbackPort());
    const int userNum = loginNumber(QStringLiteral("STUDENT"), accountDemoKey);
    QVERIFY(userNum > 0);
    TUser student;
    QVERIFY(readFresh(QStringLiteral("STUDENT"), accountDemoKey, userNum, student));
    QVERIFY(student.SHOW_LICENSE);

    QVERIFY(openAs(QStringLiteral("STUDENT"), accountDemoKey));
    onNextModal<TLicenseViewer>([](TLicenseViewer *viewer) {
        auto *text = viewer->findChild<QTextEdit *>(QStringLiteral("textView"));
        if (!QTest::qWaitFor([text] { return !text->toPlainText().isEmpty(); }))
            qWarning("No page came");
        QTest::keyClick(text, Qt::Key_End);
        auto *acceptance = viewer->findChild<QCheckBox *>(QStringLiteral("acceptance"));
        if (!QTest::qWaitFor([acceptance] { return acceptance->isEnabled(); }))
            qWarning("The acceptance box stayed disabled");
        QTest::mouseClick(acceptance, Qt::LeftButton);
        QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("btnClose")),
                          Qt::LeftButton);
    });
    QVERIFY(TLicenseViewer::run(TUser::UserAgreement, nullptr));
    // As the main window stores the acceptance after a cloud login.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    TTaskResult result;
    QVERIFY2(TUser::acceptUserAgreement(result, userNum,
                                        QSqlDatabase::database(mainConnectionName, false)),
             qPrintable(result.fullText()));
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    closeConnection();

    TUser read;
    QVERIFY(readFresh(QStringLiteral("STUDENT"), accountDemoKey, userNum, read));
    QVERIFY(!read.SHOW_LICENSE);
    QVERIFY(openAs(QStringLiteral("STUDENT"), accountDemoKey));
    QSqlQuery stamp(QSqlDatabase::database(mainConnectionName, false));
    QVERIFY(stamp.exec(QStringLiteral("SELECT LICENSE_TIMESTAMP FROM V_USER WHERE USER_NUM = %1")
                           .arg(userNum)));
    QVERIFY(stamp.next());
    // The stored time, read as the UTC it was written in.
    QDateTime stored = stamp.value(0).toDateTime();
    stored = QDateTime(stored.date(), stored.time(), Qt::UTC);
    QVERIFY2(stored >= before && stored <= after,
             qPrintable(stored.toString(Qt::ISODate) + QLatin1Char(' ')
                        + before.toString(Qt::ISODate)));
}

KORVEL_TEST_MAIN(TestAccountFormsCloud)
#include "tst_accountformscloud.moc"
