/*
 * Tests the note recognition drill from drawing a question to showing its result. Random questions
 * are drawn in quantity from fixed seeds and compared with rules or with a full list of possible
 * chords, so both wrong and absent ones show up. Marking and the result page skip the drawing:
 * setQuestion() places a known chord in the drill, the test fills in answerNote, and
 * assessAnswer() has to run before its texts or the page are looked at. Fixture, drill and level
 * are renewed for each data row, with a tenor as the user.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "core/skincolours.h"
#include "data/session/user.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationnote.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/voiceuser.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/pitch/vnotrecdrill.h"
#include "topics/pitch/vnotreclevel.h"
#include "topics/pitch/vnotrectopic.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

using L = TVNotRecLevel;
using N = TNoteNameClass;
using Shape = QList<int>;

// Far more draws than a level has targets or a narrow range has chords, so that each turns up.
// With fixed seeds the outcome is the same from run to run.
constexpr int questionsPerLevel = 200;
// The tenor's C4 to A5 of the program's octaves.
constexpr int tenorLow = 48;
// In these octaves the MIDI number is octave times 12 plus the semitone above C: C4 is 48 and A5
// is 60 + 9 = 69, which makes a range of 21 semitones.
constexpr int tenorHigh = 69;

QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes)
        numbers << note.noteNum;
    return numbers;
}

// The semitones of each note above the lowest.
Shape shapeOf(const QList<TMidiPlayNote> &notes)
{
    // Takes the first note as the lowest, so the list has to run from the bottom up. {64, 67, 72}
    // gives {0, 3, 8}. An empty list gives an empty shape, because first() is called inside the
    // loop alone.
    Shape shape;
    for (const TMidiPlayNote &note : notes)
        shape << note.noteNum - notes.first().noteNum;
    return shape;
}

// The triads by their semitones above the bottom note, indexed like the
// level's chord types.
const QList<Shape> triadShapes{{0, 4, 7}, {0, 3, 8}, {0, 5, 9}, {0, 3, 7}, {0, 4, 9}, {0, 5, 8}};

// The index of the root in each triad: root positions at the bottom, first
// inversions at the top, second inversions in the middle.
const QList<int> tonicIndexes{0, 2, 1, 0, 2, 1};

// Builds a chord that can be compared with the drill's questionNotes. The numbers have to run from
// the bottom up, because target indexes count from the lowest note.
QList<TMidiPlayNote> chordOf(const QList<int> &numbers)
{
    QList<TMidiPlayNote> notes;
    for (const int number : numbers)
        appendMidiNumberNote(notes, number, 2, 0, true);
    arrangeNotes(notes, false, true, 2);
    return notes;
}

// Looks at the first event of the first voice in the first measure, where a block chord stands as
// one event with several notes. An index past those notes gives null, which the tests check before
// they use the note.
const TNotationNote *chordNote(const TNotation *score, int index)
{
    const TNotationEvent *event = score->part(0)->measureAt(0)->voiceAt(0)->event(0);
    return index < event->noteCount() ? event->note(index) : nullptr;
}

} // namespace

// Note recognition's questions and marking: every seeded level's chords in
// the voice range with their asked notes, the chords a narrow range holds,
// the levels that leave nothing to ask (which get a reason in place of a
// question), the marking of a sung note and the result page.
class TestVNotRecDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void seededQuestions();
    void chordsTheRangeHolds_data();
    void chordsTheRangeHolds();
    void levelsWithNothingToAskFail_data();
    void levelsWithNothingToAskFail();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();

private:
    // The question: the chord's MIDI numbers and the index of the note to
    // sing, with the explanation of the chord's size.
    void setQuestion(const QList<int> &chord, int target);

    // Declared before the fixture and so destroyed after it.
    TemporaryHome m_home;
    std::unique_ptr<TopicFixture> m_fixture;
    // This pointer and the next lead into m_fixture, and init() renews them together with it.
    TVNotRecDrill *m_drill = nullptr;
    TVNotRecLevel *m_level = nullptr;
};

void TestVNotRecDrill::initTestCase()
{
    QVERIFY(m_home.isValid());
}

void TestVNotRecDrill::init()
{
    // Qt Test calls init() before each data row as well, so a row can change the level freely
    // without the next one seeing it.
    m_fixture = std::make_unique<TopicFixture>(TVNotRecTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_drill = qobject_cast<TVNotRecDrill *>(m_fixture->drill.get());
    m_level = qobject_cast<TVNotRecLevel *>(m_fixture->level.get());
    QVERIFY(m_drill && m_level);
    m_drill->setUser(userWithVoiceRange(tenorLow, tenorHigh));
    // The seed is the first character of the test function's name. The rows of one function
    // therefore start from the same random sequence, and a failure repeats when the test is run
    // again.
    seedRandom(quint32(QTest::currentTestFunction()[0]));
}

// Places a question in the drill without a random draw. target counts from 0 at the bottom. The
// explanation names the upper or top note whatever the target is, so it fits index 1 of two notes
// and index 2 of three, which the callers use.
void TestVNotRecDrill::setQuestion(const QList<int> &chord, int target)
{
    m_drill->questionNotes = chordOf(chord);
    m_drill->targetIndex = target;
    m_drill->targetNote = m_drill->questionNotes.at(target);
    m_drill->explanationText = chord.size() == 2
        ? QStringLiteral("You needed to sing the UPPER of the two notes.")
        : QStringLiteral("You needed to sing the TOP note of the chord.");
}

// Every seeded level, read in one batch with the student's voice range,
// asks block chords of its sizes and triads inside the range, and names
// one of the level's notes, the tonic by the triad's position.
void TestVNotRecDrill::seededQuestions()
{
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    QCOMPARE(m_fixture->seededLevels.count(), 6);
    // The kind of note asked for is recovered from the question text, so the keys have to match it
    // exactly, down to the full stop after TONIC.
    const QMap<QString, int> threeNoteTargets{{"The TOP note", L::TopNote},
                                              {"The MIDDLE note", L::MiddleNote},
                                              {"The BOTTOM note", L::BottomNote},
                                              {"The TONIC note.", L::TonicNote}};
    const QMap<QString, int> twoNoteTargets{{"The UPPER note", L::UpperNote},
                                            {"The LOWER note", L::LowerNote}};
    for (TTopicLevel *topicLevel : m_drill->topicLevels) {
        auto *level = qobject_cast<TVNotRecLevel *>(topicLevel);
        QVERIFY(level);
        // The seeded level has taken on the tenor range that init() gave to the user.
        QCOMPARE(level->startNoteRange.range.bottom.midiNumber(), tenorLow);
        QCOMPARE(level->startNoteRange.range.top.midiNumber(), tenorHigh);
        m_drill->setCurrentLevel(level->levelDefNum);
        // Seeded again per level, so its questions do not depend on how many were drawn for the
        // levels before it.
        seedRandom(quint32(level->levelDefNum));
        QSet<int> asked;
        for (int i = 0; i < questionsPerLevel; ++i) {
            QCOMPARE(m_drill->generateQuestion(), QString());
            const QList<TMidiPlayNote> &chord = m_drill->questionNotes;
            const QString where = QStringLiteral("level %1 question %2: %3")
                                      .arg(level->levelDefNum)
                                      .arg(i)
                                      .arg(notesToMusicString(chord, true));
            for (const int note : midiNumbers(chord))
                QVERIFY2(note >= tenorLow && note <= tenorHigh, qPrintable(where));
            // One block chord: every note with the next but the last.
            for (int n = 0; n < chord.size(); ++n)
                QCOMPARE(chord.at(n).duration, n + 1 < chord.size() ? 0 : 2);
            const Shape shape = shapeOf(chord);
            if (chord.size() == 2) {
                QVERIFY2(level->questionTypes[L::TwoNoteChords], qPrintable(where));
                // From a minor third to an octave.
                QVERIFY2(shape.last() >= 3 && shape.last() <= 12, qPrintable(where));
                QVERIFY2(twoNoteTargets.contains(m_drill->questionText), qPrintable(where));
                const int target = twoNoteTargets.value(m_drill->questionText);
                QVERIFY2(level->twoNoteTargets[target], qPrintable(where));
                QCOMPARE(m_drill->targetIndex, target == L::UpperNote ? 1 : 0);
                asked.insert(target);
            } else {
                QCOMPARE(chord.size(), 3);
                QVERIFY2(level->questionTypes[L::ThreeNoteChords], qPrintable(where));
                // A shape that is none of the six triads gives -1, and the check after it stops
                // there before type is used as an index.
                const int type = triadShapes.indexOf(shape);
                QVERIFY2(type >= 0 && level->chordTypes[type], qPrintable(where));
                QVERIFY2(threeNoteTargets.contains(m_drill->questionText), qPrintable(where));
                const int target = threeNoteTargets.value(m_drill->questionText);
                QVERIFY2(level->threeNoteTargets[target], qPrintable(where));
                // Top, middle and bottom are targets 0, 1 and 2, while the notes count from the
                // bottom, so {2, 1, 0} turns one into the other. The tonic depends on the position
                // of the triad: in {0, 3, 8} the root is the upper note, index 2.
                const int index = target == L::TonicNote ? tonicIndexes.at(type)
                                                         : QList<int>{2, 1, 0}.at(target);
                QCOMPARE(m_drill->targetIndex, index);
                // The offset of 10 keeps these apart from the two-note targets, whose indexes also
                // start at 0, within the one set.
                asked.insert(10 + target);
            }
            QCOMPARE(m_drill->targetNote, chord.at(m_drill->targetIndex));
            QCOMPARE(m_drill->spellSharps, noteListSpelling(chord, m_drill->spellSharps));
            // Spelt from the bottom note as easily as the pitches allow.
            for (bool sharps : {true, false}) {
                // Spells the chord from its bottom note, named once with sharps and once with
                // flats; the drill's spelling may not be harder to read than either. Equal cost
                // passes, as when the bottom note is a natural and both names agree.
                TPitch bottom;
                bottom.setFromMidi(chord.first().noteNum, sharps);
                QList<TMidiPlayNote> respelt = chord;
                transposeNotesToStart(respelt, bottom);
                QVERIFY2(accidentalReadingCost(chord) <= accidentalReadingCost(respelt),
                         qPrintable(where + QStringLiteral(" against ") + notesToMusicString(respelt, true)));
            }
        }
        // Every note the level may ask for was asked.
        int targets = 0;
        // A true flag adds 1, and a chord size that is off adds nothing whatever its target flags
        // say. A level with two-note chords alone and both targets on has to reach 2.
        for (const bool flag : level->twoNoteTargets)
            targets += level->questionTypes[L::TwoNoteChords] && flag;
        for (const bool flag : level->threeNoteTargets)
            targets += level->questionTypes[L::ThreeNoteChords] && flag;
        QCOMPARE(asked.size(), targets);
    }
}

// chordType is -1 in the two-note rows, which use no triad. The lists are complete: between 0 and
// 4, for example, {0, 3} and {0, 4} would fit by width but contain MIDI 0, which leaves {1, 4}.
void TestVNotRecDrill::chordsTheRangeHolds_data()
{
    QTest::addColumn<bool>("threeNotes");
    QTest::addColumn<int>("chordType");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QList<QList<int>>>("chords");

    // The notes are at least 3 semitones apart, so 60 can go with 63 or 64, and 61 with 64.
    QTest::newRow("two notes in a major third")
        << false << -1 << 60 << 64 << QList<QList<int>>{{60, 63}, {60, 64}, {61, 64}};
    // {0, 5, 8} is as wide as the range, 8 semitones, so it fits on 60 alone.
    QTest::newRow("a minor second inversion in a minor sixth")
        << true << int(L::MinorSecondInversion) << 60 << 68 << QList<QList<int>>{{60, 65, 68}};
    // MIDI 0 stands for nothing sung: no chord note is asked there.
    QTest::newRow("two notes down to MIDI 0") << false << -1 << 0 << 4
                                              << QList<QList<int>>{{1, 4}};
    // {0, 4, 7} needs 7 of the 8 semitones, which leaves room for two bottom notes, 60 and 61.
    QTest::newRow("a major triad in a fifth and a semitone")
        << true << int(L::MajorRoot) << 60 << 68 << QList<QList<int>>{{60, 64, 67}, {61, 65, 68}};
}

void TestVNotRecDrill::chordsTheRangeHolds()
{
    QFETCH(bool, threeNotes);
    QFETCH(int, chordType);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QList<QList<int>>, chords);

    // The first flag is for two-note chords and the second for three-note chords, so one size is
    // on at a time.
    m_level->questionTypes = {!threeNotes, threeNotes};
    m_level->twoNoteTargets = {true, true};
    m_level->threeNoteTargets = {true, true, true, true};
    // The exact comparison at the end relies on the other triad types being off in the fixture's
    // level: {0, 4, 7} would fit between 60 and 68 as well.
    if (chordType >= 0)
        m_level->chordTypes[chordType] = true;
    // A custom range takes its ends from the level, so the tenor range of the user plays no part
    // here.
    m_level->startNoteRange.range.rangeType = TPitchRange::Custom;
    m_level->startNoteRange.range.bottom.setFromMidi(low, true);
    m_level->startNoteRange.range.top.setFromMidi(high, true);
    QSet<QList<int>> asked;
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        asked.insert(midiNumbers(m_drill->questionNotes));
    }
    // Equality of the sets works both ways: a chord that is not listed fails, and so does a listed
    // chord that did not come up.
    QCOMPARE(asked, QSet<QList<int>>(chords.cbegin(), chords.cend()));
}

// Each failing row breaks one condition and names the reason expected for it. An empty failure
// means that a question has to be made.
void TestVNotRecDrill::levelsWithNothingToAskFail_data()
{
    QTest::addColumn<QList<bool>>("types");
    QTest::addColumn<bool>("twoTargets");
    QTest::addColumn<bool>("triads");
    QTest::addColumn<bool>("threeTargets");
    QTest::addColumn<int>("voiceSemitones");
    QTest::addColumn<QString>("failure");

    const QString unfit = QStringLiteral("Unable to fit a chord in the range.");
    QTest::newRow("no chord size") << QList<bool>{false, false} << true << true << true << 21
                                   << "There is no chord size to choose from.";
    QTest::newRow("two notes, none asked for") << QList<bool>{true, false} << false << true
                                               << true << 21
                                               << "There is no chord note to ask for.";
    QTest::newRow("triads, none asked for") << QList<bool>{false, true} << true << true << false
                                            << 21 << "There is no chord note to ask for.";
    QTest::newRow("no triad") << QList<bool>{false, true} << true << false << true << 21
                              << "There is no triad to choose from.";
    // The major triad in root position reaches 7 semitones, more than the 5 of this voice.
    QTest::newRow("triads in a voice of five semitones")
        << QList<bool>{false, true} << true << true << true << 5 << unfit;
    // The narrowest two-note chord takes 3 semitones, one more than there are.
    QTest::newRow("two notes in a voice of two semitones")
        << QList<bool>{true, false} << true << true << true << 2 << unfit;
    // Both sizes: the two-note chords that fit are asked.
    QTest::newRow("both sizes in a voice of five semitones")
        << QList<bool>{true, true} << true << true << true << 5 << QString();
}

// A level no check let through still gets a reason for the runner to
// report, at once, in place of a search without end.
void TestVNotRecDrill::levelsWithNothingToAskFail()
{
    QFETCH(QList<bool>, types);
    QFETCH(bool, twoTargets);
    QFETCH(bool, triads);
    QFETCH(bool, threeTargets);
    QFETCH(int, voiceSemitones);
    QFETCH(QString, failure);

    m_level->questionTypes = {types.at(0), types.at(1)};
    // One target per size will do: the flag decides between a single note to ask for and none.
    m_level->twoNoteTargets = {twoTargets, false};
    m_level->chordTypes[L::MajorRoot] = triads;
    m_level->threeNoteTargets = {threeTargets, false, false, false};
    // The voice reaches up from MIDI 60. The user has to be set before userVoiceRange() is passed
    // on to the level below.
    m_drill->setUser(userWithVoiceRange(60, 60 + voiceSemitones));
    m_level->startNoteRange.range.rangeType = TPitchRange::Vocal;
    m_level->setVoiceRange(m_drill->userVoiceRange());
    // Repeated because the row with both sizes leaves a choice: a single try could settle on two
    // notes at once and hide what happens when the triad is considered.
    for (int i = 0; i < 20; ++i) {
        TTaskResult result;
        const bool made = m_drill->newQuestion(result);
        QCOMPARE(made, failure.isEmpty());
        if (made) {
            // Five semitones hold no triad, so a question that was made has two notes.
            QCOMPARE(m_drill->questionNotes.size(), 2);
            continue;
        }
        QCOMPARE(result.fullText().contains(failure), true);
        // A failed attempt leaves no notes or text of a half-made question behind.
        QVERIFY(m_drill->questionNotes.isEmpty());
        QVERIFY(m_drill->questionText.isEmpty());
    }
}

// sungName and sungOctave are the answer, and shownName is the name it should bear in answerNotes
// after marking. An empty message stands for a right answer.
void TestVNotRecDrill::marking_data()
{
    QTest::addColumn<QList<int>>("chord");
    QTest::addColumn<int>("target");
    QTest::addColumn<TNoteName>("sungName");
    QTest::addColumn<int>("sungOctave");
    QTest::addColumn<QString>("message");
    QTest::addColumn<TNoteName>("shownName");

    // This tail and the next begin with two spaces because they follow a sentence about the note
    // that was sung.
    const QString top = QStringLiteral("  You needed to sing the TOP note of the chord.  The note "
                                       "has been highlighted.");
    const QString upper = QStringLiteral("  You needed to sing the UPPER of the two notes.  The "
                                         "note has been highlighted.");
    const QList<int> cMajor{60, 64, 67};
    QTest::newRow("the top") << cMajor << 2 << TNoteName(N::nnG) << 5 << QString()
                             << TNoteName(N::nnG);
    // A double flat in octave 5 is 69 - 2 = 67, the same key as G, so it counts as right and is
    // shown as G.
    QTest::newRow("the top, spelled otherwise") << cMajor << 2 << TNoteName(N::nnAflfl) << 5
                                                << QString() << TNoteName(N::nnG);
    QTest::newRow("the top an octave low")
        << cMajor << 2 << TNoteName(N::nnG) << 4
        << "You sang the correct note, but in the wrong octave!" + top << TNoteName(N::nnG);
    // F flat in octave 5 is 65 - 1 = 64, the chord's E.
    QTest::newRow("the middle") << cMajor << 2 << TNoteName(N::nnFfl) << 5
                                << "You sang the middle note." + top << TNoteName(N::nnE);
    QTest::newRow("the middle an octave up")
        << cMajor << 2 << TNoteName(N::nnE) << 6 << "You sang the middle note, in the wrong octave."
        + top << TNoteName(N::nnE);
    // B sharp keeps the octave number of its B: octave 4 gives 48 + 11 + 1 = 60, the bottom C of
    // the chord.
    QTest::newRow("the bottom, spelled B sharp") << cMajor << 2 << TNoteName(N::nnBsh) << 4
                                                 << "You sang the bottom note." + top
                                                 << TNoteName(N::nnC);
    QTest::newRow("the bottom an octave up")
        << cMajor << 2 << TNoteName(N::nnC) << 6 << "You sang the bottom note, in the wrong octave."
        + top << TNoteName(N::nnC);
    // D matches no chord note in any octave, so it keeps the name it was sung with.
    QTest::newRow("not in the chord") << cMajor << 2 << TNoteName(N::nnD) << 5
                                      << "The note you sang was not in the chord." + top
                                      << TNoteName(N::nnD);
    QTest::newRow("the upper an octave low") << QList<int>{60, 64} << 1 << TNoteName(N::nnE) << 4
                                             << "You sang the correct note, but in the wrong "
                                                "octave!" + upper
                                             << TNoteName(N::nnE);
    QTest::newRow("the lower") << QList<int>{60, 64} << 1 << TNoteName(N::nnC) << 5
                               << "You sang the lower note." + upper << TNoteName(N::nnC);
    QTest::newRow("the lower an octave low")
        << QList<int>{60, 64} << 1 << TNoteName(N::nnC) << 4
        << "You sang the lower note, in the wrong octave." + upper << TNoteName(N::nnC);
    QTest::newRow("nothing sung, not read as C") << cMajor << 2 << TNoteName(N::nnNone) << 0
                                                 << "Answer not selected." << TNoteName(N::nnNone);
}

void TestVNotRecDrill::marking()
{
    QFETCH(QList<int>, chord);
    QFETCH(int, target);
    QFETCH(TNoteName, sungName);
    QFETCH(int, sungOctave);
    QFETCH(QString, message);
    QFETCH(TNoteName, shownName);

    setQuestion(chord, target);
    // With nothing sung, answerNote is left as the new drill has it.
    if (sungName != N::nnNone)
        m_drill->answerNote.setPitch(sungName, sungOctave);
    // Copied before the marking, so a change that assessAnswer() made to the number would be
    // noticed.
    const int sung = m_drill->answerNote.noteNum;
    m_drill->assessAnswer();
    QCOMPARE(m_drill->assessmentText, message);
    QCOMPARE(m_drill->answerCorrect, message.isEmpty());
    if (shownName == N::nnNone) {
        QVERIFY(m_drill->answerNotes.isEmpty());
        return;
    }
    // Shown as the chord note it matches, sounding as sung.
    QCOMPARE(m_drill->answerNotes.size(), 1);
    QCOMPARE(m_drill->answerNotes.first().noteName, shownName);
    QCOMPARE(m_drill->answerNotes.first().noteNum, sung);
    // Checks that name and octave still agree with the number after renaming. B sharp in octave 4,
    // shown as C, has to move to octave 5: C in octave 4 would come to 48 and not 60.
    QCOMPARE(m_drill->answerNotes.first().pitch().midiNumber(), sung);
}

void TestVNotRecDrill::resultPage_data()
{
    // 67 is the G that was asked for, 64 is the chord's E, and 0 stands for no answer.
    QTest::addColumn<int>("sung");
    QTest::newRow("right") << 67;
    QTest::newRow("the middle") << 64;
    QTest::newRow("nothing sung") << 0;
}

// The chord above with the note to sing highlighted green; a wrong answer
// below with the sung note highlighted red, an empty staff when nothing
// was sung; the replay of the recorded singing offered.
void TestVNotRecDrill::resultPage()
{
    QFETCH(int, sung);
    setQuestion({60, 64, 67}, 2);
    if (sung > 0) {
        TPitch pitch;
        pitch.setFromMidi(sung, true);
        m_drill->answerNote.setPitch(pitch);
    }
    // The page shows the outcome of the marking, so this comes before createResultWidget().
    m_drill->assessAnswer();
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    TNotation *top = page->scoreTwoTop();
    QCOMPARE(top->justified, TNotationJustification::SingleMiddle);
    QCOMPARE(top->highlightColour, skinColour(QStringLiteral("green")));
    for (int index = 0; index < 3; ++index) {
        const TNotationNote *note = chordNote(top, index);
        QVERIFY(note);
        QCOMPARE(note->highlighted, index == 2);
    }
    QCOMPARE(chordNote(top, 2)->currentColour, skinColour(QStringLiteral("green")));
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Question"));
    // The parent is not shown, so isVisible() would be false in any case; isVisibleTo() tells
    // whether the staff would appear along with the page. It is hidden for the right answer alone.
    QCOMPARE(page->scoreTwoBottom()->isVisibleTo(page), sung != 67);
    TNotation *bottom = page->scoreTwoBottom();
    QList<TMidiPlayNote> shown;
    bottom->part(0)->voiceMusicEvents(shown, 0);
    // A staff without an answer may give no event at all or one without a pitch, and both pass.
    if (sung == 0) {
        QVERIFY(shown.isEmpty() || !shown.first().isPitched());
    } else {
        // This branch also runs for the right answer: its lower staff is hidden but still holds
        // the sung note, in red.
        QCOMPARE(midiNumbers(shown), QList<int>{sung});
        QVERIFY(chordNote(bottom, 0)->highlighted);
        QCOMPARE(chordNote(bottom, 0)->currentColour, skinColour(QStringLiteral("red")));
    }
    QCOMPARE(page->scoreTwoBottomCaption()->text(), QStringLiteral("Your answer"));
    QVERIFY(page->replaySingingButton()->isVisibleTo(page));
    // The drill's own chord stays the block chord that was asked.
    QCOMPARE(m_drill->questionNotes, chordOf({60, 64, 67}));
}

// resultPage() builds widgets, so this test needs an application with a GUI.
KORVEL_TEST_MAIN(TestVNotRecDrill)
#include "tst_vnotrecdrill.moc"
