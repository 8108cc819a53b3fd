/*
 * Runs the session layer's database, transaction, statement and blob classes against real database
 * files and checks what they return, what they refuse and what they leave behind. Most tests get a
 * TestSession from newSession: a new file with the given tables committed, a connection, and one
 * statement bound to an already started transaction. A test that ends this transaction has to
 * start it again before using the statement. Errors arrive as TFbError, and the tests tell the
 * engine's own from those the layer raises itself. The tests share just the folder and a file
 * counter, so none sees another's rows.
 */
#include "data/db/fbblob.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fresh database holding the tables of the statements given, connected,
// with its transaction started.
struct TestSession
{
    // The three members are built before the file exists, which works because the connection is
    // only opened by connect() in the body, after the copy.
    TestSession(const QString &path, const QStringList &definitions)
        : database(QString(), path, QStringLiteral("SYSDBA"), QStringLiteral("quillbarn")),
          transaction(database),
          statement(database, transaction)
    {
        const QString error = FirebirdTestDatabase::copyOfEmptyDatabase(path);
        // Thrown because a test macro would merely return from the constructor, and the caller
        // would go on with a session that was never connected.
        if (!error.isEmpty())
            throw TFbError(QStringLiteral("Copying an empty database"), error);
        database.connect();
        transaction.start();
        for (const QString &definition : definitions)
            statement.executeImmediate(definition);
        // The definitions take effect at commit, so this must come before a test touches the
        // tables. The restart gives the test a transaction of its own to work in.
        transaction.commit();
        transaction.start();
    }

    // The order of the members matters: the transaction is built on the database and the statement
    // on both, and destruction runs backwards, statement first and database last.
    TFbDatabase database;
    TFbTransaction transaction;
    TFbStatement statement;
};

} // namespace

// The Firebird session layer against real embedded database files.
class TestFbSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void createsDatabaseWithPageSizeAndCharacterSet();
    void creatingOverAnExistingFileFails();
    void connectingToAMissingFileFails();
    void runsScriptWithPsqlBlockAndLargeBlob();
    void parametersPersistBetweenExecutions();
    void nullsAndTypesReadBack();
    void procedureDeliversOneRow();
    void wideRowsAreDescribedWhole();
    void failingStatementCarriesEngineCodeAndLine();
    void layerRefusalsAreNotEngineErrors_data();
    void layerRefusalsAreNotEngineErrors();
    void rollbackUndoesAndDestructionRollsBack();
    void reconnectReleasesStatementsAndRollsBack();

private:
    QString newPath();
    std::unique_ptr<TestSession> newSession(const QStringList &definitions = {});

    QTemporaryDir m_folder;
    int m_files = 0;
};

void TestFbSession::initTestCase()
{
    FirebirdTestDatabase::prepareEnvironment();
    QVERIFY(m_folder.isValid());
}

// Only makes up a name and creates nothing: the first call gives session1.fdb, the next
// session2.fdb. A test can therefore use the path as a file to create or as one that is missing.
QString TestFbSession::newPath()
{
    return m_folder.filePath(QStringLiteral("session%1.fdb").arg(++m_files));
}

std::unique_ptr<TestSession> TestFbSession::newSession(const QStringList &definitions)
{
    return std::make_unique<TestSession>(newPath(), definitions);
}

void TestFbSession::createsDatabaseWithPageSizeAndCharacterSet()
{
    const QString path = newPath();
    TFbDatabase database(QString(), path, QStringLiteral("SYSDBA"), QStringLiteral("quillbarn"));
    database.create(4096, QStringLiteral("UTF8"));
    QVERIFY(QFileInfo::exists(path));
    QVERIFY2(!database.isConnected(), "creating leaves the session disconnected");

    database.connect();
    TFbTransaction transaction(database);
    transaction.start();
    TFbStatement statement(database, transaction);
    // Asks the engine itself what was created. Both tables hold a single row, so the cross join
    // gives exactly one, and the second fetch below must return false.
    statement.execute(QStringLiteral(
        "SELECT d.MON$PAGE_SIZE, d.MON$SQL_DIALECT, r.RDB$CHARACTER_SET_NAME "
        "FROM MON$DATABASE d CROSS JOIN RDB$DATABASE r"));
    QVERIFY(statement.fetch());
    QCOMPARE(statement.valueInt(1), 4096);
    QCOMPARE(statement.valueInt(QStringLiteral("MON$SQL_DIALECT")), 3);
    // The engine pads its system names with blanks, so they are cut off before comparing.
    QCOMPARE(statement.valueString(3).trimmed(), QStringLiteral("UTF8"));
    QVERIFY(!statement.fetch());
    transaction.commit();
}

void TestFbSession::creatingOverAnExistingFileFails()
{
    // Puts a real database file on disk for create() to run into.
    FirebirdTestDatabase existing;
    QVERIFY2(existing.isValid(), qPrintable(existing.errorText()));
    TFbDatabase database(QString(), existing.filePath(), QStringLiteral("SYSDBA"), QString());
    try {
        database.create(4096, QStringLiteral("UTF8"));
        QFAIL("creating over an existing file succeeded");
    } catch (const TFbError &error) {
        QVERIFY(error.isEngineError());
        QVERIFY(!database.isConnected());
    }
}

void TestFbSession::connectingToAMissingFileFails()
{
    TFbDatabase database(QString(), newPath(), QStringLiteral("SYSDBA"), QString());
    QVERIFY_EXCEPTION_THROWN(database.connect(), TFbError);
    QVERIFY(!database.isConnected());
}

void TestFbSession::runsScriptWithPsqlBlockAndLargeBlob()
{
    // The PSQL body's :markers belong to the engine; nothing may touch them.
    auto session = newSession(
        {QStringLiteral("CREATE TABLE T_DATA (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), "
                        "CONTENT BLOB)"),
         QStringLiteral("CREATE PROCEDURE P_FILL (N INTEGER) AS\n"
                        "DECLARE VARIABLE I INTEGER = 0;\n"
                        "BEGIN\n"
                        "  WHILE (:I < :N) DO\n"
                        "  BEGIN\n"
                        "    I = :I + 1;\n"
                        "    INSERT INTO T_DATA (ID, NAME) VALUES (:I, 'row ' || :I);\n"
                        "  END\n"
                        "END")});
    TFbStatement &statement = session->statement;
    // Makes the rows 1 to 3, named "row 1" to "row 3". The block after it finds the highest ID, 3,
    // and renames that row, so the names end as "row 1", "row 2", "last".
    statement.executeImmediate(QStringLiteral("EXECUTE PROCEDURE P_FILL(3)"));
    statement.executeImmediate(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE VARIABLE X INTEGER; BEGIN "
        "SELECT MAX(ID) FROM T_DATA INTO :X; "
        "UPDATE T_DATA SET NAME = 'last' WHERE ID = :X; END"));

    // 204817 bytes, written as pieces of 70000 and 134817. Both are longer than the 65535 bytes a
    // single blob segment can hold, so neither can go to the engine in one segment.
    QByteArray content(200 * 1024 + 17, Qt::Uninitialized);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char((i * 31 + i / 251) & 0xff);
    TFbBlob blob(session->database, session->transaction);
    blob.create();
    blob.write(content.left(70000));
    blob.write(content.mid(70000));
    // The blob has to be closed before it is bound, as the layer refuses an open one as a
    // parameter.
    blob.close();

    statement.prepare(QStringLiteral("UPDATE T_DATA t SET t.CONTENT = ? WHERE t.ID = ?"));
    QCOMPARE(statement.parameterCount(), 2);
    statement.setBlob(1, blob);
    // Parameters count from 1 in the order of the question marks: the second is the ID, and the
    // row chosen is also number 2.
    statement.setInt(2, 2);
    statement.execute();
    // The rows are read back in a new transaction, so what is compared is the committed state.
    session->transaction.commit();

    session->transaction.start();
    statement.execute(QStringLiteral("SELECT ID, NAME, CONTENT FROM T_DATA ORDER BY ID"));
    QStringList names;
    while (statement.fetch()) {
        names.append(statement.valueString(QStringLiteral("NAME")));
        // Just row 2 was given a blob. The others must read as null, which shows that the update
        // reached no other row.
        if (statement.valueInt(QStringLiteral("ID")) == 2)
            QCOMPARE(statement.valueBytes(QStringLiteral("CONTENT")), content);
        else
            QVERIFY(statement.isNull(QStringLiteral("CONTENT")));
    }
    QCOMPARE(names, QStringList({QStringLiteral("row 1"), QStringLiteral("row 2"),
                                 QStringLiteral("last")}));
    session->transaction.commit();
}

void TestFbSession::parametersPersistBetweenExecutions()
{
    auto session = newSession({QStringLiteral(
        "CREATE TABLE L_PAIR (A INTEGER NOT NULL, B SMALLINT NOT NULL, T VARCHAR(10), "
        "PRIMARY KEY (A, B))")});
    TFbStatement insert(session->database, session->transaction);
    insert.prepare(QStringLiteral("UPDATE OR INSERT INTO L_PAIR (A, B, T) VALUES (?, ?, ?)"));
    // The first and third values are set once, before the loop, and must still hold for all three
    // executions. Only the second changes.
    insert.setInt(1, 1000001);
    insert.setString(3, QStringLiteral("Grüße"));
    // The second 13 meets the key (1000001, 13) of the first round and updates that row. Three
    // executions thus leave two rows, B = 4 and B = 13.
    for (int b : {13, 4, 13}) {
        insert.setInt(2, b);
        insert.execute();
    }
    TFbStatement &select = session->statement;
    select.execute(QStringLiteral("SELECT A, B, T FROM L_PAIR ORDER BY B"));
    QVERIFY(select.fetch());
    QCOMPARE(select.valueInt(QStringLiteral("B")), 4);
    QCOMPARE(select.valueInt(QStringLiteral("A")), 1000001);
    QCOMPARE(select.valueString(QStringLiteral("T")), QStringLiteral("Grüße"));
    QVERIFY(select.fetch());
    QCOMPARE(select.valueInt(QStringLiteral("B")), 13);
    QVERIFY2(!select.fetch(), "update or insert wrote no duplicate");

    // The next prepare forgets every value.
    insert.prepare(QStringLiteral("INSERT INTO L_PAIR (A, B) VALUES (?, ?)"));
    // Only A is set. The 13 last given for B must not carry over, or this insert would succeed.
    insert.setInt(1, 5);
    QVERIFY_EXCEPTION_THROWN(insert.execute(), TFbError);
}

void TestFbSession::nullsAndTypesReadBack()
{
    auto session = newSession({QStringLiteral(
        "CREATE TABLE T_TYPES (ID INTEGER, S SMALLINT, BIG BIGINT, AMOUNT NUMERIC(9,2), "
        "D DATE, TS TIMESTAMP, FLAG BOOLEAN, C CHAR(4), MEMO BLOB SUB_TYPE TEXT)")});
    TFbStatement &statement = session->statement;
    statement.prepare(QStringLiteral("INSERT INTO T_TYPES VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    statement.setInt(1, 1);
    statement.setInt(2, -7);
    // Too large for 32 bits, so it comes back right only if the full 64-bit value is carried both
    // ways.
    statement.setInt(3, Q_INT64_C(5000000000));
    // From here on values are given as text for columns of other types, which must be converted on
    // the way: a scaled number, a date, a timestamp, a boolean and a text blob.
    statement.setString(4, QStringLiteral("12.34"));
    statement.setString(5, QStringLiteral("2024-02-29"));
    statement.setString(6, QStringLiteral("2024-02-29 10:11:12.345"));
    statement.setString(7, QStringLiteral("TRUE"));
    statement.setString(8, QStringLiteral("äb"));
    statement.setString(9, QStringLiteral("ünïcode memo"));
    statement.execute();
    // Executes the same prepared insert again with every value replaced, so nothing of the first
    // row may remain in the second.
    statement.setInt(1, 2);
    for (int parameter = 2; parameter <= 9; ++parameter)
        statement.setNull(parameter);
    statement.execute();

    statement.execute(QStringLiteral("SELECT * FROM T_TYPES ORDER BY ID"));
    QCOMPARE(statement.columnCount(), 9);
    QCOMPARE(statement.columnName(4), QStringLiteral("AMOUNT"));
    QVERIFY(statement.fetch());
    QCOMPARE(statement.valueInt(QStringLiteral("S")), -7);
    QCOMPARE(statement.value(QStringLiteral("BIG")).toLongLong(), Q_INT64_C(5000000000));
    QCOMPARE(statement.value(QStringLiteral("AMOUNT")).toDouble(), 12.34);
    QCOMPARE(statement.value(QStringLiteral("D")).toDate(), QDate(2024, 2, 29));
    QCOMPARE(statement.value(QStringLiteral("TS")).toDateTime(),
             QDateTime(QDate(2024, 2, 29), QTime(10, 11, 12, 345)));
    QCOMPARE(statement.value(QStringLiteral("FLAG")).toBool(), true);
    // CHAR(4) counts characters, not bytes: "äb" is two characters, though three bytes in UTF-8,
    // and is filled up with two blanks.
    QCOMPARE(statement.valueString(QStringLiteral("C")), QStringLiteral("äb  "));
    QCOMPARE(statement.valueString(QStringLiteral("MEMO")), QStringLiteral("ünïcode memo"));
    QVERIFY(statement.fetch());
    // A null reads as 0 or as an empty string instead of raising an error, so code that must tell
    // a null from a real 0 has to ask isNull first.
    for (int column = 2; column <= 9; ++column) {
        QVERIFY(statement.isNull(column));
        QCOMPARE(statement.valueInt(column), 0);
        QCOMPARE(statement.valueString(column), QString());
    }
    QVERIFY(!statement.fetch());
    QVERIFY2(!statement.fetch(), "fetching past the end stays false");
}

void TestFbSession::procedureDeliversOneRow()
{
    auto session = newSession({QStringLiteral(
        "CREATE PROCEDURE P_TWICE (N INTEGER) RETURNS (R INTEGER) AS BEGIN R = :N * 2; END")});
    TFbStatement &statement = session->statement;
    statement.prepare(QStringLiteral("EXECUTE PROCEDURE P_TWICE(?)"));
    statement.setInt(1, 21);
    // The procedure returns its result without a cursor, yet it is read like a select: one fetch
    // delivers the row, with 21 * 2 = 42, and the next one returns false.
    statement.execute();
    QVERIFY(statement.fetch());
    QCOMPARE(statement.valueInt(QStringLiteral("R")), 42);
    QVERIFY(!statement.fetch());
}

void TestFbSession::wideRowsAreDescribedWhole()
{
    // More columns than the first description holds room for.
    auto session = newSession();
    QStringList columns;
    // Each column's value and name carry its own number, "17 AS C17", so a description that is cut
    // short or shifted shows up as a wrong value or name.
    for (int i = 1; i <= 40; ++i)
        columns.append(QStringLiteral("%1 AS C%1").arg(i));
    TFbStatement &statement = session->statement;
    statement.execute(QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(columns.join(", ")));
    QCOMPARE(statement.columnCount(), 40);
    QVERIFY(statement.fetch());
    QCOMPARE(statement.valueInt(QStringLiteral("C17")), 17);
    QCOMPARE(statement.valueInt(QStringLiteral("C40")), 40);
    QCOMPARE(statement.columnName(33), QStringLiteral("C33"));
}

void TestFbSession::failingStatementCarriesEngineCodeAndLine()
{
    auto session = newSession();
    TFbStatement &statement = session->statement;
    try {
        // The doubled equals sign stands on the third line of the text, so the position in the
        // error shows that line breaks reach the engine unchanged.
        statement.executeImmediate(QStringLiteral("SELECT 1\nFROM RDB$DATABASE\nWHERE 1 = = 2"));
        QFAIL("a faulty statement ran");
    } catch (const TFbError &error) {
        QVERIFY(error.isEngineError());
        QCOMPARE(error.engineCode(), 335544569L); // dynamic SQL error
        // SQL code -104 stands for a syntax error, and -204 below for an object the engine does
        // not know.
        QCOMPARE(error.sqlCode(), -104);
        QVERIFY2(error.text().contains(QStringLiteral(" line 3, column")), qPrintable(error.text()));
        QCOMPARE(QString::fromUtf8(error.what()), error.text());
    }
    try {
        // Uses the statement that has just failed: an error must not make it unusable.
        statement.execute(QStringLiteral("SELECT * FROM NO_SUCH_TABLE"));
        QFAIL("a select of a missing table ran");
    } catch (const TFbError &error) {
        QCOMPARE(error.sqlCode(), -204);
        QVERIFY(error.text().contains(QStringLiteral("NO_SUCH_TABLE")));
    }
}

void TestFbSession::layerRefusalsAreNotEngineErrors_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("unknown column name") << "column";
    QTest::newRow("parameter out of range") << "parameter";
    QTest::newRow("parameter not set") << "unset";
    QTest::newRow("reading before fetch") << "before fetch";
    QTest::newRow("fetch after an insert") << "fetch insert";
    QTest::newRow("statement without started transaction") << "no transaction";
    QTest::newRow("open blob as parameter") << "open blob";
}

void TestFbSession::layerRefusalsAreNotEngineErrors()
{
    QFETCH(QString, step);
    auto session = newSession({QStringLiteral("CREATE TABLE T_ONE (ID INTEGER, B BLOB)")});
    TFbStatement &statement = session->statement;
    // In each branch the last call is the one to be refused, and the calls before it must succeed.
    // An error from an earlier call would satisfy the handler too, so keep that preparation
    // simple.
    try {
        if (step == QLatin1String("column")) {
            statement.execute(QStringLiteral("SELECT 1 AS ONE FROM RDB$DATABASE"));
            QVERIFY(statement.fetch());
            QVERIFY(statement.hasColumn(QStringLiteral("ONE")));
            // An unquoted alias is stored in upper case, and the lookup does not fold the name it
            // is given.
            QVERIFY2(!statement.hasColumn(QStringLiteral("one")), "names compare exactly");
            statement.valueInt(QStringLiteral("TWO"));
        } else if (step == QLatin1String("parameter")) {
            statement.prepare(QStringLiteral("INSERT INTO T_ONE (ID) VALUES (?)"));
            statement.setInt(2, 1);
        } else if (step == QLatin1String("unset")) {
            statement.prepare(QStringLiteral("INSERT INTO T_ONE (ID) VALUES (?)"));
            statement.execute();
        } else if (step == QLatin1String("before fetch")) {
            statement.execute(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
            statement.valueInt(1);
        } else if (step == QLatin1String("fetch insert")) {
            statement.execute(QStringLiteral("INSERT INTO T_ONE (ID) VALUES (1)"));
            statement.fetch();
        } else if (step == QLatin1String("no transaction")) {
            // Committing leaves the transaction not started, and the statement is still bound to
            // it.
            session->transaction.commit();
            statement.executeImmediate(QStringLiteral("INSERT INTO T_ONE (ID) VALUES (1)"));
        } else if (step == QLatin1String("open blob")) {
            TFbBlob blob(session->database, session->transaction);
            blob.create();
            blob.write("x");
            statement.prepare(QStringLiteral("INSERT INTO T_ONE (ID, B) VALUES (1, ?)"));
            statement.setBlob(1, blob);
        }
        // Reached when nothing was refused, and also by a step name that matches no branch, so a
        // mistyped row cannot pass.
        QFAIL("no refusal");
    } catch (const TFbError &error) {
        QVERIFY2(!error.isEngineError(), qPrintable(error.text()));
        QCOMPARE(error.engineCode(), 0L);
    }
}

void TestFbSession::rollbackUndoesAndDestructionRollsBack()
{
    auto session = newSession({QStringLiteral("CREATE TABLE T_ONE (ID INTEGER)")});
    TFbStatement &statement = session->statement;
    statement.executeImmediate(QStringLiteral("INSERT INTO T_ONE VALUES (1)"));
    session->transaction.rollback();
    QVERIFY(!session->transaction.isStarted());
    {
        // A second transaction on the same connection, destroyed at the end of the block with
        // neither commit nor rollback. The statement is declared after it and so goes first.
        TFbTransaction abandoned(session->database);
        abandoned.start();
        TFbStatement insert(session->database, abandoned);
        insert.executeImmediate(QStringLiteral("INSERT INTO T_ONE VALUES (2)"));
    }
    session->transaction.start();
    statement.execute(QStringLiteral("SELECT COUNT(*) FROM T_ONE"));
    QVERIFY(statement.fetch());
    // Zero covers both cases: row 1 was undone by the explicit rollback, row 2 by the destructor.
    QCOMPARE(statement.valueInt(1), 0);
}

void TestFbSession::reconnectReleasesStatementsAndRollsBack()
{
    auto session = newSession({QStringLiteral("CREATE TABLE T_ONE (ID INTEGER)")});
    TFbStatement &statement = session->statement;
    statement.prepare(QStringLiteral("INSERT INTO T_ONE VALUES (?)"));
    statement.setInt(1, 1);
    // Left uncommitted on purpose: the count after reconnecting must be 0, which shows that the
    // disconnect undid this row.
    statement.execute();

    session->database.disconnect();
    QVERIFY2(!session->transaction.isStarted(), "disconnecting rolls back");
    session->database.connect();

    // Counts through new objects, because the session's own transaction is no longer started and
    // its statement is no longer prepared.
    TFbTransaction second(session->database);
    second.start();
    TFbStatement count(session->database, second);
    count.execute(QStringLiteral("SELECT COUNT(*) FROM T_ONE"));
    QVERIFY(count.fetch());
    QCOMPARE(count.valueInt(1), 0);
    second.commit();

    // The released statement must be prepared again; the new ones are unharmed.
    session->transaction.start();
    // The transaction is started first so that the missing preparation is the one reason left for
    // the refusal.
    QVERIFY_EXCEPTION_THROWN(statement.execute(), TFbError);
    statement.prepare(QStringLiteral("INSERT INTO T_ONE VALUES (?)"));
    statement.setInt(1, 2);
    statement.execute();
    session->transaction.commit();
    // Started only after the insert was committed, so the row is visible to it. The count runs
    // again without a text, as its statement is still prepared after the commit, and finds one
    // row: the 2, not the lost 1.
    second.start();
    count.execute();
    QVERIFY(count.fetch());
    QCOMPARE(count.valueInt(1), 1);
    second.commit();
}

KORVEL_TEST_MAIN(TestFbSession)
#include "tst_fbsession.moc"
