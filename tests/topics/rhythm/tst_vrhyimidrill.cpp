#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drillquestion.h"
#include "data/topics/drilluseranswer.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/drawntaps.h"
#include "support/shownresultpage.h"
#include "support/smfsummary.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/midifile/smfevent.h"
#include "theory/tapenums.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vrhyimiassessor.h"
#include "topics/rhythm/vrhyimidrill.h"
#include "topics/rhythm/vrhyimilevel.h"
#include "topics/rhythm/vrhyimitopic.h"

#include <QGuiApplication>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

using T = TTimeSigClass;
using A = TTapEnums;

constexpr int imitation = TVRhyImiTopic::topicNumber;
constexpr int questionsPerLevel = 200;
constexpr int wholeNote = 1024;
constexpr int crotchet = 256;
constexpr int quaver = 128;
// Where the student's first bar starts on the player's clock in the
// answer tables: any bar line will do.
constexpr int answerBar = 3 * wholeNote;

// A drill over one 4/4 level of crotchets at the accuracy given, its
// question four crotchets as the tapping would hold it after a
// generation.
void fourCrotchets(TVRhyImiDrill &drill, int accuracy)
{
    drill.resetQuestion();
    for (int i = 0; i < 4; ++i) {
        TTapItem tap;
        tap.time = i * crotchet;
        tap.key = A::tkLeft;
        drill.tapping.expectedTaps.append(tap);
    }
    QCOMPARE(drill.tapping.generate(T::ts44, true, accuracy, crotchet, crotchet + 512, 0,
                                    drill.options.tap, false, 0, 0),
             QString());
}

} // namespace

class TestVRhyImiDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seededQuestionsFollowTheLevel_data();
    void seededQuestionsFollowTheLevel();
    void noTimeSignature();
    void answers_data();
    void answers();
    void accuracyTicks_data();
    void accuracyTicks();
    void resultPageDrawsTheJudgedTaps();
    void resultPageSpacesTheNotesForTheTaps_data();
    void resultPageSpacesTheNotesForTheTaps();
    void resultPageOnScreen();
    void questionAsData();
    void assessorMarksTaps_data();
    void assessorMarksTaps();

private:
    std::unique_ptr<TopicFixture> m_fixture;
};

void TestVRhyImiDrill::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(imitation);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
}

void TestVRhyImiDrill::cleanupTestCase()
{
    m_fixture.reset();
}

void TestVRhyImiDrill::seededQuestionsFollowTheLevel_data()
{
    QTest::addColumn<int>("levelDefNum");
    for (int levelDefNum : {22201, 22204, 22202, 22205, 22203, 22206, 22207, 22208})
        QTest::newRow(qPrintable(QString::number(levelDefNum))) << levelDefNum;
}

// Every question of a seeded level is in one of the level's time
// signatures and tempos, has the level's bars, expects one tap per sounding
// note inside those bars, plays a count-in bar and clicks for every bar of
// the rhythm, ends with a callback, and sets the tapping up with the
// level's accuracy on the question's bar.
void TestVRhyImiDrill::seededQuestionsFollowTheLevel()
{
    QFETCH(int, levelDefNum);
    TVRhyImiDrill &drill = static_cast<TVRhyImiDrill &>(*m_fixture->drill);
    drill.setCurrentLevel(levelDefNum);
    const TVRhyImiLevel *level = drill.rhyImiLevel();
    QVERIFY(level);
    seedRandom(uint(levelDefNum));
    QSet<int> timeSigsSeen;
    for (int question = 0; question < questionsPerLevel; ++question) {
        QCOMPARE(drill.generateQuestion(), QString());
        const TLevelRhythmTimeSig *item = nullptr;
        for (const TLevelRhythmTimeSig &candidate : level->rhythm.items) {
            if (candidate.timeSig == drill.timeSig)
                item = &candidate;
        }
        QVERIFY(item);
        timeSigsSeen.insert(drill.timeSig);
        QVERIFY(drill.tempo >= item->tempoMin && drill.tempo <= item->tempoMax);
        QVERIFY(drill.barCount >= item->barsMin && drill.barCount <= item->barsMax);
        QCOMPARE(drill.melodic ? !item->playPercussive || item->playMelodic
                               : item->playPercussive,
                 true);
        QCOMPARE(drill.staffLines, drill.melodic ? TVRhyImiDrill::melodicStaffLines
                                                 : TVRhyImiDrill::drumStaffLines);
        QCOMPARE(drill.extraText,
                 QStringLiteral("Wait for the %1 bar rhythm to finish playing, then tap it back.")
                     .arg(drill.barCount));

        const TDrillTapping &tapping = drill.tapping;
        const int ticksPerBar = TTimeSigData::timeSigItem(drill.timeSig).barTicks;
        QCOMPARE(tapping.ticksPerBar, ticksPerBar);
        QCOMPARE(tapping.firstTapTicksFactor, ticksPerBar);
        QCOMPARE(tapping.allowedErrorTicks,
                 tapAccuracyTicks(item->accuracy, tapping.shortestNoteTicks));
        QVERIFY(tapping.allowedErrorTicks > 0);
        QVERIFY(tapping.usingMetronome);
        // One tap where each sounding note starts: not on a rest, not on a
        // note tied from the one before, and counted from the first bar
        // of the rhythm.
        QList<int> starts;
        double time = 0;
        bool tiedOn = false;
        for (const TMidiPlayNote &note : drill.questionNotes) {
            if (note.callBack)
                continue;
            if (note.isPitched() && !tiedOn)
                starts << qRound(time);
            tiedOn = note.isPitched() && note.tied;
            time += note.exactTicks();
            // A drum cannot sound a rest.
            QVERIFY(drill.melodic || !note.isRest());
        }
        QCOMPARE(qRound(time), drill.barCount * ticksPerBar);
        QCOMPARE(tapping.expectedTaps.count(), starts.count());
        for (int i = 0; i < starts.count(); ++i)
            QVERIFY(qAbs(tapping.expectedTaps.at(i).time - starts.at(i)) <= 1);
        // The count-in bar before the rhythm and the callback at the end.
        QVERIFY(drill.questionSmf.endTick() >= drill.barCount * ticksPerBar);
        const TSMFEvent last = drill.questionSmf.event(drill.questionSmf.eventCount() - 1);
        QCOMPARE(last.type, TSMFEvent::evCallback);
        QCOMPARE(last.tick, drill.questionSmf.endTick());
    }
    QCOMPARE(timeSigsSeen.count(), level->rhythm.items.count());
}

void TestVRhyImiDrill::noTimeSignature()
{
    TVRhyImiLevel empty;
    TVRhyImiDrill drill(&TVRhyImiTopic::instance(), nullptr);
    drill.setTopicLevel(&empty, {});
    QCOMPARE(drill.generateQuestion(),
             QStringLiteral("TVRhyImiTopic.generateQuestion: No time sigs to choose from."));
}

void TestVRhyImiDrill::answers_data()
{
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");
    QTest::addColumn<QList<int>>("results");

    const int semi = A::TRhyTap_Semi;
    const int onTime = A::Tap_OnTime;
    QTest::newRow("48 off is on time at a semiquaver")
        << semi << QList<int>{0, 250, 560, 768} << QString() << 4 << 4 << 0
        << QList<int>{onTime, onTime, onTime, onTime, onTime, onTime, onTime, onTime};
    QTest::newRow("88 late is late")
        << semi << QList<int>{0, 256, 600, 768} << QStringLiteral("Incorrect.") << 4 << 3 << 1
        << QList<int>{onTime, onTime, onTime, onTime, int(A::Tap_Late), int(A::Tap_Late),
                      onTime, onTime};
    QTest::newRow("a fifth tap is extra")
        << semi << QList<int>{0, 256, 512, 768, 960} << QStringLiteral("Incorrect.") << 4 << 4
        << 1
        << QList<int>{onTime, onTime, onTime, onTime, onTime, onTime, onTime, onTime,
                      int(A::Tap_Extra)};
    const int missed = A::Tap_Missed;
    QTest::newRow("no taps") << semi << QList<int>() << QStringLiteral("No taps were recorded.")
                             << 4 << 0 << 4 << QList<int>{missed, missed, missed, missed};
    QTest::newRow("a first tap just before the bar belongs to it")
        << semi << QList<int>{-40, 256, 512, 768} << QString() << 4 << 4 << 0
        << QList<int>{onTime, onTime, onTime, onTime, onTime, onTime, onTime, onTime};
    QTest::newRow("a stop after two taps misses the rest")
        << int(A::TRhyTap_Quaver) << QList<int>{0, 256} << QStringLiteral("Incorrect.") << 4 << 2
        << 2
        << QList<int>{onTime, onTime, onTime, onTime, int(A::Tap_Missed), int(A::Tap_Missed)};
}

// Four crotchets in 4/4 tapped back after the first tap found its bar;
// the verdict, the complex counts and each judged item.
void TestVRhyImiDrill::answers()
{
    QFETCH(int, accuracy);
    QFETCH(QList<int>, taps);
    QFETCH(QString, verdict);
    QFETCH(int, expected);
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    QFETCH(QList<int>, results);
    TVRhyImiDrill drill(&TVRhyImiTopic::instance(), nullptr);
    fourCrotchets(drill, accuracy);
    for (int tap : taps)
        drill.tapping.recordTapAt(A::tkLeft, answerBar + tap);
    QCOMPARE(drill.isAnswerCorrect(), verdict);
    QCOMPARE(drill.questionComplexScore.expected, expected);
    QCOMPARE(drill.questionComplexScore.correct, correct);
    QCOMPARE(drill.questionComplexScore.incorrect, incorrect);
    QList<int> judged;
    for (const TTapItem &item : drill.tapping.analysedTaps)
        judged << item.result;
    QCOMPARE(judged, results);
}

void TestVRhyImiDrill::accuracyTicks_data()
{
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("ticks");
    QTest::newRow("demisemiquaver") << int(A::TRhyTap_Demi) << quaver << 32;
    QTest::newRow("dotted demisemiquaver") << int(A::TRhyTap_DottedDemi) << quaver << 48;
    QTest::newRow("semiquaver") << int(A::TRhyTap_Semi) << quaver << 64;
    QTest::newRow("dotted semiquaver") << int(A::TRhyTap_DottedSemi) << quaver << 96;
    QTest::newRow("quaver") << int(A::TRhyTap_Quaver) << quaver << 128;
    QTest::newRow("half a quaver") << int(A::TRhyTap_HalfSmallest) << quaver << 64;
    QTest::newRow("half a crotchet") << int(A::TRhyTap_HalfSmallest) << crotchet << 128;
}

// The tolerance a level's accuracy gives a question; half the shortest
// note follows the rhythm.
void TestVRhyImiDrill::accuracyTicks()
{
    QFETCH(int, accuracy);
    QFETCH(int, shortest);
    QFETCH(int, ticks);
    TVRhyImiDrill drill(&TVRhyImiTopic::instance(), nullptr);
    TTapItem tap;
    drill.tapping.expectedTaps << tap;
    QCOMPARE(drill.tapping.generate(T::ts44, true, accuracy, shortest, shortest + 512, 0,
                                    drill.options.tap, false, 0, 0),
             QString());
    QCOMPARE(drill.tapping.allowedErrorTicks, ticks);

    drill.tapping.reset();
    drill.tapping.expectedTaps << tap;
    QCOMPARE(drill.tapping.generate(T::ts44, true, A::NUM_RHYTAP_ACCURACY, shortest,
                                    shortest + 512, 0, drill.options.tap, false, 0, 0),
             QStringLiteral("Unknown tapping accuracy."));
}

// The result page shows the rhythm with the judged taps and fills the
// tap-count legend with the kinds that occurred.
void TestVRhyImiDrill::resultPageDrawsTheJudgedTaps()
{
    TVRhyImiDrill &drill = static_cast<TVRhyImiDrill &>(*m_fixture->drill);
    drill.setCurrentLevel(22201);
    seedRandom(7);
    QCOMPARE(drill.generateQuestion(), QString());
    const QList<TTapItem> expected = drill.tapping.expectedTaps;
    QVERIFY(expected.count() >= 2);
    drill.tapping.clearTaps();
    // Every note on time but the last, which is tapped a little more than
    // the tolerance late.
    for (int i = 0; i < expected.count() - 1; ++i)
        drill.tapping.recordTapAt(A::tkLeft, answerBar + expected.at(i).time);
    drill.tapping.recordTapAt(A::tkLeft, answerBar + expected.last().time
                                             + drill.tapping.allowedErrorTicks + 8);
    QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    std::unique_ptr<QWidget> widget(drill.createResultWidget(nullptr));
    auto *page = qobject_cast<TResultForm *>(widget.get());
    QVERIFY(page);
    QVERIFY(page->isOneScorePageCurrent());
    QVERIFY(page->scoreOne()->part(0));
    // The judged taps sit on the rhythm's part; the legend label, drawn by
    // the score, counts the kinds that occurred.
    TNotation *score = page->scoreOne();
    QCOMPARE(score->partCount(), 1);
    QCOMPARE(score->part(0)->staffLines, TVRhyImiDrill::drumStaffLines);
    QCOMPARE(score->part(0)->taps.count(), drill.tapping.analysedTaps.count());
    QCOMPARE(score->tapCountLabel(), page->scoreOneTapCounts());
    QCOMPARE(score->tapCounts, drill.tapping.tally.counts);
    QStringList legend;
    for (const TTapCount &line : drill.tapping.tally.countTexts())
        legend << line.text;
    QVERIFY2(legend.join(QLatin1Char('|')).contains(QStringLiteral("In time")),
             qPrintable(legend.join(QLatin1Char('|'))));
    QVERIFY2(legend.join(QLatin1Char('|')).contains(QStringLiteral("Late")),
             qPrintable(legend.join(QLatin1Char('|'))));
}

void TestVRhyImiDrill::resultPageSpacesTheNotesForTheTaps_data()
{
    QTest::addColumn<int>("levelDefNum");
    QTest::newRow("crotchets and minims") << 22201;
    QTest::newRow("semiquavers") << 22205;
    QTest::newRow("6/8") << 22203;
    QTest::newRow("quaver triplets") << 22207;
    QTest::newRow("four bars with rests") << 22208;
}

// The result page spaces the rhythm by time, wide enough for the taps of
// its shortest notes, over as many lines as it takes: every note's tap
// stands at the note, and a tap a little early or late stands off it by as
// much.
void TestVRhyImiDrill::resultPageSpacesTheNotesForTheTaps()
{
    QFETCH(int, levelDefNum);
    TVRhyImiDrill &drill = static_cast<TVRhyImiDrill &>(*m_fixture->drill);
    drill.setCurrentLevel(levelDefNum);
    seedRandom(7);
    QCOMPARE(drill.generateQuestion(), QString());
    const QList<TTapItem> expected = drill.tapping.expectedTaps;
    drill.tapping.clearTaps();
    // On, late and early by less than every level's tolerance, in turn.
    constexpr int nudge = 16;
    const int nudges[] = {0, nudge, -nudge};
    for (int i = 0; i < expected.count(); ++i)
        drill.tapping.recordTapAt(A::tkLeft, answerBar + expected.at(i).time + nudges[i % 3]);
    QCOMPARE(drill.isAnswerCorrect(), QString());
    std::unique_ptr<QWidget> widget(drill.createResultWidget(nullptr));
    auto *page = qobject_cast<TResultForm *>(widget.get());
    QVERIFY(page);
    const QString outOfTime = tapsOutOfTime(*page->scoreOne(), drill.tapping.ticksPerBar,
                                            drill.tapping.shortestNoteTicks);
    QVERIFY2(outOfTime.isEmpty(), qPrintable(outOfTime));
}

// The result page of a wrong answer as the student sees it: the rhythm
// spaced by time, each tap at its note in its result's colour, and the
// legend whole.
void TestVRhyImiDrill::resultPageOnScreen()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real screen (run under Xvfb)");
    StyleSheetInForce style;
    TVRhyImiDrill &drill = static_cast<TVRhyImiDrill &>(*m_fixture->drill);
    drill.setCurrentLevel(22201);
    seedRandom(7);
    QCOMPARE(drill.generateQuestion(), QString());
    const QList<TTapItem> expected = drill.tapping.expectedTaps;
    QCOMPARE(expected.count(), 8);
    drill.tapping.clearTaps();
    // A little either side of every note, but the third a little more than
    // the tolerance early and the last as much late.
    const int wide = drill.tapping.allowedErrorTicks + 8;
    constexpr int nudge = 16;
    const int nudges[] = {0, nudge, -wide, 0, -nudge, nudge, 0, wide};
    for (int i = 0; i < expected.count(); ++i)
        drill.tapping.recordTapAt(A::tkLeft, answerBar + expected.at(i).time + nudges[i]);
    drill.assessAnswer();
    QVERIFY(!drill.answerCorrect);
    const TTapTally &tally = drill.tapping.tally;
    QCOMPARE(tally.counts[A::Tap_OnTime], 6);
    QCOMPARE(tally.counts[A::Tap_Early], 1);
    QCOMPARE(tally.counts[A::Tap_Late], 1);

    std::unique_ptr<QWidget> widget(drill.createResultWidget(nullptr));
    auto *page = qobject_cast<TResultForm *>(widget.get());
    QVERIFY(page);
    ShownResultPage shown(page);
    QVERIFY(shown.show());
    const QString notShown = shown.tapsNotShown(
        QStringLiteral("vrhyimidrill-resultpage"), drill.tapping.ticksPerBar,
        drill.tapping.shortestNoteTicks, {A::Tap_OnTime, A::Tap_Early, A::Tap_Late});
    QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
}

// Another front end gets the instructions, a Tap button, the tapping
// options, the question's file and a bar of metronome, and an assessor
// that knows the expected taps and shares the question's file.
void TestVRhyImiDrill::questionAsData()
{
    TVRhyImiDrill &drill = static_cast<TVRhyImiDrill &>(*m_fixture->drill);
    drill.setCurrentLevel(22204);
    seedRandom(11);
    QCOMPARE(drill.generateQuestion(), QString());
    TDrill::Question question;
    TVRhyImiAssessor assessor;
    QVERIFY(drill.fillQuestion(question, &assessor));
    QCOMPARE(question.instructions, drill.extraText);
    QCOMPARE(question.submitLabel, QStringLiteral("Tap"));
    QVERIFY(question.submitEnabled && question.needsProgress);
    QVERIFY(question.tapping);
    QCOMPARE(question.tapping->allowedErrorTicks, drill.tapping.allowedErrorTicks);
    QCOMPARE(smfSummary(*question.playSMF), smfSummary(drill.questionSmf));
    QVERIFY(question.metronomeSMF && question.metronomeSMF->eventCount() > 0);
    QCOMPARE(question.notation->partCount(), 1);
    QCOMPARE(assessor.questionSMF, question.playSMF);
    QCOMPARE(assessor.correctTimes.count(), drill.tapping.expectedTaps.count());
    QCOMPARE(assessor.options.ticksPerBar, drill.tapping.ticksPerBar);
    QVERIFY(assessor.notation && assessor.notation->partCount() == 1);
}

void TestVRhyImiDrill::assessorMarksTaps_data()
{
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("incorrect");
    QTest::newRow("on time") << QList<int>{0, 256, 512, 768} << true << QString() << 0;
    QTest::newRow("no taps") << QList<int>() << false
                             << QStringLiteral("No taps were recorded.") << 4;
    // Beyond the tolerance but no "Incorrect." here, unlike the drill.
    QTest::newRow("one tap late") << QList<int>{0, 256, 512, 768 + 65} << false << QString() << 1;
}

// The assessor judges recorded taps, already on the answer's axis, as the
// drill does.
void TestVRhyImiDrill::assessorMarksTaps()
{
    QFETCH(QList<int>, taps);
    QFETCH(bool, correct);
    QFETCH(QString, message);
    QFETCH(int, incorrect);
    TVRhyImiDrill drill(&TVRhyImiTopic::instance(), nullptr);
    fourCrotchets(drill, A::TRhyTap_Semi);
    TVRhyImiAssessor assessor;
    assessor.options = drill.tapping;
    assessor.correctTimes = drill.tapping.expectedTaps;
    TDrill::UserAnswer answer;
    for (int time : taps) {
        TTapItem tap;
        tap.time = time;
        tap.key = A::tkLeft;
        answer.tapping << tap;
    }
    TDrill::Feedback feedback;
    TTaskResult result;
    QVERIFY(assessor.assess(answer, feedback, result));
    QCOMPARE(feedback.correct, correct);
    QCOMPARE(feedback.message, message);
    QCOMPARE(feedback.complexExpected, 4);
    QCOMPARE(feedback.complexIncorrect, incorrect);
    QCOMPARE(feedback.tappingResults.isEmpty(), false);
    QVERIFY(feedback.tappingOptions);
    QVERIFY(!feedback.tappingCounts.isEmpty());
}

KORVEL_TEST_MAIN(TestVRhyImiDrill)
#include "tst_vrhyimidrill.moc"
