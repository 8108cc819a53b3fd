/*
 * Checks the questions, the marking and the result page of TVPitComDrill without opening its
 * question form. One TopicFixture, built in initTestCase, serves the whole run, so the level
 * settings and the last question stay in the shared drill from one slot to the next, and a slot
 * has to set up what it needs. A typical test picks a seeded level or rewrites the fixture's own
 * level with plainLevel, seeds the random generator, calls generateQuestion and reads the drill's
 * fields. Expected answers and clefs are worked out here from the generated notes. The last test
 * also compares the notes sent to a recording MIDI output with the question.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/resultform.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/gminstruments.h"
#include "theory/notes/musicstring.h"
#include "topics/pitch/vpitcomdrill.h"
#include "topics/pitch/vpitcomlevel.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 236;
constexpr int questionsPerLevel = 200;
// The clefs' middle lines: B4 and D3 in the usual octave count.
constexpr int trebleMiddleLine = 71;
constexpr int bassMiddleLine = 50;

// Entries that are not pitched, such as markers, are dropped and the playing order is kept.
// Callers rely on that order: the first number is the first pitch to compare and the last number
// the second.
QList<int> soundingNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.noteNum;
    }
    return numbers;
}

// Counts the entries that carry a callback flag, whether or not they are pitched.
int markerCount(const QList<TMidiPlayNote> &notes)
{
    int count = 0;
    for (const TMidiPlayNote &note : notes)
        count += note.callBack ? 1 : 0;
    return count;
}

// The clef whose middle line lies nearer the sounding notes in sum, treble
// on a tie.
TClefTypeClass::Type nearerClef(const QList<int> &numbers)
{
    int treble = 0;
    int bass = 0;
    for (const int number : numbers) {
        treble += qAbs(number - trebleMiddleLine);
        bass += qAbs(number - bassMiddleLine);
    }
    // The strict comparison gives the tie to treble. For 60 and 61 the treble sum is 11 + 10 = 21
    // and the bass sum 10 + 11 = 21, so the result is treble.
    return bass < treble ? TClefTypeClass::ctBass : TClefTypeClass::ctTreble;
}

bool pitchClassAllowed(const TVPitComLevel &level, int midiNumber)
{
    // Entry 0 stands for C, so 61 % 12 = 1 looks up C sharp in whatever octave the note lies.
    return level.allowedNotes.pitchClasses.at(size_t(midiNumber % Music::SemitonesPerOctave));
}

// The steps the level's interval range allows, in semitones.
QSet<int> allowedSteps(const TVPitComLevel &level)
{
    QSet<int> steps;
    // Index 0 is the interval of two equal notes. It is left out because the caller checks equal
    // pairs against allowSame instead; a range of 0 to 12 therefore yields the steps of indexes 1
    // to 12.
    for (int index = qMax(level.minInterval, 1); index <= level.maxInterval; ++index)
        steps.insert(TVPitComLevel::intervalStep(index));
    return steps;
}

} // namespace

// The pitch comparison questions of the seeded levels, the clef rule, the
// instruments, a level that offers no pair, the marking and the result page.
class TestVPitComDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seededLevelsAskTheirQuestions();
    // Qt Test runs a slot once for each row of the function with the same name and the ending
    // _data, so the two names must stay in step.
    void clefFollowsTheNotes_data();
    void clefFollowsTheNotes();
    void secondInstrument_data();
    void secondInstrument();
    void levelWithoutPairsAsksNothing();
    void marking_data();
    void marking();
    void resultPageShowsTheNotesAndTheAnswer();

private:
    // A two-note level of the directions HLS and the pitch classes.
    TVPitComLevel &plainLevel(const QString &directions, const QString &notes, int minInterval,
                              int maxInterval);

    // Declared before the fixture so that it is destroyed after it.
    TemporaryHome m_home;
    std::unique_ptr<TopicFixture> m_fixture;
    // Points into m_fixture, which owns the drill; not valid once cleanupTestCase has run.
    TVPitComDrill *m_drill = nullptr;
};

// A failed check here makes Qt Test skip the test slots, so they can use m_fixture and m_drill
// without testing them again.
void TestVPitComDrill::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_fixture = std::make_unique<TopicFixture>(topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_drill = qobject_cast<TVPitComDrill *>(m_fixture->drill.get());
    QVERIFY(m_drill);
}

void TestVPitComDrill::cleanupTestCase()
{
    m_fixture.reset();
}

// Rewrites the fixture's level in place and returns a reference to it, so a test can adjust more
// fields afterwards, as secondInstrument does. The notes string needs twelve characters, C first:
// "100000000000" allows C alone. A direction whose letter is missing is switched off, so nothing
// carries over from an earlier test.
TVPitComLevel &TestVPitComDrill::plainLevel(const QString &directions, const QString &notes,
                                            int minInterval, int maxInterval)
{
    auto &level = static_cast<TVPitComLevel &>(*m_fixture->level);
    level.melodyBars = TVPitComLevel::TwoNotes;
    level.allowHigher = directions.contains('H');
    level.allowLower = directions.contains('L');
    level.allowSame = directions.contains('S');
    level.sameInstrument = true;
    level.differentInstrument = false;
    level.minInterval = minInterval;
    level.maxInterval = maxInterval;
    for (int i = 0; i < Music::SemitonesPerOctave; ++i)
        level.allowedNotes.pitchClasses[size_t(i)] = notes.at(i) == '1';
    m_drill->setTopicLevel(&level, {});
    return level;
}

// Each seeded level, read as a practice reads it: the pair keeps to the
// allowed notes, intervals and directions, about a third of the answers
// are "same" where same is allowed (a third is drawn besides the same
// pairs; over 200 questions at least a quarter, clear of their spread), a
// melody starts on the first pitch and ends on the second, reached by no
// leap beyond an octave, and the clef is the nearer of treble and bass.
void TestVPitComDrill::seededLevelsAskTheirQuestions()
{
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    QCOMPARE(m_drill->topicLevels.size(), 8);
    for (int index = 0; index < m_drill->topicLevels.size(); ++index) {
        // Selects the level that pitComLevel returns and generateQuestion draws from.
        m_drill->currentLevel = index;
        const TVPitComLevel *level = m_drill->pitComLevel();
        QVERIFY(level);
        QVERIFY2(level->errorText().isEmpty(), qPrintable(level->errorText()));
        const QSet<int> steps = allowedSteps(*level);
        // Seeding from the level's own number makes its 200 questions repeatable, however many
        // draws the levels before it used.
        seedRandom(quint32(level->levelDefNum));
        QSet<int> answers;
        int sameCount = 0;
        for (int i = 0; i < questionsPerLevel; ++i) {
            // Runs through 1, 2, 3, 4, 5 and back to 1, so the check of instrument1 below sees a
            // changing value and not one left from the question before.
            m_drill->instrument = 1 + i % 5;
            const QString error = m_drill->generateQuestion();
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QList<int> numbers = soundingNumbers(m_drill->questionNotes);
            const QString where = QStringLiteral("level %1 question %2: %3")
                                      .arg(level->levelDefNum)
                                      .arg(i)
                                      .arg(notesToMusicString(m_drill->questionNotes, true));
            QVERIFY2(numbers.size() >= 2, qPrintable(where));
            const int first = numbers.first();
            const int second = numbers.last();
            // The first pitch stays in the octave from middle C, 60 to 71, where each pitch class
            // occurs once. The second has no such limit, since a step up or down may leave that
            // octave.
            QVERIFY2(first >= 60 && first <= 71, qPrintable(where));
            QVERIFY2(pitchClassAllowed(*level, first) && pitchClassAllowed(*level, second),
                     qPrintable(where));
            // The expected answer comes from the two sounding pitches alone, so a drill whose
            // stored answer disagrees with what is heard fails here.
            const int expected = second == first ? TVPitComDrill::Same
                : second > first                 ? TVPitComDrill::Higher
                                                 : TVPitComDrill::Lower;
            QCOMPARE(m_drill->correctAnswer, expected);
            answers.insert(expected);
            if (expected == TVPitComDrill::Same) {
                QVERIFY2(level->allowSame, qPrintable(where));
                ++sameCount;
            } else {
                // The distance is taken without its sign, so a fall from 67 to 60 counts as 7,
                // just like a rise. The direction is checked separately below.
                QVERIFY2(steps.contains(qAbs(second - first)), qPrintable(where));
                QVERIFY2(expected == TVPitComDrill::Higher ? level->allowHigher
                                                           : level->allowLower,
                         qPrintable(where));
            }
            // The clef depends on all sounding notes, so for a melody the notes between the two
            // compared pitches count too.
            QCOMPARE(m_drill->clef, nearerClef(numbers));
            QCOMPARE(m_drill->instrument1, m_drill->instrument);
            QCOMPARE(m_drill->questionSMF.tempo(), TVPitComDrill::questionTempo);
            QVERIFY(!m_drill->instructions.isEmpty() && !m_drill->answerTitle.isEmpty());
            if (level->melodyBars == TVPitComLevel::TwoNotes) {
                QCOMPARE(m_drill->bars, 0);
                QCOMPARE(numbers.size(), 2);
                // One marker before the first note, one before the second and one after it; the
                // question form switches its lamps by them.
                QCOMPARE(markerCount(m_drill->questionNotes), 3);
                QVERIFY(!m_drill->expandResultForm);
                if (!level->sameInstrument)
                    QVERIFY(gmInstrumentPrograms().contains(m_drill->instrument2));
            } else {
                // The level stores a code and the drill a number of bars: code 1 means 2 bars, the
                // remaining melody code 4.
                QCOMPARE(m_drill->bars, level->melodyBars == 1 ? 2 : 4);
                // The last element is the second pitch; the first sounding
                // note is the first pitch.
                QCOMPARE(m_drill->questionNotes.last().noteNum, second);
                // No leap wider than an octave gives the last note away.
                QVERIFY2(qAbs(second - numbers.at(numbers.size() - 2)) <= Music::SemitonesPerOctave,
                         qPrintable(where));
                QCOMPARE(markerCount(m_drill->questionNotes), 0);
                QCOMPARE(m_drill->instrument2, m_drill->instrument1);
                QVERIFY(m_drill->expandResultForm);
                QVERIFY(numbers.size() > 2);
            }
        }
        const int directions =
            int(level->allowHigher) + int(level->allowLower) + int(level->allowSame);
        // Forbidden answers were already refused above, so an equal count means that each allowed
        // answer came up at least once. A level that allows all three directions needs three
        // different answers.
        QCOMPARE(answers.size(), directions);
        // Multiplying avoids a rounded division: 50 equal pairs give 200 and pass, 49 give 196 and
        // fail.
        if (level->allowSame)
            QVERIFY2(sameCount * 4 >= questionsPerLevel,
                     qPrintable(QStringLiteral("level %1: %2 same")
                                    .arg(level->levelDefNum)
                                    .arg(sameCount)));
    }
}

void TestVPitComDrill::clefFollowsTheNotes_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("clef");
    // Two middle Cs lie 22 from B4 and 20 from D3; two C sharps 20 and 22.
    QTest::newRow("both 60") << "100000000000" << int(TClefTypeClass::ctBass);
    QTest::newRow("both 61") << "010000000000" << int(TClefTypeClass::ctTreble);
}

void TestVPitComDrill::clefFollowsTheNotes()
{
    QFETCH(QString, notes);
    QFETCH(int, clef);
    // With one pitch class and an interval range of 0 to 0 the only possible pair is the same note
    // twice, even though higher is allowed as well. The clef then depends on a single known pitch.
    plainLevel(QStringLiteral("HS"), notes, 0, 0);
    seedRandom(3);
    QVERIFY(m_drill->generateQuestion().isEmpty());
    QCOMPARE(m_drill->correctAnswer, int(TVPitComDrill::Same));
    QCOMPARE(int(m_drill->clef), clef);
}

void TestVPitComDrill::secondInstrument_data()
{
    QTest::addColumn<bool>("sameInstrument");
    QTest::addColumn<bool>("differentInstrument");
    QTest::addColumn<bool>("sameSeen");
    QTest::addColumn<bool>("otherSeen");
    // The first two values are the level's settings; the last two say whether the question's own
    // instrument and another one must turn up as the second instrument.
    QTest::newRow("same only") << true << false << true << false;
    QTest::newRow("different only") << false << true << false << true;
    QTest::newRow("either") << true << true << true << true;
}

void TestVPitComDrill::secondInstrument()
{
    QFETCH(bool, sameInstrument);
    QFETCH(bool, differentInstrument);
    QFETCH(bool, sameSeen);
    QFETCH(bool, otherSeen);
    TVPitComLevel &level = plainLevel(QStringLiteral("HL"), QStringLiteral("111111111111"), 1, 12);
    // Replaces the setting plainLevel made. The level is already with the drill, so this relies on
    // the drill reading the same object when it makes a question.
    level.sameInstrument = sameInstrument;
    level.differentInstrument = differentInstrument;
    // An instrument no random draw gives, so a drawn one always differs.
    const int questionInstrument = 4;
    QVERIFY(!gmInstrumentPrograms().contains(questionInstrument));
    seedRandom(11);
    bool same = false;
    bool other = false;
    // Both results are gathered over 60 questions because one draw cannot show that "either" gives
    // both kinds. The fixed seed keeps the outcome the same from run to run.
    for (int i = 0; i < 60; ++i) {
        m_drill->instrument = questionInstrument;
        QVERIFY(m_drill->generateQuestion().isEmpty());
        QCOMPARE(m_drill->instrument1, questionInstrument);
        same = same || m_drill->instrument2 == questionInstrument;
        other = other || m_drill->instrument2 != questionInstrument;
        // The notes play on channels 1 and 2.
        QList<int> channels;
        for (const TMidiPlayNote &note : qAsConst(m_drill->questionNotes)) {
            if (note.isPitched())
                channels << note.channel;
        }
        // A MIDI program applies to a whole channel, so two instruments need two channels. The
        // comparison also fixes the order and the number of the notes.
        QCOMPARE(channels, (QList<int>{1, 2}));
    }
    QCOMPARE(same, sameSeen);
    QCOMPARE(other, otherSeen);
}

// A level whose notes give no pair, as stored data that bypassed the check
// may be: the question fails with the check's text and holds nothing to
// play.
void TestVPitComDrill::levelWithoutPairsAsksNothing()
{
    // Two Cs lie 0 or 12 semitones apart within reach, and the range of 1 to 11 takes in neither.
    plainLevel(QStringLiteral("HL"), QStringLiteral("100000000000"), 1, 11);
    QCOMPARE(m_drill->generateQuestion(),
             QStringLiteral("The allowed notes do not form any allowed intervals."));
    // Earlier slots made questions with the same drill; none of their notes may be left after the
    // failure.
    QVERIFY(m_drill->questionNotes.isEmpty());
    QCOMPARE(m_drill->questionSMF.eventCount(), 0);
    TTaskResult result;
    // newQuestion reports the same failure by returning false and putting the text into the
    // result.
    QVERIFY(!m_drill->newQuestion(result));
    QCOMPARE(result.message(), QStringLiteral("The allowed notes do not form any allowed intervals."));
}

void TestVPitComDrill::marking_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    const QString same = QStringLiteral("The second note was the SAME as the first.");
    const QString higher = QStringLiteral("The second note was HIGHER than the first.");
    const QString lower = QStringLiteral("The second note was LOWER than the first.");
    // The codes are 0 for same, 1 for higher, 2 for lower and -1 for no choice. An empty text
    // means a right answer; otherwise the text names the correct direction, not the chosen one.
    QTest::newRow("same, same") << 0 << 0 << "";
    QTest::newRow("higher, higher") << 1 << 1 << "";
    QTest::newRow("lower, higher") << 2 << 1 << lower;
    QTest::newRow("higher, lower") << 1 << 2 << higher;
    QTest::newRow("same, nothing chosen") << 0 << -1 << same;
}

void TestVPitComDrill::marking()
{
    QFETCH(int, correct);
    QFETCH(int, answer);
    QFETCH(QString, text);
    // Notes that give the wanted answer: C up or down an octave, or twice.
    const QString notes = QStringLiteral("100000000000");
    plainLevel(correct == 0 ? QStringLiteral("HS") : QStringLiteral("HL"), notes,
               correct == 0 ? 0 : 12, correct == 0 ? 0 : 12);
    seedRandom(1);
    // The level allows both higher and lower for codes 1 and 2, so questions are drawn until the
    // wanted one comes up. The comparison after the loop fails if 50 draws did not bring it.
    for (int i = 0; i < 50 && m_drill->correctAnswer != correct; ++i)
        QVERIFY(m_drill->generateQuestion().isEmpty());
    QCOMPARE(m_drill->correctAnswer, correct);
    m_drill->userAnswer = answer;
    QCOMPARE(m_drill->isAnswerCorrect(), text);
    // The answer text is the same for right and wrong answers.
    QCOMPARE(m_drill->answerText(), m_drill->correctText);
}

void TestVPitComDrill::resultPageShowsTheNotesAndTheAnswer()
{
    SoundDeviceLists devices;
    // The recording device has to be listed before the output is opened, so that opening can find
    // it.
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Recording"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    // C is the only first pitch between 60 and 71, so the question is 60 followed by 72 or by 48.
    plainLevel(QStringLiteral("HL"), QStringLiteral("100000000000"), 12, 12);
    seedRandom(5);
    QVERIFY(m_drill->generateQuestion().isEmpty());
    const QList<int> numbers = soundingNumbers(m_drill->questionNotes);
    // Same is sure to be wrong here, because the level allows only higher and lower.
    m_drill->userAnswer = TVPitComDrill::Same;
    m_drill->assessAnswer();

    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(), m_drill->correctText);
    QVERIFY(page->scoreTwoBottom()->isHidden());
    TNotation *top = page->scoreTwoTop();
    QCOMPARE(top->partCount(), 1);
    QCOMPARE(top->justified, TNotationJustification::Multi);
    QVERIFY(top->showAllAccidentals);
    QCOMPARE(top->part(0)->clefType, m_drill->clef);
    // Reads the notes back from the staff, so the comparison covers what the page shows and not
    // just what the drill holds.
    QList<TMidiPlayNote> shown;
    top->part(0)->voiceMusicEvents(shown, 0);
    QCOMPARE(soundingNumbers(shown), numbers);

    // Drops what was sent so far, so that the recorded keys come from the click alone.
    output->forget();
    QTest::mouseClick(page->playQuestionButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(output->noteOnKeys(), numbers, 10000);
    // Ends the playing while the recording device still exists; devices is destroyed when this
    // function returns.
    TAudioSystem::instance()->stopAll();
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below.
KORVEL_TEST_MAIN(TestVPitComDrill)
#include "tst_vpitcomdrill.moc"
