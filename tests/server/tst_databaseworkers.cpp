// The choice of the database worker for a user's request: another user's
// request runs while one user's is held, a user's request runs on the
// worker of its last one while that is free, and a request that finds
// every worker busy runs once one is free. A user whose requests run on two
// workers by turns has a working session connection on each. Jobs of no
// user (logins) run all at once, as many as there are workers.

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "server/cloudsession.h"
#include "server/databaseworkers.h"
#include "server/schoolsetup.h"
#include "server/sessionconnection.h"
#include "server/sessionconnections.h"
#include "support/cloudschoolfile.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>

#include <QTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const QString workersSchool = QStringLiteral("DEMO");
const QByteArray noSeed;
// Far above what a job that only notes its thread takes on a loaded
// machine; a request that waits for a held one would wait for ever.
const std::chrono::seconds answerWait(30);

// Jobs of users that say on which thread they run and then wait to be let
// go; every one still held is let go when the object goes.
class HeldUsers
{
public:
    explicit HeldUsers(TDatabaseWorkers &workers)
        : m_workers(workers)
    {
    }
    ~HeldUsers()
    {
        for (size_t index = 0; index < m_releases.size(); ++index)
            release(index);
        for (std::thread &holder : m_holders)
            holder.join();
    }
    HeldUsers(const HeldUsers &) = delete;
    HeldUsers &operator=(const HeldUsers &) = delete;

    // Runs a held job of the user; the thread it runs on.
    std::thread::id hold(int userNum)
    {
        m_threads.emplace_back();
        m_releases.emplace_back();
        std::promise<std::thread::id> &thread = m_threads.back();
        std::shared_future<void> released = m_releases.back().get_future().share();
        std::future<std::thread::id> running = thread.get_future();
        m_holders.emplace_back([this, userNum, &thread, released] {
            m_workers.run(workersSchool, userNum,
                          [&thread, released](TSchoolRegistry &, TSessionConnections &) {
                              thread.set_value(std::this_thread::get_id());
                              released.wait();
                          });
        });
        return running.wait_for(answerWait) == std::future_status::ready ? running.get()
                                                                         : std::thread::id();
    }
    void release(size_t index)
    {
        if (index < m_released.size() && m_released[index])
            return;
        m_released.resize(std::max(m_released.size(), index + 1), false);
        m_released[index] = true;
        m_releases[index].set_value();
    }

private:
    TDatabaseWorkers &m_workers;
    std::deque<std::promise<std::thread::id>> m_threads;
    std::deque<std::promise<void>> m_releases;
    std::vector<bool> m_released;
    std::vector<std::thread> m_holders;
};

// The thread a request of the user runs on; none when it did not run in
// time (it still runs once it can).
std::thread::id runningThread(TDatabaseWorkers &workers, int userNum,
                              std::vector<std::future<void>> &late)
{
    auto thread = std::make_shared<std::promise<std::thread::id>>();
    std::future<std::thread::id> running = thread->get_future();
    late.push_back(std::async(std::launch::async, [&workers, userNum, thread] {
        workers.run(workersSchool, userNum, [thread](TSchoolRegistry &, TSessionConnections &) {
            thread->set_value(std::this_thread::get_id());
        });
    }));
    return running.wait_for(answerWait) == std::future_status::ready ? running.get()
                                                                     : std::thread::id();
}

} // namespace

class TestDatabaseWorkers : public QObject
{
    Q_OBJECT

private slots:
    void othersRunBesideAHeldUser();
    void aUserStaysOnItsFreeWorker();
    void aRequestWaitsOnlyForAFreeWorker();
    void aUserOnTwoWorkersHasAConnectionOnEach();
    void jobsOfNoUserRunSideBySide();
};

void TestDatabaseWorkers::othersRunBesideAHeldUser()
{
    TDatabaseWorkers workers(noSeed);
    std::vector<std::future<void>> late;
    HeldUsers held(workers);
    const std::thread::id heldThread = held.hold(1);
    QVERIFY(heldThread != std::thread::id());
    // Every user that would have shared the held user's worker by turns.
    for (int userNum = 2; userNum <= 2 * TDatabaseWorkers::workerCount; ++userNum) {
        const std::thread::id thread = runningThread(workers, userNum, late);
        QVERIFY2(thread != std::thread::id(), qPrintable(QString::number(userNum)));
        QVERIFY(thread != heldThread);
    }
}

void TestDatabaseWorkers::aUserStaysOnItsFreeWorker()
{
    TDatabaseWorkers workers(noSeed);
    std::vector<std::future<void>> late;
    const std::thread::id first = runningThread(workers, 1, late);
    QVERIFY(first != std::thread::id());
    HeldUsers held(workers);
    const std::thread::id other = held.hold(2);
    QVERIFY(other != std::thread::id() && other != first);
    QCOMPARE(runningThread(workers, 1, late), first);
}

void TestDatabaseWorkers::aRequestWaitsOnlyForAFreeWorker()
{
    TDatabaseWorkers workers(noSeed);
    std::vector<std::future<void>> late;
    HeldUsers held(workers);
    std::vector<std::thread::id> threads;
    for (int userNum = 1; userNum <= TDatabaseWorkers::workerCount; ++userNum)
        threads.push_back(held.hold(userNum));
    std::vector<std::thread::id> distinct = threads;
    std::sort(distinct.begin(), distinct.end());
    QVERIFY(std::adjacent_find(distinct.begin(), distinct.end()) == distinct.end());
    QVERIFY(std::find(threads.begin(), threads.end(), std::thread::id()) == threads.end());

    // The next user's home is the first user's worker; the last user's
    // worker comes free.
    held.release(threads.size() - 1);
    QCOMPARE(runningThread(workers, TDatabaseWorkers::workerCount + 1, late), threads.back());
}

void TestDatabaseWorkers::aUserOnTwoWorkersHasAConnectionOnEach()
{
    TemporaryHome home;
    QVERIFY(home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TTaskResult result;
    const QByteArray seed = TSchoolSetup::programSeedDigest(result);
    QVERIFY2(!seed.isEmpty()
                 && TSchoolSetup::initSchool(result, workersSchool, QString(), false)
                 && TSchoolSetup::addUser(result, workersSchool, QStringLiteral("lena"), 0,
                                          QStringLiteral("Viola-Part2")),
             qPrintable(result.message()));
    TCloudSession session;
    session.school = workersSchool;
    session.userNum = CloudSchoolFile(workersSchool)
                          .rows(QStringLiteral("SELECT USER_NUM FROM G_USER "
                                               "WHERE LOGIN_NAME = 'lena'"))
                          .value(0)
                          .toInt();
    QVERIFY(session.userNum > 0);

    TDatabaseWorkers workers(seed);
    // The user's request reads through its session connection; the worker
    // it ran on, and the read's error ("" when it read).
    const auto request = [&workers, &session](std::thread::id &thread, QString &error) {
        workers.run(workersSchool, session.userNum,
                    [&](TSchoolRegistry &, TSessionConnections &connections) {
                        thread = std::this_thread::get_id();
                        TTaskResult opened;
                        TSessionConnection *connection =
                            connections.connection(opened, session, false);
                        if (!connection) {
                            error = opened.message();
                            return;
                        }
                        QSqlQuery query(connection->database());
                        error = query.exec(QStringLiteral("SELECT COUNT(*) FROM G_LEVEL"))
                                    ? QString()
                                    : query.lastError().text();
                    });
    };
    std::thread::id first;
    std::thread::id second;
    std::thread::id again;
    QString error;
    request(first, error);
    QCOMPARE(error, QString());
    // New users take the workers in turn: the next seven the others, the
    // eighth and ninth the first two again.
    const int otherUser = session.userNum + 1;
    std::vector<std::future<void>> late;
    for (int user = otherUser; user < otherUser + TDatabaseWorkers::workerCount - 1; ++user)
        QVERIFY(runningThread(workers, user, late) != std::thread::id());
    {
        // Its worker busy, the user's next request runs on another.
        HeldUsers held(workers);
        QVERIFY(held.hold(otherUser + TDatabaseWorkers::workerCount) == first);
        request(second, error);
        QCOMPARE(error, QString());
        QVERIFY(second != first);
    }
    {
        // And back on the first worker, whose connection still reads.
        HeldUsers held(workers);
        QVERIFY(held.hold(otherUser + TDatabaseWorkers::workerCount + 1) == second);
        request(again, error);
        QCOMPARE(error, QString());
        QCOMPARE(again, first);
    }
}

void TestDatabaseWorkers::jobsOfNoUserRunSideBySide()
{
    const int count = 4;
    TDatabaseWorkers workers(noSeed, count, QStringLiteral("login"));
    QCOMPARE(workers.count(), count);
    // Each job waits until every one has begun: one behind another, none
    // would see the others.
    std::mutex mutex;
    std::condition_variable begun;
    int running = 0;
    std::vector<std::future<bool>> jobs;
    for (int job = 0; job < count; ++job) {
        jobs.push_back(std::async(std::launch::async, [&] {
            bool metAll = false;
            workers.runAny([&](TSchoolRegistry &, TSessionConnections &) {
                std::unique_lock<std::mutex> lock(mutex);
                ++running;
                begun.notify_all();
                metAll = begun.wait_for(lock, answerWait, [&] { return running == count; });
            });
            return metAll;
        }));
    }
    for (std::future<bool> &job : jobs)
        QVERIFY(job.get());
}

KORVEL_TEST_GUILESS_MAIN(TestDatabaseWorkers)
#include "tst_databaseworkers.moc"
