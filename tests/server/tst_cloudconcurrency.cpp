// The velmora-cloud program under the load that once stalled it: a long
// statement of one session beside logins and other sessions' statements,
// its cancellation at the statement limit (a student's at a lower one), a
// user who once shared the worker of a long statement, clients that send
// their request a line or a byte at a time, and a hundred connections that
// send nothing whole, sit idle or reconnect as soon as they are cut. The
// service runs with short limits and a short read deadline, so that each
// test takes seconds.

#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "server/connectionfront.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/slowclients.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(SlowClients::Kind)

namespace {

const QString school = QStringLiteral("DEMO");
const QString password = QStringLiteral("Cello-Case-5");
const int statementLimitSecs = 6;
const int studentLimitSecs = 4;
// Far above what a login takes on a loaded machine: the slow clients are
// still held when it is answered.
const int readDeadlineSecs = 5;
const qint64 statementLimitMs = statementLimitSecs * 1000;
const qint64 studentLimitMs = studentLimitSecs * 1000;
const qint64 readDeadlineMs = readDeadlineSecs * 1000;
const qint64 headDeadlineMs = TConnectionFront::headDeadline.count();
const int slowClientCount = 8;
const int trickleMs = 200;
const int dropWaitMs = 10000;
const int sqlStatementError = 19;
const int manySlowClients = 100;
const int connectMs = 10000;
// Each reconnecting client is cut at the head deadline.
const int cutWaitMs = 10000;
// A login takes some 120 ms here, over a second on a loaded machine; one
// behind the slow connections waited past the read deadline.
const qint64 loginBoundMs = 2000;
// Runs for hours unless it is cancelled.
const QString endlessSelect = QStringLiteral(
    "SELECT COUNT(*) FROM RDB$FIELDS a CROSS JOIN RDB$FIELDS b CROSS JOIN RDB$FIELDS c "
    "CROSS JOIN RDB$FIELDS d");
const QString cancelText = QStringLiteral("cancelled after %1 s").arg(studentLimitSecs);
const QString teacherCancelText = QStringLiteral("cancelled after %1 s").arg(statementLimitSecs);
// Students seen after the one who runs the long statement: under the
// workers shared by turns the next student would have shared its worker.
const int studentsBetween = 3;
// A one-row select takes some 30 ms here; one behind the long statement
// waited for its cancellation.
const qint64 answerBoundMs = 2000;

using Session = CloudTestClient::Session;

QByteArray document(const QString &body, const Session &session)
{
    const QString header = QStringLiteral("version=\"1023\" school=\"%1\" programid=\"1\" "
                                          "userNum=\"%2\" sessionId=\"%3\"")
                               .arg(school)
                               .arg(session.userNum)
                               .arg(session.id);
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
            + QString(body).replace(QLatin1String("HEADER"), header))
        .toUtf8();
}

QString sqlRequest(const QString &query)
{
    return QStringLiteral("<sql HEADER bindcount=\"0\">\n <query>%1</query>\n</sql>\n")
        .arg(query);
}

QDomElement rootOf(const QByteArray &body)
{
    QDomDocument parsed;
    parsed.setContent(body);
    return parsed.documentElement();
}

} // namespace

class TestCloudConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void answersOthersWhileAStatementRuns();
    void answersTheUserWhoWouldShareItsWorker();
    void cancelsAStudentBeforeATeacher();
    void cancelsATransactionAtTheLimit();
    void dropsSlowClientsAtTheDeadline_data();
    void dropsSlowClientsAtTheDeadline();
    void logsInWhileSlowConnectionsAreHeld_data();
    void logsInWhileSlowConnectionsAreHeld();
    void dropsTheOldestIdleConnectionBeyondTheBound();

private:
    QByteArray post(const QString &body, const Session &session) const;
    Session login(const QString &loginName) const;
    // Whether the teacher logs in.
    bool logsIn() const;
    // The number the session's count statement answers; -1 for none.
    int count(const QString &countStatement, const Session &session) const;

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    Session m_runner;
    Session m_other;
};

void TestCloudConcurrency::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_service.initSchool(school));
    for (const char *name : {"anna", "bert", "tess", "carl", "cora", "cleo", "cody", "dora"})
        QVERIFY(m_service.addUser(school, QLatin1String(name), 0, password));
    QVERIFY(m_service.addUser(school, QStringLiteral("tara"), 1, password));
    QVERIFY2(m_service.start(0, {QStringLiteral("--statement-limit"),
                              QString::number(statementLimitSecs),
                              QStringLiteral("--student-statement-limit"),
                              QString::number(studentLimitSecs),
                              QStringLiteral("--read-deadline"),
                              QString::number(readDeadlineSecs)}),
             qPrintable(m_service.errorText()));
    m_runner = login(QStringLiteral("anna"));
    m_other = login(QStringLiteral("bert"));
    QVERIFY(m_runner.userNum > 0 && m_other.userNum > 0);
}

void TestCloudConcurrency::cleanupTestCase()
{
    QVERIFY(m_service.stop());
}

QByteArray TestCloudConcurrency::post(const QString &body, const Session &session) const
{
    return CloudTestClient(m_service.port()).post(document(body, session)).body;
}

Session TestCloudConcurrency::login(const QString &loginName) const
{
    return CloudTestClient(m_service.port()).login(school, loginName, password);
}

bool TestCloudConcurrency::logsIn() const
{
    return login(QStringLiteral("tess")).userNum > 0;
}

int TestCloudConcurrency::count(const QString &countStatement, const Session &session) const
{
    const QDomElement root = rootOf(post(sqlRequest(countStatement), session));
    return root.firstChildElement(QStringLiteral("record"))
        .firstChildElement(QStringLiteral("value"))
        .attribute(QStringLiteral("v"), QStringLiteral("-1"))
        .toInt();
}

void TestCloudConcurrency::answersOthersWhileAStatementRuns()
{
    const CloudTestClient client(m_service.port());
    const std::unique_ptr<QTcpSocket> running = client.begin(CloudTestClient::postRequest(
        document(sqlRequest(endlessSelect), m_runner), client.serviceHost()));
    QVERIFY(running);
    QVERIFY(logsIn());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE"), m_other), 1);
    // Both were answered while the long statement ran: a request queued
    // behind it would have come after its cancellation's answer.
    QCOMPARE(running->bytesAvailable(), qint64(0));
    QVERIFY(!running->waitForReadyRead(0));

    const QDomElement root = rootOf(CloudTestClient::answer(*running).body);
    QCOMPARE(root.tagName(), QStringLiteral("error"));
    QCOMPARE(root.attribute(QStringLiteral("type")).toInt(), sqlStatementError);
    QVERIFY2(root.text().contains(cancelText), qPrintable(root.text()));
}

// Users are not tied to a worker: the student seen four users after the
// one running a statement to its limit, who shared its worker when each
// user had one by turns, gets a one-row select while that statement runs.
void TestCloudConcurrency::answersTheUserWhoWouldShareItsWorker()
{
    const Session runner = login(QStringLiteral("carl"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE"), runner), 1);
    const QStringList between = {QStringLiteral("cora"), QStringLiteral("cleo"),
                                 QStringLiteral("cody")};
    QCOMPARE(between.size(), studentsBetween);
    for (const QString &name : between)
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE"), login(name)), 1);
    const Session sharer = login(QStringLiteral("dora"));
    QVERIFY(sharer.userNum > 0);

    const CloudTestClient client(m_service.port());
    const std::unique_ptr<QTcpSocket> running = client.begin(CloudTestClient::postRequest(
        document(sqlRequest(endlessSelect), runner), client.serviceHost()));
    QVERIFY(running);
    QElapsedTimer answered;
    answered.start();
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE"), sharer), 1);
    const qint64 answerMs = answered.elapsed();
    // Answered while the long statement ran, not after its cancellation.
    QVERIFY(!running->waitForReadyRead(0));
    QVERIFY2(answerMs < answerBoundMs, qPrintable(QString::number(answerMs)));
    const QDomElement root = rootOf(CloudTestClient::answer(*running).body);
    QVERIFY2(root.text().contains(cancelText), qPrintable(root.text()));
}

// A student's statement is cancelled at the students' limit while a
// teacher's, begun at the same time, runs on to the statement limit.
void TestCloudConcurrency::cancelsAStudentBeforeATeacher()
{
    const Session teacher = login(QStringLiteral("tara"));
    QVERIFY(teacher.userNum > 0);
    const CloudTestClient client(m_service.port());
    QElapsedTimer ran;
    ran.start();
    const std::unique_ptr<QTcpSocket> teachers = client.begin(CloudTestClient::postRequest(
        document(sqlRequest(endlessSelect), teacher), client.serviceHost()));
    const std::unique_ptr<QTcpSocket> students = client.begin(CloudTestClient::postRequest(
        document(sqlRequest(endlessSelect), m_other), client.serviceHost()));
    QVERIFY(teachers && students);

    const QDomElement studentRoot = rootOf(CloudTestClient::answer(*students).body);
    QVERIFY2(studentRoot.text().contains(cancelText), qPrintable(studentRoot.text()));
    QVERIFY(ran.elapsed() >= studentLimitMs);
    QVERIFY(!teachers->waitForReadyRead(0));
    const QDomElement teacherRoot = rootOf(CloudTestClient::answer(*teachers).body);
    QVERIFY2(teacherRoot.text().contains(teacherCancelText), qPrintable(teacherRoot.text()));
    QVERIFY(ran.elapsed() >= statementLimitMs);
}

void TestCloudConcurrency::cancelsATransactionAtTheLimit()
{
    const QString rows = QStringLiteral(
        "SELECT COUNT(*) FROM V_STATS WHERE STATS_DATE = '2026-04-01' AND USER_NUM = %1")
                             .arg(m_runner.userNum);
    const QString insert = QStringLiteral(
        "INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) "
        "VALUES (20102, %1, '2026-04-01')")
                               .arg(m_runner.userNum);
    // A transaction's statements are run, not fetched: the long one is a
    // write whose condition takes the time.
    const QString endlessInsert =
        QStringLiteral("INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) "
                       "SELECT 20103, %1, '2026-04-01' FROM RDB$DATABASE WHERE (%2) &lt; 0")
            .arg(m_runner.userNum)
            .arg(endlessSelect);
    const QString transaction =
        QStringLiteral("<transaction HEADER transId=\"000001\">\n"
                       " <sql bindcount=\"0\"><query>%1</query></sql>\n"
                       " <sql bindcount=\"0\"><query>%2</query></sql>\n"
                       "</transaction>\n")
            .arg(insert, endlessInsert);

    QElapsedTimer ran;
    ran.start();
    const QDomElement root = rootOf(post(transaction, m_runner));
    QCOMPARE(root.tagName(), QStringLiteral("error"));
    QCOMPARE(root.attribute(QStringLiteral("type")).toInt(), sqlStatementError);
    QVERIFY2(root.text().contains(cancelText), qPrintable(root.text()));
    QVERIFY(ran.elapsed() >= studentLimitMs);

    // The insert went with the transaction, and the session goes on.
    QCOMPARE(count(rows, m_runner), 0);
    QCOMPARE(rootOf(post(sqlRequest(insert), m_runner)).tagName(), QStringLiteral("sqlResponse"));
    QCOMPARE(count(rows, m_runner), 1);
}

void TestCloudConcurrency::dropsSlowClientsAtTheDeadline_data()
{
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QByteArray>("trickled");
    QTest::addColumn<qint64>("deadlineMs");

    // The request line, then a header line now and then, never the end of
    // the head: dropped at the head deadline.
    QTest::newRow("head") << QByteArray("POST /httpibase/ HTTP/1.1\r\n")
                          << QByteArray("X-Trickle: 1\r\n") << headDeadlineMs;
    // A whole head, then a byte of the body now and then: dropped at the
    // read deadline.
    QTest::newRow("body") << QByteArray("POST /httpibase/ HTTP/1.1\r\nHost: HOST\r\n"
                                        "Content-Type: application/octet-stream\r\n"
                                        "Content-Length: 100000\r\n\r\n")
                          << QByteArray("x") << readDeadlineMs;
}

void TestCloudConcurrency::dropsSlowClientsAtTheDeadline()
{
    QFETCH(QByteArray, opening);
    QFETCH(QByteArray, trickled);
    QFETCH(qint64, deadlineMs);

    opening.replace("HOST", CloudTestClient(m_service.port()).serviceHost());
    std::vector<qint64> droppedAfterMs(slowClientCount, -1);
    std::vector<std::unique_ptr<QTcpSocket>> slowClients;
    QElapsedTimer connected;
    connected.start();
    for (int index = 0; index < slowClientCount; ++index) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, quint16(m_service.port()));
        QVERIFY(socket->waitForConnected());
        connect(socket.get(), &QTcpSocket::disconnected, this,
                [&droppedAfterMs, &connected, index] {
                    droppedAfterMs[size_t(index)] = connected.elapsed();
                });
        socket->write(opening);
        QVERIFY(socket->waitForBytesWritten());
        slowClients.push_back(std::move(socket));
    }
    QTimer trickle;
    connect(&trickle, &QTimer::timeout, this, [&slowClients, &trickled] {
        for (const auto &socket : slowClients) {
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->write(trickled);
        }
    });
    trickle.start(trickleMs);

    QVERIFY(logsIn());
    // The login was answered while every slow client was still held.
    for (const auto &socket : slowClients)
        QVERIFY(!socket->waitForDisconnected(0));

    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(droppedAfterMs.cbegin(), droppedAfterMs.cend(),
                                         [](qint64 ms) { return ms >= 0; }),
                             dropWaitMs);
    for (const qint64 ms : droppedAfterMs)
        QVERIFY2(ms >= deadlineMs, qPrintable(QString::number(ms)));
}

void TestCloudConcurrency::logsInWhileSlowConnectionsAreHeld_data()
{
    QTest::addColumn<SlowClients::Kind>("kind");
    QTest::addColumn<bool>("cutOnce");

    QTest::newRow("idle") << SlowClients::Kind::Idle << false;
    QTest::newRow("trickling their heads") << SlowClients::Kind::TrickleHead << false;
    QTest::newRow("reconnecting when cut") << SlowClients::Kind::Idle << true;
    QTest::newRow("trickling their bodies") << SlowClients::Kind::TrickleBody << false;
}

// Connections that have sent no complete request hold no worker: a login
// is answered at once beside a hundred of them, which connect again when
// cut, so that they are held however long the login takes. (Workers that
// read the heads kept the login until the connections ahead of it reached
// the read deadline, 12 to 15 s here; workers that read the bodies held it
// until the read deadline cut the first of those.)
void TestCloudConcurrency::logsInWhileSlowConnectionsAreHeld()
{
    QFETCH(SlowClients::Kind, kind);
    QFETCH(bool, cutOnce);

    SlowClients clients(m_service.port(), manySlowClients, kind, true);
    QVERIFY(clients.waitConnected(connectMs));
    // Each has been cut and is back.
    if (cutOnce)
        QTRY_VERIFY_WITH_TIMEOUT(clients.cuts() >= manySlowClients, cutWaitMs);
    QElapsedTimer answered;
    answered.start();
    QVERIFY(logsIn());
    const qint64 loginMs = answered.elapsed();
    qInfo("login answered in %lld ms", loginMs);
    // Far within the read deadline, which cuts a trickled body: none was.
    if (kind == SlowClients::Kind::TrickleBody)
        QCOMPARE(clients.cuts(), 0);
    QVERIFY2(loginMs < loginBoundMs, qPrintable(QString::number(loginMs)));
}

// As many idle connections as the service holds: a login is still served,
// and the oldest of them gives way to it before any head deadline passes.
void TestCloudConcurrency::dropsTheOldestIdleConnectionBeyondTheBound()
{
    SlowClients clients(m_service.port(), TConnectionFront::maxConnections,
                        SlowClients::Kind::Idle);
    QVERIFY(clients.waitConnected(connectMs));
    QVERIFY(logsIn());
    QTRY_VERIFY(clients.cuts() > 0);
    // Connecting them and the login take a fraction of the head deadline,
    // which would cut the oldest first too.
    QVERIFY2(clients.firstCutMs() < headDeadlineMs,
             qPrintable(QString::number(clients.firstCutMs())));
    QCOMPARE(clients.firstCut(), 0);
}

KORVEL_TEST_GUILESS_MAIN(TestCloudConcurrency)
#include "tst_cloudconcurrency.moc"
