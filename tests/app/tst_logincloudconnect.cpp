#include "admin/cloudconnecthook.h"
#include "admin/frmlogin.h"
#include "app/programstartup.h"
#include "data/db/database.h"
#include "data/settings/programsettings.h"
#include "support/closedport.h"
#include "support/messageboxrecorder.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString loginMainConnection = QStringLiteral("korvel5");

} // namespace

// The login dialog with the start-up's own cloud connection routine and the
// cloud driver as they stand: a service that cannot be reached refuses each
// attempt with the routine's box, the third ends the program, and the local
// database the program ran on comes back after every refusal.
class TestLoginCloudConnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unreachableServiceRefusesEveryAttempt();
};

void TestLoginCloudConnect::initTestCase()
{
    static TemporaryHome home;
    QVERIFY(home.isValid());
    TProgramSettings::instance()->setApplication(1);
    TCloudConnectHook::install(TProgramStartup::connectCloud);
}

void TestLoginCloudConnect::unreachableServiceRefusesEveryAttempt()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->cloudV2UseSSL = false;
    settings->cloudSchool = QStringLiteral("AB12");
    const QString host = QStringLiteral("http://127.0.0.1:%1/httpibase/").arg(closedLoopbackPort());

    SeedDatabase seed(loginMainConnection);
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QString seedFile = seed.database().databaseName();
    QSqlDatabase main = seed.database();
    QSqlDatabase local;
    TfrmLogin form(1, true, main, local, nullptr);
    main = QSqlDatabase();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    TMessageBoxRecorder boxes;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        settings->cloudHostUrl = host;
        auto *password = form.findChild<QLineEdit *>("passwordEdit");
        password->clear();
        QTest::keyClicks(form.findChild<QLineEdit *>("nameEdit"), attempt == 1 ? "pupil" : "");
        QTest::keyClicks(password, "Secret-9");
        QTest::mouseClick(form.findChild<QPushButton *>("btnStart"), Qt::LeftButton);
        QCOMPARE(form.attempts(), attempt);
        // The program runs on its local database again.
        const QSqlDatabase restored = QSqlDatabase::database(loginMainConnection, false);
        QVERIFY(restored.isOpen());
        QVERIFY(!TDatabase::isCloud(restored));
        QCOMPARE(restored.databaseName(), seedFile);
    }
    QCOMPARE(boxes.count(), 4);
    for (int box = 0; box < 3; ++box) {
        QCOMPARE(boxes.boxes().at(box).caption, QString("Cloud service not available"));
        QVERIFY2(boxes.boxes().at(box).text.startsWith(
                     "Velmora couldn't connect to your Cloud service, please check the "
                     "following items"),
                 qPrintable(boxes.boxes().at(box).text));
    }
    QVERIFY(boxes.last().text.startsWith("Too many login attempts."));
    QCOMPARE(form.loginResult(), 0);
    QVERIFY(!form.isVisible());
    // The password was never shown.
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        QVERIFY(!box.text.contains("Secret-9") && !box.detail.contains("Secret-9"));
}

KORVEL_TEST_MAIN(TestLoginCloudConnect)
#include "tst_logincloudconnect.moc"
