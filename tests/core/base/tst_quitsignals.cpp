#include "core/base/quitsignals.h"
#include "support/testregistry.h"
#include "support/threadblocks.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <thread>
#include <unistd.h>

class TestQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalToProcessBecomesQuitRequested_data();
    void signalToProcessBecomesQuitRequested();
    void threadsStartedLaterLeaveTheSignalsToTheReader();
    void blockSetUpByTheProgramStays();
};

void TestQuitSignals::signalToProcessBecomesQuitRequested_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TestQuitSignals::signalToProcessBecomesQuitRequested()
{
    QFETCH(int, signal);
    // A shell starts background jobs with SIGINT ignored, and an ignored
    // signal never reaches the descriptor.
    std::signal(signal, SIG_DFL);
    TQuitSignals quitSignals;
    QVERIFY(quitSignals.isValid());
    QSignalSpy spy(&quitSignals, &TQuitSignals::quitRequested);
    // Two signals before the event loop runs are read as one request.
    QCOMPARE(::kill(::getpid(), signal), 0);
    QCOMPARE(::kill(::getpid(), signal), 0);
    QTRY_COMPARE(spy.count(), 1);
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
}

void TestQuitSignals::threadsStartedLaterLeaveTheSignalsToTheReader()
{
    std::signal(SIGTERM, SIG_DFL);
    TQuitSignals quitSignals;
    QSignalSpy spy(&quitSignals, &TQuitSignals::quitRequested);
    bool blockedInThread = false;
    std::thread worker([&blockedInThread] {
        blockedInThread = threadBlocks(SIGINT) && threadBlocks(SIGTERM);
        ::kill(::getpid(), SIGTERM);
    });
    worker.join();
    QVERIFY(blockedInThread);
    QTRY_COMPARE(spy.count(), 1);
}

void TestQuitSignals::blockSetUpByTheProgramStays()
{
    {
        TQuitSignals quitSignals;
    }
    QVERIFY(threadBlocks(SIGINT) && threadBlocks(SIGTERM));
}

// As the program does: the block comes first, before the test library's
// watchdog thread starts, so that no thread takes the signals.
static int runTest(int argc, char *argv[])
{
    TQuitSignals::blockQuitSignals();
    QCoreApplication application(argc, argv);
    TestQuitSignals test;
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)
#include "tst_quitsignals.moc"
