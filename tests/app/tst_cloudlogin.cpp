// The program logging in to the loopback cloud service as a person would:
// the service with its demo school, a fresh home configured for it by the
// service's own command, and the real main window of application 1, whose
// login dialog is filled with key presses and sent with a mouse click.
// Every statement of the start-up, the login and the data load must run on
// the service: its log holds no error answer afterwards. The demo school's
// sample course and test are on the student's Home page and the teacher's
// courses and tests pages. The student's session lasts through a restart
// of the service.

#include "admin/adminpage.h"
#include "admin/frmlogin.h"
#include "app/korvelmain.h"
#include "app/programstartup.h"
#include "cloud/cloudlogininfo.h"
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/practicedaystats.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/drillscore.h"
#include "student/pages/mainpages.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/mainwindowanswers.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// A start-up with its data load over loopback HTTP takes a while under the
// sanitizers.
constexpr int cloudLoginTimeoutMs = 120000;
const QString cloudLoginPassword = QStringLiteral("Demo-Key4u7");
const QString cloudLoginSchool = QStringLiteral("DEMO");
const QString cloudLoginSampleCourse = QStringLiteral("Ear Training: The First Month");
const QString cloudLoginSampleTest = QStringLiteral("First Month Test");
// The teacher's courses and tests pages.
constexpr int cloudLoginCoursesKey = 23;
constexpr int cloudLoginTestsKey = 24;
// Level 1 of the interval recognition topic in syllabus 15.
constexpr int cloudLoginLevelDefNum = 20201;

// One right answer of a practice added to the user's day, in a
// transaction, as the practice runner writes its results.
bool recordRightAnswer(TTaskResult &result, TAppSession &session)
{
    const QSqlDatabase &database = session.database();
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    const TPracticeDayStats stats(cloudLoginLevelDefNum, session.currentUser()->USER_NUM,
                                  QDate::currentDate());
    TDrillScore score;
    score.attempted = 1;
    score.correct = 1;
    return stats.addPractice(result, query, score, 0) && transaction.commit(result);
}

QString cloudLoginScreenshot(const QString &name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    folder.mkpath(QStringLiteral("screenshots"));
    return folder.filePath(QStringLiteral("screenshots/") + name);
}

// What the main window says whoever logs in: a machine without a
// microphone is told so, and nothing else.
bool isEveryLoginBox(const TMessageBoxRecorder::Box &box)
{
    return box.caption == QLatin1String("Sound input");
}

// Whether the tool bar shows a separator at either end or two in a row,
// the gap a page left out of the build would leave.
bool toolBarHasGap(const QToolBar &toolBar)
{
    bool previousSeparator = true;
    for (const QAction *action : toolBar.actions()) {
        if (action->isSeparator() && previousSeparator)
            return true;
        previousSeparator = action->isSeparator();
    }
    return previousSeparator;
}

} // namespace

class TestCloudLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void logsInToTheDemoSchool_data();
    void logsInToTheDemoSchool();
    void sampleCourseAndTestOnScreen_data();
    void sampleCourseAndTestOnScreen();
    void wrongPasswordThenTheRightOne();
    void sessionEndsWithTheProgram();
    void studentWorksOnAcrossARestart();

private:
    // Fills and sends the login dialog once for each password, in the same
    // dialog, and closes the welcome page of a first login with its button.
    void answerLogin(const QString &loginName, const QStringList &passwords);
    void checkLoggedIn(TKorvelMain &window, const QString &statusText,
                       const TMessageBoxRecorder &boxes);

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    int m_attempts = 0;
    // Whether the cloud host setting was empty after each refused attempt.
    QList<bool> m_hostEmptiedAfterRefusal;
    // The cloud connection as the login dialog closed, and the requests it
    // had sent by then.
    QPointer<THttpIBase::Driver> m_cloudAtLoginClose;
    int m_requestsAtLoginClose = 0;
};

void TestCloudLogin::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The login is driven on a real X screen (the Xvfb run).");
    QVERIFY(m_home.isValid());
    TProgramSettings::instance()->setApplication(1);
    QVERIFY(m_service.initDemo(cloudLoginPassword));
    // A class the demo users are not in, stored whole: one without its
    // default syllabus's row would be repaired and written at the first
    // teacher's login, two requests the count below is not about.
    QCOMPARE(CloudSchoolFile(cloudLoginSchool)
                 .exec({QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) "
                                       "VALUES (1000900, 15, 'Brass Ensemble')"),
                        QStringLiteral("INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) "
                                       "VALUES (1000900, 15)")}),
             QString());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(m_service.configureClient());
}

void TestCloudLogin::cleanupTestCase()
{
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestCloudLogin::answerLogin(const QString &loginName, const QStringList &passwords)
{
    m_attempts = 0;
    m_hostEmptiedAfterRefusal.clear();
    m_cloudAtLoginClose.clear();
    onEveryTickUntil([this, loginName, passwords] {
        auto *dialog = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return false;
        const QPointer<TfrmLogin> open = dialog;
        for (const QString &password : passwords) {
            typeCloudLogin(*dialog, cloudLoginSchool, loginName, password);
            ++m_attempts;
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnStart")),
                              Qt::LeftButton);
            if (!open || !open->isVisible()) {
                m_cloudAtLoginClose = qobject_cast<THttpIBase::Driver *>(
                    QSqlDatabase::database(TProgramStartup::mainConnectionName, false).driver());
                if (m_cloudAtLoginClose)
                    m_requestsAtLoginClose = m_cloudAtLoginClose->requestCount();
                break;
            }
            m_hostEmptiedAfterRefusal << TProgramSettings::instance()->cloudHostUrl.isEmpty();
        }
        return true;
    }, cloudLoginTimeoutMs);
    // The first login of a user shows the welcome page.
    onEveryTickUntil(passWelcomePage, cloudLoginTimeoutMs);
}

void TestCloudLogin::checkLoggedIn(TKorvelMain &window, const QString &statusText,
                                   const TMessageBoxRecorder &boxes)
{
    // A start-up or login that fails says why in a box.
    const auto said = [&boxes] {
        QStringList texts;
        for (const TMessageBoxRecorder::Box &box : boxes.boxes())
            texts << box.caption + QLatin1String(": ") + box.text + QLatin1Char(' ') + box.detail;
        return texts.join(QLatin1Char('\n'));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(window.isLoginComplete(), qPrintable(said()), cloudLoginTimeoutMs);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The welcome page is answered before the picture is taken.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), cloudLoginTimeoutMs);
    QCOMPARE(window.userTextLabel()->text(), QLatin1Char(' ') + statusText + QLatin1Char(' '));
    QVERIFY(window.statusBar()->isVisible());
    QVERIFY(window.userTextLabel()->isVisible());
    const QStringList errors = CloudServiceProcess::errorAnswers();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestCloudLogin::logsInToTheDemoSchool_data()
{
    QTest::addColumn<QString>("loginName");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("firstPage");
    // The classes the session holds: a student's own only.
    QTest::addColumn<bool>("holdsOtherClass");
    // The most requests from the login dialog's close to the first page
    // shown, the data load among them: each is a round trip the user waits
    // for. The user's reads and the class's travel in one batch each, a
    // student of one class has the class read once, and the Home page reads
    // its course and test lists, their entries and results, the practice
    // topics, the latest activity and the messages in one batch; a
    // teacher's People page reads the user list in one.
    QTest::addColumn<int>("mostRequests");
    QTest::newRow("student") << QStringLiteral("student")
                             << QStringLiteral("User: Student, Demo (STUDENT) (Cloud school DEMO)")
                             << QStringLiteral("cloudlogin-student.png")
                             << int(TMainPages::homePageKey) << false << 9;
    QTest::newRow("teacher") << QStringLiteral("teacher")
                             << QStringLiteral("User: Teacher, Demo (TEACHER) (Cloud school DEMO)")
                             << QStringLiteral("cloudlogin-teacher.png")
                             << int(TMainPages::peoplePageKey) << true << 10;
}

void TestCloudLogin::logsInToTheDemoSchool()
{
    QFETCH(QString, loginName);
    QFETCH(QString, statusText);
    QFETCH(QString, picture);
    QFETCH(int, firstPage);
    QFETCH(bool, holdsOtherClass);
    QFETCH(int, mostRequests);
    TMessageBoxRecorder boxes;
    answerLogin(loginName, {cloudLoginPassword});
    TKorvelMain window(1);
    checkLoggedIn(window, statusText, boxes);
    QCOMPARE(m_attempts, 1);
    QVERIFY(m_cloudAtLoginClose);
    QCOMPARE(window.appSession()->database().driver(), m_cloudAtLoginClose.data());
    const int requests = m_cloudAtLoginClose->requestCount() - m_requestsAtLoginClose;
    QVERIFY2(requests <= mostRequests,
             qPrintable(QStringLiteral("%1 requests").arg(requests)));
    TMainPages *pages = window.mainPages();
    QVERIFY(pages->currentPage());
    QCOMPARE(pages->currentPage()->adminKey(), firstPage);
    const QSharedPointer<TClassList> classes = window.appSession()->classes();
    QStringList classNames;
    for (const TClass *held : *classes)
        classNames << held->CLASS_NAME;
    QVERIFY2(!classNames.isEmpty(), "no class read");
    QCOMPARE(classNames.contains(QStringLiteral("Brass Ensemble")), holdsOtherClass);
    QVERIFY(pages->pageStack()->currentWidget()->isVisible());
    QVERIFY(!toolBarHasGap(*pages->pageToolBar()));
    QVERIFY(window.grab().toImage().save(cloudLoginScreenshot(picture)));
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        QVERIFY2(isEveryLoginBox(box), qPrintable(box.caption + QLatin1String(": ") + box.text));
}

void TestCloudLogin::sampleCourseAndTestOnScreen_data()
{
    QTest::addColumn<QString>("loginName");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("picture");
    const QString teacher = QStringLiteral("User: Teacher, Demo (TEACHER) (Cloud school DEMO)");
    QTest::newRow("student's Home page")
        << QStringLiteral("student")
        << QStringLiteral("User: Student, Demo (STUDENT) (Cloud school DEMO)")
        << int(TMainPages::homePageKey) << QStringLiteral("homeTasks")
        << QStringList{cloudLoginSampleCourse, cloudLoginSampleTest}
        << QStringLiteral("demoschool-student-home.png");
    QTest::newRow("teacher's courses page")
        << QStringLiteral("teacher") << teacher << cloudLoginCoursesKey
        << QStringLiteral("courseList") << QStringList{cloudLoginSampleCourse}
        << QStringLiteral("demoschool-teacher-courses.png");
    QTest::newRow("teacher's tests page")
        << QStringLiteral("teacher") << teacher << cloudLoginTestsKey
        << QStringLiteral("courseList") << QStringList{cloudLoginSampleTest}
        << QStringLiteral("demoschool-teacher-tests.png");
}

// The page is reached with its tool bar button and the first of the listed
// opened with a click, as a person does.
void TestCloudLogin::sampleCourseAndTestOnScreen()
{
    QFETCH(QString, loginName);
    QFETCH(QString, statusText);
    QFETCH(int, page);
    QFETCH(QString, listName);
    QFETCH(QStringList, listed);
    QFETCH(QString, picture);
    TMessageBoxRecorder boxes;
    answerLogin(loginName, {cloudLoginPassword});
    TKorvelMain window(1);
    checkLoggedIn(window, statusText, boxes);
    TMainPages *pages = window.mainPages();
    if (pages->currentPage()->adminKey() != page) {
        QAction *action = pages->pageButton(page);
        QVERIFY(action);
        QTest::mouseClick(pages->pageToolBar()->widgetForAction(action), Qt::LeftButton);
    }
    QTRY_COMPARE_WITH_TIMEOUT(pages->currentPage()->adminKey(), page, cloudLoginTimeoutMs);
    auto *list = pages->currentPage()->findChild<QTreeWidget *>(listName);
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), cloudLoginTimeoutMs);
    const auto itemOf = [list](const QString &name) {
        const QList<QTreeWidgetItem *> items =
            list->findItems(name, Qt::MatchStartsWith | Qt::MatchRecursive);
        return items.size() == 1 ? items.first() : nullptr;
    };
    // The first is opened: its section first, when that is closed.
    QTreeWidgetItem *first = itemOf(listed.first());
    QVERIFY(first);
    if (QTreeWidgetItem *section = first->parent(); section && !section->isExpanded()) {
        clickTreeItem(list, section);
        QVERIFY(section->isExpanded());
    }
    clickTreeItem(list, first);
    QCOMPARE(list->currentItem(), first);
    for (const QString &name : listed) {
        QTreeWidgetItem *item = itemOf(name);
        QVERIFY2(item, qPrintable(name));
        // In sight in the list, its first line (of a text or of rich text)
        // not cut short.
        const QRect place = list->visualItemRect(item);
        QVERIFY2(!place.isEmpty() && list->viewport()->rect().contains(place), qPrintable(name));
        static const QRegularExpression lineBreak(QStringLiteral("\n|<br/>"));
        const QString firstLine = item->text(0).split(lineBreak).first();
        QVERIFY2(list->fontMetrics().horizontalAdvance(firstLine) <= place.width(),
                 qPrintable(firstLine));
    }
    QVERIFY(window.grab().toImage().save(cloudLoginScreenshot(picture)));
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        QVERIFY2(isEveryLoginBox(box), qPrintable(box.caption + QLatin1String(": ") + box.text));
}

// A refused login forgets the cloud host; the next try in the same dialog
// finds the service through the site's server list.
void TestCloudLogin::wrongPasswordThenTheRightOne()
{
    TMessageBoxRecorder boxes;
    answerLogin(QStringLiteral("student"), {QStringLiteral("Wrong-Key4u7"), cloudLoginPassword});
    TKorvelMain window(1);
    checkLoggedIn(window, QStringLiteral("User: Student, Demo (STUDENT) (Cloud school DEMO)"),
                  boxes);
    QCOMPARE(m_attempts, 2);
    QCOMPARE(m_hostEmptiedAfterRefusal, QList<bool>{true});
    QStringList refusals;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes()) {
        if (!isEveryLoginBox(box))
            refusals << box.caption + QLatin1String(": ") + box.text;
    }
    QCOMPARE(refusals,
             QStringList{QStringLiteral("Login: Your school code, user name or password are "
                                        "incorrect!\n\nPlease contact your instructor if the "
                                        "problem persists.")});
    QCOMPARE(TProgramSettings::instance()->cloudHostUrl,
             QStringLiteral("http://127.0.0.1:%1/httpibase/").arg(m_service.port()));
}

// The service stopped and started again between two questions of a
// practice: the second question's results go through the same session, and
// the program neither asks for a login nor closes.
// The program ends its session as it ends: the service refuses the
// session's media key at once, not eight idle hours later.
void TestCloudLogin::sessionEndsWithTheProgram()
{
    TMessageBoxRecorder boxes;
    answerLogin(QStringLiteral("student"), {cloudLoginPassword});
    auto window = std::make_unique<TKorvelMain>(1);
    checkLoggedIn(*window, QStringLiteral("User: Student, Demo (STUDENT) (Cloud school DEMO)"),
                  boxes);
    TCloudLoginInfo info;
    qobject_cast<THttpIBase::Driver *>(window->appSession()->database().driver())->loginInfo(info);
    const QString mediaKey = info.downloadUrls.value(0).section(QLatin1Char('/'), 4, 4);
    QVERIFY(!mediaKey.isEmpty());
    // An item no school holds: found missing while the key is live.
    const QByteArray get = "GET /media/" + mediaKey.toLatin1()
                           + "/{00000000-1111-4222-8333-444444444444} HTTP/1.1\r\nHost: 127.0.0.1:"
                           + QByteArray::number(m_service.port())
                           + "\r\nConnection: close\r\n\r\n";
    const CloudTestClient client(m_service.port());
    QCOMPARE(client.send(get).status, 404);
    window.reset();
    QCOMPARE(client.send(get).status, 403);
}

void TestCloudLogin::studentWorksOnAcrossARestart()
{
    TMessageBoxRecorder boxes;
    answerLogin(QStringLiteral("student"), {cloudLoginPassword});
    TKorvelMain window(1);
    checkLoggedIn(window, QStringLiteral("User: Student, Demo (STUDENT) (Cloud school DEMO)"),
                  boxes);
    TAppSession &session = *window.appSession();
    TTaskResult result;
    QVERIFY2(recordRightAnswer(result, session), qPrintable(result.fullText()));

    const int port = m_service.port();
    QVERIFY(m_service.stop());
    QVERIFY2(m_service.start(port), qPrintable(m_service.errorText()));

    QVERIFY2(recordRightAnswer(result, session), qPrintable(result.fullText()));
    TPracticeDayStats stats(cloudLoginLevelDefNum, session.currentUser()->USER_NUM,
                            QDate::currentDate());
    TSqlQuery query(session.database());
    bool stored = false;
    QVERIFY2(stats.read(result, query, stored), qPrintable(result.fullText()));
    QVERIFY(stored);
    QCOMPARE(stats.PRAC_ATTEMPTED, 2);
    QCOMPARE(stats.PRAC_CORRECT, 2);
    QVERIFY(window.isLoginComplete());
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        QVERIFY2(isEveryLoginBox(box), qPrintable(box.caption + QLatin1String(": ") + box.text));
    const QStringList errors = CloudServiceProcess::errorAnswers();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

KORVEL_TEST_MAIN(TestCloudLogin)
#include "tst_cloudlogin.moc"
