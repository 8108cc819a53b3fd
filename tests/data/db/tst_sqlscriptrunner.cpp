/*
 * Writes small SQL scripts to a temporary folder, runs them on real Firebird files and checks the
 * returned text, which is empty on success, together with the rows left behind. Running a script
 * closes the connection, so rowsOf opens it again before it looks at the tables. Most tests go
 * through the static call in TDatabase; the progress test uses a TDBUpgrade object, because it
 * listens to that object's signal. Tests that run a script file each make a database of their own
 * and so do not depend on their order.
 */
#include "data/db/database.h"
#include "data/db/dbupgrade.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/qttool.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Running script files on a real database: statement splitting, the
// interactive tool's commands, commit points and the error report.
class TestSqlScriptRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void createsAnEmptyDatabase();
    void fileProblems_data();
    void fileProblems();
    void commentsOnlyRunNothing();
    void runsProceduresCommandsAndAFinalStatementWithoutTerminator();
    void commitPointsKeepWorkDoneBeforeAFailure_data();
    void commitPointsKeepWorkDoneBeforeAFailure();
    void lowerCaseCommitGoesToTheEngine();
    void failureReportsScriptAndLine_data();
    void failureReportsScriptAndLine();
    void progressEveryFiveHundredLines();

private:
    QString script(const QString &text);
    QStringList rowsOf(FirebirdTestDatabase &database, const QString &sql);

    // Holds the script files and the created database; the folder is removed together with the
    // test object.
    QTemporaryDir m_folder;
    // Counts up with each script written, giving script1.sql, script2.sql and so on, so that a
    // test with two scripts does not overwrite its first.
    int m_scripts = 0;
};

void TestSqlScriptRunner::initTestCase()
{
    // Called here because createsAnEmptyDatabase works without a FirebirdTestDatabase object.
    FirebirdTestDatabase::prepareEnvironment();
    QVERIFY(m_folder.isValid());
}

QString TestSqlScriptRunner::script(const QString &text)
{
    const QString path = m_folder.filePath(QStringLiteral("script%1.sql").arg(++m_scripts));
    QString error;
    // The file is written as UTF-8, which the accented text in one of the scripts depends on. A
    // QVERIFY can't be used in a function that returns a value, so a failed write ends the run.
    if (!writeTestFile(path, text.toUtf8(), &error))
        qFatal("%s", qPrintable(error));
    return path;
}

// The rows of the query, the connection opened again first: the script
// runner leaves it closed.
QStringList TestSqlScriptRunner::rowsOf(FirebirdTestDatabase &database, const QString &sql)
{
    QSqlDatabase db = database.database();
    // The message is returned as if it were a row. The caller's comparison then fails and shows
    // it.
    if (!db.isOpen() && !db.open())
        return {QStringLiteral("cannot reopen")};
    return queryRows(db, sql);
}

void TestSqlScriptRunner::createsAnEmptyDatabase()
{
    const QString path = m_folder.filePath(QStringLiteral("created.fdb"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("created"));
    db.setDatabaseName(path);
    // The word CREATE takes the place of a script path and makes the database file that the
    // connection names.
    QCOMPARE(TDatabase::runSqlScript(db, QStringLiteral("CREATE")), QString());
    // The handle must let go of the connection first; removeDatabase would otherwise warn that it
    // is still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("created"));

    // No user given: the administrator's session creates it.
    TFbDatabase session(QString(), path, QStringLiteral("SYSDBA"), QString());
    session.connect();
    TFbTransaction transaction(session);
    transaction.start();
    TFbStatement statement(session, transaction);
    // Both tables hold a single row, so the cross join gives one row with page size, dialect,
    // default character set and owner.
    statement.execute(QStringLiteral(
        "SELECT d.MON$PAGE_SIZE, d.MON$SQL_DIALECT, r.RDB$CHARACTER_SET_NAME, d.MON$OWNER "
        "FROM MON$DATABASE d CROSS JOIN RDB$DATABASE r"));
    QVERIFY(statement.fetch());
    // TFbStatement counts its columns from 1, unlike the position readers of TSqlQuery, which
    // start at 0.
    QCOMPARE(statement.valueInt(1), 4096);
    QCOMPARE(statement.valueInt(2), 3);
    // System names are stored in fixed-length columns and come back padded with blanks.
    QCOMPARE(statement.valueString(3).trimmed(), QStringLiteral("UTF8"));
    QCOMPARE(statement.valueString(4).trimmed(), QStringLiteral("SYSDBA"));
}

void TestSqlScriptRunner::fileProblems_data()
{
    // The message keeps its %1 until fileProblems puts in the path, which is not known before the
    // test has picked the file.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty file") << true << QStringLiteral("db_execute: Sql file %1 is empty");
    QTest::newRow("missing file") << false << QStringLiteral("db_execute: Cannot open file %1");
}

void TestSqlScriptRunner::fileProblems()
{
    QFETCH(bool, exists);
    QFETCH(QString, message);
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // An empty text gives a file that exists with no bytes in it; none.sql is never written.
    const QString path = exists ? script(QString()) : m_folder.filePath(QStringLiteral("none.sql"));
    QCOMPARE(TDatabase::runSqlScript(database.database(), path), message.arg(path));
    // The connection must be closed on these early returns too, although no statement ran.
    QVERIFY(!database.database().isOpen());
}

void TestSqlScriptRunner::commentsOnlyRunNothing()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // Unlike the empty file above, a file with content but no statement counts as success.
    const QString path = script(QStringLiteral("\n/* nothing\n   at all */\n\n/* here */\n\n"));
    QCOMPARE(TDatabase::runSqlScript(database.database(), path), QString());
}

void TestSqlScriptRunner::runsProceduresCommandsAndAFinalStatementWithoutTerminator()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // CONNECT names another database and user, and the script must still run on the connection it
    // was given. The procedure contains semicolons, so it arrives whole only if SET TERM is
    // obeyed. The last INSERT has no terminator and has to run all the same.
    const QString path = script(QStringLiteral(
        "CONNECT 'elsewhere.fdb' USER 'NOBODY' PASSWORD 'x';\n"
        "/* Tables first */\n"
        "CREATE TABLE T (A INTEGER, B VARCHAR(20));\n"
        "COMMIT WORK;\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE FILL (N INTEGER) AS\n"
        "DECLARE I INTEGER = 0;\n"
        "BEGIN\n"
        "  WHILE (I < :N) DO\n"
        "  BEGIN\n"
        "    I = I + 1;\n"
        "    INSERT INTO T (A, B) VALUES (:I, 'filled; not split');\n"
        "  END\n"
        "END^\n"
        "SET TERM ; ^\n"
        "EXECUTE PROCEDURE FILL(2);\n"
        "RECONNECT;\n"
        "INSERT INTO T (A, B) VALUES (3, 'après');\n"
        "INSERT INTO T (A, B) VALUES (4, 'last')"));
    QCOMPARE(TDatabase::runSqlScript(database.database(), path), QString());
    // FILL(2) makes rows 1 and 2, and the two inserts after RECONNECT make 3 and 4. The accent
    // shows that the text is carried as UTF-8 from the file to the table.
    QCOMPARE(rowsOf(database, QStringLiteral("SELECT A || ' ' || B FROM T ORDER BY A")),
             QStringList({"1 filled; not split", "2 filled; not split", "3 après", "4 last"}));
}

void TestSqlScriptRunner::commitPointsKeepWorkDoneBeforeAFailure_data()
{
    QTest::addColumn<QString>("commitPoint");
    QTest::newRow("COMMIT") << QStringLiteral("COMMIT;");
    QTest::newRow("COMMIT WORK") << QStringLiteral("COMMIT WORK;");
    // Both lines are needed: the first makes # the terminator, and the second, itself ended by #,
    // brings back the semicolon that the rest of the script uses.
    QTest::newRow("SET TERM") << QStringLiteral("SET TERM # ;\nSET TERM ; #");
    QTest::newRow("RECONNECT") << QStringLiteral("RECONNECT;");
    // This row and the next work on V and TR, which the setup script creates. They are ordinary
    // statements, yet they must act as commit points as well.
    QTest::newRow("DROP VIEW") << QStringLiteral("DROP VIEW V;");
    QTest::newRow("ALTER TRIGGER") << QStringLiteral("ALTER TRIGGER TR INACTIVE;");
}

// The work before a commit point stays when a later statement fails; the
// work after it is rolled back with the failed script.
void TestSqlScriptRunner::commitPointsKeepWorkDoneBeforeAFailure()
{
    QFETCH(QString, commitPoint);
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QString setup = script(QStringLiteral(
        "CREATE TABLE T (A INTEGER);\n"
        "CREATE VIEW V AS SELECT A FROM T;\n"
        "CREATE TRIGGER TR FOR T BEFORE INSERT AS BEGIN END;\n"));
    // Runs as a separate script, so its objects are committed before the script under test starts.
    QCOMPARE(TDatabase::runSqlScript(database.database(), setup), QString());

    // The script inserts 1, passes the commit point, inserts 2 and then fails on a missing table.
    // Just row 1 may stay: no row would mean that the commit point did nothing, and two rows that
    // the rollback was left out.
    const QString path = script(QStringLiteral("INSERT INTO T VALUES (1);\n") + commitPoint
                                + QStringLiteral("\nINSERT INTO T VALUES (2);\n"
                                                 "INSERT INTO MISSING VALUES (3);\n"));
    QVERIFY(!TDatabase::runSqlScript(database.database(), path).isEmpty());
    QCOMPARE(rowsOf(database, QStringLiteral("SELECT A FROM T")), QStringList{"1"});
}

// A commit the engine runs ends its transaction; the rest of the script
// runs in a new one and is committed at the end.
void TestSqlScriptRunner::lowerCaseCommitGoesToTheEngine()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QString path = script(QStringLiteral("CREATE TABLE T (A INTEGER);\n"
                                               "commit;\n"
                                               "INSERT INTO T VALUES (1);\n"
                                               "commit work;\n"
                                               "INSERT INTO T VALUES (2);\n"));
    QCOMPARE(TDatabase::runSqlScript(database.database(), path), QString());
    // Row 1 is kept by the second commit and row 2 by the end of the script.
    QCOMPARE(rowsOf(database, QStringLiteral("SELECT A FROM T ORDER BY A")),
             QStringList({"1", "2"}));
}

void TestSqlScriptRunner::failureReportsScriptAndLine_data()
{
    // The prefix is script text placed before the failing statement, the position is what the
    // report adds directly after the path, and the first line is where the failing statement
    // starts in the script.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("firstLine");

    QTest::newRow("first line of the script, fault on its first line")
        << QString() << QStringLiteral("INSERT INTO T VALUES (1 2)") << QString() << 1;
    QTest::newRow("fault on the third line of a statement")
        << QStringLiteral("CREATE TABLE T (A INTEGER, B INTEGER);\n\n")
        << QStringLiteral("INSERT INTO T (A, B)\nVALUES\n  (1 2)") << QStringLiteral(":5") << 3;
    QTest::newRow("unknown table, no line in the engine's text")
        << QStringLiteral("/* nothing yet */\n") << QStringLiteral("DELETE FROM MISSING")
        << QString() << 2;
}

void TestSqlScriptRunner::failureReportsScriptAndLine()
{
    QFETCH(QString, prefix);
    QFETCH(QString, failing);
    QFETCH(QString, position);
    QFETCH(int, firstLine);

    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));

    // The engine's own error for the failing statement, run by hand.
    const QString engineReport = engineReportOf(database, failing);
    // The prefix has not run at this point, so T is missing here. The report still matches the
    // script's, because the parser refuses "1 2" before any table is looked up.
    QVERIFY(!engineReport.isEmpty());

    const QString path = script(prefix + failing + QStringLiteral(";\nINSERT INTO T VALUES (9);\n"));
    QCOMPARE(TDatabase::runSqlScript(database.database(), path),
             QStringLiteral("db_execute: ") + engineReport
                 + QStringLiteral("\nAt %1%2 (statement starting on line %3).")
                       .arg(path, position)
                       .arg(firstLine));
}

void TestSqlScriptRunner::progressEveryFiveHundredLines()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QCOMPARE(TDatabase::runSqlScript(database.database(),
                                     script(QStringLiteral("CREATE TABLE T (A INTEGER);"))),
             QString());

    // 1200 lines, one statement each, except that lines 500 and 501 hold one
    // statement: no statement search starts on line 500.
    QStringList lines;
    // Line i + 1 inserts the value i, so the file starts out with 1200 statements.
    for (int i = 0; i < 1200; ++i)
        lines << QStringLiteral("INSERT INTO T VALUES (%1);").arg(i);
    lines[499] = QStringLiteral("INSERT INTO T");
    lines[500] = QStringLiteral("VALUES (500);");

    TDBUpgrade upgrade;
    QSignalSpy progress(&upgrade, &TDBUpgrade::upgradeProgress);
    // Joining adds no line feed after the last line, which keeps the total in the progress reports
    // at 1200.
    QCOMPARE(upgrade.db_execute(database.database(), script(lines.join(QLatin1Char('\n')))),
             QString());
    // Reports come at 0 and 1000 lines read. The one due at 500 is missing because of the two-line
    // statement, and 1200 is no multiple of 500.
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.at(0), (QVariantList{qlonglong(0), qlonglong(1200)}));
    QCOMPARE(progress.at(1), (QVariantList{qlonglong(1000), qlonglong(1200)}));
    // Two lines were merged into one statement, so 1200 lines leave 1199 rows.
    QCOMPARE(rowsOf(database, QStringLiteral("SELECT COUNT(*) FROM T")), QStringList{"1199"});
}

KORVEL_TEST_GUILESS_MAIN(TestSqlScriptRunner)
#include "tst_sqlscriptrunner.moc"
