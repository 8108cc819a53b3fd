/*
 * Runs the query wrapper against a real Firebird file that is set up anew for each test function
 * and data row, and judges binding by what a later SELECT finds in the table. Calls that can fail
 * report into a task result handed in by the test, which then checks its code, message and detail.
 * Reading an unknown column ends the whole process, so that test starts this executable a second
 * time as a child. The entry point at the end decides which of the two roles a process plays.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/firebirdtestdatabase.h"
#include "support/sqlitetestfiles.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlError>
#include <QTest>

namespace {

// First argument of the child process; runTest looks for it in argv[1] and takes the reader's name
// from argv[2].
const char unknownColumnOption[] = "--read-unknown-column";

// Runs in a child process: reads a column the result lacks, which must end
// the process with a fatal message. An SQLite file starts fastest.
int readUnknownColumn(const QString &reader)
{
    SqliteTestFiles files;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(files.dataFilePath());
    // The codes 2 and 3 mark a failed setup. They are normal exits, so the parent, which waits for
    // a crash exit, does not mistake them for the fatal message.
    if (!db.open())
        return 2;
    TSqlQuery query(db);
    // The query has to stand on a row before a reader is called, so that the column name is the
    // one thing wrong with the read.
    if (!query.exec(QStringLiteral("SELECT 1 AS ONE")) || !query.next())
        return 3;
    const QString name = QStringLiteral("NO_SUCH_COLUMN");
    if (reader == QLatin1String("valueBool"))
        query.valueBool(name);
    else if (reader == QLatin1String("valueInt"))
        query.valueInt(name);
    else if (reader == QLatin1String("valueString"))
        query.valueString(name);
    else if (reader == QLatin1String("valueDate"))
        query.valueDate(name);
    else if (reader == QLatin1String("valueDateTime"))
        query.valueDateTime(name);
    else if (reader == QLatin1String("valueVariant"))
        query.valueVariant(name);
    // Reached when the reader came back, and also when the name matches no branch above. The
    // parent sees a normal exit and its test fails.
    return 0;
}

} // namespace

// The query wrapper on a real embedded database file.
class TestSqlQuery : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so rows can all
    // insert ID 1 without meeting each other's data.
    void init();
    void cleanup();

    void bindingRules_data();
    void bindingRules();
    void readersConvertAndFindNamesInAnyCase();
    void utcReaderMarksWithoutShifting();
    void failuresCarryStatementText();
    void deleteWhere();
    void replaceLinkRows();
    void unknownColumnEndsProgram_data();
    void unknownColumnEndsProgram();

private:
    // Lives from init to cleanup. The queries of a test are local objects and are gone before
    // cleanup drops the connection they use.
    std::unique_ptr<FirebirdTestDatabase> m_fixture;
};

void TestSqlQuery::init()
{
    m_fixture = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    QSqlQuery ddl(m_fixture->database());
    // Apart from ID, the columns of T_BIND accept NULL, which the binding rows depend on. The
    // two-column key of G_LINK makes a repeated pair fail, which replaceLinkRows uses to stop a
    // series of inserts halfway.
    for (const char *statement :
         {"CREATE TABLE T_BIND (ID INTEGER NOT NULL PRIMARY KEY, V_INT INTEGER, "
          "V_TEXT VARCHAR(20), V_DATE DATE, V_TS TIMESTAMP)",
          "CREATE TABLE G_LINK (CLASS_NUM INTEGER NOT NULL, SYLLABUS_NUM INTEGER NOT NULL, "
          "PRIMARY KEY (CLASS_NUM, SYLLABUS_NUM))"}) {
        QVERIFY2(ddl.exec(QLatin1String(statement)), qPrintable(ddl.lastError().text()));
    }
}

void TestSqlQuery::cleanup()
{
    m_fixture.reset();
}

void TestSqlQuery::bindingRules_data()
{
    // The call is a keyword that bindingRules turns into one bind call, the column is the one read
    // back, and a null variant in the third column stands for SQL NULL.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");

    const QVariant null;
    QTest::newRow("int 0, NULL if 0") << "int 0 null" << "V_INT" << null;
    // The same 0 as in the row above, but without the flag: a 0 turns into NULL on request only.
    QTest::newRow("int 0, kept") << "int 0" << "V_INT" << QVariant(0);
    QTest::newRow("int 5, NULL if 0") << "int 5 null" << "V_INT" << QVariant(5);
    QTest::newRow("bool true") << "bool true" << "V_INT" << QVariant(1);
    QTest::newRow("bool false") << "bool false" << "V_INT" << QVariant(0);
    QTest::newRow("bool false, NULL if false") << "bool false null" << "V_INT" << null;
    QTest::newRow("bool true, NULL if false") << "bool true null" << "V_INT" << QVariant(1);
    QTest::newRow("empty text, kept") << "string empty" << "V_TEXT" << QVariant(QString(""));
    // A null QString without the flag is stored as empty text and not as NULL, so it ends up like
    // the row above.
    QTest::newRow("null text, kept") << "string null" << "V_TEXT" << QVariant(QString(""));
    QTest::newRow("empty text, NULL if empty") << "string empty null" << "V_TEXT" << null;
    // The call binds 30 February 2024, which QDate holds as an invalid date. It becomes NULL
    // although the flag that forces NULL is false.
    QTest::newRow("invalid date") << "date invalid" << "V_DATE" << null;
    QTest::newRow("date forced NULL") << "date forced" << "V_DATE" << null;
    QTest::newRow("date") << "date" << "V_DATE" << QVariant(QDate(2024, 2, 29));
    QTest::newRow("null date and time") << "datetime null" << "V_TS" << null;
    QTest::newRow("name without colon") << "value plain name" << "V_INT" << QVariant(7);
}

void TestSqlQuery::bindingRules()
{
    QFETCH(QString, call);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);

    TTaskResult result;
    TSqlQuery query(m_fixture->database());
    QVERIFY(query.prepare(result, QStringLiteral("INSERT INTO T_BIND (ID, V_INT, V_TEXT, V_DATE, "
                                                 "V_TS) VALUES (1, :V_INT, :V_TEXT, :V_DATE, "
                                                 ":V_TS)")));
    // Each parameter first gets a value that is not NULL. A NULL read back later must then come
    // from the call under test and not from a parameter nobody bound.
    for (const char *name : {":V_INT", ":V_TEXT", ":V_DATE", ":V_TS"})
        query.bindValue(QLatin1String(name), 99);
    // The 99 does not fit a date or a timestamp column, so these two are bound again. Binding a
    // name twice replaces the earlier value, which is also how the call under test takes effect.
    query.bindValue(QStringLiteral(":V_DATE"), QDate(2000, 1, 1));
    query.bindValue(QStringLiteral(":V_TS"), QDateTime(QDate(2000, 1, 1), QTime(1, 0)));

    // The row "int 0" passes its name with the colon and the others without it; both spellings
    // must reach the same parameter.
    if (call == QLatin1String("int 0 null"))
        query.bindInt(QStringLiteral("V_INT"), 0, true, 0);
    else if (call == QLatin1String("int 0"))
        query.bindInt(QStringLiteral(":V_INT"), 0, false, 0);
    else if (call == QLatin1String("int 5 null"))
        query.bindInt(QStringLiteral("V_INT"), 5, true, 0);
    else if (call == QLatin1String("bool true"))
        query.bindBool(QStringLiteral("V_INT"), true, false, false);
    else if (call == QLatin1String("bool false"))
        query.bindBool(QStringLiteral("V_INT"), false, false, false);
    else if (call == QLatin1String("bool false null"))
        query.bindBool(QStringLiteral("V_INT"), false, true, false);
    else if (call == QLatin1String("bool true null"))
        query.bindBool(QStringLiteral("V_INT"), true, true, false);
    else if (call == QLatin1String("string empty"))
        query.bindString(QStringLiteral("V_TEXT"), QStringLiteral(""), false);
    else if (call == QLatin1String("string null"))
        query.bindString(QStringLiteral("V_TEXT"), QString(), false);
    else if (call == QLatin1String("string empty null"))
        query.bindString(QStringLiteral("V_TEXT"), QStringLiteral(""), true);
    else if (call == QLatin1String("date invalid"))
        query.bindDate(QStringLiteral("V_DATE"), QDate(2024, 2, 30), false);
    else if (call == QLatin1String("date forced"))
        query.bindDate(QStringLiteral("V_DATE"), QDate(2024, 2, 29), true);
    else if (call == QLatin1String("date"))
        query.bindDate(QStringLiteral("V_DATE"), QDate(2024, 2, 29), false);
    else if (call == QLatin1String("datetime null"))
        query.bindDateTime(QStringLiteral("V_TS"), QDateTime(), false);
    else if (call == QLatin1String("value plain name"))
        query.bindValue(QStringLiteral("V_INT"), 7);
    // Runs the statement prepared above with the values bound last. The full text of the result is
    // shown when the insert fails.
    QVERIFY2(query.exec(result), qPrintable(result.fullText()));

    QVERIFY(query.exec(result, QStringLiteral("SELECT %1 FROM T_BIND").arg(column)));
    QVERIFY(query.next());
    // NULL is checked apart from the value. For "int 0, kept" isNull must be false and the value
    // 0; for "int 0, NULL if 0" isNull must be true and the value is not compared at all.
    QCOMPARE(query.isNull(0), stored.isNull());
    if (!stored.isNull())
        QCOMPARE(query.value(0), stored);
}

void TestSqlQuery::readersConvertAndFindNamesInAnyCase()
{
    TTaskResult result;
    TSqlQuery query(m_fixture->database());
    QVERIFY(query.exec(result, QStringLiteral("INSERT INTO T_BIND (ID, V_INT, V_TEXT, V_DATE) "
                                              "VALUES (1, 2, 'x', '2024-02-29')")));
    // Row 2 fills the key alone, so its other columns are NULL. ORDER BY in the next query makes
    // sure that it is read second.
    QVERIFY(query.exec(result, QStringLiteral("INSERT INTO T_BIND (ID) VALUES (2)")));
    QVERIFY(query.exec(result, QStringLiteral("SELECT * FROM T_BIND ORDER BY ID")));

    QVERIFY(query.next());
    // The stored 2 is neither 0 nor 1 and still counts as true.
    QCOMPARE(query.valueBool(QStringLiteral("V_INT")), true);
    // Firebird keeps unquoted names in upper case, so the result calls this column V_INT; the
    // reader must find it from lower and mixed case too.
    QCOMPARE(query.valueInt(QStringLiteral("v_int")), 2);
    QCOMPARE(query.valueString(QStringLiteral("V_Text")), QStringLiteral("x"));
    QCOMPARE(query.valueDate(QStringLiteral("V_DATE")), QDate(2024, 2, 29));
    // Positions count from 0: ID is 0 and V_INT is 1.
    QCOMPARE(query.valueIntAt(1), 2);

    QVERIFY(query.next());
    // From here the columns are NULL and the typed readers give false, 0, empty text and an
    // invalid date. A caller that must tell a NULL from a stored 0 has to use the variant or
    // isNull.
    QCOMPARE(query.valueBool(QStringLiteral("V_INT")), false);
    QCOMPARE(query.valueInt(QStringLiteral("V_INT")), 0);
    QCOMPARE(query.valueString(QStringLiteral("V_TEXT")), QString());
    QVERIFY(!query.valueDate(QStringLiteral("V_DATE")).isValid());
    QVERIFY(query.valueVariant(QStringLiteral("V_TS")).isNull());
    QCOMPARE(query.database().connectionName(), m_fixture->connectionName());
}

void TestSqlQuery::utcReaderMarksWithoutShifting()
{
    TTaskResult result;
    TSqlQuery query(m_fixture->database());
    QVERIFY(query.exec(result, QStringLiteral("INSERT INTO T_BIND (ID, V_TS) "
                                              "VALUES (1, '2024-03-01 10:00:00')")));
    QVERIFY(query.exec(result, QStringLiteral("SELECT V_TS FROM T_BIND")));
    QVERIFY(query.next());
    // The column holds 10:00 without a time zone. The reader labels that clock time as UTC and
    // must not convert it: on a machine one hour ahead of UTC, a conversion from local time would
    // give 09:00.
    const QDateTime utc = query.valueUtcDateTimeAt(0);
    QCOMPARE(utc.timeSpec(), Qt::UTC);
    QCOMPARE(utc.time(), QTime(10, 0));
    QCOMPARE(utc.date(), QDate(2024, 3, 1));
}

void TestSqlQuery::failuresCarryStatementText()
{
    TSqlQuery query(m_fixture->database());

    // Each of the three steps below has a result of its own, so a code left by one failure cannot
    // pass for that of the next.
    TTaskResult prepared;
    const QString insert = QStringLiteral("INSERT INTO T_BIND (ID) VALUES (:ID)");
    QVERIFY(query.prepare(prepared, insert));
    query.bindValue(QStringLiteral("ID"), 1);
    QVERIFY(query.exec(prepared));
    // The bound ID is still 1 from the first run, so the second run breaks the primary key.
    QVERIFY2(!query.exec(prepared), "the key exists");
    QCOMPARE(prepared.code(), int(TTaskResult::DatabaseError));
    QVERIFY(prepared.message().startsWith(QStringLiteral("Executing query: ")));
    // The detail is the statement as it was prepared, with :ID in it and not the bound 1.
    QCOMPARE(prepared.detail(), insert);

    TTaskResult direct;
    // A statement run directly, without prepare: T_BIND has no column of this name, and the text
    // must be reported in the same way.
    const QString select = QStringLiteral("SELECT NOTHING FROM T_BIND");
    QVERIFY(!query.exec(direct, select));
    QCOMPARE(direct.code(), int(TTaskResult::DatabaseError));
    QCOMPARE(direct.detail(), select);

    TTaskResult preparing;
    const QString broken = QStringLiteral("SELEC 1 FROM RDB$DATABASE");
    // The misspelt keyword is already refused by prepare, so the message starts with the prefix of
    // that step instead of the executing one.
    QVERIFY(!query.prepare(preparing, broken));
    QCOMPARE(preparing.code(), int(TTaskResult::DatabaseError));
    QVERIFY(preparing.message().startsWith(QStringLiteral("Preparing query: ")));
    // The prefix alone would not tell what went wrong; some text has to follow it.
    QVERIFY(preparing.message().size() > QStringLiteral("Preparing query: ").size());
    QCOMPARE(preparing.detail(), broken);
}

void TestSqlQuery::deleteWhere()
{
    TTaskResult result;
    TSqlQuery query(m_fixture->database());
    QVERIFY(query.exec(result, QStringLiteral("INSERT INTO T_BIND (ID, V_INT) VALUES (1, 5)")));
    QVERIFY(query.exec(result, QStringLiteral("INSERT INTO T_BIND (ID, V_INT) VALUES (2, 6)")));
    // Matches the row with ID 1 and must leave ID 2, whose V_INT is 6.
    QVERIFY(query.deleteWhere(result, QStringLiteral("T_BIND"), QStringLiteral("V_INT"), 5));
    // Table and column names are written into the statement, while the value 5 goes in through the
    // parameter.
    QCOMPARE(query.lastQuery(), QStringLiteral("delete from T_BIND where V_INT = :value"));
    QVERIFY2(query.deleteWhere(result, QStringLiteral("T_BIND"), QStringLiteral("V_INT"), 5),
             "deleting no row is success");
    QVERIFY(query.exec(result, QStringLiteral("SELECT ID FROM T_BIND")));
    QVERIFY(query.next());
    QCOMPARE(query.valueIntAt(0), 2);
    QVERIFY(!query.next());
    // One result went through all the calls above, and the delete that matched nothing must not
    // have turned it into a failure.
    QVERIFY(result.isOk());
}

void TestSqlQuery::replaceLinkRows()
{
    TTaskResult result;
    TSqlQuery query(m_fixture->database());
    const QString table = QStringLiteral("G_LINK");
    const QString key = QStringLiteral("CLASS_NUM");
    const QString value = QStringLiteral("SYLLABUS_NUM");
    // Reads through a query and a result of its own, so that lastQuery and the result of the call
    // under test stay as they were. The rows are sorted, which lets the lists be compared whatever
    // the order of insertion.
    auto linkedValues = [&](int classNum) {
        QList<int> values;
        TTaskResult readResult;
        TSqlQuery read(m_fixture->database());
        read.exec(readResult, QStringLiteral("SELECT SYLLABUS_NUM FROM G_LINK WHERE CLASS_NUM = %1 "
                                             "ORDER BY SYLLABUS_NUM")
                                  .arg(classNum));
        while (read.next())
            values.append(read.valueIntAt(0));
        return values;
    };

    QVERIFY(query.replaceLinkRows(result, table, key, 1, value, {3, 1, 2}));
    QVERIFY(query.replaceLinkRows(result, table, key, 2, value, {9}));
    QCOMPARE(linkedValues(1), QList<int>({1, 2, 3}));
    // The inserts come after the delete, so the statement left in the query is the insert, with
    // both values as parameters.
    QCOMPARE(query.lastQuery(), QStringLiteral("insert into G_LINK(CLASS_NUM, SYLLABUS_NUM) "
                                               "values (:v1, :v2)"));

    // An empty list removes the rows of key 1 and inserts nothing. Key 2 must keep its 9, which
    // shows that the delete is limited to the given key.
    QVERIFY(query.replaceLinkRows(result, table, key, 1, value, {}));
    QCOMPARE(linkedValues(1), QList<int>());
    QCOMPARE(linkedValues(2), QList<int>({9}));

    // The third insert repeats a key: the first two stay, as the caller's
    // transaction decides their fate.
    QVERIFY(!query.replaceLinkRows(result, table, key, 1, value, {4, 5, 4, 6}));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    // The old rows of key 1 were already gone. Of {4, 5, 4, 6} the 4 and the 5 went in, the second
    // 4 broke the key, and the 6 is missing because the work stopped there.
    QCOMPARE(linkedValues(1), QList<int>({4, 5}));
}

void TestSqlQuery::unknownColumnEndsProgram_data()
{
    QTest::addColumn<QString>("reader");
    // These names serve three times: as the row name, as the branch in readUnknownColumn and as
    // the start of the fatal message. A new reader needs the same spelling in each place.
    for (const char *reader :
         {"valueBool", "valueInt", "valueString", "valueDate", "valueDateTime", "valueVariant"})
        QTest::newRow(reader) << QString::fromLatin1(reader);
}

void TestSqlQuery::unknownColumnEndsProgram()
{
    QFETCH(QString, reader);
    QProcess child;
    // Starts this executable again; the registry builds the argument list from the option and the
    // reader's name.
    child.start(QCoreApplication::applicationFilePath(),
                TTestRegistry::childArguments({QLatin1String(unknownColumnOption), reader}));
    // Waits at most 30 seconds, so a child that hangs fails the test instead of blocking the run.
    QVERIFY(child.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    // A fatal message aborts the process, which QProcess reports as a crash. The return codes 0, 2
    // and 3 of the child would show up as a normal exit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(errors.contains(reader + QStringLiteral(": Unknown field name NO_SUCH_COLUMN")),
             qPrintable(errors));
}

static int runTest(int argc, char *argv[])
{
    // Both roles need the application object: the child to load an SQL driver plugin, the tests to
    // find their own executable and run it.
    QCoreApplication application(argc, argv);
    // Has to come before qExec, which would read the option as one of its own and refuse it. The
    // count of 3 is the program, the option and the reader's name.
    if (argc == 3 && qstrcmp(argv[1], unknownColumnOption) == 0)
        return readUnknownColumn(QString::fromLatin1(argv[2]));
    TestSqlQuery test;
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_sqlquery.moc"
