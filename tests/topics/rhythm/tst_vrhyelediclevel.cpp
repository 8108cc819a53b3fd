/*
 * Checks a rhythm topic's level type: the messages its check() gives, the levels the syllabus
 * seeds, and a write followed by reads. One fixture with a seeded database is built before the
 * first test, has its levels read once and serves the whole run. The check() rows build their
 * levels in memory, the syllabus rows compare levels already read, and the round trip adds a
 * scratch level of its own to the same database. Outcomes that come back as strings are empty on
 * success.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "topics/rhythm/vrhyelediclevel.h"
#include "topics/rhythm/vrhyeledictopic.h"

#include <QTest>

#include <memory>

namespace {

using T = TTimeSigClass;
using TimeSigs = QList<T::Type>;

constexpr int eleDic = TVRhyEleDicTopic::topicNumber;

} // namespace

class TestVRhyEleDicLevel : public QObject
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
    // Holds the database and the seeded levels for the whole run. Tests use plain pointers to
    // those levels, so the pointers must not outlive cleanupTestCase().
    std::unique_ptr<TopicFixture> m_fixture;
};

// A failed check in initTestCase() makes Qt Test skip the test functions, so none of them runs on
// a fixture that is invalid or has no levels read.
void TestVRhyEleDicLevel::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(eleDic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
}

void TestVRhyEleDicLevel::cleanupTestCase()
{
    m_fixture.reset();
}

void TestVRhyEleDicLevel::topicRegisters()
{
    QCOMPARE(TVRhyEleDicTopic::instance().topicNum, eleDic);
    QCOMPARE(TVRhyEleDicTopic::instance().registeredTable, QStringLiteral("V_RHYELEDIC"));
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(eleDic));
    // The test owns the level that createLevel() returns, so it is held in a smart pointer and
    // deleted even when a check below ends the function early.
    std::unique_ptr<TTopicLevel> level(TVRhyEleDicTopic::instance().createLevel());
    auto *eleDicLevel = qobject_cast<TVRhyEleDicLevel *>(level.get());
    QVERIFY(eleDicLevel);
    QCOMPARE(eleDicLevel->simpleTempo, 60);
    QCOMPARE(eleDicLevel->compoundTempo, 40);
    QVERIFY(eleDicLevel->timeSigs.isEmpty());
    // The new level has neither elements nor time signatures, so this message also shows that
    // missing elements are reported ahead of missing time signatures.
    QCOMPARE(eleDicLevel->check(), QStringLiteral("You haven't selected any rhythm elements!"));
}

// Each failing row breaks one rule and satisfies the others, so the expected message can come from
// that rule alone. An empty expected string means the level passes.
void TestVRhyEleDicLevel::check_data()
{
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<TimeSigs>("timeSigs");
    QTest::addColumn<int>("bars");
    QTest::addColumn<QString>("expected");

    // One simple and one compound time, so the rows using this list cannot fail for want of a time
    // signature.
    const TimeSigs both{T::ts34, T::ts68};
    QTest::newRow("nothing") << QList<int>() << both << 1
                             << "You haven't selected any rhythm elements!";
    // Element 0 is the lone simple one. Elements 10 and 11 are two compound ones, which meets the
    // compound minimum.
    QTest::newRow("one simple element")
        << QList<int>{0, 10, 11} << both << 1
        << "You must select at least two simple time rhythm elements!";
    // Element 33, a triplet after a rest, is the last simple one.
    QTest::newRow("one compound element")
        << QList<int>{9, 33, 34} << both << 1
        << "You must select at least two compound time rhythm elements!";
    // Elements 0 and 26 are simple, 10 and 25 compound, so both minimums of two are met. 6/8 and
    // 9/8 are both compound, which leaves the simple elements without a time.
    QTest::newRow("simple without a simple time")
        << QList<int>{0, 26, 10, 25} << TimeSigs{T::ts68, T::ts98} << 1
        << "You haven't selected any simple time signatures!";
    QTest::newRow("compound without a compound time")
        << QList<int>{0, 26, 10, 50} << TimeSigs{T::ts24} << 1
        << "You haven't selected any compound time signatures!";
    // A kind with no elements at all is exempt from the minimum of two: zero compound elements
    // pass here, while one would be refused.
    QTest::newRow("simple elements need no compound time")
        << QList<int>{0, 3} << TimeSigs{T::ts24} << 1 << QString();
    QTest::newRow("compound elements need no simple time")
        << QList<int>{10, 18} << TimeSigs{T::ts128} << 1 << QString();
    QTest::newRow("the editor's most") << QList<int>{0, 3} << TimeSigs{T::ts24} << 4 << QString();
    // A count read from outside is refused before a drill lays out its bars.
    QTest::newRow("3,000,000 bars") << QList<int>{0, 3} << TimeSigs{T::ts24} << 3000000
                                    << "The number of bars 3000000 is more than 4.";
}

void TestVRhyEleDicLevel::check()
{
    QFETCH(QList<int>, elements);
    QFETCH(TimeSigs, timeSigs);
    QFETCH(int, bars);
    QFETCH(QString, expected);
    TVRhyEleDicLevel level;
    level.numberOfBars = bars;
    // The row's numbers index the level's flags directly, so they must stay below
    // RhythmElementCount.
    for (int element : elements)
        level.elements[element] = true;
    level.timeSigs = timeSigs;
    QCOMPARE(level.check(), expected);
}

// The element lists are compared with QCOMPARE, which for lists depends on order, so each one is
// written or built in ascending element order.
void TestVRhyEleDicLevel::syllabusLevelsReadInOneBatchAndPass_data()
{
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<QList<int>>("simple");
    QTest::addColumn<QList<int>>("compound");
    QTest::addColumn<TimeSigs>("timeSigs");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("simpleTempo");
    QTest::addColumn<int>("compoundTempo");

    QList<int> allSimple;
    QList<int> allCompound;
    // The quintuplet and septuplet beats (8 and 9) no step introduces.
    for (int element = 0; element < RhythmElementCount; ++element) {
        // Appends to whichever list matches the element's kind: 7 goes to allSimple, 10 to
        // allCompound, and 8 and 9 to neither.
        if (element != 8 && element != 9)
            (rhythmElementIsSimple(element) ? allSimple : allCompound).append(element);
    }
    QList<int> compoundSemiquavers;
    for (int element = 10; element <= 25; ++element)
        compoundSemiquavers.append(element);
    const TimeSigs simpleTimes{T::ts24, T::ts34, T::ts44};

    // In teaching order: quavers and semiquavers in one bar of 2/4, the
    // mixed beats, dotted beats in 4/4, triplets and rests, then compound
    // time, its semiquavers, and four bars of them all with the compound
    // rests at the tempi of the steps before.
    QTest::newRow("1") << 22601 << QList<int>{0, 3} << QList<int>() << TimeSigs{T::ts24} << 1
                       << 60 << 40;
    QTest::newRow("2") << 22604 << QList<int>{0, 1, 2, 3} << QList<int>()
                       << TimeSigs{T::ts24, T::ts34} << 2 << 66 << 40;
    QTest::newRow("3") << 22602 << QList<int>{0, 1, 2, 3, 4, 5, 6} << QList<int>()
                       << TimeSigs{T::ts44} << 2 << 72 << 40;
    QTest::newRow("4") << 22605
                       << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 26, 27, 28, 29, 30, 31, 32, 33}
                       << QList<int>() << simpleTimes << 2 << 72 << 40;
    // A level of one kind still carries a tempo for the other, equal to a new level's default:
    // simple tempo 60 here, compound tempo 40 in rows 1 to 4.
    QTest::newRow("5") << 22603 << QList<int>() << QList<int>{10, 11, 18} << TimeSigs{T::ts68}
                       << 2 << 60 << 50;
    QTest::newRow("6") << 22606 << QList<int>() << compoundSemiquavers
                       << TimeSigs{T::ts68, T::ts98} << 2 << 60 << 50;
    QTest::newRow("7") << 22607 << allSimple << allCompound
                       << (simpleTimes + TimeSigs{T::ts68, T::ts98}) << 4 << 72 << 50;
}

// The default syllabus's levels, read in one batch as a practice reads
// them, come in their teaching order and pass their check.
void TestVRhyEleDicLevel::syllabusLevelsReadInOneBatchAndPass()
{
    QFETCH(int, levelDefNum);
    QFETCH(QList<int>, simple);
    QFETCH(QList<int>, compound);
    QFETCH(TimeSigs, timeSigs);
    QFETCH(int, bars);
    QFETCH(int, simpleTempo);
    QFETCH(int, compoundTempo);

    // The row's tag is its place in the teaching order, counted from one, so tags must stay
    // numeric. Level numbers do not follow that order: tag "2" expects 22604 at index 1.
    const int sequence = QString::fromLatin1(QTest::currentDataTag()).toInt();
    // Checked before at() is called, because a failure returns here and at() needs an index inside
    // the list.
    QCOMPARE(m_fixture->seededLevels.count(), 7);
    QCOMPARE(m_fixture->seededLevels.at(sequence - 1)->levelDefNum, levelDefNum);
    auto *level = qobject_cast<TVRhyEleDicLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(level->check(), QString());
    QCOMPARE(level->selectedElements(true), simple);
    QCOMPARE(level->selectedElements(false), compound);
    QCOMPARE(level->timeSigs, timeSigs);
    QCOMPARE(level->numberOfBars, bars);
    QCOMPARE(level->simpleTempo, simpleTempo);
    QCOMPARE(level->compoundTempo, compoundTempo);
}

// What is written reads back the same; a time signature number the
// catalogue lacks reads as none and is not written back.
void TestVRhyEleDicLevel::writeAndReadBack()
{
    // Lies outside the seeded 22601 to 22607, so writing this level leaves the rows of the
    // syllabus levels alone.
    constexpr int scratchLevel = 22699;
    constexpr int unknownTimeSigNum = 999;
    QCOMPARE(m_fixture->seed.exec(
                 QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                                "LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, 15, %2, 99, 'Scratch')")
                     .arg(scratchLevel)
                     .arg(eleDic)),
             QString());
    QCOMPARE(m_fixture->seed.exec(
                 QStringLiteral("insert into V_RHYELEDIC (LEVEL_DEF_NUM) values (%1)")
                     .arg(scratchLevel)),
             QString());
    TVRhyEleDicLevel level;
    level.levelDefNum = scratchLevel;
    level.topicNum = eleDic;
    // Elements 33 and 34 sit on either side of the step from simple to compound, where an index
    // off by one would show.
    level.elements[0] = level.elements[33] = level.elements[34] = level.elements[50] = true;
    level.numberOfBars = 3;
    // Both tempos differ from a new level's 60 and 40, so a default left in place by the read
    // cannot pass for the stored value.
    level.simpleTempo = 84;
    level.compoundTempo = 52;
    level.timeSigs = {T::ts54, T::ts128};
    // The fields were assigned directly, so the flags that mark the level as changed are set by
    // hand before the write.
    level.modified = true;
    level.detailsModified = true;
    TTaskResult result;
    const QSqlDatabase database = m_fixture->seed.database();
    QVERIFY2(level.write(result, database, QStringLiteral("V_RHYELEDIC")),
             qPrintable(result.fullText()));

    // Reads the scratch level in the order a batch needs: add the level, execute, then let the
    // level take its values from the batch. Each call makes a new batch, so a later read sees rows
    // changed since the earlier one.
    auto readBack = [&](TVRhyEleDicLevel &back) {
        TTopicLevelBatch batch(database);
        batch.addLevel(scratchLevel, eleDic, QStringLiteral("V_RHYELEDIC"));
        QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
        back.levelDefNum = scratchLevel;
        back.topicNum = eleDic;
        QVERIFY2(back.read(result, batch, QStringLiteral("V_RHYELEDIC"), TPitchRange()),
                 qPrintable(result.fullText()));
    };
    TVRhyEleDicLevel back;
    readBack(back);
    // Compares every flag, not just the four that were set, so an element that comes back ticked
    // by mistake fails too.
    for (int element = 0; element < RhythmElementCount; ++element)
        QCOMPARE(back.elements[element], level.elements[element]);
    QCOMPARE(back.numberOfBars, 3);
    QCOMPARE(back.simpleTempo, 84);
    QCOMPARE(back.compoundTempo, 52);
    QCOMPARE(back.timeSigs, level.timeSigs);

    // Adds the unknown number straight to the table, since a level object holds T::Type values and
    // offers no way here to store 999.
    QCOMPARE(m_fixture->seed.exec(
                 QStringLiteral("insert into L_RHYTHM_TIME (LEVEL_DEF_NUM, TIME_SIG_NUM) "
                                "values (%1, %2)")
                     .arg(scratchLevel)
                     .arg(unknownTimeSigNum)),
             QString());
    TVRhyEleDicLevel unknown;
    readBack(unknown);
    QVERIFY(unknown.timeSigs.contains(T::tsNone));
    unknown.detailsModified = true;
    QVERIFY2(unknown.write(result, database, QStringLiteral("V_RHYELEDIC")),
             qPrintable(result.fullText()));
    TVRhyEleDicLevel again;
    readBack(again);
    // Equality with the first level proves two things: the row for 999 is gone, as it would have
    // read back as tsNone, and 5/4 and 12/8 survived the rewrite.
    QCOMPARE(again.timeSigs, level.timeSigs);
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// so its generated code has to be compiled here.
KORVEL_TEST_MAIN(TestVRhyEleDicLevel)
#include "tst_vrhyelediclevel.moc"
