#include "core/base/random.h"
#include "support/testregistry.h"
#include "support/timelimits.h"
#include "support/topicfixture.h"
#include "topics/melody/vmelcomtopic.h"
#include "topics/melody/vmeldictopic.h"

#include <QElapsedTimer>
#include <QMap>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Questions timed at each seeded level.
constexpr int questionsPerLevel = 50;
// A melody question is made while the student waits for it.
constexpr double medianLimitMs = 20.0;

} // namespace

// How long a melodic dictation or melody comparison question takes to
// make, over every level of the default syllabus: QtTest's figure for one
// question at each level, and the median and the slowest of questions
// timed one by one, the median held to its limit.
class TestMelodyQuestionBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void generateQuestion_data();
    void generateQuestion();
    void medianQuestionTime_data();
    void medianQuestionTime();

private:
    // Each topic's drill over the default syllabus's levels.
    QMap<int, std::shared_ptr<TopicFixture>> m_fixtures;
};

void TestMelodyQuestionBenchmark::initTestCase()
{
    for (const int topicNum : {TVMelDicTopic::topicNumber, TVMelComTopic::topicNumber}) {
        std::shared_ptr<TopicFixture> fixture = TopicFixture::onSeededLevel(topicNum, 0);
        QVERIFY(fixture);
        QVERIFY(!fixture->drill->topicLevels.isEmpty());
        m_fixtures.insert(topicNum, fixture);
    }
}

void TestMelodyQuestionBenchmark::cleanupTestCase()
{
    m_fixtures.clear();
}

void TestMelodyQuestionBenchmark::generateQuestion_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::newRow("melodic dictation") << TVMelDicTopic::topicNumber;
    QTest::newRow("melody comparison") << TVMelComTopic::topicNumber;
}

// One question at every seeded level of the topic.
void TestMelodyQuestionBenchmark::generateQuestion()
{
    QFETCH(int, topicNum);
    TDrill *drill = m_fixtures.value(topicNum)->drill.get();
    const int levels = drill->topicLevels.size();
    seedRandom(quint32(topicNum));
    QBENCHMARK {
        for (int level = 0; level < levels; ++level) {
            drill->currentLevel = level;
            drill->generateQuestion();
        }
    }
}

void TestMelodyQuestionBenchmark::medianQuestionTime_data()
{
    generateQuestion_data();
}

void TestMelodyQuestionBenchmark::medianQuestionTime()
{
    QFETCH(int, topicNum);
    TDrill *drill = m_fixtures.value(topicNum)->drill.get();
    const int levels = drill->topicLevels.size();
    seedRandom(quint32(topicNum));
    QVector<double> times;
    for (int level = 0; level < levels; ++level) {
        drill->currentLevel = level;
        for (int question = 0; question < questionsPerLevel; ++question) {
            QElapsedTimer timer;
            timer.start();
            const QString error = drill->generateQuestion();
            times << double(timer.nsecsElapsed()) / 1e6;
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    qInfo("%s: %d questions over %d levels, median %.3f ms, slowest %.3f ms",
          QTest::currentDataTag(), int(times.size()), levels, median, times.last());
    if (timeLimitsHold)
        QVERIFY2(median < medianLimitMs, qPrintable(QString::number(median)));
}

KORVEL_TEST_MAIN(TestMelodyQuestionBenchmark)
#include "tst_melodyquestionbenchmark.moc"
