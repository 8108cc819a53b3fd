// A learning-platform launch on the loopback cloud service: a token issued
// by the service's own command, the program started in process with the
// printed launch URL among its arguments, and the results it returns. The
// launch names a link for which the school has no task yet, so the main
// window says so and closes; its session stays open for the results.

#include "admin/frmlogin.h"
#include "app/korvelmain.h"
#include "app/programstartup.h"
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/db/database.h"
#include "data/session/appsession.h"
#include "data/session/ltitask.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/runners/courserunnerstate.h"
#include "support/cloudserviceprocess.h"
#include "support/mainwindowanswers.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// A start-up with its data load over loopback HTTP takes a while under the
// sanitizers.
constexpr int cloudLaunchTimeoutMs = 120000;
const QString cloudLaunchPassword = QStringLiteral("Demo-Key4u7");
// The link goes by its id alone. The command is given no title, so the test expects this same text
// back as the link's title and in the main window's user label.
const QString cloudLaunchLink = QStringLiteral("L");
// A second login needs a connection name of its own, because Qt replaces a connection when another
// is added under the same name.
const QString cloudLaunchTokenConnection = QStringLiteral("launchtokenagain");

// The arguments the application holds, with room for the launch URL that
// the test adds once the service has issued it: the start-up reads the
// application's arguments, and the application keeps the count by
// reference.
std::vector<char *> cloudLaunchArguments;
int cloudLaunchArgumentCount = 0;
// Owns the bytes that the added entry in cloudLaunchArguments points to, so it has to keep them as
// long as the application may read its arguments.
QByteArray cloudLaunchUrlArgument;

// Fills the free entry at the current count and then raises the count. With one argument at the
// start, the URL lands at index 1 and index 2 stays the closing null. There is room for one call
// only, since a second would overwrite that null.
void addLaunchArgument(const QString &url)
{
    cloudLaunchUrlArgument = url.toLocal8Bit();
    // Written in place, as the application holds a pointer to the vector's storage and growing the
    // vector could move it.
    cloudLaunchArguments[size_t(cloudLaunchArgumentCount)] = cloudLaunchUrlArgument.data();
    ++cloudLaunchArgumentCount;
}

// A test's runner state after an attempt, as the test runner leaves it.
class FinishedTestState : public TCourseRunnerState
{
public:
    FinishedTestState(TAppSession *session, TLtiTask *task, int testNum, int attempt)
        : TCourseRunnerState(session, task, true, nullptr)
    {
        course->COURSE_TYPE = TCourse::TestType;
        course->COURSE_NUM = testNum;
        attemptNum = attempt;
    }

    // No window is needed here, as the state only carries the course and attempt numbers into
    // returnLtiResult().
    void activateEntryWindow() override {}
};

} // namespace

// Qt Test runs the slots in the order declared, and they depend on it: the first logs in and
// leaves the window, the token and the server address for the others.
class TestCloudLaunch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void launchLogsInWithoutTheLoginDialog();
    void spentTokenIsRefused();
    void testRunReturnsItsResult();
    void resultOfAnotherUserIsRefused();

private:
    QString resultsPath() const;

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    // Kept from slot to slot, because the result tests use its session and that session's open
    // database.
    std::unique_ptr<TKorvelMain> m_window;
    QString m_token;
    QString m_serverUrl;
    // Set by the watch on modal windows, and read only once the login is complete.
    bool m_loginDialogShown = false;
};

void TestCloudLaunch::initTestCase()
{
    QVERIFY(m_home.isValid());
    TProgramSettings::instance()->setApplication(1);
    QVERIFY(m_service.initDemo(cloudLaunchPassword));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(m_service.configureClient());
}

void TestCloudLaunch::cleanupTestCase()
{
    // The window goes before the service stops, so the program can end its session while there is
    // still a service to answer.
    m_window.reset();
    QSqlDatabase::removeDatabase(cloudLaunchTokenConnection);
    // This slot also runs when initTestCase() failed, possibly before the service was up.
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

QString TestCloudLaunch::resultsPath() const
{
    // The service's own file, so the tests see what was stored and not just what the client
    // reports.
    return TProgramSettings::dataDir()
           + QStringLiteral("/cloud-service/schools/DEMO/lti-results.jsonl");
}

void TestCloudLaunch::launchLogsInWithoutTheLoginDialog()
{
    QString output;
    QCOMPARE(m_service.runCommand({QStringLiteral("issue-launch-token"), QStringLiteral("DEMO"),
                                   QStringLiteral("STUDENT"), QStringLiteral("--port"),
                                   QString::number(m_service.port()),
                                   QStringLiteral("--lti-link"), cloudLaunchLink},
                                  QByteArray(), nullptr, &output),
             0);
    // Group 1 is the server address and group 2 the token of 64 hex digits. The pattern is
    // anchored at both ends, so further output from the command fails the match.
    const QRegularExpressionMatch url =
        QRegularExpression(QStringLiteral("^(velmora://127\\.0\\.0\\.1:%1/httpibase/)\\?token=("
                                          "[0-9a-f]{64})\\n$")
                               .arg(m_service.port()))
            .match(output);
    QVERIFY2(url.hasMatch(), qPrintable(output));
    m_token = url.captured(2);
    // Must come before the main window is made, since its start-up reads the arguments.
    addLaunchArgument(output.trimmed());

    // The watch outlives this function when the login never completes.
    onEveryTickUntil([this] {
        // A login dialog would wait for a person, so it is noted and rejected, and the watch goes
        // on. Otherwise the watch ends when passWelcomePage() returns true.
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<TfrmLogin *>(modal)) {
            m_loginDialogShown = true;
            dialog->reject();
            return false;
        }
        return passWelcomePage();
    }, cloudLaunchTimeoutMs);
    // Made before the window, so that boxes shown during its construction are recorded too.
    TMessageBoxRecorder boxes;
    m_window = std::make_unique<TKorvelMain>(1);
    // Puts each box so far on a line of its own, as the failure message of the waits below.
    const auto said = [&boxes] {
        QStringList texts;
        for (const TMessageBoxRecorder::Box &box : boxes.boxes())
            texts << box.caption + QLatin1String(": ") + box.text + QLatin1Char(' ') + box.detail;
        return texts.join(QLatin1Char('\n'));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(m_window->isLoginComplete(), qPrintable(said()),
                              cloudLaunchTimeoutMs);
    QVERIFY(!m_loginDialogShown);

    const TProgramSettings *settings = TProgramSettings::instance();
    QVERIFY(settings->databaseCloud);
    QVERIFY(settings->cloudHasLtiData);
    const TLtiLaunchInfo &launch = settings->cloudLtiLaunch;
    QVERIFY(launch.isValid());
    QCOMPARE(launch.resourceLinkId(), cloudLaunchLink);
    QCOMPARE(launch.resourceLinkTitle(), cloudLaunchLink);
    QVERIFY(!launch.resourceGlobal());
    QVERIFY(launch.resourceTask());
    QVERIFY(launch.hasResultSourcedId());
    QCOMPARE(m_window->userTextLabel()->text(),
             QStringLiteral(" User: Student, Demo (Cloud LTI) -  (Task: L) "));
    QCOMPARE(m_window->appSession()->currentUser()->USER_NUM, settings->cloudUserNum);
    // The school has no task for the link yet: the program says so and ends.
    QTRY_VERIFY2_WITH_TIMEOUT(!boxes.boxes().isEmpty()
                                  && boxes.last().text.startsWith(QStringLiteral(
                                      "Your task L has not been set by your teacher yet.")),
                              qPrintable(said()), cloudLaunchTimeoutMs);
    m_serverUrl = m_window->programStartup()->launchServerUrl();
    // Only the scheme differs from the printed URL; host, port and path must come through
    // unchanged.
    QCOMPARE(m_serverUrl, url.captured(1).replace(QStringLiteral("velmora:"),
                                                  QStringLiteral("https:")));
}

void TestCloudLaunch::spentTokenIsRefused()
{
    QVERIFY(!m_token.isEmpty());
    QSqlDatabase again;
    TDatabase::addCloudTokenConnection(again, cloudLaunchTokenConnection, m_serverUrl, m_token, 1,
                                       false);
    // The program's own login has already used the token, so opening a second connection with it
    // must fail.
    QVERIFY(!again.open());
    const auto *driver = static_cast<const THttpIBase::Driver *>(again.driver());
    QCOMPARE(driver->lastResult().code(), 12);
    // Neither login wrote the token into the service's log.
    QFile log(TProgramSettings::dataDir() + QStringLiteral("/cloud-service/service.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    // Shows that the log does record logins; without this, an empty log would pass the next check.
    QVERIFY(logged.contains("STUDENT"));
    QVERIFY(!logged.contains(m_token.toLatin1()));
}

void TestCloudLaunch::testRunReturnsItsResult()
{
    QVERIFY(m_window);
    TAppSession *session = m_window->appSession();
    QVERIFY(session->database().isOpen());
    TLtiTask task;
    // The school has no task for the link, so one is made by hand with the link and target, test
    // 12, matching the state below.
    task.LTI_RESOURCE_LINK_ID = cloudLaunchLink;
    task.setTarget(TLtiTask::TestKind, 12);
    // Clears earlier results, so the line count below covers this run alone. A missing file does
    // no harm.
    QFile::remove(resultsPath());
    FinishedTestState state(session, &task, 12, 3);
    QVERIFY2(state.returnLtiResult(), qPrintable(state.taskResult.fullText()));

    QFile results(resultsPath());
    QVERIFY(results.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = results.readAll().split('\n');
    // One result ending in a newline splits into the line and an empty piece, so 2. A second
    // result would make it 3.
    QCOMPARE(lines.size(), 2);
    const QJsonObject line = QJsonDocument::fromJson(lines.at(0)).object();
    QCOMPARE(line.value(QStringLiteral("user_num")).toInt(), session->currentUser()->USER_NUM);
    QCOMPARE(line.value(QStringLiteral("resource_link_id")).toString(), cloudLaunchLink);
    // The whole object is compared, so an extra field fails as well as a wrong number.
    QCOMPARE(line.value(QStringLiteral("test_result")).toObject(),
             (QJsonObject{{QStringLiteral("attempt_num"), 3}, {QStringLiteral("test_num"), 12}}));
}

void TestCloudLaunch::resultOfAnotherUserIsRefused()
{
    QVERIFY(m_window);
    TAppSession *session = m_window->appSession();
    // The previous slot left a result here, which would defeat the last check.
    QFile::remove(resultsPath());
    // Written by hand to name a user number one above the session's own: for user 7 it would say
    // 8.
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><lti_result resource_link_id=\"L\" "
                                       "user_num=\"%1\"/>")
                            .arg(session->currentUser()->USER_NUM + 1);
    TTaskResult result;
    QVERIFY(!TDatabase::returnLtiResult(result, session->database(), xml));
    QCOMPARE(result.code(), 21);
    QVERIFY(!QFile::exists(resultsPath()));
}

static int runTest(int argc, char *argv[])
{
    cloudLaunchArguments.assign(argv, argv + argc);
    cloudLaunchArguments.push_back(nullptr);
    // One null is the entry for the launch URL, the other closes the list after it. Both are added
    // before the application takes the pointer.
    cloudLaunchArguments.push_back(nullptr);
    cloudLaunchArgumentCount = argc;
    QApplication application(cloudLaunchArgumentCount, cloudLaunchArguments.data());
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestCloudLaunch test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_cloudlaunch.moc"
