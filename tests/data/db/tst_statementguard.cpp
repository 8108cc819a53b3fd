/*
 * Passes single upgrade statements to the guard and checks its answer, the text it leaves for the
 * engine and the insert mode, which it keeps in a flag owned by the caller. The guard looks up
 * names in a catalogue that is built once before the tests. The tests never execute the statements
 * they ask about, so the catalogue stays the same and the order of the rows does not matter. One
 * connection, transaction and statement serve the whole run.
 */
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "data/db/statementguard.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The guard of upgrade statements against a real database whose catalogue
// holds one object of every kind the guard looks up.
class TestStatementGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void decisions_data();
    void decisions();
    void insertModeCommands();
    void namesAreBoundNotQuoted();

private:
    QTemporaryDir m_folder;
    // Each of these three is built on the ones above it. They must go in the opposite order, which
    // both cleanupTestCase and the destruction of the members keep to.
    std::unique_ptr<TFbDatabase> m_database;
    std::unique_ptr<TFbTransaction> m_transaction;
    std::unique_ptr<TFbStatement> m_statement;
};

void TestStatementGuard::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString path = m_folder.filePath(QStringLiteral("guard.fdb"));
    // Returns the error text, which is empty when the copy was made.
    const QString error = FirebirdTestDatabase::copyOfEmptyDatabase(path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_database = std::make_unique<TFbDatabase>(QString(), path, QStringLiteral("SYSDBA"),
                                               QString());
    m_database->connect();
    m_transaction = std::make_unique<TFbTransaction>(*m_database);
    m_statement = std::make_unique<TFbStatement>(*m_database, *m_transaction);
    m_transaction->start();
    // The rows of decisions_data rely on these names: A, C and K exist in T, while E, F and U do
    // not. Adding or renaming an object here can turn the expected answer of a row around.
    for (const char *definition :
         {"CREATE TABLE T (A INTEGER NOT NULL, C INTEGER, CONSTRAINT K PRIMARY KEY (A))",
          "CREATE VIEW V AS SELECT A FROM T", "CREATE DOMAIN D AS INTEGER",
          "CREATE GENERATOR G", "CREATE INDEX I ON T (C)",
          "CREATE TRIGGER TR FOR T BEFORE INSERT AS BEGIN END",
          "CREATE PROCEDURE P AS BEGIN END"})
        m_statement->executeImmediate(QLatin1String(definition));
    // The commit makes the new objects take effect. The lookups of the guard then run in a second
    // transaction, which stays open for all the tests.
    m_transaction->commit();
    m_transaction->start();
}

void TestStatementGuard::cleanupTestCase()
{
    m_statement.reset();
    m_transaction.reset();
    m_database.reset();
}

void TestStatementGuard::decisions_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("sent");

    // Without a fourth argument the expected text is the statement itself, meaning that the guard
    // must not change it.
    const auto row = [](const char *name, const char *statement, bool runs,
                        const char *sent = nullptr) {
        QTest::newRow(name) << QString::fromLatin1(statement) << runs
                            << QString::fromLatin1(sent ? sent : statement);
    };

    row("insert gets update or", "INSERT INTO T (A) VALUES (1)", true,
        "UPDATE OR INSERT INTO T (A) VALUES (1)");
    // The rewriting goes by the upper-case word, whereas the names and the add action in the rows
    // below are matched in any case.
    row("insert written in lower case is left alone", "insert into T (A) values (1)", true);
    row("create procedure becomes create or alter", "CREATE PROCEDURE P AS BEGIN END", true,
        "CREATE OR ALTER PROCEDURE P AS BEGIN END");
    // P exists and Q does not, yet both end up as CREATE OR ALTER, so the outcome does not depend
    // on what the catalogue holds.
    row("alter procedure becomes create or alter", "ALTER PROCEDURE Q AS BEGIN END", true,
        "CREATE OR ALTER PROCEDURE Q AS BEGIN END");
    // A function made by an earlier run is altered, not made again.
    row("create function becomes create or alter",
        "CREATE FUNCTION F (A INTEGER) RETURNS INTEGER AS BEGIN RETURN A; END", true,
        "CREATE OR ALTER FUNCTION F (A INTEGER) RETURNS INTEGER AS BEGIN RETURN A; END");
    row("alter function becomes create or alter",
        "ALTER FUNCTION F RETURNS INTEGER AS BEGIN RETURN 1; END", true,
        "CREATE OR ALTER FUNCTION F RETURNS INTEGER AS BEGIN RETURN 1; END");

    // False tells the caller to skip the statement. T already has a column C, so there is nothing
    // left to add.
    row("add an existing column", "ALTER TABLE T ADD C INTEGER", false);
    row("add a new column", "ALTER TABLE T ADD E INTEGER", true);
    row("add a column, names in lower case", "ALTER TABLE t add c INTEGER", false);
    row("drop an existing column, action in any case", "ALTER TABLE T drop C", true);
    row("drop a missing column", "ALTER TABLE T DROP E", false);
    // With the word CONSTRAINT after the action, the name that follows is looked up among the
    // constraints and not among the columns.
    row("add an existing constraint", "ALTER TABLE T ADD CONSTRAINT K PRIMARY KEY (A)", false);
    row("add a new constraint", "ALTER TABLE T ADD CONSTRAINT U UNIQUE (C)", true);
    row("drop a missing constraint", "ALTER TABLE T DROP CONSTRAINT U", false);
    // A rename needs the old name to exist and the new one to be free: C is there and E is not.
    row("rename a column with COLUMN", "ALTER TABLE T ALTER COLUMN C TO E", true);
    row("rename a missing column with COLUMN", "ALTER TABLE T ALTER COLUMN E TO F", false);
    row("rename a column", "ALTER TABLE T ALTER C TO E", true);
    // The old name C exists, but A is taken, so the rename is skipped.
    row("rename a column onto an existing one", "ALTER TABLE T ALTER C TO A", false);
    row("change a column type always runs", "ALTER TABLE T ALTER C TYPE BIGINT", true);
    // No name follows ADD, so there is nothing to look up and the engine gets the statement as it
    // is.
    row("short alter table runs", "ALTER TABLE T ADD", true);

    row("create an existing table", "CREATE TABLE T (X INTEGER)", false);
    // The name ends at the bracket: "t(X" is looked up as T.
    row("create a table, name against its bracket", "CREATE TABLE t(X INTEGER)", false);
    row("create a new table", "CREATE TABLE N (X INTEGER)", true);
    // Tables and views share one set of names in Firebird, so the table T stands in the way of a
    // view T.
    row("create a view named like a table", "CREATE VIEW T AS SELECT 1 FROM RDB$DATABASE", false);
    row("drop a missing view", "DROP VIEW W", false);
    row("drop a missing table", "DROP TABLE N", false);
    row("drop an existing view", "DROP VIEW V", true);
    row("alter an existing trigger", "ALTER TRIGGER TR INACTIVE", true);
    // G exists, but as a generator. The lookup goes by kind as well as by name, so no trigger is
    // found.
    row("alter a missing trigger", "ALTER TRIGGER G INACTIVE", false);
    row("create an existing domain", "CREATE DOMAIN D AS INTEGER", false);
    row("drop an existing generator", "DROP GENERATOR G", true);
    row("create an existing generator", "CREATE GENERATOR g", false);
    row("drop an existing procedure", "DROP PROCEDURE P", true);
    // UNIQUE, ASC and DESC may stand between CREATE and INDEX, and the guard must still find the
    // index name behind them.
    row("create an existing unique ascending index", "CREATE UNIQUE ASC INDEX I ON T (C)", false);
    row("create an existing descending index", "CREATE DESC INDEX I ON T (C)", false);
    row("create an existing index written in lower case", "CREATE INDEX i ON T (C)", false);
    row("create a new index", "CREATE INDEX J ON T (C)", true);
    row("drop a missing index", "DROP INDEX J", false);
    // V exists and a plain CREATE VIEW would be skipped, but this form is valid either way and
    // runs.
    row("create or alter has no lookup", "CREATE OR ALTER VIEW V AS SELECT A FROM T", true);
    row("a kind without lookup runs", "CREATE EXCEPTION E 'x'", true);
    // Two words are too few to hold both a kind and a name, so nothing is looked up.
    row("two words run", "DROP X", true);
    row("anything else runs", "UPDATE T SET C = 1", true);
}

void TestStatementGuard::decisions()
{
    QFETCH(QString, statement);
    QFETCH(bool, runs);
    QFETCH(QString, sent);

    // Starts in the mode that rewrites inserts, which the first row of the table needs.
    bool insertOrUpdate = true;
    QCOMPARE(guardUpgradeStatement(*m_statement, statement, insertOrUpdate), runs);
    // The guard edits the string it is given. For a skipped statement, too, the text must be the
    // same as before.
    QCOMPARE(statement, sent);
    // Statements other than the mode commands must leave the flag alone.
    QVERIFY(insertOrUpdate);
}

void TestStatementGuard::insertModeCommands()
{
    bool insertOrUpdate = true;
    QString command = QStringLiteral("SET INSERT ONLY");
    // The command is meant for the guard and not for the engine: it changes the flag and answers
    // false, so the caller does not send it.
    QVERIFY(!guardUpgradeStatement(*m_statement, command, insertOrUpdate));
    QVERIFY(!insertOrUpdate);

    QString insert = QStringLiteral("INSERT INTO T (A) VALUES (2)");
    QVERIFY(guardUpgradeStatement(*m_statement, insert, insertOrUpdate));
    // In insert-only mode the statement still runs but keeps its wording.
    QCOMPARE(insert, QStringLiteral("INSERT INTO T (A) VALUES (2)"));

    command = QStringLiteral("SET INSERT UPDATE");
    QVERIFY(!guardUpgradeStatement(*m_statement, command, insertOrUpdate));
    QVERIFY(insertOrUpdate);
    // The same string is used again. It was not changed above, so the added words must come from
    // the mode just switched back on.
    QVERIFY(guardUpgradeStatement(*m_statement, insert, insertOrUpdate));
    QCOMPARE(insert, QStringLiteral("UPDATE OR INSERT INTO T (A) VALUES (2)"));
}

// A name holding a quote is looked up as it is; nothing of it reaches the
// catalogue query's text.
void TestStatementGuard::namesAreBoundNotQuoted()
{
    bool insertOrUpdate = true;
    // Pasted between quotes, this name would close the text early and add '1'='1', which is true
    // for any row; the table would seem to exist and the answer would be false. As a bound value
    // it matches nothing, so the statement runs.
    QString statement = QStringLiteral("CREATE TABLE X'OR'1'='1 (A INTEGER)");
    QVERIFY(guardUpgradeStatement(*m_statement, statement, insertOrUpdate));
    // Pasted into the query, the quote and the comment sign would cut the name down to C, an
    // existing column, and the statement would be skipped. True shows that the whole name was
    // looked up.
    statement = QStringLiteral("ALTER TABLE T ADD C'--");
    QVERIFY(guardUpgradeStatement(*m_statement, statement, insertOrUpdate));
}

KORVEL_TEST_GUILESS_MAIN(TestStatementGuard)
#include "tst_statementguard.moc"
