/*
 * Tests the lock from two threads: first that it excludes, then that a real-time waiter lifts the
 * priority of the thread holding it. The main thread holds the lock in both tests while a second
 * thread tries for it, and results are read after a join or through an atomic.
 */
#include "sound/midi/priorityinheritingmutex.h"
#include "support/testregistry.h"
#include "support/threadschedule.h"

#include <QTest>

#include <atomic>
#include <mutex>
#include <thread>

// The MIDI player's lock: it excludes, and while a real-time thread waits
// for it the ordinary thread that holds it runs at the waiter's priority,
// and at its own again once it lets the lock go.
class TestPriorityInheritingMutex : public QObject
{
    Q_OBJECT

private slots:
    void excludesOtherThreads();
    void holderRunsAtTheWaitersPriority();
};

void TestPriorityInheritingMutex::excludesOtherThreads()
{
    TPriorityInheritingMutex mutex;
    QVERIFY(mutex.inheritsPriority());
    // Starts as true so that the check fails unless the other thread really ran and was refused.
    bool takenWhileHeld = true;
    {
        const std::lock_guard<TPriorityInheritingMutex> held(mutex);
        std::thread other([&] {
            takenWhileHeld = mutex.try_lock();
            if (takenWhileHeld)
                mutex.unlock();
        });
        // Joined inside the scope, so the attempt is over before the guard releases the lock.
        other.join();
    }
    QVERIFY(!takenWhileHeld);
    bool takenAfter = false;
    std::thread later([&] {
        const std::lock_guard<TPriorityInheritingMutex> held(mutex);
        takenAfter = true;
    });
    later.join();
    QVERIFY(takenAfter);
}

void TestPriorityInheritingMutex::holderRunsAtTheWaitersPriority()
{
    enum Waiter { Starting, Waiting, Refused };
    TPriorityInheritingMutex mutex;
    const int ordinary = effectiveThreadPriority();
    QVERIFY(ordinary >= 0);

    std::atomic<Waiter> waiter{Starting};
    // Taken before the thread starts, so the real-time thread is bound to block on it.
    mutex.lock();
    std::thread realtime([&] {
        if (!makeThreadRealtime()) {
            waiter = Refused;
            return;
        }
        waiter = Waiting;
        const std::lock_guard<TPriorityInheritingMutex> held(mutex);
    });
    QTRY_VERIFY(waiter != Starting);
    if (waiter == Refused) {
        mutex.unlock();
        realtime.join();
        QSKIP("The system grants no real-time scheduling here.");
    }
    // Waiting is stored just before the lock is requested, so the thread may not be blocked yet;
    // hence the polling. A priority below zero is a real-time one, while the ordinary value was
    // checked to be at least 0.
    QTRY_VERIFY(effectiveThreadPriority() < 0);
    // The unlock must come before the join, since the waiter cannot finish until it gets the lock.
    mutex.unlock();
    realtime.join();
    QCOMPARE(effectiveThreadPriority(), ordinary);
}

KORVEL_TEST_GUILESS_MAIN(TestPriorityInheritingMutex)
#include "tst_priorityinheritingmutex.moc"
