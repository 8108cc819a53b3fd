// A test attached to a learning-platform task through the loopback cloud
// service: the teacher logs in with a launch token that the service issued
// for a resource link, the tests page fits its details to the launch and
// attaches the selected test, which writes the link's G_LTI_TASK row; an
// administrator may then not delete the test.

#include "admin/adminpagefactory.h"
#include "admin/courses/admincoursespage.h"
#include "cloud/cloudlogininfo.h"
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/ltitasklist.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/writtencourse.h"
#include "widgets/treewidget.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

constexpr int testsKey = 24;
constexpr int ownTest = 2000002;
// The id ties the steps together: the token is issued for it, the task list is read for it and the
// G_LTI_TASK row is looked up by it. The title returns in the tool tip and in the question before
// attaching.
const QString linkId = QStringLiteral("week-3-link");
const QString linkTitle = QStringLiteral("Week 3");
// Picks the token out of the command's output: 64 lowercase hexadecimal digits after "token=".
const QRegularExpression tokenPattern(QStringLiteral("token=([0-9a-f]{64})"));

template <class T>
T *child(QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

} // namespace

// A single test drives three sessions one after another against the same running service: an
// administrator writes the test, a launched teacher attaches it and an administrator then tries to
// delete it. The service keeps the data between them, while each session and its page end with
// their block.
class TestAdminCoursesPageLti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void attachedTestIsTheTasksAndStays();

private:
    // The teacher's session from a login with a launch token of the link.
    std::unique_ptr<TAppSession> launchedTeacher();
    std::unique_ptr<TAdminCoursesPage> makePage(TAppSession &session);
    void select(TAdminCoursesPage &page, int courseNum);
    static QVariant first(TAppSession &session, const QString &sql);

    // A seed database on the local connection, next to the main connection that goes to the
    // service. It is declared before the school, so it is constructed first and destroyed last.
    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    TProgramSettings m_savedSettings;
};

void TestAdminCoursesPageLti::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = true;
    // Starts without launch data, so that the launch the test finds later can only come from the
    // teacher's login.
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
}

void TestAdminCoursesPageLti::cleanupTestCase()
{
    // The session is closed while the service still runs, and the service is stopped after that.
    // The check below skips the stop when it is not running.
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

// Follows a launch from end to end: the service issues a token, the token opens the main
// connection, and the login answer fills the settings. The session then loads its classes and
// users and takes the teacher as the current user. Any step that fails gives null, which the
// caller checks.
std::unique_ptr<TAppSession> TestAdminCoursesPageLti::launchedTeacher()
{
    QString output;
    QString errorText;
    const int exitCode = m_school.service().runCommand(
        {QStringLiteral("issue-launch-token"), RoleSchool::code, QStringLiteral("tess"),
         QStringLiteral("--port"), QString::number(m_school.port()), QStringLiteral("--lti-link"),
         linkId, QStringLiteral("--lti-title"), linkTitle},
        QByteArray(), &errorText, &output);
    const QString token = tokenPattern.match(output).captured(1);
    // Both are checked, since a command can end well without printing a token that fits the
    // pattern. The capture is then empty.
    if (exitCode != 0 || token.isEmpty()) {
        qWarning("issue-launch-token: %s", qPrintable(errorText));
        return nullptr;
    }
    // Ends the earlier session before another connection is added under the main connection's
    // name.
    closeRoleSession();
    QSqlDatabase database;
    TDatabase::addCloudTokenConnection(database, mainConnectionName,
                                       QStringLiteral("//127.0.0.1:%1/httpibase/")
                                           .arg(m_school.port()),
                                       token, 1, false);
    if (!database.open()) {
        qWarning("%s", qPrintable(database.lastError().text()));
        return nullptr;
    }
    // What the start-up takes from the login answer.
    TCloudLoginInfo info;
    // The login answer is there only once the connection is open. Passing it to the settings makes
    // ltiLaunched() true, which the test checks before it builds the page.
    qobject_cast<THttpIBase::Driver *>(database.driver())->loginInfo(info);
    TProgramSettings::instance()->setCloudLoginInfo(info);
    auto session = std::make_unique<TAppSession>(true);
    session->resetDatabases();
    if (!session->reloadClasses(true) || !session->reloadUsers(true, -1))
        return nullptr;
    const TUser *teacher = session->users().findUser(m_school.teacher.userNum);
    if (!teacher)
        return nullptr;
    session->setCurrentUser(*teacher, false, true);
    TTaskResult result;
    // The task list is one shared object. It is filled for this link before the page is built.
    if (!TLtiTaskList::instance().read(result, session->database(), linkId)) {
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    return session;
}

// The page is built on the session's address, so the session must outlive it. In the test the
// session is declared before the page, and locals are destroyed in reverse order.
std::unique_ptr<TAdminCoursesPage> TestAdminCoursesPageLti::makePage(TAppSession &session)
{
    std::unique_ptr<TAdminCoursesPage> page(qobject_cast<TAdminCoursesPage *>(
        TAdminPageFactory::find(testsKey)->create(&session, nullptr)));
    page->resize(1300, 800);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

void TestAdminCoursesPageLti::select(TAdminCoursesPage &page, int courseNum)
{
    auto *tree = child<TTreeWidget>(page, "courseList");
    QTreeWidgetItem *item = tree->findItem(courseNum, 0);
    QVERIFY2(item, qPrintable(QString::number(courseNum)));
    if (item->parent())
        item->parent()->setExpanded(true);
    clickTreeItem(tree, item);
    QCOMPARE(tree->currentValue(0), courseNum);
}

// Gives the first value of the first row, or an invalid value when the query fails or finds
// nothing. Its toInt() is then 0, which differs from both numbers expected below, so a failed
// query cannot pass as a match.
QVariant TestAdminCoursesPageLti::first(TAppSession &session, const QString &sql)
{
    QSqlQuery query(session.database());
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

void TestAdminCoursesPageLti::attachedTestIsTheTasksAndStays()
{
    {
        // The block ends the administrator's session before the teacher logs in.
        const auto admin = roleSession(m_school, QStringLiteral("adam"), RoleSchool::adminPassword,
                                       m_school.admin.userNum);
        QVERIFY(admin);
        WrittenCourse written(ownTest, TCourse::TestType, QStringLiteral("Week test"));
        // The test is assigned to the student's class, whose number is read from the school and
        // not written here as a constant.
        written.course.classNums = {admin->users().findUser(m_school.student.userNum)->CLASS_NUM};
        written.entries = {{3, 0}};
        TTaskResult result;
        QVERIFY2(written.write(result, admin->database()), qPrintable(result.fullText()));
    }

    {
        const auto teacher = launchedTeacher();
        QVERIFY(teacher);
        const TProgramSettings *settings = TProgramSettings::instance();
        QVERIFY(settings->ltiLaunched());
        QCOMPARE(settings->ltiLaunchInfo().resourceLinkId(), linkId);
        TMessageBoxRecorder boxes;
        const auto page = makePage(*teacher);
        QVERIFY(page);
        select(*page, ownTest);
        // The launch decides the classes and the attempts: the page shows
        // neither the class list nor its actions.
        QVERIFY(!child<QWidget>(*page, "classList")->isVisible());
        auto *attach = child<QPushButton>(*page, "btnAttachLti");
        QVERIFY(attach->isVisible() && attach->isEnabled());
        QCOMPARE(attach->toolTip(), QStringLiteral("Attach the selected test to Week 3"));

        // The answer has to be given, because the default is No and the test would otherwise stay
        // unattached.
        boxes.setAnswers({QMessageBox::Yes});
        QTest::mouseClick(attach, Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().caption, QStringLiteral("Attaching task"));
        QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
        QVERIFY(boxes.last().text.startsWith(
            QStringLiteral("You are about to attach the 'Week test' test to your task 'Week 3'.")));
        QCOMPARE(first(*teacher, QStringLiteral("select TEST_NUM from G_LTI_TASK where "
                                                "LTI_RESOURCE_LINK_ID = '%1'")
                                     .arg(linkId))
                     .toInt(),
                 ownTest);
        // The item is looked up anew after the click, as attaching may rebuild the list. Its text
        // now ends with the mark for an attached test.
        QVERIFY(child<TTreeWidget>(*page, "courseList")
                    ->findItem(ownTest, 0)
                    ->text(0)
                    .endsWith(QStringLiteral(" (ATTACHED)")));
    }

    // Attached to a task, the test cannot be deleted.
    const auto admin = roleSession(m_school, QStringLiteral("adam"), RoleSchool::adminPassword,
                                   m_school.admin.userNum);
    QVERIFY(admin);
    // No answer is prepared: the one expected box reports the refusal and is not a question
    // whether to delete.
    TMessageBoxRecorder boxes;
    const auto page = makePage(*admin);
    QVERIFY(page);
    select(*page, ownTest);
    QTest::mouseClick(child<QToolButton>(*page, "btnDeleteCourse"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral(
                 "You are not allowed to delete 'Week test', as it is attached to another")),
             qPrintable(boxes.last().text));
    // The count of 1 shows that the test is still stored, so the message was not shown after a
    // deletion.
    QCOMPARE(first(*admin, QStringLiteral("select count(*) from G_COURSE where COURSE_NUM = %1")
                               .arg(ownTest))
                 .toInt(),
             1);
}

KORVEL_TEST_MAIN(TestAdminCoursesPageLti)
#include "tst_admincoursespagelti.moc"
