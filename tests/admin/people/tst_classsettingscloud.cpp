// A teacher's class settings and school messages over the loopback cloud
// service: the topics, metronome and Rarozizod windows store their
// columns through the teacher's session, and a message written to two
// students reaches each of them after their own login.

#include "admin/adminformgeneric.h"
#include "admin/adminpagefactory.h"
#include "admin/people/classmetropage.h"
#include "admin/people/classprofessorpage.h"
#include "admin/people/classtopicspage.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/schoolmessagelist.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "widgets/checkboxtable.h"
#include "widgets/tablewidget.h"
#include "widgets/textedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int classPagesKey = 13;
constexpr int messagesKey = 44;
// Both the click in the topics window and the query on G_CLASSTOPIC use this topic, so they have
// to name the same one.
constexpr int intervalsTopic = 201;

template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

class TestClassSettingsCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void teacherStoresTheClassWindows();
    void messageReachesBothStudents();

private:
    // Logs the teacher in and loads topics and syllabi, which the class windows are opened on.
    // Null means the login or one of the loads failed, and the tests verify it before going on.
    std::unique_ptr<TAppSession> teacherSession();
    static int count(TAppSession &session, const QString &sql);
    static std::unique_ptr<TAdminFormGeneric> shown(TAdminFormGeneric *form);

    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    // The settings are shared by the whole process, so they are copied here before initTestCase
    // switches them to the cloud.
    TProgramSettings m_savedSettings;
};

void TestClassSettingsCloud::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
}

void TestClassSettingsCloud::cleanupTestCase()
{
    // The role session is closed while the service still runs. The check on isRunning covers a
    // start that failed, because Qt Test calls cleanupTestCase even after initTestCase has failed.
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestClassSettingsCloud::cleanup()
{
    // Runs after a failed test too, so a QVERIFY that returns early does not leave a login open
    // for the next test.
    closeRoleSession();
}

std::unique_ptr<TAppSession> TestClassSettingsCloud::teacherSession()
{
    auto session = roleSession(m_school, QStringLiteral("tess"), RoleSchool::teacherPassword,
                               m_school.teacher.userNum);
    if (!session)
        return nullptr;
    TTaskResult result;
    if (!session->topicManager()->load(result, session->database(), 1, false)
        || !session->reloadSyllabi(true)) {
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    return session;
}

// Runs on the session's own connection, so it sees the database as that login does. A refused
// query or an empty result gives -1, which no real count can equal.
int TestClassSettingsCloud::count(TAppSession &session, const QString &sql)
{
    QSqlQuery query(session.database());
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Takes ownership before anything can fail, so a form that is not exposed in time is deleted here
// and the caller gets null.
std::unique_ptr<TAdminFormGeneric> TestClassSettingsCloud::shown(TAdminFormGeneric *form)
{
    std::unique_ptr<TAdminFormGeneric> owned(form);
    owned->show();
    if (!QTest::qWaitForWindowExposed(owned.get()))
        return nullptr;
    return owned;
}

void TestClassSettingsCloud::teacherStoresTheClassWindows()
{
    const auto session = teacherSession();
    QVERIFY(session);
    // The class is taken from the student's record in the teacher's own user list, so that list
    // has to hold the student.
    const int classNum = session->users().findUser(m_school.student.userNum)->CLASS_NUM;
    // Records the message boxes of all three windows. The empty list expected further down means
    // that none of the saves reported a problem.
    TMessageBoxRecorder boxes;

    const auto topics =
        shown(createClassTopicsForm(classPagesKey, session.get(), nullptr, classNum));
    QVERIFY(topics);
    auto *table = child<TCheckBoxTable>(topics.get(), "topics");
    // The topic starts checked, so one click on its mark clears it, which the query below finds as
    // TOPIC_ACTIVE = 0.
    clickTableCheckMark(table, table->rowOfValue(intervalsTopic, 0), 0);
    QVERIFY(topics->close());

    const auto metro = shown(createClassMetroForm(classPagesKey, session.get(), nullptr, classNum));
    QVERIFY(metro);
    clickIndicator(child<QCheckBox>(metro.get(), "use_guitar"));
    QVERIFY(metro->close());

    const auto advice =
        shown(createClassProfessorForm(classPagesKey, session.get(), nullptr, classNum));
    QVERIFY(advice);
    auto *up = child<QSpinBox>(advice.get(), "sameUpPercent");
    // The window is closed with the focus still in the box and no Tab sent, so the typed 90 has to
    // be stored without the teacher leaving the field first.
    up->setFocus();
    up->selectAll();
    QTest::keyClicks(up, QStringLiteral("90"));
    QVERIFY(advice->close());

    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(count(*session, QStringLiteral("select count(*) from G_CLASSTOPIC where CLASS_NUM = "
                                            "%1 and TOPIC_NUM = %2 and TOPIC_ACTIVE = 0")
                                 .arg(classNum)
                                 .arg(intervalsTopic)),
             1);
    // Both columns are asked for in one row: the advice window saved last, and its save must not
    // undo the USE_GUITAR = 0 stored by the metronome window.
    QCOMPARE(count(*session, QStringLiteral("select count(*) from G_CLASS where CLASS_NUM = %1 "
                                            "and USE_GUITAR = 0 and PERC_UP = 90")
                                 .arg(classNum)),
             1);
}

void TestClassSettingsCloud::messageReachesBothStudents()
{
    {
        // The block ends the teacher's session before the first student logs in. Inside it the
        // page is declared after the session it works on, so it is destroyed first.
        const auto session = teacherSession();
        QVERIFY(session);
        TMessageBoxRecorder boxes;
        std::unique_ptr<TAdminPage> page(
            TAdminPageFactory::find(messagesKey)->create(session.get(), nullptr));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTest::mouseClick(child<QToolButton>(page.get(), "btnNewMessage"), Qt::LeftButton);
        typeIntoLineEdit(child<QLineEdit>(page.get(), "messageName"), QStringLiteral("Concert"));
        auto *text = child<TTextEdit>(page.get(), "messageText");
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("Friday at six."));
        auto *users = child<TTableWidget>(page.get(), "users");
        // Both recipients are checked for the same message, so one save has to serve the two of
        // them.
        for (int userNum : {m_school.student.userNum, m_school.other.userNum})
            clickTableCheckMark(users, users->rowOfValue(userNum, 0), 0);
        // The page is not closed here; this call is what saves the message, and it has to return
        // true before the students look for it.
        QVERIFY(page->saveBeforeLeaving());
        QCOMPARE(boxes.texts(), QStringList());
    }
    // Each round logs in as one student, and its session ends with the round, so the two logins do
    // not overlap.
    for (const auto &[login, userNum] :
         {std::pair{QStringLiteral("anna"), m_school.student.userNum},
          std::pair{QStringLiteral("bert"), m_school.other.userNum}}) {
        const auto session = roleSession(m_school, login, RoleSchool::studentPassword, userNum);
        QVERIFY(session);
        TTaskResult result;
        TSchoolMessageList messages;
        QVERIFY2(messages.readForUser(result, session->database(), userNum, 1,
                                      QDateTime::currentDateTimeUtc()),
                 qPrintable(result.fullText()));
        // Exactly one: the student gets the message once, without a second copy for the other
        // recipient.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0)->MESSAGE_TEXT, QStringLiteral("Friday at six."));
        // Students keep only their own viewing rows.
        QSqlQuery query(session->database());
        // The update has to be refused for a student's login. It has no where clause, and an
        // update that merely matched no rows would still succeed, so only an error makes exec
        // return false.
        QVERIFY(!query.exec(QStringLiteral("update G_SCHOOL_MESSAGE set MESSAGE_TEXT = 'Mine'")));
    }
}

KORVEL_TEST_MAIN(TestClassSettingsCloud)
#include "tst_classsettingscloud.moc"
