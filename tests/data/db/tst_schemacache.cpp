/*
 * Puts the schema lookups to the test against live catalogues: a Firebird database built anew for
 * each case, a driver that has no tables, and a pair of SQLite files behind one connection.
 * TSchemaCache is a process-wide singleton that finds a TDbSchema by connection name, and the free
 * schema functions take a connection and answer questions about its tables, columns and keys. A
 * schema is loaded once and then kept, so the tables and views have to exist before a case makes
 * its first lookup. Connection handles are confined to inner blocks wherever the connection is
 * removed afterwards.
 */
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "support/firebirdtestdatabase.h"
#include "support/sqlitetestfiles.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The schema cache over the catalogues of real database files.
class TestSchemaCache : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each case, and around each row of a case with
    // data, so a change made by one, such as closing the connection, cannot reach the next.
    void init();
    void cleanup();

    void firebirdColumnsInTableOrder();
    void firebirdLengths_data();
    void firebirdLengths();
    void firebirdKeysInKeyOrder();
    void missingTables();
    void viewsTakeTheKeyOfTheirTable_data();
    void viewsTakeTheKeyOfTheirTable();
    void failedCatalogueLoadIsRetried();
    void otherDriverHasNoTables();
    void twoNamesShareOneSchema();
    void sqliteIncludesViewsAndUserTables();

private:
    std::unique_ptr<FirebirdTestDatabase> m_fixture;
};

void TestSchemaCache::init()
{
    m_fixture = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    QSqlQuery ddl(m_fixture->database());
    // The tables come before the views that select from them. G_PAIR declares its key as (B, A),
    // against the order of its columns, so that key order and column order can be told apart, and
    // G_LOG has no key at all.
    for (const char *statement :
         {"CREATE TABLE G_CLASS (CLASS_NUM INTEGER NOT NULL PRIMARY KEY, "
          "CLASS_NAME VARCHAR(40) NOT NULL, NOTES BLOB SUB_TYPE TEXT, PRICE NUMERIC(9,2), "
          "CODE VARCHAR(6) CHARACTER SET ASCII, STAMP TIMESTAMP, TOTAL BIGINT, RATIO DOUBLE "
          "PRECISION, BORN DATE, FLAG BOOLEAN)",
          "CREATE TABLE G_PAIR (A INTEGER NOT NULL, B INTEGER NOT NULL, C INTEGER, "
          "CONSTRAINT PK_G_PAIR PRIMARY KEY (B, A))",
          "CREATE TABLE G_LOG (ENTRY VARCHAR(10))",
          "CREATE VIEW V_CLASS AS SELECT CLASS_NUM, CLASS_NAME FROM G_CLASS",
          "CREATE VIEW V_CLASS_NAME AS SELECT CLASS_NAME FROM G_CLASS",
          "CREATE VIEW V_PAIRS AS SELECT p.A, q.B FROM G_PAIR p JOIN G_PAIR q ON q.A = p.B"}) {
        QVERIFY2(ddl.exec(QLatin1String(statement)), qPrintable(ddl.lastError().text()));
    }
}

void TestSchemaCache::cleanup()
{
    m_fixture.reset();
}

void TestSchemaCache::firebirdColumnsInTableOrder()
{
    // The pointer is borrowed from the cache; nothing here deletes it.
    TDbSchema *schema = TSchemaCache::instance()->schemaFor(m_fixture->database());
    QVERIFY(schema);
    QCOMPARE(schema->name(), m_fixture->connectionName());
    // Table names are matched without regard to case: the lower-case name finds G_CLASS, and the
    // column names come back in the catalogue's upper case.
    const QSqlRecord record = schema->record(QStringLiteral("g_class"));
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    QCOMPARE(names, QStringList({"CLASS_NUM", "CLASS_NAME", "NOTES", "PRICE", "CODE", "STAMP",
                                 "TOTAL", "RATIO", "BORN", "FLAG"}));

    // The types below follow the declarations in init(): the text blob is expected as a byte
    // array, NUMERIC(9,2) as a double with length 9 and precision 2, and the BOOLEAN column has no
    // type mapped to it.
    QCOMPARE(record.field(0).type(), QVariant::Int);
    QCOMPARE(record.field(0).requiredStatus(), QSqlField::Required);
    QCOMPARE(record.field(1).type(), QVariant::String);
    QCOMPARE(record.field(2).type(), QVariant::ByteArray);
    QCOMPARE(record.field(2).requiredStatus(), QSqlField::Optional);
    QCOMPARE(record.field(3).type(), QVariant::Double);
    QCOMPARE(record.field(3).length(), 9);
    QCOMPARE(record.field(3).precision(), 2);
    QCOMPARE(record.field(5).type(), QVariant::DateTime);
    QCOMPARE(record.field(6).type(), QVariant::LongLong);
    QCOMPARE(record.field(7).type(), QVariant::Double);
    QCOMPARE(record.field(8).type(), QVariant::Date);
    QCOMPARE(record.field(9).type(), QVariant::Invalid);
    QCOMPARE(record.field(1).typeID(), 37);
    QVERIFY(schemaHasTable(m_fixture->database(), QStringLiteral("G_LOG")));
}

void TestSchemaCache::firebirdLengths_data()
{
    // The field length counts bytes and the column length characters. The expected pairs fit four
    // bytes to a character with the remainder dropped: 160 / 4 = 40 and 6 / 4 = 1. The blob breaks
    // the pattern, since its field length says nothing about how long its text may be.
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("fieldLength");
    QTest::addColumn<int>("columnLength");
    QTest::newRow("40 characters of UTF-8") << "CLASS_NAME" << 160 << 40;
    QTest::newRow("column name in lower case") << "class_name" << 160 << 40;
    QTest::newRow("6 bytes") << "CODE" << 6 << 1;
    QTest::newRow("text blob has no character limit") << "NOTES" << 8 << 0;
    QTest::newRow("missing column") << "NO_SUCH" << 0 << 0;
}

void TestSchemaCache::firebirdLengths()
{
    QFETCH(QString, column);
    QFETCH(int, fieldLength);
    QFETCH(int, columnLength);
    const QSqlDatabase db = m_fixture->database();
    // The two calls spell the table name in different cases on purpose, so both spellings must
    // lead to the same columns.
    QCOMPARE(schemaFieldLength(db, QStringLiteral("G_CLASS"), column), fieldLength);
    QCOMPARE(schemaColumnLength(db, QStringLiteral("g_class"), column), columnLength);
}

void TestSchemaCache::firebirdKeysInKeyOrder()
{
    const QSqlDatabase db = m_fixture->database();
    const QSqlIndex pair = schemaPrimaryIndex(db, QStringLiteral("G_PAIR"));
    QCOMPARE(pair.count(), 2);
    // Declared as PRIMARY KEY (B, A), so B comes first although A is the first column of the
    // table.
    QCOMPARE(pair.fieldName(0), QStringLiteral("B"));
    QCOMPARE(pair.fieldName(1), QStringLiteral("A"));
    // Firebird pads the names in its catalogue with blanks, hence the trimming before the
    // comparison.
    QCOMPARE(pair.name().trimmed(), QStringLiteral("PK_G_PAIR"));

    const QSqlIndex single = schemaPrimaryIndex(db, QStringLiteral("G_CLASS"));
    QCOMPARE(single.count(), 1);
    QCOMPARE(single.fieldName(0), QStringLiteral("CLASS_NUM"));

    TDbSchema *schema = TSchemaCache::instance()->schemaFor(db);
    // A table without a key gives an empty index, yet its columns are known: the two are looked up
    // independently.
    QVERIFY(schemaPrimaryIndex(db, QStringLiteral("G_LOG")).isEmpty());
    QCOMPARE(schema->record(QStringLiteral("G_LOG")).count(), 1);
}

void TestSchemaCache::missingTables()
{
    const QString table = QStringLiteral("G_MISSING");
    const QSqlDatabase db = m_fixture->database();
    TDbSchema *schema = TSchemaCache::instance()->schemaFor(db);
    QVERIFY(schema);
    // An unknown table is no error. The schema itself loads, and the lookups answer with false, an
    // empty record, an empty index and length 0.
    QVERIFY(!schemaHasTable(db, table));
    QVERIFY(schema->record(table).isEmpty());
    QVERIFY(schemaPrimaryIndex(db, table).isEmpty());
    QCOMPARE(schemaFieldLength(db, table, QStringLiteral("CLASS_NUM")), 0);
}

// A view is known with its columns; one that shows every key column of a
// single table is written through with that table's key.
void TestSchemaCache::viewsTakeTheKeyOfTheirTable_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("key");
    QTest::newRow("the key shown") << "V_CLASS" << QStringList{"CLASS_NUM", "CLASS_NAME"}
                                   << QStringList{"CLASS_NUM"};
    QTest::newRow("no key shown") << "V_CLASS_NAME" << QStringList{"CLASS_NAME"} << QStringList();
    // V_PAIRS shows columns named A and B, the same names as the key of G_PAIR, but they come from
    // two uses of that table joined together. No single row stands behind a row of the view, so it
    // gets no key.
    QTest::newRow("two tables") << "V_PAIRS" << QStringList{"A", "B"} << QStringList();
}

void TestSchemaCache::viewsTakeTheKeyOfTheirTable()
{
    QFETCH(QString, view);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, key);
    const QSqlDatabase db = m_fixture->database();
    QVERIFY(schemaHasTable(db, view));
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(db);
    QVERIFY(schema);
    const QSqlRecord record = schema->record(view);
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    QCOMPARE(names, columns);
    const QSqlIndex index = schemaPrimaryIndex(db, view);
    QStringList keyNames;
    for (int i = 0; i < index.count(); ++i)
        keyNames << index.fieldName(i);
    QCOMPARE(keyNames, key);
    // A column seen through a view has the length of the table's column: 160 for CLASS_NAME in
    // V_CLASS and V_CLASS_NAME. V_PAIRS has no such column and gives 0, like a missing column of a
    // table.
    QCOMPARE(schemaFieldLength(db, view, QStringLiteral("CLASS_NAME")),
             columns.contains(QStringLiteral("CLASS_NAME"))
                 ? schemaFieldLength(db, QStringLiteral("G_CLASS"), QStringLiteral("CLASS_NAME"))
                 : 0);
}

void TestSchemaCache::failedCatalogueLoadIsRetried()
{
    // A QSqlDatabase is a handle, and copies share the connection, so closing this one closes the
    // fixture's connection too.
    QSqlDatabase db = m_fixture->database();
    db.close();
    // One warning for each of the three lookups made while the connection is closed. Qt Test fails
    // a case when an expected message does not arrive, so this also shows that a failed load is
    // tried again and not remembered.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::exec: database not open");
    QVERIFY(!TSchemaCache::instance()->schemaFor(db));
    QVERIFY(!schemaHasTable(db, QStringLiteral("G_CLASS")));

    TTaskResult result;
    TSqlQuery query(db);
    QVERIFY(!query.prepareInsert(result, QStringLiteral("G_CLASS")));
    QCOMPARE(result.message(), QStringLiteral("prepareInsert G_CLASS: No schema for connectionName "
                                              "'%1'")
                                   .arg(m_fixture->connectionName()));

    // Reopened under the same name, the connection must now get its schema, in spite of the
    // failures before.
    QVERIFY(db.open());
    QVERIFY(schemaHasTable(db, QStringLiteral("G_CLASS")));
}

void TestSchemaCache::otherDriverHasNoTables()
{
    const QString name = QStringLiteral("other-driver");
    {
        // The connection takes ownership of the driver object. Since it was given an object and
        // not the name of a driver type, its driver name is empty, and the cache still has to
        // return a schema, one without tables.
        QSqlDatabase other = QSqlDatabase::addDatabase(new THttpIBase::Driver, name);
        QCOMPARE(other.driverName(), QString());
        TDbSchema *schema = TSchemaCache::instance()->schemaFor(other);
        QVERIFY(schema);
        QVERIFY(!schema->hasTable(QStringLiteral("G_CLASS")));
    }
    // Removed after the block has ended, because Qt warns when a connection is removed while
    // handles to it are still alive.
    QSqlDatabase::removeDatabase(name);
}

void TestSchemaCache::twoNamesShareOneSchema()
{
    const QSqlDatabase db = m_fixture->database();
    const QString mainName = FirebirdTestDatabase::uniqueConnectionName();
    {
        // The main connection need not even be open: its name is all it lends.
        QSqlDatabase main = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), mainName);
        // From here on both names lead to the same schema object, as the comparison of the two
        // pointers shows.
        schemaAddConnection(db, main, 1);
        TDbSchema *schema = TSchemaCache::instance()->schemaFor(db);
        QCOMPARE(TSchemaCache::instance()->schemaFor(main), schema);
        QVERIFY(schemaHasTable(main, QStringLiteral("G_PAIR")));

        // Two refusals: a name that is already taken, even when it is offered with the schema it
        // already stands for, and a schema that the cache did not make itself.
        QVERIFY(!TSchemaCache::instance()->addName(mainName, schema));
        TDbSchema foreign;
        QVERIFY(!TSchemaCache::instance()->addName(QStringLiteral("unused name"), &foreign));

        // Loaded once and kept: a table made afterwards is not seen.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE G_LATER (ID INTEGER)")));
        QVERIFY(!schemaHasTable(db, QStringLiteral("G_LATER")));
    }
    QSqlDatabase::removeDatabase(mainName);
}

void TestSchemaCache::sqliteIncludesViewsAndUserTables()
{
    SqliteTestFiles files;
    QVERIFY(files.isValid());
    // create() returns the error text, so an empty string means that the file was made.
    QCOMPARE(SqliteTestFiles::create(files.dataFilePath(),
                                     {QStringLiteral("CREATE TABLE C_CONTENT (ID INTEGER PRIMARY "
                                                     "KEY, TITLE VARCHAR(40))"),
                                      QStringLiteral("CREATE VIEW V_CONTENT AS SELECT ID FROM "
                                                     "C_CONTENT")}),
             QString());
    QCOMPARE(SqliteTestFiles::create(files.userFilePath(),
                                     {QStringLiteral("CREATE TABLE G_OWN (A INTEGER, B TEXT, "
                                                     "PRIMARY KEY (B, A))")}),
             QString());
    const QString name = QStringLiteral("sqlite-schema");
    {
        QSqlDatabase db;
        TTaskResult result;
        // One connection covers both files: the table and view of the data file and the table of
        // the user file must all be found through it.
        QVERIFY2(TDatabase::addSqliteConnection(db, result, name, files.dataFilePath(),
                                                files.userFilePath()),
                 qPrintable(result.fullText()));
        QVERIFY(schemaHasTable(db, QStringLiteral("C_CONTENT")));
        QVERIFY(schemaHasTable(db, QStringLiteral("V_CONTENT")));
        QVERIFY(schemaHasTable(db, QStringLiteral("G_OWN")));
        // The driver gives no text lengths: no limit is known.
        QCOMPARE(schemaFieldLength(db, QStringLiteral("C_CONTENT"), QStringLiteral("TITLE")), -1);
        QCOMPARE(schemaColumnLength(db, QStringLiteral("C_CONTENT"), QStringLiteral("TITLE")), 0);
        // The key of G_OWN is made of both its columns, so the index and the record each have two
        // fields.
        const QSqlIndex key = schemaPrimaryIndex(db, QStringLiteral("G_OWN"));
        QCOMPARE(key.count(), 2);
        QCOMPARE(TSchemaCache::instance()->schemaFor(db)->record(QStringLiteral("G_OWN")).count(), 2);
        // Closed before the handle goes and the connection is removed, so that the files are no
        // longer in use when their holder is destroyed.
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

KORVEL_TEST_GUILESS_MAIN(TestSchemaCache)
#include "tst_schemacache.moc"
