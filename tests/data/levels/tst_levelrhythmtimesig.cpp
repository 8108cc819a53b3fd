#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelrhythmtimesig.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/tappingquestion.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>

namespace {

const int freshLevel = 1000001;
// A triplet of quavers, a crotchet.
const int tripletFragment = 100;
const int crotchetFragment = 5;

const TDuration crotchet(4);
const TDuration quaver(8);
const TDuration crotchetRest(4, 0, true);
const TDuration whole(1);
const TDuration breve(5);

using Durations = QList<TDuration>;

} // namespace

Q_DECLARE_METATYPE(TDuration)

// The rhythm options of one time signature: the check with its generation
// trials, the row's repaired ranges, the generator's set-up and the
// tapping tolerance.
class TestLevelRhythmTimeSig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void check_data();
    void check();
    void failedTrialAddsTheGeneratorLog_data();
    void failedTrialAddsTheGeneratorLog();
    void readRaisesMaximaToMinima();
    void setupRhythm_data();
    void setupRhythm();
    void barRangeBelowOneBarPlaysOneBar_data();
    void barRangeBelowOneBarPlaysOneBar();
    void isMelodic_data();
    void isMelodic();
    void randomTempo_data();
    void randomTempo();
    void accuracyTicks_data();
    void accuracyTicks();
    void defaultTempoCountsTheBreveLongest();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelRhythmTimeSig::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(freshLevel), QString());
    QCOMPARE(loadGeneratorTables(m_seed->database(), RhythmFragmentTable), QString());
    QVERIFY(rhythmFragments().at(findRhythmFragment(tripletFragment))->hasTuplet);
}

void TestLevelRhythmTimeSig::check_data()
{
    QTest::addColumn<Durations>("notes");
    QTest::addColumn<QList<int>>("tuplets");
    QTest::addColumn<bool>("specific");
    QTest::addColumn<QList<int>>("fragments");
    QTest::addColumn<bool>("percussive");
    QTest::addColumn<bool>("melodic");
    QTest::addColumn<QList<int>>("ranges");
    QTest::addColumn<int>("minNotes");
    QTest::addColumn<QString>("expected");

    const QList<int> ranges{2, 2, 90, 90};
    const QList<int> none;
    QTest::newRow("valid") << Durations{crotchet, quaver} << none << false << none << true
                           << true << ranges << 2 << QString();
    QTest::newRow("one value, two needed")
        << Durations{crotchet} << none << false << none << true << false << ranges << 2
        << "You must select at least 2 notes or rests or tuplets for the time signature of 3/4.";
    QTest::newRow("nothing, one needed")
        << Durations{} << none << false << none << true << false << ranges << 1
        << "You haven't selected any notes or rests or tuplets for the time signature of 3/4.";
    QTest::newRow("a tuplet counts") << Durations{crotchet} << QList<int>{tripletFragment}
                                     << false << none << true << false << ranges << 2
                                     << QString();
    QTest::newRow("only rests") << Durations{crotchetRest} << none << false << none << true
                                << true << ranges << 1
                                << "You haven't selected any NOTES for the time signature of "
                                   "3/4.  You have only chosen rests!";
    // With a tuplet the rests are no fault: the next rule speaks.
    QTest::newRow("only rests and a tuplet")
        << Durations{crotchetRest} << QList<int>{tripletFragment} << false << none << false
        << false << ranges << 1
        << "You must select either percussive or melodic rhythms for the time signature of 3/4.";
    QTest::newRow("specific fragments, only tuplets chosen")
        << Durations{crotchet} << QList<int>{tripletFragment} << true << none << true << false
        << ranges << 1
        << "You have selected to use specific fragments for the time signature of 3/4, but "
           "haven't chosen any fragments.";
    QTest::newRow("specific fragments without note values")
        << Durations{} << none << true << QList<int>{crotchetFragment} << true << false << ranges
        << 1 << QString();
    QTest::newRow("bars") << Durations{crotchet} << none << false << none << true << false
                          << QList<int>{3, 2, 90, 90} << 1
                          << "The number of bars minimum 3 is greater than the maximum 2 for "
                             "the time signature of 3/4.";
    // A range read from outside is refused before any trial generates it.
    QTest::newRow("3,000,000 bars")
        << Durations{crotchet} << none << false << none << true << true
        << QList<int>{3000000, 3000000, 90, 90} << 1
        << "The number of bars maximum 3000000 is more than 8 for the time signature of 3/4.";
    QTest::newRow("one bar over the editor's most")
        << Durations{crotchet} << none << false << none << true << false
        << QList<int>{1, 9, 90, 90} << 1
        << "The number of bars maximum 9 is more than 8 for the time signature of 3/4.";
    QTest::newRow("the editor's most") << Durations{crotchet} << none << false << none << true
                                       << false << QList<int>{8, 8, 90, 90} << 1 << QString();
    QTest::newRow("tempo") << Durations{crotchet} << none << false << none << false << true
                           << QList<int>{2, 2, 100, 80} << 1
                           << "The tempo minimum 100 is greater than the maximum 80 for the "
                              "time signature of 3/4.";
}

void TestLevelRhythmTimeSig::check()
{
    QFETCH(Durations, notes);
    QFETCH(QList<int>, tuplets);
    QFETCH(bool, specific);
    QFETCH(QList<int>, fragments);
    QFETCH(bool, percussive);
    QFETCH(bool, melodic);
    QFETCH(QList<int>, ranges);
    QFETCH(int, minNotes);
    QFETCH(QString, expected);
    TLevelRhythmTimeSig item;
    item.timeSig = TTimeSigClass::ts34;
    item.noteValues = notes;
    item.tupletFragments = tuplets;
    item.useSpecificFragments = specific;
    item.fragments = fragments;
    item.playPercussive = percussive;
    item.playMelodic = melodic;
    item.barsMin = ranges.at(0);
    item.barsMax = ranges.at(1);
    item.tempoMin = ranges.at(2);
    item.tempoMax = ranges.at(3);
    seedRandom(1);
    QCOMPARE(item.check(minNotes), expected);
}

void TestLevelRhythmTimeSig::failedTrialAddsTheGeneratorLog_data()
{
    QTest::addColumn<bool>("melodic");
    QTest::addColumn<QString>("message");

    QTest::newRow("melody") << true
                            << "Cannot generate a rhythm for melody with these selections for "
                               "the time signature of 2/4.";
    QTest::newRow("percussion") << false
                                << "Cannot generate a rhythm for percussion with these "
                                   "selections for the time signature of 2/4!";
}

// Whole notes never fit a bar of 2/4: the trial fails with the message, a
// line break and what the generator logged.
void TestLevelRhythmTimeSig::failedTrialAddsTheGeneratorLog()
{
    QFETCH(bool, melodic);
    QFETCH(QString, message);
    TLevelRhythmTimeSig item;
    item.timeSig = TTimeSigClass::ts24;
    item.noteValues = {whole};
    item.playMelodic = melodic;
    item.playPercussive = !melodic;
    TRhythmGenerator generator;
    item.setupRhythm(generator, melodic);
    QVERIFY(!generator.generate());
    QVERIFY(generator.log.contains(QStringLiteral("Couldn't find any rhythm fragments")));
    QCOMPARE(item.check(1), message + QLatin1Char('\n') + generator.log);
}

void TestLevelRhythmTimeSig::readRaisesMaximaToMinima()
{
    QCOMPARE(m_seed->exec(QStringLiteral("insert into L_RHYTHM_TIME (LEVEL_DEF_NUM, TIME_SIG_NUM, "
                                         "ANACRUSIS, SYNCOPATED, NUMBER_BAR, NUMBER_BAR_MAX, "
                                         "PLAY_PERCUSSIVE, PLAY_MELODIC, TEMPO, TEMPO_MAX, "
                                         "USE_SPECIFIC_FRAGMENTS, ACCURACY) values (%1, %2, 1, 0, "
                                         "4, 2, 1, 0, 100, 80, 1, 5)")
                              .arg(freshLevel)
                              .arg(TTimeSigData::timeSigItem(TTimeSigClass::ts68).timeSigNum)),
             QString());
    TSqlQuery query(m_seed->database());
    TTaskResult result;
    QVERIFY(query.exec(result, QStringLiteral("select * from L_RHYTHM_TIME where LEVEL_DEF_NUM = "
                                              "%1")
                                   .arg(freshLevel)));
    QVERIFY(query.next());
    TLevelRhythmTimeSig item;
    item.noteValues = {crotchet};
    item.fragments = {crotchetFragment};
    item.readColumns(query);
    QCOMPARE(item.timeSig, TTimeSigClass::ts68);
    QCOMPARE(item.barsMin, 4);
    QCOMPARE(item.barsMax, 4);
    QCOMPARE(item.tempoMin, 100);
    QCOMPARE(item.tempoMax, 100);
    QVERIFY(item.anacrusis);
    QVERIFY(item.useSpecificFragments);
    QCOMPARE(item.accuracy, 5);
    QVERIFY(item.noteValues.isEmpty());
    QVERIFY(item.fragments.isEmpty());
    item.fragments = {crotchetFragment};
    QVERIFY(!item.check(1).contains(QStringLiteral("number of bars")));
}

void TestLevelRhythmTimeSig::setupRhythm_data()
{
    QTest::addColumn<bool>("includeRests");
    QTest::addColumn<Durations>("expected");
    QTest::newRow("with rests") << true << Durations{crotchet, crotchetRest, quaver};
    QTest::newRow("without rests") << false << Durations{crotchet, quaver};
}

void TestLevelRhythmTimeSig::setupRhythm()
{
    QFETCH(bool, includeRests);
    QFETCH(Durations, expected);
    TLevelRhythmTimeSig item;
    item.timeSig = TTimeSigClass::ts98;
    item.noteValues = {crotchet, crotchetRest, quaver};
    item.barsMin = 1;
    item.barsMax = 3;
    item.syncopated = true;
    item.useSpecificFragments = true;
    item.fragments = {crotchetFragment};
    item.tupletFragments = {tripletFragment};
    QSet<int> bars;
    for (uint seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        TRhythmGenerator generator;
        item.setupRhythm(generator, includeRests);
        bars.insert(generator.numBars);
        QCOMPARE(generator.timeSig, TTimeSigClass::ts98);
        QCOMPARE(generator.noteValues, expected);
        QCOMPARE(generator.grouping, QStringLiteral("S"));
        QVERIFY(generator.syncopation);
        QVERIFY(!generator.anacrusis);
        QVERIFY(generator.useSpecificFragments);
        QCOMPARE(generator.specificFragments, QList<int>{crotchetFragment});
        QCOMPARE(generator.tupletFragments, QList<int>{tripletFragment});
    }
    QCOMPARE(bars, QSet<int>({1, 2, 3}));

    // A generator that served an earlier question takes this entry's
    // values only.
    TRhythmGenerator reused;
    reused.noteValues = {TDuration(2)};
    item.setupRhythm(reused, includeRests);
    QCOMPARE(reused.noteValues, expected);
}

void TestLevelRhythmTimeSig::barRangeBelowOneBarPlaysOneBar_data()
{
    QTest::addColumn<int>("barsMin");
    QTest::addColumn<int>("barsMax");
    QTest::addColumn<QSet<int>>("expected");
    QTest::newRow("0 to 0") << 0 << 0 << QSet<int>{1};
    QTest::newRow("0 to 2") << 0 << 2 << QSet<int>{1, 2};
    QTest::newRow("negative") << -3 << -1 << QSet<int>{1};
}

// A range read from outside data never makes an empty rhythm.
void TestLevelRhythmTimeSig::barRangeBelowOneBarPlaysOneBar()
{
    QFETCH(int, barsMin);
    QFETCH(int, barsMax);
    QFETCH(QSet<int>, expected);
    TLevelRhythmTimeSig item;
    item.barsMin = barsMin;
    item.barsMax = barsMax;
    QSet<int> bars;
    for (uint seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        TRhythmGenerator generator;
        item.setupRhythm(generator, false);
        bars.insert(generator.numBars);
    }
    QCOMPARE(bars, expected);
}

void TestLevelRhythmTimeSig::isMelodic_data()
{
    QTest::addColumn<bool>("percussive");
    QTest::addColumn<bool>("melodic");
    QTest::addColumn<QSet<bool>>("answers");
    QTest::newRow("percussive only") << true << false << QSet<bool>{false};
    QTest::newRow("melodic only") << false << true << QSet<bool>{true};
    QTest::newRow("both") << true << true << QSet<bool>{false, true};
    QTest::newRow("neither") << false << false << QSet<bool>{false};
}

void TestLevelRhythmTimeSig::isMelodic()
{
    QFETCH(bool, percussive);
    QFETCH(bool, melodic);
    QFETCH(QSet<bool>, answers);
    TLevelRhythmTimeSig item;
    item.playPercussive = percussive;
    item.playMelodic = melodic;
    QSet<bool> seen;
    for (uint seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        seen.insert(item.isMelodic());
    }
    QCOMPARE(seen, answers);
}

void TestLevelRhythmTimeSig::randomTempo_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QSet<int>>("tempos");
    QTest::newRow("one tempo") << 90 << 90 << QSet<int>{90};
    QTest::newRow("both ends included") << 60 << 62 << QSet<int>{60, 61, 62};
}

void TestLevelRhythmTimeSig::randomTempo()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QSet<int>, tempos);
    TLevelRhythmTimeSig item;
    item.tempoMin = minimum;
    item.tempoMax = maximum;
    QSet<int> seen;
    for (uint seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        seen.insert(item.randomTempo());
    }
    QCOMPARE(seen, tempos);
}

void TestLevelRhythmTimeSig::accuracyTicks_data()
{
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("ticks");
    QTest::newRow("0") << 0 << 256 << 32;
    QTest::newRow("1") << 1 << 256 << 48;
    QTest::newRow("2") << 2 << 256 << 64;
    QTest::newRow("3") << 3 << 256 << 96;
    QTest::newRow("4") << 4 << 256 << 128;
    QTest::newRow("5 with 256") << 5 << 256 << 128;
    QTest::newRow("5 with 171") << 5 << 171 << 85;
    QTest::newRow("6 unknown") << 6 << 256 << 0;
    QTest::newRow("-1 unknown") << -1 << 256 << 0;
}

void TestLevelRhythmTimeSig::accuracyTicks()
{
    QFETCH(int, accuracy);
    QFETCH(int, value);
    QFETCH(int, ticks);
    TLevelRhythmTimeSig item;
    item.accuracy = accuracy;
    QCOMPARE(item.accuracyTicks(value), ticks);
    QCOMPARE(tapAccuracyTicks(accuracy, value), ticks);
}

void TestLevelRhythmTimeSig::defaultTempoCountsTheBreveLongest()
{
    int from = 0;
    int to = 0;
    QVERIFY(TTimeSigData::defaultTempoRange(TTimeSigClass::ts44, quaver.duration, from, to));
    TLevelRhythmTimeSig item;
    item.noteValues = {crotchet, breve, quaver};
    item.tempoMin = 1;
    item.tempoMax = 2;
    QVERIFY(item.setDefaultTempo());
    QCOMPARE(item.tempoMin, from);
    QCOMPARE(item.tempoMax, from);

    TLevelRhythmTimeSig empty;
    QVERIFY(!empty.setDefaultTempo());
    QCOMPARE(empty.tempoMin, TLevelRhythmTimeSig::defaultTempo);
}

KORVEL_TEST_GUILESS_MAIN(TestLevelRhythmTimeSig)
#include "tst_levelrhythmtimesig.moc"
