/*
 * Runs the content upgrade over small hand-made databases and checks which rows it writes to
 * L_INTERVAL for the old flag columns. A bundle whose task list holds just the intervals task is
 * registered once and stays in place for the whole run. Each test then builds a fresh database,
 * inserts flags, converts, and compares the resulting rows as text in the form
 * level|group|interval. Besides the mapping of flags to codes, the tests cover absent tables, a
 * second run and a table that lacks one flag column.
 */
#include "data/db/database.h"
#include "data/db/dbupgrade.h"
#include "data/db/resourcefile.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/resourcebundle.h"
#include "support/testregistry.h"
#include "theory/intervalcodes.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The intervals task of the upgrade: old interval flag columns of the
// school's levels become rows of L_INTERVAL.
class TestIntervalConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void convertsOneRow_data();
    void convertsOneRow();
    void tableWithoutTheOldLayoutIsLeftAlone();
    void absentTableIsSkipped_data();
    void absentTableIsSkipped();
    void runningTwiceLeavesTheSameRows();
    void missingFlagColumnEndsTheSessionWithoutRows();

private:
    // The five old-layout tables and L_INTERVAL; leftOut names a column the
    // tables do without.
    QString createTables(FirebirdTestDatabase &database, const QString &leftOut = QString());
    // Returns an empty string on success, otherwise the report of the failed session.
    QString convert(FirebirdTestDatabase &database);
    QStringList intervalRows(FirebirdTestDatabase &database);

    // Declared before m_package and therefore destroyed after it, so the bundle file is still on
    // disk when the resource object goes away.
    QTemporaryDir m_folder;
    std::unique_ptr<TResourceFile> m_package;
};

namespace {

// Builds the column part of a CREATE TABLE: the named flags first, then one column for each code
// from 0 to codeCount - 1. The prefix INT_RND_ASC_ with 24 codes gives INT_RND_ASC_0 to
// INT_RND_ASC_23, and a codeCount of 0 gives the flags alone. There is no comma at either end, so
// the caller has to supply those between the parts.
QString flagColumns(const QStringList &flags, int codeCount, const QString &prefix = QString())
{
    QStringList columns;
    for (const QString &flag : flags)
        columns << flag + QStringLiteral(" SMALLINT");
    for (int code = 0; code < codeCount; ++code)
        columns << intervalCodeColumn(code, prefix) + QStringLiteral(" SMALLINT");
    return columns.join(QStringLiteral(", "));
}

} // namespace

void TestIntervalConversion::initTestCase()
{
    FirebirdTestDatabase::prepareEnvironment();
    QVERIFY(m_folder.isValid());
    QString error;
    const QString bundle = buildResourceBundle(
        m_folder.path(), QStringLiteral("intervals.rcc"),
        {{QStringLiteral("content_1/upgrade_content/1/tasks.xml"), "<tasks><intervals/></tasks>"}},
        &error);
    QVERIFY2(!bundle.isEmpty(), qPrintable(error));
    m_package = std::make_unique<TResourceFile>(bundle);
    QVERIFY(m_package->isRegistered());
}

QString TestIntervalConversion::createTables(FirebirdTestDatabase &database, const QString &leftOut)
{
    const QString key = QStringLiteral("LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, ");
    const QStringList dInt{QStringLiteral("START_RANDOM"), QStringLiteral("START_TONIC")};
    // Starts as a list of one item that already holds both start columns. The loop adds six items
    // of 24 columns each, which gives D_INT 146 flag columns.
    QStringList dIntColumns{flagColumns(dInt, 0)};
    for (const char *prefix : {"INT_RND_ASC_", "INT_RND_DESC_", "INT_MAJ_ASC_", "INT_MAJ_DESC_",
                               "INT_MIN_ASC_", "INT_MIN_DESC_"})
        dIntColumns << flagColumns({}, 24, QLatin1String(prefix));
    const QStringList comparison{QStringLiteral("INT_CHORD"), QStringLiteral("INT_MELODY"),
                                 QStringLiteral("INT_UP"), QStringLiteral("INT_DOWN")};

    // V_INTCOM gets 12 code columns and MIN9 besides, so that a test can set a flag which the
    // conversion must not read.
    QString script = QStringLiteral(
        "CREATE TABLE V_INTCOM (%1%2, MIN9 SMALLINT);\n"
        "CREATE TABLE V_INTIMI (%1%3);\n"
        "CREATE TABLE V_INTREC (%1%4);\n"
        "CREATE TABLE V_INTSIN (%1%5);\n"
        "CREATE TABLE D_INT (%1%6);\n"
        "CREATE TABLE L_INTERVAL (LEVEL_DEF_NUM INTEGER NOT NULL, GROUP_NUM INTEGER NOT NULL, "
        "INTERVAL_NUM INTEGER NOT NULL, PRIMARY KEY (LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM));\n")
                         .arg(key, flagColumns(comparison, 12),
                              flagColumns({QStringLiteral("AS_CHORD"), QStringLiteral("AS_MELODY_UP"),
                                           QStringLiteral("AS_MELODY_DOWN")},
                                          12),
                              flagColumns(comparison, 25),
                              flagColumns({QStringLiteral("INT_UP"), QStringLiteral("INT_DOWN")}, 12),
                              dIntColumns.join(QStringLiteral(", ")));
    // The comma and the type belong to the searched text, so the column list stays valid and a
    // longer column name cannot match by its beginning. Every table with that column loses it:
    // INT_DOWN goes from V_INTCOM, V_INTREC and V_INTSIN together.
    if (!leftOut.isEmpty())
        script.replace(QStringLiteral(", ") + leftOut + QStringLiteral(" SMALLINT"), QString());
    return runScriptText(database, m_folder.path(), script);
}

QString TestIntervalConversion::convert(FirebirdTestDatabase &database)
{
    TDBUpgrade upgrade;
    return upgrade.update_content(database.database(), 1);
}

QStringList TestIntervalConversion::intervalRows(FirebirdTestDatabase &database)
{
    // The tests compare whole lists, so the order has to be fixed here; SQL promises none without
    // ORDER BY.
    return queryRows(database.database(),
                     QStringLiteral("SELECT LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM FROM L_INTERVAL "
                                    "ORDER BY 1, 2, 3"));
}

// The rows show the group numbers: 1 is melody up, 2 melody down and 3 chord. For D_INT, 4 and 5
// are a random start going up and down, and 6 is major ascending from the tonic.
void TestIntervalConversion::convertsOneRow_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QStringList>("rows");

    // Two groups times two intervals: UNISON is 4 and MIN2 is 13, each written for group 1 and for
    // group 3, so five flags give four rows.
    QTest::newRow("recognition, melodic up and harmonic, with the unison")
        << "V_INTREC" << 1000010 << QStringList{"INT_MELODY", "INT_UP", "INT_CHORD", "MIN2", "UNISON"}
        << QStringList{"1000010|1|4", "1000010|1|13", "1000010|3|4", "1000010|3|13"};
    QTest::newRow("comparison reads only the simple codes")
        << "V_INTCOM" << 1000011 << QStringList{"INT_MELODY", "INT_DOWN", "MIN9", "PERF5"}
        << QStringList{"1000011|2|44"};
    QTest::newRow("comparison melody without a direction writes nothing")
        << "V_INTCOM" << 1000012 << QStringList{"INT_MELODY", "MIN2"} << QStringList();
    QTest::newRow("a built-in level is left alone")
        << "V_INTCOM" << 999999 << QStringList{"INT_CHORD", "MIN2"} << QStringList();
    // OCT is 73 here and TRI is 147, a single code of its own instead of the pair 34 and 43 that
    // D_INT gets for its tritone.
    QTest::newRow("imitation keeps the neutral tritone")
        << "V_INTIMI" << 1000013 << QStringList{"AS_MELODY_UP", "AS_CHORD", "TRI", "OCT"}
        << QStringList{"1000013|1|73", "1000013|1|147", "1000013|3|73", "1000013|3|147"};
    QTest::newRow("singing down") << "V_INTSIN" << 1000014 << QStringList{"INT_DOWN", "MAJ7"}
                                  << QStringList{"1000014|2|64"};
    // Only the columns that belong to the chosen start count: with START_TONIC set, INT_RND_ASC_0
    // leaves no row. Code 5 is written as both 34 and 43.
    QTest::newRow("sibling product from the tonic spells the tritone both ways")
        << "D_INT" << 1000015 << QStringList{"START_TONIC", "INT_MAJ_ASC_5", "INT_RND_ASC_0"}
        << QStringList{"1000015|6|34", "1000015|6|43"};
    // Codes from 12 on lie an octave higher, which adds 69 to the interval number. Code 17 is 5 +
    // 12 and gives 34 + 69 = 103 and 43 + 69 = 112; code 23 gives 142, which is the octave's 73 +
    // 69.
    QTest::newRow("sibling product at random, compound tritone and fifteenth")
        << "D_INT" << 1000016 << QStringList{"START_RANDOM", "INT_RND_DESC_17", "INT_RND_ASC_23"}
        << QStringList{"1000016|4|142", "1000016|5|103", "1000016|5|112"};
}

void TestIntervalConversion::convertsOneRow()
{
    QFETCH(QString, table);
    QFETCH(int, level);
    QFETCH(QStringList, flags);
    QFETCH(QStringList, rows);

    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QCOMPARE(createTables(database), QString());
    QSqlQuery insert(database.database());
    // Writes a 1 for each named flag, so two flags for level 1000012 give VALUES (1000012, 1, 1).
    // The flag columns that are not named stay null, and the conversion has to take null as not
    // set.
    QVERIFY(insert.exec(QStringLiteral("INSERT INTO %1 (LEVEL_DEF_NUM, %2) VALUES (%3%4)")
                            .arg(table, flags.join(QStringLiteral(", ")))
                            .arg(level)
                            .arg(QStringLiteral(", 1").repeated(flags.size()))));

    QCOMPARE(convert(database), QString());
    QCOMPARE(intervalRows(database), rows);
}

void TestIntervalConversion::tableWithoutTheOldLayoutIsLeftAlone()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // Without MIN2 the V_ tables do not count as the old layout, so the V_INTCOM row is passed
    // over without an error although its MAJ2 flag is there. D_INT names its code columns by
    // prefix and number, keeps them all and is still converted.
    QCOMPARE(createTables(database, QStringLiteral("MIN2")), QString());
    QCOMPARE(runScriptText(database, m_folder.path(), QStringLiteral(
                                  "INSERT INTO V_INTCOM (LEVEL_DEF_NUM, INT_CHORD, MAJ2) VALUES (1000020, 1, 1);\n"
                                  "INSERT INTO D_INT (LEVEL_DEF_NUM, START_RANDOM, INT_RND_ASC_0) "
                                  "VALUES (1000021, 1, 1);")),
             QString());
    QCOMPARE(convert(database), QString());
    QCOMPARE(intervalRows(database), QStringList{"1000021|4|13"});
}

void TestIntervalConversion::absentTableIsSkipped_data()
{
    QTest::addColumn<QString>("absent");
    for (const char *table : {"V_INTCOM", "V_INTIMI", "V_INTREC", "V_INTSIN", "D_INT"})
        QTest::newRow(table) << QString::fromLatin1(table);
}

// A database that never had one of the old tables still converts the others.
void TestIntervalConversion::absentTableIsSkipped()
{
    QFETCH(QString, absent);
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QCOMPARE(createTables(database), QString());
    // All five rows go in first and one table is dropped afterwards, so the same script serves
    // each data row.
    QCOMPARE(runScriptText(database, m_folder.path(), QStringLiteral(
                                  "INSERT INTO V_INTCOM (LEVEL_DEF_NUM, INT_CHORD, MAJ2) VALUES (1000052, 1, 1);\n"
                                  "INSERT INTO V_INTIMI (LEVEL_DEF_NUM, AS_CHORD, MAJ3) VALUES (1000053, 1, 1);\n"
                                  "INSERT INTO V_INTREC (LEVEL_DEF_NUM, INT_CHORD, UNISON) VALUES (1000054, 1, 1);\n"
                                  "INSERT INTO V_INTSIN (LEVEL_DEF_NUM, INT_UP, MIN3) VALUES (1000055, 1, 1);\n"
                                  "INSERT INTO D_INT (LEVEL_DEF_NUM, START_RANDOM, INT_RND_ASC_0) "
                                  "VALUES (1000056, 1, 1);\n"
                                  "DROP TABLE %1;").arg(absent)),
             QString());

    const QMap<QString, QString> rowOfTable{{"V_INTCOM", "1000052|3|14"}, {"V_INTIMI", "1000053|3|24"},
                                            {"V_INTREC", "1000054|3|4"},  {"V_INTSIN", "1000055|1|23"},
                                            {"D_INT", "1000056|4|13"}};
    QStringList expected;
    for (auto row = rowOfTable.cbegin(); row != rowOfTable.cend(); ++row) {
        if (row.key() != absent)
            expected << row.value();
    }
    // The map runs by table name and puts D_INT with level 1000056 first, while intervalRows sorts
    // by level. Sorting as text gives the same order as sorting by number because the levels are
    // equally long.
    expected.sort();

    QCOMPARE(convert(database), QString());
    QCOMPARE(intervalRows(database), expected);
}

void TestIntervalConversion::runningTwiceLeavesTheSameRows()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QCOMPARE(createTables(database), QString());
    QCOMPARE(runScriptText(database, m_folder.path(), QStringLiteral(
                                  "INSERT INTO V_INTREC (LEVEL_DEF_NUM, INT_CHORD, OCT2, TRI2) "
                                  "VALUES (1000030, 1, 1, 1);")),
             QString());
    QCOMPARE(convert(database), QString());
    const QStringList first = intervalRows(database);
    QCOMPARE(first, QStringList({"1000030|3|142", "1000030|3|148"}));
    // The primary key of L_INTERVAL covers all three columns, so a second run that simply repeated
    // its inserts would end in a key error.
    QCOMPARE(convert(database), QString());
    QCOMPARE(intervalRows(database), first);
}

// A table that has its test column but lacks a flag fails the session;
// nothing of the task is committed.
void TestIntervalConversion::missingFlagColumnEndsTheSessionWithoutRows()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // MIN2 stays in place, so the tables still count as the old layout and are read, unlike those
    // in tableWithoutTheOldLayoutIsLeftAlone.
    QCOMPARE(createTables(database, QStringLiteral("INT_DOWN")), QString());
    // Both rows set only flags that exist, so it is the missing column and not the data that ends
    // the session.
    QCOMPARE(runScriptText(database, m_folder.path(), QStringLiteral(
                                  "INSERT INTO V_INTCOM (LEVEL_DEF_NUM, INT_CHORD, MIN3) VALUES (1000040, 1, 1);\n"
                                  "INSERT INTO V_INTSIN (LEVEL_DEF_NUM, INT_UP, MIN3) VALUES (1000041, 1, 1);")),
             QString());
    const QString report = convert(database);
    QVERIFY2(report.startsWith(QStringLiteral("update_content: ")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("INT_DOWN")), qPrintable(report));
    QVERIFY2(report.endsWith(QStringLiteral("\nNot an engine error.")), qPrintable(report));
    QCOMPARE(intervalRows(database), QStringList());
}

KORVEL_TEST_GUILESS_MAIN(TestIntervalConversion)
#include "tst_intervalconversion.moc"
