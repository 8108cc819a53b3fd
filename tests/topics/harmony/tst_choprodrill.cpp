/*
 * Generates chord-progression and dictation questions with fixed random seeds and checks the
 * question, the marking and the result page against the level. For seeded levels each question
 * goes through questionProblem(), which holds its key, chords, cadences and sound against the
 * level, and is then answered rightly and marked. The other tests call open() for a new level, set
 * its element modes and harmony, seed the generator and only then ask for a question. To test
 * marking they start from a right answer, change one thing in the drill's answer and compare the
 * counts. The fixture and drill pointer are shared by these tests and replaced by each open().
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/levels/levelharmonytonality.h"
#include "data/topics/level.h"
#include "student/resultpagemobile.h"
#include "support/choprolevels.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/hardbvocab.h"
#include "theory/midifile/smfevent.h"
#include "theory/musicconstants.h"
#include "theory/notes/noteoperations.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/choprotopic.h"

#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int questionsPerLevel = 200;
// At most this share of questions, in percent, may find no progression.
constexpr int failedPercentBelow = 1;
// A key modulo this is its pitch class: 60 and 72 both give 0, the class of C.
constexpr int pitchClasses = Music::SemitonesPerOctave;
using ChoProLevels::neapolitanMajor;
using ChoProLevels::neapolitanMinor;

// The sounding note-ons of a MIDI file in order, by tick.
QMap<int, QList<int>> noteOnsByTick(const TSMF &file)
{
    // QMap keeps its ticks in ascending order, so firstKey() is the earliest tick at which
    // something sounds.
    QMap<int, QList<int>> ons;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // Velocity 0 makes a note-on the end of a note, so such events start nothing and are left
        // out.
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            ons[event.tick].append(event.firstData());
    }
    // Sorted from low to high, so chords compare equal whatever order their notes were written in,
    // and first() is the lowest note.
    for (QList<int> &chord : ons)
        std::sort(chord.begin(), chord.end());
    return ons;
}

// The chord numbers a question of the tonality may use.
QSet<int> allowedChords(const TChoProDrill &drill, const TLevelHarmonyTonality &item)
{
    QSet<int> allowed;
    // An advanced question may draw on the chords chosen for the tonality and on its extra
    // vocabulary, if it has one. A plain question is bound to the single vocabulary its generator
    // is using at the moment, so the set has to be built anew for each question.
    if (drill.advanced) {
        for (int chordNum : item.chords)
            allowed.insert(chordNum);
        if (const THar_DBVocab *extra = item.extraVocab()) {
            for (const THar_DBChord *chord : extra->chords)
                allowed.insert(chord->chordNum);
        }
    } else if (const THar_DBVocab *vocab = drill.generator.vocabulary()) {
        for (const THar_DBChord *chord : vocab->chords)
            allowed.insert(chord->chordNum);
    }
    return allowed;
}

// What is wrong with the drill's question against its level; empty when
// nothing.
QString questionProblem(const TChoProDrill &drill, const TChoProLevel &level)
{
    const TLevelHarmony &harmony = level.harmony;
    const TLevelHarmonyTonality *item = drill.tonality;
    // Tested first because everything below reads the level's settings for this tonality through
    // item.
    if (!item || item->tonality != drill.key.getKeyTonality())
        return QStringLiteral("the tonality is not the key's");
    // Key signatures are selected separately for each tonality, so the key is looked up in the
    // list of its own.
    if (!harmony.keySignatures.keys(drill.key.getKeyTonality()).contains(drill.key))
        return QStringLiteral("key %1 is not selected").arg(drill.key.name());
    if (!drill.advanced
        && !item->vocabGroups.contains(drill.generator.vocabulary()->vocabNum))
        return QStringLiteral("vocabulary %1 is not the level's")
            .arg(drill.generator.vocabulary()->vocabNum);
    const QSet<int> allowed = allowedChords(drill, *item);
    bool advancedChord = false;
    for (int i = 0; i < drill.chords.count(); ++i) {
        const THar_ChordSlot *slot = drill.chords.at(i);
        if (!slot->chord || !allowed.contains(slot->chord->chordNum))
            return QStringLiteral("chord %1 is not the level's").arg(slot->chord ? slot->chord->chordNum : 0);
        advancedChord = advancedChord || slot->chord->advanced;
        // A cadence is judged once, at the first chord of its sequence. Its later chords and the
        // sequences that are no cadence are passed over.
        if (!slot->cadence || !slot->firstInSequence || !slot->sequence)
            continue;
        // A cadence is final when its sequence reaches the end of the progression. In eight
        // chords, one of two chords starting at 6 gives 6 + 2 == 8 and must be among
        // finalCadences, while one starting at 2 gives 4 and must be among internalCadences.
        const bool last = i + slot->sequence->chords.count() == drill.chords.count();
        const QList<int> &cadences = last ? item->finalCadences : item->internalCadences;
        if (!cadences.contains(slot->sequence->seqNum))
            return QStringLiteral("cadence %1 is not among the level's").arg(slot->sequence->seqNum);
    }
    // Allowed chords are not enough for an advanced question: at least one of them has to be an
    // advanced chord itself.
    if (drill.advanced && !advancedChord)
        return QStringLiteral("no chromatic chord");

    // The key-setting chords, then the progression at the level's tempo.
    const TSMF &smf = drill.questionSmf;
    if (smf.tempo() != harmony.tempo)
        return QStringLiteral("tempo %1").arg(smf.tempo());
    const QMap<int, QList<int>> ons = noteOnsByTick(smf);
    QList<TMidiPlayNote> context;
    // The context is built a second time here for its length, which appendKeyContext() returns as
    // a negative number. The notes it adds to the list are not used.
    const int contextLength = -appendKeyContext(context, drill.key, harmony.startingPitch.value,
                                                true, TChoProDrill::keyContextDuration);
    // The prefix is in play ticks and the context in notation ticks. Each side is multiplied by
    // the other scale's whole note, which compares the two lengths without the rounding a division
    // would bring.
    if (smf.prefix() * Music::NotationTicksPerWhole != contextLength * Music::PlayTicksPerWhole)
        return QStringLiteral("the progression starts at %1").arg(smf.prefix());
    // The context ends on the tonic chord, a half note and a half-note rest.
    const QList<int> tonicChord = ons.value(smf.prefix() - Music::PlayTicksPerWhole);
    // The order of these tests matters: firstKey() needs a map with entries and first() a chord
    // with notes, and value() gives an empty list for a tick where nothing starts. The sorted
    // chord's first note is its lowest, so the tonic has to be in the bass, and the context has to
    // begin at tick 0.
    if (ons.isEmpty() || ons.firstKey() != 0 || tonicChord.isEmpty()
        || tonicChord.first() % pitchClasses != drill.key.tonicPitchClass())
        return QStringLiteral("the key context does not end on the tonic");
    QList<int> firstChord;
    for (int voice = 0; voice < TChoProLevel::voiceCount; ++voice)
        firstChord << drill.chords.first()->pitch(voice);
    // Sorted in the same way as the chords read from the file. Both are lists and not sets, so two
    // voices on one pitch have to be found twice.
    std::sort(firstChord.begin(), firstChord.end());
    if (ons.value(smf.prefix()) != firstChord)
        return QStringLiteral("the progression's first chord is not at the end of the context");
    return QString();
}

// The voice names of the instruction, from the soprano down.
QString enteredVoiceNames(const TChoProDrill &drill)
{
    QStringList names;
    // Voices are numbered from the bass up, so counting down puts the soprano first.
    for (int voice = TChoProLevel::voiceCount - 1; voice >= 0; --voice) {
        if (drill.isEntered(voice))
            names << TChoProLevel::elementName(voice);
    }
    // value(0) is an empty string when no voice is entered, which the caller takes as no names to
    // look for.
    if (names.size() <= 1)
        return names.value(0);
    // The last name is joined with "and" and the others with commas: Soprano, Tenor, Bass becomes
    // "Soprano, Tenor and Bass".
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}


// The position of the first chord of the number; -1 when there is none.
int positionOfChord(const TChoProDrill &drill, int chordNum)
{
    for (int i = 0; i < drill.chords.count(); ++i) {
        if (drill.chords.at(i)->chord && drill.chords.at(i)->chord->chordNum == chordNum)
            return i;
    }
    return -1;
}

} // namespace

// The chord-progression and part-dictation drill over the seed's harmony
// data and levels: every seeded level makes its questions from its own
// chords, vocabularies, cadences and keys, heard after the key-setting
// chords; the elements' modes and the instruction follow the level; the
// chords and the voices are marked position by position.
class TestChoProDrill : public QObject
{
    Q_OBJECT

private slots:
    void seededLevelsMakeTheirQuestions_data();
    void seededLevelsMakeTheirQuestions();
    void modesAndInstructions_data();
    void modesAndInstructions();
    void shownOrHiddenIsDrawnFairly();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();
    void generationFailureCarriesTheLog();

private:
    // A fixture of the topic over a new level set up by the caller, before
    // the questions.
    TChoProLevel *open(int topicNum);

    std::unique_ptr<TopicFixture> m_fixture;
    // Taken from the fixture, so it is good only until the next open(). The test over the seeded
    // levels has a fixture of its own and leaves both members alone.
    TChoProDrill *m_drill = nullptr;
};

void TestChoProDrill::seededLevelsMakeTheirQuestions_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The rows supply the level number and the topic that the test fetches. At least one is
    // required, or the test would have nothing to run on.
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM in (213, 219, 248, 249)"))
            > 0);
}

// The topic's levels read in one batch; the level of the row asked its
// questions, each made from the level, heard as the level asks, named in
// the instruction and marked right when answered rightly. Redrawn after a
// failed generation, a question rarely finds no progression.
void TestChoProDrill::seededLevelsMakeTheirQuestions()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    const std::unique_ptr<TopicFixture> fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(fixture);
    auto *drill = qobject_cast<TChoProDrill *>(fixture->drill.get());
    QVERIFY(drill);
    TChoProLevel *level = drill->choProLevel();
    QVERIFY(level);
    QCOMPARE(level->levelDefNum, levelDefNum);
    QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
    // The level's number is the seed, so a run repeats exactly and the question number in a
    // message leads back to the same question.
    seedRandom(quint32(levelDefNum));
    QStringList failures;
    for (int question = 0; question < questionsPerLevel; ++question) {
        const QString where = QStringLiteral("question %1: ").arg(question + 1);
        const QString failure = drill->generateQuestion();
        if (!failure.isEmpty()) {
            // Finding no progression is the one failure that is put up with and counted. A
            // different message ends the test at once.
            QVERIFY2(failure.startsWith(QStringLiteral(
                         "TChoProDrill.generateQuestion: Unable to generate progression\n")),
                     qPrintable(where + failure));
            failures << failure;
            continue;
        }
        const QString problem = questionProblem(*drill, *level);
        QVERIFY2(problem.isEmpty(), qPrintable(where + problem));
        const QString names = enteredVoiceNames(*drill);
        // The names are searched for within the instruction because it holds other text around
        // them. With chords alone to enter there are no names, and the check is passed over.
        QVERIFY2(names.isEmpty() || drill->instructions.contains(names),
                 qPrintable(where + drill->instructions));
        // The right answer is entered first, so the marking that follows must find nothing wrong
        // in it.
        QVERIFY(fixture->answerRightly());
        drill->assessAnswer();
        QVERIFY2(drill->answerCorrect, qPrintable(where + drill->assessmentText));
    }
    // The comparison is strict: with 200 questions and 1 percent, one failure gives 100 < 200 and
    // passes, while two give 200 and fail.
    QVERIFY2(failures.count() * 100 < questionsPerLevel * failedPercentBelow,
             qPrintable(QStringLiteral("%1 failed, the first: %2")
                            .arg(failures.count())
                            .arg(failures.value(0))));
}

TChoProLevel *TestChoProDrill::open(int topicNum)
{
    m_fixture = std::make_unique<TopicFixture>(topicNum);
    // QVERIFY returns without a value and cannot be used in a function that returns a pointer.
    // Null tells the caller to stop instead.
    if (!m_fixture->isValid()) {
        qWarning("%s", qPrintable(m_fixture->errorText()));
        return nullptr;
    }
    m_drill = qobject_cast<TChoProDrill *>(m_fixture->drill.get());
    return qobject_cast<TChoProLevel *>(m_fixture->level.get());
}

void TestChoProDrill::modesAndInstructions_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<bool>("playback");
    // Element modes bass, tenor, alto, soprano, chord names, as
    // ChoProLevels::setElementModes reads them.
    QTest::newRow("soprano and bass")
        << int(TChoProTopic::partDictationNumber) << "ESSES"
        << "Enter the notes for the Soprano and Bass parts.\n\n" << true;
    QTest::newRow("three voices and the chords")
        << int(TChoProTopic::partDictationNumber) << "EEHEE"
        << "Enter the notes for the Soprano, Tenor and Bass parts.\n\nYou also need to enter the "
           "chord symbols."
        << true;
    QTest::newRow("the alto alone, its hide flag too")
        << int(TChoProTopic::advancedPartDictationNumber) << "HHBHH"
        << "Enter the notes for the Alto part.\n\n" << true;
    QTest::newRow("the chord names") << int(TChoProTopic::chordProgressionNumber) << "HHHHE"
                                     << "Enter the chord symbols." << false;
    // Here the column holds the failure message expected in place of an instruction, because no
    // flag in the row has anything entered.
    QTest::newRow("nothing entered")
        << int(TChoProTopic::chordProgressionNumber) << "HSHSR"
        << "TChoProDrill.generateQuestion: No voices or chords to enter" << false;
}

// Each element entered in every question when its enter flag is set; the
// instruction names the voices from the soprano down and asks for the
// chords after them; answer playback only with voices to write.
void TestChoProDrill::modesAndInstructions()
{
    QFETCH(int, topicNum);
    QFETCH(QString, flags);
    QFETCH(QString, instructions);
    QFETCH(bool, playback);
    TChoProLevel *level = open(topicNum);
    QVERIFY(level);
    ChoProLevels::setElementModes(*level, flags);
    // Switched on for every row, so that where the drill's answerPlayback is false the reason is
    // the drill's own: no voice was written that could be played.
    level->answerPlayback = true;
    ChoProLevels::setPlainHarmony(*level, TTonalityClass::tonMajor);
    seedRandom(5);
    for (int question = 0; question < 5; ++question) {
        const QString failure = m_drill->generateQuestion();
        // A failure is accepted only if it is the very text the row expects. A row that expects an
        // instruction therefore fails here when no question could be made.
        if (!failure.isEmpty()) {
            QCOMPARE(failure, instructions);
            continue;
        }
        QCOMPARE(m_drill->instructions, instructions);
        for (int element = 0; element < TChoProLevel::elementCount; ++element) {
            // E and B are the flags that have an element entered. With S, H or R it is shown or
            // hidden and never asked for.
            const bool entered = flags.at(element) == QLatin1Char('E')
                                 || flags.at(element) == QLatin1Char('B');
            QCOMPARE(m_drill->isEntered(element), entered);
        }
        QCOMPARE(m_drill->answerPlayback, playback);
        QCOMPARE(m_drill->chordsToEnter, flags.at(TChoProLevel::ChordNames) == QLatin1Char('E'));
    }
}

// An element that may be shown or hidden is shown in some questions and
// hidden in others.
void TestChoProDrill::shownOrHiddenIsDrawnFairly()
{
    TChoProLevel *level = open(TChoProTopic::chordProgressionNumber);
    QVERIFY(level);
    // R on the bass is the flag under test. The tenor's H is there for comparison and has to stay
    // hidden in all the questions.
    ChoProLevels::setElementModes(*level, QStringLiteral("RHHHE"));
    ChoProLevels::setPlainHarmony(*level, TTonalityClass::tonMajor);
    seedRandom(8);
    int shown = 0;
    const int questions = 40;
    for (int question = 0; question < questions; ++question) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        const int mode = m_drill->modes.at(TChoProLevel::Bass);
        QVERIFY(mode == TChoProDrill::Show || mode == TChoProDrill::Hide);
        shown += mode == TChoProDrill::Show ? 1 : 0;
        QCOMPARE(m_drill->modes.at(TChoProLevel::Tenor), int(TChoProDrill::Hide));
    }
    // Both limits are exclusive: with 40 questions they are 8 and 32, so 9 to 31 shown are
    // accepted. The seed is fixed, so the count does not vary between runs.
    QVERIFY2(shown > questions / 5 && shown < questions * 4 / 5, qPrintable(QString::number(shown)));
}

void TestChoProDrill::marking_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<bool>("firstGiven");
    // Names the one edit made to a right answer; an empty name leaves it right.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("wrong");
    // How many fewer entries than chords are expected, 1 where the first is given and 0 elsewhere.
    QTest::addColumn<int>("expectedLess");
    const int chords = TChoProTopic::chordProgressionNumber;
    const int advanced = TChoProTopic::advancedChordProgressionNumber;
    const int dictation = TChoProTopic::partDictationNumber;
    const int major = TTonalityClass::tonMajor;
    const int minor = TTonalityClass::tonHarmonicMinor;
    QTest::newRow("right chords") << chords << major << false << "" << 0 << 0;
    QTest::newRow("right chords, the first given") << chords << major << true << "" << 0 << 1;
    QTest::newRow("an empty chord") << chords << major << false << "empty chord" << 1 << 0;
    QTest::newRow("a wrong chord") << chords << major << false << "wrong chord" << 1 << 0;
    QTest::newRow("two chords past the end") << chords << major << false << "extra chords" << 2
                                             << 0;
    // The same kind of substitution is marked differently by mode: the equivalent chord counts as
    // right in the minor key and as wrong in the major one.
    QTest::newRow("minor-key equivalent chord") << advanced << minor << false << "equivalent"
                                                << 0 << 0;
    QTest::newRow("major-key equivalent chord") << advanced << major << false << "equivalent"
                                                << 1 << 0;
    QTest::newRow("right notes") << dictation << major << false << "" << 0 << 0;
    // The respelled note sounds the same and is still wrong, so the marking goes by the written
    // name and not by the key on the keyboard.
    QTest::newRow("enharmonic spelling") << dictation << major << false << "respelled" << 1 << 0;
    QTest::newRow("a note an octave off") << dictation << major << false << "octave" << 1 << 0;
    QTest::newRow("a missing note") << dictation << major << false << "missing note" << 1 << 0;
    QTest::newRow("two notes past the end") << dictation << major << false << "extra notes" << 2
                                            << 0;
    // The first note is both given and altered. The mistake in it must not be counted, and it must
    // not be expected either.
    QTest::newRow("skipped first note counts neither way")
        << dictation << major << true << "first note" << 0 << 1;
}

// The chords and the entered voice (the bass) marked position by position:
// expected counts every chord or note less a given first one.
void TestChoProDrill::marking()
{
    QFETCH(int, topicNum);
    QFETCH(int, tonality);
    QFETCH(bool, firstGiven);
    QFETCH(QString, change);
    QFETCH(int, wrong);
    QFETCH(int, expectedLess);
    TChoProLevel *level = open(topicNum);
    QVERIFY(level);
    const bool voices = TChoProLevel::isPartDictationTopic(topicNum);
    // One element alone is entered, the bass or the chord names, so the total score is that
    // element's score and can be compared with its wrong count.
    ChoProLevels::setElementModes(*level,
                                  voices ? QStringLiteral("ESSSS") : QStringLiteral("HHHHE"));
    level->displayFirstChord = firstGiven && !voices;
    level->displayFirstNote = firstGiven && voices;
    ChoProLevels::setPlainHarmony(*level, tonality);
    seedRandom(21);
    QCOMPARE(m_drill->generateQuestion(), QString());
    QVERIFY(m_fixture->answerRightly());
    const int n = m_drill->chordCount();
    // These are references into the drill, so the edits below change the very answer that
    // assessAnswer() marks.
    QList<int> &chords = m_drill->chordAnswers;
    QList<TMidiPlayNote> &bass = m_drill->answerScore.parts[TChoProLevel::Bass].notes;
    if (change == QLatin1String("empty chord")) {
        // 0 is the entry for a chord left empty.
        chords[1] = 0;
    } else if (change == QLatin1String("wrong chord")) {
        // The answer still holds the right chord here. It becomes 13, or 10 where 13 is the right
        // one, so it is wrong in either case.
        chords[1] = chords.at(1) == 13 ? 10 : 13;
    } else if (change == QLatin1String("extra chords")) {
        // Two entries beyond the last chord, where there is nothing they could match.
        chords << 1 << 1;
    } else if (change == QLatin1String("equivalent")) {
        const int own = tonality == TTonalityClass::tonMajor ? neapolitanMajor : neapolitanMinor;
        // The generator decides where the chord falls, so its place is looked up. If the question
        // lacks it the test fails, since without the edit the row would prove nothing.
        const int position = positionOfChord(*m_drill, own);
        QVERIFY(position >= 0);
        chords[position] = m_drill->chords.at(position)->chord->equivChordNum;
        // Makes sure the replacement is a real chord number and another one than the chord's own.
        QVERIFY(chords.at(position) > 0 && chords.at(position) != own);
    } else if (change == QLatin1String("respelled")) {
        // The same key on the keyboard, the letter below: C as B sharp.
        TMidiPlayNote &note = bass[1];
        const TNoteName name = note.noteName;
        // Names come five to a letter, so dividing by 5 gives the letter. C is letter 0. The
        // letter below it is B, letter 6, and belongs to the octave beneath, so 6 * 5 + 3 = 33
        // with octave 3 is B sharp, the same key as C in octave 4.
        const int letter = name / 5;
        const int below = letter == 0 ? 6 : letter - 1;
        const int octave = letter == 0 ? note.octave - 1 : note.octave;
        bool respelled = false;
        // Between natural notes a step down in letters is one or two semitones, so a sharp or a
        // double sharp makes up for it: F becomes E with 3, E becomes D with 4. A sharpened note
        // may need more, as D sharp does from C, and then the check below stops the test.
        for (int accidental = 3; accidental <= 4 && !respelled; ++accidental) {
            const TPitch candidate(TNoteName(below * 5 + accidental), octave);
            if (candidate.midiNumber() == note.noteNum) {
                note.setPitch(candidate.noteName, candidate.octave);
                respelled = true;
            }
        }
        // Without this check an unchanged note would be marked right, and the row would fail on
        // its count with no hint of the cause.
        QVERIFY(respelled);
    } else if (change == QLatin1String("octave")) {
        bass[2].setPitch(bass.at(2).noteName, bass.at(2).octave + 1);
    } else if (change == QLatin1String("missing note")) {
        // The answer is now one note short, and the missing position has to count as a mistake.
        bass.removeLast();
    } else if (change == QLatin1String("extra notes")) {
        bass << bass.last() << bass.last();
    } else if (change == QLatin1String("first note")) {
        bass[0].setPitch(bass.at(0).noteName, bass.at(0).octave + 1);
    }
    m_drill->assessAnswer();
    const int element = voices ? int(TChoProLevel::Bass) : int(TChoProLevel::ChordNames);
    QCOMPARE(m_drill->wrongCounts.at(element), wrong);
    QCOMPARE(m_drill->answerCorrect, wrong == 0);
    QCOMPARE(m_drill->questionComplexScore.expected, n - expectedLess);
    QCOMPARE(m_drill->questionComplexScore.incorrect, wrong);
    // Correct is what the mistakes leave of the expected number, so extra entries lower it too:
    // eight chords answered with ten entries give 8 expected, 2 incorrect and 6 correct.
    QCOMPARE(m_drill->questionComplexScore.correct, n - expectedLess - wrong);
}

void TestChoProDrill::resultPage_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("oneScore");
    QTest::addColumn<bool>("answerPlays");
    QTest::newRow("right chords") << int(TChoProTopic::chordProgressionNumber) << "" << true
                                  << false;
    // A wrong chord name leaves the notes as they are, so a second score would show nothing new. A
    // wrong note, in the last row, does bring one up.
    QTest::newRow("a wrong chord") << int(TChoProTopic::chordProgressionNumber) << "chord"
                                   << true << false;
    QTest::newRow("right notes") << int(TChoProTopic::partDictationNumber) << "" << true << false;
    QTest::newRow("a wrong note") << int(TChoProTopic::partDictationNumber) << "note" << false
                                  << true;
}

// One score while no voice has a wrong note, else the correct one over the
// student's; the student's answer plays only when voices were entered and
// were wrong.
void TestChoProDrill::resultPage()
{
    QFETCH(int, topicNum);
    QFETCH(QString, change);
    QFETCH(bool, oneScore);
    QFETCH(bool, answerPlays);
    TChoProLevel *level = open(topicNum);
    QVERIFY(level);
    const bool voices = TChoProLevel::isPartDictationTopic(topicNum);
    ChoProLevels::setElementModes(*level,
                                  voices ? QStringLiteral("ESSES") : QStringLiteral("HHHHE"));
    ChoProLevels::setPlainHarmony(*level, TTonalityClass::tonMajor);
    seedRandom(34);
    QCOMPARE(m_drill->generateQuestion(), QString());
    QVERIFY(m_fixture->answerRightly());
    // The same choice between 13 and 10 as in marking(), which makes sure that the entry is wrong.
    if (change == QLatin1String("chord"))
        m_drill->chordAnswers[2] = m_drill->chordAnswers.at(2) == 13 ? 10 : 13;
    // An octave up keeps the letter and changes the pitch, which is enough to make one note of the
    // soprano wrong.
    if (change == QLatin1String("note")) {
        TMidiPlayNote &note = m_drill->answerScore.parts[TChoProLevel::Soprano].notes[1];
        note.setPitch(note.noteName, note.octave + 1);
    }
    // The answer's MIDI data is made from the score after the edit, so that it holds the altered
    // note, and before the marking and the page that offers to play it.
    m_drill->answerSmf.setParts(m_drill->answerScore);
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, change.isEmpty());
    auto *page = qobject_cast<TResultPageMobile *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    QCOMPARE(page->isOneScorePageCurrent(), oneScore);
    QVERIFY(page->minimumWidth() >= 800);
    // isHidden() is the button's own state, so it can be asked although the page has not been
    // shown.
    QCOMPARE(!page->playUserAnswerButton()->isHidden(), answerPlays);
    QVERIFY(!page->playQuestionButton()->isHidden());
}

// A level no progression fits: the generator's last lines follow the
// drill's message.
void TestChoProDrill::generationFailureCarriesTheLog()
{
    TChoProLevel *level = open(TChoProTopic::chordProgressionNumber);
    QVERIFY(level);
    ChoProLevels::setPlainHarmony(*level, TTonalityClass::tonMajor);
    // Everything else about the level stays usable. With no final cadence left, the progression
    // has nothing it may end on.
    level->harmony.tonalities().first()->finalCadences.clear();
    const QString failure = m_drill->generateQuestion();
    const QString head =
        QStringLiteral("TChoProDrill.generateQuestion: Unable to generate progression\n");
    QVERIFY2(failure.startsWith(head), qPrintable(failure));
    const QStringList lines = failure.mid(head.size()).split(QLatin1Char('\n'));
    // split() gives one empty string for an empty text, so a first line with content proves that
    // something of the generator's log follows the message.
    QVERIFY(!lines.first().isEmpty());
    QVERIFY(lines.size() <= 10);
    // A failed question must not leave chords of an abandoned attempt in the drill.
    QVERIFY(m_drill->chords.isEmpty());
}

KORVEL_TEST_MAIN(TestChoProDrill)
#include "tst_choprodrill.moc"
