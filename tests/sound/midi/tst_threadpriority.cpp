#include "sound/midi/threadpriority.h"
#include "support/testregistry.h"

#include <QTest>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <thread>

// Work that may wait, such as unpacking the sound font, lowers its own
// thread: that thread and the threads it starts run at a higher nice value,
// the others as before.
class TestThreadPriority : public QObject
{
    Q_OBJECT

private slots:
    void loweredThreadAndItsThreads();
    void lowerThreadStaysAsItIs();
};

namespace {

constexpr int loweredNice = 10;
constexpr int lowerStill = 15;

int niceOfThisThread()
{
    return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
}

// Runs the work on a thread of its own and waits for it.
void onThread(const std::function<void()> &work)
{
    std::thread thread(work);
    thread.join();
}

} // namespace

void TestThreadPriority::loweredThreadAndItsThreads()
{
    const int before = niceOfThisThread();
    QVERIFY(before < loweredNice);
    int lowered = 0;
    int started = 0;
    int sibling = 0;
    onThread([&] {
        lowerThreadPriority();
        lowered = niceOfThisThread();
        onThread([&] { started = niceOfThisThread(); });
    });
    onThread([&] { sibling = niceOfThisThread(); });
    QCOMPARE(lowered, loweredNice);
    QCOMPARE(started, loweredNice);
    QCOMPARE(sibling, before);
    QCOMPARE(niceOfThisThread(), before);
}

void TestThreadPriority::lowerThreadStaysAsItIs()
{
    int after = 0;
    onThread([&] {
        setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), lowerStill);
        lowerThreadPriority();
        after = niceOfThisThread();
    });
    QCOMPARE(after, lowerStill);
}

KORVEL_TEST_MAIN(TestThreadPriority)

#include "tst_threadpriority.moc"
