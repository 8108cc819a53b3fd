/*
 * Generates cluster chord questions, writes answers into the drill's staff part and compares the
 * marking with counts worked out by hand. Two drills are in play: the one in m_fixture serves the
 * whole run and is switched between seeded levels, while m_drill is rebuilt on a fresh level
 * before each test, for cases that need a count or pitches of their own. Events come as one flat
 * list, which eventChords splits into chords; writeAnswer turns chords into bars. Bar 0 holds the
 * starting note and bar k the k-th chord. Questions are drawn from a fixed seed or overwritten
 * with fixed pitches, so the results repeat.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationmeasure.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/interval.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vcluchodrill.h"
#include "topics/chords/vclucholevel.h"
#include "topics/chords/vcluchotopic.h"

#include <QTest>

#include <memory>

namespace {

using TNN = TNoteNameClass;
using Chords = QList<QList<TPitch>>;

constexpr int cluster = TVCluChoTopic::topicNumber;
constexpr int questionsPerLevel = 200;
// A4 and G6: added and moved notes stay between them.
constexpr int lowestMidi = 57;
constexpr int highestMidi = 79;

// Writes each chord, from the starting note on, into a bar of its own.
void writeAnswer(TNotationPart &part, const Chords &bars)
{
    // Emptied first, so notes of an earlier answer can't mix with the bars written below.
    part.clear();
    for (int bar = 0; bar < bars.size(); ++bar) {
        QList<TMidiPlayNote> chord;
        appendChordPitches(chord, bars.at(bar), Music::WholeNote);
        part.measure(bar)->setVoiceFromMusicEvents(chord, 0, chord.size() - 1, 0,
                                                   int(TNotationStemDirection::Either));
    }
}

// The chords of the question's events, each a list of pitches.
Chords eventChords(const QList<TMidiPlayNote> &events)
{
    // Starts with one open, empty chord. A note of duration 0 sounds together with the next one,
    // and a note with a duration closes its chord: D5 (whole), D5 (0), C#5 (whole) gives {D5},
    // {D5, C#5} and an empty list.
    Chords chords{{}};
    for (const TMidiPlayNote &note : events) {
        chords.last() << note.pitch();
        if (note.duration != 0)
            chords << QList<TPitch>();
    }
    // Closing the last chord opened one more list, which is dropped here. This relies on the last
    // event having a duration; an empty event list gives no chords.
    chords.removeLast();
    return chords;
}

// Tells whether two notes lie a second or a perfect fourth apart, in either direction. Letters and
// semitones must both fit: D5 to C#5 is one letter and one semitone and passes, while C#5 to E
// flat 5 is two semitones but two letters and fails.
bool isClusterStep(const TPitch &from, const TPitch &to)
{
    const int semitones = qAbs(to.midiNumber() - from.midiNumber());
    const int letters = qAbs(letterStepsBetween(from.noteName, to.noteName, from.octave, to.octave));
    return (letters == 1 && (semitones == 1 || semitones == 2)) || (letters == 3 && semitones == 5);
}

} // namespace

// Cluster chord questions on the seeded levels and on a level of the
// test's own, their marking and their result page.
class TestVCluChoDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void countAboveFourBuildsAndMarksFourChords();
    void marking_data();
    void marking();
    void resultPageHidesTheAnswerWhenRight();

private:
    std::unique_ptr<TopicFixture> m_fixture;
    // Declared before m_drill, which gets a bare pointer to it: members are destroyed in reverse
    // order, so the drill goes first.
    std::unique_ptr<TVCluChoLevel> m_level;
    std::unique_ptr<TVCluChoDrill> m_drill;
};

void TestVCluChoDrill::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(cluster);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    // The seeded levels must be read here, since seededQuestions_data makes its rows from them
    // before the first question is asked.
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
}

void TestVCluChoDrill::cleanupTestCase()
{
    m_drill.reset();
    m_fixture.reset();
}

// Qt Test runs this before every test function and every data row, so a count or pitch list
// changed by one row doesn't reach the next.
void TestVCluChoDrill::init()
{
    m_level = std::make_unique<TVCluChoLevel>();
    m_level->setTopic(&TVCluChoTopic::instance());
    m_drill = std::make_unique<TVCluChoDrill>(&TVCluChoTopic::instance(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
}

void TestVCluChoDrill::seededQuestions_data()
{
    QTest::addColumn<int>("levelDefNum");
    for (const TLevel *level : m_fixture->seededLevels)
        QTest::newRow(qPrintable(QString::number(level->levelDefNum))) << level->levelDefNum;
}

// Every seeded level: chord k holds k + 1 notes, the one added a second or
// a fourth from the note added last, all within A4 to G6 and without double
// accidentals; the fourth chord of a four-chord level moves exactly two
// notes of different names by an octave. Written rightly, the chain is
// marked right.
void TestVCluChoDrill::seededQuestions()
{
    QFETCH(int, levelDefNum);
    auto *drill = qobject_cast<TVCluChoDrill *>(m_fixture->drill.get());
    drill->setCurrentLevel(levelDefNum);
    const auto *level = qobject_cast<TVCluChoLevel *>(drill->currentTopicLevel());
    QVERIFY(level);
    // Seeding with the level's number gives each level the same questions in every run, so a
    // failing question number can be found again.
    seedRandom(quint32(levelDefNum));
    for (int i = 0; i < questionsPerLevel; ++i) {
        const QString error = drill->generateQuestion();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString where = QStringLiteral("question %1: %2").arg(i).arg(drill->answerText());
        QCOMPARE(drill->chordCount, level->chordCount);
        const QList<TPitch> &pitches = drill->chordPitches;
        // The first three chords add one note each to the starting note; a fourth adds none. Two
        // chords need 3 pitches, and three or four chords need 4.
        QCOMPARE(pitches.size(), qMin(level->chordCount, 3) + 1);
        QCOMPARE(pitches.first().octave, TVCluChoDrill::startOctave);
        QVERIFY2(TVCluChoDrill::clusterStartNotes().contains(pitches.first().noteName),
                 qPrintable(where));
        for (int p = 1; p < pitches.size(); ++p) {
            const TPitch &pitch = pitches.at(p);
            QVERIFY2(isClusterStep(pitches.at(p - 1), pitch), qPrintable(where));
            QVERIFY2(pitch.midiNumber() >= lowestMidi && pitch.midiNumber() <= highestMidi,
                     qPrintable(where));
            QVERIFY2(!isDoubleAccidental(pitch.noteName), qPrintable(where));
            // No earlier note may share both letter and octave, so C5 and C#5 can't stand in the
            // same chain.
            QCOMPARE(indexOfSameLetterAndOctave(pitches.mid(0, p), pitch), -1);
        }

        const Chords chords = eventChords(drill->questionEvents);
        // The starting note sounds alone before the chords, hence one more than the level's count.
        QCOMPARE(chords.size(), level->chordCount + 1);
        for (int k = 0; k < chords.size(); ++k) {
            QCOMPARE(chords.at(k).size(), k == 0 ? 1 : TVCluChoDrill::clusterChordSizes().at(k - 1));
            QCOMPARE(chords.at(k), drill->expectedChord(k));
        }
        QCOMPARE(drill->playEvents.size(), drill->questionEvents.size());
        if (level->chordCount == 4) {
            const QList<TPitch> &last = drill->lastChordPitches;
            // Collects the names of the shifted notes. The last chord is matched with the chain by
            // index: names must agree at each position, and the pitch differs by 0 or by 12
            // semitones up or down.
            QList<TNoteName> moved;
            for (int p = 0; p < last.size(); ++p) {
                const int shift = last.at(p).midiNumber() - pitches.at(p).midiNumber();
                QCOMPARE(last.at(p).noteName, pitches.at(p).noteName);
                if (shift == 0)
                    continue;
                QVERIFY2(qAbs(shift) == Music::SemitonesPerOctave, qPrintable(where));
                QVERIFY2(last.at(p).midiNumber() >= lowestMidi
                             && last.at(p).midiNumber() <= highestMidi,
                         qPrintable(where));
                QVERIFY2(!moved.contains(last.at(p).noteName), qPrintable(where));
                moved << last.at(p).noteName;
            }
            QVERIFY2(moved.size() == 2, qPrintable(where));
        } else {
            QVERIFY(drill->lastChordPitches.isEmpty());
        }

        QVERIFY(m_fixture->answerRightly());
        QCOMPARE(drill->isAnswerCorrect(), QString());
        QCOMPARE(drill->questionComplexScore.incorrect, 0);
        // The starting note is given, so it counts as expected but never as correct: with two
        // chords, 1 + 2 + 3 = 6 are expected and 5 can be correct.
        QCOMPARE(drill->questionComplexScore.correct, drill->questionComplexScore.expected - 1);
    }
}

// A stored count above four, which the level's check refuses, still gives
// four chords, and marking stops at the fourth.
void TestVCluChoDrill::countAboveFourBuildsAndMarksFourChords()
{
    m_level->chordCount = 5;
    seedRandom(5);
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(m_drill->chordCount, 4);
    QCOMPARE(eventChords(m_drill->questionEvents).size(), 5);
    // Generating has lowered the count to 4, so it is raised again to show that marking has a
    // limit of its own.
    m_drill->chordCount = 5;
    writeAnswer(m_drill->answerPart, {m_drill->expectedChord(0)});
    QCOMPARE(m_drill->isAnswerCorrect(), QStringLiteral("Incorrect."));
    // The starting note, then chords of 2, 3, 4 and 4 notes, 14 in all. With only the first bar
    // written, the other 13 count as incorrect.
    QCOMPARE(m_drill->questionComplexScore.expected, 1 + 2 + 3 + 4 + 4);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 2 + 3 + 4 + 4);
    QCOMPARE(m_drill->questionComplexScore.correct, 0);
}

// In each row expected is 1 + correct + incorrect, the 1 being the starting note. A missing note
// counts as incorrect and leaves expected at 6; a surplus note counts as incorrect and raises it
// to 7.
void TestVCluChoDrill::marking_data()
{
    QTest::addColumn<Chords>("bars");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");
    // The question: D5, then D5 C#5, then D5 C#5 B4.
    const TPitch d(TNN::nnD, 5);
    const TPitch cSharp(TNN::nnCsh, 5);
    const TPitch b(TNN::nnB, 4);
    // Sounds the same as C#5 but is spelled differently; the rows accept it, whereas the same name
    // an octave higher is wrong.
    const TPitch dFlat(TNN::nnDfl, 5);
    const TPitch cSharpHigh(TNN::nnCsh, 6);
    const TPitch e(TNN::nnE, 5);
    QTest::newRow("right") << Chords{{d}, {d, cSharp}, {d, cSharp, b}} << 6 << 5 << 0;
    QTest::newRow("notes in any order") << Chords{{d}, {cSharp, d}, {b, d, cSharp}} << 6 << 5 << 0;
    QTest::newRow("D flat for C sharp") << Chords{{d}, {d, dFlat}, {d, dFlat, b}} << 6 << 5 << 0;
    QTest::newRow("an octave higher") << Chords{{d}, {d, cSharpHigh}, {d, cSharp, b}} << 6 << 4 << 1;
    QTest::newRow("three notes for two") << Chords{{d}, {d, cSharp, b}, {d, cSharp, b}} << 7 << 5 << 1;
    QTest::newRow("one note for two") << Chords{{d}, {d}, {d, cSharp, b}} << 6 << 4 << 1;
    QTest::newRow("an extra note on top") << Chords{{d}, {d, cSharp}, {b, cSharp, d, e}} << 7 << 5 << 1;
    QTest::newRow("untouched staff") << Chords{{d}} << 6 << 0 << 5;
}

void TestVCluChoDrill::marking()
{
    QFETCH(Chords, bars);
    QFETCH(int, expected);
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    m_level->chordCount = 2;
    QCOMPARE(m_drill->generateQuestion(), QString());
    // Must follow generateQuestion, which fills the list with random pitches. With two chords
    // there is no separate last chord, so replacing this list fixes the whole expected answer.
    m_drill->chordPitches = {TPitch(TNN::nnD, 5), TPitch(TNN::nnCsh, 5), TPitch(TNN::nnB, 4)};
    writeAnswer(m_drill->answerPart, bars);
    QCOMPARE(m_drill->isAnswerCorrect(),
             incorrect > 0 ? QStringLiteral("Incorrect.") : QString());
    QCOMPARE(m_drill->questionComplexScore.expected, expected);
    QCOMPARE(m_drill->questionComplexScore.correct, correct);
    QCOMPARE(m_drill->questionComplexScore.incorrect, incorrect);
    // Marking also turns the staff into events, one chord for each bar written, so the untouched
    // staff gives just one.
    QCOMPARE(eventChords(m_drill->answerEvents).size(), bars.size());
}

void TestVCluChoDrill::resultPageHidesTheAnswerWhenRight()
{
    auto *drill = qobject_cast<TVCluChoDrill *>(m_fixture->drill.get());
    // A seeded level of two chords, which makes the three bars checked below.
    drill->setCurrentLevel(21402);
    seedRandom(7);
    QCOMPARE(drill->generateQuestion(), QString());
    // The same question is answered wrongly first and then rightly, so only the answer can change
    // the page.
    for (const bool right : {false, true}) {
        if (right)
            QVERIFY(m_fixture->answerRightly());
        else
            writeAnswer(drill->answerPart, {drill->expectedChord(0)});
        drill->assessAnswer();
        QCOMPARE(drill->answerCorrect, right);
        // Owns the page and deletes it at the end of each pass.
        QWidget parent;
        auto *page = qobject_cast<TResultForm *>(drill->createResultWidget(&parent));
        QVERIFY(page);
        QCOMPARE(page->minimumWidth(), 2 * 80 + 500);
        QCOMPARE(page->scoreTwoTop()->part(0)->measureCount(), 3);
        // The page itself is never shown, so isVisible would be false in both passes; isVisibleTo
        // tells whether the score would appear along with its page.
        QCOMPARE(page->scoreTwoBottom()->isVisibleTo(page), !right);
    }
}

KORVEL_TEST_MAIN(TestVCluChoDrill)
#include "tst_vcluchodrill.moc"
