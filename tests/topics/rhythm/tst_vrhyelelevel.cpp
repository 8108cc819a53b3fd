/*
 * Checks a rhythm elements level without any window: its defaults, the rule that at least two
 * elements are selected, and its passage to and from the database. Reading takes three steps in a
 * fixed order: every level number is added to a TTopicLevelBatch, the batch is executed once, and
 * each level, given its number and topic, then reads itself from the batch. All database tests
 * share one seed database, and the scratch level written by the last test stays in it until the
 * end.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "topics/rhythm/vrhyelelevel.h"

#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 225;
const QString levelTable = QStringLiteral("V_RHYELE");
// Has to be a number the seed does not use, because the test inserts new rows under it; the
// syllabus levels here run from 22501 to 22508.
constexpr int scratchLevel = 22599;
const QString tooFewText = QStringLiteral("You must select at least two elements!");

// Turns the flags into element numbers in ascending order, so the lists compared with it must be
// ascending too. Flags 0 and 3 give the list 0, 3.
QList<int> selected(const TVRhyEleLevel &level)
{
    QList<int> numbers;
    for (int i = 0; i < RhythmElementCount; ++i)
        if (level.elements[i])
            numbers << i;
    return numbers;
}

// Both ends are included: span(0, 3) gives 0, 1, 2, 3. A first number above the last gives an
// empty list.
QList<int> span(int first, int last)
{
    QList<int> numbers;
    for (int i = first; i <= last; ++i)
        numbers << i;
    return numbers;
}

} // namespace

class TestVRhyEleLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newLevelSelectsNothing();
    void check_data();
    void check();
    void syllabusLevelsReadInOneBatchAndPass();
    // Qt Test runs the slots in the order they are declared, so the scratch level is added after
    // the syllabus has been read.
    void writtenLevelReadsBackUnchanged();

private:
    // The queries and batches that use its connection are locals of the tests, so they are gone
    // before cleanupTestCase() closes it.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVRhyEleLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestVRhyEleLevel::cleanupTestCase()
{
    m_seed.reset();
}

void TestVRhyEleLevel::newLevelSelectsNothing()
{
    TVRhyEleLevel level;
    level.setDefaults(nullptr);
    QVERIFY(selected(level).isEmpty());
    QCOMPARE(level.simpleTempo, 60);
    // A new level does not pass its own check until elements have been chosen.
    QCOMPARE(level.check(), tooFewText);
}

void TestVRhyEleLevel::check_data()
{
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one simple") << QList<int>{0} << tooFewText;
    QTest::newRow("one compound, last") << QList<int>{50} << tooFewText;
    // An empty text means that the level passes.
    QTest::newRow("two simple") << QList<int>{0, 3} << QString();
    // The minimum counts both kinds together, so one element of each is enough. The check also
    // accepts 7 with 10, a pair that clicks in the editor keep apart.
    QTest::newRow("one simple, one compound") << QList<int>{7, 10} << QString();
    QTest::newRow("all") << span(0, 50) << QString();
}

void TestVRhyEleLevel::check()
{
    QFETCH(QList<int>, elements);
    QFETCH(QString, expected);
    TVRhyEleLevel level;
    for (const int element : elements)
        level.elements[element] = true;
    QCOMPARE(level.check(), expected);
}

// The default syllabus's levels read in one batch, in their sequence, as a
// practice reads them; each passes its check.
void TestVRhyEleLevel::syllabusLevelsReadInOneBatchAndPass()
{
    struct Expected {
        int levelDefNum;
        QList<int> elements;
    };
    // Listed by the levels' sequence and not by their numbers, which is why 22505 comes before
    // 22501.
    const QVector<Expected> expected{
        {22505, {0, 3}},
        {22501, span(0, 3)},
        {22502, span(0, 6)},
        {22503, span(0, 7) + span(26, 33)},
        {22504, {10, 11, 18}},
        {22506, span(10, 25)},
        {22507, span(10, 25) + span(34, 50)},
        // Every beat of the steps before: the quintuplet and septuplet
        // (8 and 9) no step introduces.
        {22508, span(0, 7) + span(10, 50)},
    };
    TTaskResult result;
    TSqlQuery query(m_seed->database());
    QVERIFY2(query.exec(result, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                               "SYLLABUS_NUM = %1 and TOPIC_NUM = %2 order by "
                                               "LEVEL_SEQ_NUM")
                                    .arg(kDefaultSyllabus)
                                    .arg(topicNumber)),
             qPrintable(result.fullText()));
    QList<int> numbers;
    while (query.next())
        numbers << query.value(0).toInt();

    TTopicLevelBatch batch(m_seed->database());
    for (const int number : numbers)
        batch.addLevel(number, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // Has to come before the loop: with more levels in the database than expected, expected.at(i)
    // would run past its end.
    QCOMPARE(numbers.size(), expected.size());
    for (int i = 0; i < numbers.size(); ++i) {
        const Expected &want = expected.at(i);
        QCOMPARE(numbers.at(i), want.levelDefNum);
        TVRhyEleLevel level;
        // The number and topic are set before read(), since they say which of the batch's levels
        // this object stands for.
        level.levelDefNum = numbers.at(i);
        level.topicNum = topicNumber;
        QVERIFY2(level.read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        QVERIFY2(level.check().isEmpty(),
                 qPrintable(QString::number(level.levelDefNum) + level.check()));
        QCOMPARE(selected(level), want.elements);
        QVERIFY(level.simpleTempo >= 60 && level.simpleTempo <= 72);
    }
}

// Every flag and the tempo survive a write and a read, also the last
// element's column.
void TestVRhyEleLevel::writtenLevelReadsBackUnchanged()
{
    // exec() returns an error text, so an empty string means success. The V_RHYELE row gets
    // nothing but its key, so the flags and tempo read back later must come from write().
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                 "LEVEL_NAME) values (%1, 15, 225, 99, 'Scratch')")
                             .arg(scratchLevel)),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("insert into V_RHYELE (LEVEL_DEF_NUM) values (%1)")
                             .arg(scratchLevel)),
             QString());
    TTaskResult result;
    TVRhyEleLevel written;
    written.levelDefNum = scratchLevel;
    written.topicNum = topicNumber;
    // Holds the first and last elements, and 33 next to 34, so a shift by one column would show.
    // Kept ascending to match what selected() returns.
    const QList<int> elements{0, 7, 10, 33, 34, 50};
    for (const int element : elements)
        written.elements[element] = true;
    // Differs from the default of 60, so a tempo that was never saved cannot pass unnoticed.
    written.simpleTempo = 345;
    // The fields were assigned directly, so the level is marked as changed by hand before it is
    // written.
    written.modified = true;
    QVERIFY2(written.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));

    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(scratchLevel, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // A fresh object, so nothing left over in the written one can satisfy the comparisons.
    TVRhyEleLevel read;
    read.levelDefNum = scratchLevel;
    read.topicNum = topicNumber;
    QVERIFY2(read.read(result, batch, levelTable, TPitchRange()), qPrintable(result.fullText()));
    QCOMPARE(selected(read), elements);
    QCOMPARE(read.simpleTempo, 345);
}

KORVEL_TEST_GUILESS_MAIN(TestVRhyEleLevel)
#include "tst_vrhyelelevel.moc"
