/*
 * Runs the topic level base through a small subclass, SampleLevel, whose check text, link table
 * and values are set by each test that needs them. Qt Test calls init() before each test function
 * and each of its data rows, so a test may change rows freely in its own copy of the seed. Reads
 * go through readLevel(), which fills a batch and then lets the level take its part from it.
 * Writes go straight to write(), and sampleRows() then shows what reached the database. The flags
 * and the saved question list are checked beside the rows, because they decide whether the next
 * write has work to do.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/topics/level.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topiclevellist.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/sqlitetestfiles.h"
#include "support/testregistry.h"

#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// The table names and the level number below are repeated as literals in the SQL of init() and
// sampleRows(), so a change here must be made there too.
const QString sampleTable = QStringLiteral("T_SAMPLE_LEVEL");
const QString keyOnlyTable = QStringLiteral("T_KEY_ONLY_LEVEL");
const QString valueTable = QStringLiteral("L_SAMPLE_VALUE");
const QString valueColumn = QStringLiteral("VALUE_NUM");
// init() gives this level a row in both level tables. The next number, 1000002, gets a G_LEVEL row
// only, so it serves as the level whose row is missing and as the other level in the question
// test.
const int sampleLevelNum = 1000001;
const QString libraryQuestionText = QStringLiteral("You must specify at least one library question.");

// A topic's level class as small as the base allows: one column of its own
// (AMOUNT) and one link table whose values must be positive.
class SampleLevel : public TTopicLevel
{
public:
    // An empty text means that the settings are valid; validate() passes any other text on.
    QString check() override { return checkText; }
    void bindColumns(TSqlQuery &query) override { query.bindInt(QStringLiteral("AMOUNT"), amount); }
    void readColumns(TSqlQuery &query) override { amount = query.valueInt(QStringLiteral("AMOUNT")); }
    // Table and column are members, not constants, so that a test can point the read at L_INTERVAL
    // of the seed or at a name that must fail.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        return subLevelRead(result, batch, levelDefNum, detailTable, detailColumn, values);
    }
    // Returns false when the database refuses a value, which is how a test makes a write fail
    // after it has begun.
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override
    {
        return subLevelWrite(result, database, levelDefNum, detailTable, detailColumn, values);
    }

    // These defaults serve the writes. The read tests replace both, since their batch is filled
    // for a topic whose details are in L_INTERVAL.
    QString detailTable = valueTable;
    QString detailColumn = valueColumn;
    QString checkText;
    // Differs from the 1 that init() stores, so finding 1 after a read proves that the column was
    // really read.
    int amount = 0;
    QList<int> values;
};

} // namespace

// The topic level base: validation, and the write of row, detail rows and
// library questions in one transaction, on a copy of the seed with a small
// level table and link table of this test.
class TestTopicLevel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newLevel();
    void validate_data();
    void validate();
    void errorTextPrefersParseError();
    void voiceRangeOnlyForVocal_data();
    void voiceRangeOnlyForVocal();
    void readsRowQuestionsAndDetails();
    void readFailures_data();
    void readFailures();
    void cleanLevelOpensNoTransaction();
    void writesRowDetailsAndQuestions();
    void failedDetailWriteIsRetried();
    void failedCommitKeepsFlags();
    void rowWithNothingToSet_data();
    void rowWithNothingToSet();
    void libraryQuestions_data();
    void libraryQuestions();
    void libraryQuestionsOnSqlite();
    void levelList();

private:
    // Reads the level through a batch of it alone, as a level of the
    // interval comparison topic (whose detail table is L_INTERVAL).
    bool readLevel(TTaskResult &result, SampleLevel &level);
    // The sample level's stored values, sorted.
    QStringList sampleRows();

    std::unique_ptr<SeedDatabase> m_seed;
};

// Adds the test's own tables to the copy and gives the level AMOUNT 1, the value that later
// comparisons take as the sign of an untouched row.
void TestTopicLevel::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    // A failed check in init() keeps Qt Test from running the test function, so no test works on a
    // half-made database.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The statements run in list order, tables before their rows. The check on VALUE_NUM gives a
    // test a value, -1, that the database refuses. The block at the end makes sure of questions 1
    // to 12, 77 and 78: n counts up to 12, jumps to 77, goes on to 78 and stops the loop at 79. A
    // question that the seed already has is left alone.
    for (const QString &sql :
         {QStringLiteral("create table T_SAMPLE_LEVEL (LEVEL_DEF_NUM integer not null primary key, "
                         "AMOUNT integer)"),
          QStringLiteral("create table T_KEY_ONLY_LEVEL (LEVEL_DEF_NUM integer not null primary key)"),
          QStringLiteral("create table L_SAMPLE_VALUE (LEVEL_DEF_NUM integer not null, "
                         "VALUE_NUM integer not null check (VALUE_NUM > 0), "
                         "primary key (LEVEL_DEF_NUM, VALUE_NUM))"),
          QStringLiteral("insert into T_SAMPLE_LEVEL values (1000001, 1)"),
          QStringLiteral("insert into T_KEY_ONLY_LEVEL values (1000001)"),
          // The levels and the library questions that their rows name.
          QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) values (1000001, 201)"),
          QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) values (1000002, 201)"),
          QStringLiteral("execute block as declare n integer = 1; begin while (n <= 78) do begin "
                         "if (not exists (select 1 from C_CONTENT_QUESTION where QUESTION_NUM = "
                         ":n)) then insert into C_CONTENT_QUESTION (QUESTION_NUM) values (:n); "
                         "n = iif(n = 12, 77, n + 1); end end")})
        QCOMPARE(m_seed->exec(sql), QString());
}

// Qt Test calls this after a failed test too, so the copy does not outlive its test.
void TestTopicLevel::cleanup()
{
    m_seed.reset();
}

QStringList TestTopicLevel::sampleRows()
{
    // Each row becomes a word and a number, so one comparison covers the level row, its details
    // and its questions. The first two tables belong to this test and need no filter; the question
    // table is shared with the seed and does. Without trim() Firebird would pad the shorter words
    // with blanks to the length of 'question', and the comparisons would fail.
    QStringList rows =
        queryRows(m_seed->database(),
                  QStringLiteral("select trim('amount'), AMOUNT from T_SAMPLE_LEVEL union all "
                                 "select trim('value'), VALUE_NUM from L_SAMPLE_VALUE union all "
                                 "select trim('question'), QUESTION_NUM from L_CONTENT_QUESTION "
                                 "where LEVEL_DEF_NUM = 1000001"));
    // The union promises no order. The sort is by text, not by number: "value|10" would come
    // before "value|2".
    rows.sort();
    return rows;
}

void TestTopicLevel::newLevel()
{
    const TTopicLevel level;
    QCOMPARE(level.levelDefNum, -1);
    QVERIFY(level.levelName.isEmpty());
    QCOMPARE(level.contentPercentage, 0);
    QVERIFY(level.randomQuestionOrder);
    QVERIFY(level.questionNums.isEmpty() && level.questionSequence.isEmpty()
            && level.usedQuestionNums.isEmpty());
    // A new level starts with the vocal type, the one type for which setVoiceRange() has an
    // effect.
    QCOMPARE(level.startNoteRange.range.rangeType, int(TPitchRange::Vocal));
    QVERIFY(!level.startNoteRange.fixedStart);
    // No flag is set, and the question list equals the saved one since both are empty.
    QVERIFY(!level.isDirty());
}

// At 100 percent only the library questions count, at 0 only the settings, and in between both
// must hold.
void TestTopicLevel::validate_data()
{
    QTest::addColumn<int>("percentage");
    QTest::addColumn<QString>("checkText");
    QTest::addColumn<bool>("withQuestion");
    QTest::addColumn<bool>("checkQuestions");
    QTest::addColumn<QString>("expected");
    const QString bad = QStringLiteral("Choose an interval.");
    // The settings are invalid in this row and the next as well, and their text must not come up
    // at 100 percent.
    QTest::newRow("all library, none listed") << 100 << bad << false << true << libraryQuestionText;
    QTest::newRow("all library, listed") << 100 << bad << true << true << QString();
    QTest::newRow("no library, none listed") << 0 << bad << false << true << bad;
    QTest::newRow("no library, valid") << 0 << QString() << false << true << QString();
    // Both rules are broken here, as no question is listed either; the text about the settings
    // comes first.
    QTest::newRow("half, invalid settings") << 50 << bad << false << true << bad;
    QTest::newRow("half, none listed") << 50 << QString() << false << true << libraryQuestionText;
    // The same level as in the row above, but the caller leaves out the question rule, so the
    // empty list is no error.
    QTest::newRow("half, without question check") << 50 << QString() << false << false << QString();
}

void TestTopicLevel::validate()
{
    QFETCH(int, percentage);
    QFETCH(QString, checkText);
    QFETCH(bool, withQuestion);
    QFETCH(bool, checkQuestions);
    QFETCH(QString, expected);
    SampleLevel level;
    level.contentPercentage = percentage;
    level.checkText = checkText;
    // Whether the list is empty is all that these rows turn on, so the number itself is arbitrary.
    if (withQuestion)
        level.questionNums << 7;
    QCOMPARE(level.validate(checkQuestions), expected);
}

// Both texts are set at the second comparison, so the parse error of the start note range hides
// the validation error without clearing it.
void TestTopicLevel::errorTextPrefersParseError()
{
    TTopicLevel level;
    level.validationError = QStringLiteral("invalid");
    QCOMPARE(level.errorText(), QStringLiteral("invalid"));
    level.startNoteRange.parseError = QStringLiteral("bad range");
    QCOMPARE(level.errorText(), QStringLiteral("bad range"));
}

void TestTopicLevel::voiceRangeOnlyForVocal_data()
{
    QTest::addColumn<int>("rangeType");
    QTest::addColumn<bool>("takesVoice");
    QTest::newRow("vocal") << int(TPitchRange::Vocal) << true;
    QTest::newRow("custom") << int(TPitchRange::Custom) << false;
    QTest::newRow("default") << int(TPitchRange::Default) << false;
}

// Gives a level of each range type a new voice range. The type must stay as it was, and the limits
// may move only for the vocal type.
void TestTopicLevel::voiceRangeOnlyForVocal()
{
    QFETCH(int, rangeType);
    QFETCH(bool, takesVoice);
    TTopicLevel level;
    level.startNoteRange.range.rangeType = rangeType;
    const TPitchRange before = level.startNoteRange.range;
    // This range must differ from the level's first range at both ends, or the comparisons below
    // could not tell a range that was taken from one that was refused.
    const TPitchRange bass(0);
    level.setVoiceRange(bass);
    QCOMPARE(level.startNoteRange.range.rangeType, rangeType);
    QCOMPARE(level.startNoteRange.range.bottom == bass.bottom, takesVoice);
    QCOMPARE(level.startNoteRange.range.top == before.top, !takesVoice);
}

// The level number must be set before the call, because the batch fetches by it. The batch runs
// first and the level then picks its own rows out of it; whichever step fails leaves its error in
// the result.
bool TestTopicLevel::readLevel(TTaskResult &result, SampleLevel &level)
{
    const int intervalComparisonTopic = 201;
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(level.levelDefNum, intervalComparisonTopic, sampleTable);
    if (!batch.execute(result, false))
        return false;
    // The bottom note of this range is what readsRowQuestionsAndDetails() looks for in the level
    // afterwards.
    return level.read(result, batch, sampleTable, TPitchRange(0));
}

void TestTopicLevel::readsRowQuestionsAndDetails()
{
    // The question in second place, 78, is inserted before the one in first place, 77. Reading
    // {77, 78} therefore shows that the rows do not simply come back as they were inserted.
    for (const QString &sql : {QStringLiteral("insert into L_INTERVAL values (1000001, 1, 4)"),
                               QStringLiteral("insert into L_INTERVAL values (1000001, 1, 3)"),
                               QStringLiteral("insert into L_CONTENT_QUESTION values (1000001, 2, 78)"),
                               QStringLiteral("insert into L_CONTENT_QUESTION values (1000001, 1, 77)")})
        QCOMPARE(m_seed->exec(sql), QString());
    SampleLevel level;
    level.levelDefNum = sampleLevelNum;
    // With this percentage the validation at the end of the read leaves check() out, so the text
    // set below must not appear in errorText().
    level.contentPercentage = 100;
    level.detailTable = QStringLiteral("L_INTERVAL");
    level.detailColumn = QStringLiteral("INTERVAL_NUM");
    level.checkText = QStringLiteral("not asked at 100 %");
    TTaskResult result;
    QVERIFY2(readLevel(result, level), qPrintable(result.fullText()));
    QCOMPARE(level.amount, 1);
    QCOMPARE(level.questionNums, QList<int>({77, 78}));
    // The read fills both lists alike; if it left the saved one empty, the level would count as
    // dirty at once.
    QCOMPARE(level.savedQuestionNums, level.questionNums);
    QCOMPARE(level.values.count(), 2);
    // Membership is tested instead of order, as the detail values are used as a set.
    QVERIFY(level.values.contains(3) && level.values.contains(4));
    QVERIFY(level.startNoteRange.range.bottom == TPitchRange(0).bottom);
    QCOMPARE(level.errorText(), QString());
    QVERIFY(!level.isDirty());

    // Without its library questions the level still reads, as invalid.
    QCOMPARE(m_seed->exec(QStringLiteral("delete from L_CONTENT_QUESTION")), QString());
    // The same level is read again, which also shows that a read replaces the old questions and
    // does not add to them.
    QVERIFY2(readLevel(result, level), qPrintable(result.fullText()));
    QVERIFY(level.questionNums.isEmpty());
    QCOMPARE(level.errorText(), libraryQuestionText);
}

// Each row stops the read at another point and expects another code, so a caller can tell a
// missing record from a database error and from an incomplete answer.
void TestTopicLevel::readFailures_data()
{
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<QString>("detailTable");
    QTest::addColumn<QString>("detailColumn");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no row") << sampleLevelNum + 1 << "L_INTERVAL" << "INTERVAL_NUM"
                            << int(TTaskResult::GeneralError)
                            << "Topic level record missing for key 1000002";
    QTest::newRow("unknown column") << sampleLevelNum << "L_INTERVAL" << "NO_SUCH_NUM"
                                    << int(TTaskResult::DatabaseError)
                                    << "subLevelRead: Unknown field NO_SUCH_NUM in table L_INTERVAL.";
    // The batch fetched the tables of topic 201 and L_SCALE is not among them. The code speaks of
    // a cloud answer although this batch ran on a database.
    QTest::newRow("table not in the batch") << sampleLevelNum << "L_SCALE" << "SCALE_NUM"
                                            << int(TTaskResult::MalformedCloudAnswer)
                                            << "Table name L_SCALE not found in results";
}

void TestTopicLevel::readFailures()
{
    QFETCH(int, levelDefNum);
    QFETCH(QString, detailTable);
    QFETCH(QString, detailColumn);
    QFETCH(int, code);
    QFETCH(QString, message);
    SampleLevel level;
    level.levelDefNum = levelDefNum;
    level.detailTable = detailTable;
    level.detailColumn = detailColumn;
    TTaskResult result;
    QVERIFY(!readLevel(result, level));
    QCOMPARE(result.code(), code);
    QCOMPARE(result.message(), message);
}

void TestTopicLevel::cleanLevelOpensNoTransaction()
{
    // A guard of the level's own could not begin inside this one, and its
    // commit would fail.
    TDbTransaction outer(m_seed->database());
    SampleLevel level;
    level.levelDefNum = sampleLevelNum;
    // The two lists are equal and no flag is set, so there is nothing to write, even though the
    // database holds neither question for this level.
    level.questionNums = level.savedQuestionNums = {4, 5};
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), sampleTable), qPrintable(result.fullText()));
}

void TestTopicLevel::writesRowDetailsAndQuestions()
{
    SampleLevel level;
    level.levelDefNum = sampleLevelNum;
    level.amount = 9;
    level.values = {3, 2};
    level.questionNums = {11, 12};
    // The questions have no flag of their own: the level notices them because questionNums differs
    // from savedQuestionNums, which is still empty.
    level.modified = level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), sampleTable), qPrintable(result.fullText()));
    QVERIFY(!level.isDirty());
    QCOMPARE(level.savedQuestionNums, QList<int>({11, 12}));
    QCOMPARE(sampleRows(), QStringList({"amount|9", "question|11", "question|12", "value|2",
                                        "value|3"}));
}

// A write that fails at its detail step is rolled back; the flags stay set
// so that, the cause removed, the next write writes the row again.
void TestTopicLevel::failedDetailWriteIsRetried()
{
    SampleLevel level;
    level.levelDefNum = sampleLevelNum;
    level.amount = 9;
    // Breaks the check on VALUE_NUM, so the error comes from the database and not from the level's
    // validation.
    level.values = {-1};
    level.questionNums = {11};
    level.modified = level.detailsModified = true;
    TTaskResult result;
    QVERIFY(!level.write(result, m_seed->database(), sampleTable));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(level.modified && level.detailsModified);
    // AMOUNT is still the 1 from init(), not 9, and question 11 is absent: nothing of the failed
    // write stayed.
    QCOMPARE(sampleRows(), QStringList({"amount|1"}));

    level.values = {4};
    // Removes the error of the first write, so that the second one starts with an empty result.
    result.clear();
    QVERIFY2(level.write(result, m_seed->database(), sampleTable), qPrintable(result.fullText()));
    QVERIFY(!level.isDirty());
    QCOMPARE(sampleRows(), QStringList({"amount|9", "question|11", "value|4"}));
}

void TestTopicLevel::failedCommitKeepsFlags()
{
    SampleLevel level;
    level.levelDefNum = sampleLevelNum;
    level.amount = 9;
    level.questionNums = {11};
    level.modified = true;
    TTaskResult result;
    {
        // The level's guard cannot begin inside this one: its commit fails
        // and this one rolls back.
        TDbTransaction outer(m_seed->database());
        QVERIFY(!level.write(result, m_seed->database(), sampleTable));
    }
    // These checks stand behind the inner block because the outer transaction rolls back when it
    // is destroyed. Inside the block, the same connection could still see the uncommitted AMOUNT
    // 9.
    QCOMPARE(result.message(), QStringLiteral("Unable to commit update on T_SAMPLE_LEVEL key 1000001."));
    QVERIFY(level.modified);
    // The saved list may follow questionNums only after a commit. As it stays empty, question 11
    // still counts as unsaved.
    QVERIFY(level.savedQuestionNums.isEmpty());
    QCOMPARE(sampleRows(), QStringList({"amount|1"}));
}

void TestTopicLevel::rowWithNothingToSet_data()
{
    QTest::addColumn<QString>("table");
    // SampleLevel binds AMOUNT all the same, a column that this table lacks; the write must still
    // succeed and clear the flag.
    QTest::newRow("key column only") << keyOnlyTable;
    QTest::newRow("no level table") << QString();
}

void TestTopicLevel::rowWithNothingToSet()
{
    QFETCH(QString, table);
    SampleLevel level;
    level.levelDefNum = sampleLevelNum;
    // Details and questions are unchanged, so the level row is the only part that calls for a
    // write.
    level.modified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), table), qPrintable(result.fullText()));
    QVERIFY(!level.modified);
}

// The numbers stay within the 1 to 12 that init() provides. When the list shrinks, five stored
// rows become three and two must go; when it grows, question 3 moves from first to last place.
void TestTopicLevel::libraryQuestions_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("shrinks") << QList<int>({5, 4, 3, 2, 1}) << QList<int>({7, 8, 9});
    QTest::newRow("emptied") << QList<int>({3, 2, 1}) << QList<int>();
    QTest::newRow("grows") << QList<int>({3}) << QList<int>({1, 2, 3});
    QTest::newRow("empty stays empty") << QList<int>() << QList<int>();
}

void TestTopicLevel::libraryQuestions()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    const QSqlDatabase db = m_seed->database();
    TTaskResult result;
    // One query object serves all three writes, so each of them must leave it fit for the next.
    TSqlQuery query(db);
    // The number before the list is the count of rows stored so far: 0 here, as the level is new
    // in this copy.
    QVERIFY(TTopicLevel::writeLibraryQuestions(result, query, sampleLevelNum, 0, before));
    // Another level's list stays.
    QVERIFY(TTopicLevel::writeLibraryQuestions(result, query, sampleLevelNum + 1, 0, {6}));
    QVERIFY2(TTopicLevel::writeLibraryQuestions(result, query, sampleLevelNum, before.count(),
                                                after),
             qPrintable(result.fullText()));
    QList<int> stored;
    QVERIFY(TTopicLevel::readLibraryQuestions(result, db, sampleLevelNum, stored));
    QCOMPARE(stored, after);
    // The list still holds the first level's questions, so getting {6} alone shows that a read
    // empties it first.
    QVERIFY(TTopicLevel::readLibraryQuestions(result, db, sampleLevelNum + 1, stored));
    QCOMPARE(stored, QList<int>({6}));
}

// Repeats the shrinking case on SQLite, where the question table is in the user file. Its primary
// key allows one question for each place in a level's list.
void TestTopicLevel::libraryQuestionsOnSqlite()
{
    SqliteTestFiles files;
    QVERIFY(files.isValid());
    QCOMPARE(SqliteTestFiles::create(files.dataFilePath(),
                                     {QStringLiteral("CREATE TABLE C_CONTENT (ID INTEGER)")}),
             QString());
    QCOMPARE(SqliteTestFiles::create(
                 files.userFilePath(),
                 {QStringLiteral("CREATE TABLE L_CONTENT_QUESTION (LEVEL_DEF_NUM INTEGER NOT NULL, "
                                 "QUESTION_SEQ_NUM INTEGER NOT NULL, QUESTION_NUM INTEGER NOT NULL, "
                                 "PRIMARY KEY (LEVEL_DEF_NUM, QUESTION_SEQ_NUM))")}),
             QString());
    const QString name = QStringLiteral("topiclevel_sqlite");
    {
        // The handle and the query live in an inner block because removeDatabase() expects that
        // none is left on the connection.
        QSqlDatabase db;
        TTaskResult result;
        QVERIFY2(TDatabase::addSqliteConnection(db, result, name, files.dataFilePath(),
                                                files.userFilePath()),
                 qPrintable(result.fullText()));
        TSqlQuery query(db);
        QVERIFY(TTopicLevel::writeLibraryQuestions(result, query, sampleLevelNum, 0, {5, 4, 3}));
        // Three rows become two. The descending numbers show that the order of the list is kept
        // and not the order of the numbers.
        QVERIFY2(TTopicLevel::writeLibraryQuestions(result, query, sampleLevelNum, 3, {9, 8}),
                 qPrintable(result.fullText()));
        QList<int> stored;
        QVERIFY(TTopicLevel::readLibraryQuestions(result, db, sampleLevelNum, stored));
        QCOMPARE(stored, QList<int>({9, 8}));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void TestTopicLevel::levelList()
{
    // A QPointer turns null when its object is deleted, so the last check of this test proves that
    // the list owns its levels and deletes them.
    QPointer<TTopicLevel> first(new TTopicLevel);
    QPointer<TTopicLevel> second(new TTopicLevel);
    {
        TTopicLevelList list;
        QCOMPARE(list.indexOfLevel(3), -1);
        first->levelDefNum = 3;
        second->levelDefNum = 3;
        list.append(first);
        list.append(second);
        // Both levels have number 3, and the first match is returned.
        QCOMPARE(list.indexOfLevel(3), 0);
        QCOMPARE(list.indexOfLevel(4), -1);
        QVERIFY(!list.isDirty());
        // A changed question list in one level is enough to make the whole list dirty, without any
        // flag.
        second->questionNums << 1;
        QVERIFY(list.isDirty());
    }
    QVERIFY(!first && !second);
}

// The moc output is included after this line because a class with Q_OBJECT is defined in a source
// file, not in a header.
KORVEL_TEST_GUILESS_MAIN(TestTopicLevel)
#include "tst_topiclevel.moc"
