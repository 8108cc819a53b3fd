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
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "support/closedport.h"
#include "support/localtimezone.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/roleschool.h"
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
    void everyRoleChangesItsOwnAccount_data();
    void everyRoleChangesItsOwnAccount();
    void acceptedAgreementIsStoredInUtc();

private:
    // Opens the main connection as the user; false with the reason logged.
    bool openAs(const QString &loginName, const QString &password);
    void closeConnection();
    // The user as a fresh login reads it.
    bool readFresh(const QString &loginName, const QString &password, int userNum, TUser &user);

    RoleSchool m_school;
    std::unique_ptr<LocalTimeZone> m_zone;
};

void TestAccountFormsCloud::initTestCase()
{
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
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
    QVERIFY(m_school.stop());
}

void TestAccountFormsCloud::cleanup()
{
    closeConnection();
}

bool TestAccountFormsCloud::openAs(const QString &loginName, const QString &password)
{
    closeConnection();
    QSqlDatabase database;
    TDatabase::addCloudConnection(database, mainConnectionName, RoleSchool::code, loginName,
                                  password, 1, false,
                                  QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_school.port()));
    if (!database.open()) {
        qWarning("%s: %s", qPrintable(loginName), qPrintable(database.lastError().text()));
        return false;
    }
    return true;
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
    TUser before;
    QVERIFY(readFresh(QStringLiteral("adam"), RoleSchool::adminPassword,
                      m_school.student.userNum, before));
    // Bert, a student, opens Anna's details as if they were his own.
    QVERIFY(openAs(QStringLiteral("bert"), RoleSchool::studentPassword));
    TMessageBoxRecorder boxes;
    {
        TfrmChangeDetails form(m_school.student.userNum, nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(boxes.count(), 0);
        typeIntoLineEdit(lineEdit(&form, "leFirstName"), QStringLiteral("Intruder"));
        form.close();
        // Refused by the school's database: said, and the entries stay.
        QVERIFY(form.isVisible());
        // The service refuses the row when the change is committed.
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("We couldn't commit your user details.")});
        QVERIFY2(boxes.last().detail.contains(
                     QStringLiteral("This session may not write rows of another user.")),
                 qPrintable(boxes.last().detail));
        QCOMPARE(lineEdit(&form, "leFirstName")->text(), QStringLiteral("INTRUDER"));
        // Refused again, the form lets the user go.
        form.close();
        QVERIFY(!form.isVisible());
        QCOMPARE(boxes.count(), 2);
    }
    TUser anna;
    QVERIFY(readFresh(QStringLiteral("adam"), RoleSchool::adminPassword,
                      m_school.student.userNum, anna));
    QCOMPARE(anna.FIRST_NAME, before.FIRST_NAME);
    QVERIFY(anna.FIRST_NAME != QStringLiteral("INTRUDER"));
}

void TestAccountFormsCloud::everyRoleChangesItsOwnAccount_data()
{
    QTest::addColumn<QString>("loginName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("role");

    QTest::newRow("student") << "anna" << RoleSchool::studentPassword << "student";
    QTest::newRow("teacher") << "tess" << RoleSchool::teacherPassword << "teacher";
    QTest::newRow("administrator") << "adam" << RoleSchool::adminPassword << "admin";
}

void TestAccountFormsCloud::everyRoleChangesItsOwnAccount()
{
    QFETCH(QString, loginName);
    QFETCH(QString, password);
    QFETCH(QString, role);

    const int userNum = m_school.sessionOf(role).userNum;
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
        QVERIFY(m_school.login(loginName, changed).userNum <= 0);
        form.close();
        QVERIFY(!form.isVisible());
        QCOMPARE(boxes.texts(), QStringList());
    }
    closeConnection();
    QVERIFY(m_school.login(loginName, password).userNum <= 0);
    TUser user;
    QVERIFY(readFresh(loginName, changed, userNum, user));
    QCOMPARE(user.FIRST_NAME, QStringLiteral("RENAMED ") + role.toUpper());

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
    QVERIFY(m_school.login(loginName, changed).userNum <= 0);
    TUser again;
    QVERIFY(readFresh(loginName, forced, userNum, again));
    QVERIFY(!again.MUST_CHANGE_PASSWORD);
    QCOMPARE(again.FIRST_NAME, QStringLiteral("RENAMED ") + role.toUpper());
}

void TestAccountFormsCloud::acceptedAgreementIsStoredInUtc()
{
    // The pages the program carries: nothing is fetched from outside.
    TProgramSettings::instance()->update_server_url =
        QStringLiteral("https://127.0.0.1:%1/support/").arg(closedLoopbackPort());
    const int userNum = m_school.other.userNum;
    TUser bert;
    QVERIFY(readFresh(QStringLiteral("bert"), RoleSchool::studentPassword, userNum, bert));
    QVERIFY(bert.SHOW_LICENSE);

    QVERIFY(openAs(QStringLiteral("bert"), RoleSchool::studentPassword));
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
    QVERIFY(readFresh(QStringLiteral("bert"), RoleSchool::studentPassword, userNum, read));
    QVERIFY(!read.SHOW_LICENSE);
    QVERIFY(openAs(QStringLiteral("bert"), RoleSchool::studentPassword));
    QSqlQuery stamp(QSqlDatabase::database(mainConnectionName, false));
    QVERIFY(stamp.exec(QStringLiteral("SELECT LICENSE_TIMESTAMP FROM G_USER WHERE USER_NUM = %1")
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
