/*
 * Runs TTopicLevelBatch against two embedded Firebird databases that hold the same tables and
 * level numbers but a different SOURCE text, so a selected row shows which database it came from.
 * A test names levels with addLevel(), loads their rows with execute() and then picks them out by
 * level and table with selectTableRows(). initTestCase() opens the databases and registers the
 * cloud connection that the tests share. The last test fills a seed database of its own and
 * measures the time of a batch.
 */
#include "cloud/httpibase.h"
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"
#include "support/firebirdtestdatabase.h"
#include "support/queryrows.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace {

const QString cloudConnectionName = QStringLiteral("batchcloud");

// Level 5 and 7 of topic 201, level 6 of topic 202, each database marking
// its rows with its own name.
bool createLevelTables(const QSqlDatabase &database, const QString &source, QString &error)
{
    QSqlQuery sql(database);
    // The tables have to exist before the inserts. The rows of L_INTERVAL go in out of order, (5,
    // 3, 7) before (5, 1, 3), so rowsPerTablePerLevel() can tell sorted output from insertion
    // order. Level 1000001 is the school level that sourceOfTheRows() adds.
    const QStringList statements{
        "CREATE TABLE V_INTCOM (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, SOURCE VARCHAR(10))",
        "CREATE TABLE V_INTREC (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, SOURCE VARCHAR(10))",
        "CREATE TABLE L_CONTENT_QUESTION (LEVEL_DEF_NUM INTEGER NOT NULL, "
        "QUESTION_SEQ_NUM INTEGER NOT NULL, QUESTION_NUM INTEGER NOT NULL)",
        "CREATE TABLE L_INTERVAL (LEVEL_DEF_NUM INTEGER NOT NULL, GROUP_NUM INTEGER NOT NULL, "
        "INTERVAL_NUM INTEGER NOT NULL)",
        "CREATE TABLE L_CONTROLLER (LEVEL_DEF_NUM INTEGER NOT NULL, PIANO_CONTROLLER SMALLINT)",
        QString("INSERT INTO V_INTCOM VALUES (5, '%1')").arg(source),
        QString("INSERT INTO V_INTCOM VALUES (7, '%1')").arg(source),
        QString("INSERT INTO V_INTCOM VALUES (1000001, '%1')").arg(source),
        QString("INSERT INTO V_INTREC VALUES (6, '%1')").arg(source),
        "INSERT INTO L_INTERVAL VALUES (7, 1, 12)",
        "INSERT INTO L_INTERVAL VALUES (5, 3, 7)",
        "INSERT INTO L_INTERVAL VALUES (5, 1, 4)",
        "INSERT INTO L_INTERVAL VALUES (5, 1, 3)",
        "INSERT INTO L_CONTROLLER VALUES (6, 1)",
        "INSERT INTO L_CONTENT_QUESTION VALUES (7, 1, 900)"};
    for (const QString &statement : statements) {
        if (!sql.exec(statement)) {
            error = sql.lastError().text();
            return false;
        }
    }
    return true;
}

// Gives the rows as text with "|" between the columns. A refused selection comes back as the
// single entry "failed", which keeps it apart from an empty list, the answer for a level without
// rows.
QStringList selectRows(const TTopicLevelBatch &batch, int level, const QString &table,
                       TTaskResult &result)
{
    TSqlQuery query;
    if (!batch.selectTableRows(result, query, level, table))
        return {QStringLiteral("failed")};
    return rowsOf(query);
}

} // namespace

// The topic-level batch over two embedded database files: the local one
// under the local connection's name and the batch's own connection.
class TestTopicLevelBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void detailTablesOfTopic_data();
    void detailTablesOfTopic();
    void levelsAndTablesListedOnce();
    void sourceOfTheRows_data();
    void sourceOfTheRows();
    void rowsPerTablePerLevel();
    void failedTableKeepsEarlierTables();
    void emptyBatchFails();
    void practiceStartOnSeed();

private:
    std::unique_ptr<FirebirdTestDatabase> m_local;
    std::unique_ptr<FirebirdTestDatabase> m_own;
};

void TestTopicLevelBatch::initTestCase()
{
    // No test passes this database to a batch; execute() has to find it through this connection
    // name when local stock data is wanted.
    m_local = std::make_unique<FirebirdTestDatabase>(localConnectionName);
    m_own = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_local->isValid(), qPrintable(m_local->errorText()));
    QVERIFY2(m_own->isValid(), qPrintable(m_own->errorText()));
    QString error;
    QVERIFY2(createLevelTables(m_local->database(), "local", error), qPrintable(error));
    QVERIFY2(createLevelTables(m_own->database(), "own", error), qPrintable(error));
    // QSqlDatabase takes ownership of the driver. The connection is registered here but not
    // opened.
    QSqlDatabase::addDatabase(new THttpIBase::Driver, cloudConnectionName);
}

void TestTopicLevelBatch::cleanupTestCase()
{
    QSqlDatabase::removeDatabase(cloudConnectionName);
    m_own.reset();
    m_local.reset();
}

// The column "before" is the table list handed in, "after" the same list once the topic's tables
// were appended. The lists are compared as a whole, so the order of the names counts too.
void TestTopicLevelBatch::detailTablesOfTopic_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("interval comparison") << 201 << QStringList()
                                         << QStringList({"L_CONTENT_QUESTION", "L_INTERVAL"});
    QTest::newRow("chords in keys")
        << 124 << QStringList()
        << QStringList({"L_CONTENT_QUESTION", "L_CHORD", "L_CHORD_CONTEXT", "L_CONTROLLER",
                        "L_KEY"});
    QTest::newRow("melody groups")
        << 244 << QStringList()
        << QStringList({"L_CONTENT_QUESTION", "L_CONTROLLER", "L_MELODY_TONALITY",
                        "L_MELODY_SCADEG", "L_MELODY_NOTESET"});
    QTest::newRow("harmony group")
        << 249 << QStringList()
        << QStringList({"L_CONTENT_QUESTION", "L_HARMONY_CHORD", "L_HARMONY_APPCHORD",
                        "L_HARMONY_CAD_INTERNAL", "L_HARMONY_CAD_FINAL", "L_HARMONY_VOCAB"});
    QTest::newRow("scale homes of the sibling product")
        << 117 << QStringList() << QStringList({"L_CONTENT_QUESTION", "D_SCAHOMKEY_L"});
    QTest::newRow("topic in no group") << 214 << QStringList()
                                       << QStringList({"L_CONTENT_QUESTION"});
    // Topic numbers past the built-in range, which the next row ends at 999999, count as the
    // school's own and get L_CONTROLLER on top of L_CONTENT_QUESTION.
    QTest::newRow("school's own topic") << 1000003 << QStringList()
                                        << QStringList({"L_CONTENT_QUESTION", "L_CONTROLLER"});
    QTest::newRow("last built-in topic number") << 999999 << QStringList()
                                                << QStringList({"L_CONTENT_QUESTION"});
    QTest::newRow("listed group not appended again")
        << 218 << QStringList({"V_CAD", "L_CAD_NAME"})
        << QStringList({"V_CAD", "L_CAD_NAME", "L_CONTENT_QUESTION"});
    // L_CHORD, the first table of the group, is not listed yet, so the whole group is appended and
    // L_CHORD_CONTEXT stands in the list twice. A later table of the group that is already listed
    // does not prevent this.
    QTest::newRow("group judged by its first table")
        << 211 << QStringList({"L_CHORD_CONTEXT"})
        << QStringList({"L_CHORD_CONTEXT", "L_CONTENT_QUESTION", "L_CHORD", "L_CHORD_CONTEXT",
                        "L_CONTROLLER", "L_KEY"});
}

void TestTopicLevelBatch::detailTablesOfTopic()
{
    QFETCH(int, topic);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    TTopicLevelBatch::appendTopicTables(topic, before);
    QCOMPARE(before, after);
}

void TestTopicLevelBatch::levelsAndTablesListedOnce()
{
    TTopicLevelBatch batch(m_own->database());
    batch.addLevel(5, 201, "V_INTCOM");
    batch.addLevel(6, 202, "V_INTREC");
    batch.addLevel(7, 201, "V_INTCOM");
    batch.addLevel(5, 201, "V_INTCOM");
    // Topic 214 needs just L_CONTENT_QUESTION, which is listed already, and the empty table name
    // adds nothing, so level 8 changes the level text alone. The repeated level 5 does the same.
    batch.addLevel(8, 214, QString());
    QCOMPARE(batch.levelNumbersText(), QString("5,6,7,5,8"));
    // Tables stand in the order in which they were first needed: level 5 brings V_INTCOM,
    // L_CONTENT_QUESTION and L_INTERVAL, level 6 adds V_INTREC and L_CONTROLLER.
    QCOMPARE(batch.tablesText(),
             QString("V_INTCOM,L_CONTENT_QUESTION,L_INTERVAL,V_INTREC,L_CONTROLLER"));
}

// An empty "source" marks the rows in which execute() must fail; "code" is then the expected
// error, and 0 stands for success.
void TestTopicLevelBatch::sourceOfTheRows_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<bool>("useLocalStockData");
    QTest::addColumn<bool>("withSchoolLevel");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("code");

    const QString own = m_own->connectionName();
    QTest::newRow("built-in from local stock") << own << true << false << "local" << 0;
    QTest::newRow("built-in without local stock") << own << false << false << "own" << 0;
    // One school level moves the whole batch: levels 5 and 6 come from the batch's own database
    // too, although local stock data is allowed.
    QTest::newRow("school level on a database") << own << true << true << "own" << 0;
    QTest::newRow("built-in on cloud from local stock")
        << cloudConnectionName << true << false << "local" << 0;
    // The cloud service answers the whole batch; this connection reaches no
    // server, so the request fails on the network and the answer stays empty.
    QTest::newRow("school level on cloud") << cloudConnectionName << true << true << ""
                                           << int(TTaskResult::NetworkError);
    QTest::newRow("cloud without local stock")
        << cloudConnectionName << false << false << "" << int(TTaskResult::DatabaseError);
}

void TestTopicLevelBatch::sourceOfTheRows()
{
    QFETCH(QString, connection);
    QFETCH(bool, useLocalStockData);
    QFETCH(bool, withSchoolLevel);
    QFETCH(QString, source);
    QFETCH(int, code);

    // The false keeps QSqlDatabase from trying to open the connection during the lookup, which
    // matters for the unopened cloud connection.
    TTopicLevelBatch batch(QSqlDatabase::database(connection, false));
    batch.addLevel(5, 201, "V_INTCOM");
    batch.addLevel(6, 202, "V_INTREC");
    if (withSchoolLevel)
        batch.addLevel(1000001, 201, "V_INTCOM");
    TTaskResult result;
    QCOMPARE(batch.execute(result, useLocalStockData), code == 0);
    QCOMPARE(result.code(), code);

    TTaskResult selected;
    const QStringList rows = selectRows(batch, 5, "V_INTCOM", selected);
    // In these rows the failed execute() left no V_INTCOM in the batch, so the selection is
    // refused and there are no rows to compare.
    if (source.isEmpty()) {
        QCOMPARE(selected.code(), int(TTaskResult::MalformedCloudAnswer));
        return;
    }
    QCOMPARE(rows, QStringList({"5|" + source}));
    QCOMPARE(selectRows(batch, 6, "V_INTREC", selected), QStringList({"6|" + source}));
}

void TestTopicLevelBatch::rowsPerTablePerLevel()
{
    TTopicLevelBatch batch(m_own->database());
    batch.addLevel(5, 201, "V_INTCOM");
    batch.addLevel(6, 202, "V_INTREC");
    batch.addLevel(7, 201, "V_INTCOM");
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));

    // Rows come sorted by group and then interval: (5, 1, 3) was inserted after (5, 3, 7) and (5,
    // 1, 4) but comes first.
    QCOMPARE(selectRows(batch, 5, "L_INTERVAL", result),
             QStringList({"5|1|3", "5|1|4", "5|3|7"}));
    QCOMPARE(selectRows(batch, 7, "L_INTERVAL", result), QStringList({"7|1|12"}));
    QCOMPARE(selectRows(batch, 6, "L_CONTROLLER", result), QStringList({"6|1"}));
    QCOMPARE(selectRows(batch, 7, "L_CONTENT_QUESTION", result), QStringList({"7|1|900"}));
    // A level without rows in a table, and one never added, give no rows.
    QCOMPARE(selectRows(batch, 5, "L_CONTENT_QUESTION", result), QStringList());
    QCOMPARE(selectRows(batch, 99, "V_INTCOM", result), QStringList());
    // Rows can be selected again.
    QCOMPARE(selectRows(batch, 5, "L_INTERVAL", result),
             QStringList({"5|1|3", "5|1|4", "5|3|7"}));
    QVERIFY2(result.isOk(), qPrintable(result.fullText()));

    TSqlQuery query;
    QVERIFY(batch.selectTableRows(result, query, 6, "V_INTREC"));
    QVERIFY(query.isActive());
    // The query stands before its first row, so next() has to be called before a value is read.
    // Its size is unknown (-1), so rows have to be counted by stepping through them.
    QCOMPARE(query.at(), int(QSql::BeforeFirstRow));
    QCOMPARE(query.size(), -1);
    QVERIFY(query.next());
    QCOMPARE(query.valueString("SOURCE"), QString("own"));

    // L_KEY belongs to no topic of this batch. The other two names show that the match is exact,
    // with no folding of case and no trimming of the space.
    for (const char *table : {"L_KEY", "l_interval", "L_INTERVAL "}) {
        TTaskResult missing;
        QCOMPARE(selectRows(batch, 5, QLatin1String(table), missing), QStringList({"failed"}));
        QCOMPARE(missing.message(),
                 QStringLiteral("Table name %1 not found in results").arg(QLatin1String(table)));
        QCOMPARE(missing.code(), int(TTaskResult::MalformedCloudAnswer));
    }
}

void TestTopicLevelBatch::failedTableKeepsEarlierTables()
{
    TTopicLevelBatch batch(m_own->database());
    batch.addLevel(5, 201, "V_INTCOM");
    // V_MISSING exists in neither database. The tables of topic 201 are listed before it and are
    // read by the time it fails, so they can still be selected although execute() returns false.
    batch.addLevel(5, 999, "V_MISSING");
    TTaskResult result;
    QVERIFY(!batch.execute(result, false));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));

    TTaskResult selected;
    QCOMPARE(selectRows(batch, 5, "L_INTERVAL", selected), QStringList({"5|1|3", "5|1|4", "5|3|7"}));
    QCOMPARE(selectRows(batch, 5, "V_MISSING", selected), QStringList({"failed"}));
}

void TestTopicLevelBatch::emptyBatchFails()
{
    TTopicLevelBatch batch(m_own->database());
    TTaskResult result;
    // A batch without levels is an error and not an empty success, so a caller with nothing to
    // load has to skip execute().
    QVERIFY(!batch.execute(result, false));
    QCOMPARE(result.message(), QString("No level numbers in topiclevels request"));
    QCOMPARE(result.code(), int(TTaskResult::InvalidAnswerData));
}

// Starting practice reads the levels of one topic in the syllabus: here six
// school levels of interval comparison on the seed with eleven syllabi of
// six levels for every topic.
void TestTopicLevelBatch::practiceStartOnSeed()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TSqlQuery topics(seed.database());
    TTaskResult result;
    // DATABASE_NAME gives the table that takes the topic's level rows; the block below gets it as
    // %4.
    QVERIFY2(topics.exec(result, "SELECT TOPIC_NUM, DATABASE_NAME FROM G_TOPICS "
                                 "WHERE TOPIC_NUM BETWEEN 201 AND 249 ORDER BY TOPIC_NUM"),
             qPrintable(result.fullText()));
    const int syllabi = 11;
    const int levelsPerTopic = 6;
    // The library questions the levels name.
    for (int i = 0; i < levelsPerTopic; ++i)
        QCOMPARE(seed.exec(QStringLiteral("UPDATE OR INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM) "
                                          "VALUES (%1) MATCHING (QUESTION_NUM)")
                               .arg(5000 + i)),
                 QString());
    const int intervalRows = 12;
    int topicIndex = 0;
    while (topics.next()) {
        const int topic = topics.value(0).toInt();
        // Topic 201 has to be the first row, because the level numbers read at the end are
        // computed from topic index 0.
        QCOMPARE(topic == 201, topicIndex == 0);
        // The block below numbers levels by topic index, syllabus and position. Index 2, syllabus
        // 3 and position 4 give 1000000 + 2000 + 30 + 4 = 1002034; in syllabus 0 the same place
        // gives 20000 + 20 + 4 = 20024. Syllabus and position add at most 100 + 5, below the step
        // of 1000, so topics do not collide. More than ten levels per topic would make
        // neighbouring syllabi overlap.
        QStringList tables;
        TTopicLevelBatch::appendTopicTables(topic, tables);
        // Syllabus 0 holds built-in levels, the others a school's.
        QString block = QStringLiteral(
                            "EXECUTE BLOCK AS DECLARE S INTEGER = 0; DECLARE I INTEGER; "
                            "DECLARE N INTEGER; DECLARE K INTEGER; BEGIN "
                            "WHILE (S < %1) DO BEGIN I = 0; WHILE (I < %2) DO BEGIN "
                            "N = IIF(S = 0, 20000 + %3 * 10 + I, 1000000 + %3 * 1000 + S * 10 + I); "
                            "IF (NOT EXISTS (SELECT 1 FROM G_LEVEL WHERE LEVEL_DEF_NUM = :N)) THEN "
                            "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) VALUES (:N, %5); "
                            "INSERT INTO %4 (LEVEL_DEF_NUM) VALUES (:N); "
                            "INSERT INTO L_CONTENT_QUESTION VALUES (:N, 1, 5000 + :I); ")
                            .arg(syllabi)
                            .arg(levelsPerTopic)
                            .arg(topicIndex)
                            .arg(topics.value(1).toString())
                            .arg(topic);
        if (tables.contains("L_CONTROLLER"))
            block += "INSERT INTO L_CONTROLLER (LEVEL_DEF_NUM, PIANO_CONTROLLER) VALUES (:N, 1); ";
        // K runs from 0 to 11, so the groups go 1, 2, 3, 1 and so on, four rows in each, with the
        // intervals 1 to 12.
        if (tables.contains("L_INTERVAL"))
            block += QString("K = 0; WHILE (K < %1) DO BEGIN "
                             "INSERT INTO L_INTERVAL VALUES (:N, 1 + MOD(:K, 3), :K + 1); "
                             "K = K + 1; END ")
                         .arg(intervalRows);
        block += "I = I + 1; END S = S + 1; END END";
        const QString error = seed.exec(block);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        ++topicIndex;
    }
    // The range 201 to 249 spans 49 numbers, but the seed has 43 topics in it; adding or removing
    // one there changes this count.
    QCOMPARE(topicIndex, 43);

    // The first school syllabus's levels of topic 201 (the first topic).
    QList<int> levels;
    // Topic index 0 and syllabus 1 give the levels 1000010 to 1000015.
    for (int i = 0; i < levelsPerTopic; ++i)
        levels << 1000000 + 10 + i;
    // Declared outside because QBENCHMARK may repeat its body; the count is reset at the start of
    // each pass and so holds a single pass at the end.
    int rowsRead = 0;
    QBENCHMARK {
        rowsRead = 0;
        TTopicLevelBatch batch(seed.database());
        for (int level : qAsConst(levels))
            batch.addLevel(level, 201, "V_INTCOM");
        QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
        const QStringList tables = batch.tablesText().split(',');
        for (int level : qAsConst(levels)) {
            for (const QString &table : tables) {
                TSqlQuery query;
                QVERIFY2(batch.selectTableRows(result, query, level, table),
                         qPrintable(result.fullText()));
                while (query.next())
                    ++rowsRead;
            }
        }
    }
    // One row in V_INTCOM, one in L_CONTENT_QUESTION and 12 in L_INTERVAL make 14 per level, 84
    // for the six levels.
    QCOMPARE(rowsRead, levelsPerTopic * (1 + 1 + intervalRows));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it.
KORVEL_TEST_GUILESS_MAIN(TestTopicLevelBatch)
#include "tst_topiclevelbatch.moc"
