/*
 * Checks homeTaskLessThan() on pairs of tasks and sortHomeTasks() on whole lists. The pairs come
 * from a data table whose rows are named after the criterion that decides them, and lower-ranked
 * criteria often point the other way, so a skipped or swapped criterion shows up as a named
 * failing row. Due and start times are day offsets from one fixed moment, which keeps the outcome
 * independent of the day of the run.
 */
#include "student/pages/hometask.h"
#include "support/testregistry.h"

#include <QTest>

// The order of the Home page's task lists: which of two tasks comes first
// and the sort of a whole list.
class TestHomeTask : public QObject
{
    Q_OBJECT

private slots:
    void lessThan_data();
    void lessThan();
    void sortedListOrder();
    void shortListsStayUnchanged();
};

// Lets addColumn() and QFETCH carry whole tasks through the data table by their meta type.
Q_DECLARE_METATYPE(THomeTask)

namespace {

const QDateTime homeTaskBase(QDate(2026, 3, 2), QTime(9, 0));

THomeTask homeTask(int number, const QString &name, bool availableNow, bool noAttemptYet,
                   bool lastAttemptOpen, bool allCompleted, int dueDays, int startDays)
{
    THomeTask task;
    task.number = number;
    task.name = name;
    task.availableNow = availableNow;
    task.noAttemptYet = noAttemptYet;
    task.lastAttemptOpen = lastAttemptOpen;
    task.allAttemptsCompleted = allCompleted;
    task.due = homeTaskBase.addDays(dueDays);
    task.start = homeTaskBase.addDays(startDays);
    return task;
}

// A task to do (no attempt yet), open now, due in 5 days, started 2 days ago.
THomeTask plainTask(int number, const QString &name)
{
    return homeTask(number, name, true, true, false, false, 5, -2);
}

} // namespace

void TestHomeTask::lessThan_data()
{
    QTest::addColumn<THomeTask>("first");
    QTest::addColumn<THomeTask>("second");

    QTest::newRow("open now before closed, though due later")
        << homeTask(1, "B", true, false, false, true, 30, -1)
        << homeTask(2, "A", false, true, false, false, 1, 2);
    QTest::newRow("no attempt yet before nothing to do, though due later")
        << homeTask(1, "B", true, true, false, false, 30, -1)
        << homeTask(2, "A", true, false, false, false, 1, -1);
    QTest::newRow("open last attempt before nothing to do")
        << homeTask(1, "B", true, false, true, false, 30, -1)
        << homeTask(2, "A", true, false, false, false, 1, -1);
    QTest::newRow("attempts remaining before all completed")
        << homeTask(1, "B", true, false, false, false, 30, -1)
        << homeTask(2, "A", true, false, false, true, 1, -1);
    QTest::newRow("due first") << homeTask(2, "B", true, true, false, false, 3, -1)
                               << homeTask(1, "A", true, true, false, false, 4, -5);
    QTest::newRow("equal due, starting first")
        << homeTask(2, "B", true, true, false, false, 3, -3)
        << homeTask(1, "A", true, true, false, false, 3, -1);
    // Ignoring case, both name and number would put alpha first, so a case-insensitive comparison
    // fails this row.
    QTest::newRow("upper-case initial before lower-case")
        << plainTask(2, "Zeta") << plainTask(1, "alpha");
    QTest::newRow("by name") << plainTask(2, "Aural") << plainTask(1, "Beats");
    QTest::newRow("equal names, smaller number") << plainTask(1, "Same") << plainTask(2, "Same");
}

void TestHomeTask::lessThan()
{
    QFETCH(THomeTask, first);
    QFETCH(THomeTask, second);
    QVERIFY(homeTaskLessThan(first, second));
    // Together with the check of a task against itself, this pins down a strict order, which the
    // standard sort algorithms require of a comparison.
    QVERIFY(!homeTaskLessThan(second, first));
    QVERIFY(!homeTaskLessThan(first, first));
}

void TestHomeTask::sortedListOrder()
{
    // Tasks 1 and 4 tie on everything but the number, and 5 follows them for its lower-case
    // initial. Task 3 is due in 9 days yet precedes 2, due in 1, because its last attempt is open.
    QVector<THomeTask> tasks{
        homeTask(7, "closed", false, true, false, false, 1, 1),
        homeTask(6, "done", true, false, false, true, 2, -1),
        plainTask(5, "beta"),
        plainTask(4, "Beta"),
        homeTask(3, "open attempt", true, false, true, false, 9, -1),
        homeTask(2, "remaining", true, false, false, false, 1, -1),
        plainTask(1, "Beta"),
    };
    sortHomeTasks(tasks);
    QVector<int> numbers;
    for (const THomeTask &task : tasks)
        numbers.append(task.number);
    // The parentheses keep the preprocessor from splitting the macro's argument at the commas in
    // the braces.
    QCOMPARE(numbers, (QVector<int>{1, 4, 5, 3, 2, 6, 7}));
}

void TestHomeTask::shortListsStayUnchanged()
{
    QVector<THomeTask> none;
    sortHomeTasks(none);
    QVERIFY(none.isEmpty());
    QVector<THomeTask> one{plainTask(9, "Only")};
    sortHomeTasks(one);
    QCOMPARE(one.size(), 1);
    QCOMPARE(one.first().number, 9);
}

KORVEL_TEST_APPLESS_MAIN(TestHomeTask)
#include "tst_hometask.moc"
