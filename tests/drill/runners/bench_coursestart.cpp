/*
 * Writes a 30-entry course and a saved restart point into the fixture's database once, then times
 * starting that course again and again. The setup stays outside QBENCHMARK, so its cost is not in
 * the figure. The two inserted rows form the restart point together: they must agree on number
 * 700, attempt 1 and entry 2.
 */
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "drill/runners/courserunner.h"
#include "drill/runners/runnerclock.h"
#include "support/courserunnerfixture.h"
#include "support/messageboxrecorder.h"
#include "support/sampletopic.h"

#include <QTest>

// The start of a 30-entry course (20 drills on the seeded levels, display
// pages and a test) resumed from a restart point, on a seed copy.
class BenchCourseStart : public QObject
{
    Q_OBJECT

private slots:
    void startResumesAThirtyEntryCourse();
};

namespace {
SampleTopic benchTopic(201, "V_INTCOM");
constexpr int drillCount = 20;
constexpr int pageCount = 9;
constexpr int seededLevels = 4;
} // namespace

void BenchCourseStart::startResumesAThirtyEntryCourse()
{
    CourseRunnerFixture fixture(benchTopic);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // Written first, because its number goes into the last entry of the course.
    const int test = fixture.writeCourse({CourseRunnerFixture::drillEntry(2)}, TCourse::TestType);
    QList<CourseRunnerFixture::Entry> entries;
    for (int i = 0; i < drillCount; ++i) {
        entries << CourseRunnerFixture::drillEntry(3, CourseRunnerFixture::firstLevel
                                                       + i % seededLevels);
        // A page follows every second drill while fewer than 29 entries stand: after i = 1 the
        // list grows from 2 to 3, after i = 17 from 26 to 27. After i = 19 it already holds 29, so
        // no tenth page is added and the test entry makes 30.
        if (i % 2 == 1 && entries.size() < drillCount + pageCount)
            entries << CourseRunnerFixture::displayEntry(QStringLiteral("Page %1").arg(i));
    }
    entries << CourseRunnerFixture::testEntry(test);
    QCOMPARE(entries.size(), 30);
    const int course = fixture.writeCourse(entries, TCourse::CourseType, [](TCourse &c) {
        c.RESUME = true;
        c.RETAKE = 100;
    });
    QVERIFY2(course > 0, qPrintable(fixture.errorText()));
    // exec() is expected to return an empty string; any other text shows up in the failed
    // comparison.
    QCOMPARE(fixture.seed.exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, "
                                              "USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM, "
                                              "LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM) values "
                                              "(700, %1, %2, 1, 2, 1)")
                                   .arg(fixture.userNum())
                                   .arg(course)),
             QString());
    QCOMPARE(fixture.seed.exec(QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, "
                                              "COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, "
                                              "DRILL_CORRECT, DRILL_ATTEMPTED, ENTRY_ACTION) "
                                              "values (700, 1, 2, 1, 1, 1, 3)")),
             QString());

    TMessageBoxRecorder boxes;
    // The body can run many times, so each pass takes a new runner. Entry 2 shows that the start
    // resumed rather than began at the first entry.
    QBENCHMARK {
        fixture.newRunner();
        QVERIFY2(fixture.start(course, 1), qPrintable(fixture.runner->taskResult.fullText()));
        QCOMPARE(fixture.runner->entryNum, 2);
    }
}

QTEST_MAIN(BenchCourseStart)
#include "bench_coursestart.moc"
