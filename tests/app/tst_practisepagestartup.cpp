// How long a student waits from the program's start to the Practice page:
// the real main window of application 1 runs the start-up chain, the login
// and the data load, and the page stack shows the Practice page with its
// columns for a user of syllabus 15. On the local path the start-up extracts
// the seed into a local database (a first start whose set-up wizard is left
// at no security); on the cloud path the student logs in to the loopback
// cloud service and data come through the cloud driver. One path runs per
// process ("local" or "cloud" as the test function's data tag), since the
// embedded engine keeps the local file it opened for the whole run.

#include "admin/frmlogin.h"
#include "app/korvelmain.h"
#include "data/settings/programsettings.h"
#include "student/pages/mainpagepractise.h"
#include "student/pages/mainpages.h"
#include "support/cloudserviceprocess.h"
#include "support/mainwindowanswers.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/practisepageshown.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

namespace {

// A start-up with its data load takes a while under the sanitizers.
constexpr int practiseStartupTimeoutMs = 180000;
const QString practiseStartupPassword = QStringLiteral("Demo-Key4u7");
const QString practiseStartupSchool = QStringLiteral("DEMO");
const QString practiseStartupStudent = QStringLiteral("student");

} // namespace

class TestPractisePageStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startToPractisePage_data();
    void startToPractisePage();

private:
    void prepareLocal();
    void prepareCloud();
    void answerCloudLogin();

    TemporaryHome m_home;
    CloudServiceProcess m_service;
};

void TestPractisePageStartup::initTestCase()
{
    QVERIFY(m_home.isValid());
    TProgramSettings::instance()->setApplication(1);
}

void TestPractisePageStartup::cleanupTestCase()
{
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestPractisePageStartup::startToPractisePage_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::newRow("local") << false;
    QTest::newRow("cloud") << true;
}

void TestPractisePageStartup::prepareLocal()
{
    // The user's own settings file on a first start: the local database.
    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("program/programRunOnce"), false);
    ini.sync();
    QCOMPARE(ini.status(), QSettings::NoError);
    onEveryTickUntil(leaveSetupWizard, practiseStartupTimeoutMs);
}

void TestPractisePageStartup::prepareCloud()
{
    // The test library runs a benchmark's function twice: the service and
    // its demo school are made once.
    if (!m_service.isRunning()) {
        QVERIFY(m_service.initDemo(practiseStartupPassword));
        QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
        QVERIFY(m_service.configureClient());
    }
    answerCloudLogin();
}

void TestPractisePageStartup::answerCloudLogin()
{
    onEveryTickUntil([] {
        auto *dialog = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return false;
        typeCloudLogin(*dialog, practiseStartupSchool, practiseStartupStudent,
                       practiseStartupPassword);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnStart")),
                          Qt::LeftButton);
        return true;
    }, practiseStartupTimeoutMs);
    // The first login of a user shows the welcome page.
    onEveryTickUntil(passWelcomePage, practiseStartupTimeoutMs);
}

void TestPractisePageStartup::startToPractisePage()
{
    QFETCH(bool, cloud);
    if (cloud)
        prepareCloud();
    else
        prepareLocal();
    TMessageBoxRecorder boxes;
    QElapsedTimer clock;
    qint64 elapsedMs = 0;
    QBENCHMARK_ONCE {
        clock.start();
        TKorvelMain window(1);
        QTRY_VERIFY_WITH_TIMEOUT(window.isLoginComplete(), practiseStartupTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), practiseStartupTimeoutMs);
        // A student of the cloud comes to the Home page first.
        if (!practisePageShown(window.mainPages())) {
            auto *button = window.mainPages()->findChild<QToolButton *>(
                QStringLiteral("toolbtn_practise"));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(practisePageShown(window.mainPages()), practiseStartupTimeoutMs);
        elapsedMs = clock.elapsed();
        const auto *page = qobject_cast<const TMainPagePractise *>(window.mainPages()->currentPage());
        QVERIFY(page);
        QCOMPARE(page->syllabusNum(), 15);
        QCOMPARE(TProgramSettings::instance()->databaseCloud, cloud);
    }
    qInfo("From the start to the Practice page (%s): %lld ms", cloud ? "cloud" : "local",
          elapsedMs);
    if (cloud) {
        const QStringList errors = CloudServiceProcess::errorAnswers();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }
}

KORVEL_TEST_MAIN(TestPractisePageStartup)
#include "tst_practisepagestartup.moc"
