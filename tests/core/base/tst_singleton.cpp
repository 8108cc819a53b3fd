#include "core/base/singleton.h"
#include "support/testregistry.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Counts its constructions and deletions; making one takes a while, so
// that threads asking at once meet inside the making.
class TCounted
{
public:
    TCounted()
    {
        ++made;
        QThread::msleep(20);
    }
    TCounted(const TCounted &other) : value(other.value) { ++made; }
    TCounted &operator=(const TCounted &other) = default;
    ~TCounted() { ++deleted; }

    static std::atomic<int> made;
    static std::atomic<int> deleted;
    int value = 0;
};

std::atomic<int> TCounted::made{0};
std::atomic<int> TCounted::deleted{0};

} // namespace

class TestSingleton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void madeOnFirstUseAndKept();
    void destroyMakesRoomForAFreshObject();
    void assignCopiesOrMakesFromTheCopy();
    void threadsAskingAtOnceShareOneObject();
};

void TestSingleton::init()
{
    TCounted::made = 0;
    TCounted::deleted = 0;
}

void TestSingleton::madeOnFirstUseAndKept()
{
    TSingleton<TCounted> holder;
    QVERIFY(!holder.exists());
    QCOMPARE(TCounted::made.load(), 0);
    TCounted *first = holder.instance();
    QVERIFY(first);
    QVERIFY(holder.exists());
    QCOMPARE(holder.instance(), first);
    QCOMPARE(TCounted::made.load(), 1);
    holder.destroy();
}

void TestSingleton::destroyMakesRoomForAFreshObject()
{
    TSingleton<TCounted> holder;
    holder.instance()->value = 7;
    holder.destroy();
    QVERIFY(!holder.exists());
    QCOMPARE(TCounted::deleted.load(), 1);
    QCOMPARE(holder.instance()->value, 0);
    QCOMPARE(TCounted::made.load(), 2);
    holder.destroy();
    holder.destroy();
    QCOMPARE(TCounted::deleted.load(), 2);
}

void TestSingleton::assignCopiesOrMakesFromTheCopy()
{
    TCounted values;
    values.value = 5;

    TSingleton<TCounted> holder;
    holder.assign(values);
    QVERIFY(holder.exists());
    QCOMPARE(holder.instance()->value, 5);

    TCounted *object = holder.instance();
    values.value = 9;
    holder.assign(values);
    QCOMPARE(holder.instance(), object);
    QCOMPARE(object->value, 9);
    QCOMPARE(TCounted::made.load(), 2);
    holder.destroy();
}

void TestSingleton::threadsAskingAtOnceShareOneObject()
{
    TSingleton<TCounted> holder;
    const int threadCount = 8;
    std::vector<TCounted *> seen(threadCount, nullptr);
    std::atomic<bool> go{false};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back(QThread::create([&holder, &seen, &go, i] {
            while (!go)
                QThread::yieldCurrentThread();
            seen[size_t(i)] = holder.instance();
        }));
        threads.back()->start();
    }
    go = true;
    for (const std::unique_ptr<QThread> &thread : threads)
        QVERIFY(thread->wait(10000));

    QCOMPARE(TCounted::made.load(), 1);
    for (TCounted *object : seen)
        QCOMPARE(object, holder.instance());
    holder.destroy();
}

KORVEL_TEST_GUILESS_MAIN(TestSingleton)
#include "tst_singleton.moc"
