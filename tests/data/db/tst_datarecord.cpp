/*
 * Tests how records, record lists and queries write to real Firebird and SQLite files through
 * generated statements. A small record class logs its saves and its destruction, so that the tests
 * can check the order in which a list works and when it lets a record go. Records carry the flags
 * isNew, modified and deleted; a save acts on them and clears them, and a rollback brings them
 * back so that the same list can be saved again. Each test opens its own fresh database, and most
 * outcomes are compared with the rows read back from it.
 */
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/datarecord.h"
#include "data/db/datarecordlist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "support/firebirdtestdatabase.h"
#include "support/sqlitetestfiles.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QTest>

namespace {

// A row of G_THING; NOTE never enters the generic statements.
class TThing : public TDataRecord
{
public:
    // The log is optional and belongs to the caller. It must outlive the record, because the
    // destructor still writes to it; the tests therefore declare the log before the list or record
    // that uses it.
    TThing(int number, const QString &name, int amount, QStringList *log = nullptr)
        : number(number), name(name), amount(amount), m_log(log)
    {
    }
    ~TThing() override
    {
        if (m_log)
            m_log->append(QStringLiteral("~") + name);
    }

    bool save(TTaskResult &result, TSqlQuery &query) override
    {
        // Noted before the base class runs, so the log also shows a save that fails or that needs
        // no statement.
        if (m_log)
            m_log->append(name);
        return TDataRecord::save(result, query);
    }
    // This text ends up in the message of a failed save, as in G_THING key=17.
    QString keyText() const override { return QString::number(number); }
    QString tableName() const override { return table; }
    QStringList excludedColumns() const override { return {QStringLiteral("NOTE")}; }
    void bindValues(TSqlQuery &query, bool keyOnly) const override
    {
        // Deletions ask for the key alone. The flag is mutable because binding is a const
        // operation on the record.
        lastKeyOnly = keyOnly;
        query.bindInt(QStringLiteral("THING_NUM"), number);
        if (keyOnly)
            return;
        query.bindString(QStringLiteral("NAME"), name);
        query.bindInt(QStringLiteral("AMOUNT"), amount);
        // NOTE is bound although the statements leave it out. Binding a name the statement lacks
        // must do no harm, and storedRows() would show a note if the value got through.
        query.bindString(QStringLiteral("NOTE"), QStringLiteral("never written"));
    }

    int number;
    QString name;
    int amount;
    // A field and not a constant, so that a test can point one record at a missing table and make
    // its save fail.
    QString table = QStringLiteral("G_THING");
    mutable bool lastKeyOnly = false;

private:
    QStringList *m_log;
};

using TThingList = TDataRecordList<TThing>;

// The check on AMOUNT lets a test provoke a failing write with a negative number. New keys are
// read from views named ID_ and the table; ID_G_ZERO yields 0 and ID_G_EMPTY yields no row, for
// the two ways a key look-up can go wrong.
const QStringList firebirdSchema = {
    QStringLiteral("CREATE TABLE G_THING (THING_NUM INTEGER NOT NULL PRIMARY KEY, "
                   "NAME VARCHAR(40) NOT NULL, AMOUNT INTEGER CHECK (AMOUNT >= 0), "
                   "NOTE VARCHAR(20))"),
    QStringLiteral("CREATE TABLE G_KEYONLY (A INTEGER NOT NULL, B INTEGER NOT NULL, "
                   "PRIMARY KEY (A, B))"),
    QStringLiteral("CREATE SEQUENCE GEN_G_THING"),
    QStringLiteral("CREATE VIEW ID_G_THING (ID) AS "
                   "SELECT NEXT VALUE FOR GEN_G_THING FROM RDB$DATABASE"),
    QStringLiteral("CREATE VIEW ID_G_ZERO (ID) AS SELECT 0 FROM RDB$DATABASE"),
    QStringLiteral("CREATE VIEW ID_G_EMPTY (ID) AS SELECT 1 FROM RDB$DATABASE WHERE 1 = 0"),
};

// There are no ID_ views here. AUTOINCREMENT makes SQLite keep the highest key of the table in
// sqlite_sequence, from which the key tests start.
const QStringList sqliteUserSchema = {
    QStringLiteral("CREATE TABLE G_THING (THING_NUM INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "NAME VARCHAR(40) NOT NULL, AMOUNT INTEGER CHECK (AMOUNT >= 0), "
                   "NOTE VARCHAR(20))"),
    QStringLiteral("CREATE TABLE G_KEYONLY (A INTEGER NOT NULL, B INTEGER NOT NULL, "
                   "PRIMARY KEY (A, B))"),
};

} // namespace

// Records saved through the generic statements on real database files of
// both kinds the program writes to.
class TestDataRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertReadUpdateDelete_data();
    void insertReadUpdateDelete();
    void upsertMatchesDriver_data();
    void upsertMatchesDriver();
    void excludedAndKeyColumns_data();
    void excludedAndKeyColumns();
    void statementFailureMessages_data();
    void statementFailureMessages();
    void failedSaveNamesTableAndKey_data();
    void failedSaveNamesTableAndKey();
    void recordsWithoutWorkRunNoStatement();
    void firebirdKeysAreFresh();
    void firebirdKeyFailures_data();
    void firebirdKeyFailures();
    void sqliteKeysStartAtTheSchoolsNumbers_data();
    void sqliteKeysStartAtTheSchoolsNumbers();
    void sqliteKeysAreReservedOneByOne();
    void listSavesDeletionsFirst();
    void listStopsAtFailedDeletion();
    void newAndDeletedRecordLeavesList();
    void clearingOwningAndNonOwningLists();
    void saveRetriedAfterRollbackWrites_data();
    void saveRetriedAfterRollbackWrites();
    void deletionRetriedAfterRollbackWrites_data();
    void deletionRetriedAfterRollbackWrites();

private:
    void addBackendRows();
    void openBackend(const QString &backend);
    QStringList storedRows();

    std::unique_ptr<FirebirdTestDatabase> m_firebird;
    std::unique_ptr<SqliteTestFiles> m_sqliteFiles;
    QString m_sqliteName;
    // A handle to the connection of the current test. It must be reset before the connection is
    // removed, or Qt warns that the connection is still in use.
    QSqlDatabase m_db;
};

void TestDataRecord::init()
{
    m_db = QSqlDatabase();
    m_firebird.reset();
    m_sqliteFiles.reset();
}

// The order matters: first the handle goes, then the Firebird fixture, then the SQLite connection,
// and the SQLite files last, when nothing has them open any more. An empty name means that the
// test did not use SQLite.
void TestDataRecord::cleanup()
{
    m_db = QSqlDatabase();
    m_firebird.reset();
    if (!m_sqliteName.isEmpty()) {
        QSqlDatabase::database(m_sqliteName, false).close();
        QSqlDatabase::removeDatabase(m_sqliteName);
        m_sqliteName.clear();
    }
    m_sqliteFiles.reset();
}

void TestDataRecord::addBackendRows()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("firebird") << "firebird";
    QTest::newRow("sqlite") << "sqlite";
}

// Leaves m_db as an open connection with the test tables in it. The tests name the tables without
// a prefix on both backends.
void TestDataRecord::openBackend(const QString &backend)
{
    if (backend == QLatin1String("firebird")) {
        m_firebird = std::make_unique<FirebirdTestDatabase>();
        QVERIFY2(m_firebird->isValid(), qPrintable(m_firebird->errorText()));
        m_db = m_firebird->database();
        // The statements run in list order, because the view ID_G_THING reads the sequence created
        // just before it.
        QSqlQuery ddl(m_db);
        for (const QString &statement : firebirdSchema)
            QVERIFY2(ddl.exec(statement), qPrintable(ddl.lastError().text()));
        return;
    }
    // The counter gives each test a connection name of its own, sqlite1, sqlite2 and so on.
    static int count = 0;
    m_sqliteName = QStringLiteral("sqlite%1").arg(++count);
    m_sqliteFiles = std::make_unique<SqliteTestFiles>();
    QVERIFY(m_sqliteFiles->isValid());
    // The content file must not hold a G_THING, since SQLite searches the main file before
    // attached ones. As it is, the plain name leads to the table in the user file.
    QCOMPARE(SqliteTestFiles::create(m_sqliteFiles->dataFilePath(),
                                     {QStringLiteral("CREATE TABLE C_CONTENT (ID INTEGER)")}),
             QString());
    QCOMPARE(SqliteTestFiles::create(m_sqliteFiles->userFilePath(), sqliteUserSchema), QString());
    TTaskResult result;
    QVERIFY2(TDatabase::addSqliteConnection(m_db, result, m_sqliteName,
                                            m_sqliteFiles->dataFilePath(),
                                            m_sqliteFiles->userFilePath()),
             qPrintable(result.fullText()));
}

// Gives each row as number, name and amount, such as 2 B 5, with the word note added if NOTE is
// not null. A null amount reads as 0. If the query fails, the error text is the only entry, so the
// comparison in the test shows it.
QStringList TestDataRecord::storedRows()
{
    QStringList rows;
    TTaskResult result;
    TSqlQuery query(m_db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM G_THING ORDER BY THING_NUM")))
        return {result.fullText()};
    while (query.next()) {
        rows.append(QStringLiteral("%1 %2 %3%4")
                        .arg(query.valueInt(QStringLiteral("THING_NUM")))
                        .arg(query.valueString(QStringLiteral("NAME")))
                        .arg(query.valueInt(QStringLiteral("amount")))
                        .arg(query.valueVariant(QStringLiteral("NOTE")).isNull()
                                 ? QString()
                                 : QStringLiteral(" note")));
    }
    return rows;
}

void TestDataRecord::insertReadUpdateDelete_data()
{
    addBackendRows();
}

void TestDataRecord::insertReadUpdateDelete()
{
    QFETCH(QString, backend);
    openBackend(backend);
    TTaskResult result;
    TSqlQuery query(m_db);

    TThing thing(0, QStringLiteral("first"), 3);
    // The 0 given above is only a placeholder; the key has to be fetched before the save, because
    // the insert writes the key column itself.
    thing.number = thing.nextTableKey(result, query);
    QVERIFY2(thing.number >= 1, qPrintable(result.fullText()));
    thing.isNew = true;
    QVERIFY2(thing.save(result, query), qPrintable(result.fullText()));
    QCOMPARE(query.lastQuery(), QStringLiteral("INSERT INTO G_THING (THING_NUM,NAME,AMOUNT) "
                                               "VALUES (:THING_NUM,:NAME,:AMOUNT)"));
    // No transaction is open here, so the write is final and the flags are cleared at once.
    QVERIFY(!thing.isDirty());
    QCOMPARE(storedRows(), QStringList{QStringLiteral("%1 first 3").arg(thing.number)});

    thing.name = QStringLiteral("second");
    thing.amount = 4;
    thing.modified = true;
    QVERIFY2(thing.save(result, query), qPrintable(result.fullText()));
    // The key column appears only in the condition and never among the values set. The comparison
    // is exact, including the two blanks after where.
    QCOMPARE(query.lastQuery(), QStringLiteral("update G_THING set NAME = :NAME, AMOUNT = :AMOUNT "
                                               "where  THING_NUM = :THING_NUM"));
    QCOMPARE(storedRows(), QStringList{QStringLiteral("%1 second 4").arg(thing.number)});

    thing.deleted = true;
    QVERIFY2(thing.save(result, query), qPrintable(result.fullText()));
    QCOMPARE(query.lastQuery(), QStringLiteral("delete from G_THING where THING_NUM = :THING_NUM"));
    // The deletion has bound nothing but the key.
    QVERIFY(thing.lastKeyOnly);
    QCOMPARE(storedRows(), QStringList());
    QVERIFY(result.isOk());
}

void TestDataRecord::upsertMatchesDriver_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("matching");
    // Firebird matches by the key, which a view through which rows are
    // written does not declare.
    QTest::newRow("firebird") << "firebird" << "UPDATE OR INSERT " << " MATCHING (THING_NUM)";
    QTest::newRow("sqlite") << "sqlite" << "INSERT OR REPLACE " << "";
}

void TestDataRecord::upsertMatchesDriver()
{
    QFETCH(QString, backend);
    QFETCH(QString, verb);
    QFETCH(QString, matching);
    openBackend(backend);
    TTaskResult result;
    TSqlQuery query(m_db);
    // Both rounds write key 5. The first inserts the row and the second overwrites it, so one row
    // named after remains.
    for (const QString &name : {QStringLiteral("before"), QStringLiteral("after")}) {
        QVERIFY2(query.prepareInsert(result, QStringLiteral("G_THING"), true,
                                     {QStringLiteral("NOTE")}),
                 qPrintable(result.fullText()));
        // The temporary record serves only to bind the values; its own save is not involved.
        TThing(5, name, 1).bindValues(query, false);
        QVERIFY2(query.exec(result), qPrintable(result.fullText()));
    }
    QCOMPARE(query.lastQuery(), verb
                                    + QStringLiteral("INTO G_THING (THING_NUM,NAME,AMOUNT) "
                                                     "VALUES (:THING_NUM,:NAME,:AMOUNT)")
                                    + matching);
    QCOMPARE(storedRows(), QStringList{QStringLiteral("5 after 1")});
}

void TestDataRecord::excludedAndKeyColumns_data()
{
    addBackendRows();
}

void TestDataRecord::excludedAndKeyColumns()
{
    QFETCH(QString, backend);
    openBackend(backend);
    TTaskResult result;
    TSqlQuery query(m_db);
    // A key column among the excluded still selects the row.
    QVERIFY(query.prepareUpdate(result, QStringLiteral("g_thing"),
                                {QStringLiteral("THING_NUM"), QStringLiteral("NOTE"),
                                 QStringLiteral("AMOUNT")}));
    // The table name is used as the caller wrote it, while the column names come from the
    // database.
    QCOMPARE(query.lastQuery(),
             QStringLiteral("update g_thing set NAME = :NAME where  THING_NUM = :THING_NUM"));
    // Excluded names must match the column's case: NAME is left out, but amount does not match
    // AMOUNT, which stays in the statement.
    QVERIFY(query.prepareInsert(result, QStringLiteral("G_THING"), false,
                                {QStringLiteral("NAME"), QStringLiteral("amount")}));
    QCOMPARE(query.lastQuery(), QStringLiteral("INSERT INTO G_THING (THING_NUM,AMOUNT,NOTE) "
                                               "VALUES (:THING_NUM,:AMOUNT,:NOTE)"));
    // A key of two columns needs a condition on both, or the deletion would take other rows with
    // it.
    QVERIFY(query.prepareDelete(result, QStringLiteral("G_KEYONLY")));
    QCOMPARE(query.lastQuery(), QStringLiteral("delete from G_KEYONLY where A = :A and B = :B"));
    QVERIFY(result.isOk());
}

// Each operation has its own message. For an update, a missing table and a table with nothing but
// key columns end in the same one, as neither leaves anything to set.
void TestDataRecord::statementFailureMessages_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    for (const char *backend : {"firebird", "sqlite"}) {
        const QString name = QLatin1String(backend);
        QTest::addRow("%s insert into missing table", backend)
            << name << "insert" << "G_MISSING"
            << "prepareInsert G_MISSING: Not in database, or does not have primary key.";
        QTest::addRow("%s delete from missing table", backend)
            << name << "delete" << "G_MISSING"
            << "prepareDelete G_MISSING: No primary key fields in schema";
        QTest::addRow("%s update of missing table", backend)
            << name << "update" << "G_MISSING"
            << "prepareUpdate G_MISSING: No primary key fields, or no data fields to update";
        QTest::addRow("%s update of key-only table", backend)
            << name << "update" << "G_KEYONLY"
            << "prepareUpdate G_KEYONLY: No primary key fields, or no data fields to update";
    }
}

void TestDataRecord::statementFailureMessages()
{
    QFETCH(QString, backend);
    QFETCH(QString, operation);
    QFETCH(QString, table);
    QFETCH(QString, message);
    openBackend(backend);
    TTaskResult result;
    TSqlQuery query(m_db);
    bool ok = true;
    if (operation == QLatin1String("insert"))
        ok = query.prepareInsert(result, table);
    else if (operation == QLatin1String("delete"))
        ok = query.prepareDelete(result, table);
    else
        ok = query.prepareUpdate(result, table);
    QVERIFY(!ok);
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QCOMPARE(result.message(), message);
    // The failure is found while the statement is being built, and the detail stays empty. A
    // failed key look-up, in contrast, gives its SELECT there.
    QCOMPARE(result.detail(), QString());
}

void TestDataRecord::failedSaveNamesTableAndKey_data()
{
    addBackendRows();
}

void TestDataRecord::failedSaveNamesTableAndKey()
{
    QFETCH(QString, backend);
    openBackend(backend);
    TTaskResult result;
    TSqlQuery query(m_db);
    // The amount -1 breaks the check constraint, so the statement is prepared without trouble and
    // fails only when it is executed.
    TThing negative(17, QStringLiteral("negative"), -1);
    negative.isNew = true;
    QVERIFY(!negative.save(result, query));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY2(result.message().startsWith(QStringLiteral("Executing query: ")),
             qPrintable(result.message()));
    // The record adds its table and key to the query's message, which tells the user which row of
    // a longer list was refused.
    QVERIFY2(result.message().endsWith(QStringLiteral("\nG_THING key=17")),
             qPrintable(result.message()));
    QVERIFY2(negative.isNew, "a failed save keeps its flags");
    QCOMPARE(storedRows(), QStringList());
}

// An unchanged record has nothing to write, and one that is both new and deleted was never stored.
// The empty lastQuery() shows that no statement was run for either, and the second still loses its
// flags.
void TestDataRecord::recordsWithoutWorkRunNoStatement()
{
    openBackend(QStringLiteral("firebird"));
    TTaskResult result;
    TSqlQuery query(m_db);
    TThing clean(1, QStringLiteral("clean"), 1);
    TThing gone(2, QStringLiteral("gone"), 1);
    gone.isNew = true;
    gone.deleted = true;
    QVERIFY(clean.save(result, query));
    QVERIFY(gone.save(result, query));
    QCOMPARE(query.lastQuery(), QString());
    QVERIFY(!gone.isDirty());
    QVERIFY(result.isOk());
}

void TestDataRecord::firebirdKeysAreFresh()
{
    openBackend(QStringLiteral("firebird"));
    TTaskResult result;
    TSqlQuery query(m_db);
    // Each look-up advances the sequence, even though no row is saved in between. The test asks
    // for different keys and not for consecutive ones.
    const int first = query.getTableKey(result, QStringLiteral("G_THING"));
    const int second = query.getTableKey(result, QStringLiteral("G_THING"));
    QVERIFY2(first >= 1, qPrintable(result.fullText()));
    QVERIFY(second >= 1);
    QVERIFY(first != second);
}

// Keys start at 1, so a 0 from the view is refused just like a missing row.
void TestDataRecord::firebirdKeyFailures_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero") << "G_ZERO" << "getTableKey: Invalid value 0 returned.";
    QTest::newRow("no row") << "G_EMPTY" << "getTableKey: Next failed.";
}

void TestDataRecord::firebirdKeyFailures()
{
    QFETCH(QString, table);
    QFETCH(QString, message);
    openBackend(QStringLiteral("firebird"));
    TTaskResult result;
    TSqlQuery query(m_db);
    // The value -1 stands for failure, so callers can test for a key of at least 1.
    QCOMPARE(query.getTableKey(result, table), -1);
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.detail(), QStringLiteral("SELECT * FROM ID_") + table);

    // A missing view fails in the engine itself, whose wording is its own, so only the return
    // value and the error code are compared.
    TTaskResult missing;
    QCOMPARE(query.getTableKey(missing, QStringLiteral("G_MISSING")), -1);
    QCOMPARE(missing.code(), int(TTaskResult::DatabaseError));
}

// The key is one above the stored sequence but at least 1000000: a sequence of 41 would give 42
// and is raised to 1000000, while 1000041 gives 1000042. The -1 in the first row means that no
// sequence entry is written.
void TestDataRecord::sqliteKeysStartAtTheSchoolsNumbers_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("key");
    QTest::newRow("no row saved yet") << -1 << 1000000;
    QTest::newRow("sequence below the school's numbers") << 41 << 1000000;
    QTest::newRow("sequence among the school's numbers") << 1000041 << 1000042;
}

// The first key of a table is the first number of the school's own rows,
// or above the highest key the user file has ever given the table.
void TestDataRecord::sqliteKeysStartAtTheSchoolsNumbers()
{
    QFETCH(int, sequence);
    QFETCH(int, key);
    openBackend(QStringLiteral("sqlite"));
    TTaskResult result;
    TSqlQuery query(m_db);
    // The entry is written straight into SQLite's own table, which puts the sequence at a chosen
    // number without saving any rows.
    if (sequence >= 0) {
        QVERIFY(query.exec(result, QStringLiteral("INSERT INTO userdata.sqlite_sequence (name, seq) "
                                                  "VALUES ('G_THING', %1)")
                                       .arg(sequence)));
    }
    QCOMPARE(query.getTableKey(result, QStringLiteral("G_THING")), key);
    QVERIFY2(result.isOk(), qPrintable(result.fullText()));
}

// Every look-up reserves its key, also on a second connection to the same
// files, so rows made before any of them is saved all save.
void TestDataRecord::sqliteKeysAreReservedOneByOne()
{
    openBackend(QStringLiteral("sqlite"));
    TTaskResult result;
    QSqlDatabase second;
    const QString secondName = m_sqliteName + QStringLiteral("b");
    QVERIFY2(TDatabase::cloneSqliteConnection(second, result, m_db, secondName,
                                              m_sqliteFiles->userFilePath()),
             qPrintable(result.fullText()));
    QList<int> keys;
    {
        // The queries live in a block of their own, because they must be gone before the second
        // connection is closed and removed.
        TSqlQuery query(m_db);
        TSqlQuery other(second);
        // The keys are asked for in turn on two connections, so a count kept per connection would
        // give 1000000 twice. The last name contains a quotation mark and SQL text; it must be
        // taken as a whole as the name of another table, which starts again at 1000000.
        keys << query.getTableKey(result, QStringLiteral("G_THING"))
             << other.getTableKey(result, QStringLiteral("G_THING"))
             << query.getTableKey(result, QStringLiteral("G_THING"))
             << query.getTableKey(result, QStringLiteral("G_THING\" OR 1=1 --"));
    }
    second.close();
    second = QSqlDatabase();
    QSqlDatabase::removeDatabase(secondName);
    QVERIFY2(result.isOk(), qPrintable(result.fullText()));
    QCOMPARE(keys, QList<int>({1000000, 1000001, 1000002, 1000000}));

    TSqlQuery query(m_db);
    // Only the first three keys belong to G_THING; the fourth came from the other name.
    for (int i = 0; i < 3; ++i) {
        TThing thing(keys.at(i), QStringLiteral("new %1").arg(i), 0);
        thing.isNew = true;
        QVERIFY2(thing.save(result, query), qPrintable(result.fullText()));
    }
    QCOMPARE(storedRows(), QStringList({"1000000 new 0 0", "1000001 new 1 0", "1000002 new 2 0"}));
    // Saving the rows has neither used up further keys nor given any back, so the next one follows
    // 1000002 directly.
    QCOMPARE(query.getTableKey(result, QStringLiteral("G_THING")), 1000003);
}

// Deletions come first, so that a row about to go cannot stand in the way of one being written.
void TestDataRecord::listSavesDeletionsFirst()
{
    openBackend(QStringLiteral("firebird"));
    QVERIFY(QSqlQuery(m_db).exec(QStringLiteral("INSERT INTO G_THING (THING_NUM, NAME) "
                                                 "SELECT 1, 'A' FROM RDB$DATABASE UNION ALL "
                                                 "SELECT 2, 'B' FROM RDB$DATABASE UNION ALL "
                                                 "SELECT 3, 'C' FROM RDB$DATABASE")));
    QStringList log;
    TThingList list;
    list.append(new TThing(1, QStringLiteral("A"), 0, &log));
    list.append(new TThing(2, QStringLiteral("B"), 5, &log));
    list.append(new TThing(3, QStringLiteral("C"), 0, &log));
    list[0]->deleted = true;
    list[1]->modified = true;
    list[2]->deleted = true;

    TTaskResult result;
    TSqlQuery query(m_db);
    QVERIFY2(list.save(result, query), qPrintable(result.fullText()));
    // Deletions run from the back of the list, so C goes before A. With no transaction open, each
    // record is destroyed right after its row is deleted; B is saved once both are gone.
    QCOMPARE(log, QStringList({QStringLiteral("C"), QStringLiteral("~C"), QStringLiteral("A"),
                               QStringLiteral("~A"), QStringLiteral("B")}));
    QCOMPARE(list.count(), 1);
    QCOMPARE(storedRows(), QStringList{QStringLiteral("2 B 5")});
}

void TestDataRecord::listStopsAtFailedDeletion()
{
    openBackend(QStringLiteral("firebird"));
    QStringList log;
    TThingList list;
    list.append(new TThing(1, QStringLiteral("A"), 0, &log));
    list.append(new TThing(2, QStringLiteral("B"), 5, &log));
    list.append(new TThing(3, QStringLiteral("C"), 0, &log));
    list[0]->deleted = true;
    list[1]->isNew = true;
    list[2]->deleted = true;
    // C is the first deletion to be tried, since the list works from the back, and its table does
    // not exist.
    list[2]->table = QStringLiteral("G_MISSING");

    TTaskResult result;
    TSqlQuery query(m_db);
    QVERIFY(!list.save(result, query));
    QVERIFY(result.message().endsWith(QStringLiteral("\nG_MISSING key=3")));
    // Neither the deletion of A nor the insertion of B was attempted after the failure. All three
    // records stay in the list, and C keeps its deleted flag for another attempt.
    QCOMPARE(log, QStringList{QStringLiteral("C")});
    QCOMPARE(list.count(), 3);
    QVERIFY(list[2]->deleted);
    QCOMPARE(storedRows(), QStringList());
}

void TestDataRecord::newAndDeletedRecordLeavesList()
{
    openBackend(QStringLiteral("firebird"));
    QStringList log;
    TThingList list;
    list.append(new TThing(1, QStringLiteral("A"), 0, &log));
    list[0]->isNew = true;
    list[0]->deleted = true;
    TTaskResult result;
    TSqlQuery query(m_db);
    {
        // Inside a transaction, a record whose stored row is deleted waits in the list for the
        // commit. This one has no stored row that a rollback could bring back, so it may go at
        // once.
        TDbTransaction guard(m_db);
        QVERIFY(list.save(result, query));
        QVERIFY2(list.isEmpty(), "a row that never existed needs no commit to go");
    }
    QCOMPARE(query.lastQuery(), QString());
    // The list does call save() on the record, which clears it without a statement, and then
    // destroys it.
    QCOMPARE(log, QStringList({QStringLiteral("A"), QStringLiteral("~A")}));
}

void TestDataRecord::clearingOwningAndNonOwningLists()
{
    QStringList log;
    // This record lives on the stack, so a list that deleted it would do real damage.
    TThing kept(9, QStringLiteral("kept"), 0, &log);
    {
        TThingList view(false);
        view.append(&kept);
        view.clear();
        QVERIFY(view.isEmpty());
        // Appended once more so that the list is destroyed with the record still in it, which
        // tests the destructor as well as clear().
        view.append(&kept);
    }
    QVERIFY2(log.isEmpty(), "a list that does not own deletes nothing");

    TThingList owning;
    for (const char *name : {"A", "B", "C"})
        owning.append(new TThing(1, QLatin1String(name), 0, &log));
    owning.clear();
    // An owning list destroys its records from the back.
    QCOMPARE(log, QStringList({QStringLiteral("~C"), QStringLiteral("~B"), QStringLiteral("~A")}));
    QVERIFY(owning.isEmpty());
}

void TestDataRecord::saveRetriedAfterRollbackWrites_data()
{
    addBackendRows();
}

void TestDataRecord::saveRetriedAfterRollbackWrites()
{
    QFETCH(QString, backend);
    openBackend(backend);
    TThingList list;
    list.append(new TThing(1, QStringLiteral("A"), 1));
    // A can be inserted, but the negative amount makes B fail after it, which leaves the
    // transaction half done.
    list.append(new TThing(2, QStringLiteral("B"), -1));
    list[0]->isNew = true;
    list[1]->isNew = true;
    TSqlQuery query(m_db);
    {
        TTaskResult result;
        // The guard rolls back when it is destroyed without a commit. The block ends its life
        // before the rows and flags are looked at.
        TDbTransaction guard(m_db);
        QVERIFY(!list.save(result, query));
    }
    QCOMPARE(storedRows(), QStringList());
    // A was written and its flag cleared, then the rollback took the row away. Without the flag
    // coming back, the second save would skip A and lose it.
    QVERIFY2(list[0]->isNew, "the rolled-back insert is to be done again");
    QVERIFY(list[1]->isNew);

    list[1]->amount = 2;
    TTaskResult result;
    {
        TDbTransaction guard(m_db);
        QVERIFY2(list.save(result, query), qPrintable(result.fullText()));
        // The flags are cleared by the save and not by the commit, so a second save in the same
        // transaction would not insert the row twice.
        QVERIFY(!list[0]->isDirty());
        QVERIFY2(guard.commit(result), qPrintable(result.fullText()));
    }
    QCOMPARE(storedRows(), QStringList({QStringLiteral("1 A 1"), QStringLiteral("2 B 2")}));
    QVERIFY(!list[0]->isDirty() && !list[1]->isDirty());

    // A committed write stays done: an abandoned later transaction restores nothing.
    {
        TDbTransaction guard(m_db);
        // Nothing is dirty, so this save writes nothing. The rollback that follows must not bring
        // back flags from the transaction already committed.
        QVERIFY(list.save(result, query));
    }
    QVERIFY(!list[0]->isDirty());
}

void TestDataRecord::deletionRetriedAfterRollbackWrites_data()
{
    addBackendRows();
}

void TestDataRecord::deletionRetriedAfterRollbackWrites()
{
    QFETCH(QString, backend);
    openBackend(backend);
    QSqlQuery seed(m_db);
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_THING (THING_NUM, NAME) VALUES (1, 'X')")));
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_THING (THING_NUM, NAME) VALUES (2, 'Y')")));

    QStringList log;
    TThingList list;
    list.append(new TThing(1, QStringLiteral("X"), 0, &log));
    // The stored row Y exists, but setting its amount to -5 breaks the check constraint, so the
    // deletion of X succeeds and the update after it fails.
    list.append(new TThing(2, QStringLiteral("Y"), -5, &log));
    list[0]->deleted = true;
    list[1]->modified = true;
    TSqlQuery query(m_db);
    {
        TTaskResult result;
        TDbTransaction guard(m_db);
        QVERIFY(!list.save(result, query));
        // X is deleted in the database but still in the list, and the log has no ~X. Destroying it
        // now would leave nothing to restore after a rollback.
        QCOMPARE(list.count(), 2);
        QCOMPARE(log, QStringList({QStringLiteral("X"), QStringLiteral("Y")}));
    }
    QCOMPARE(list.count(), 2);
    QVERIFY2(list[0]->deleted, "the rolled-back deletion is to be done again");
    QVERIFY(list[1]->modified);
    // Both rows are back as they were inserted; their amounts are null and read as 0.
    QCOMPARE(storedRows(), QStringList({QStringLiteral("1 X 0"), QStringLiteral("2 Y 0")}));

    list[1]->amount = 5;
    log.clear();
    TTaskResult result;
    {
        TDbTransaction guard(m_db);
        QVERIFY2(list.save(result, query), qPrintable(result.fullText()));
        // X was deleted again, because the rollback had restored its flag, and it is still waiting
        // for the commit.
        QCOMPARE(log, QStringList({QStringLiteral("X"), QStringLiteral("Y")}));
        // Saved again before the commit, the waiting deletion is not redone.
        QVERIFY2(list.save(result, query), qPrintable(result.fullText()));
        QCOMPARE(log, QStringList({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Y")}));
        QVERIFY2(guard.commit(result), qPrintable(result.fullText()));
    }
    QCOMPARE(storedRows(), QStringList{QStringLiteral("2 Y 5")});
    // The commit makes the deletion final, and only now does X leave the list and get destroyed.
    QCOMPARE(list.count(), 1);
    QCOMPARE(list[0]->name, QStringLiteral("Y"));
    QVERIFY(log.contains(QStringLiteral("~X")));
}

// The test class is declared in a .cpp file, so its generated meta-object code is included at the
// very end, where the class is already known.
KORVEL_TEST_GUILESS_MAIN(TestDataRecord)
#include "tst_datarecord.moc"
