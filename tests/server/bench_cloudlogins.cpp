// Logins per second through the velmora-cloud program over loopback HTTP,
// one after another, while 0, 40 and 100 slow clients are held: connections
// that send a request line and then a header line every 200 ms and never
// finish their head, or 64 that send a whole head and then a byte of the
// body every 200 ms, each connecting again when the service cuts it; or
// while 64 senders post wrong passwords, for one user (held after five) or
// for names the school does not know (each checked as a password is). The
// goal: the slow clients and the guesses at one user leave the rate where
// it is. Then a class logging in at once: 50 and 200 students' logins sent
// together, their median and last beside a lone login's (the goal: the
// last within twice a lone login and a small constant). Run it from a
// release build:
//   build-release/tests/bench_cloudlogins

#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudschoolfile.h"
#include "support/cloudtestclient.h"
#include "support/generatedschool.h"
#include "support/simultaneouslogins.h"
#include "support/slowclients.h"
#include "support/temporaryhome.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

Q_DECLARE_METATYPE(SlowClients::Kind)

namespace {

const QString benchSchool = QStringLiteral("DEMO");
const QString benchLogin = QStringLiteral("anna");
const QString benchPassword = QStringLiteral("Cello-Case-5");
const int benchLogins = 100;
const int connectMs = 10000;
// The most students that log in at once, and the lone logins timed.
const int mostAtOnce = 200;
const int loneLogins = 20;
// Each sender stops after this many, if the logins have not ended first.
const int maxGuessesPerSender = 2000;

// Senders of wrong passwords, each on a thread of its own, until stopped.
class WrongLogins
{
public:
    WrongLogins(int port, int senders, bool oneUser)
    {
        for (int sender = 0; sender < senders; ++sender)
            m_threads.emplace_back([this, port, sender, oneUser] {
                const CloudTestClient client(port);
                const QString name = oneUser ? QStringLiteral("tess")
                                             : QStringLiteral("nobody%1").arg(sender);
                for (int guess = 0; guess < maxGuessesPerSender && !m_stopping; ++guess)
                    client.login(benchSchool, name, QStringLiteral("guess%1").arg(guess));
            });
    }
    ~WrongLogins()
    {
        m_stopping = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }
    WrongLogins(const WrongLogins &) = delete;
    WrongLogins &operator=(const WrongLogins &) = delete;

private:
    std::atomic<bool> m_stopping{false};
    std::vector<std::thread> m_threads;
};

} // namespace

class BenchCloudLogins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginsBesideSlowClients_data();
    void loginsBesideSlowClients();
    void classLogsInAtOnce_data();
    void classLogsInAtOnce();

private:
    TemporaryHome m_home;
    CloudServiceProcess m_service;
};

void BenchCloudLogins::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_service.initSchool(benchSchool));
    QVERIFY(m_service.addUser(benchSchool, benchLogin, 0, benchPassword));
    QVERIFY(m_service.addUser(benchSchool, QStringLiteral("tess"), 1, benchPassword));
    const CloudSchoolFile file(benchSchool);
    QVERIFY2(file.exec(GeneratedSchool(mostAtOnce, 1).statementsWithLogins(benchPassword))
                 .isEmpty(),
             qPrintable(file.errorText()));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
}

void BenchCloudLogins::cleanupTestCase()
{
    QVERIFY(m_service.stop());
}

void BenchCloudLogins::loginsBesideSlowClients_data()
{
    QTest::addColumn<int>("slowClients");
    QTest::addColumn<SlowClients::Kind>("kind");
    // Senders of wrong passwords, and whether they guess at one user.
    QTest::addColumn<int>("guessers");
    QTest::addColumn<bool>("oneUser");

    const SlowClients::Kind head = SlowClients::Kind::TrickleHead;
    QTest::newRow("no slow clients") << 0 << head << 0 << false;
    QTest::newRow("40 slow heads") << 40 << head << 0 << false;
    QTest::newRow("100 slow heads") << 100 << head << 0 << false;
    QTest::newRow("64 slow bodies") << 64 << SlowClients::Kind::TrickleBody << 0 << false;
    QTest::newRow("64 guessing one user") << 0 << head << 64 << true;
    QTest::newRow("64 guessing unknown names") << 0 << head << 64 << false;
}

void BenchCloudLogins::loginsBesideSlowClients()
{
    QFETCH(int, slowClients);
    QFETCH(SlowClients::Kind, kind);
    QFETCH(int, guessers);
    QFETCH(bool, oneUser);

    std::unique_ptr<SlowClients> held;
    if (slowClients > 0) {
        held = std::make_unique<SlowClients>(m_service.port(), slowClients, kind, true);
        QVERIFY(held->waitConnected(connectMs));
    }
    std::unique_ptr<WrongLogins> guesses;
    if (guessers > 0)
        guesses = std::make_unique<WrongLogins>(m_service.port(), guessers, oneUser);
    const CloudTestClient client(m_service.port());
    qint64 slowest = 0;
    QElapsedTimer all;
    all.start();
    for (int login = 0; login < benchLogins; ++login) {
        QElapsedTimer one;
        one.start();
        QVERIFY(client.login(benchSchool, benchLogin, benchPassword).userNum > 0);
        slowest = qMax(slowest, one.elapsed());
    }
    const qint64 totalMs = qMax<qint64>(1, all.elapsed());
    std::printf("%s: %d logins in %lld ms, %.1f logins/s, slowest %lld ms\n",
                QTest::currentDataTag(), benchLogins, totalMs,
                benchLogins * 1000.0 / double(totalMs), slowest);
}

void BenchCloudLogins::classLogsInAtOnce_data()
{
    QTest::addColumn<int>("students");
    QTest::newRow("50 at once") << 50;
    QTest::newRow("200 at once") << mostAtOnce;
}

void BenchCloudLogins::classLogsInAtOnce()
{
    QFETCH(int, students);
    const CloudTestClient client(m_service.port());
    QVector<qint64> lone;
    for (int login = 0; login < loneLogins; ++login) {
        QElapsedTimer one;
        one.start();
        QVERIFY(client.login(benchSchool, benchLogin, benchPassword).userNum > 0);
        lone.append(one.elapsed());
    }
    std::sort(lone.begin(), lone.end());
    const qint64 loneMs = lone.at(lone.size() / 2);

    QStringList names;
    for (int student = 0; student < students; ++student)
        names.append(GeneratedSchool::loginName(student));
    const QVector<SimultaneousLogins::Login> logins =
        SimultaneousLogins({m_service.port()}, benchSchool).run(names, benchPassword);
    QVector<qint64> times;
    for (const SimultaneousLogins::Login &login : logins) {
        QVERIFY(login.session.userNum > 0);
        times.append(login.elapsedMs);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: lone login %lld ms (median of %d); median %lld ms, last %lld ms "
                "(%.1f lone logins)\n",
                QTest::currentDataTag(), loneMs, loneLogins, times.at(times.size() / 2),
                times.last(), double(times.last()) / double(qMax<qint64>(1, loneMs)));
}

QTEST_GUILESS_MAIN(BenchCloudLogins)
#include "bench_cloudlogins.moc"
