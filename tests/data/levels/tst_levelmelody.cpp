/*
 * Exercises a level's melody part in two ways: its rows go through a level's write and a batch
 * read, and its settings go into a melody generator under seeded random draws. The database tests
 * share one seed copy and one level number, both prepared in initTestCase. Because rows stay in
 * that copy between test functions, init empties the level's three detail tables before a test
 * starts. Stored rows are compared as text from direct queries, so a fault in writing is not
 * hidden by a matching fault in reading.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/levels/levelmelody.h"
#include "data/topics/topiclevel.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melody.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>

namespace {

const int freshLevel = 1000001;
const int melodicDictation = 234;

const QString noTonalityMessage =
    QStringLiteral("You must select at least one tonality for your melodies!");

// A level holding nothing but the melody part.
class MelodyLevel : public TTopicLevel
{
public:
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        return part.readDetails(result, batch, levelDefNum);
    }
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override
    {
        return part.writeDetails(result, database, levelDefNum);
    }

    TLevelMelody part;
};

// Fields without a parameter keep their defaults, which the round trip relies on: the minor item
// is stored as 2|0|0|0|0. An intervalMax of 0 means no limit.
TLevelMelodyTonality item(int tonality, const QList<int> &noteSets, int intervalMax = 0)
{
    TLevelMelodyTonality made;
    made.tonality = tonality;
    made.noteSets = noteSets;
    made.intervalMax = intervalMax;
    return made;
}

} // namespace

// The melody content of a level: its check, its three detail tables
// through a level's write and a batch read on a copy of the seed, and the
// generator set-up it makes.
class TestLevelMelody : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void check_data();
    void check();
    void roundTripDropsRowsOfMissingTonality();
    void emptyListDeletesEveryRow();
    void setupGenerator_data();
    void setupGenerator();
    void setupWithNothingToChooseLeavesGenerator_data();
    void setupWithNothingToChooseLeavesGenerator();

private:
    bool readLevel(TTaskResult &result, TLevelMelody &part);
    QStringList storedRows(const QString &table, const QString &columns);

    std::unique_ptr<SeedDatabase> m_seed;
};

// QtTest runs this once before the tests and skips them if it fails. The copy has to be valid
// before the level is added and the time signatures are loaded from it. addLevel reports trouble
// as text, so an empty string means success.
void TestLevelMelody::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(freshLevel), QString());
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
}

// QtTest calls this before each test function and again for each data row, so a test finds no
// detail rows but those it inserts or writes itself.
void TestLevelMelody::init()
{
    for (const QString table : {"L_MELODY_TONALITY", "L_MELODY_SCADEG", "L_MELODY_NOTESET"})
        QCOMPARE(m_seed->exec(QStringLiteral("delete from %1 where LEVEL_DEF_NUM = %2")
                                  .arg(table)
                                  .arg(freshLevel)),
                 QString());
}

// The batch has to be executed before the part can take its rows from it, and a failed execute
// skips readDetails through the short-circuit. The part is read directly, without a level's read.
bool TestLevelMelody::readLevel(TTaskResult &result, TLevelMelody &part)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(freshLevel, melodicDictation, QString());
    return batch.execute(result, false) && part.readDetails(result, batch, freshLevel);
}

// Sorting by the first two selected columns makes the result independent of storage order, so
// columns must name at least two. Note sets written as 3, 2 for tonality 1 come back as 1|2, 1|3.
QStringList TestLevelMelody::storedRows(const QString &table, const QString &columns)
{
    return queryRows(m_seed->database(),
                     QStringLiteral("select %1 from %2 where LEVEL_DEF_NUM = %3 order by 1, 2")
                         .arg(columns, table)
                         .arg(freshLevel));
}

// The two lists run in parallel: noteSetCounts holds, at the same index, how many note sets the
// tonality gets. Tonalities {1, 2} with counts {2, 0} give the first two sets and leave the second
// without, so the message names Harmonic Minor.
void TestLevelMelody::check_data()
{
    QTest::addColumn<QList<int>>("tonalities");
    QTest::addColumn<QList<int>>("noteSetCounts");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no tonality") << QList<int>() << QList<int>() << noTonalityMessage;
    QTest::newRow("the second without note sets")
        << QList<int>({1, 2}) << QList<int>({2, 0})
        << "You haven't selected any scale degree GROUPs for the tonality of Harmonic Minor.";
    QTest::newRow("the first without note sets")
        << QList<int>({1, 2}) << QList<int>({0, 0})
        << "You haven't selected any scale degree GROUPs for the tonality of Major.";
    QTest::newRow("valid") << QList<int>({1, 2}) << QList<int>({1, 3}) << QString();
}

void TestLevelMelody::check()
{
    QFETCH(QList<int>, tonalities);
    QFETCH(QList<int>, noteSetCounts);
    QFETCH(QString, expected);
    TLevelMelody part;
    for (int i = 0; i < tonalities.count(); ++i) {
        QList<int> noteSets;
        for (int n = 1; n <= noteSetCounts.at(i); ++n)
            noteSets << n;
        part.items << item(tonalities.at(i), noteSets);
    }
    QCOMPARE(part.check(), expected);
}

// A detail row of a tonality that has no item is dropped on reading and
// so not written back.
void TestLevelMelody::roundTripDropsRowsOfMissingTonality()
{
    MelodyLevel level;
    level.levelDefNum = freshLevel;
    TLevelMelodyTonality major = item(1, {3, 2}, 7);
    major.scaleDegreeSelection = 2;
    major.intervalRequired1 = 4;
    major.intervalRequired2 = 5;
    major.scaleDegrees = {1, 2, 3};
    TLevelMelodyTonality minor = item(2, {19});
    minor.scaleDegrees = {5};
    level.part.items << major << minor;
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), QString()), qPrintable(result.fullText()));
    QCOMPARE(storedRows("L_MELODY_TONALITY",
                        "TONALITY_NUM, SCA_DEG_SELECTION, INTERVAL_MAX, INTERVAL_REQ_1, "
                        "INTERVAL_REQ_2"),
             QStringList({"1|2|7|4|5", "2|0|0|0|0"}));
    QCOMPARE(storedRows("L_MELODY_SCADEG", "TONALITY_NUM, SCA_DEG_NUM"),
             QStringList({"1|1", "1|2", "1|3", "2|5"}));

    // Tonality 3 gets a note set but no row in L_MELODY_TONALITY, which is the case the read has
    // to drop.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into L_MELODY_NOTESET values (%1, 3, 24)")
                              .arg(freshLevel)),
             QString());
    MelodyLevel again;
    again.levelDefNum = freshLevel;
    // An item put in before reading shows that the read replaces the list: two items are expected
    // afterwards, not three.
    again.part.items << item(5, {1});
    QVERIFY2(readLevel(result, again.part), qPrintable(result.fullText()));
    QCOMPARE(again.part.items.count(), 2);
    QCOMPARE(again.part.items.at(0).tonality, 1);
    QCOMPARE(again.part.items.at(0).intervalMax, 7);
    QCOMPARE(again.part.items.at(0).intervalRequired2, 5);
    QCOMPARE(again.part.items.at(1).scaleDegrees, QList<int>({5}));
    QList<int> majorSets = again.part.items.at(0).noteSets;
    std::sort(majorSets.begin(), majorSets.end());
    QCOMPARE(majorSets, QList<int>({2, 3}));
    QCOMPARE(again.part.indexOfTonality(3), -1);

    // Writing back what was read must also remove the inserted 3|24 row, as no item covers it any
    // more.
    again.detailsModified = true;
    QVERIFY2(again.write(result, m_seed->database(), QString()), qPrintable(result.fullText()));
    QCOMPARE(storedRows("L_MELODY_NOTESET", "TONALITY_NUM, NOTESET_NUM"),
             QStringList({"1|2", "1|3", "2|19"}));
}

void TestLevelMelody::emptyListDeletesEveryRow()
{
    // Rows are put in by SQL first, so that the empty item list has something to delete in each of
    // the three tables.
    for (const QString &row : {QStringLiteral("L_MELODY_TONALITY values (%1, 1, 0, 0, 0, 0)"),
                               QStringLiteral("L_MELODY_SCADEG values (%1, 1, 1)"),
                               QStringLiteral("L_MELODY_NOTESET values (%1, 1, 3)")})
        QCOMPARE(m_seed->exec(QStringLiteral("insert into ") + row.arg(freshLevel)), QString());
    MelodyLevel level;
    level.levelDefNum = freshLevel;
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), QString()), qPrintable(result.fullText()));
    QVERIFY(storedRows("L_MELODY_TONALITY", "TONALITY_NUM, INTERVAL_MAX").isEmpty());
    QVERIFY(storedRows("L_MELODY_SCADEG", "TONALITY_NUM, SCA_DEG_NUM").isEmpty());
    QVERIFY(storedRows("L_MELODY_NOTESET", "TONALITY_NUM, NOTESET_NUM").isEmpty());
}

// intervalMax counts semitones: 7 is a perfect fifth and 2 a major second, while 0 lifts the
// limit.
void TestLevelMelody::setupGenerator_data()
{
    QTest::addColumn<int>("intervalMax");
    QTest::addColumn<int>("expected");

    QTest::newRow("no limit") << 0 << int(TIntervalNameClass::intNone);
    QTest::newRow("a fifth") << 7 << int(TIntervalNameClass::intPer5);
    QTest::newRow("a major second") << 2 << int(TIntervalNameClass::intMaj2);
}

void TestLevelMelody::setupGenerator()
{
    QFETCH(int, intervalMax);
    QFETCH(int, expected);
    TLevelMelody part;
    part.items << item(1, {2, 3}, intervalMax) << item(2, {19}, intervalMax);
    QSet<QString> seen;
    for (uint seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        TMel_Melody melody;
        // Starts from a value that no data row expects, so a set-up that left the limit alone
        // would fail, also for 0.
        melody.maxInterval = TIntervalNameClass::intMin3;
        QVERIFY(part.setupGenerator(melody));
        QCOMPARE(int(melody.maxInterval), expected);
        seen.insert(QStringLiteral("%1 %2")
                        .arg(int(melody.outputKey.getKeyTonality()))
                        .arg(melody.noteSetNumber));
    }
    // Forty seeds have to reach the three valid pairs and nothing else. A pair such as 1 19 would
    // mean that the note set was drawn from another tonality's item.
    QCOMPARE(seen, QSet<QString>({"1 2", "1 3", "2 19"}));
}

// A level that failed its check still reads: with nothing to choose from
// the set-up returns and leaves the generator as it was.
void TestLevelMelody::setupWithNothingToChooseLeavesGenerator_data()
{
    QTest::addColumn<bool>("withItem");
    QTest::newRow("no tonality item") << false;
    QTest::newRow("no note set") << true;
}

void TestLevelMelody::setupWithNothingToChooseLeavesGenerator()
{
    QFETCH(bool, withItem);
    TLevelMelody part;
    // Harmonic minor and a limit of 7 both differ from what the melody holds, so a set-up that
    // wrote key or limit before finding no note set would show below.
    if (withItem)
        part.items << item(TTonalityClass::tonHarmonicMinor, {}, 7);
    TMel_Melody melody;
    melody.noteSetNumber = 5;
    melody.maxInterval = TIntervalNameClass::intMin3;
    seedRandom(3);
    QVERIFY(!part.setupGenerator(melody));
    QCOMPARE(melody.noteSetNumber, 5);
    QCOMPARE(melody.maxInterval, TIntervalNameClass::intMin3);
    QCOMPARE(melody.outputKey.getKeyTonality(), TTonalityClass::tonMajor);
}

// The test class is declared in this source file, so its moc output has to be included after it.
KORVEL_TEST_GUILESS_MAIN(TestLevelMelody)
#include "tst_levelmelody.moc"
