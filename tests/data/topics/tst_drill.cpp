/*
 * Exercises drill objects through Qt Test, mostly by setting their public fields directly and
 * comparing what their methods return or leave behind. Qt fills a table from a slot ending in
 * _data, then runs the slot of the same name once per row, with init before and cleanup after each
 * run. Each run builds its own drill on the topic that init creates, so drills share no state. The
 * program settings and the drum list are global, and have to be put back before the next run.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/session/class.h"
#include "data/topics/drill.h"
#include "data/topics/libraryquestionengine.h"
#include "theory/catalogues/mididrum.h"
#include "support/sampledrill.h"
#include "support/testregistry.h"
#include "support/sampletopic.h"

#include <QTest>

#include <memory>

// The drill base away from the database: level changes, the choice of
// library questions, replays, marking and recording answers, and the
// score report, on a sample topic's drill.
class TestDrill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void levelChangeDue_data();
    void levelChangeDue();
    void retriesWaitForDistinctQuestions();
    void classRulesInForce_data();
    void classRulesInForce();
    void classSyllabusNum();
    void questionSequenceDecides();
    void libraryQuestionShare_data();
    void libraryQuestionShare();
    void replays_data();
    void replays();
    void assessAndRecord_data();
    void assessAndRecord();
    void partScoresAreAdded();
    void newQuestionReportsGenerationError();
    void baseDrillNamesMissingOverrides();
    void topicName_data();
    void topicName();
    void levelDescription_data();
    void levelDescription();
    void scoreText_data();
    void scoreText();
    void testQuestionGeneration_data();
    void testQuestionGeneration();
    void tapWave_data();
    void tapWave();

private:
    // A full copy taken by init, so a test may change any setting through the shared instance
    // without undoing it itself.
    TProgramSettings m_savedSettings;
    // Exists between init and cleanup. The _data slots run outside that span, so they must not use
    // it; they name the topic by its constant number instead.
    std::unique_ptr<SampleTopic> m_topic;
};

namespace {

// A topic outside the registry.
const int sampleTopicNum = 900;

// Sets just the fields below. PERC_UP and PERC_DOWN stay as TClass starts them, so tests that rely
// on 80 and 30 depend on those defaults.
QSharedPointer<TClass> classOf(bool useProfessor, int minAttempted)
{
    auto schoolClass = QSharedPointer<TClass>::create();
    schoolClass->CLASS_NUM = 7;
    schoolClass->USE_PROFESSOR = useProfessor;
    schoolClass->MIN_ATTEMPTED = minAttempted;
    return schoolClass;
}

// The drill with levelCount plain levels, the given one current.
std::unique_ptr<SampleDrill> drillOn(SampleTopic *topic, int levelCount, int current)
{
    auto drill = std::make_unique<SampleDrill>(topic, nullptr);
    for (int i = 0; i < levelCount; ++i) {
        auto *level = new TTopicLevel;
        // Distinct numbers, 100, 101, 102 and so on, keep the levels apart.
        level->levelDefNum = 100 + i;
        drill->topicLevels.append(level);
    }
    // An index into topicLevels, counted from 0: with three levels, 1 is the middle and 2 the top.
    drill->currentLevel = current;
    return drill;
}

// Marks and then books one answer. The order matters: recordAnswer books the verdict and part
// counts that assessAnswer has just left in the drill.
void answer(TDrill &drill)
{
    drill.assessAnswer();
    drill.recordAnswer();
}

} // namespace

void TestDrill::init()
{
    // Copies the object, not the pointer; the copy must be taken before the test body changes the
    // shared instance.
    m_savedSettings = *TProgramSettings::instance();
    m_topic = std::make_unique<SampleTopic>(sampleTopicNum, nullptr);
    m_topic->topicName = QStringLiteral("Sample");
    m_topic->topicNameFormatted = QStringLiteral("Sample^Topic");
    // Reseeding for each run makes random choices repeatable, whichever rows ran before.
    seedRandom(21);
}

void TestDrill::cleanup()
{
    // The drills are locals of the test functions, so they are gone before the topic they point
    // to.
    m_topic.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

// Parts decide the percentage, and questions decide whether it is looked at: 12 right and 3 wrong
// give 12 / 15 = 80.00 %, which already counts as up. Both limits are inclusive. Where due is
// false, the up column is a filler that is not compared.
void TestDrill::levelChangeDue_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("useProfessor");
    QTest::addColumn<int>("minAttempted");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("partsRight");
    QTest::addColumn<int>("partsWrong");
    QTest::addColumn<bool>("due");
    QTest::addColumn<bool>("up");

    // Three levels, the middle one current unless said; PERC_UP 80, PERC_DOWN 30.
    QTest::newRow("up at 80.00 after 15") << 1 << false << true << 15 << 15 << 12 << 3 << true << true;
    // 7999 and 2001 add up to 10000, which gives exactly 79.99 %. The question count stays at 15,
    // so the result shows that the share is not rounded to 80 first.
    QTest::newRow("none at 79.99") << 1 << false << true << 15 << 15 << 7999 << 2001 << false << false;
    QTest::newRow("down at 30.00") << 1 << false << true << 15 << 15 << 3 << 7 << true << false;
    QTest::newRow("none at 30.01") << 1 << false << true << 15 << 15 << 3001 << 6999 << false << false;
    // All 14 are right, so the one question short of 15 is what holds the change back.
    QTest::newRow("none after 14") << 1 << false << true << 15 << 14 << 14 << 0 << false << false;
    QTest::newRow("up after 30") << 1 << false << true << 15 << 30 << 30 << 0 << true << true;
    // Level 2 is the last of three, so 100 % has nowhere to go; the next row shows that the way
    // down stays open there.
    QTest::newRow("top level, high: none") << 2 << false << true << 15 << 15 << 15 << 0 << false << false;
    QTest::newRow("top level, low: down") << 2 << false << true << 15 << 15 << 1 << 14 << true << false;
    QTest::newRow("bottom level, low: none") << 0 << false << true << 15 << 15 << 0 << 15 << false << false;
    // A minimum of 0 switches level changes off; it does not mean a change at once.
    QTest::newRow("MIN_ATTEMPTED 0") << 1 << false << true << 0 << 15 << 15 << 0 << false << false;
    QTest::newRow("without USE_PROFESSOR") << 1 << false << false << 15 << 15 << 15 << 0 << false << false;
    QTest::newRow("fixed level") << 1 << true << true << 15 << 15 << 15 << 0 << false << false;
}

void TestDrill::levelChangeDue()
{
    QFETCH(int, current);
    QFETCH(bool, fixed);
    QFETCH(bool, useProfessor);
    QFETCH(int, minAttempted);
    QFETCH(int, questions);
    QFETCH(int, partsRight);
    QFETCH(int, partsWrong);
    QFETCH(bool, due);
    QFETCH(bool, up);

    const auto drill = drillOn(m_topic.get(), 3, current);
    drill->setClass(classOf(useProfessor, minAttempted));
    drill->fixedLevel = fixed;
    // The counts are written straight into the score, so no question has to be asked or answered
    // to reach a given percentage.
    drill->score.questions = questions;
    drill->score.complexCorrect = partsRight;
    drill->score.complexIncorrect = partsWrong;

    // Starts as the opposite of the expected direction, so a call that reports a change but
    // forgets to set the direction fails.
    bool goesUp = !up;
    QCOMPARE(drill->levelChangeDue(goesUp), due);
    // The direction has a meaning just when a change is due.
    if (due)
        QCOMPARE(goesUp, up);
}

// Answers each question wrong and then right on the retry, so attempts grow twice as fast as
// questions. After question 8 there are 16 attempts, more than the minimum of 15, yet no change
// may be due until question 15.
void TestDrill::retriesWaitForDistinctQuestions()
{
    const auto drill = drillOn(m_topic.get(), 3, 1);
    drill->setClass(classOf(true, 15));
    TTaskResult result;
    bool up = false;
    for (int question = 1; question <= 15; ++question) {
        // Starting a new question gives back the retry spent on the previous one; without this the
        // mayRetry check below would fail from the second round on.
        QVERIFY(drill->newQuestion(result));
        // In the sample drill a non-empty markText makes the answer wrong, and an empty one makes
        // it right.
        drill->markText = QStringLiteral("Wrong.");
        answer(*drill);
        QVERIFY(drill->mayRetry());
        drill->startRetry();
        drill->markText.clear();
        answer(*drill);
        QVERIFY(!drill->mayRetry());
        // A retry adds to attempted but not to questions.
        QCOMPARE(drill->score.questions, question);
        QCOMPARE(drill->score.attempted, 2 * question);
        if (question < 15)
            QVERIFY(!drill->levelChangeDue(up));
    }
    // Half the parts right: neither up nor down.
    QVERIFY(!drill->levelChangeDue(up));
    // The score holds 15 right and 15 wrong parts, or 50 %, between the limits of 30 and 80.
    // Dropping the wrong ones makes it 15 / 15, which shows that the question count was already
    // sufficient and the percentage alone stood in the way.
    drill->score.complexIncorrect = 0;
    QVERIFY(drill->levelChangeDue(up));
    QVERIFY(up);
}

// The topic's percentages and minimum apply when USE_PROFESSOR is on, USE_GENERAL is off and the
// class has values for the topic; with a class but without that combination, the class's own
// apply. Retries follow another path: a topic rule gives its 3 under either setting of both flags.
void TestDrill::classRulesInForce_data()
{
    QTest::addColumn<bool>("withClass");
    QTest::addColumn<bool>("useProfessor");
    QTest::addColumn<bool>("useGeneral");
    QTest::addColumn<bool>("topicRow");
    QTest::addColumn<QList<int>>("rules"); // up, down, minimum, retries

    // The class sets 70, 20, 10; its row for the topic 90, 40, 5 with 3 retries.
    QTest::newRow("no class") << false << true << true << false << QList<int>{80, 30, 15, 1};
    QTest::newRow("no topic row") << true << true << false << false << QList<int>{70, 20, 10, 1};
    QTest::newRow("general rules") << true << true << true << true << QList<int>{70, 20, 10, 3};
    QTest::newRow("topic rules") << true << true << false << true << QList<int>{90, 40, 5, 3};
    QTest::newRow("no professor") << true << false << false << true << QList<int>{70, 20, 10, 3};
}

void TestDrill::classRulesInForce()
{
    QFETCH(bool, withClass);
    QFETCH(bool, useProfessor);
    QFETCH(bool, useGeneral);
    QFETCH(bool, topicRow);
    QFETCH(QList<int>, rules);

    const auto schoolClass = classOf(useProfessor, 10);
    schoolClass->PERC_UP = 70;
    schoolClass->PERC_DOWN = 20;
    schoolClass->USE_GENERAL = useGeneral;
    // Two separate entries for the same topic: the first holds the percentages and the minimum,
    // the second the retries. Both are keyed by the number the sample topic was built with, or the
    // drill would not find them.
    if (topicRow) {
        schoolClass->setTopicProfessorValues(sampleTopicNum, 90, 40, 5);
        schoolClass->setTopicRule(sampleTopicNum, true, 3);
    }
    SampleDrill drill(m_topic.get(), nullptr);
    // A left-over value that setClass must replace. Even with a null class the retries are
    // expected to return to 1, so 9 may not survive in any row.
    drill.topicRules.numRetries = 9;
    drill.setClass(withClass ? schoolClass : QSharedPointer<TClass>());
    QCOMPARE(QList<int>({drill.topicRules.percUp, drill.topicRules.percDown,
                         drill.topicRules.minAttempted, drill.topicRules.numRetries}),
             rules);
}

void TestDrill::classSyllabusNum()
{
    SampleDrill drill(m_topic.get(), nullptr);
    // With no class set, 15 is the fallback.
    QCOMPARE(drill.classSyllabusNum(), 15);
    const auto schoolClass = classOf(true, 15);
    // Differs from the fallback and from the minimum of 15 passed above, so a match can come from
    // this field alone.
    schoolClass->SYLLABUS_NUM = 1000001;
    drill.setClass(schoolClass);
    QCOMPARE(drill.classSyllabusNum(), 1000001);
}

// A question sequence overrides the percentage. In {2, 0, 5} a non-zero entry asks for a library
// question and 0 for a generated one, giving true, false, true; the fourth question lies past the
// end and still comes from the library.
void TestDrill::questionSequenceDecides()
{
    SampleDrill drill(m_topic.get(), nullptr);
    TTopicLevel level;
    // Begins at 0 so that the 100 checked below must be the work of setTopicLevel, which changes
    // the caller's level through the pointer.
    level.contentPercentage = 0;
    drill.setTopicLevel(&level, {2, 0, 5});
    QCOMPARE(level.contentPercentage, 100);
    QVERIFY(!level.randomQuestionOrder);

    QList<bool> asked;
    for (int question = 0; question < 4; ++question) {
        asked << drill.chooseLibraryQuestion();
        // Verdict and answer count are set by hand because neither assessAnswer nor newQuestion
        // runs here. Recording the answer is what finishes one question before the next choice.
        drill.answerCorrect = true;
        drill.answerCount = 0;
        drill.recordAnswer();
    }
    QCOMPARE(asked, QList<bool>({true, false, true, true}));
    QVERIFY(drill.libraryEngine);
    // As a QObject child of the drill, the engine is deleted together with it.
    QCOMPARE(drill.libraryEngine->parent(), &drill);
}

// A custom topic ignores the percentage and takes library questions throughout, while a level
// without library questions gives none even at 100 %. For 40 % the expected count is 400 with a
// standard deviation of about 15.5, so the band of 50 either way leaves more than three
// deviations.
void TestDrill::libraryQuestionShare_data()
{
    QTest::addColumn<int>("percentage");
    QTest::addColumn<bool>("withQuestions");
    QTest::addColumn<bool>("customTopic");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");

    // Of 1000 questions.
    QTest::newRow("40 %") << 40 << true << false << 350 << 450;
    QTest::newRow("100 %") << 100 << true << false << 1000 << 1000;
    QTest::newRow("custom topic at 10 %") << 10 << true << true << 1000 << 1000;
    QTest::newRow("0 %") << 0 << true << false << 0 << 0;
    QTest::newRow("no library questions") << 100 << false << false << 0 << 0;
}

void TestDrill::libraryQuestionShare()
{
    QFETCH(int, percentage);
    QFETCH(bool, withQuestions);
    QFETCH(bool, customTopic);
    QFETCH(int, least);
    QFETCH(int, most);

    m_topic->customTopic = customTopic;
    const auto drill = drillOn(m_topic.get(), 1, 0);
    drill->currentTopicLevel()->contentPercentage = percentage;
    if (withQuestions)
        drill->currentTopicLevel()->questionNums = {7, 8};
    int library = 0;
    // No answer is recorded between the calls, so each one is a fresh choice on the same level.
    for (int question = 0; question < 1000; ++question)
        library += drill->chooseLibraryQuestion() ? 1 : 0;
    // The message carries the actual count, which the bare condition would not show on failure.
    QVERIFY2(library >= least && library <= most, qPrintable(QString::number(library)));
}

// A limit of -1 means unlimited, and the remaining count is then -1 too. Otherwise it is the limit
// less the replays used, but not below 0: limit 1 with 3 used gives 0, not -2.
void TestDrill::replays_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("replayed");

    QTest::newRow("no limit") << 1 << -1 << 5 << -1 << true;
    QTest::newRow("below the limit") << 1 << 2 << 1 << 1 << true;
    QTest::newRow("at the limit") << 1 << 2 << 2 << 0 << false;
    QTest::newRow("past the limit") << 1 << 1 << 3 << 0 << false;
    QTest::newRow("part 2 at its limit") << 2 << 0 << 0 << 0 << false;
    QTest::newRow("part 2 below") << 2 << 3 << 0 << 3 << true;
}

void TestDrill::replays()
{
    QFETCH(int, part);
    QFETCH(int, limit);
    QFETCH(int, used);
    QFETCH(int, remaining);
    QFETCH(bool, replayed);

    SampleDrill drill(m_topic.get(), nullptr);
    // Parts are numbered from 1 and the arrays from 0. Part 2 gives index 1, and 1 - 1 = 0 for the
    // other part.
    const int index = part - 1;
    const int other = 1 - index;
    drill.replayLimits[index] = limit;
    drill.replaysUsed[index] = used;
    // The other part allows no replays, so reading the wrong slot shows up in the rows that expect
    // a replay.
    drill.replayLimits[other] = 0;
    // Has to come before useReplay, which spends one of the replays counted here.
    QCOMPARE(drill.replaysRemaining(part), remaining);
    QCOMPARE(drill.useReplay(part), replayed);
    // A refused replay is not counted as used.
    QCOMPARE(drill.replaysUsed[index], replayed ? used + 1 : used);
    QCOMPARE(drill.replaysUsed[other], 0);
}

// The mark text doubles as the verdict: none means right. The bare word "Incorrect." is dropped
// from the reason, since it explains nothing beyond the verdict, while other text is kept. An
// answer to be assessed later counts as attempted with one part expected, but that part is neither
// right nor wrong, and no retry is offered.
void TestDrill::assessAndRecord_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("later");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("mayRetry");
    QTest::addColumn<QList<int>>("score"); // questions, attempted, correct, parts, right, wrong

    QTest::newRow("right") << QString() << false << true << QString() << false
                           << QList<int>{1, 1, 1, 1, 1, 0};
    QTest::newRow("bare Incorrect.") << "Incorrect." << false << false << QString() << true
                                     << QList<int>{1, 1, 0, 1, 0, 1};
    QTest::newRow("with a reason") << "That was a fourth." << false << false
                                   << "That was a fourth." << true << QList<int>{1, 1, 0, 1, 0, 1};
    QTest::newRow("assessed later") << "Your teacher will assess your answer later." << true
                                    << false << "Your teacher will assess your answer later."
                                    << false << QList<int>{1, 1, 0, 1, 0, 0};
}

void TestDrill::assessAndRecord()
{
    QFETCH(QString, mark);
    QFETCH(bool, later);
    QFETCH(bool, correct);
    QFETCH(QString, reason);
    QFETCH(bool, mayRetry);
    QFETCH(QList<int>, score);

    SampleDrill drill(m_topic.get(), nullptr);
    drill.markText = mark;
    drill.markLater = later;
    answer(drill);
    QCOMPARE(drill.answerCorrect, correct);
    QCOMPARE(drill.assessmentText, reason);
    QCOMPARE(drill.mayRetry(), mayRetry);
    const TDrillScore &counts = drill.score;
    QCOMPARE(QList<int>({counts.questions, counts.attempted, counts.correct,
                         counts.complexExpected, counts.complexCorrect, counts.complexIncorrect}),
             score);
}

// Shows the arguments of setComplexScore in the order expected, wrong, right: 5, 2, 3 end up as 5
// expected, 3 correct and 2 incorrect.
void TestDrill::partScoresAreAdded()
{
    SampleDrill drill(m_topic.get(), nullptr);
    drill.markText = QStringLiteral("Two notes were wrong.");
    drill.assessAnswer();
    // Must stand between the two calls, because assessAnswer sets the part counts back to a single
    // part and recordAnswer adds them to the score.
    drill.setComplexScore(5, 2, 3);
    drill.recordAnswer();
    QCOMPARE(drill.score.complexExpected, 5);
    QCOMPARE(drill.score.complexCorrect, 3);
    QCOMPARE(drill.score.complexIncorrect, 2);
    // The next marking starts from a whole answer again.
    drill.assessAnswer();
    // markText is still set, so this is one more wrong part: 5 + 1 = 6 expected and 2 + 1 = 3
    // incorrect.
    drill.recordAnswer();
    QCOMPARE(drill.score.complexExpected, 6);
    QCOMPARE(drill.score.complexIncorrect, 3);
}

// Fills the per-question state with left-overs first, then shows that newQuestion clears them even
// when generating the question fails.
void TestDrill::newQuestionReportsGenerationError()
{
    SampleDrill drill(m_topic.get(), nullptr);
    drill.retriesUsed = 2;
    drill.answerCount = 3;
    drill.replaysUsed = {{1, 1}};
    drill.answerCorrect = true;
    drill.setComplexScore(4, 1, 3);
    drill.generationError = QStringLiteral("No interval fits the range.");
    TTaskResult result;
    QVERIFY(!drill.newQuestion(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), drill.generationError);
    QCOMPARE(drill.retriesUsed, 0);
    QCOMPARE(drill.answerCount, 0);
    QCOMPARE(drill.replaysUsed[0] + drill.replaysUsed[1], 0);
    // The last answer's verdict and part counts belong to the last question.
    QVERIFY(!drill.answerCorrect);
    QCOMPARE(drill.questionComplexScore.expected, 0);
    QCOMPARE(drill.questionComplexScore.correct, 0);

    // With the error gone the same drill can go on, and newQuestion takes the instrument over from
    // the options.
    drill.generationError.clear();
    drill.options.instrument = 41;
    QVERIFY(drill.newQuestion(result));
    QCOMPARE(drill.instrument, 41);
}

// Uses TDrill itself, not the sample drill. The base versions report failure in words instead of
// crashing: generation fails with a message, an answer is never taken as right, and the result
// widget is null.
void TestDrill::baseDrillNamesMissingOverrides()
{
    TDrill drill(m_topic.get(), nullptr);
    TTaskResult result;
    QVERIFY(!drill.newQuestion(result));
    QCOMPARE(result.message(), QStringLiteral("generateQuestion not implemented."));
    drill.assessAnswer();
    QVERIFY(!drill.answerCorrect);
    QCOMPARE(drill.assessmentText, QStringLiteral("Unimplemented isAnswerCorrect."));
    QVERIFY(!drill.resultWidget(nullptr));
}

void TestDrill::topicName_data()
{
    QTest::addColumn<bool>("withTopic");
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<QString>("name");

    QTest::newRow("caret") << true << "Interval^Singing" << "Interval Singing";
    // Each caret becomes one space, with no trimming or merging, so the doubled caret leaves two
    // spaces.
    QTest::newRow("carets at the ends and doubled") << true << "^A^^B^" << " A  B ";
    QTest::newRow("other characters kept") << true << "Chords && Co. (7th)" << "Chords && Co. (7th)";
    QTest::newRow("no topic") << false << QString() << "Custom Question";
}

void TestDrill::topicName()
{
    QFETCH(bool, withTopic);
    QFETCH(QString, formatted);
    QFETCH(QString, name);

    // Replaces the name set by init before the drill reads it.
    m_topic->topicNameFormatted = formatted;
    TDrill drill(withTopic ? m_topic.get() : nullptr, nullptr);
    QCOMPARE(drill.topicName(), name);
}

void TestDrill::levelDescription_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("rhythmUs");
    QTest::addColumn<QString>("description");

    QTest::newRow("US terms") << 0 << true << "Two eighth notes.";
    QTest::newRow("UK terms") << 0 << false << "Two quavers.";
    // The list below holds one level, so 0 is the sole valid index; -1 and 1 give an empty text.
    QTest::newRow("negative index") << -1 << true << QString();
    QTest::newRow("past the end") << 1 << true << QString();
}

void TestDrill::levelDescription()
{
    QFETCH(int, index);
    QFETCH(bool, rhythmUs);
    QFETCH(QString, description);

    TLevel level;
    // The brackets hold a placeholder that is worded when the description is asked for, so the
    // same level reads as eighth notes or quavers depending on rhythmUs.
    level.levelDesc = QStringLiteral("Two [[duration=8 plural]].");
    TLevelList list;
    // The level lives on the stack, so the list must not delete it.
    list.setOwns(false);
    list.append(&level);
    TDrill drill(m_topic.get(), nullptr);
    drill.setLevels(list);
    drill.options.rhythmUs = rhythmUs;
    QCOMPARE(drill.levelDescription(index), description);
}

// Display 0 gives the sentence and 2 the short table. Display 1 gives the detailed table if the
// topic uses complex scoring or there is no topic, and falls back to the sentence otherwise. The
// share of parts is 5 / 8 = 62.5 %, shown rounded as 63 %.
void TestDrill::scoreText_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<bool>("withTopic");
    QTest::addColumn<bool>("complexScoring");
    QTest::addColumn<QString>("text");

    // 3 of 4 answers right; 5 of 8 parts.
    const QString sentence = QStringLiteral("You answered 3 out of 4 question(s) correctly.");
    const QString detailed = QStringLiteral(
        "<html><body><table><tr><td width=140>Questions</td><td align=\"right\">3 / 4 = </td>"
        "<td align=\"right\">75%</td></tr><tr><td>Detailed Score</td><td align=\"right\">5 / 8 = "
        "</td><td align=\"right\">63%</td></tr></table></body></html>");
    const QString table = QStringLiteral(
        "<html><body><table><tr><td width=140>Questions</td><td align=\"right\">4 </td></tr>"
        "<tr><td>Score</td><td align=\"right\">3 / 4 = </td><td align=\"right\">75%</td></tr>"
        "</table></body></html>");
    QTest::newRow("0") << 0 << true << true << sentence;
    QTest::newRow("1, complex scoring") << 1 << true << true << detailed;
    QTest::newRow("1, simple scoring") << 1 << true << false << sentence;
    QTest::newRow("1, no topic") << 1 << false << false << detailed;
    QTest::newRow("2") << 2 << true << false << table;
}

void TestDrill::scoreText()
{
    QFETCH(int, display);
    QFETCH(bool, withTopic);
    QFETCH(bool, complexScoring);
    QFETCH(QString, text);

    // Changes the settings shared by the whole program; cleanup puts them back.
    TProgramSettings::instance()->SCORE_DISPLAY = display;
    m_topic->usesComplexScoring = complexScoring;
    TDrill drill(withTopic ? m_topic.get() : nullptr, nullptr);
    drill.score.correct = 3;
    drill.score.attempted = 4;
    // The total of 8 parts comes from adding right and wrong, 5 + 3; complexExpected is left alone
    // here.
    drill.score.complexCorrect = 5;
    drill.score.complexIncorrect = 3;
    QCOMPARE(drill.scoreText(), text);
}

// The tries column shows that a failure does not cut the trial short: five questions are generated
// whether they succeed or not. Topic 247 gets longer advice of its own, and 157 passes without a
// single try, even though an error is waiting.
void TestDrill::testQuestionGeneration_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("tries");
    QTest::addColumn<QString>("advice");

    const QString adjust = QStringLiteral("\n\nYou may need to adjust the settings.");
    const QString melody = QStringLiteral(
        "\n\nFor example, you may have asked for melodies of 1 bar, with 5 alterations.  "
        "Depending on the rhythmic values used to create the melody, the single bar may not even "
        "contain 5 different rhythmic values, and hence the requested number of alterations "
        "cannot be made.\n\nTo solve this issue, please try:\n- Increasing the 'Number of Bars' "
        "of the extract\n- Decreasing the number of 'Alterations per Melody'\n- Increasing the "
        "'Rhythm Difficulty' setting for the selected meters.");
    QTest::newRow("generates") << sampleTopicNum << QString() << 5 << QString();
    QTest::newRow("fails") << sampleTopicNum << "No room for the melody." << 5 << adjust;
    QTest::newRow("melody comparison fails") << 247 << "No room for the melody." << 5 << melody;
    QTest::newRow("not tried") << 157 << "No room for the melody." << 0 << QString();
}

void TestDrill::testQuestionGeneration()
{
    QFETCH(int, topicNum);
    QFETCH(QString, error);
    QFETCH(int, tries);
    QFETCH(QString, advice);

    const auto drill = drillOn(m_topic.get(), 1, 0);
    // The number on the level picks the treatment; the topic behind the drill keeps its own
    // number, 900, in every row.
    drill->currentTopicLevel()->topicNum = topicNum;
    drill->generationError = error;
    TTaskResult result;
    // An empty advice column stands for success, so it serves as the expected return value too.
    QCOMPARE(drill->testQuestionGeneration(result, QStringLiteral("Velmora")), advice.isEmpty());
    QCOMPARE(drill->generated, tries);
    if (advice.isEmpty())
        return;
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(),
             QStringLiteral("Velmora is having problems reliably generating a question with the "
                            "settings that you have applied in this topic.")
                 + advice);
    // Each distinct error once.
    QCOMPARE(result.detail(), error);
}

// The two failures treat the caller's buffer differently: a drum without a sample empties it,
// while an unknown number leaves the old contents in place.
void TestDrill::tapWave_data()
{
    QTest::addColumn<int>("drumNumber");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArray>("wave");

    // The wave held "old" before.
    QTest::newRow("drum with a sample") << 39 << QString() << QByteArray("OggS");
    QTest::newRow("drum without a sample") << 38 << "Tap wave is empty for drum Snare"
                                           << QByteArray();
    QTest::newRow("unknown drum") << 99 << "Couln't find drum number 99" << QByteArray("old");
}

void TestDrill::tapWave()
{
    QFETCH(int, drumNumber);
    QFETCH(QString, error);
    QFETCH(QByteArray, wave);

    const QList<QPair<int, QByteArray>> drums{{38, QByteArray()}, {39, QByteArray("OggS")}};
    for (const auto &entry : drums) {
        auto *drum = new TMidiDrum;
        drum->number = entry.first;
        drum->name = entry.first == 38 ? QStringLiteral("Snare") : QStringLiteral("Clap");
        drum->sample = entry.second;
        // midiDrums gives access to one shared list, which is how the static tapWave below finds
        // these entries.
        midiDrums().append(drum);
    }
    // Filled beforehand so that an emptied buffer can be told from an untouched one.
    QByteArray tapped("old");
    const QString text = TDrill::tapWave(tapped, drumNumber);
    // Comes before the comparisons because a failing QCOMPARE returns from the function at once,
    // which would leave these drums in the shared list for later rows.
    midiDrums().clear();
    QCOMPARE(text, error);
    QCOMPARE(tapped, wave);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included at the
// end, after the class definition.
KORVEL_TEST_MAIN(TestDrill)
#include "tst_drill.moc"
