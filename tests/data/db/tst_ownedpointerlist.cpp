/*
 * Checks who deletes the items of a TOwnedPointerList. Each TLogged writes its name into a log as
 * it dies, so the log shows which items were deleted, when and in what order. Compile-time checks
 * add that the list cannot be used as a plain QList, which would offer ways around its ownership.
 */
#include "data/db/ownedpointerlist.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>
#include <type_traits>
#include <utility>

namespace {

// An item that writes its name into a log when it is deleted.
class TLogged
{
public:
    TLogged(const QString &name, QStringList *log) : m_name(name), m_log(log) {}
    // The log must outlive every item, so the tests declare it before the lists and items that
    // write to it.
    ~TLogged() { m_log->append(m_name); }

private:
    QString m_name;
    QStringList *m_log;
};

using TLoggedList = TOwnedPointerList<TLogged>;

// Nothing outside the list's own operations can change what it holds: it
// is no list of pointers to hand on, and its iterators cannot write.
static_assert(!std::is_convertible<TLoggedList *, QList<TLogged *> *>::value,
              "the list must not be reachable as a plain list");
// Rules out inheritance of any kind; the conversion check above would miss a private base.
static_assert(!std::is_base_of<QList<TLogged *>, TLoggedList>::value,
              "the list must not be a plain list");
// Dereferencing yields a reference to a constant pointer: the item may be used through it, but
// another pointer cannot be put in its place, which would lose the old item without deleting it.
static_assert(std::is_same<decltype(*std::declval<TLoggedList &>().begin()),
                           TLogged *const &>::value,
              "iterating must not allow replacing an item");

} // namespace

// The items an owning list deletes, and those it hands over or leaves alone.
class TestOwnedPointerList : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeAList();
    void removeAtDeletesOnlyOwnedItems();
    void takeAtHandsTheItemOver();
    void destructionDeletesOwnedItemsLastFirst();
};

void TestOwnedPointerList::readsLikeAList()
{
    QStringList log;
    TLoggedList list;
    TLogged *a = new TLogged(QStringLiteral("a"), &log);
    TLogged *b = new TLogged(QStringLiteral("b"), &log);
    list.append(a);
    list.append(b);

    QCOMPARE(list.count(), 2);
    QCOMPARE(list.size(), 2);
    QVERIFY(!list.isEmpty());
    QCOMPARE(list.at(1), b);
    QCOMPARE(list[0], a);
    QCOMPARE(list.first(), a);
    QCOMPARE(list.last(), b);
    // Index 2 is one past the end of two items; value() answers with null there.
    QCOMPARE(list.value(2), nullptr);
    QCOMPARE(list.indexOf(b), 1);
    QVERIFY(list.contains(a));
    QList<TLogged *> walked;
    for (TLogged *item : list)
        walked.append(item);
    QCOMPARE(walked, QList<TLogged *>({a, b}));
    // Reading, walking and copying the pointers into a plain list deleted nothing.
    QVERIFY(log.isEmpty());
}

void TestOwnedPointerList::removeAtDeletesOnlyOwnedItems()
{
    QStringList log;
    {
        TLoggedList owning;
        owning.append(new TLogged(QStringLiteral("a"), &log));
        owning.append(new TLogged(QStringLiteral("b"), &log));
        // Deletes the item at once, not when the list goes: "b" is logged while "a" is still held.
        owning.removeAt(1);
        QCOMPARE(log, QStringList({QStringLiteral("b")}));
        QCOMPARE(owning.count(), 1);
    }
    QCOMPARE(log, QStringList({QStringLiteral("b"), QStringLiteral("a")}));

    log.clear();
    // Lives on the stack, so a list that deleted it would destroy it twice.
    TLogged held(QStringLiteral("held"), &log);
    {
        TLoggedList view(false);
        view.append(&held);
        view.removeAt(0);
        QVERIFY(view.isEmpty());
        // Added again so that the end of the block also tests destruction with an item still
        // inside.
        view.append(&held);
    }
    QVERIFY2(log.isEmpty(), "a list that does not own deletes nothing");
}

void TestOwnedPointerList::takeAtHandsTheItemOver()
{
    QStringList log;
    std::unique_ptr<TLogged> taken;
    {
        TLoggedList list;
        list.append(new TLogged(QStringLiteral("a"), &log));
        list.append(new TLogged(QStringLiteral("b"), &log));
        // takeAt() removes the item without deleting it, and from here the unique_ptr owns it. The
        // list's end then logs only "b"; "a" follows at the reset.
        taken.reset(list.takeAt(0));
        QCOMPARE(list.count(), 1);
        QVERIFY(log.isEmpty());
    }
    QCOMPARE(log, QStringList({QStringLiteral("b")}));
    taken.reset();
    QCOMPARE(log, QStringList({QStringLiteral("b"), QStringLiteral("a")}));
}

void TestOwnedPointerList::destructionDeletesOwnedItemsLastFirst()
{
    QStringList log;
    {
        TLoggedList list;
        for (const char *name : {"a", "b", "c"})
            list.append(new TLogged(QLatin1String(name), &log));
    }
    // Added as a, b, c and deleted as c, b, a, so a later item can still rely on an earlier one
    // while it is destroyed.
    QCOMPARE(log, QStringList({QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
}

KORVEL_TEST_GUILESS_MAIN(TestOwnedPointerList)
#include "tst_ownedpointerlist.moc"
