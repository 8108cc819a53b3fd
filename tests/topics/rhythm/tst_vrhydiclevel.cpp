/*
 * Exercises the rhythmic dictation level and its topic without opening a window. One fixture is
 * made before the tests and shared by them, with the syllabus levels already read into it. The
 * checking rows build a level in memory and compare the text of check(), where an empty string
 * means the level is accepted. The syllabus rows look at the levels the fixture read, and the last
 * test writes a level of its own to the fixture's database and reads it back through a batch.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/topicfixture.h"
#include "support/testregistry.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vrhydiclevel.h"
#include "topics/rhythm/vrhydictopic.h"

#include <QTest>

#include <memory>

// QTest::addColumn and QFETCH carry values through Qt's metatype system, so TDuration has to be
// known to it before a QList<TDuration> can be a column. The macro must stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(TDuration)

namespace {

using T = TTimeSigClass;
using Durations = QList<TDuration>;
using Range = QPair<int, int>;

constexpr int dictation = TVRhyDicTopic::topicNumber;
constexpr int tripletFragment = 100;
constexpr int crotchetFragment = 5;

// Sets only the time signature and the note values; the remaining fields keep the defaults of
// TLevelRhythmTimeSig. Tests that depend on play flags, bars or tempos assign them on the returned
// copy.
TLevelRhythmTimeSig entry(T::Type timeSig, const Durations &values)
{
    TLevelRhythmTimeSig made;
    made.timeSig = timeSig;
    made.noteValues = values;
    return made;
}

} // namespace

class TestVRhyDicLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void topicRegisters();
    void check_data();
    void check();
    void syllabusLevelsReadInOneBatchAndPass_data();
    void syllabusLevelsReadInOneBatchAndPass();
    void writeAndReadBack();

private:
    // Lives from initTestCase() to cleanupTestCase(). The level pointers that tests take from it
    // are borrowed, so they must not be kept past the reset.
    std::unique_ptr<TopicFixture> m_fixture;
};

// Runs once, ahead of the data functions and tests. If a check fails here, Qt Test runs none of
// the test functions, so they can rely on a valid fixture with its levels read.
void TestVRhyDicLevel::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(dictation);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
}

void TestVRhyDicLevel::cleanupTestCase()
{
    m_fixture.reset();
}

void TestVRhyDicLevel::topicRegisters()
{
    QCOMPARE(TVRhyDicTopic::instance().topicNum, dictation);
    QCOMPARE(TVRhyDicTopic::instance().registeredTable, QStringLiteral("V_RHYDIC"));
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(dictation));
    // createLevel() hands back a raw pointer that the unique_ptr takes over; rhyDic below is only
    // a typed view of the same object.
    std::unique_ptr<TTopicLevel> level(TVRhyDicTopic::instance().createLevel());
    auto *rhyDic = qobject_cast<TVRhyDicLevel *>(level.get());
    QVERIFY(rhyDic);
    QVERIFY(rhyDic->rhythm.items.isEmpty());
    // A new level has no time signatures, and check() reports that with its own text, which names
    // no signature.
    QCOMPARE(rhyDic->check(), QStringLiteral("You must select at least one time signature!"));
}

// Values are streamed in the order the columns are declared: note values, tuplets, specific,
// percussive, melodic, expected. An empty expected text means the level passes.
void TestVRhyDicLevel::check_data()
{
    QTest::addColumn<Durations>("values");
    QTest::addColumn<QList<int>>("tuplets");
    QTest::addColumn<bool>("specific");
    QTest::addColumn<bool>("percussive");
    QTest::addColumn<bool>("melodic");
    QTest::addColumn<QString>("expected");

    const Durations crotchets{TDuration(4)};
    const Durations rests{TDuration(4, 0, true), TDuration(2, 0, true)};
    QTest::newRow("one note value is enough")
        << crotchets << QList<int>() << false << true << false << QString();
    // Both play flags are on and no specific fragments are asked for, so the empty selection is
    // the only thing left to report.
    QTest::newRow("nothing selected")
        << Durations() << QList<int>() << false << true << true
        << "You haven't selected any notes or rests or tuplets for the time signature of 3/4.";
    QTest::newRow("only rests")
        << rests << QList<int>() << false << false << true
        << "You haven't selected any NOTES for the time signature of 3/4.  You have only chosen "
           "rests!";
    // The same two rests as in the row above, which fail alone, pass once a tuplet fragment is
    // chosen: the tuplet stands in for the missing notes.
    QTest::newRow("rests and a tuplet")
        << rests << QList<int>{tripletFragment} << false << false << true << QString();
    // The same two rests again, now with specific fragments switched on. The expected text speaks
    // of the missing fragments and not of the rests, so the fragment rule decides here.
    QTest::newRow("specific fragments without any")
        << rests << QList<int>() << true << true << false
        << "You have selected to use specific fragments for the time signature of 3/4, but "
           "haven't chosen any fragments.";
    // A crotchet alone is a valid selection, as the first row shows, so this text can come only
    // from both play flags being off.
    QTest::newRow("neither drum nor melody")
        << crotchets << QList<int>() << false << false << false
        << "You must select either percussive or melodic rhythms for the time signature of 3/4.";
}

// A level of 4/4 in crotchets, then 3/4 as given: the first failing time
// signature gives the text.
void TestVRhyDicLevel::check()
{
    QFETCH(Durations, values);
    QFETCH(QList<int>, tuplets);
    QFETCH(bool, specific);
    QFETCH(bool, percussive);
    QFETCH(bool, melodic);
    QFETCH(QString, expected);
    TVRhyDicLevel level;
    // This entry has to pass with its default flags, bars and tempos. If a default made it fail,
    // the text would name 4/4 and the rows expecting 3/4 would break.
    level.rhythm.items << entry(T::ts44, {TDuration(4)});
    TLevelRhythmTimeSig threeFour = entry(T::ts34, values);
    threeFour.tupletFragments = tuplets;
    threeFour.useSpecificFragments = specific;
    threeFour.playPercussive = percussive;
    threeFour.playMelodic = melodic;
    level.rhythm.items << threeFour;
    // A fixed seed makes anything check() draws at random repeat from run to run.
    seedRandom(1);
    QCOMPARE(level.check(), expected);
}

// The row names are positions in the teaching order, counted from 1, and the test turns them into
// list indexes. Renaming a row or adding one in between therefore changes which level it is
// compared with.
void TestVRhyDicLevel::syllabusLevelsReadInOneBatchAndPass_data()
{
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<QList<int>>("timeSigs");
    QTest::addColumn<bool>("percussive");
    QTest::addColumn<bool>("melodic");
    QTest::addColumn<bool>("anacrusis");
    QTest::addColumn<bool>("syncopated");
    QTest::addColumn<int>("bars");
    QTest::addColumn<QList<int>>("tuplets");
    QTest::addColumn<Range>("tempos");

    const QList<int> simple{T::ts24, T::ts34, T::ts44};
    // In sequence: the first steps on the drum in 4/4, then more time
    // signatures, rests, dots, semiquavers, compound time, syncopation,
    // triplets, and four bars with a pickup as a melody.
    QTest::newRow("1") << 22101 << QList<int>{T::ts44} << true << false << false << false << 2
                       << QList<int>() << qMakePair(80, 80);
    QTest::newRow("2") << 22102 << simple << true << false << false << false << 2 << QList<int>()
                       << qMakePair(80, 90);
    QTest::newRow("3") << 22103 << simple << false << true << false << false << 2 << QList<int>()
                       << qMakePair(80, 90);
    QTest::newRow("4") << 22105 << simple << true << true << false << false << 2 << QList<int>()
                       << qMakePair(70, 90);
    QTest::newRow("5") << 22106 << simple << true << true << false << false << 2 << QList<int>()
                       << qMakePair(60, 75);
    // The sixth level is number 22104, although the fourth and fifth are 22105 and 22106: the
    // teaching order does not follow the level numbers.
    QTest::newRow("6") << 22104 << QList<int>{T::ts68} << true << false << false << false << 2
                       << QList<int>() << qMakePair(50, 60);
    QTest::newRow("7") << 22107 << QList<int>{T::ts68, T::ts98} << true << true << false << false
                       << 2 << QList<int>() << qMakePair(40, 50);
    QTest::newRow("8") << 22108 << simple << true << true << false << true << 2 << QList<int>()
                       << qMakePair(70, 80);
    QTest::newRow("9") << 22109 << simple << true << true << false << false << 2
                       << QList<int>{tripletFragment} << qMakePair(60, 80);
    QTest::newRow("10") << 22110 << simple << false << true << true << false << 4 << QList<int>()
                        << qMakePair(70, 90);
}

// The default syllabus's levels, read in one batch as a practice reads
// them, come in their teaching order and pass their check under several
// seeds; every time signature of a level is set up alike.
void TestVRhyDicLevel::syllabusLevelsReadInOneBatchAndPass()
{
    QFETCH(int, levelDefNum);
    QFETCH(QList<int>, timeSigs);
    QFETCH(bool, percussive);
    QFETCH(bool, melodic);
    QFETCH(bool, anacrusis);
    QFETCH(bool, syncopated);
    QFETCH(int, bars);
    QFETCH(QList<int>, tuplets);
    QFETCH(Range, tempos);

    const QString sequence = QString::fromLatin1(QTest::currentDataTag());
    // Checked first so that the index on the next line stays inside the list.
    QCOMPARE(m_fixture->seededLevels.count(), 10);
    // Row "6" looks at index 5 and expects level 22104 there. This pins the order, while the
    // lookup by number below would find the level at whatever position it had.
    QCOMPARE(m_fixture->seededLevels.at(sequence.toInt() - 1)->levelDefNum, levelDefNum);
    auto *level = qobject_cast<TVRhyDicLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    for (uint seed = 1; seed <= 5; ++seed) {
        seedRandom(seed);
        QCOMPARE(level->check(), QString());
    }
    // timeSigs() fills the list passed to it. Comparing whole lists checks the order of the
    // signatures as well as their presence.
    QList<int> read;
    level->rhythm.timeSigs(read);
    QCOMPARE(read, timeSigs);
    for (const TLevelRhythmTimeSig &item : level->rhythm.items) {
        QCOMPARE(item.playPercussive, percussive);
        QCOMPARE(item.playMelodic, melodic);
        QCOMPARE(item.anacrusis, anacrusis);
        QCOMPARE(item.syncopated, syncopated);
        // One column serves both ends of the range, so a syllabus level has a fixed number of
        // bars: 2 in the first nine rows, 4 in the tenth.
        QCOMPARE(item.barsMin, bars);
        QCOMPARE(item.barsMax, bars);
        QCOMPARE(item.tupletFragments, tuplets);
        QVERIFY(item.fragments.isEmpty() && !item.useSpecificFragments);
        QCOMPARE(qMakePair(item.tempoMin, item.tempoMax), tempos);
        // Rests only where they can be heard as silence: in a melody.
        for (const TDuration &value : item.noteValues)
            QVERIFY(!value.rest || melodic);
    }
}

// What is written reads back the same; the level row holds nothing but
// the common columns.
void TestVRhyDicLevel::writeAndReadBack()
{
    // Differs from the ten syllabus numbers, 22101 to 22110, so the inserted rows belong to no
    // level tested above. They are not deleted here, but the list of seeded levels was read
    // earlier and does not change.
    constexpr int scratchLevel = 22199;
    // exec() returns an error text, empty on success. Both parent rows, in G_LEVEL and V_RHYDIC,
    // are put in before write() is called for the level.
    QCOMPARE(m_fixture->seed.exec(
                 QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                                "LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, 15, %2, 99, 'Scratch')")
                     .arg(scratchLevel)
                     .arg(dictation)),
             QString());
    QCOMPARE(m_fixture->seed.exec(QStringLiteral("insert into V_RHYDIC (LEVEL_DEF_NUM) values (%1)")
                                      .arg(scratchLevel)),
             QString());
    TVRhyDicLevel level;
    // The level's number and topic are set by hand because this object was not read from the
    // database; the same pair is set again on the level that reads the rows back.
    level.levelDefNum = scratchLevel;
    level.topicNum = dictation;
    TLevelRhythmTimeSig sixEight = entry(T::ts68, {TDuration(4, 1), TDuration(8, 0, true)});
    sixEight.anacrusis = true;
    sixEight.barsMin = 3;
    sixEight.barsMax = 4;
    sixEight.tempoMin = 45;
    sixEight.tempoMax = 55;
    sixEight.playPercussive = true;
    sixEight.useSpecificFragments = true;
    sixEight.fragments = {crotchetFragment};
    // The plain 2/4 entry goes in front of the 6/8 entry with its many settings, so the checks at
    // the end can tell whether order and settings stay with the right signature.
    level.rhythm.items << entry(T::ts24, {TDuration(8)}) << sixEight;
    // Assigning the fields directly raises no flag, so both are set here before write().
    level.modified = true;
    level.detailsModified = true;
    TTaskResult result;
    const QSqlDatabase database = m_fixture->seed.database();
    QVERIFY2(level.write(result, database, QStringLiteral("V_RHYDIC")),
             qPrintable(result.fullText()));

    // Reading goes in three steps: name the level to the batch, execute the batch, then let the
    // level take its data from it.
    TTopicLevelBatch batch(database);
    batch.addLevel(scratchLevel, dictation, QStringLiteral("V_RHYDIC"));
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    TVRhyDicLevel back;
    back.levelDefNum = scratchLevel;
    back.topicNum = dictation;
    QVERIFY2(back.read(result, batch, QStringLiteral("V_RHYDIC"), TPitchRange()),
             qPrintable(result.fullText()));
    // The count guards the two at() calls below. Index 1 must be the 6/8 entry and index 0 the 2/4
    // entry, in the order written.
    QCOMPARE(back.rhythm.items.count(), 2);
    const TLevelRhythmTimeSig &read = back.rhythm.items.at(1);
    QCOMPARE(read.timeSig, T::ts68);
    QCOMPARE(read.noteValues, sixEight.noteValues);
    QVERIFY(read.anacrusis && read.useSpecificFragments);
    QCOMPARE(read.fragments, QList<int>{crotchetFragment});
    QCOMPARE(qMakePair(read.barsMin, read.barsMax), qMakePair(3, 4));
    QCOMPARE(qMakePair(read.tempoMin, read.tempoMax), qMakePair(45, 55));
    QCOMPARE(back.rhythm.items.at(0).noteValues, Durations{TDuration(8)});
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it for
// the meta-object code to be compiled.
KORVEL_TEST_GUILESS_MAIN(TestVRhyDicLevel)
#include "tst_vrhydiclevel.moc"
