/*
 * Tests that a pulse tapping answer can be judged from data alone, apart from the drill that made
 * the question. The drill is built once with one generated question; each test has it fill a
 * question and a fresh assessor, which then judges the taps without going back to the drill. The
 * numbers checked follow from eight bars of 4/4 at 256 ticks a pulse with tapping due by bar 3.
 * The last test covers the defaults of the tapping options when the meta-type system creates them.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drillquestion.h"
#include "data/topics/drilluseranswer.h"
#include "notation/model/notationscore.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/mididrum.h"
#include "topics/rhythm/vpultapassessor.h"
#include "topics/rhythm/vpultapdrill.h"
#include "topics/rhythm/vpultaplevel.h"

#include <QTest>

#include <memory>

class TestVPulTapAssessor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void questionDescribesItself();
    void answerJudgedFromTheData_data();
    void answerJudgedFromTheData();
    void defaultOptions();

private:
    std::unique_ptr<SeedDatabase> m_seed;
    // The tests share this drill and its one question and only read from it, so their order does
    // not matter.
    std::unique_ptr<TVPulTapDrill> m_drill;
};

void TestVPulTapAssessor::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The rhythm tables and the drum catalogue must be loaded before generateQuestion, which draws
    // on them.
    QCOMPARE(loadGeneratorTables(m_seed->database(), RhythmFragmentTable), QString());
    TTaskResult result;
    QVERIFY2(loadMidiDrums(midiDrums(), result, m_seed->database()),
             qPrintable(result.fullText()));

    // Eight bars of 4/4 drum rhythm, tapped from bar 3 on.
    m_drill = std::make_unique<TVPulTapDrill>(nullptr, nullptr);
    auto *level = new TVPulTapLevel;
    level->startByBar = 3;
    TLevelRhythmTimeSig entry;
    entry.timeSig = TTimeSigClass::ts44;
    // Equal limits fix the length, so the tick numbers in the tests hold whatever the generator
    // draws.
    entry.barsMin = entry.barsMax = TVPulTapLevel::extractBars;
    entry.noteValues = {TDuration(4), TDuration(8)};
    entry.playPercussive = true;
    entry.playMelodic = false;
    level->rhythm.items.append(entry);
    m_drill->topicLevels.append(level);
    m_drill->currentLevel = 0;
    // A fixed seed right before the generation gives the same question in each run.
    seedRandom(114);
    QCOMPARE(m_drill->generateQuestion(), QString());
}

void TestVPulTapAssessor::cleanupTestCase()
{
    // The drill is released before the database whose tables its question was made from.
    m_drill.reset();
    m_seed.reset();
}

void TestVPulTapAssessor::questionDescribesItself()
{
    TDrill::Question question;
    TVPulTapAssessor assessor;
    // One call fills both sides: the question for the student, and the assessor with what it needs
    // for judging later.
    QVERIFY(m_drill->fillQuestion(question, &assessor));
    QCOMPARE(question.instructions, QStringLiteral("Tap the pulse while the extract is playing."));
    QCOMPARE(question.instructions2, QStringLiteral("Begin tapping before the start of bar 3."));
    QCOMPARE(question.submitLabel, QStringLiteral("Tap"));
    QVERIFY(!question.submitEnabled);
    QCOMPARE(question.startLabel, QStringLiteral("Play"));
    QVERIFY(question.tapping);
    QCOMPARE(question.tapping->allowedErrorTicks, m_drill->tapping.allowedErrorTicks);
    QCOMPARE(question.tapping->ticksPerPulse, 256);
    QVERIFY(question.notation && question.notation->partCount() == 1);
    // The question plays the extract itself, while the assessor below is given the sequence with
    // the pulses.
    QVERIFY(question.playSMF && question.playSMF->eventCount() == m_drill->questionSmf.eventCount());

    // Eight bars of four pulses make 32 times. Two bars lie before bar 3, which gives 8 pulses and
    // 8 * 256 = 2048 ticks; the whole extract is 32 * 256 = 8192 ticks.
    QCOMPARE(assessor.correctTimes.size(), 32);
    QCOMPARE(assessor.minPulsesExpected, 8);
    QCOMPARE(assessor.ticksMustStartBy, 2048);
    QCOMPARE(assessor.ticksMax, 8192);
    QCOMPARE(assessor.questionStartByBar, 3);
    QVERIFY(assessor.questionSMF
            && assessor.questionSMF->eventCount() == m_drill->pulseSmf.eventCount());
    QVERIFY(assessor.notation && assessor.notation->partCount() == 1);

    // A form that is no pulse tapping assessor gets the question alone.
    TDrill::Question alone;
    QVERIFY(m_drill->fillQuestion(alone, nullptr));
    QVERIFY(alone.tapping);
}

void TestVPulTapAssessor::answerJudgedFromTheData_data()
{
    // The first and last tap in ticks, both included; -1 stands for no taps.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("legend");

    // Taps on every pulse from first to last; counts are expected,
    // incorrect and correct.
    QTest::newRow("from bar 3 to the end")
        << 2048 << 7936 << QList<int>{24, 0, 24} << "" << QStringList{"In time: 24 "};
    // Bar 4 starts at 3 * 1024 = 3072, and (7936 - 3072) / 256 + 1 = 20 taps follow. Pulses before
    // the first tap are not expected, so the counts show no error and the late start appears in
    // the message alone.
    QTest::newRow("from bar 4, too late")
        << 3072 << 7936 << QList<int>{20, 0, 20}
        << "You must start tapping before the start of bar 3 of the extract."
        << QStringList{"In time: 20 "};
    // Without taps the 8 pulses before bar 3 are the ones expected and wrong, while the legend
    // counts all 32 pulses as missed.
    QTest::newRow("no taps") << -1 << -1 << QList<int>{8, 8, 0}
                             << "There were no taps recorded before the start of bar 3 of the "
                                "extract."
                             << QStringList{"Missed: 32 "};
}

void TestVPulTapAssessor::answerJudgedFromTheData()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<int>, counts);
    QFETCH(QString, message);
    QFETCH(QStringList, legend);

    TDrill::Question question;
    TVPulTapAssessor assessor;
    QVERIFY(m_drill->fillQuestion(question, &assessor));
    TDrill::UserAnswer answer;
    // The test for a negative start is needed: with -1 for both ends the loop would otherwise run
    // once and record a tap at -1.
    for (int time = first; first >= 0 && time <= last; time += 256) {
        TTapItem tap;
        tap.time = time;
        answer.tapping.append(tap);
    }
    TDrill::Feedback feedback;
    TTaskResult result;
    // The return value says that the judging worked, and it is true for wrong answers as well. The
    // verdict is in feedback.correct, which goes with an empty message.
    QVERIFY(assessor.assess(answer, feedback, result));
    QCOMPARE(feedback.message, message);
    QCOMPARE(feedback.correct, message.isEmpty());
    QCOMPARE((QList<int>{feedback.complexExpected, feedback.complexIncorrect,
                         feedback.complexCorrect}),
             counts);
    QStringList texts;
    for (const TTapCount &count : feedback.tappingCounts)
        texts << count.text;
    QCOMPARE(texts, legend);
    // The feedback gets a notation of its own, so that marking it leaves the assessor's untouched;
    // the sequence below is the very same object.
    QVERIFY(feedback.questionNotation && feedback.questionNotation != assessor.notation);
    QCOMPARE(feedback.questionSMF, assessor.questionSMF);
    QVERIFY(feedback.tappingOptions);
    QCOMPARE(feedback.tappingOptions->ticksPerPulse, 256);
}

void TestVPulTapAssessor::defaultOptions()
{
    const int type = qRegisterMetaType<TTappingOptions>();
    // QMetaType::create returns a default-constructed object as a void pointer that the caller
    // owns. The cast back to the registered type lets the unique_ptr destroy it properly.
    std::unique_ptr<TTappingOptions> made(static_cast<TTappingOptions *>(QMetaType::create(type)));
    QVERIFY(made->usingMetronome);
    QVERIFY(!made->bothHands);
    QCOMPARE(made->tempo, 90);
    // The default tolerance is 0, so a question has to set its own before taps are judged.
    QCOMPARE(made->allowedErrorTicks, 0);
    QCOMPARE(made->drumNumberRight, 0);
}

KORVEL_TEST_MAIN(TestVPulTapAssessor)
#include "tst_vpultapassessor.moc"
