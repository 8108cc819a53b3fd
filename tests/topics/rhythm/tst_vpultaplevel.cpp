/*
 * Checks how a pulse-tapping level is created, read from the seed database, validated and written
 * back. Reading goes through a TTopicLevelBatch: level numbers are added, one execute() fetches
 * their rows, and each level then reads its own part. Tests that need free choice of values use a
 * scratch level, whose V_PULTAP row addScratchRow() replaces on each call. The database is opened
 * once and shared by all the test functions, so what one writes is still there for the next.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "topics/rhythm/vpultaplevel.h"

#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 243;
const QString levelTable = QStringLiteral("V_PULTAP");
// Lies outside the numbers 24301 to 24307 expected from the syllabus, so rows written under it
// leave those levels alone.
constexpr int scratchLevel = 24399;

// The time signatures of a level with their tempo ranges and accuracies,
// as "code tempo-tempoMax accuracy" texts, and whether every entry has the
// extract's eight bars.
QStringList entryTexts(const TVPulTapLevel &level)
{
    QStringList texts;
    for (const TLevelRhythmTimeSig &entry : level.rhythm.items) {
        // Each arg() fills the lowest marker left. An entry with code 8, tempo 80 to 100 and
        // accuracy 3 becomes "8 80-100 3"; the fifth marker adds " syncopated" or nothing.
        texts << QStringLiteral("%1 %2-%3 %4%5")
                     .arg(entry.timeSig)
                     .arg(entry.tempoMin)
                     .arg(entry.tempoMax)
                     .arg(entry.accuracy)
                     .arg(entry.syncopated ? QStringLiteral(" syncopated") : QString());
    }
    return texts;
}

// An empty list also gives true, so the caller compares the entry texts first, which would expose
// missing entries.
bool allEightBars(const TVPulTapLevel &level)
{
    for (const TLevelRhythmTimeSig &entry : level.rhythm.items) {
        if (entry.barsMin != TVPulTapLevel::extractBars
            || entry.barsMax != TVPulTapLevel::extractBars)
            return false;
    }
    return true;
}

} // namespace

class TestVPulTapLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newLevel();
    void startByBarReads_data();
    void startByBarReads();
    void syllabusLevelsReadInOneBatchAndPass();
    void writtenLevelReadsBackUnchanged();

private:
    bool readLevel(TVPulTapLevel &level, int levelDefNum, TTaskResult &result);
    void addScratchRow(const QString &startByBar);

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVPulTapLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(loadGeneratorTables(m_seed->database(), RhythmFragmentTable), QString());
    // Registers the scratch level once for the whole run; only its V_PULTAP row is renewed by the
    // tests. exec() gives back an error text, empty on success.
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                 "LEVEL_NAME) values (%1, 15, %2, 99, 'Scratch')")
                             .arg(scratchLevel)
                             .arg(topicNumber)),
             QString());
}

void TestVPulTapLevel::cleanupTestCase()
{
    m_seed.reset();
}

// Reads one level through a batch of its own. Returns false with the reason in result if either
// the fetch or the level's read fails.
bool TestVPulTapLevel::readLevel(TVPulTapLevel &level, int levelDefNum, TTaskResult &result)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNumber, levelTable);
    if (!batch.execute(result, false))
        return false;
    // read() is not passed a level number, so the level must carry its numbers before the call.
    level.levelDefNum = levelDefNum;
    level.topicNum = topicNumber;
    return level.read(result, batch, levelTable, TPitchRange());
}

// Deletes before inserting, so the row from an earlier data row or test does not remain beside the
// new one. The bar is spliced in as SQL text, which lets "NULL" become a real null.
void TestVPulTapLevel::addScratchRow(const QString &startByBar)
{
    QCOMPARE(m_seed->exec(QStringLiteral("delete from V_PULTAP where LEVEL_DEF_NUM = %1")
                             .arg(scratchLevel)),
             QString());
    // Feedback is stored as 0 and the time signature as 1. A new level has both true, so a false
    // feedback flag after reading must have come from the row.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into V_PULTAP (LEVEL_DEF_NUM, START_BY_BAR, "
                                         "GIVE_FEEDBACK, DISPLAY_TIMESIG) values (%1, %2, 0, 1)")
                             .arg(scratchLevel)
                             .arg(startByBar)),
             QString());
}

void TestVPulTapLevel::newLevel()
{
    TVPulTapLevel level;
    QCOMPARE(level.startByBar, 5);
    QVERIFY(level.giveFeedback);
    QVERIFY(level.displayTimeSig);
    // A new level has no time signatures, so check() answers with a message; an empty text is what
    // a passing level gives.
    QCOMPARE(level.check(), QStringLiteral("You must select at least one time signature!"));

    // The base's defaults add nothing.
    level.setDefaults(nullptr);
    QVERIFY(level.rhythm.items.isEmpty());
    QCOMPARE(level.startByBar, 5);
}

void TestVPulTapLevel::startByBarReads_data()
{
    // Text rather than a number, because one of the rows has to store a null.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("read");

    QTest::newRow("0 reads as the second bar") << "0" << 2;
    QTest::newRow("1 reads as the second bar") << "1" << 2;
    QTest::newRow("negative") << "-3" << 2;
    QTest::newRow("the second bar") << "2" << 2;
    QTest::newRow("the last allowed bar") << "6" << 6;
    // A null also reads as 2, not as the 5 a new level starts with, so reading does overwrite the
    // default.
    QTest::newRow("no value") << "NULL" << 2;
}

void TestVPulTapLevel::startByBarReads()
{
    QFETCH(QString, stored);
    QFETCH(int, read);
    addScratchRow(stored);
    TTaskResult result;
    TVPulTapLevel level;
    // Reading is expected to succeed although this test gives the level no time signatures;
    // check(), which would object to that, is not called.
    QVERIFY2(readLevel(level, scratchLevel, result), qPrintable(result.fullText()));
    QCOMPARE(level.startByBar, read);
    QVERIFY(!level.giveFeedback);
    QVERIFY(level.displayTimeSig);
}

// The default syllabus's levels read in one batch, as a practice reads
// them, in their sequence, and pass their check (trial generations
// included).
void TestVPulTapLevel::syllabusLevelsReadInOneBatchAndPass()
{
    // One record per syllabus level. Entries use the format of entryTexts() and must be in the
    // order the level holds them.
    struct Expected {
        int levelDefNum;
        int startByBar;
        bool feedback;
        bool timeSigShown;
        QStringList entries;
    };
    // 2/4, 3/4, 4/4, 6/8, 9/8 and 12/8 are codes 6, 7, 8, 20, 22 and 23;
    // accuracy 3 is a dotted semiquaver, 2 a semiquaver.
    const QVector<Expected> expected{
        {24301, 2, true, true, {"8 80-100 3"}},
        {24302, 2, true, true, {"6 80-100 2", "7 80-100 2", "8 80-100 2"}},
        {24303, 2, true, true, {"20 40-60 3"}},
        {24304, 2, true, true, {"22 40-60 3", "23 40-60 3"}},
        {24305,
         2,
         true,
         true,
         {"6 100-130 2", "7 100-130 2", "8 100-130 2", "20 60-80 2", "22 60-80 2",
          "23 60-80 2"}},
        {24306,
         2,
         true,
         true,
         {"6 80-100 2 syncopated", "7 80-100 2 syncopated", "8 80-100 2 syncopated"}},
        {24307,
         3,
         false,
         false,
         {"6 80-110 2", "7 80-110 2", "8 80-110 2", "20 40-60 2", "22 40-60 2", "23 40-60 2"}},
    };
    TTaskResult result;
    TSqlQuery query(m_seed->database());
    // Ordered by sequence number because the results are matched to the expected list by position.
    // The scratch level is left out, as it would otherwise add a row if it shares the syllabus.
    QVERIFY2(query.exec(result, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                               "SYLLABUS_NUM = %1 and TOPIC_NUM = %2 and "
                                               "LEVEL_DEF_NUM <> %3 order by LEVEL_SEQ_NUM")
                                    .arg(kDefaultSyllabus)
                                    .arg(topicNumber)
                                    .arg(scratchLevel)),
             qPrintable(result.fullText()));
    QList<int> numbers;
    while (query.next())
        numbers << query.value(0).toInt();

    TTopicLevelBatch batch(m_seed->database());
    for (const int number : numbers)
        batch.addLevel(number, topicNumber, levelTable);
    // Runs once, after every number has been added; the loop below only takes rows from the filled
    // batch.
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // Compared before the loop so that expected.at(i) stays in range.
    QCOMPARE(numbers.size(), expected.size());
    for (int i = 0; i < numbers.size(); ++i) {
        const Expected &want = expected.at(i);
        QCOMPARE(numbers.at(i), want.levelDefNum);
        TVPulTapLevel level;
        level.levelDefNum = numbers.at(i);
        level.topicNum = topicNumber;
        QVERIFY2(level.read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        // The level number goes into the failure message, since one test function covers all the
        // levels.
        QVERIFY2(level.check().isEmpty(),
                 qPrintable(QString::number(level.levelDefNum) + ": " + level.check()));
        QCOMPARE(level.startByBar, want.startByBar);
        QCOMPARE(level.giveFeedback, want.feedback);
        QCOMPARE(level.displayTimeSig, want.timeSigShown);
        QCOMPARE(entryTexts(level), want.entries);
        QVERIFY(allEightBars(level));
    }
}

void TestVPulTapLevel::writtenLevelReadsBackUnchanged()
{
    addScratchRow(QStringLiteral("5"));
    TTaskResult result;
    TVPulTapLevel written;
    QVERIFY2(readLevel(written, 24305, result), qPrintable(result.fullText()));
    // Pointing the level at the scratch number makes write() store 24305's settings there and
    // leaves 24305 itself as it was.
    written.levelDefNum = scratchLevel;
    // These values differ both from 24305, which has bar 2 and both flags on, and from the bar 5
    // just stored, so neither source can pass for a successful write.
    written.startByBar = 4;
    written.giveFeedback = false;
    written.displayTimeSig = false;
    written.rhythm.items.first().anacrusis = true;
    // The fields were assigned directly, so the test sets the change flags itself before writing.
    written.modified = true;
    written.detailsModified = true;
    QVERIFY2(written.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));

    TVPulTapLevel read;
    QVERIFY2(readLevel(read, scratchLevel, result), qPrintable(result.fullText()));
    QCOMPARE(read.startByBar, 4);
    QVERIFY(!read.giveFeedback);
    QVERIFY(!read.displayTimeSig);
    QCOMPARE(entryTexts(read), entryTexts(written));
    // Anacrusis and note values are not part of entryTexts(), so they need checks of their own.
    QVERIFY(read.rhythm.items.first().anacrusis);
    QCOMPARE(read.rhythm.items.first().noteValues.size(), 4);
}

KORVEL_TEST_GUILESS_MAIN(TestVPulTapLevel)
#include "tst_vpultaplevel.moc"
