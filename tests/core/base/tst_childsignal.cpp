/*
 * Checks that moveChildSignalOffThisThread() blocks SIGCHLD in the calling thread and in threads
 * started later, while the signal is still handled on another thread and QProcess still sees its
 * child end. The handler reports through two atomics, which the test thread polls.
 */
#include "core/base/childsignal.h"
#include "support/testregistry.h"
#include "support/threadblocks.h"

#include <QProcess>
#include <QTest>

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int childEndTimeoutMs = 10000;
constexpr int childExitCode = 3;

std::atomic<pthread_t> handlerThread{};
std::atomic<bool> handlerRan{false};

// The thread is stored before the flag, so whoever sees the flag set reads a valid thread.
void recordHandlerThread(int)
{
    handlerThread = pthread_self();
    handlerRan = true;
}

} // namespace

class TestChildSignal : public QObject
{
    Q_OBJECT

private slots:
    void signalRunsOffThisThreadAndLaterOnes();
    void childProcessStillReportsItsEnd();
};

void TestChildSignal::signalRunsOffThisThreadAndLaterOnes()
{
    struct sigaction recording = {};
    recording.sa_handler = recordHandlerThread;
    sigemptyset(&recording.sa_mask);
    struct sigaction previous = {};
    QCOMPARE(sigaction(SIGCHLD, &recording, &previous), 0);

    moveChildSignalOffThisThread();
    QVERIFY(threadBlocks(SIGCHLD));
    bool laterThreadBlocks = false;
    // A new thread inherits its creator's signal mask. The join makes the plain bool ready to
    // read.
    std::thread([&laterThreadBlocks] { laterThreadBlocks = threadBlocks(SIGCHLD); }).join();
    QVERIFY(laterThreadBlocks);

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // Leaves the forked copy at once, without running the test program's exit handlers.
    if (child == 0)
        ::_exit(0);
    QTRY_VERIFY_WITH_TIMEOUT(handlerRan, childEndTimeoutMs);
    QVERIFY(!pthread_equal(handlerThread, pthread_self()));
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Puts the earlier handler back for the test that follows.
    QCOMPARE(sigaction(SIGCHLD, &previous, nullptr), 0);
}

void TestChildSignal::childProcessStillReportsItsEnd()
{
    moveChildSignalOffThisThread();
    QProcess process;
    process.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), QStringLiteral("exit %1").arg(childExitCode)});
    QVERIFY(process.waitForFinished(childEndTimeoutMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), childExitCode);
}

KORVEL_TEST_GUILESS_MAIN(TestChildSignal)
#include "tst_childsignal.moc"
