#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/levels/levelrhythm.h"
#include "data/topics/topiclevel.h"
#include "support/databasescripts.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>

namespace {

const int freshLevel = 1000001;
const int rhythmicDictation = 221;
const int rhythmImitation = 222;
const int metreRecognition = 223;
const int pulseTapping = 243;
const int rhythmComparison = 246;

// A triplet of quavers; a crotchet; a number no fragment has.
const int tripletFragment = 100;
const int crotchetFragment = 5;
const int missingFragment = 99999;

// The (time signatures, note values) each rhythm topic's level asks for.
QPair<int, int> minimumCounts(int topic)
{
    switch (topic) {
    case metreRecognition: return {2, 1};
    case rhythmComparison: return {1, 2};
    default: return {1, 1};
    }
}

// A level holding nothing but the rhythm part.
class RhythmLevel : public TTopicLevel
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

    TLevelRhythm part;
};

TLevelRhythmTimeSig item(TTimeSigClass::Type timeSig, const QList<TDuration> &notes)
{
    TLevelRhythmTimeSig made;
    made.timeSig = timeSig;
    made.noteValues = notes;
    made.playPercussive = true;
    made.playMelodic = false;
    return made;
}

int timeSigNum(TTimeSigClass::Type code)
{
    return TTimeSigData::timeSigItem(code).timeSigNum;
}

} // namespace

// The rhythm part of the rhythm levels: the minimum counts of each topic,
// the three detail tables through a level's write and a batch read on a
// copy of the seed, the random item, and the default syllabus's rhythm
// levels.
class TestLevelRhythm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void selectableTimeSignatures();
    void check_data();
    void check();
    void detailsRoundTrip();
    void randomTimeSig();
    void defaultSyllabusLevels_data();
    void defaultSyllabusLevels();

private:
    bool readLevel(TTaskResult &result, int levelDefNum, int topic, TLevelRhythm &part);
    QStringList storedRows(const QString &table, const QString &columns);

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelRhythm::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(freshLevel), QString());
    QCOMPARE(loadGeneratorTables(m_seed->database(), RhythmFragmentTable), QString());
    QCOMPARE(findRhythmFragment(missingFragment), -1);
}

bool TestLevelRhythm::readLevel(TTaskResult &result, int levelDefNum, int topic,
                                TLevelRhythm &part)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topic, QString());
    return batch.execute(result, false) && part.readDetails(result, batch, levelDefNum);
}

QStringList TestLevelRhythm::storedRows(const QString &table, const QString &columns)
{
    return queryRows(m_seed->database(),
                     QStringLiteral("select %1 from %2 where LEVEL_DEF_NUM = %3 order by 1, 2, 3")
                         .arg(columns, table)
                         .arg(freshLevel));
}

void TestLevelRhythm::selectableTimeSignatures()
{
    const TLevelRhythm part;
    QCOMPARE(part.selectable,
             QList<int>({0, 1, 2, 6, 7, 8, 9, 10, 11, 17, 19, 20, 21, 22, 23}));
    QVERIFY(part.items.isEmpty());
}

void TestLevelRhythm::check_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<int>("notesOfLast");
    QTest::addColumn<QString>("expected");

    QTest::newRow("metre recognition, one time signature")
        << metreRecognition << 1 << 2 << "You must select at least 2 time signatures!";
    QTest::newRow("metre recognition, two") << metreRecognition << 2 << 1 << QString();
    QTest::newRow("pulse tapping, none")
        << pulseTapping << 0 << 0 << "You must select at least one time signature!";
    QTest::newRow("pulse tapping, one") << pulseTapping << 1 << 1 << QString();
    QTest::newRow("rhythm comparison, one value")
        << rhythmComparison << 1 << 1
        << "You must select at least 2 notes or rests or tuplets for the time signature of 4/4.";
    QTest::newRow("rhythm comparison, two values") << rhythmComparison << 1 << 2 << QString();
    QTest::newRow("rhythmic dictation, the second without values")
        << rhythmicDictation << 2 << 0
        << "You haven't selected any notes or rests or tuplets for the time signature of 3/4.";
    QTest::newRow("rhythm imitation, one value") << rhythmImitation << 1 << 1 << QString();
}

// The items are 4/4, then 3/4; the last has notesOfLast of crotchet and
// minim, the others both.
void TestLevelRhythm::check()
{
    QFETCH(int, topic);
    QFETCH(int, itemCount);
    QFETCH(int, notesOfLast);
    QFETCH(QString, expected);
    const QList<TDuration> values{TDuration(4), TDuration(2)};
    const QList<TTimeSigClass::Type> timeSigs{TTimeSigClass::ts44, TTimeSigClass::ts34};
    TLevelRhythm part;
    for (int i = 0; i < itemCount; ++i)
        part.items << item(timeSigs.at(i), i + 1 < itemCount ? values : values.mid(0, notesOfLast));
    seedRandom(1);
    const QPair<int, int> counts = minimumCounts(topic);
    QCOMPARE(part.check(counts.first, counts.second), expected);
}

// Note and fragment rows join the item of their time signature; rows of a
// time signature without an item, and fragments the catalogue lacks, are
// dropped and not written back; tuplet fragments are told apart on
// reading and written after the plain ones.
void TestLevelRhythm::detailsRoundTrip()
{
    for (const QString table : {"L_RHYTHM_TIME", "L_RHYTHM_NOTE", "L_RHYTHM_FRAGMENT"})
        QCOMPARE(m_seed->exec(QStringLiteral("delete from %1 where LEVEL_DEF_NUM = %2")
                                  .arg(table)
                                  .arg(freshLevel)),
                 QString());
    RhythmLevel level;
    level.levelDefNum = freshLevel;
    TLevelRhythmTimeSig threeFour = item(TTimeSigClass::ts34, {TDuration(4), TDuration(8, 0, true)});
    threeFour.barsMin = 1;
    threeFour.barsMax = 4;
    threeFour.tempoMin = 70;
    threeFour.tempoMax = 100;
    threeFour.accuracy = 4;
    threeFour.syncopated = true;
    threeFour.useSpecificFragments = true;
    threeFour.fragments = {crotchetFragment};
    threeFour.tupletFragments = {tripletFragment};
    level.part.items << threeFour << item(TTimeSigClass::ts68, {TDuration(4, 1)});
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), QString()), qPrintable(result.fullText()));
    const int threeFourNum = timeSigNum(TTimeSigClass::ts34);
    const int sixEightNum = timeSigNum(TTimeSigClass::ts68);
    QCOMPARE(storedRows("L_RHYTHM_TIME",
                        "TIME_SIG_NUM, ANACRUSIS, SYNCOPATED, NUMBER_BAR, NUMBER_BAR_MAX, "
                        "PLAY_PERCUSSIVE, PLAY_MELODIC, TEMPO, TEMPO_MAX, "
                        "USE_SPECIFIC_FRAGMENTS, ACCURACY"),
             QStringList({QStringLiteral("%1|0|1|1|4|1|0|70|100|1|4").arg(threeFourNum),
                          QStringLiteral("%1|0|0|2|2|1|0|90|90|0|2").arg(sixEightNum)}));

    const int fourFourNum = timeSigNum(TTimeSigClass::ts44);
    for (const QString &row :
         {QStringLiteral("L_RHYTHM_NOTE values (%1, %2, 16, 0, 0)").arg(freshLevel).arg(threeFourNum),
          QStringLiteral("L_RHYTHM_NOTE values (%1, %2, 16, 0, 0)").arg(freshLevel).arg(fourFourNum),
          QStringLiteral("L_RHYTHM_FRAGMENT values (%1, %2, %3)")
              .arg(freshLevel)
              .arg(threeFourNum)
              .arg(missingFragment),
          QStringLiteral("L_RHYTHM_FRAGMENT values (%1, %2, %3)")
              .arg(freshLevel)
              .arg(fourFourNum)
              .arg(crotchetFragment)})
        QCOMPARE(m_seed->exec(QStringLiteral("insert into ") + row), QString());

    RhythmLevel again;
    again.levelDefNum = freshLevel;
    again.part.items << item(TTimeSigClass::ts24, {TDuration(2)});
    QVERIFY2(readLevel(result, freshLevel, rhythmicDictation, again.part),
             qPrintable(result.fullText()));
    QList<int> codes;
    again.part.timeSigs(codes);
    QCOMPARE(codes, QList<int>({TTimeSigClass::ts34, TTimeSigClass::ts68}));
    QCOMPARE(again.part.indexOfTimeSig(TTimeSigClass::ts68), 1);
    QCOMPARE(again.part.indexOfTimeSig(TTimeSigClass::ts44), -1);
    const TLevelRhythmTimeSig &read = again.part.items.at(0);
    QCOMPARE(read.noteValues.count(), 3);
    QVERIFY(read.noteValues.contains(TDuration(8, 0, true)));
    QVERIFY(read.noteValues.contains(TDuration(16)));
    QCOMPARE(read.fragments, QList<int>{crotchetFragment});
    QCOMPARE(read.tupletFragments, QList<int>{tripletFragment});
    QCOMPARE(again.part.items.at(1).noteValues, QList<TDuration>{TDuration(4, 1)});

    again.detailsModified = true;
    QVERIFY2(again.write(result, m_seed->database(), QString()), qPrintable(result.fullText()));
    QCOMPARE(storedRows("L_RHYTHM_FRAGMENT", "TIME_SIG_NUM, RHYTHM_NUM, LEVEL_DEF_NUM"),
             QStringList({QStringLiteral("%1|%2|%3").arg(threeFourNum).arg(crotchetFragment).arg(freshLevel),
                          QStringLiteral("%1|%2|%3").arg(threeFourNum).arg(tripletFragment).arg(freshLevel)}));
    QCOMPARE(storedRows("L_RHYTHM_NOTE", "TIME_SIG_NUM, DURATION, REST").count(), 4);
}

void TestLevelRhythm::randomTimeSig()
{
    TLevelRhythm part;
    QVERIFY(!part.randomTimeSig());
    part.items << item(TTimeSigClass::ts24, {}) << item(TTimeSigClass::ts68, {});
    QSet<int> seen;
    for (uint seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const TLevelRhythmTimeSig *chosen = part.randomTimeSig();
        QVERIFY(chosen);
        seen.insert(chosen->timeSig);
    }
    QCOMPARE(seen, QSet<int>({TTimeSigClass::ts24, TTimeSigClass::ts68}));
}

void TestLevelRhythm::defaultSyllabusLevels_data()
{
    const int levels = addSyllabusLevelRows(
        m_seed->database(), kDefaultSyllabus,
        QStringLiteral("TOPIC_NUM in (%1, %2, %3, %4, %5)")
            .arg(rhythmicDictation)
            .arg(rhythmImitation)
            .arg(metreRecognition)
            .arg(pulseTapping)
            .arg(rhythmComparison));
    QVERIFY(levels >= 5);
}

// Every rhythm level of the default syllabus reads and passes its check,
// generation trials included, under several seeds.
void TestLevelRhythm::defaultSyllabusLevels()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    TLevelRhythm part;
    TTaskResult result;
    QVERIFY2(readLevel(result, levelDefNum, topic, part), qPrintable(result.fullText()));
    const QPair<int, int> counts = minimumCounts(topic);
    for (uint seed = 1; seed <= 5; ++seed) {
        seedRandom(seed);
        QCOMPARE(part.check(counts.first, counts.second), QString());
    }
}

KORVEL_TEST_GUILESS_MAIN(TestLevelRhythm)
#include "tst_levelrhythm.moc"
