// The student's message grid in cloud mode: the session's main connection
// runs over loopback HTTP to the velmora-cloud program, logged in as the
// student, and the viewed times the grid saves are the student's own rows,
// which the service lets the student write.

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/pages/schoolmessagewidget.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// addUser() stores this login in its own way, so the queries below compare UPPER(LOGIN_NAME) with
// 'ANNA' and do not depend on the case kept.
const QString messageSchool = QStringLiteral("NOTES");
const QString messageStudent = QStringLiteral("anna");
const QString messagePassword = QStringLiteral("Lute+Strings7");
constexpr int messageApplication = 1;

// A pop-up and an older plain message to the student and to another
// student.
QStringList messageRows()
{
    // Each message gives three statements in a fixed order: the message, its link to application
    // 1, and one G_USER_MESSAGE row for each of the two students. The last one looks the user
    // numbers up by login, so it must run after both users exist. With no such users it would
    // insert nothing and still succeed.
    QStringList rows;
    // The fields are number, name, day digit and pop-up flag. The day goes in after a written 0,
    // so it has to be one digit: "2" becomes '2026-01-02 10:00:00'. Concert is thus the newer
    // message and comes first in the grid, with Plain in row 1.
    const char *const messages[][4] = {{"1000001", "Concert", "2", "1"},
                                       {"1000002", "Plain", "1", "0"}};
    for (const auto &message : messages) {
        const QString number = QLatin1String(message[0]);
        rows << QStringLiteral("INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, "
                               "MESSAGE_TITLE, MESSAGE_TEXT, MESSAGE_CREATED_UTC, DELIVER_TYPE, "
                               "SHOW_POPUP) VALUES (%1, '%2', '%2', 'Text of %2', "
                               "'2026-01-0%3 10:00:00', 0, %4)")
                    .arg(number, QLatin1String(message[1]), QLatin1String(message[2]),
                         QLatin1String(message[3]))
             << QStringLiteral("INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) "
                               "VALUES (%1, 1)")
                    .arg(number)
             << QStringLiteral("INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM) SELECT "
                               "USER_NUM, %1 FROM G_USER WHERE UPPER(LOGIN_NAME) IN ('ANNA', "
                               "'BERT')")
                    .arg(number);
    }
    return rows;
}

} // namespace

class TestSchoolMessageCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void studentSavesOwnViewedTimes();

private:
    TemporaryHome m_home;
    CloudServiceProcess m_service;
};

void TestSchoolMessageCloud::initTestCase()
{
    // The order matters here: the school comes first, then its users, then the messages that look
    // those users up, and the service is started once the file is filled.
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(messageApplication);
    QVERIFY(m_service.initSchool(messageSchool));
    QVERIFY(m_service.addUser(messageSchool, messageStudent, 0, messagePassword));
    QVERIFY(m_service.addUser(messageSchool, QStringLiteral("bert"), 0, messagePassword));
    const CloudSchoolFile school(messageSchool);
    QCOMPARE(school.exec(messageRows()), QString());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));

    // The session's main connection as a login in cloud mode makes it.
    QSqlDatabase database;
    // The address needs the port, so this comes after start(). The local variable is just a
    // handle. The connection stays registered under mainConnectionName after this function
    // returns, which is how the session finds it later.
    TDatabase::addCloudConnection(database, mainConnectionName, messageSchool, messageStudent,
                                  messagePassword, 1, false,
                                  QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port()));
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));
}

void TestSchoolMessageCloud::cleanupTestCase()
{
    // Passing false fetches the connection without opening it again. The handle is a temporary
    // that is gone at the end of this line, because removeDatabase() warns about a connection that
    // is still in use.
    QSqlDatabase::database(mainConnectionName, false).close();
    QSqlDatabase::removeDatabase(mainConnectionName);
    // The test stops the service itself on its way to the last check, so it is still running here
    // just when the test ended early.
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestSchoolMessageCloud::studentSavesOwnViewedTimes()
{
    TAppSession session(true);
    session.resetDatabases();
    QVERIFY(session.isCloud());
    QSqlQuery users(session.database());
    QVERIFY(users.exec(QStringLiteral("SELECT USER_NUM FROM V_USER WHERE UPPER(LOGIN_NAME) = "
                                      "'ANNA'")));
    QVERIFY(users.next());
    TUser user;
    // The user number is given out when the user is added, so it is read back and not assumed.
    user.USER_NUM = users.value(0).toInt();
    // Ends the select, so that it holds no open result on the connection while the grid reads and
    // writes.
    users.finish();
    session.setCurrentUser(user, false, false);

    TTaskResult result;
    QString popup;
    {
        // This widget is destroyed before the second read, so what the next one shows must come
        // from the saved rows and not from memory.
        TSchoolMessageWidget widget;
        QVERIFY2(widget.loadMessages(result, session, messageApplication, popup),
                 qPrintable(result.fullText()));
        QCOMPARE(widget.body()->rowCount(), 2);
        QCOMPARE(popup, QStringLiteral("<h2>Concert</h2><p>Text of Concert</p>"));
        // Saves the viewed time of Concert, the pop-up. Plain gets its own from the click and
        // saveViewed() below, which makes the two rows counted at the end.
        QVERIFY2(widget.markPopupsViewed(result), qPrintable(result.fullText()));
        widget.resize(600, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(widget.body()->item(1, 0)->font().bold());
        clickTableRow(widget.body(), 1);
        QVERIFY(!widget.body()->item(1, 0)->font().bold());
        QVERIFY2(widget.saveViewed(result), qPrintable(result.fullText()));
    }

    // Read again through the service: nothing pops up, nothing is bold.
    TSchoolMessageWidget again;
    // popup still holds the Concert text here, so the empty string expected next also shows that
    // loading clears it.
    QVERIFY2(again.loadMessages(result, session, messageApplication, popup),
             qPrintable(result.fullText()));
    QCOMPARE(popup, QString());
    QCOMPARE(again.body()->rowCount(), 2);
    QVERIFY(!again.body()->item(1, 0)->font().bold());
    session.closeDatabases();

    // In the school's file, both of the student's rows and none of the
    // other student's.
    QVERIFY(m_service.stop());
    const CloudSchoolFile school(messageSchool);
    // A viewed time on a row of the other student would add a second entry for BERT to the list
    // and fail the comparison.
    QCOMPARE(school.rows(QStringLiteral(
                 "SELECT UPPER(u.LOGIN_NAME), COUNT(*) FROM G_USER_MESSAGE um JOIN G_USER u ON "
                 "u.USER_NUM = um.USER_NUM WHERE um.MESSAGE_VIEWED_UTC IS NOT NULL "
                 "GROUP BY 1")),
             QStringList{QStringLiteral("ANNA|2")});
}

KORVEL_TEST_MAIN(TestSchoolMessageCloud)
#include "tst_schoolmessagecloud.moc"
