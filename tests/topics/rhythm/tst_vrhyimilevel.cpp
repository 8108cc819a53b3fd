/*
 * Tests the rhythm imitation level through one fixture that is opened, and its seeded levels read,
 * before the first test runs. One table of rows feeds the text that check() gives for good and bad
 * time signatures, and a second compares the seeded syllabus levels with their expected settings.
 * The last test inserts a scratch level into the fixture's database, writes two time signatures to
 * it and reads them back through a batch into a fresh object. Both table-driven tests and the
 * round trip fix the settings field by field, so changing a seeded level or a message of check()
 * means changing the matching row here.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/tapenums.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vrhyimilevel.h"
#include "topics/rhythm/vrhyimitopic.h"

#include <QTest>

#include <memory>

namespace {

using T = TTimeSigClass;
using A = TTapEnums;
using Durations = QList<TDuration>;
using Range = QPair<int, int>;

constexpr int imitation = TVRhyImiTopic::topicNumber;
constexpr int tripletFragment = 100;

// Sets the time signature and note values only; the other fields keep the defaults of
// TLevelRhythmTimeSig. The callers rely on this: the 4/4 entry in check() has to pass with those
// defaults, and the 2/4 entry in the round trip has to come back with the default accuracy.
TLevelRhythmTimeSig entry(T::Type timeSig, const Durations &values)
{
    TLevelRhythmTimeSig made;
    made.timeSig = timeSig;
    made.noteValues = values;
    return made;
}

} // namespace

// The fixture is shared by all the tests, since Qt Test calls initTestCase() once for the whole
// class and not before each row. Rows a test adds to the database therefore stay there for the
// tests that follow.
class TestVRhyImiLevel : public QObject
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
    std::unique_ptr<TopicFixture> m_fixture;
};

// A failure here makes Qt Test skip the test functions, so they can use the fixture without
// checking it again. The seeded levels are read at this point, before the round trip adds its
// scratch level.
void TestVRhyImiLevel::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(imitation);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
}

void TestVRhyImiLevel::cleanupTestCase()
{
    m_fixture.reset();
}

void TestVRhyImiLevel::topicRegisters()
{
    QCOMPARE(TVRhyImiTopic::instance().topicNum, imitation);
    QCOMPARE(TVRhyImiTopic::instance().registeredTable, QStringLiteral("V_RHYIMI"));
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(imitation));
    // The unique_ptr owns the created level, so it is deleted even when one of the checks below
    // fails and returns early.
    std::unique_ptr<TTopicLevel> level(TVRhyImiTopic::instance().createLevel());
    auto *rhyImi = qobject_cast<TVRhyImiLevel *>(level.get());
    QVERIFY(rhyImi);
    // A new level starts with no time signatures, which is the case the message in the next check
    // reports.
    QVERIFY(rhyImi->rhythm.items.isEmpty());
    QCOMPARE(rhyImi->check(), QStringLiteral("You must select at least one time signature!"));
}

// The column names and types have to match the QFETCH lines of check(), and each row has to stream
// its values in column order. An empty expected text means that the level passes.
void TestVRhyImiLevel::check_data()
{
    QTest::addColumn<Durations>("values");
    QTest::addColumn<QList<int>>("tuplets");
    QTest::addColumn<bool>("specific");
    QTest::addColumn<bool>("percussive");
    QTest::addColumn<Range>("bars");
    QTest::addColumn<Range>("tempos");
    QTest::addColumn<QString>("expected");

    const Durations crotchets{TDuration(4)};
    // The third argument makes these values rests, so a row using this list has values selected
    // but no notes.
    const Durations rests{TDuration(4, 0, true), TDuration(2, 0, true)};
    const Range two(2, 2);
    const Range ninety(90, 90);
    QTest::newRow("crotchets pass") << crotchets << QList<int>() << false << true << two << ninety
                                    << QString();
    QTest::newRow("nothing selected")
        << Durations() << QList<int>() << false << true << two << ninety
        << "You haven't selected any notes or rests or tuplets for the time signature of 3/4.";
    QTest::newRow("only rests")
        << rests << QList<int>() << false << true << two << ninety
        << "You haven't selected any NOTES for the time signature of 3/4.  You have only chosen "
           "rests!";
    // The same rests fail in the row above; one tuplet fragment is enough to make them pass.
    QTest::newRow("rests and a tuplet")
        << rests << QList<int>{tripletFragment} << false << true << two << ninety << QString();
    // The values are only rests here too, yet the expected text is about the fragments: with
    // specific fragments switched on, that message is given and not the one about rests.
    QTest::newRow("specific fragments without any")
        << rests << QList<int>() << true << true << two << ninety
        << "You have selected to use specific fragments for the time signature of 3/4, but "
           "haven't chosen any fragments.";
    // check() sets playMelodic to false for every row, so a false percussive column leaves neither
    // kind of rhythm selected.
    QTest::newRow("neither drum nor melody")
        << crotchets << QList<int>() << false << false << two << ninety
        << "You must select either percussive or melodic rhythms for the time signature of 3/4.";
    QTest::newRow("bars the wrong way round")
        << crotchets << QList<int>() << false << true << Range(3, 2) << ninety
        << "The number of bars minimum 3 is greater than the maximum 2 for the time signature "
           "of 3/4.";
    QTest::newRow("tempos the wrong way round")
        << crotchets << QList<int>() << false << true << two << Range(100, 80)
        << "The tempo minimum 100 is greater than the maximum 80 for the time signature of 3/4.";
}

// A level of 4/4 in crotchets, then 3/4 as given: the first failing time
// signature gives the text. The ranges are set after reading, as the
// editor sets them, so a reversed range stays reversed.
void TestVRhyImiLevel::check()
{
    QFETCH(Durations, values);
    QFETCH(QList<int>, tuplets);
    QFETCH(bool, specific);
    QFETCH(bool, percussive);
    QFETCH(Range, bars);
    QFETCH(Range, tempos);
    QFETCH(QString, expected);
    TVRhyImiLevel level;
    // This entry has to pass by itself. If it failed, its message would name 4/4 and hide the
    // result for the 3/4 entry under test.
    level.rhythm.items << entry(T::ts44, {TDuration(4)});
    TLevelRhythmTimeSig threeFour = entry(T::ts34, values);
    threeFour.tupletFragments = tuplets;
    threeFour.useSpecificFragments = specific;
    threeFour.playPercussive = percussive;
    threeFour.playMelodic = false;
    threeFour.barsMin = bars.first;
    threeFour.barsMax = bars.second;
    threeFour.tempoMin = tempos.first;
    threeFour.tempoMax = tempos.second;
    level.rhythm.items << threeFour;
    // A fixed seed makes any random choice during the check the same on every run.
    seedRandom(1);
    QCOMPARE(level.check(), expected);
}

void TestVRhyImiLevel::syllabusLevelsReadInOneBatchAndPass_data()
{
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<QList<int>>("timeSigs");
    QTest::addColumn<bool>("percussive");
    QTest::addColumn<bool>("melodic");
    QTest::addColumn<bool>("syncopated");
    QTest::addColumn<int>("bars");
    QTest::addColumn<QList<int>>("tuplets");
    QTest::addColumn<Range>("tempos");
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<bool>("rests");

    // The order matters, because the list is compared element by element with what timeSigs()
    // fills in.
    const QList<int> simple{T::ts24, T::ts34, T::ts44};
    // In teaching order; the first three levels of the syllabus keep their
    // numbers as the steps they match.
    QTest::newRow("1") << 22201 << QList<int>{T::ts44} << true << false << false << 2
                       << QList<int>() << Range(80, 80) << int(A::TRhyTap_DottedSemi) << false;
    QTest::newRow("2") << 22204 << simple << true << false << false << 2 << QList<int>()
                       << Range(80, 90) << int(A::TRhyTap_DottedSemi) << false;
    QTest::newRow("3") << 22202 << simple << true << false << false << 2 << QList<int>()
                       << Range(70, 85) << int(A::TRhyTap_Semi) << false;
    QTest::newRow("4") << 22205 << simple << true << false << false << 2 << QList<int>()
                       << Range(60, 75) << int(A::TRhyTap_Semi) << false;
    // Row names give the teaching position, not the order of the level numbers: row 5 expects
    // 22203 at index 4 of the seeded levels.
    QTest::newRow("5") << 22203 << QList<int>{T::ts68} << true << false << false << 2
                       << QList<int>() << Range(50, 60) << int(A::TRhyTap_Semi) << false;
    QTest::newRow("6") << 22206 << simple << true << true << true << 2 << QList<int>()
                       << Range(70, 80) << int(A::TRhyTap_Semi) << false;
    QTest::newRow("7") << 22207 << simple << true << true << false << 2
                       << QList<int>{tripletFragment} << Range(60, 80) << int(A::TRhyTap_Semi)
                       << false;
    QTest::newRow("8") << 22208 << simple << false << true << false << 4 << QList<int>()
                       << Range(70, 90) << int(A::TRhyTap_HalfSmallest) << true;
}

// The default syllabus's levels, read in one batch as a practice reads
// them, come in their teaching order and pass their check under several
// seeds; every time signature of a level is set up alike.
void TestVRhyImiLevel::syllabusLevelsReadInOneBatchAndPass()
{
    QFETCH(int, levelDefNum);
    QFETCH(QList<int>, timeSigs);
    QFETCH(bool, percussive);
    QFETCH(bool, melodic);
    QFETCH(bool, syncopated);
    QFETCH(int, bars);
    QFETCH(QList<int>, tuplets);
    QFETCH(Range, tempos);
    QFETCH(int, accuracy);
    QFETCH(bool, rests);

    // The row's name doubles as its position counted from 1, so row "2" looks at index 1 and must
    // find level 22204 there. A row with a name that is not a number would break the lookup.
    const QString sequence = QString::fromLatin1(QTest::currentDataTag());
    // Checked before the lookup below, since QList::at() needs an index within the list.
    QCOMPARE(m_fixture->seededLevels.count(), 8);
    QCOMPARE(m_fixture->seededLevels.at(sequence.toInt() - 1)->levelDefNum, levelDefNum);
    auto *level = qobject_cast<TVRhyImiLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    for (uint seed = 1; seed <= 5; ++seed) {
        seedRandom(seed);
        QCOMPARE(level->check(), QString());
    }
    QList<int> read;
    level->rhythm.timeSigs(read);
    QCOMPARE(read, timeSigs);
    for (const TLevelRhythmTimeSig &item : level->rhythm.items) {
        QCOMPARE(item.playPercussive, percussive);
        QCOMPARE(item.playMelodic, melodic);
        QVERIFY(!item.anacrusis);
        QCOMPARE(item.syncopated, syncopated);
        // Minimum and maximum are both compared with the one bars column, so a seeded level must
        // have a fixed length: 2 means from 2 to 2.
        QCOMPARE(qMakePair(item.barsMin, item.barsMax), qMakePair(bars, bars));
        QCOMPARE(item.tupletFragments, tuplets);
        QVERIFY(item.fragments.isEmpty() && !item.useSpecificFragments);
        QCOMPARE(qMakePair(item.tempoMin, item.tempoMax), tempos);
        QCOMPARE(item.accuracy, accuracy);
        // The result is compared both ways: a row with false allows no rest among the values, and
        // a row with true needs at least one.
        const bool hasRest = std::any_of(item.noteValues.cbegin(), item.noteValues.cend(),
                                         [](const TDuration &value) { return value.rest; });
        QCOMPARE(hasRest, rests);
    }
}

// What is written reads back the same, the hidden anacrusis flag and the
// accuracy included; the level row holds nothing but the common columns.
void TestVRhyImiLevel::writeAndReadBack()
{
    constexpr int scratchLevel = 22299;
    // exec() hands back a text that is empty on success, so comparing it with an empty string
    // shows the error itself when the insert fails.
    QCOMPARE(m_fixture->seed.exec(
                 QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                                "LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, 15, %2, 99, 'Scratch')")
                     .arg(scratchLevel)
                     .arg(imitation)),
             QString());
    QCOMPARE(m_fixture->seed.exec(QStringLiteral("insert into V_RHYIMI (LEVEL_DEF_NUM) values (%1)")
                                      .arg(scratchLevel)),
             QString());
    TVRhyImiLevel level;
    level.levelDefNum = scratchLevel;
    level.topicNum = imitation;
    TLevelRhythmTimeSig sixEight = entry(T::ts68, {TDuration(4, 1), TDuration(8)});
    // The syllabus levels all have this flag off, so the round trip is where a true value is
    // tested.
    sixEight.anacrusis = true;
    sixEight.syncopated = true;
    // Minimum and maximum differ here and in the tempos, so a swap of the two columns in writing
    // or reading would show up.
    sixEight.barsMin = 1;
    sixEight.barsMax = 3;
    sixEight.tempoMin = 45;
    sixEight.tempoMax = 55;
    sixEight.accuracy = A::TRhyTap_DottedDemi;
    // Two entries with different settings show that the order is kept and that values of one entry
    // do not end up in the other.
    level.rhythm.items << entry(T::ts24, {TDuration(8)}) << sixEight;
    level.modified = true;
    level.detailsModified = true;
    TTaskResult result;
    // Copies of a QSqlDatabase refer to the same connection, so the batch reads through the
    // connection the level was written on.
    const QSqlDatabase database = m_fixture->seed.database();
    QVERIFY2(level.write(result, database, QStringLiteral("V_RHYIMI")),
             qPrintable(result.fullText()));

    // The level has to be added before execute() runs, and read() then takes its data from the
    // executed batch.
    TTopicLevelBatch batch(database);
    batch.addLevel(scratchLevel, imitation, QStringLiteral("V_RHYIMI"));
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // A fresh object, so the values compared below cannot be left over from the level that was
    // written.
    TVRhyImiLevel back;
    back.levelDefNum = scratchLevel;
    back.topicNum = imitation;
    QVERIFY2(back.read(result, batch, QStringLiteral("V_RHYIMI"), TPitchRange()),
             qPrintable(result.fullText()));
    QCOMPARE(back.rhythm.items.count(), 2);
    const TLevelRhythmTimeSig &read = back.rhythm.items.at(1);
    QCOMPARE(read.timeSig, T::ts68);
    QCOMPARE(read.noteValues, sixEight.noteValues);
    QVERIFY(read.anacrusis && read.syncopated);
    QCOMPARE(qMakePair(read.barsMin, read.barsMax), qMakePair(1, 3));
    QCOMPARE(qMakePair(read.tempoMin, read.tempoMax), qMakePair(45, 55));
    // The cast gives both sides the same type, which QCOMPARE needs to compare an enum value with
    // the int field.
    QCOMPARE(read.accuracy, int(A::TRhyTap_DottedDemi));
    QCOMPARE(back.rhythm.items.at(0).accuracy, TLevelRhythmTimeSig::defaultAccuracy);
}

KORVEL_TEST_GUILESS_MAIN(TestVRhyImiLevel)
#include "tst_vrhyimilevel.moc"
