/*
 * Checks a transaction guard by its outcome: which rows remain after a commit, a destruction or a
 * failed commit. init and cleanup surround each test function, and each data row, with a fresh
 * Firebird database holding an empty T_ROW, which insert and rowCount reach through m_fixture.
 * Where destruction matters, the guard sits in an inner block, so its destructor has run before
 * the rows are counted. The last case uses an SQLite file instead, with a constraint that is
 * checked only at commit.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "support/firebirdtestdatabase.h"
#include "support/sqlitetestfiles.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The transaction guard on real database files.
class TestDbTransaction : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commitWritesAndSecondCommitFails();
    void destructionRollsBack();
    void nestedGuardLeavesOuterTransactionAlone_data();
    void nestedGuardLeavesOuterTransactionAlone();
    void failedCommitIssuesNoRollback();

private:
    int rowCount();
    bool insert(int id);

    // Rebuilt by init and dropped by cleanup, so a row left by one test can't reach the next, and
    // each may insert ID 1 without a key clash.
    std::unique_ptr<FirebirdTestDatabase> m_fixture;
};

void TestDbTransaction::init()
{
    m_fixture = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    QSqlQuery ddl(m_fixture->database());
    QVERIFY(ddl.exec(QStringLiteral("CREATE TABLE T_ROW (ID INTEGER NOT NULL PRIMARY KEY)")));
}

void TestDbTransaction::cleanup()
{
    m_fixture.reset();
}

// Returns -1 when the query fails, so a failed count can't pass for an empty table in a test that
// expects 0.
int TestDbTransaction::rowCount()
{
    QSqlQuery query(m_fixture->database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM T_ROW")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Runs on the fixture's connection, hence inside whatever transaction a guard has opened there. A
// duplicate ID breaks the primary key and gives false.
bool TestDbTransaction::insert(int id)
{
    QSqlQuery query(m_fixture->database());
    return query.exec(QStringLiteral("INSERT INTO T_ROW (ID) VALUES (%1)").arg(id));
}

void TestDbTransaction::commitWritesAndSecondCommitFails()
{
    TTaskResult result;
    TDbTransaction guard(m_fixture->database());
    QVERIFY(guard.hasBegun());
    QVERIFY(insert(1));
    QVERIFY(guard.commit(result));
    QVERIFY(result.isOk());
    QCOMPARE(rowCount(), 1);

    // The same result object is reused: it was ok after the first commit, so the refusal has to
    // overwrite it with an error code and message.
    QVERIFY(!guard.commit(result));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QCOMPARE(result.message(), QStringLiteral("Transaction has already been committed."));
    QCOMPARE(result.detail(), QString());
}

void TestDbTransaction::destructionRollsBack()
{
    {
        TDbTransaction guard(m_fixture->database());
        QVERIFY(insert(1));
    }
    // The count uses the same connection, which would still see its own uncommitted row. Zero
    // therefore shows that the row was undone, not merely left pending.
    QCOMPARE(rowCount(), 0);
}

void TestDbTransaction::nestedGuardLeavesOuterTransactionAlone_data()
{
    QTest::addColumn<bool>("innerCommits");
    QTest::addColumn<bool>("outerCommits");
    QTest::addColumn<int>("rowsAfter");
    // Both inserts belong to the outer transaction, so without an outer commit rows 1 and 2 vanish
    // together and 0 remain.
    QTest::newRow("inner commit reports, outer rolls back") << true << false << 0;
    // The inner guard is destroyed without a commit. Had it rolled back, row 1 would be lost; the
    // outer commit must keep both rows.
    QTest::newRow("inner abandoned, outer commits") << false << true << 2;
}

void TestDbTransaction::nestedGuardLeavesOuterTransactionAlone()
{
    QFETCH(bool, innerCommits);
    QFETCH(bool, outerCommits);
    QFETCH(int, rowsAfter);
    {
        TDbTransaction outer(m_fixture->database());
        QVERIFY(insert(1));
        {
            TDbTransaction inner(m_fixture->database());
            // The connection already has a transaction, so this guard owns none. The failed start
            // is not raised here but reported later, by its commit.
            QVERIFY(!inner.hasBegun());
            QVERIFY(insert(2));
            if (innerCommits) {
                TTaskResult result;
                QVERIFY(!inner.commit(result));
                QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
                QVERIFY2(result.message().startsWith(
                             QStringLiteral("Transaction could not be started.")),
                         qPrintable(result.message()));
            }
        }
        if (outerCommits) {
            TTaskResult result;
            QVERIFY2(outer.commit(result), qPrintable(result.fullText()));
        }
    }
    QCOMPARE(rowCount(), rowsAfter);
}

void TestDbTransaction::failedCommitIssuesNoRollback()
{
    // A deferred foreign key fails at commit and leaves the transaction open.
    SqliteTestFiles files;
    QVERIFY(files.isValid());
    const QString path = files.userFilePath();
    QCOMPARE(SqliteTestFiles::create(path, {QStringLiteral("CREATE TABLE P (ID INTEGER PRIMARY KEY)"),
                                            QStringLiteral("CREATE TABLE C (ID INTEGER PRIMARY KEY, "
                                                           "P_ID INTEGER REFERENCES P(ID) "
                                                           "DEFERRABLE INITIALLY DEFERRED)")}),
             QString());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("deferred"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA foreign_keys = ON")));
        {
            TDbTransaction guard(db);
            // Accepted although P has no row 7, since the deferred check waits for the commit,
            // which then fails.
            QVERIFY(query.exec(QStringLiteral("INSERT INTO C (ID, P_ID) VALUES (1, 7)")));
            TTaskResult result;
            QVERIFY(!guard.commit(result));
            QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
            QVERIFY2(result.message().startsWith(QStringLiteral("Commit failed.  ")),
                     qPrintable(result.message()));
            // The message must be longer than its prefix, so some text about the cause has to
            // follow it.
            QVERIFY(result.message().size() > QStringLiteral("Commit failed.  ").size());
        }
        // Had the guard rolled back, the child row would be gone.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO P (ID) VALUES (7)")));
        // Commits the transaction the guard began. With parent 7 now present the deferred check
        // passes, and child row 1 is counted below.
        QVERIFY2(db.commit(), qPrintable(db.lastError().text()));
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM C")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        db.close();
    }
    // The block above has ended, so db and query are gone; Qt warns about a connection still in
    // use if they outlive this call.
    QSqlDatabase::removeDatabase(QStringLiteral("deferred"));
}

KORVEL_TEST_GUILESS_MAIN(TestDbTransaction)
#include "tst_dbtransaction.moc"
