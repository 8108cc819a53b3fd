#include "sound/midi/hirestimer.h"
#include "sound/midi/timercallback.h"
#include "sound/midi/timerthread.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>

namespace {

using Clock = TTimerThread::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// Answers a fixed wait and, when given, a next call time that far after
// the call's start, to the microsecond.
class FixedCallback : public TTimerCallback
{
public:
    FixedCallback(int waitMs, microseconds next) : m_waitMs(waitMs), m_next(next) {}

    int timerCallback() override
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        starts.push_back(Clock::now());
        return m_waitMs;
    }

    Clock::time_point nextCallTime(Clock::time_point callStart, int waitMs) override
    {
        if (m_next.count() < 0)
            return TTimerCallback::nextCallTime(callStart, waitMs);
        const std::lock_guard<std::mutex> locker(m_lock);
        asked.push_back(callStart + m_next);
        return asked.back();
    }

    std::vector<Clock::time_point> startsSoFar()
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        return starts;
    }

    std::vector<Clock::time_point> askedSoFar()
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        return asked;
    }

private:
    const int m_waitMs;
    const microseconds m_next;
    std::mutex m_lock;
    std::vector<Clock::time_point> starts;
    std::vector<Clock::time_point> asked;
};

// The kernel's thread id of the thread by its name, -1 when there is none.
long threadIdNamed(const QString &name)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll().trimmed()) == name)
            return task.toLong();
    }
    return -1;
}

// The system call the thread is blocked in with its arguments, as the
// kernel shows it: "number arg1 arg2 ...", or "running".
QList<QByteArray> blockedIn(long thread)
{
    QFile file(QStringLiteral("/proc/self/task/%1/syscall").arg(thread));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().trimmed().split(' ');
}

// The argument's low 32 bits: an int argument's upper half is not defined.
bool argumentIs(const QList<QByteArray> &call, int index, quint32 value)
{
    bool ok = false;
    return call.size() > index && quint32(call.at(index).toULongLong(&ok, 16)) == value && ok;
}

// Blocked without a timeout in the wait for its wake-up.
bool blockedForGood(const QList<QByteArray> &call)
{
    if (call.isEmpty())
        return false;
    const long number = call.first().toLong();
#ifdef SYS_poll
    if (number == SYS_poll)
        return argumentIs(call, 3, quint32(-1));
#endif
    return number == SYS_ppoll && argumentIs(call, 3, 0);
}

// Asleep to an absolute time on the monotonic clock.
bool asleepToADeadline(const QList<QByteArray> &call)
{
    return !call.isEmpty() && call.first().toLong() == SYS_clock_nanosleep
           && argumentIs(call, 1, CLOCK_MONOTONIC) && argumentIs(call, 2, TIMER_ABSTIME);
}

constexpr char kTimerName[] = "Probe";
// The kernel keeps 15 bytes of a thread's name.
constexpr char kThreadName[] = "ProbeTimerThrea";

} // namespace

class TestTimerThread : public QObject
{
    Q_OBJECT

private slots:
    void deadlineKeepsWithinTheCall_data();
    void deadlineKeepsWithinTheCall();
    void idleThreadBlocksWithoutTimeout();
    void runningThreadSleepsToAbsoluteDeadlines();
    void callsNeverComeBeforeTheirDeadline();
    void priorityIsRaisedAsReported();
};

void TestTimerThread::deadlineKeepsWithinTheCall_data()
{
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<qint64>("nextUs");
    QTest::addColumn<qint64>("deadlineUs");

    // Microseconds after the call's start; -1 takes the default.
    QTest::newRow("the answer by default") << 7 << qint64(-1) << qint64(7000);
    QTest::newRow("a finer time of the client") << 7 << qint64(6250) << qint64(6250);
    QTest::newRow("a time past the longest sleep")
        << 7 << qint64(TTimerThread::MaxSleepMs * 1000 + 1) << qint64(TTimerThread::MaxSleepMs * 1000);
    QTest::newRow("a long answer by default")
        << 60000 << qint64(-1) << qint64(TTimerThread::MaxSleepMs * 1000);
    QTest::newRow("the call's start itself") << 1 << qint64(0) << qint64(0);
}

void TestTimerThread::deadlineKeepsWithinTheCall()
{
    QFETCH(int, waitMs);
    QFETCH(qint64, nextUs);
    QFETCH(qint64, deadlineUs);

    FixedCallback callback(waitMs, microseconds(nextUs));
    const Clock::time_point start = Clock::now();
    QCOMPARE(std::chrono::duration_cast<microseconds>(
                 TTimerThread::deadline(callback, start, waitMs) - start)
                 .count(),
             deadlineUs);
}

void TestTimerThread::idleThreadBlocksWithoutTimeout()
{
    FixedCallback callback(5, microseconds(-1));
    THiResTimer timer;
    timer.setObjectName(QLatin1String(kTimerName));
    timer.start(&callback);
    long thread = -1;
    QTRY_VERIFY((thread = threadIdNamed(QLatin1String(kThreadName))) > 0);
    QTRY_VERIFY2(blockedForGood(blockedIn(thread)), blockedIn(thread).join(' ').constData());
    QVERIFY(callback.startsSoFar().empty());

    // Set running it wakes at once and calls; halted it blocks again.
    timer.setRunning(true);
    QTRY_VERIFY(!callback.startsSoFar().empty());
    timer.halt();
    QTRY_VERIFY2(blockedForGood(blockedIn(thread)), blockedIn(thread).join(' ').constData());
}

void TestTimerThread::runningThreadSleepsToAbsoluteDeadlines()
{
    // Long answers: the thread spends nearly all its time asleep.
    FixedCallback callback(TTimerThread::MaxSleepMs, microseconds(-1));
    THiResTimer timer;
    timer.setObjectName(QLatin1String(kTimerName));
    timer.start(&callback);
    timer.setRunning(true);
    long thread = -1;
    QTRY_VERIFY((thread = threadIdNamed(QLatin1String(kThreadName))) > 0);
    QTRY_VERIFY2(asleepToADeadline(blockedIn(thread)), blockedIn(thread).join(' ').constData());

    // The kernel may not stretch its sleeps to join wake-ups.
    QFile slack(QStringLiteral("/proc/self/task/%1/timerslack_ns").arg(thread));
    if (slack.open(QIODevice::ReadOnly))
        QCOMPARE(slack.readAll().trimmed(), QByteArray("1"));
}

void TestTimerThread::callsNeverComeBeforeTheirDeadline()
{
    // Times between whole milliseconds, as a player's next event falls.
    FixedCallback callback(3, microseconds(2300));
    THiResTimer timer;
    timer.start(&callback);
    timer.setRunning(true);
    QTRY_VERIFY(callback.startsSoFar().size() > 20);
    timer.stop();
    const std::vector<Clock::time_point> starts = callback.startsSoFar();
    const std::vector<Clock::time_point> asked = callback.askedSoFar();
    QVERIFY(asked.size() + 1 >= starts.size());
    for (size_t i = 1; i < starts.size(); ++i)
        QVERIFY2(starts.at(i) >= asked.at(i - 1), qPrintable(QString::number(i)));
}

void TestTimerThread::priorityIsRaisedAsReported()
{
    FixedCallback callback(5, microseconds(-1));
    THiResTimer timer;
    timer.setObjectName(QLatin1String(kTimerName));
    timer.start(&callback);
    long thread = -1;
    QTRY_VERIFY((thread = threadIdNamed(QLatin1String(kThreadName))) > 0);
    TTimerThread *timerThread = timer.findChild<TTimerThread *>();
    QVERIFY(timerThread);
    // The thread reports once it has asked; then it blocks.
    QTRY_VERIFY(blockedForGood(blockedIn(thread)));
    switch (timerThread->priority.load()) {
    case TThreadPriority::RealtimeDirect:
    case TThreadPriority::RealtimeByService:
        QCOMPARE(sched_getscheduler(pid_t(thread)), SCHED_FIFO);
        break;
    case TThreadPriority::HigherNice:
        QVERIFY(getpriority(PRIO_PROCESS, id_t(thread)) < 0);
        break;
    case TThreadPriority::Unchanged:
        QCOMPARE(sched_getscheduler(pid_t(thread)), SCHED_OTHER);
        QCOMPARE(getpriority(PRIO_PROCESS, id_t(thread)), getpriority(PRIO_PROCESS, 0));
        break;
    }
}

KORVEL_TEST_GUILESS_MAIN(TestTimerThread)
#include "tst_timerthread.moc"
