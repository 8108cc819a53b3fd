/*
 * Tests the level of the rhythm styles topic: its registration and defaults, the rule of at least
 * two styles, the seeded levels, and how its flag columns are read and written. The first two
 * tests build no fixture and work on a level made on the spot. The other two go through
 * TopicFixture, where readSeededLevels has to succeed before seededLevel is asked for a level.
 * Selections are compared as lists of style numbers, which selectedStyles draws from the level's
 * flags.
 */
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "topics/rhythm/vrhystylevel.h"
#include "topics/rhythm/vrhystytopic.h"

#include <QTest>

#include <memory>

namespace {

constexpr int styles = TVRhyStyTopic::topicNumber;

// The selected styles' numbers in style order.
QList<int> selectedStyles(const TVRhyStyLevel &level)
{
    QList<int> selected;
    for (int style = 0; style < TVRhyStyLevel::styleCount; ++style) {
        if (level.styles[style])
            selected << style;
    }
    return selected;
}

} // namespace

class TestVRhyStyLevel : public QObject
{
    Q_OBJECT

private slots:
    void topicRegistersWithItsTable();
    void check_data();
    void check();
    void seededLevelsAreTheSixSteps();
    void nonZeroFlagsReadAsSelectedAndWriteAsOne();
};

void TestVRhyStyLevel::topicRegistersWithItsTable()
{
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(styles));
    TVRhyStyTopic &topic = TVRhyStyTopic::instance();
    QCOMPARE(topic.registeredTable, QStringLiteral("V_RHYSTY"));
    // The unique_ptr owns the level; the cast pointer below only views it and is valid as long as
    // this pointer is.
    std::unique_ptr<TTopicLevel> level(topic.createLevel());
    auto *rhyStyLevel = qobject_cast<TVRhyStyLevel *>(level.get());
    QVERIFY(rhyStyLevel);
    // A new level selects nothing until a teacher picks the styles.
    rhyStyLevel->setDefaults(&topic);
    QVERIFY(selectedStyles(*rhyStyLevel).isEmpty());
    QCOMPARE(rhyStyLevel->check(), QStringLiteral("You must select at least two rhythm styles!"));
}

void TestVRhyStyLevel::check_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("passes");
    QTest::newRow("none") << QList<int>() << false;
    QTest::newRow("one") << QList<int>{11} << false;
    // Two is the smallest selection that passes. The row after it takes 0 and 16, the two ends of
    // the seventeen flags, so a loop that stops short at either end would fail it.
    QTest::newRow("two") << QList<int>{2, 11} << true;
    QTest::newRow("first and last") << QList<int>{0, 16} << true;
}

void TestVRhyStyLevel::check()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, passes);
    TVRhyStyLevel level;
    for (const int style : selected)
        level.styles[style] = true;
    QCOMPARE(level.check(),
             passes ? QString() : QStringLiteral("You must select at least two rhythm styles!"));
}

// The default syllabus's levels, read in one batch as a practice reads
// them: the six steps in sequence, each passing its check; the levels
// that were there keep their numbers.
void TestVRhyStyLevel::seededLevelsAreTheSixSteps()
{
    TopicFixture fixture(styles);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QList<QList<int>> steps;
    QList<int> numbers;
    for (const TLevel *row : fixture.seededLevels) {
        auto *level = qobject_cast<TVRhyStyLevel *>(fixture.seededLevel(row->levelDefNum));
        QVERIFY(level);
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        steps << selectedStyles(*level);
        numbers << row->levelDefNum;
    }
    QList<int> all;
    for (int style = 0; style < TVRhyStyLevel::styleCount; ++style)
        all << style;
    // selectedStyles walks the flags upwards, so each expected list has to be written in ascending
    // order whatever order the level's description uses.
    QCOMPARE(steps, (QList<QList<int>>{{1, 2, 8},
                                       {0, 3, 4, 5, 7},
                                       {6, 8, 12},
                                       {9, 10, 11, 13},
                                       {9, 10, 13, 14, 15, 16},
                                       all}));
    // The levels are read in an order that is not that of their numbers: 22404, which holds every
    // style, comes last, after 22406.
    QCOMPARE(numbers, (QList<int>{22401, 22402, 22403, 22405, 22406, 22404}));
}

// A flag column holding another non-zero number selects its style, and a
// write stores it back as 1; zero stays 0.
void TestVRhyStyLevel::nonZeroFlagsReadAsSelectedAndWriteAsOne()
{
    TopicFixture fixture(styles);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    constexpr int levelDefNum = 22401;
    // The update has to run before readSeededLevels, so that the level is built from the changed
    // row. The compared QString is the error text, empty when the statement ran.
    QCOMPARE(fixture.seed.exec(QStringLiteral("update V_RHYSTY set ROCK_BALLAD_128 = 7, MAMBO = -2, "
                                              "WALTZ = 0 where LEVEL_DEF_NUM = %1")
                                   .arg(levelDefNum)),
             QString());
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVRhyStyLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    // The seeded selection is 1, 2 and 8. The 7 adds style 0, the -2 adds style 16, and the zero
    // takes style 2 away.
    QCOMPARE(selectedStyles(*level), (QList<int>{0, 1, 8, 16}));
    level->modified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_RHYSTY")),
             qPrintable(result.fullText()));
    // After the level number come the seventeen flags in style order, with ones at 0, 1, 8 and 16:
    // the 7 and the -2 have both become 1.
    QCOMPARE(fixture.storedRows(levelDefNum),
             QStringList{QStringLiteral("V_RHYSTY: %1|1|1|0|0|0|0|0|0|1|0|0|0|0|0|0|0|1")
                             .arg(levelDefNum)});
}

KORVEL_TEST_GUILESS_MAIN(TestVRhyStyLevel)
#include "tst_vrhystylevel.moc"
