// A school whose database is on a Firebird server: made by init-school
// --server on a server of the test's own, served with the rights of its
// roles, its sessions answered by a second service as by the first, its
// service users holding nothing beyond their own database and role, backed
// up through the server, made again where it is, and refused without
// leftovers; a class logging in at once through two services is served by
// both side by side.

#include "cloud/httpibase.h"
#include "cloud/httpibaseresult.h"
#include "core/base/taskresult.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbservice.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "server/schoolconnection.h"
#include "server/servicepaths.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/firebirdserver.h"
#include "support/generatedschool.h"
#include "support/roleschool.h"
#include "support/simultaneouslogins.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSet>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A built-in library item of the seed.
const QByteArray builtInItem = "{5eed0000-0000-4000-8000-000000000101}";

// Goes by the root tag alone, so an error of any type counts as a refusal. A null element has an
// empty tag name and does not count as one.
bool isRefused(const QDomElement &answer)
{
    return answer.tagName() == QLatin1String("error");
}

// The result of setContent is not looked at: a body that is not XML leaves the document empty and
// gives an empty name, which then differs from whatever root name the caller compares it with.
QString answerName(const QByteArray &body)
{
    QDomDocument answer;
    answer.setContent(body);
    return answer.documentElement().tagName();
}

// Written out by hand as a plain GET, the way a media file is fetched, since only the status
// matters to the callers. Connection: close asks the service to end the connection after its
// answer.
int getStatus(int port, const QByteArray &path)
{
    return CloudTestClient(port)
        .send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
              + "\r\nConnection: close\r\n\r\n")
        .status;
}

// The first value of the statement's first row, read on its own session.
QString firstValue(TFbDatabase &database, const QString &select)
{
    // Each call starts a transaction of its own, so a second call on the same connection can see
    // what others committed since the first. madeAgainWhereItIs reads one open connection more
    // than once in this way. Nothing is committed here, because nothing is written.
    TFbTransaction transaction(database);
    transaction.start();
    TFbStatement statement(database, transaction);
    statement.execute(select);
    // Columns count from 1. The trimming takes off the blanks with which Firebird pads CHAR
    // values. Without a row the result is an empty string: toInt() makes 0 of it, while a
    // comparison with "0" or "1" fails.
    return statement.fetch() ? statement.valueString(1).trimmed() : QString();
}

// The commit is what makes a new row or table visible to other connections. When the statement is
// refused, the TFbError leaves before the commit and reaches the caller, which either expects it
// or turns it into a failure.
void executeAndCommit(TFbDatabase &database, const QString &sql)
{
    TFbTransaction transaction(database);
    transaction.start();
    TFbStatement(database, transaction).executeImmediate(sql);
    transaction.commit();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one server, one school and
// its settings. What a test leaves behind is there for the next: added classes, a held user, a
// restarted service. A test that stops the service therefore starts it again, and a new test has
// to fit the state at its place in the list.
class TestServerSchool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void schoolLivesOnTheServer();
    void sessionsKeepTheirRoles_data();
    void sessionsKeepTheirRoles();
    void sessionMovesBetweenServices();
    void servicesCountWrongPasswordsTogether();
    void twoServicesLogAClassInSideBySide();
    void repeatedTransactionRunsOnceAcrossServices();
    void schoolUserServesWithoutAdministration();
    void serviceUsersHoldLeastRights();
    void backupComesThroughTheServer();
    void refusedWithoutLeftovers_data();
    void refusedWithoutLeftovers();
    void madeAgainWhereItIs();
    void servesOnAfterTheServerRestarts();
    // Last: it stops the service and ends the school's sessions.
    void backupRestoresOverTheServersSchool();

private:
    TFbDatabase asAdministrator() const;
    int serverUsers() const;

    // Set by initTestCase and not deleted in this class. The tests use it without a check, because
    // Qt Test runs none of them when initTestCase fails.
    FirebirdServer *m_server = nullptr;
    RoleSchool m_school;
    // Read once, after the school is made. The tests take the database's path, the users and their
    // passwords from this copy, so it holds only as long as the school keeps its database and
    // users, through a restore as well.
    TSchoolConnection m_connection;
    // Holds the backups, the restored copy and the files with wrong passwords. It also serves as a
    // folder in which the server may not make a database, as a row of refusedWithoutLeftovers_data
    // needs.
    QTemporaryDir m_files;
};

// The order matters. The variable is set before anything starts, since a process inherits the
// environment as it is at its start. The server must run before a school can be made on it, and
// the school's connection can be read only once the school is there.
void TestServerSchool::initTestCase()
{
    qputenv("KORVEL_TEST_SCHOOL_SERVER", "1");
    m_server = FirebirdServer::forSchools();
    QVERIFY2(m_server, "The Firebird server did not start.");
    QVERIFY(m_files.isValid());
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TTaskResult result;
    QVERIFY2(m_connection.read(result, RoleSchool::code), qPrintable(result.message()));
}

// Gives a database object that is not connected yet, so each caller calls connect() itself and
// handles its TFbError. Reading this way goes past the service and shows what the database really
// holds, not what the service answers.
TFbDatabase TestServerSchool::asAdministrator() const
{
    return TFbDatabase(m_server->host(), m_connection.database, FirebirdServer::adminUser,
                       m_server->adminPassword());
}

// SEC$USERS lists the users the server knows, and the administrator sees them all. The tests
// compare the count before and after a command, so users made by earlier tests do not disturb
// them. A failing connection throws TFbError to the caller.
int TestServerSchool::serverUsers() const
{
    TFbDatabase admin = asAdministrator();
    admin.connect();
    return firstValue(admin, QStringLiteral("SELECT COUNT(*) FROM SEC$USERS")).toInt();
}

void TestServerSchool::schoolLivesOnTheServer()
{
    QVERIFY(m_connection.isOnServer());
    QCOMPARE(m_connection.host, m_server->host());
    // The slash after the folder keeps a neighbour with a longer name from matching: without it,
    // /data/schools-old/x.fdb would pass for the folder /data/schools.
    QVERIFY(m_connection.database.startsWith(m_server->databaseFolder() + QLatin1Char('/')));
    // The server runs on this machine, so its file can be looked at directly. QFileInfo gives size
    // 0 for a file that is not there, so this one check covers existence too.
    QVERIFY(QFileInfo(m_connection.database).size() > 0);
    // Nothing of the database stays beside the school's settings.
    QCOMPARE(QDir(TServicePaths::schoolFolder(RoleSchool::code))
                 .entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("school.ini"), QStringLiteral("server.ini")}));
    const QFileInfo settings(TServicePaths::schoolServerSettings(RoleSchool::code));
    // Besides the owner's bits, Qt reports the same rights again as those of the current user.
    // With these masked out, only mode 0600 passes; a single bit for the group or for others makes
    // the comparison fail.
    QCOMPARE(settings.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    // The school's user and one user a role, none of them the server's
    // administrator, each with a password of its own.
    QCOMPARE(m_connection.passwords.size(), 1 + TSchoolConnection::sessionRoles.size());
    QVERIFY(!m_connection.passwords.contains(FirebirdServer::adminUser));
    // A set keeps equal values once, so two users with the same password would make it smaller
    // than the map.
    QCOMPARE(QSet<QString>(m_connection.passwords.cbegin(), m_connection.passwords.cend()).size(),
             m_connection.passwords.size());
}

// Each row is one statement sent in the session of the named user. The refused class has the
// number 1000801 and not the 1000800 which the teacher's row has just inserted, so a clash of
// numbers cannot be the reason for the refusal.
void TestServerSchool::sessionsKeepTheirRoles_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("a teacher reads the users")
        << "teacher" << "SELECT COUNT(*) FROM G_USER" << true;
    QTest::newRow("a teacher makes a class")
        << "teacher"
        << "INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) "
           "VALUES (1000800, 15, 'Choir')"
        << true;
    QTest::newRow("a student makes no class")
        << "student"
        << "INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) "
           "VALUES (1000801, 15, 'Band')"
        << false;
    QTest::newRow("no role reads the stored passwords")
        << "admin" << "SELECT COUNT(*) FROM G_USER_PASSWORD" << false;
    QTest::newRow("no session changes the built-in levels")
        << "admin" << "UPDATE G_LEVEL SET LEVEL_NAME = 'Mine' WHERE LEVEL_NUM = 20101" << false;
}

void TestServerSchool::sessionsKeepTheirRoles()
{
    QFETCH(QString, who);
    QFETCH(QString, statement);
    QFETCH(bool, allowed);
    const QDomElement answer = m_school.sql(m_school.sessionOf(who), statement);
    // The two flags must be opposites. For the student's class isRefused gives true and allowed is
    // false, which passes; an error for the teacher's class would give true and true, and fail
    // with the text of the error.
    QVERIFY2(isRefused(answer) != allowed, qPrintable(answer.text()));
}

// Logs in once through the real driver, then takes the session's number and id out of it and sends
// hand-made requests with them to either port. The same select and the same media path are used
// before and after the quit, so only the quit can account for the different answers.
void TestServerSchool::sessionMovesBetweenServices()
{
    // A second service on the same folder, on a port of its own.
    CloudServiceProcess second;
    QVERIFY2(second.start(), qPrintable(second.errorText()));

    // The program logs in through the first (and quits there when its
    // connection closes at the end).
    QSqlDatabase database = QSqlDatabase::addDatabase(new THttpIBase::Driver,
                                                      QStringLiteral("movingsession"));
    database.setHostName(QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_school.port()));
    database.setDatabaseName(RoleSchool::code);
    database.setUserName(QStringLiteral("tess"));
    database.setPassword(RoleSchool::teacherPassword);
    database.setPort(1);
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));
    TCloudLoginInfo info;
    // driver() returns the base class, and loginInfo belongs to the program's own driver, hence
    // the cast.
    qobject_cast<THttpIBase::Driver *>(database.driver())->loginInfo(info);
    const RoleSchool::Session session{info.userNum, info.sessionId};
    const QByteArray select = RoleSchool::sqlDocument(session, QStringLiteral("SELECT COUNT(*) "
                                                                            "FROM G_USER"));
    const QByteArray mediaPath =
        "/media/" + info.downloadUrls.value(0).section(QLatin1Char('/'), 4, 4).toLatin1() + "/"
        + builtInItem;

    // The second answers its requests and its media key.
    QCOMPARE(answerName(CloudTestClient(second.port()).post(select).body),
             QStringLiteral("sqlResponse"));
    QCOMPARE(getStatus(second.port(), mediaPath), 200);

    // Ended through the second, it is ended at the first.
    const QByteArray quit =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quit %1/>\n")
            .arg(RoleSchool::requestAttributes(session, session.userNum))
            .toUtf8();
    QCOMPARE(answerName(CloudTestClient(second.port()).post(quit).body),
             QStringLiteral("quitResponse"));
    // Sent to the first service, which took the login and saw no quit itself. It can refuse only
    // if it looks the session up anew and does not rely on what it remembers. The media key must
    // end together with the session, so both are asked.
    const QByteArray refused = CloudTestClient(m_school.port()).post(select).body;
    QCOMPARE(answerName(refused), QStringLiteral("error"));
    QVERIFY(refused.contains("type=\"24\""));
    QCOMPARE(getStatus(m_school.port(), mediaPath), 403);
    QVERIFY(second.stop());
    database.close();
}

// Wrong passwords tried through two services of the school hold its user
// as five through one do: the second counts the first's. (Each counted
// its own, so that two services let twice the guesses through.)
void TestServerSchool::servicesCountWrongPasswordsTogether()
{
    CloudServiceProcess second;
    QVERIFY2(second.start(), qPrintable(second.errorText()));
    const QString wrong = QStringLiteral("Not-Berts-1");
    // Three failures here and two through the second service make five. Neither service sees five
    // on its own, so the user is held only if the count is shared. A refused login shows as user
    // number 0.
    for (int failure = 1; failure <= 3; ++failure)
        QCOMPARE(m_school.login(QStringLiteral("bert"), wrong).userNum, 0);
    const CloudTestClient throughSecond(second.port());
    for (int failure = 1; failure <= 2; ++failure)
        QCOMPARE(throughSecond.login(RoleSchool::code, QStringLiteral("bert"), wrong).userNum, 0);
    // Held at either service, the right password too.
    QCOMPARE(throughSecond.login(RoleSchool::code, QStringLiteral("bert"),
                                 RoleSchool::studentPassword)
                 .userNum,
             0);
    // Nothing here lifts the hold again, and the later tests do not log in as bert.
    QCOMPARE(m_school.login(QStringLiteral("bert"), RoleSchool::studentPassword).userNum, 0);
    // Another user is not.
    QVERIFY(throughSecond.login(RoleSchool::code, QStringLiteral("anna"),
                                RoleSchool::studentPassword)
                .userNum
            > 0);
    QVERIFY(second.stop());
}

// Writes a class of 50 with logins into the school, lets them all log in at once over both ports,
// and then checks each session at the other service. The class stays in the school for the tests
// that follow.
void TestServerSchool::twoServicesLogAClassInSideBySide()
{
    const int classSize = 50;
    const QString password = QStringLiteral("Tuba-Valve-3");
    // writeAsProgram gives back an error text, so the empty string means that the whole class was
    // written.
    QCOMPARE(m_school.writeAsProgram(GeneratedSchool(classSize, 1).statementsWithLogins(password)),
             QString());
    CloudServiceProcess second;
    QVERIFY2(second.start(), qPrintable(second.errorText()));
    const QVector<int> ports{m_school.port(), second.port()};
    QStringList names;
    for (int student = 0; student < classSize; ++student)
        names.append(GeneratedSchool::loginName(student));
    const QVector<SimultaneousLogins::Login> logins =
        SimultaneousLogins(ports, RoleSchool::code).run(names, password);

    QSet<QString> ids;
    for (int student = 0; student < classSize; ++student) {
        const RoleSchool::Session session{logins.at(student).session.userNum,
                                          logins.at(student).session.id};
        // Checks two things at once: that the login succeeded and that the results come in the
        // order of the names. Student 7 must have the number firstUserNum + 7; a failed login or a
        // mixed-up answer gives another one.
        QVERIFY2(session.userNum == GeneratedSchool::firstUserNum + student,
                 qPrintable(names.at(student)));
        ids.insert(session.id);
        // Each session is known to the service it did not log in through.
        const QByteArray select = RoleSchool::sqlDocument(
            session, QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', "
                                    "'VELMORA_USER_NUM') FROM RDB$DATABASE"));
        const QByteArray answer =
            CloudTestClient(ports.at((student + 1) % ports.size())).post(select).body;
        // A USER_SESSION variable belongs to one database connection. Finding the student's own
        // number in it shows that the service set the connection up for this session before it ran
        // the statement, and did not leave another user's number in it.
        QVERIFY2(answer.contains(QByteArray::number(session.userNum)), answer.constData());
    }
    // Fewer ids than students would mean that two logins were given the same session.
    QCOMPARE(ids.size(), classSize);
    QVERIFY(second.stop());
}

// The program repeats a commit whose answer it did not receive: through a
// second service of the school, then through the first after its restart.
// Each repeat gets the first answer and the counter moves once. (The
// service that ran it kept it in its memory alone: the others ran it
// again.)
void TestServerSchool::repeatedTransactionRunsOnceAcrossServices()
{
    const RoleSchool::Session &session = m_school.student;
    // Builds one transaction document with a single statement. The three values go in through one
    // arg call, which fills all the places in one pass, so a percent sign inside the statement is
    // not taken for a place of its own. The user's number is already filled in by the caller.
    const auto transaction = [&session](const QString &transId, const QString &statement) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<transaction %1 "
                              "transId=\"%2\">\n <sql bindcount=\"0\"><query>%3</query></sql>\n"
                              "</transaction>\n")
            .arg(RoleSchool::requestAttributes(session, session.userNum), transId, statement)
            .toUtf8();
    };
    const QString counted = QStringLiteral(
        "SELECT PRAC_ATTEMPTED FROM G_STATS WHERE STATS_DATE = '2026-04-07' AND USER_NUM = %1")
                                .arg(session.userNum);
    // Reads the stored value on a new connection each time, past both services, so it shows what
    // was committed. A row that is not there gives an empty string, which is not "1".
    const auto counter = [this, &counted]() {
        TFbDatabase admin = asAdministrator();
        admin.connect();
        return firstValue(admin, counted);
    };
    const CloudTestClient first(m_school.port());
    // Puts the row in place with the counter at 0, so that one run of the update gives 1 and a
    // second run would give 2. Its transId differs from the update's, which must not pass for a
    // repeat of it.
    QCOMPARE(answerName(first
                            .post(transaction(
                                QStringLiteral("000101"),
                                QStringLiteral("INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, "
                                               "STATS_DATE, PRAC_ATTEMPTED) VALUES (20103, %1, "
                                               "'2026-04-07', 0)")
                                    .arg(session.userNum)))
                            .body),
             QStringLiteral("transactionResponse"));
    // The update adds to the value and does not set it, otherwise running it twice would leave no
    // trace. These same bytes are sent three times in all.
    const QByteArray increment = transaction(
        QStringLiteral("000102"),
        QStringLiteral("UPDATE V_STATS SET PRAC_ATTEMPTED = PRAC_ATTEMPTED + 1 WHERE STATS_DATE = "
                       "'2026-04-07' AND USER_NUM = %1")
            .arg(session.userNum));
    const QByteArray answer = first.post(increment).body;
    QCOMPARE(answerName(answer), QStringLiteral("transactionResponse"));
    // The counter's connection may throw TFbError. An exception that leaves a test function ends
    // the whole test program, so it is turned into a failure of this test alone.
    try {
        QCOMPARE(counter(), QStringLiteral("1"));
        CloudServiceProcess second;
        QVERIFY2(second.start(), qPrintable(second.errorText()));
        // Compared as a whole, not just by its root name: the repeat must bring back the stored
        // answer, byte for byte.
        QCOMPARE(CloudTestClient(second.port()).post(increment).body, answer);
        QVERIFY(second.stop());
        QCOMPARE(counter(), QStringLiteral("1"));

        CloudServiceProcess &service = m_school.service();
        // The port is noted before the stop and given to the new start, because the client named
        // first goes on sending to it. The new process starts with an empty memory, so it can know
        // the answer only from what was stored outside the one before it.
        const int port = service.port();
        QVERIFY(service.stop());
        QVERIFY2(service.start(port), qPrintable(service.errorText()));
        QCOMPARE(first.post(increment).body, answer);
        QCOMPARE(counter(), QStringLiteral("1"));
    } catch (const TFbError &error) {
        QFAIL(qPrintable(error.text()));
    }
}

// The school's user serves in the service's role: none of the service's
// attachments is the database's administrator, and the user, in that role
// or none, reads no stored password and makes no table; it reads one
// user's password through the check's procedure. (It served as RDB$ADMIN,
// reading and making anything.) Logins, password changes, backups and the
// upgrade, which alone attaches as the administrator, have their tests.
void TestServerSchool::schoolUserServesWithoutAdministration()
{
    // Gives the service work in the school's database before its attachments are counted below.
    QVERIFY(m_school.login(QStringLiteral("anna"), RoleSchool::studentPassword).userNum > 0);
    const QString schoolUser = m_connection.schoolUser;
    const QString schoolPassword = m_connection.passwords.value(schoolUser);
    try {
        TFbDatabase admin = asAdministrator();
        admin.connect();
        // Filled in two steps. The first arg takes the lowest place, %1, for the user; the second,
        // with two values, fills %2 and %3. With "=" it counts the attachments in the service's
        // role, with "<>" those in another, and the second count must be 0.
        const QString attachments =
            QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$USER = '%1' AND "
                           "MON$ROLE %2 '%3'")
                .arg(schoolUser);
        QVERIFY(firstValue(admin, attachments.arg(QStringLiteral("="),
                                                  TSchoolConnection::serviceRole))
                    .toInt()
                > 0);
        QCOMPARE(firstValue(admin, attachments.arg(QStringLiteral("<>"),
                                                   TSchoolConnection::serviceRole)),
                 QStringLiteral("0"));

        for (const QString &role : {TSchoolConnection::serviceRole, QString()}) {
            TFbDatabase served(m_server->host(), m_connection.database, schoolUser,
                               schoolPassword, role);
            // Stands outside the expected exceptions on purpose: if the user could not even
            // attach, the error would end in the catch below and fail the test. The refusals that
            // follow therefore come from the user's rights and not from its login.
            served.connect();
            QVERIFY_EXCEPTION_THROWN(
                firstValue(served, QStringLiteral("SELECT COUNT(*) FROM G_USER_PASSWORD")),
                TFbError);
            QVERIFY_EXCEPTION_THROWN(
                executeAndCommit(served, QStringLiteral("CREATE TABLE INTRUDER (N INTEGER)")),
                TFbError);
        }
        TFbDatabase served(m_server->host(), m_connection.database, schoolUser, schoolPassword,
                           TSchoolConnection::serviceRole);
        served.connect();
        // The start $argon2i$ marks an encoded Argon2i hash, so even the procedure gives out a
        // hash and not the password itself.
        QVERIFY(firstValue(served, QStringLiteral("SELECT PASS_WORD FROM STORED_PASSWORD(%1)")
                                       .arg(m_school.student.userNum))
                    .startsWith(QLatin1String("$argon2i$")));
    } catch (const TFbError &error) {
        QFAIL(qPrintable(error.text()));
    }
}

void TestServerSchool::serviceUsersHoldLeastRights()
{
    try {
        // Another database of the server, the administrator's.
        const QString other = m_server->databaseFolder() + QStringLiteral("/other.fdb");
        TFbDatabase created(m_server->host(), other, FirebirdServer::adminUser,
                            m_server->adminPassword());
        created.create(8192, QStringLiteral("UTF8"));
        created.connect();
        executeAndCommit(created, QStringLiteral("CREATE TABLE MARKS (N INTEGER)"));
        created.disconnect();

        const QString schoolUser = m_connection.schoolUser;
        const QString schoolPassword = m_connection.passwords.value(schoolUser);
        // Firebird lets a user attach with a role it was not granted and simply gives it none of
        // the role's rights. So connect() is expected to succeed, and it is the SELECT that has to
        // fail.
        TFbDatabase elsewhere(m_server->host(), other, schoolUser, schoolPassword,
                              TSchoolConnection::databaseAdministratorRole);
        elsewhere.connect();
        QVERIFY_EXCEPTION_THROWN(
            firstValue(elsewhere, QStringLiteral("SELECT COUNT(*) FROM MARKS")), TFbError);
        // Nor does it keep the server's users.
        QVERIFY_EXCEPTION_THROWN(TFbService(m_server->host(), schoolUser, schoolPassword)
                                     .addUser(QStringLiteral("INTRUDER"), schoolPassword),
                                 TFbError);

        // A session's user reads the school only in its role.
        const QString student = m_connection.sessionUser(TSchoolConnection::studentRole);
        // The role is left out of the connection here. The user can attach with its password but
        // reads nothing, which shows that the rights were granted to the role and not to the user.
        TFbDatabase withoutRole(m_server->host(), m_connection.database, student,
                                m_connection.passwords.value(student));
        withoutRole.connect();
        QVERIFY_EXCEPTION_THROWN(firstValue(withoutRole, QStringLiteral("SELECT COUNT(*) FROM "
                                                                        "G_USER")),
                                 TFbError);

        // The embedded engine's session names hold no role here.
        TFbDatabase admin = asAdministrator();
        admin.connect();
        // With the escape, the underscores stand for themselves and only the percent sign is a
        // wildcard; a bare underscore in LIKE matches any character. RDB$USER_PRIVILEGES holds a
        // row for each grant, so 0 means that no such name was given anything.
        QCOMPARE(firstValue(admin, QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES "
                                                  "WHERE RDB$USER LIKE 'VELMORA\\_%\\_SESSION' "
                                                  "ESCAPE '\\'")),
                 QStringLiteral("0"));
    } catch (const TFbError &error) {
        QFAIL(qPrintable(error.text()));
    }
}

// Runs the backup command while the service goes on serving, then proves the file by restoring it
// to a new database and comparing the number of users with the school's.
void TestServerSchool::backupComesThroughTheServer()
{
    const QString file = m_files.filePath(QStringLiteral("school.fbk"));
    QString error;
    QCOMPARE(m_school.service().runCommand({QStringLiteral("backup"), RoleSchool::code, file},
                                           QByteArray(), &error),
             0);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // It restores here, with the school's users.
    const QString restored = m_files.filePath(QStringLiteral("restored.fdb"));
    QFile backup(file);
    QVERIFY(backup.open(QIODevice::ReadOnly));
    try {
        TFbService(QString(), FirebirdServer::adminUser, QString()).restore(backup, restored);
        TFbDatabase copy(QString(), restored, FirebirdServer::adminUser, QString());
        copy.connect();
        TFbDatabase admin = asAdministrator();
        admin.connect();
        const QString users = QStringLiteral("SELECT COUNT(*) FROM G_USER");
        QCOMPARE(firstValue(copy, users), firstValue(admin, users));
    } catch (const TFbError &engineError) {
        QFAIL(qPrintable(engineError.text()));
    }
    // Without the server's administrator it is not restored.
    QCOMPARE(m_school.service().runCommand({QStringLiteral("restore"), RoleSchool::code, file},
                                           QByteArray(), &error),
             1);
    QVERIFY2(error.contains(QStringLiteral("--server-admin-password-file")), qPrintable(error));
}

// The column passwordFile holds a mark and not a path: empty stands for the server's real password
// file, "wrong" for a file with another password, and "-" for leaving the option out. Two rows can
// share fresh.fdb, because neither is allowed to make it.
void TestServerSchool::refusedWithoutLeftovers_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("passwordFile");
    QTest::addColumn<QString>("message");

    const QString fresh = m_server->databaseFolder() + QStringLiteral("/fresh.fdb");
    QTest::newRow("wrong administrator password")
        << fresh << QStringLiteral("wrong") << QStringLiteral("user name and password");
    QTest::newRow("database there already")
        << m_connection.database << QString() << QStringLiteral("already exists");
    QTest::newRow("database outside the server's folders")
        << m_files.filePath(QStringLiteral("outside.fdb")) << QString()
        << QStringLiteral("not allowed");
    QTest::newRow("no password file")
        << fresh << QStringLiteral("-") << QStringLiteral("--server-admin-password-file");
}

void TestServerSchool::refusedWithoutLeftovers()
{
    QFETCH(QString, database);
    QFETCH(QString, passwordFile);
    QFETCH(QString, message);
    QString passwordPath = m_server->adminPasswordFile();
    if (passwordFile == QLatin1String("wrong")) {
        passwordPath = m_files.filePath(QStringLiteral("wrong.password"));
        QFile wrong(passwordPath);
        QVERIFY(wrong.open(QIODevice::WriteOnly));
        wrong.write("not-the-password\n");
    }
    // Taken just before the command, so that the comparison at the end finds service users which a
    // refused init-school made and did not take away again.
    const int usersBefore = serverUsers();
    const QString code = QStringLiteral("REFUSED");
    QStringList arguments{QStringLiteral("init-school"), code, QStringLiteral("--server"),
                          m_server->host() + QLatin1Char(':') + database};
    if (passwordFile != QLatin1String("-"))
        arguments += {QStringLiteral("--server-admin-password-file"), passwordPath};
    QString error;
    QCOMPARE(m_school.service().runCommand(arguments, QByteArray(), &error), 1);
    // The message tells the refusals apart. Without it, a row could pass because the command was
    // refused for some other reason.
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(!QFileInfo::exists(TServicePaths::schoolFolder(code)));
    QCOMPARE(serverUsers(), usersBefore);
}

// A school made again stays in its database on the server, under the same
// service users; while anyone is attached to it, or with a wrong password,
// it keeps what it holds.
void TestServerSchool::madeAgainWhereItIs()
{
    const QString code = QStringLiteral("AGAIN");
    CloudServiceProcess &service = m_school.service();
    // A second school, so that the one shared by the other tests keeps its data.
    QVERIFY(service.initSchool(code));
    TTaskResult result;
    TSchoolConnection before;
    QVERIFY2(before.read(result, code), qPrintable(result.message()));
    const int usersBefore = serverUsers();
    TFbDatabase admin(m_server->host(), before.database, FirebirdServer::adminUser,
                      m_server->adminPassword());
    // This class is the mark of the old database: a count of 1 means the school kept what it held,
    // 0 that it was made anew.
    const QString added = QStringLiteral("SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = 1000900");
    try {
        admin.connect();
        executeAndCommit(admin, QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, "
                                               "CLASS_NAME) VALUES (1000900, 15, 'Later')"));
    } catch (const TFbError &engineError) {
        QFAIL(qPrintable(engineError.text()));
    }
    const QString wrongPassword = m_files.filePath(QStringLiteral("wrong-recreate.password"));
    {
        QFile wrong(wrongPassword);
        QVERIFY(wrong.open(QIODevice::WriteOnly));
        wrong.write("not-the-password\n");
    }
    QString error;
    const auto recreate = [&](const QString &passwordFile) {
        return service.runCommand({QStringLiteral("init-school"), code,
                                   QStringLiteral("--recreate"),
                                   QStringLiteral("--server-admin-password-file"), passwordFile},
                                  QByteArray(), &error);
    };
    // With the service stopped, the administrator's connection opened above is the one left on
    // this school, so the refusal that follows can be put down to it.
    QVERIFY(m_school.stop());
    // The administrator's connection stands for a service elsewhere.
    QCOMPARE(recreate(m_server->adminPasswordFile()), 1);
    QVERIFY2(error.contains(QStringLiteral("in use")), qPrintable(error));
    try {
        // Read on the connection that was in the way: the row is still there and the connection
        // still works. It must be closed before the next attempts, or they too would be refused as
        // in use and never get to what they test.
        QCOMPARE(firstValue(admin, added), QStringLiteral("1"));
        admin.disconnect();
    } catch (const TFbError &engineError) {
        QFAIL(qPrintable(engineError.text()));
    }
    QCOMPARE(recreate(wrongPassword), 1);
    QVERIFY2(error.contains(QStringLiteral("user name and password")), qPrintable(error));

    QCOMPARE(recreate(m_server->adminPasswordFile()), 0);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TSchoolConnection after;
    QVERIFY2(after.read(result, code), qPrintable(result.message()));
    // The settings are read again from the disk: same path, same users, same passwords. With the
    // number of users unchanged as well, no second set was made beside the first.
    QCOMPARE(after.database, before.database);
    QCOMPARE(after.passwords, before.passwords);
    QCOMPARE(serverUsers(), usersBefore);
    QCOMPARE(QDir(TServicePaths::schoolFolder(code)).entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("school.ini"), QStringLiteral("server.ini")}));
    try {
        admin.connect();
        // The added class is gone, while the class which a new school starts with is there, so the
        // database was filled again and not merely emptied.
        QCOMPARE(firstValue(admin, added), QStringLiteral("0"));
        QCOMPARE(firstValue(admin, QStringLiteral("SELECT CLASS_NAME FROM G_CLASS "
                                                  "WHERE CLASS_NUM = 1000000")),
                 QStringLiteral("School Class"));
        admin.disconnect();
    } catch (const TFbError &engineError) {
        QFAIL(qPrintable(engineError.text()));
    }
    // The service was stopped above, and the next test sends its requests through it.
    QVERIFY2(service.start(), qPrintable(service.errorText()));
}

// The Firebird server restarts under the serving service, as an update or
// a reboot restarts it: the next login is answered, and the sessions opened
// before serve on. (Every login failed until the service was restarted.)
void TestServerSchool::servesOnAfterTheServerRestarts()
{
    // The first request makes sure the service has used its database connection before the server
    // goes down; only then can the restart leave it with a broken one. After it, a new login and
    // the older session are tried separately.
    const QString count = QStringLiteral("SELECT COUNT(*) FROM V_USER");
    QCOMPARE(m_school.sql(m_school.teacher, count).tagName(), QStringLiteral("sqlResponse"));
    QVERIFY2(m_server->restart(), qPrintable(m_server->errorText()));

    const RoleSchool::Session student =
        m_school.login(QStringLiteral("anna"), RoleSchool::studentPassword);
    QVERIFY(student.userNum > 0);
    const QDomElement studentAnswer = m_school.sql(student, count);
    QVERIFY2(studentAnswer.tagName() == QLatin1String("sqlResponse"),
             qPrintable(studentAnswer.text()));
    const QDomElement teacher = m_school.sql(m_school.teacher, count);
    QVERIFY2(teacher.tagName() == QLatin1String("sqlResponse"), qPrintable(teacher.text()));
    // Several database workers served the teacher before: each opens the
    // school anew in its turn.
    for (int request = 0; request < 16; ++request)
        QCOMPARE(m_school.sql(m_school.teacher, count).tagName(), QStringLiteral("sqlResponse"));
}

// The backup is taken first and a class added afterwards, so that class tells the two states
// apart: present as long as nothing was restored, gone once the backup has replaced the database.
void TestServerSchool::backupRestoresOverTheServersSchool()
{
    const QString file = m_files.filePath(QStringLiteral("before.fbk"));
    const QString code = RoleSchool::code;
    QString error;
    QCOMPARE(m_school.service().runCommand({QStringLiteral("backup"), code, file}, QByteArray(),
                                           &error),
             0);
    const QString added = QStringLiteral("SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = 1000910");
    const QString sessions = QStringLiteral("SELECT COUNT(*) FROM CLOUD_SESSION");
    // Opens a connection for one value and lets it go at the end of the call. None is left in a
    // variable while a restore runs, which matters because an attached connection keeps a school
    // in use.
    const auto valueOf = [this](const QString &select) {
        TFbDatabase admin = asAdministrator();
        admin.connect();
        return firstValue(admin, select);
    };
    try {
        TFbDatabase admin = asAdministrator();
        admin.connect();
        executeAndCommit(admin, QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, "
                                               "CLASS_NAME) VALUES (1000910, 15, 'Later')"));
        // Makes sure there are sessions at all, so that the 0 after the restore means something.
        QVERIFY(valueOf(sessions).toInt() > 0);
    } catch (const TFbError &engineError) {
        QFAIL(qPrintable(engineError.text()));
    }
    const QString wrongPassword = m_files.filePath(QStringLiteral("wrong-restore.password"));
    {
        QFile wrong(wrongPassword);
        QVERIFY(wrong.open(QIODevice::WriteOnly));
        wrong.write("not-the-password\n");
    }
    const auto restore = [&](const QString &passwordFile) {
        return m_school.service().runCommand({QStringLiteral("restore"), code, file,
                                              QStringLiteral("--server-admin-password-file"),
                                              passwordFile},
                                             QByteArray(), &error);
    };
    // Refused while the service serves, and with a wrong password; the
    // school keeps what it holds.
    QCOMPARE(restore(m_server->adminPasswordFile()), 1);
    QVERIFY(m_school.stop());
    // Tried only after the service has stopped, so that the password is the reason for this
    // refusal. The added class, counted next, must have outlived both refused attempts.
    QCOMPARE(restore(wrongPassword), 1);
    QVERIFY2(error.contains(QStringLiteral("user name and password")), qPrintable(error));
    QCOMPARE(valueOf(added), QStringLiteral("1"));

    QCOMPARE(restore(m_server->adminPasswordFile()), 0);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(valueOf(added), QStringLiteral("0"));
    // Sessions opened before the restore do not come back with it, so the checks below use new
    // logins and not the ones kept in m_school.
    QCOMPARE(valueOf(sessions), QStringLiteral("0"));
    // The database the backup was checked in is gone.
    QVERIFY(!QFileInfo::exists(m_connection.database + QStringLiteral(".restoring")));

    // Served again, its users log in and keep their roles.
    QVERIFY2(m_school.service().start(), qPrintable(m_school.service().errorText()));
    const RoleSchool::Session teacher =
        m_school.login(QStringLiteral("tess"), RoleSchool::teacherPassword);
    const RoleSchool::Session student =
        m_school.login(QStringLiteral("anna"), RoleSchool::studentPassword);
    QVERIFY(teacher.userNum > 0 && student.userNum > 0);
    QVERIFY(!isRefused(m_school.sql(teacher, QStringLiteral("SELECT COUNT(*) FROM G_USER"))));
    // A refused INSERT shows that the restored database limits the student's role as before, where
    // a successful read alone would not.
    QVERIFY(isRefused(m_school.sql(student, QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, "
                                                           "SYLLABUS_NUM, CLASS_NAME) VALUES "
                                                           "(1000901, 15, 'Band')"))));
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header; without it the program would not link.
KORVEL_TEST_MAIN(TestServerSchool)
#include "tst_serverschool.moc"
