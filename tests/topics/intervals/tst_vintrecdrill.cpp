/*
 * Draws questions from seeded and hand-made levels with a fixed random seed and checks the notes,
 * the marking and the result page without the question form. The seed database, with its melodies
 * and time signatures, is loaded once for the whole run. Before each test init() makes a new drill
 * and clears m_level. The drill is given the level by address, so a test may still change the
 * level after setting it and before drawing.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/seeddatabase.h"
#include "support/notationnotes.h"
#include "support/syllabuslevelrows.h"
#include "theory/generators/melody/melinterval.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melodydataloader.h"
#include "theory/generators/melody/melodyintervalloader.h"
#include "notation/model/notationpart.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesigdata.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintreclevel.h"
#include "topics/intervals/vintrectopic.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using I = TIntervalNameClass;
using Entries = QList<TLevelIntervalItem>;

constexpr int questionsPerLevel = 200;
// MIDI number 60 is C5 in this naming, so C4 to C6 runs from 48 to 72, both ends included.
constexpr int lowestNote = 48;  // C4
constexpr int highestNote = 72; // C6

int midiOf(const TMidiPlayNote &note)
{
    return note.pitch().midiNumber();
}

// The interval as spelled from the lower to the upper note.
TIntervalNameClass::Type spelledInterval(const TMidiPlayNote &a, const TMidiPlayNote &b)
{
    // The order of playing does not matter: G5 down to C5 gives the same fifth as C5 up to G5. For
    // two equal pitches a is taken as the lower.
    const bool aLower = midiOf(a) <= midiOf(b);
    const TPitch low = (aLower ? a : b).pitch();
    const TPitch high = (aLower ? b : a).pitch();
    return intervalBetweenNotes(low.noteName, high.noteName, low.octave, high.octave);
}

// Only the two tritones accept more than one spelling: C to F sharp and C to G flat both span 6
// semitones and both pass. Any other interval must match exactly, so C to D sharp does not pass
// for a minor third.
bool sameInterval(TIntervalNameClass::Type spelled, TIntervalNameClass::Type asked)
{
    if (asked == I::intTritone)
        return spelled == I::intAug4 || spelled == I::intDim5;
    if (asked == I::intCompTritone)
        return spelled == I::intAug11 || spelled == I::intDim12;
    return spelled == asked;
}

} // namespace

// Lets a list of entries be a test data column, as in aloneQuestions_data(). The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TLevelIntervalItem)

class TestVIntRecDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void aloneQuestions_data();
    void aloneQuestions();
    void startingNotesLeaveRoomForTheInterval_data();
    void startingNotesLeaveRoomForTheInterval();
    void melodyLevelWithoutMelodicEntriesFails();
    void compoundIntervalInAMelody();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();
    void resultPageShowsThePlayedNotes_data();
    void resultPageShowsThePlayedNotes();

private:
    // A drill asking the custom level.
    void useLevel(const Entries &entries, bool melody = false);

    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<TVIntRecDrill> m_drill;
    TVIntRecLevel m_level;
};

void TestVIntRecDrill::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    // If a check in initTestCase() fails, Qt Test runs none of the test functions, so they may
    // rely on the database being there.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
    int count = 0;
    QCOMPARE(loadMelodyData(m_seed->database(), count), QStringList());
    QCOMPARE(loadMelodyIntervals(melodicIntervals(), m_seed->database(), count), QString());
}

void TestVIntRecDrill::cleanupTestCase()
{
    m_drill.reset();
    m_seed.reset();
}

void TestVIntRecDrill::init()
{
    // Qt Test calls init() before each data row too, so nothing a drill keeps from one row's
    // questions reaches the next.
    m_drill = std::make_unique<TVIntRecDrill>(&TVIntRecTopic::instance(), nullptr);
    m_level.intervals.entries.clear();
    m_level.melody = m_level.melodyStart = m_level.melodyEnd = false;
    m_level.startNoteRange.fixedStart = false;
    m_level.controllers = TLevelControllers();
}

// A melody level made here asks at the start of the melody only; compoundIntervalInAMelody() turns
// on the end itself after this call.
void TestVIntRecDrill::useLevel(const Entries &entries, bool melody)
{
    m_level.intervals.entries = entries;
    m_level.melody = melody;
    m_level.melodyStart = melody;
    m_drill->setTopicLevel(&m_level, {});
}

void TestVIntRecDrill::seededQuestions_data()
{
    // Exactly 11 levels must match, so a level added to or dropped from the seed data fails here
    // and does not change the coverage unnoticed. resultPageShowsThePlayedNotes_data() uses the
    // same rows.
    QVERIFY(addSyllabusLevelRows(m_seed->database(), kDefaultSyllabus, QStringLiteral("TOPIC_NUM = 202"))
            == 11);
}

// Every syllabus level: the two notes are spelled as the drawn interval, lie
// in C4..C6 and go the drawn way; in a melody they are its first or last two.
void TestVIntRecDrill::seededQuestions()
{
    QFETCH(int, levelDefNum);
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, 202, QStringLiteral("V_INTREC"));
    TTaskResult result;
    // execute() has to come before read(), which takes the level's data from the batch.
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    TVIntRecLevel level;
    level.levelDefNum = levelDefNum;
    QVERIFY2(level.read(result, batch, QStringLiteral("V_INTREC"), TPitchRange()),
             qPrintable(result.fullText()));
    m_drill->setTopicLevel(&level, {});
    // Seeding with the level number repeats the same questions on every run, so a reported
    // question can be found again.
    seedRandom(quint32(levelDefNum));
    QSet<int> contexts;
    for (int i = 0; i < questionsPerLevel; ++i) {
        const QString error = m_drill->generateQuestion();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QList<TMidiPlayNote> &notes = m_drill->questionNotes;
        QCOMPARE(notes.size(), 2);
        const TIntervalNameClass::Type asked = m_drill->questionInterval;
        const QString where = QStringLiteral("question %1: %2 %3 %4")
                                  .arg(i)
                                  .arg(intervalName(asked), notes.at(0).musicStringText(),
                                       notes.at(1).musicStringText());
        QVERIFY2(sameInterval(spelledInterval(notes.at(0), notes.at(1)), asked),
                 qPrintable(where));
        // Spelling and sound are checked apart: a tritone may be spelled in two ways but must
        // still span 6 semitones.
        QCOMPARE(qAbs(midiOf(notes.at(1)) - midiOf(notes.at(0))), intervalSemitones(asked));
        for (const TMidiPlayNote &note : notes)
            QVERIFY2(midiOf(note) >= lowestNote && midiOf(note) <= highestNote,
                     qPrintable(where));
        const bool down = m_drill->questionDirection == TDirectionClass::dirDown;
        // A unison goes neither up nor down, so its two equal pitches are left out of the
        // direction check.
        if (asked != I::intUnison)
            QVERIFY2(down ? midiOf(notes.at(1)) < midiOf(notes.at(0))
                          : midiOf(notes.at(1)) > midiOf(notes.at(0)),
                     qPrintable(where));
        // Rebuilds the entry the question must have come from. Direction counts only when the
        // notes are played one after the other: a falling fifth has to be in the level as
        // Descending, a fifth struck together as Harmonic.
        const int group = !m_drill->questionPlayMelodic ? TLevelIntervalGroup::Harmonic
                          : down                        ? TLevelIntervalGroup::Descending
                                                        : TLevelIntervalGroup::Ascending;
        QVERIFY2(level.intervals.entries.contains(TLevelIntervalItem(group, asked)),
                 qPrintable(where));
        contexts.insert(m_drill->questionContext);
        if (level.melody) {
            const QList<TMidiPlayNote> &melody = m_drill->questionNotesPlay;
            QVERIFY(melody.size() > 2);
            const bool start = m_drill->questionContext == TVIntRecDrill::MelodyStart;
            // In a melody of 8 notes the start is notes 0 and 1, the end notes 6 and 7.
            const QList<TMidiPlayNote> ends =
                start ? melody.mid(0, 2) : melody.mid(melody.size() - 2);
            QCOMPARE(midiOf(ends.at(0)), midiOf(notes.at(0)));
            QCOMPARE(midiOf(ends.at(1)), midiOf(notes.at(1)));
            QVERIFY(!m_drill->melodyMessage.isEmpty());
        } else {
            QCOMPARE(m_drill->questionContext, int(TVIntRecDrill::Alone));
            QCOMPARE(m_drill->instructionText, QStringLiteral("Identify the interval."));
            // One after the other, or both together for a harmonic interval.
            QCOMPARE(m_drill->questionNotesPlay.size(), 2);
            QCOMPARE(m_drill->questionNotesPlay.first().duration,
                     m_drill->questionPlayMelodic ? 2 : 0);
        }
    }
    // One question shows only one end, so this waits for all 200: a melody level must have asked
    // at both ends at least once.
    if (level.melody)
        QCOMPARE(contexts, (QSet<int>{TVIntRecDrill::MelodyStart, TVIntRecDrill::MelodyEnd}));
}

// Two results do not follow from the entry's group alone. A harmonic unison is still played as two
// notes in turn, and a descending second is shown as separate notes while a descending fourth is
// shown as a chord. Direction is 1 for descending and 0 for the rest, harmonic entries included.
void TestVIntRecDrill::aloneQuestions_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<bool>("melodic");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("separate");
    QTest::newRow("harmonic third and fifth")
        << Entries{{3, I::intMin3}, {3, I::intPer5}} << false << 0 << false;
    QTest::newRow("harmonic unison") << Entries{{3, I::intUnison}} << true << 0 << false;
    QTest::newRow("descending second") << Entries{{2, I::intMaj2}} << true << 1 << true;
    QTest::newRow("descending fourth") << Entries{{2, I::intPer4}} << true << 1 << false;
    QTest::newRow("ascending second") << Entries{{1, I::intMaj2}} << true << 0 << false;
}

void TestVIntRecDrill::aloneQuestions()
{
    QFETCH(Entries, entries);
    QFETCH(bool, melodic);
    QFETCH(int, direction);
    QFETCH(bool, separate);
    useLevel(entries);
    seedRandom(7);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        QCOMPARE(m_drill->questionPlayMelodic, melodic);
        QCOMPARE(m_drill->questionDirection, direction);
        QCOMPARE(m_drill->questionNotesSeparate, separate);
        // Shown as two whole notes, or as one whole-note chord.
        QCOMPARE(m_drill->questionNotesShow.size(), 2);
        QCOMPARE(m_drill->questionNotesShow.first().duration, separate ? 1 : 0);
        QCOMPARE(m_drill->questionNotesShow.last().duration, 1);
        QCOMPARE(m_drill->questionNotesPlay.last().duration, 2);
        QCOMPARE(m_drill->octaveCount, 1);
    }
}

// A random start leaves room for the whole interval in C4..C6.
void TestVIntRecDrill::startingNotesLeaveRoomForTheInterval_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // A fifteenth is 24 semitones, the whole way from 48 to 72, so it has one possible start: 48
    // going up and 72 going down. In the other rows the farthest starts stay inside too: a fifth
    // up from 64 ends on 71, and a thirteenth down from 70 ends on 70 - 21 = 49.
    QTest::newRow("fifteenth up") << 1 << int(I::intPer15) << 48 << 48;
    QTest::newRow("fifteenth down") << 2 << int(I::intPer15) << 72 << 72;
    QTest::newRow("fifth up") << 1 << int(I::intPer5) << 48 << 64;
    QTest::newRow("fourteenth up") << 1 << int(I::intMaj14) << 48 << 48;
    QTest::newRow("thirteenth down") << 2 << int(I::intMaj13) << 70 << 72;
}

void TestVIntRecDrill::startingNotesLeaveRoomForTheInterval()
{
    QFETCH(int, group);
    QFETCH(int, interval);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    useLevel({{group, TIntervalNameClass::Type(interval)}, {group, I::intMin2}});
    seedRandom(3);
    QSet<int> starts;
    for (int i = 0; i < 400; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        if (m_drill->questionInterval != interval)
            continue;
        const int start = midiOf(m_drill->questionNotes.first());
        QVERIFY2(start >= lowest && start <= highest, qPrintable(QString::number(start)));
        starts.insert(start);
        // The fifth is expected to need one octave, the wider intervals of the other rows two.
        QCOMPARE(m_drill->octaveCount, 2 - int(interval == I::intPer5));
    }
    // Staying within the bounds is not enough: every note between them must have come up as a
    // start. For the fifth that is 64 - 48 + 1 = 17 different notes in the 400 draws.
    QCOMPARE(starts.size(), highest - lowest + 1);
}

void TestVIntRecDrill::melodyLevelWithoutMelodicEntriesFails()
{
    // Harmonic entries do not count for a melody, and neither does the ascending unison, so
    // nothing is left to draw. generateQuestion() then returns the error text; on success it
    // returns an empty string.
    useLevel({{3, I::intMin3}, {3, I::intPer5}, {1, I::intUnison}}, true);
    QCOMPARE(m_drill->generateQuestion(),
             QStringLiteral("TVIntRecDrill::generateQuestion: No intervals to select from."));
}

void TestVIntRecDrill::compoundIntervalInAMelody()
{
    // Stored data may hold one although the editor does not allow it.
    useLevel({{1, I::intMaj10}, {2, I::intMin9}}, true);
    m_level.melodyEnd = true;
    seedRandom(11);
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        const QList<TMidiPlayNote> &notes = m_drill->questionNotes;
        QVERIFY(sameInterval(spelledInterval(notes.at(0), notes.at(1)),
                             m_drill->questionInterval));
        // Each interval is in the level in one direction only, so the drawn interval alone tells
        // which way the notes must go.
        const bool up = m_drill->questionInterval == I::intMaj10;
        QCOMPARE(midiOf(notes.at(1)) > midiOf(notes.at(0)), up);
    }
}

void TestVIntRecDrill::marking_data()
{
    // chosen is a button's interval, or -1 for no button; played is a key's MIDI number, or 0 for
    // no key. An empty answerNotes means that no answer of the student's is to be shown, as for a
    // right answer or a missing one.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("played");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("answerInterval");
    QTest::addColumn<QList<int>>("answerNotes");
    // The question: C5 up to E5, a major third.
    QTest::newRow("right button") << int(I::intMaj3) << 0 << "" << int(I::intMaj3) << QList<int>{};
    // A button gives no note of its own, so the second note is worked out from the given one: 60 +
    // 3 = 63.
    QTest::newRow("wrong button")
        << int(I::intMin3) << 0 << "The interval was Major 3rd.  You selected Minor 3rd."
        << int(I::intMin3) << QList<int>{60, 63};
    QTest::newRow("right note") << -1 << 64 << "" << int(I::intMaj3) << QList<int>{};
    QTest::newRow("a third below")
        << -1 << 56 << "You entered the correct interval Major 3rd, but in the wrong direction."
        << int(I::intMaj3) << QList<int>{60, 56};
    // 76 lies 12 + 4 = 16 semitones above 60. The octave is not folded away, so this is a tenth
    // and not a third.
    QTest::newRow("an octave higher")
        << -1 << 76 << "The interval was Major 3rd.  You entered Major 10th." << int(I::intMaj10)
        << QList<int>{60, 76};
    QTest::newRow("nothing") << -1 << 0 << "Answer not fully entered." << -1 << QList<int>{};
}

void TestVIntRecDrill::marking()
{
    QFETCH(int, chosen);
    QFETCH(int, played);
    QFETCH(QString, expected);
    QFETCH(int, answerInterval);
    QFETCH(QList<int>, answerNotes);
    useLevel({{1, I::intMaj3}, {1, I::intMin3}});
    // Fixing the given note at C5 is what lets the rows name exact pitches.
    m_level.startNoteRange.fixedStart = true;
    m_level.startNoteRange.startNote = TPitch(TNoteNameClass::nnC, 5);
    seedRandom(1);
    // The loop has no limit on draws and ends only because the major third is one of the level's
    // entries, so it must stay among them.
    do {
        QCOMPARE(m_drill->generateQuestion(), QString());
    } while (m_drill->questionInterval != I::intMaj3);
    m_drill->answer.choice = chosen;
    if (played > 0)
        appendMidiNumberNote(m_drill->answer.notes, played, 1, 0, true);
    // Returns the message for the student, empty for a right answer. It also fills in
    // answerInterval and the answer's notes, so it has to run before the checks that follow.
    QCOMPARE(m_drill->isAnswerCorrect(), expected);
    QCOMPARE(int(m_drill->answerInterval), answerInterval);
    if (answerNotes.isEmpty()) {
        QVERIFY(m_drill->answerNotesShow.isEmpty() && m_drill->answerNotesPlay.isEmpty());
    } else {
        QCOMPARE(midiOf(m_drill->answerNotes.at(0)), answerNotes.at(0));
        QCOMPARE(midiOf(m_drill->answerNotes.at(1)), answerNotes.at(1));
        QCOMPARE(m_drill->answerNotesPlay.size(), 2);
        // A third below shows its two notes one after the other.
        QCOMPARE(m_drill->answerNotesSeparate, answerNotes.at(1) == 56);
    }
}

void TestVIntRecDrill::resultPage_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("bottomCaption");
    QTest::newRow("right") << int(I::intMaj3) << "";
    QTest::newRow("wrong") << int(I::intMin3) << "Your answer - Minor 3rd";
}

void TestVIntRecDrill::resultPage()
{
    QFETCH(int, chosen);
    QFETCH(QString, bottomCaption);
    useLevel({{1, I::intMaj3}, {1, I::intMin3}});
    seedRandom(5);
    do {
        QCOMPARE(m_drill->generateQuestion(), QString());
    } while (m_drill->questionInterval != I::intMaj3);
    m_drill->answer.choice = chosen;
    // assessAnswer() is not called in this test, so the outcome is stored by hand before the page
    // is made.
    m_drill->answerCorrect = m_drill->isAnswerCorrect().isEmpty();
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    page->resize(800, 600);
    // isVisible() is false for every widget in a window that is not shown, so the page must be
    // shown before the lower staff is checked.
    page->show();
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct answer - Major 3rd"));
    QCOMPARE(page->scoreTwoBottomCaption()->text(), bottomCaption);
    QCOMPARE(page->scoreTwoBottom()->isVisible(), !bottomCaption.isEmpty());
    QList<TMidiPlayNote> shown;
    page->scoreTwoTop()->part(0)->voiceMusicEvents(shown, 0);
    QCOMPARE(notePitches(shown).size(), 2);
    if (!bottomCaption.isEmpty()) {
        QList<TMidiPlayNote> answer;
        page->scoreTwoBottom()->part(0)->voiceMusicEvents(answer, 0);
        // The start is random here, so the wrong answer is checked by distance: a minor third puts
        // its upper note 3 semitones above the given one.
        QCOMPARE(midiOf(answer.last()), midiOf(m_drill->questionNotes.first()) + 3);
    }
    page->hide();
}

void TestVIntRecDrill::resultPageShowsThePlayedNotes_data()
{
    seededQuestions_data();
}

// Over every seeded level the result page's correct answer holds the
// pitches the question played, the interval alone or its melody.
void TestVIntRecDrill::resultPageShowsThePlayedNotes()
{
    QFETCH(int, levelDefNum);
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, 202, QStringLiteral("V_INTREC"));
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    TVIntRecLevel level;
    level.levelDefNum = levelDefNum;
    QVERIFY2(level.read(result, batch, QStringLiteral("V_INTREC"), TPitchRange()),
             qPrintable(result.fullText()));
    m_drill->setTopicLevel(&level, {});
    QWidget parent;
    seedRandom(quint32(levelDefNum) + 1);
    for (int i = 0; i < questionsPerLevel / 4; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        // No answer has been entered; the staff with the correct answer must be filled all the
        // same.
        m_drill->assessAnswer();
        auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
        QVERIFY(page);
        QList<int> shown;
        for (const QList<int> &part : struckPitches(*page->scoreTwoTop()))
            shown << part;
        QList<int> played;
        for (const TMidiPlayNote &note : m_drill->questionNotesPlay) {
            if (note.isPitched())
                played << note.noteNum;
        }
        // The page is read part by part and the question in playing order, so both lists are
        // sorted. The comparison then covers which pitches occur and how often, but not their
        // order.
        std::sort(shown.begin(), shown.end());
        std::sort(played.begin(), played.end());
        QCOMPARE(shown, played);
    }
}

KORVEL_TEST_MAIN(TestVIntRecDrill)
#include "tst_vintrecdrill.moc"
