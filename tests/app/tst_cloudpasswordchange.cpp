// The password checks after a login to the loopback cloud service, as a
// person meets them in the real main window of application 1: a password
// weaker than the school's rules brings the strength warning and then the
// forced change, whose new password the service keeps for the next login;
// a user whom the school marked for a change goes straight to it.

#include "admin/frmlogin.h"
#include "admin/frmmustchangepassword.h"
#include "app/korvelmain.h"
#include "data/settings/programsettings.h"
#include "student/lessonviewermodal.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// A start-up with its data load over loopback HTTP takes a while under the
// sanitizers.
constexpr int passwordLoginTimeoutMs = 120000;
const QString passwordSchool = QStringLiteral("DEMO");
const QString passwordDemoKey = QStringLiteral("Demo-Key4u7");
// Shorter than the school's eight characters.
const QString passwordWeakKey = QStringLiteral("Wk-4u7");
const QString passwordWeakUser = QStringLiteral("WEAKLING");
const QString passwordStrengthCaption = QStringLiteral("Password strength");
const QString passwordChangeStep = QStringLiteral("change");

} // namespace

class TestCloudPasswordChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void weakPasswordIsChangedAfterTheWarning();
    void markedUserGoesStraightToTheChange();

private:
    // Logs in through the dialog and, when the forced change comes, types
    // the new password into it and presses OK. steps gets the captions of
    // the boxes (but those of the missing microphone and of pages not yet
    // built) and passwordChangeStep for the change form, in the order they
    // came.
    void logIn(const QString &loginName, const QString &password, const QString &newPassword,
               QStringList &steps);
    // Whether the service opens a session for the pair, asked directly.
    bool serviceAccepts(const QString &loginName, const QString &password) const;

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    // Set once the main window's login has ended, or on to the next login:
    // the watch for the change form stops.
    bool m_loginComplete = false;
    int m_loginRun = 0;
    // The captions of the boxes and the change form, in the order they came.
    QStringList m_changeSteps;
};

void TestCloudPasswordChange::initTestCase()
{
    QVERIFY(m_home.isValid());
    TProgramSettings::instance()->setApplication(1);
    QVERIFY(m_service.initDemo(passwordDemoKey));
    QVERIFY(m_service.addUser(passwordSchool, passwordWeakUser, 0, passwordWeakKey));
    // Both users have accepted the agreements and seen the welcome page
    // already; the teacher is told to change a password that is strong
    // enough.
    const CloudSchoolFile school(passwordSchool);
    QCOMPARE(school.exec({QStringLiteral("UPDATE G_USER SET SHOW_LICENSE = 0, "
                                         "SHOW_PRIVACY_POLICY = 0 WHERE LOGIN_NAME = '%1'")
                              .arg(passwordWeakUser),
                          QStringLiteral("UPDATE G_USER SET SHOW_FIRST_LOGIN_SCREEN = 0"),
                          QStringLiteral("UPDATE G_USER SET MUST_CHANGE_PASSWORD = 1 WHERE "
                                         "LOGIN_NAME = 'TEACHER'")}),
             QString());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(m_service.configureClient());
}

void TestCloudPasswordChange::cleanupTestCase()
{
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestCloudPasswordChange::logIn(const QString &loginName, const QString &password,
                                    const QString &newPassword, QStringList &steps)
{
    m_changeSteps.clear();
    TMessageBoxRecorder boxes;
    boxes.onShow([this](QMessageBox *box) { m_changeSteps << box->windowTitle(); });
    onEveryTickUntil([loginName, password] {
        auto *dialog = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return false;
        typeIntoLineEdit(dialog->findChild<QLineEdit *>(QStringLiteral("schoolCodeEdit")),
                      passwordSchool);
        typeIntoLineEdit(dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit")), loginName);
        typeIntoLineEdit(dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit")), password);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnStart")),
                          Qt::LeftButton);
        return true;
    }, passwordLoginTimeoutMs);
    const int run = ++m_loginRun;
    m_loginComplete = false;
    onEveryTickUntil([this, newPassword, run] {
        if (m_loginComplete || m_loginRun != run)
            return true;
        auto *change = qobject_cast<TfrmMustChangePassword *>(QApplication::activeModalWidget());
        if (!change || !QTest::qWaitForWindowExposed(change))
            return false;
        m_changeSteps << passwordChangeStep;
        const QString heading = change->findChild<QLabel *>(QStringLiteral("lblInstructions"))->text();
        if (heading != QLatin1String("You must change your password"))
            m_changeSteps << heading;
        typeIntoLineEdit(change->findChild<QLineEdit *>(QStringLiteral("lePassword")), newPassword);
        typeIntoLineEdit(change->findChild<QLineEdit *>(QStringLiteral("lePassword2")), newPassword);
        QTest::mouseClick(change->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        return true;
    }, passwordLoginTimeoutMs);
    TKorvelMain window(1);
    QTRY_VERIFY_WITH_TIMEOUT(window.isLoginComplete(), passwordLoginTimeoutMs);
    m_loginComplete = true;
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), passwordLoginTimeoutMs);
    QVERIFY(window.isVisible());
    // The machine has no microphone; that box is not part of the road.
    steps = m_changeSteps;
    steps.removeAll(QStringLiteral("Sound input"));
    for (const TMessageBoxRecorder::Box &box : boxes.boxes()) {
        if (box.caption == passwordStrengthCaption)
            QCOMPARE(box.text, QStringLiteral("Your password is not strong enough and must be "
                                              "changed.\n\n- must be at least 8 characters\n"));
    }
}

bool TestCloudPasswordChange::serviceAccepts(const QString &loginName,
                                             const QString &password) const
{
    const QString start =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<start version=\"1023\" school=\"%1\" programid=\"1\" userNum=\"-2\" "
                       "sessionId=\"\" loginName=\"%2\" password=\"%3\"/>\n")
            .arg(passwordSchool, loginName.toHtmlEscaped(), password.toHtmlEscaped());
    QDomDocument answer;
    answer.setContent(CloudTestClient(m_service.port()).post(start.toUtf8()).body);
    return answer.documentElement().tagName() == QLatin1String("startResponse");
}

void TestCloudPasswordChange::weakPasswordIsChangedAfterTheWarning()
{
    const QString strong = QStringLiteral("Strong-Key8q");
    QStringList steps;
    logIn(passwordWeakUser, passwordWeakKey, strong, steps);
    QCOMPARE(steps, (QStringList{passwordStrengthCaption, passwordChangeStep}));

    // The service keeps the new password: the next login takes it and asks
    // for nothing more, and the old one is refused.
    QVERIFY(serviceAccepts(passwordWeakUser, strong));
    QVERIFY(!serviceAccepts(passwordWeakUser, passwordWeakKey));
    steps.clear();
    logIn(passwordWeakUser, strong, QString(), steps);
    QCOMPARE(steps, QStringList());
}

void TestCloudPasswordChange::markedUserGoesStraightToTheChange()
{
    const QString changed = QStringLiteral("Teacher-Key5w");
    QStringList steps;
    logIn(QStringLiteral("teacher"), passwordDemoKey, changed, steps);
    QCOMPARE(steps, QStringList{passwordChangeStep});

    // Changed once, the mark is gone.
    QVERIFY(serviceAccepts(QStringLiteral("TEACHER"), changed));
    QVERIFY(!serviceAccepts(QStringLiteral("TEACHER"), passwordDemoKey));
    steps.clear();
    logIn(QStringLiteral("teacher"), changed, QString(), steps);
    QCOMPARE(steps, QStringList());
}

KORVEL_TEST_MAIN(TestCloudPasswordChange)
#include "tst_cloudpasswordchange.moc"
