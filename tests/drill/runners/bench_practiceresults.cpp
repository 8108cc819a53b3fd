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

// The results of a practised level with 20 library questions asked, as
// the student waits for them at the level's end, on a seed copy.
class BenchPracticeResults : public QObject
{
    Q_OBJECT

private slots:
    void writeResultsOfTwentyAskedQuestions();
};

namespace {
SampleTopic benchTopic(201, "V_INTCOM");
constexpr int askedQuestions = 20;
constexpr int firstQuestionNum = 5001;
} // namespace

void BenchPracticeResults::writeResultsOfTwentyAskedQuestions()
{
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
    for (int i = 0; i < askedQuestions; ++i)
        level->usedQuestionNums << firstQuestionNum + i;
    drill->score.attempted = askedQuestions;
    drill->score.correct = askedQuestions / 2;
    TRunnerClock::advance(60000);

    QBENCHMARK {
        QVERIFY2(runner.writeResults(), qPrintable(runner.taskResult.fullText()));
    }
    QCOMPARE(fixture.rows(QStringLiteral("select count(*) from G_STATS_QUESTION")),
             QStringList{QString::number(askedQuestions)});
    TRunnerClock::useSystemClock();
}

QTEST_MAIN(BenchPracticeResults)
#include "bench_practiceresults.moc"
