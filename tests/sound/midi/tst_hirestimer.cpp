#include "sound/midi/hirestimer.h"
#include "sound/midi/timercallback.h"
#include "sound/midi/timerthread.h"
#include "support/testregistry.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Counts its calls; each call lasts callMs and answers waitMs.
class CountingCallback : public TTimerCallback
{
public:
    CountingCallback(int waitMs, int callMs) : m_waitMs(waitMs), m_callMs(callMs) {}

    int timerCallback() override
    {
        const int call = started++;
        if (call < kKeptStarts)
            starts[call] = Clock::now();
        if (m_callMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_callMs));
        ++finished;
        return m_waitMs;
    }

    // The gaps between the starts of the first calls, shortest first.
    std::vector<std::chrono::microseconds> sortedGaps(int calls) const
    {
        std::vector<std::chrono::microseconds> gaps;
        for (int call = 1; call < calls && call < kKeptStarts; ++call)
            gaps.push_back(std::chrono::duration_cast<std::chrono::microseconds>(starts[call]
                                                                                 - starts[call - 1]));
        std::sort(gaps.begin(), gaps.end());
        return gaps;
    }

    Clock::time_point nextCallTime(Clock::time_point callStart, int waitMs) override
    {
        const Clock::time_point next = TTimerCallback::nextCallTime(callStart, waitMs);
        const int call = finished - 1;
        if (call < kKeptStarts)
            deadlines[call] = next;
        return next;
    }

    static constexpr int kKeptStarts = 64;
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    // Written by the timer's thread before it counts the call finished, and
    // the deadline each call was given.
    std::array<Clock::time_point, kKeptStarts> starts{};
    std::array<Clock::time_point, kKeptStarts> deadlines{};

private:
    const int m_waitMs;
    const int m_callMs;
};

// Sanitizer builds on a machine loaded several times over run slowly: the
// limits allow for it and still tell a joined stop from a 60-second sleep.
// How closely the timer keeps its times is the benchmarks' to measure.
constexpr int kGenerousMs = 15000;

} // namespace

class TestHiResTimer : public QObject
{
    Q_OBJECT

private slots:
    void stopwatch();
    void startTwiceMakesOneThread();
    void idleTimerNeverCalls();
    void answerZeroCallsAgainAtOnce();
    void answerIsFollowed();
    void stopWaitsForTheCallUnderWay();
    void stopDoesNotWaitForALongAnswer();
    void destructionStopsTheThread();
    void noThreadIsEverKilled();
};

void TestHiResTimer::stopwatch()
{
    THiResTimer timer;
    TMillisecondStopwatch &watch = timer;
    QVERIFY(watch.isStopped());
    QCOMPARE(watch.elapsedMs(), qint64(0));
    watch.start();
    QVERIFY(!watch.isStopped());
    QTest::qWait(30);
    QVERIFY(watch.elapsedMs() >= 30);
    watch.stop();
    QVERIFY(watch.isStopped());
}

void TestHiResTimer::startTwiceMakesOneThread()
{
    CountingCallback callback(10, 0);
    THiResTimer timer;
    timer.setObjectName(QStringLiteral("Test"));
    timer.start(&callback);
    timer.start(&callback);
    const QList<TTimerThread *> threads = timer.findChildren<TTimerThread *>();
    QCOMPARE(threads.size(), 1);
    QCOMPARE(threads.first()->objectName(), QStringLiteral("TestTimerThread"));
    QVERIFY(threads.first()->isRunning());
    timer.stop();
    QVERIFY(timer.findChildren<TTimerThread *>().isEmpty());
    // A later start makes a new thread.
    timer.start(&callback);
    QCOMPARE(timer.findChildren<TTimerThread *>().size(), 1);
}

void TestHiResTimer::idleTimerNeverCalls()
{
    CountingCallback callback(0, 0);
    THiResTimer timer;
    timer.start(&callback);
    QVERIFY(!timer.isRunning());
    QTest::qWait(250);
    QCOMPARE(callback.started.load(), 0);
    timer.setRunning(true);
    QTRY_VERIFY(callback.started > 0);
    timer.halt();
    QVERIFY(!timer.isRunning());
    // At most the call that had passed its look at the flag starts after
    // the halt, however late the thread runs.
    const int calls = callback.started;
    QTest::qWait(250);
    QVERIFY2(callback.started <= calls + 1, qPrintable(QString::number(callback.started - calls)));
}

void TestHiResTimer::answerZeroCallsAgainAtOnce()
{
    CountingCallback callback(0, 0);
    THiResTimer timer;
    timer.start(&callback);
    timer.setRunning(true);
    QTRY_VERIFY_WITH_TIMEOUT(callback.finished >= CountingCallback::kKeptStarts, kGenerousMs);
    timer.stop();
    // A thread that slept between the calls, even a millisecond, would part
    // every two of them by that; one that is taken off its core now and then
    // still makes most of them back to back.
    const auto gaps = callback.sortedGaps(CountingCallback::kKeptStarts);
    QVERIFY2(gaps[gaps.size() / 2] < std::chrono::milliseconds(1),
             qPrintable(QString::number(gaps[gaps.size() / 2].count())));
}

void TestHiResTimer::answerIsFollowed()
{
    constexpr int calls = 4;
    CountingCallback callback(20, 0);
    THiResTimer timer;
    timer.start(&callback);
    timer.setRunning(true);
    QTRY_VERIFY_WITH_TIMEOUT(callback.finished >= calls, kGenerousMs);
    timer.stop();
    // Every call waits for the deadline its answer set, however late the
    // thread runs: 20 ms after the call before began.
    for (int call = 1; call < calls; ++call)
        QVERIFY2(callback.starts[call] >= callback.deadlines[call - 1], qPrintable(QString::number(call)));
}

void TestHiResTimer::stopWaitsForTheCallUnderWay()
{
    // The call lasts longer than any grace time a killing stop would give.
    CountingCallback callback(100, 300);
    THiResTimer timer;
    timer.start(&callback);
    timer.setRunning(true);
    QTRY_VERIFY(callback.started > 0);
    QElapsedTimer clock;
    clock.start();
    timer.stop();
    QCOMPARE(callback.finished.load(), callback.started.load());
    QVERIFY2(clock.elapsed() < 300 + 100 + kGenerousMs, qPrintable(QString::number(clock.elapsed())));
}

void TestHiResTimer::stopDoesNotWaitForALongAnswer()
{
    CountingCallback callback(60000, 0);
    THiResTimer timer;
    timer.start(&callback);
    timer.setRunning(true);
    QTRY_VERIFY(callback.finished > 0);
    QElapsedTimer clock;
    clock.start();
    timer.stop();
    QVERIFY2(clock.elapsed() < TTimerThread::MaxSleepMs + kGenerousMs,
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(callback.started.load(), 1);
}

void TestHiResTimer::destructionStopsTheThread()
{
    CountingCallback callback(0, 1);
    QPointer<TTimerThread> thread;
    {
        THiResTimer timer;
        timer.start(&callback);
        timer.setRunning(true);
        thread = timer.findChildren<TTimerThread *>().first();
        QTRY_VERIFY(callback.started > 0);
    }
    QVERIFY(thread.isNull());
    const int calls = callback.started;
    QTest::qWait(50);
    QCOMPARE(callback.started.load(), calls);
    QCOMPARE(callback.finished.load(), calls);
}

// A killed thread leaves its locks held and its objects half-changed.
void TestHiResTimer::noThreadIsEverKilled()
{
    const QString root = QCoreApplication::applicationDirPath()
                         + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/../../..");
    // A process may be asked to end (QProcess::terminate sends SIGTERM).
    const QRegularExpression killing(
        QStringLiteral("(?<![Pp]rocess)(\\.|->)terminate\\s*\\(|QThread::terminate"));
    QStringList found;
    int files = 0;
    const QStringList areas = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &area : areas) {
        if (area.startsWith(QLatin1String("build")))
            continue;
        QDirIterator it(root + QLatin1Char('/') + area,
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            if (killing.match(QString::fromUtf8(file.readAll())).hasMatch()
                && !file.fileName().endsWith(QLatin1String("tst_hirestimer.cpp")))
                found << file.fileName();
        }
    }
    QVERIFY(files > 100);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

KORVEL_TEST_GUILESS_MAIN(TestHiResTimer)
#include "tst_hirestimer.moc"
