/*
 * Checks the drill that plays two notes with the second one mistuned, from the choice of a
 * question down to the sound it makes. A typical test fills a TVTunLevel, seeds the random
 * generator, lets ask() draw until the mistuning has the wanted direction, and then compares the
 * drill's fields and MIDI files, which readTuningFile reduces to a few values. These tests share
 * one drill, so an answer is written into it after ask() and before assessAnswer(). The seeded
 * levels run on the fixture's own drill instead. The last test renders a question to samples and
 * measures the pitch of both notes.
 */
#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "data/topics/level.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "student/resultform.h"
#include "support/fluidsynthrendering.h"
#include "support/renderednotes.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/midifile/midimessage.h"
#include "theory/midifile/smfevent.h"
#include "topics/pitch/vtundrill.h"
#include "topics/pitch/vtunlevel.h"
#include "topics/pitch/vtuntopic.h"

#include <fluidsynth.h>

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Enough draws for the direction check below to hold with a wide margin: of 200 questions, 51 to
// 149 may be sharp. The draws are seeded, so a level that passes keeps passing until the drill
// draws differently.
constexpr int questionsPerLevel = 200;
// Semitones from the first note up to the second: unison, fourth, fifth, octave. The order has to
// match the level's interval flags, because the drill's intervalIndex looks up both.
constexpr int tunSemitones[TVTunLevel::IntervalCount] = {0, 5, 7, 12};
// A tone close to a sine, whose pitch shows plainly.
constexpr int ocarina = 80;
// A question 25 cents sharp may measure 22 to 28. A lost bend (0) or one in the wrong direction
// (-25) lies far outside.
constexpr double centsTolerance = 3.0;
// Also the distance from a point in the first note to the same point in the second.
constexpr double noteSeconds = 1.0;
// With the step and count below, a note is measured from 0.3, 0.4, 0.5, 0.6 and 0.7 seconds after
// its start, all inside its one second.
constexpr double settleSeconds = 0.3;
constexpr double stepSeconds = 0.1;
// An odd count, so that the median is one of the measured values: index 5 / 2 = 2 of the sorted
// five.
constexpr int measurements = 5;

// What a tuning file plays: the programs of both channels, the bend of
// channel 2, the first note-on of each channel and the numbers of its
// numbered callbacks.
struct TuningFile
{
    // Programs count from 1 here, so 0 means that the file had no program change for the channel.
    int lowerProgram = 0;
    int upperProgram = 0;
    int bendChannel = 0;
    // -1 lies outside the 14-bit range of a bend. A file without a bend can't be mistaken for one
    // bent fully down, which is 0. The notes below start at -1 for the same reason, since 0 is a
    // valid key.
    int bend = -1;
    int lowerNote = -1;
    int upperNote = -1;
    QList<int> callbacks;
};

// Walks the events once, in file order. A later program change or bend replaces an earlier one,
// the first note-on of a channel is kept, and callback numbers are gathered in sequence. For
// programs and notes, a channel other than lowerChannel counts as the upper one; the bend keeps
// its channel number so that a test can check where it was sent.
TuningFile readTuningFile(const TSMF &smf)
{
    TuningFile file;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        const int channel = midiMessageChannel(event.message);
        // The message holds its status in the lowest byte and the two data bytes above it, with
        // seven usable bits in each.
        const int data1 = int((event.message >> 8) & 0x7F);
        const int data2 = int((event.message >> 16) & 0x7F);
        switch (event.type) {
        case TSMFEvent::evProgramChange:
            (channel == TVTunDrill::lowerChannel ? file.lowerProgram : file.upperProgram) =
                data1 + 1;
            break;
        case TSMFEvent::evPitchBend:
            file.bendChannel = channel;
            // The low seven bits come first. Data bytes 0 and 72 give 72 * 128 = 9216, the bend of
            // a note 25 cents sharp.
            file.bend = data1 | (data2 << 7);
            break;
        case TSMFEvent::evNoteOn: {
            int &note = channel == TVTunDrill::lowerChannel ? file.lowerNote : file.upperNote;
            // Later notes on the same channel are passed over, so the interval is taken between
            // the opening notes.
            if (note < 0)
                note = data1;
            break;
        }
        // The numbered callbacks travel in the file as song select messages, with the number in
        // the first data byte.
        case TSMFEvent::evSongSelect:
            file.callbacks << data1;
            break;
        default:
            break;
        }
    }
    return file;
}

// The expected bend for a mistuning in cents, on a scale where 200 cents is the full reach to one
// side. Integer division drops the fraction towards zero: -40 cents is -1638.4 steps, taken as
// -1638, which gives 6554. Nothing is limited here, and 200 cents would give 16384, one more than
// a bend can hold, so the extreme rows write their expected value out instead.
int bendOf(int cents)
{
    return PitchBendCentre + cents * PitchBendCentre / 200;
}

// Positive when the second pitch is the higher one; 440 Hz to 446.4 Hz is about 25 cents. Both
// pitches have to be above zero for the logarithm to mean anything, which the caller checks first.
double centsBetween(double lowHz, double highHz)
{
    return 1200.0 * std::log2(highHz / lowHz);
}

// The pitch of the sound from start, in Hz, near the note's own.
double measuredHz(const QVector<float> &samples, double startSeconds, int midiNote)
{
    // The start time becomes an index into the samples. The nominal pitch comes from the unbent
    // key and tells the search where to look, so a slightly mistuned note is still measured by its
    // own key.
    const int rate = int(FluidsynthRendering::SampleRate);
    const double nominal = renderednotes::midiNoteHz(midiNote);
    return renderednotes::firstPartialHz(samples, int(startSeconds * rate), rate, nominal);
}

} // namespace

// The tuning drill: the questions of every seeded level, the bend of the
// second note, the marking of both question types with every message,
// the result page and, rendered through the built-in synthesizer, the
// sound of a question.
class TestVTunDrill : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slots in the order declared, with initTestCase first and cleanupTestCase
    // last. A slot ending in _data fills the table of rows for the slot that shares the rest of
    // its name.
    void initTestCase();
    void cleanupTestCase();
    void seededLevelsAskTheirIntervalsOutOfTune();
    void bendFollowsTheMistuning_data();
    void bendFollowsTheMistuning();
    void tunedAnswersAreMarked_data();
    void tunedAnswersAreMarked();
    void sharpOrFlatAnswersAreMarked_data();
    void sharpOrFlatAnswersAreMarked();
    void answerFilePlaysWhatWasAnswered_data();
    void answerFilePlaysWhatWasAnswered();
    void answerTextGivesDirectionAndCents();
    void levelWithoutTypeOrIntervalAsksNothing_data();
    void levelWithoutTypeOrIntervalAsksNothing();
    void resultPageOffersTheCorrectAnswerAfterATuneQuestion_data();
    void resultPageOffersTheCorrectAnswerAfterATuneQuestion();
    void renderedQuestionSoundsItsMistuningInOneTimbre();

private:
    // A question of the level, sharp or flat as asked.
    bool ask(TVTunLevel &level, int type, bool sharp);

    // Declared first, so that it is destroyed last, after the drill and the fixture.
    TemporaryHome m_home;
    std::unique_ptr<TopicFixture> m_fixture;
    // Shared by the tests below, so fields such as the instrument and the last question carry over
    // from one test to the next.
    std::unique_ptr<TVTunDrill> m_drill;
};

// A failure here makes QtTest skip the test functions, which is why they use m_fixture and m_drill
// without checking the pointers.
void TestVTunDrill::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_fixture = std::make_unique<TopicFixture>(TVTunTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    // Separate from the drill inside the fixture, which the test of the seeded levels uses.
    m_drill = std::make_unique<TVTunDrill>(&TVTunTopic::instance(), nullptr);
}

// Lets go in the reverse order of initTestCase, the drill before the fixture.
void TestVTunDrill::cleanupTestCase()
{
    m_drill.reset();
    m_fixture.reset();
}

// Switches the level to one question type, hands it to the shared drill and draws questions until
// one has the wanted direction. The level is changed in place, and its other fields have to be set
// before the call. The result is false when the drill reports an error or when 64 draws miss the
// direction. Callers seed the generator first, so the question found is the same on each run.
bool TestVTunDrill::ask(TVTunLevel &level, int type, bool sharp)
{
    level.questionTypes[TVTunLevel::SharpOrFlat] = type == TVTunLevel::SharpOrFlat;
    level.questionTypes[TVTunLevel::TuneInterval] = type == TVTunLevel::TuneInterval;
    m_drill->setTopicLevel(&level, {});
    for (int attempt = 0; attempt < 64; ++attempt) {
        // generateQuestion returns an error text, and an empty one means that a question was made.
        if (!m_drill->generateQuestion().isEmpty())
            return false;
        if (m_drill->questionSharp == sharp)
            return true;
    }
    return false;
}

// Plays through many questions of each seeded level and checks that the drill's fields, the
// question's file and the in-tune file tell the same story.
void TestVTunDrill::seededLevelsAskTheirIntervalsOutOfTune()
{
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    TDrill &drill = *m_fixture->drill;
    drill.instrument = ocarina;
    for (const TLevel *row : m_fixture->seededLevels) {
        drill.setCurrentLevel(row->levelDefNum);
        // Looks at the level the drill itself has chosen, so the flags compared below are the ones
        // its questions are drawn from.
        auto *level = qobject_cast<TVTunLevel *>(drill.currentTopicLevel());
        QVERIFY(level);
        auto &tuning = static_cast<TVTunDrill &>(drill);
        // Seeding by the level's number gives a level the same questions whatever the number and
        // order of the levels before it.
        seedRandom(quint32(row->levelDefNum));
        int sharp = 0;
        QSet<int> intervals;
        QSet<int> types;
        for (int question = 0; question < questionsPerLevel; ++question) {
            const QString where = QStringLiteral("level %1, question %2").arg(row->levelDefNum)
                                      .arg(question + 1);
            QVERIFY2(tuning.generateQuestion().isEmpty(), qPrintable(where));
            // A type or interval may come up only if its flag is set in the level. This also gives
            // the count at the end its force.
            QVERIFY2(level->questionTypes[tuning.questionType], qPrintable(where));
            QVERIFY2(level->intervals[tuning.intervalIndex], qPrintable(where));
            // The level stores a size without a sign; the direction gives the sign. A flat
            // question at 25 has mistuneCents -25 and correctCents 25, the move that brings it
            // back into tune.
            const int cents = tuning.questionSharp ? level->tuningVariation
                                                   : -level->tuningVariation;
            QCOMPARE(tuning.mistuneCents, cents);
            QCOMPARE(tuning.correctCents, -cents);
            const TuningFile file = readTuningFile(tuning.questionSMF);
            QCOMPARE(file.bendChannel, TVTunDrill::upperChannel);
            QCOMPARE(file.bend, bendOf(cents));
            QCOMPARE(file.lowerProgram, ocarina);
            QCOMPARE(file.upperProgram, ocarina);
            // The first note stays within the two octaves from key 48 to key 72; an octave above
            // it then reaches key 84 at most.
            QVERIFY2(file.lowerNote >= 48 && file.lowerNote <= 72, qPrintable(where));
            // The keys differ by the pure interval, since the mistuning is carried by the bend
            // alone.
            QCOMPARE(file.upperNote - file.lowerNote, tunSemitones[tuning.intervalIndex]);
            QCOMPARE(file.callbacks, (QList<int>{1, 2, 3, 4}));
            // The correct answer starts on the same key with the bend at its centre.
            const TuningFile inTune = readTuningFile(tuning.correctSMF);
            QCOMPARE(inTune.bend, PitchBendCentre);
            QCOMPARE(inTune.lowerNote, file.lowerNote);
            sharp += tuning.questionSharp ? 1 : 0;
            intervals << tuning.intervalIndex;
            types << tuning.questionType;
        }
        // Both directions come up, and every interval and type of the level.
        QVERIFY2(sharp > questionsPerLevel / 4 && sharp < questionsPerLevel * 3 / 4,
                 qPrintable(QString::number(row->levelDefNum)));
        // Each index seen was already found to be enabled, so equal counts mean that the set seen
        // is exactly the set enabled.
        QCOMPARE(intervals.size(), countSetFlags(level->intervals, TVTunLevel::IntervalCount));
        QCOMPARE(types.size(), countSetFlags(level->questionTypes, TVTunLevel::QuestionTypeCount));
    }
}

// The expected bends are written as plain numbers, which checks the scale independently of bendOf.
// For 40 sharp, 40 * 8192 / 200 is 1638 after truncation, and 8192 + 1638 = 9830.
void TestVTunDrill::bendFollowsTheMistuning_data()
{
    QTest::addColumn<int>("variation");
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<int>("bend");
    QTest::addColumn<int>("cents");
    QTest::newRow("40 sharp") << 40 << true << 9830 << 40;
    QTest::newRow("40 flat") << 40 << false << 6554 << -40;
    QTest::newRow("25 sharp") << 25 << true << 9216 << 25;
    QTest::newRow("25 flat") << 25 << false << 7168 << -25;
    QTest::newRow("1 flat") << 1 << false << 8152 << -1;
    // Rows written elsewhere: no further than a bend reaches, never negative.
    QTest::newRow("the largest number, sharp") << std::numeric_limits<int>::max() << true
                                               << 16383 << 200;
    QTest::newRow("the largest number, flat") << std::numeric_limits<int>::max() << false << 0
                                              << -200;
    // A negative size counts as no mistuning, not as one in the other direction: the bend stays at
    // its centre and the cents are 0, although the question is marked sharp.
    QTest::newRow("a negative number") << -30 << true << PitchBendCentre << 0;
}

void TestVTunDrill::bendFollowsTheMistuning()
{
    QFETCH(int, variation);
    QFETCH(bool, sharp);
    QFETCH(int, bend);
    QFETCH(int, cents);
    TVTunLevel level;
    level.tuningVariation = variation;
    // The seed goes in after the level is filled and just before ask() draws.
    seedRandom(5);
    QVERIFY(ask(level, TVTunLevel::SharpOrFlat, sharp));
    QCOMPARE(m_drill->instructionText, QStringLiteral("Is the second note sharp or flat?"));
    // Unisons only: the second note on the first's key.
    const TuningFile file = readTuningFile(m_drill->questionSMF);
    QCOMPARE(file.upperNote, file.lowerNote);
    QCOMPARE(file.bend, bend);
    QCOMPARE(m_drill->mistuneCents, cents);
    QCOMPARE(m_drill->correctCents, -cents);
}

// What is marked is the sum of mistuning and answer. Sharp by 25 with an answer of -36 leaves -11,
// one cent beyond the allowed 10 on the flat side; -14 leaves 11, still sharp by one too many.
// Zero and moves the wrong way have messages of their own.
void TestVTunDrill::tunedAnswersAreMarked_data()
{
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<int>("mistuning");
    QTest::addColumn<int>("variation");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    // Stays empty: a right answer has no message, and the test derives the expected answerCorrect
    // from that.
    const QString right;
    const QString sharpUntouched = QStringLiteral("It was sharp, but you did not adjust the tuning.");
    const QString sharper = QStringLiteral("It was sharp, but you made it more sharp.");
    const QString stillSharp = QStringLiteral(
        "You recognised that it was sharp but you didn't adjust far enough - your answer was still "
        "sharp.");
    const QString nowFlat = QStringLiteral(
        "You recognised that it was sharp but you adjusted it too far - your answer was flat.");
    const QString flatUntouched = QStringLiteral("It was flat, but you did not adjust the tuning.");
    const QString flatter = QStringLiteral("It was flat, but you made it more flat.");
    const QString stillFlat = QStringLiteral(
        "You recognised that it was flat but you didn't adjust far enough - your answer was still "
        "flat.");
    const QString nowSharp = QStringLiteral(
        "You recognised that it was flat but you adjusted it too far - your answer was sharp.");
    // Sharp by 25: -25 puts it back, anything from -35 to -15 is near enough.
    QTest::newRow("sharp, exact") << true << 25 << 10 << -25 << right;
    QTest::newRow("sharp, lowest allowed") << true << 25 << 10 << -35 << right;
    QTest::newRow("sharp, highest allowed") << true << 25 << 10 << -15 << right;
    QTest::newRow("sharp, one too far") << true << 25 << 10 << -36 << nowFlat;
    QTest::newRow("sharp, one short") << true << 25 << 10 << -14 << stillSharp;
    QTest::newRow("sharp, untouched") << true << 25 << 10 << 0 << sharpUntouched;
    QTest::newRow("sharp, made sharper") << true << 25 << 10 << 5 << sharper;
    QTest::newRow("sharp, far too far") << true << 25 << 10 << -50 << nowFlat;
    QTest::newRow("flat, exact") << false << 25 << 10 << 25 << right;
    QTest::newRow("flat, one too far") << false << 25 << 10 << 36 << nowSharp;
    QTest::newRow("flat, one short") << false << 25 << 10 << 14 << stillFlat;
    QTest::newRow("flat, untouched") << false << 25 << 10 << 0 << flatUntouched;
    QTest::newRow("flat, made flatter") << false << 25 << 10 << -1 << flatter;
    // A variation as large as the mistuning takes an untouched slider.
    QTest::newRow("untouched within the variation") << false << 10 << 10 << 0 << right;
    // Compare with the row above: 10 cents left over is accepted, 11 is not.
    QTest::newRow("untouched one cent out") << true << 11 << 10 << 0 << sharpUntouched;
}

void TestVTunDrill::tunedAnswersAreMarked()
{
    QFETCH(bool, sharp);
    QFETCH(int, mistuning);
    QFETCH(int, variation);
    QFETCH(int, answer);
    QFETCH(QString, message);
    TVTunLevel level;
    level.tuningVariation = mistuning;
    level.answerVariation = variation;
    seedRandom(11);
    QVERIFY(ask(level, TVTunLevel::TuneInterval, sharp));
    QCOMPARE(m_drill->instructionText,
             QStringLiteral("Tune the interval by adjusting the second note."));
    // Set after ask(), since the answer belongs to the question just drawn.
    m_drill->answerCents = answer;
    m_drill->assessAnswer();
    QCOMPARE(m_drill->assessmentText, message);
    QCOMPARE(m_drill->answerCorrect, message.isEmpty());
    // Marking leaves a tuned answer as it was given, unlike a wrong sharp-or-flat choice, for
    // which it fills in answerCents.
    QCOMPARE(m_drill->answerCents, answer);
}

// The last column is the move that marking works out for a wrong choice. A question 25 sharp,
// called flat, gets -50, so 25 - 50 = -25 puts it as far out on the side named. A right answer, or
// none, gets 0.
void TestVTunDrill::sharpOrFlatAnswersAreMarked_data()
{
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("answerSharp");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("answerCents");
    QTest::newRow("sharp, said sharp") << true << true << true << QString() << 0;
    QTest::newRow("flat, said flat") << false << true << false << QString() << 0;
    QTest::newRow("sharp, said flat") << true << true << false << "It was sharp." << -50;
    QTest::newRow("flat, said sharp") << false << true << true << "It was flat." << 50;
    QTest::newRow("nothing said") << true << false << false << "Answer not selected." << 0;
}

void TestVTunDrill::sharpOrFlatAnswersAreMarked()
{
    QFETCH(bool, sharp);
    QFETCH(bool, selected);
    QFETCH(bool, answerSharp);
    QFETCH(QString, message);
    QFETCH(int, answerCents);
    TVTunLevel level;
    // The level keeps its default mistuning of 25 cents, on which the 50 cents in the rows rest.
    seedRandom(17);
    QVERIFY(ask(level, TVTunLevel::SharpOrFlat, sharp));
    m_drill->answerSelected = selected;
    m_drill->answerSharp = answerSharp;
    m_drill->assessAnswer();
    QCOMPARE(m_drill->assessmentText, message);
    QCOMPARE(m_drill->answerCorrect, message.isEmpty());
    QCOMPARE(m_drill->answerCents, answerCents);
}

void TestVTunDrill::answerFilePlaysWhatWasAnswered_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<bool>("answerSharp");
    QTest::addColumn<int>("answerCents");
    QTest::addColumn<int>("bend");
    // Tuned: the question's mistuning and the answer together.
    QTest::newRow("flat 25, tuned +20") << int(TVTunLevel::TuneInterval) << false << false << 20
                                        << bendOf(-5);
    QTest::newRow("sharp 25, tuned -25") << int(TVTunLevel::TuneInterval) << true << false << -25
                                         << PitchBendCentre;
    // A wrong choice plays as far out on the side chosen, a right one the
    // question again.
    QTest::newRow("flat 25, said sharp") << int(TVTunLevel::SharpOrFlat) << false << true << 0
                                         << bendOf(25);
    QTest::newRow("flat 25, said flat") << int(TVTunLevel::SharpOrFlat) << false << false << 0
                                        << bendOf(-25);
}

// Checks the file built from an answer. A question 25 flat, tuned by 20, is left at -5 cents, a
// bend of 8192 - 204 = 7988.
void TestVTunDrill::answerFilePlaysWhatWasAnswered()
{
    QFETCH(int, type);
    QFETCH(bool, sharp);
    QFETCH(bool, answerSharp);
    QFETCH(int, answerCents);
    QFETCH(int, bend);
    TVTunLevel level;
    seedRandom(23);
    QVERIFY(ask(level, type, sharp));
    m_drill->answerSelected = true;
    m_drill->answerSharp = answerSharp;
    m_drill->answerCents = answerCents;
    // Marking comes before building the file: for a wrong choice it is the marking that puts the
    // 50 cents into answerCents.
    m_drill->assessAnswer();
    m_drill->buildAnswerSmf();
    const TuningFile answer = readTuningFile(m_drill->answerSMF);
    QCOMPARE(answer.bend, bend);
    // The answer is heard from the same first key as the question, so the two can be compared by
    // ear.
    QCOMPARE(answer.lowerNote, readTuningFile(m_drill->questionSMF).lowerNote);
    QCOMPARE(answer.callbacks, (QList<int>{1, 2, 3, 4}));
}

// The cents in the text carry the sign of the direction, -40 for flat and 40 for sharp.
void TestVTunDrill::answerTextGivesDirectionAndCents()
{
    TVTunLevel level;
    level.tuningVariation = 40;
    seedRandom(29);
    QVERIFY(ask(level, TVTunLevel::SharpOrFlat, false));
    QCOMPARE(m_drill->answerText(), QStringLiteral("sharp = false;  cents = -40"));
    QVERIFY(ask(level, TVTunLevel::SharpOrFlat, true));
    QCOMPARE(m_drill->answerText(), QStringLiteral("sharp = true;  cents = 40"));
}

// Each row switches off one of the two flags and leaves the other on, so the error names the
// choice that failed.
void TestVTunDrill::levelWithoutTypeOrIntervalAsksNothing_data()
{
    QTest::addColumn<bool>("type");
    QTest::addColumn<bool>("interval");
    QTest::addColumn<QString>("error");
    QTest::newRow("no type") << false << true << "TVTunDrill: Unable to select question type.";
    QTest::newRow("no interval") << true << false << "TVTunDrill: Unable to select interval.";
}

// Rows that bypassed the check give their reason and no file to play.
void TestVTunDrill::levelWithoutTypeOrIntervalAsksNothing()
{
    QFETCH(bool, type);
    QFETCH(bool, interval);
    QFETCH(QString, error);
    TVTunLevel level;
    level.questionTypes[TVTunLevel::SharpOrFlat] = type;
    level.intervals[TVTunLevel::Unison] = interval;
    m_drill->setTopicLevel(&level, {});
    QCOMPARE(m_drill->generateQuestion(), error);
    // The shared drill may still hold the files of an earlier question; after an error both have
    // to be empty.
    QCOMPARE(m_drill->questionSMF.eventCount(), 0);
    QCOMPARE(m_drill->correctSMF.eventCount(), 0);
}

void TestVTunDrill::resultPageOffersTheCorrectAnswerAfterATuneQuestion_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("sharp or flat") << int(TVTunLevel::SharpOrFlat);
    QTest::newRow("tune") << int(TVTunLevel::TuneInterval);
}

// Answers a sharp question wrongly in both types: by choosing flat, and by leaving the slider at
// 0. The choice plays 25 - 50 = -25 cents, the untouched slider 25 + 0 = 25.
void TestVTunDrill::resultPageOffersTheCorrectAnswerAfterATuneQuestion()
{
    QFETCH(int, type);
    TVTunLevel level;
    seedRandom(31);
    QVERIFY(ask(level, type, true));
    m_drill->answerSelected = true;
    m_drill->answerSharp = false;
    m_drill->answerCents = 0;
    m_drill->assessAnswer();
    QWidget *page = m_drill->createResultWidget(nullptr);
    QVERIFY(page);
    // Gives the button's text, or an empty one if it is missing or hidden. The page is not shown
    // in this test, so isVisible() would be false for all buttons; isHidden() tells which were
    // hidden on purpose.
    const auto texts = [page](const char *name) {
        auto *button = page->findChild<QPushButton *>(QLatin1String(name));
        return button && !button->isHidden() ? button->text() : QString();
    };
    const QStringList buttons{texts("btnPlayUserAnswer"), texts("btnPlayQuestion"),
                              texts("btnPlayCorrectAnswer")};
    QCOMPARE(buttons,
             (QStringList{"Play your answer", "Replay question",
                          type == TVTunLevel::TuneInterval ? "Play correct answer" : ""}));
    const QString message = type == TVTunLevel::TuneInterval
                                ? QStringLiteral("It was sharp, but you did not adjust the tuning.")
                                : QStringLiteral("It was sharp.");
    QCOMPARE(m_drill->assessmentText, message);
    bool shown = false;
    // The message may be in whichever label the page uses, but it has to be that label's whole
    // text.
    for (QLabel *label : page->findChildren<QLabel *>())
        shown = shown || label->text() == message;
    QVERIFY(shown);
    // The answer file is made for the page: the wrong choice or the
    // untouched slider plays the second note 25 cents sharp.
    QCOMPARE(readTuningFile(m_drill->answerSMF).bend,
             bendOf(type == TVTunLevel::TuneInterval ? 25 : -25));
}

// A 25 cents sharp unison on the built-in synthesizer, after the player's
// reset has taken channel 1's program away: the second note sounds 25
// cents above the first, and both channels sound the question's program.
void TestVTunDrill::renderedQuestionSoundsItsMistuningInOneTimbre()
{
    initResourceSearchPaths();
    // The sound can't be judged without an instrument, so the test is skipped rather than failed
    // where the sound fonts are missing.
    if (!TMidiOutputFluidsynth::defaultSoundFontsPresent())
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    TMidiOutputFluidsynth synth(QStringLiteral("synth"));
    QCOMPARE(FluidsynthRendering::openWithoutDriver(synth), QString());

    TVTunLevel level;
    seedRandom(37);
    m_drill->instrument = ocarina;
    QVERIFY(ask(level, TVTunLevel::SharpOrFlat, true));
    // What the drill form does at a question's start, then what the player
    // does before it plays the file.
    for (int channel = 1; channel <= 16; ++channel) {
        if (channel != TSMFEvent::PercussionChannel)
            synth.sendShort(programChangeMessage(channel, ocarina));
    }
    synth.reset();
    const QVector<float> sound =
        FluidsynthRendering::renderFile(synth, m_drill->questionSMF, int(FluidsynthRendering::SampleRate));

    fluid_synth_t *fluid = FluidsynthRendering::synth(synth);
    // FluidSynth counts channels and presets from 0: its channels 0 and 1 are MIDI channels 1 and
    // 2, and program 80 is its preset 79.
    for (int channel = 0; channel < 2; ++channel) {
        int font = 0;
        int bank = 0;
        int preset = -1;
        QCOMPARE(fluid_synth_get_program(fluid, channel, &font, &bank, &preset), FLUID_OK);
        QCOMPARE(preset, ocarina - 1);
    }
    const int note = readTuningFile(m_drill->questionSMF).lowerNote;
    // At 120 crotchets a minute each note lasts a second. The tone wavers a
    // little: each note is measured at the same points past its attack,
    // and the median of the differences taken.
    QList<double> differences;
    for (int step = 0; step < measurements; ++step) {
        const double at = settleSeconds + step * stepSeconds;
        const double first = measuredHz(sound, at, note);
        // The same key serves for both notes because the question is a unison, so the whole
        // difference comes from the bend.
        const double second = measuredHz(sound, noteSeconds + at, note);
        QVERIFY(first > 0 && second > 0);
        differences << centsBetween(first, second);
    }
    std::sort(differences.begin(), differences.end());
    const double cents = differences.at(measurements / 2);
    QVERIFY2(qAbs(cents - 25.0) <= centsTolerance, qPrintable(QString::number(cents)));
    // Gives the shared drill its usual instrument back.
    m_drill->instrument = TDrillOptions::DefaultInstrument;
}

KORVEL_TEST_MAIN(TestVTunDrill)
#include "tst_vtundrill.moc"
