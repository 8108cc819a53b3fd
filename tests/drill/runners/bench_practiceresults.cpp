#include "core/base/applicationidentity.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiclevel.h"
#include "drill/runners/practicerunner.h"
#include "drill/runners/runnerclock.h"
#include "student/frmlevelsyllabuschoose.h"
#include "support/courserunnerfixture.h"
#include "support/messageboxrecorder.h"
#include "support/sampletopic.h"

#include <QPushButton>
#include <QTest>

// The stores of a practised level on a seed copy: 20 results with their
// library questions at once, and one answer's store, which the student
// waits for before its feedback shows. Each round stores new results.
class BenchPracticeResults : public QObject
{
    Q_OBJECT

private slots:
    void writeResults_data();
    void writeResults();
};

namespace {
SampleTopic benchTopic(201, "V_INTCOM");
constexpr int askedQuestions = 20;
constexpr int firstQuestionNum = 5001;
} // namespace

void BenchPracticeResults::writeResults_data()
{
    QTest::addColumn<int>("results");
    QTest::newRow("twenty results") << askedQuestions;
    QTest::newRow("one answer") << 1;
}

void BenchPracticeResults::writeResults()
{
    QFETCH(int, results);
    TRunnerClock::setTime(QDateTime(QDate(2027, 2, 1), QTime(9, 0), Qt::LocalTime));
    CourseRunnerFixture fixture(benchTopic);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TProgramSettings::instance()->setApplication(TApplicationIdentity::velmoraApplication);
    TAppSession &session = fixture.drillFixture.session;
    TTaskResult result;
    QVERIFY2(fixture.syllabi->reload(result, session.database(), session.topicManager(), false),
             qPrintable(result.fullText()));
    TPractiseRunner runner(&fixture.drillFixture.session, nullptr, &fixture.drillFixture.anchor,
                           nullptr, &fixture.toolBar);
    TMessageBoxRecorder boxes;
    QVERIFY(runner.start(0, benchTopic.topicNum));
    QTest::mouseClick(runner.levelChooser()->startButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&fixture] { return fixture.form() && fixture.form()->isVisible(); }));

    TDrill *drill = runner.drill();
    TTopicLevel *level = drill->currentTopicLevel();
    QVERIFY(level);
    int nextQuestionNum = firstQuestionNum;
    // The results are added in memory in each round, next to nothing beside
    // the store.
    QBENCHMARK {
        for (int i = 0; i < results; ++i)
            level->usedQuestionNums << nextQuestionNum++;
        drill->score.attempted += results;
        drill->score.correct += results / 2;
        TRunnerClock::advance(60000);
        QVERIFY2(runner.writeResults(), qPrintable(runner.taskResult.fullText()));
    }
    QCOMPARE(fixture.rows(QStringLiteral("select count(*) from G_STATS_QUESTION")),
             QStringList{QString::number(nextQuestionNum - firstQuestionNum)});
    TRunnerClock::useSystemClock();
}

QTEST_MAIN(BenchPracticeResults)
#include "bench_practiceresults.moc"
