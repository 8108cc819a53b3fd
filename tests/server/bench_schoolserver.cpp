// Logins and selects per second through one velmora-cloud, and through two
// serving the same school on one Firebird server with its sessions there:
// 200 users, 16 at a time, each logging in and sending ten selects, the
// second service answering every other request of a session the first
// opened. Loopback only, a server of the benchmark's own. Run it from a
// release build:
//   build-release/tests/bench_schoolserver

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "server/schoolsetup.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/firebirdserver.h"
#include "support/roleschool.h"
#include "support/temporaryhome.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString benchSchool = QStringLiteral("DEMO");
const QString benchPassword = QStringLiteral("Cello-Case-5");
// The counts below set the load: each of the 16 clients has one request under way at a time, and a
// full run makes 200 logins and 200 * 10 = 2000 selects.
constexpr int benchUsers = 200;
constexpr int benchClients = 16;
constexpr int selectsPerUser = 10;
const QString benchSelect = QStringLiteral("SELECT COUNT(*) FROM G_LEVEL WHERE SYLLABUS_NUM = 15");

// Both the accounts made in initTestCase() and the logins of the clients take their names from
// here, so the two can't drift apart. User 0 is pupil0 and the last is pupil199.
QString loginOf(int user)
{
    return QStringLiteral("pupil%1").arg(user);
}

// Only the tag name of the answer's root decides. An empty body leaves the document without a
// root, whose tag name is empty, and so counts as unanswered; the number selected is not compared.
bool answered(const CloudTestClient &client, const CloudTestClient::Session &session)
{
    QDomDocument answer;
    answer.setContent(client.post(RoleSchool::sqlDocument(session, benchSelect)).body);
    return answer.documentElement().tagName() == QLatin1String("sqlResponse");
}

} // namespace

class BenchSchoolServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginsAndSelects_data();
    void loginsAndSelects();

private:
    TemporaryHome m_home;
    // The school is made through m_first alone. m_second is only started, after the first, and
    // must find the school and its users already there.
    CloudServiceProcess m_first;
    CloudServiceProcess m_second;
};

void BenchSchoolServer::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set ahead of the calls that make the school, its users and the services, so that whatever
    // reads the environment finds it from the start.
    qputenv("KORVEL_TEST_SCHOOL_SERVER", "1");
    QVERIFY(FirebirdServer::forSchools());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_first.initSchool(benchSchool));
    // The users are added from this process before either service runs. One that can't be added
    // ends the setup with its message, and Qt Test then runs no measurement.
    for (int user = 0; user < benchUsers; ++user) {
        TTaskResult result;
        QVERIFY2(TSchoolSetup::addUser(result, benchSchool, loginOf(user), 0, benchPassword),
                 qPrintable(result.message()));
    }
    QVERIFY2(m_first.start(), qPrintable(m_first.errorText()));
    QVERIFY2(m_second.start(), qPrintable(m_second.errorText()));
}

void BenchSchoolServer::cleanupTestCase()
{
    QVERIFY(m_second.stop());
    QVERIFY(m_first.stop());
}

void BenchSchoolServer::loginsAndSelects_data()
{
    QTest::addColumn<int>("services");

    QTest::newRow("one service") << 1;
    QTest::newRow("two services") << 2;
}

void BenchSchoolServer::loginsAndSelects()
{
    QFETCH(int, services);
    // Requests pick a port by a number modulo the size of this list, so the same client code
    // serves both rows: with one port each remainder is 0.
    const std::vector<int> ports = services == 1 ? std::vector<int>{m_first.port()}
                                                 : std::vector<int>{m_first.port(),
                                                                    m_second.port()};
    // The counter hands each user to exactly one thread, whichever is free next. Each thread also
    // draws one number past the end to learn that it is done, so the counter finishes at 200 + 16
    // = 216.
    std::atomic<int> nextUser{0};
    std::atomic<int> failures{0};
    std::atomic<qint64> loginMs{0};
    QElapsedTimer all;
    all.start();
    std::vector<std::unique_ptr<QThread>> clients;
    for (int client = 0; client < benchClients; ++client) {
        // The lambda holds the counters and the ports by reference, so this function must not
        // return before the threads end. Failures are counted, not checked with QVERIFY here,
        // since that would return only from the lambda.
        clients.emplace_back(QThread::create([&] {
            for (int user = nextUser++; user < benchUsers; user = nextUser++) {
                QElapsedTimer login;
                login.start();
                const CloudTestClient::Session session =
                    CloudTestClient(ports.at(user % ports.size()))
                        .login(benchSchool, loginOf(user), benchPassword);
                loginMs += login.elapsed();
                // A failed login counts once and its ten selects are left out, as there is no
                // session to send them with.
                if (session.userNum <= 0) {
                    ++failures;
                    continue;
                }
                // With two services, user 3 logs in at ports[3 % 2], the second. Select 0 goes
                // there too, select 1 to ports[4 % 2], the first, and so on, five to each.
                for (int select = 0; select < selectsPerUser; ++select)
                    if (!answered(CloudTestClient(ports.at((user + select) % ports.size())),
                                  session))
                        ++failures;
            }
        }));
        clients.back()->start();
    }
    for (const auto &client : clients)
        client->wait();
    // At least one millisecond, so that the rates never divide by zero.
    const double seconds = qMax<qint64>(1, all.elapsed()) / 1000.0;
    // Compared before anything is printed, so a run with a failure gives no rate.
    QCOMPARE(failures.load(), 0);
    // Both rates share the same wall time: a run of 4 s gives 50 logins/s and 500 selects/s. The
    // average login is the sum over all threads divided by the users, so it can't be worked out
    // from the rate.
    std::printf("%d service(s): %d users, %d clients: %.1f logins/s and %.1f selects/s "
                "together (%.2f s); a login took %.0f ms on average\n",
                services, benchUsers, benchClients, benchUsers / seconds,
                benchUsers * selectsPerUser / seconds, seconds,
                double(loginMs.load()) / benchUsers);
}

QTEST_GUILESS_MAIN(BenchSchoolServer)
#include "bench_schoolserver.moc"
