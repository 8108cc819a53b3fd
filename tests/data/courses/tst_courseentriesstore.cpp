/*
 * Checks how TCourseEntriesStore reads, saves, deletes and moves the entries of one course, and
 * which Outcome it reports when a write cannot be completed. init() stores course 1000001 with
 * three entries before each run, and titles() reads them back with SQL, so that the checks see the
 * tables and not the list in memory. The store gets a connection and a course number, while the
 * entries live in a TCourseEntryList owned by the test; that list has to be read before it can be
 * edited and saved.
 */
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courseentriesstore.h"
#include "data/courses/courseentrylist.h"
#include "data/db/dbtransaction.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

class TestCourseEntriesStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsAndSavesOnlyWhatChanged();
    void writesNameTheStepThatFailed_data();
    void writesNameTheStepThatFailed();
    void libraryQuestionsAreFoundInTheStoredEntries();

private:
    QSqlDatabase database() const { return m_seed->database(); }
    QStringList titles() const;

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

const int courseNum = 1000001;

// Selects the store call that a data row makes.
enum Write { Save, Delete, MoveDown };

} // namespace

// QTest::addColumn() and QFETCH need a metatype for their column types, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(TCourseEntriesStore::Outcome)

// A course of three display entries.
void TestCourseEntriesStore::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_NAME) values "
                                         "(%1, 'Ears')")
                              .arg(courseNum)),
             QString());
    const QStringList titles{"One", "Two", "Three"};
    // Entry numbers start at 1, so "One" is entry 1 and "Two", at index 1 of the list, is entry 2.
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, "
                                             "ENTRY_TYPE, ENTRY_TITLE) values (%1, %2, 3, '%3')")
                                  .arg(courseNum)
                                  .arg(i + 1)
                                  .arg(titles.at(i))),
                 QString());
}

void TestCourseEntriesStore::cleanup()
{
    m_seed.reset();
}

// Sorted by entry number, so a moved entry would show as a change of order and a deleted one as a
// gap in the titles.
QStringList TestCourseEntriesStore::titles() const
{
    return queryRows(database(), QStringLiteral("select ENTRY_TITLE from G_COURSE_ENTRY where "
                                                "COURSE_NUM = %1 order by ENTRY_NUM")
                                     .arg(courseNum));
}

void TestCourseEntriesStore::readsAndSavesOnlyWhatChanged()
{
    const TCourseEntriesStore store(database(), courseNum);
    TTaskResult result;
    TCourseEntryList entries;
    QVERIFY2(store.readEntries(result, entries, false) && store.readResults(result, entries, 0),
             qPrintable(result.fullText()));
    QCOMPARE(entries.size(), 3);
    QCOMPARE(store.save(result, entries), TCourseEntriesStore::Unchanged);
    entries.at(1)->ENTRY_TITLE = QStringLiteral("Second");
    // Assigning the title directly does not mark the entry, and save() goes by what is marked as
    // changed, so the flag is set by hand.
    entries.at(1)->modified = true;
    QCOMPARE(store.save(result, entries), TCourseEntriesStore::Written);
    QCOMPARE(titles(), QStringList({"One", "Second", "Three"}));
    // What was written counts as stored.
    QCOMPARE(store.save(result, entries), TCourseEntriesStore::Unchanged);
}

// A write inside a transaction that is open already cannot commit its own:
// it says so, and nothing of it stays once the outer one rolls back. On a
// closed connection the write itself fails.
void TestCourseEntriesStore::writesNameTheStepThatFailed_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<TCourseEntriesStore::Outcome>("outcome");
    QTest::newRow("save in a transaction") << Save << false << TCourseEntriesStore::CommitFailed;
    QTest::newRow("delete in a transaction")
        << Delete << false << TCourseEntriesStore::CommitFailed;
    QTest::newRow("move in a transaction")
        << MoveDown << false << TCourseEntriesStore::CommitFailed;
    QTest::newRow("save when closed") << Save << true << TCourseEntriesStore::WriteFailed;
    QTest::newRow("delete when closed") << Delete << true << TCourseEntriesStore::WriteFailed;
    QTest::newRow("move when closed") << MoveDown << true << TCourseEntriesStore::WriteFailed;
}

void TestCourseEntriesStore::writesNameTheStepThatFailed()
{
    QFETCH(Write, write);
    QFETCH(bool, closed);
    const TCourseEntriesStore store(database(), courseNum);
    TTaskResult result;
    TCourseEntryList entries;
    QVERIFY(store.readEntries(result, entries, false));
    // Gives the save something to write; without a change it could report Unchanged and never get
    // as far as the commit.
    entries.first()->ENTRY_TITLE = QStringLiteral("First");
    entries.first()->modified = true;
    {
        // Ends uncommitted at the closing brace and so rolls back whatever the inner write did.
        // The block makes this happen before titles() is read below.
        const TDbTransaction outer(database());
        // The entries were read above while the connection was still open. database() returns a
        // copy, but closing it closes the shared connection, so the store's own handle is closed
        // too.
        if (closed)
            database().close();
        // Starts with a value that no data row expects, so a write missing from the switch would
        // fail the comparison.
        TCourseEntriesStore::Outcome outcome = TCourseEntriesStore::Written;
        switch (write) {
        case Save:
            outcome = store.save(result, entries);
            break;
        case Delete:
            outcome = store.deleteEntry(result, 2);
            break;
        case MoveDown:
            outcome = store.moveEntry(result, 1, true);
            break;
        }
        // Compares with the "outcome" column of the current row, without fetching it first.
        QTEST(outcome, "outcome");
        QVERIFY(!result.fullText().isEmpty());
    }
    // A closed connection cannot be queried, so the stored titles are compared only for the rows
    // that leave it open.
    if (!closed)
        QCOMPARE(titles(), QStringList({"One", "Two", "Three"}));
}

// The store is created once and asked three times, and its second answer differs after the
// inserts, so the answer comes from the stored rows at the time of the call. The course number is
// taken from the course passed in, since changing only that number turns the answer back to false.
void TestCourseEntriesStore::libraryQuestionsAreFoundInTheStoredEntries()
{
    const TCourseEntriesStore store(database(), courseNum);
    TCourse course;
    course.COURSE_NUM = courseNum;
    QVERIFY(!store.asksLibraryQuestions(course));
    // The question has to exist before the entry row that refers to it by its number, 101.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM) values "
                                         "(101)")),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE_ENTRY_QUESTION values (%1, 2, 1, "
                                         "101)")
                              .arg(courseNum)),
             QString());
    QVERIFY(store.asksLibraryQuestions(course));
    // Another course's questions are not this one's.
    course.COURSE_NUM = courseNum + 1;
    QVERIFY(!store.asksLibraryQuestions(course));
}

KORVEL_TEST_GUILESS_MAIN(TestCourseEntriesStore)
#include "tst_courseentriesstore.moc"
