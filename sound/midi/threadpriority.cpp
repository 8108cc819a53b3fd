/*
 * Changes the scheduling of the thread that calls. Raising tries direct system calls and the
 * RealtimeKit service on the system bus, which can grant what an unprivileged process may not take
 * itself; each attempt answers whether it worked, and the first success ends the search. Calls to
 * the service block the calling thread until the answer or the timeout. Lowering needs no
 * privilege and uses system calls alone.
 */
#include "sound/midi/threadpriority.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Half way up the real-time range: above audio servers' clients that ask
// for the lowest, below the kernel's own threads.
constexpr int kRealtimePriorityShare = 2;
// Nice values run backwards: on Linux -20 is the most favoured and 19 the least.
constexpr int kRaisedNice = -10;
constexpr int kLoweredNice = 10;
// The service answers at once or not at all; a missing service must not
// hold up the first note.
constexpr int kServiceTimeoutMs = 500;

const QString kRtkitService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString kRtkitPath = QStringLiteral("/org/freedesktop/RealtimeKit1");
const QString kRtkitInterface = QStringLiteral("org.freedesktop.RealtimeKit1");

int realtimePriority()
{
    const int low = sched_get_priority_min(SCHED_FIFO);
    const int high = sched_get_priority_max(SCHED_FIFO);
    if (low < 0 || high < 0)
        return -1;
    // Linux gives 1 to 99 for this policy, so the result is 1 + 98 / 2 = 50.
    return low + (high - low) / kRealtimePriorityShare;
}

bool realtimeDirect(int priority)
{
    sched_param parameter{};
    parameter.sched_priority = priority;
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameter) == 0;
}

qint64 threadId()
{
    // The kernel's own number for the thread, which differs from what pthread_self returns;
    // setpriority and the service both expect this one.
    return qint64(syscall(SYS_gettid));
}

QDBusMessage rtkitCall(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kRtkitService, kRtkitPath, kRtkitInterface,
                                                       method);
    call.setArguments(arguments);
    return QDBusConnection::systemBus().call(call, QDBus::Block, kServiceTimeoutMs);
}

// A property of the service, invalid when it does not answer.
QVariant rtkitProperty(const QString &name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kRtkitService, kRtkitPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    call.setArguments({kRtkitInterface, name});
    const QDBusMessage answer =
        QDBusConnection::systemBus().call(call, QDBus::Block, kServiceTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return QVariant();
    // Get returns its value wrapped in a D-Bus variant, which has to be opened to reach the plain
    // one.
    return answer.arguments().first().value<QDBusVariant>().variant();
}

// The service grants real-time only to a process that limits the CPU time
// its real-time threads may take without sleeping.
bool realtimeByService(int priority)
{
    if (!QDBusConnection::systemBus().isConnected())
        return false;
    const QVariant maxPriority = rtkitProperty(QStringLiteral("MaxRealtimePriority"));
    const QVariant maxTime = rtkitProperty(QStringLiteral("RTTimeUSecMax"));
    if (!maxPriority.isValid() || !maxTime.isValid())
        return false;
    rlimit limit{};
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return false;
    const rlim_t allowed = rlim_t(maxTime.toLongLong());
    // The limit holds for the whole process, and an unprivileged one cannot raise its hard limit
    // again. So it is only ever tightened: with 200000 microseconds allowed, no limit becomes
    // 200000, while 100000 stays.
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > allowed) {
        limit.rlim_cur = allowed;
        limit.rlim_max = allowed;
        if (setrlimit(RLIMIT_RTTIME, &limit) != 0)
            return false;
    }
    // D-Bus matches argument types exactly, hence the explicit widths. The priority is cut to the
    // service's maximum: 50 against a maximum of 20 asks for 20.
    const QDBusMessage answer = rtkitCall(
        QStringLiteral("MakeThreadRealtime"),
        {QVariant::fromValue(quint64(threadId())),
         QVariant::fromValue(quint32(qMin(priority, maxPriority.toInt())))});
    return answer.type() == QDBusMessage::ReplyMessage;
}

bool niceDirect()
{
    // On Linux a thread's id given here changes that thread alone, not the whole process.
    return setpriority(PRIO_PROCESS, id_t(threadId()), kRaisedNice) == 0;
}

bool niceByService()
{
    if (!QDBusConnection::systemBus().isConnected())
        return false;
    const QDBusMessage answer =
        rtkitCall(QStringLiteral("MakeThreadHighPriority"),
                  {QVariant::fromValue(quint64(threadId())), QVariant::fromValue(qint32(kRaisedNice))});
    return answer.type() == QDBusMessage::ReplyMessage;
}

} // namespace

TThreadPriority raiseThreadPriority()
{
    const int priority = realtimePriority();
    // A negative value means that the range could not be read, which rules out both real-time
    // attempts but not the nice values.
    if (priority >= 0) {
        if (realtimeDirect(priority))
            return TThreadPriority::RealtimeDirect;
        if (realtimeByService(priority))
            return TThreadPriority::RealtimeByService;
    }
    if (niceDirect() || niceByService())
        return TThreadPriority::HigherNice;
    return TThreadPriority::Unchanged;
}

void lowerThreadPriority()
{
    const id_t thread = id_t(threadId());
    // A thread at 0 goes to 10, while one already at 15 stays there rather than being raised.
    if (getpriority(PRIO_PROCESS, thread) < kLoweredNice)
        setpriority(PRIO_PROCESS, thread, kLoweredNice);
}
