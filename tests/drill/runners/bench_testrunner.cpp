/*
 * Writes one test of 20 drills into the seed copy and times how long a runner takes to load it.
 * The course is written once outside QBENCHMARK, so only loadTest() and its two checks are
 * measured.
 */
#include "data/courses/course.h"
#include "drill/runners/runnerclock.h"
#include "drill/runners/testrunner.h"
#include "support/courserunnerfixture.h"
#include "support/sampletopic.h"

#include <QTest>

// Loading and checking a test of 20 level-drill entries on the seeded
// levels, as "Loading information" waits for it, on a seed copy.
class BenchTestRunner : public QObject
{
    Q_OBJECT

private slots:
    void loadTestOfTwentyLevelDrills();
};

namespace {
SampleTopic benchTopic(201, "V_INTCOM");
constexpr int drillCount = 20;
constexpr int seededLevels = 4;
} // namespace

void BenchTestRunner::loadTestOfTwentyLevelDrills()
{
    CourseRunnerFixture fixture(benchTopic);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QList<CourseRunnerFixture::Entry> entries;
    // i % 4 goes round the four levels, so each is used by five of the twenty drills.
    for (int i = 0; i < drillCount; ++i)
        entries << CourseRunnerFixture::drillEntry(3, CourseRunnerFixture::firstLevel
                                                       + i % seededLevels);
    const int test = fixture.writeCourse(entries, TCourse::TestType);
    QVERIFY2(test > 0, qPrintable(fixture.errorText()));

    // One runner serves all passes. The entry count must be 20 after each of them, so a repeated
    // load has to replace the entries of the last one rather than add to them.
    TTestRunner runner(&fixture.drillFixture.session, nullptr, &fixture.drillFixture.anchor,
                       &fixture.toolBar, nullptr, true);
    QBENCHMARK {
        QVERIFY2(runner.loadTest(test, fixture.topics, fixture.syllabi, 0, 0, QString(), false),
                 qPrintable(runner.taskResult.fullText()));
        QCOMPARE(runner.entryCount, drillCount);
    }
}

QTEST_MAIN(BenchTestRunner)
#include "bench_testrunner.moc"
