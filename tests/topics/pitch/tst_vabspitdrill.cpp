/*
 * Tests the absolute pitch drill in three stages: the questions it generates, the marking of
 * answers and the result page. One fixture and one drill, made in initTestCase(), serve all the
 * tests, so each test sets the level or the notes it depends on before it reads a result.
 * customLevel() rewrites the fixture's own level and hands it to the drill, while the test of the
 * seeded levels steps through the drill's topicLevels. Where questions are drawn in bulk the
 * random generator is seeded first, so that a failure can be repeated.
 */
#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/resultform.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/notes/musicstring.h"
#include "topics/pitch/vabspitdrill.h"
#include "topics/pitch/vabspitlevel.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

using Level = TVAbsPitLevel;
using Ints = QList<int>;
constexpr int topicNumber = 242;
// Has to be large enough for each question type of a level to come up at least once, which the
// seeded test demands after its draws.
constexpr int questionsPerLevel = 200;

// Unpitched entries are left out, so the result can be shorter than the notes given; the order is
// kept.
Ints numbersOf(const QList<TMidiPlayNote> &notes)
{
    Ints numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.noteNum;
    }
    return numbers;
}

// Turns a music string into notes. O sets the octave, and O5C is MIDI 60, so "O5FAC" gives 65, 69,
// 60.
QList<TMidiPlayNote> parsed(const QString &text)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, true);
    return notes;
}

// The semitones above the root of each chord type, root position.
const QVector<Ints> chordShapes{{0, 4, 7}, {0, 3, 7}, {0, 4, 8}, {0, 3, 6}, {0, 4, 7, 10}};

// Gives the chord's index in chordShapes, or -1 for any other shape and for an empty list. The
// index is also used on the level's chordTypes, so both must keep the same order. The first number
// has to be the root: 62, 65, 69 becomes 0, 3, 7, which is index 1.
int chordTypeOf(const Ints &numbers)
{
    Ints shape;
    for (const int number : numbers)
        shape << number - numbers.first();
    return chordShapes.indexOf(shape);
}

// Pitch classes count from C whatever the octave: 67 % 12 = 7, so slot 7, G, decides for 67 as it
// does for 55.
bool allowed(const Level &level, int number)
{
    return level.allowedPitches.pitchClasses.at(size_t(number % 12));
}

} // namespace

// The absolute pitch questions of the seeded levels and of levels at the
// edges of their range, the marking by keys and the result page.
class TestVAbsPitDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seededLevelsAskTheirQuestions();
    void questionsAtTheEdgesOfTheRange_data();
    void questionsAtTheEdgesOfTheRange();
    void clefFollowsTheFirstNote_data();
    void clefFollowsTheFirstNote();
    void marking_data();
    void marking();
    void resultPageShowsAWrongAnswerBelow_data();
    void resultPageShowsAWrongAnswerBelow();

private:
    // The fixture's own level, one question type, pitch classes as a word
    // of twelve, a custom range between the MIDI numbers.
    Level &customLevel(int questionType, const QString &pitches, int bottom, int top);

    // Declared first, so it is in place before initTestCase() makes the fixture and is destroyed
    // after it.
    TemporaryHome m_home;
    std::unique_ptr<TopicFixture> m_fixture;
    // Borrowed from the fixture, and valid until cleanupTestCase() resets it.
    TVAbsPitDrill *m_drill = nullptr;
};

void TestVAbsPitDrill::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_fixture = std::make_unique<TopicFixture>(topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_drill = qobject_cast<TVAbsPitDrill *>(m_fixture->drill.get());
    QVERIFY(m_drill);
}

void TestVAbsPitDrill::cleanupTestCase()
{
    m_fixture.reset();
}

// The level stays changed from one test to the next, so the fields below are set afresh on each
// call. Changes made through the returned reference still count after the drill has been given the
// level; the edge tests rely on that to narrow it further.
Level &TestVAbsPitDrill::customLevel(int questionType, const QString &pitches, int bottom,
                                     int top)
{
    auto &level = static_cast<Level &>(*m_fixture->level);
    for (bool &type : level.questionTypes)
        type = false;
    level.questionTypes[questionType] = true;
    // The word needs twelve characters, C first: "000000010000" allows slot 7 alone, which is G.
    for (int i = 0; i < 12; ++i)
        level.allowedPitches.pitchClasses[size_t(i)] = pitches.at(i) == '1';
    for (bool &chord : level.chordTypes)
        chord = true;
    level.playMethods[Level::PlayMidi] = true;
    level.playMethods[Level::PlaySineWave] = true;
    level.minInterval = 7;
    TPitchRange &range = level.startNoteRange.range;
    range.rangeType = TPitchRange::Custom;
    range.bottom.setFromMidi(bottom, true);
    range.top.setFromMidi(top, true);
    m_drill->setTopicLevel(&level, {});
    return level;
}

// Notes, pairs and chords lie in the range and use the allowed pitch
// classes and chord types; the clef, instrument, played chord and answer
// controller follow the question.
void TestVAbsPitDrill::seededLevelsAskTheirQuestions()
{
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    // A fixed count, so that a level added to the syllabus or lost from it is noticed here.
    QCOMPARE(m_drill->topicLevels.size(), 10);
    for (int index = 0; index < m_drill->topicLevels.size(); ++index) {
        // currentTopicLevel() follows this index, so it is set before the level is fetched.
        m_drill->currentLevel = index;
        const auto *level = qobject_cast<const Level *>(m_drill->currentTopicLevel());
        QVERIFY(level);
        QVERIFY2(level->errorText().isEmpty(), qPrintable(level->errorText()));
        const int bottom = level->startNoteRange.range.bottom.midiNumber();
        const int top = level->startNoteRange.range.top.midiNumber();
        QVERIFY(bottom > 0 && top > bottom);
        // Seeding with the level's own number gives each level the same draws, however many were
        // made for the levels before it.
        seedRandom(quint32(level->levelDefNum));
        QSet<int> types;
        for (int i = 0; i < questionsPerLevel; ++i) {
            // The returned text is an error and is empty on success; the question itself is left
            // in the drill's fields.
            const QString error = m_drill->generateQuestion();
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const Ints numbers = numbersOf(m_drill->questionNotes);
            // Built before the checks, so that a failure message names the level, the draw and the
            // notes.
            const QString where = QStringLiteral("level %1 question %2: %3")
                                      .arg(level->levelDefNum)
                                      .arg(i)
                                      .arg(notesToMusicString(m_drill->questionNotes, true));
            QVERIFY2(level->questionTypes[m_drill->questionType], qPrintable(where));
            types.insert(m_drill->questionType);
            // Testing only the first and last note covers the whole question because its notes run
            // from the lowest up.
            QVERIFY2(!numbers.isEmpty() && numbers.first() >= bottom && numbers.last() <= top,
                     qPrintable(where));
            // Only the first note is held to the allowed pitch classes here. The upper note of a
            // pair has its own check below, while a chord needs just its root allowed: with C
            // alone, C E G is still a proper question.
            QVERIFY2(allowed(*level, numbers.first()), qPrintable(where));
            switch (m_drill->questionType) {
            case Level::OnePitch:
            case Level::PitchRecall:
                QCOMPARE(numbers.size(), 1);
                // A sine wave needs the level's permission and a note from 48 up, even if the
                // range goes lower. A MIDI note needs its permission as well, except in pitch
                // recall, which is accepted without it.
                if (m_drill->useSineWave)
                    QVERIFY2(numbers.first() >= 48 && level->playMethods[Level::PlaySineWave],
                             qPrintable(where));
                else
                    QVERIFY(level->playMethods[Level::PlayMidi]
                            || m_drill->questionType == Level::PitchRecall);
                break;
            case Level::TwoPitches:
                QCOMPARE(numbers.size(), 2);
                QVERIFY2(allowed(*level, numbers.last()), qPrintable(where));
                // With a minimum of 7, the pair 60 and 67 passes; 60 and 66 is too narrow, and 60
                // and 73 is wider than the octave that limits it.
                QVERIFY2(numbers.last() - numbers.first() >= level->minInterval
                             && numbers.last() - numbers.first() <= 12,
                         qPrintable(where));
                break;
            default: {
                // An unknown shape gives -1, and the test for that comes first so that -1 is never
                // used as an index into chordTypes.
                const int chordType = chordTypeOf(numbers);
                QVERIFY2(chordType >= 0 && level->chordTypes[chordType], qPrintable(where));
                // A block chord of half-note length.
                QCOMPARE(m_drill->questionNotes.last().duration, 2);
                // The first note takes no time, so the next one sounds together with it; the last
                // note carries the length of the chord.
                QCOMPARE(m_drill->questionNotes.first().duration, 0);
            }
            }
            // The lowest note alone decides: a pair of 59 and 66 has clef 1 although its upper
            // note is above 60.
            QCOMPARE(m_drill->clef, numbers.first() < 60 ? 1 : 0);
            QCOMPARE(m_drill->instrument, 1);
            QCOMPARE(numbersOf(m_drill->playedNotes), numbers);
            // playedNotes holds the same pitches with durations of its own: it ends on 1 even for
            // a chord whose question ends on 2.
            QCOMPARE(m_drill->playedNotes.last().duration, 1);
            // Pitch recall is sung, so the piano stays away there even when the level allows
            // answers on screen.
            const bool piano = m_drill->questionType != Level::PitchRecall
                && level->answerBy[Level::AnswerOnScreen];
            QCOMPARE(m_drill->controllers.enabled[TLevelControllers::Piano], piano);
            QCOMPARE(m_drill->controllers.showControllers, piano);
            QVERIFY(!m_drill->instructions.isEmpty());
        }
        // The set holds each type once and a type that is not allowed has already failed above, so
        // equal counts mean that each allowed type was asked.
        QCOMPARE(types.size(), countSetFlags(level->questionTypes, Level::QuestionTypeCount));
    }
}

// The meaning of methodsOrChords depends on the type: two flags for one pitch, MIDI then sine
// wave; one flag per chord type for a chord; empty and unread for the rest. The last column lists
// every question that may come, and is empty where an error is expected.
void TestVAbsPitDrill::questionsAtTheEdgesOfTheRange_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<QString>("methodsOrChords");
    QTest::addColumn<int>("minInterval");
    QTest::addColumn<QString>("pitches");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<Ints>>("questions");

    const QString all = QStringLiteral("111111111111");
    const QString onlyC = QStringLiteral("100000000000");
    QList<Ints> low;
    for (int n = 40; n <= 47; ++n)
        low << Ints{n};
    // Only sine waves are allowed and they start at 48, so a range ending at 47 leaves nothing to
    // ask. The next row has the same range with MIDI, and all eight notes are possible.
    QTest::newRow("sine waves below C4") << int(Level::OnePitch) << "01" << 7 << all << 40 << 47
                                         << "Unable to generate one pitch within the range"
                                         << QList<Ints>{};
    QTest::newRow("MIDI below C4") << int(Level::OnePitch) << "10" << 7 << all << 40 << 47 << ""
                                   << low;
    // Both ends belong to the range, so 60 and 72 must each turn up.
    QTest::newRow("either C of an octave") << int(Level::OnePitch) << "10" << 7 << onlyC << 60
                                           << 72 << "" << QList<Ints>{{60}, {72}};
    QTest::newRow("the octave of C") << int(Level::TwoPitches) << "" << 12 << onlyC << 60 << 72
                                     << "" << QList<Ints>{{60, 72}};
    // The minimum of 3 would admit smaller intervals, but the upper note must be a C too, and 72
    // is the only one above 60.
    QTest::newRow("the octave of C from a smaller minimum")
        << int(Level::TwoPitches) << "" << 3 << onlyC << 60 << 72 << ""
        << QList<Ints>{{60, 72}};
    // From 60 to 71 is 11 semitones, one short of the minimum of 12.
    QTest::newRow("an octave in less than an octave")
        << int(Level::TwoPitches) << "" << 12 << all << 60 << 71
        << "Unable to generate two pitches within the range" << QList<Ints>{};
    // This chord spans 10 semitones, and from the only allowed root, 60, it would reach 70, beyond
    // the top of 69.
    QTest::newRow("dominant sevenths in nine semitones")
        << int(Level::Chord) << "00001" << 7 << onlyC << 60 << 69
        << "Unable to generate chord within the range" << QList<Ints>{};
    // The same range holds a major triad: 60 + 7 = 67. Its E and G are not among the allowed pitch
    // classes, which bind only the root.
    QTest::newRow("major triads in nine semitones")
        << int(Level::Chord) << "10000" << 7 << onlyC << 60 << 69 << ""
        << QList<Ints>{{60, 64, 67}};
    QTest::newRow("recall of G") << int(Level::PitchRecall) << "" << 7 << "000000010000" << 60
                                 << 72 << "" << QList<Ints>{{67}};
}

void TestVAbsPitDrill::questionsAtTheEdgesOfTheRange()
{
    QFETCH(int, questionType);
    QFETCH(QString, methodsOrChords);
    QFETCH(int, minInterval);
    QFETCH(QString, pitches);
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, error);
    QFETCH(QList<Ints>, questions);
    Level &level = customLevel(questionType, pitches, bottom, top);
    // Replaces the 7 that customLevel() has set.
    level.minInterval = minInterval;
    if (questionType == Level::OnePitch) {
        level.playMethods[Level::PlayMidi] = methodsOrChords.at(0) == '1';
        level.playMethods[Level::PlaySineWave] = methodsOrChords.at(1) == '1';
    } else if (questionType == Level::Chord) {
        // Reads one character for each chord type, so a chord row must give a full word such as
        // "00001".
        for (int i = 0; i < Level::ChordTypeCount; ++i)
            level.chordTypes[i] = methodsOrChords.at(i) == '1';
    }
    seedRandom(42);
    QSet<Ints> seen;
    // At most eight questions are possible in a row, so a hundred draws leave hardly any chance of
    // missing one, and the fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 100; ++i) {
        // Where an error is expected, it has to come on every draw, not just on the first.
        QCOMPARE(m_drill->generateQuestion(), error);
        if (error.isEmpty())
            seen.insert(numbersOf(m_drill->questionNotes));
    }
    // Comparing whole sets works both ways: no question outside the list came, and none in it was
    // missed.
    QCOMPARE(seen, QSet<Ints>(questions.begin(), questions.end()));
    // The recall row allows only G, MIDI 67, which the program writes as G5 because it calls 60
    // C5.
    if (questionType == Level::PitchRecall)
        QCOMPARE(m_drill->instructions, QStringLiteral("Sing G5 into the microphone."));
}

void TestVAbsPitDrill::clefFollowsTheFirstNote_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("clef");
    QTest::newRow("B below middle C") << 59 << 1;
    QTest::newRow("middle C") << 60 << 0;
}

void TestVAbsPitDrill::clefFollowsTheFirstNote()
{
    QFETCH(int, note);
    QFETCH(int, clef);
    QString pitches(12, '0');
    pitches[note % 12] = '1';
    // One pitch class in a range of two neighbouring notes leaves a single question, so no seed is
    // needed: for 59 the range is 59 to 60 and only B is allowed.
    customLevel(Level::OnePitch, pitches, note, note + 1);
    QVERIFY(m_drill->generateQuestion().isEmpty());
    QCOMPARE(numbersOf(m_drill->questionNotes), Ints{note});
    QCOMPARE(m_drill->clef, clef);
}

void TestVAbsPitDrill::marking_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("answered");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("the same C") << "O5C" << "O5C" << "";
    QTest::newRow("C an octave up") << "O5C" << "O6C"
                                    << "The required note was C5.  You entered C6.";
    // Both names stand for key 61, and marking goes by the key, not by the spelling.
    QTest::newRow("D flat for C sharp") << "O5C#" << "O5D-" << "";
    // The order in which the notes are entered does not count.
    QTest::newRow("the upper note first") << "O5CG" << "O5GC" << "";
    // The number of notes does count: the right key pressed twice is wrong, and the verdict lists
    // both.
    QTest::newRow("a note entered twice") << "O5E" << "O5EE"
                                          << "The required note was E5.  You entered E5,E5.";
    QTest::newRow("a chord with a wrong note")
        << "O5L0CL0EL2G" << "O5CFG" << "The required notes were C5,E5,G5.  You entered C5,F5,G5.";
}

void TestVAbsPitDrill::marking()
{
    QFETCH(QString, asked);
    QFETCH(QString, answered);
    QFETCH(QString, verdict);
    // Only the chord row contains an L, so that letter picks the type. The other rows, the pair C
    // and G among them, are marked as OnePitch.
    m_drill->questionType = asked.contains('L') ? Level::Chord : Level::OnePitch;
    m_drill->questionNotes = parsed(asked);
    m_drill->answerNotes = parsed(answered);
    // The verdict is the text shown for a wrong answer; an empty one means right.
    QCOMPARE(m_drill->isAnswerCorrect(), verdict);
    // A chord answer is stored twice in resultAnswerNotes, once broken and once as a block, so
    // three notes entered give six.
    QCOMPARE(numbersOf(m_drill->resultAnswerNotes).size(), numbersOf(m_drill->answerNotes).size()
                 * (m_drill->questionType == Level::Chord ? 2 : 1));
}

void TestVAbsPitDrill::resultPageShowsAWrongAnswerBelow_data()
{
    QTest::addColumn<QString>("answered");
    QTest::addColumn<bool>("correct");
    // The notes of C major entered from the top down, which still counts as right.
    QTest::newRow("right") << "O5GEC" << true;
    QTest::newRow("wrong") << "O5FAC" << false;
}

void TestVAbsPitDrill::resultPageShowsAWrongAnswerBelow()
{
    QFETCH(QString, answered);
    QFETCH(bool, correct);
    // Set up before openMidiOutput(), so that the recording output is there to be opened.
    SoundDeviceLists devices;
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Recording"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    customLevel(Level::Chord, QStringLiteral("100000000000"), 60, 69);
    for (bool &chord : static_cast<Level &>(*m_fixture->level).chordTypes)
        chord = false;
    // With major alone left on, and C the only root allowed, the question is certain to be 60, 64,
    // 67.
    static_cast<Level &>(*m_fixture->level).chordTypes[Level::Major] = true;
    QVERIFY(m_drill->generateQuestion().isEmpty());
    QCOMPARE(numbersOf(m_drill->questionNotes), (Ints{60, 64, 67}));
    m_drill->answerNotes = parsed(answered);
    // Marking comes before the page is made, because the page hides or shows its lower score and
    // play button by the result.
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, correct);

    // The page is made as a child of this widget and is deleted with it when the test ends.
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Question"));
    QCOMPARE(page->scoreTwoBottom()->isHidden(), correct);
    QCOMPARE(page->playUserAnswerButton()->isHidden(), correct);
    QList<TMidiPlayNote> shown;
    page->scoreTwoTop()->part(0)->voiceMusicEvents(shown, 0);
    QCOMPARE(numbersOf(shown), (Ints{60, 64, 67}));
    if (correct)
        return;
    // The call replaces what the list held, so the three notes of the question are gone from it.
    // The lower score keeps the order of entry, F A C, unsorted.
    page->scoreTwoBottom()->part(0)->voiceMusicEvents(shown, 0);
    QCOMPARE(numbersOf(shown), (Ints{65, 69, 60}));
    // The answer plays back broken upwards, then as a block.
    output->forget();
    QTest::mouseClick(page->playUserAnswerButton(), Qt::LeftButton);
    // Playback starts from the lowest key although the answer was entered as 65, 69, 60. The first
    // three numbers are the broken chord and the last three the block. The check repeats while the
    // event loop runs, for up to 15 seconds, as the notes arrive over time.
    QTRY_COMPARE_WITH_TIMEOUT(output->noteOnKeys(), (Ints{60, 65, 69, 60, 65, 69}), 15000);
    // Stopped before the function ends, so that nothing still plays into the output when the local
    // devices are destroyed.
    TAudioSystem::instance()->stopAll();
}

KORVEL_TEST_MAIN(TestVAbsPitDrill)
#include "tst_vabspitdrill.moc"
