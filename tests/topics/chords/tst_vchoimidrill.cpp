/*
 * Drives the chord-singing drill without its form: a level is filled by hand or read from the seed
 * database, the drill generates questions from it, and the checks compare the notes, texts and
 * scores it leaves in its public fields. The chord catalogue is loaded once, then init() gives
 * each test a fresh level and a drill that keeps a plain pointer to it, so a test changes the
 * level through m_level and the next generateQuestion() works from the change. The marking tests
 * skip sound input and write sungNotes and sungNoteCount themselves before they ask for a verdict.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordcontext.h"
#include "theory/interval.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vchoimidrill.h"
#include "topics/chords/vchoimilevel.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Topic numbers of the level rows. Jazz levels are read from V_JAZCHOIMI, classical ones from
// V_CHOIMI.
constexpr int classical = 220;
constexpr int jazz = 240;
// High enough for each chord and each way of a level to turn up. seededQuestions() counts them
// after its loop, so a lower number could make that count fail by chance.
constexpr int questionsPerLevel = 200;

// Catalogue chords.
constexpr int majorTriad = 17;
constexpr int minorTriad = 26;
// Chord contexts: I and V of a major key, i of a minor key.
constexpr int majorTonic = 1;
constexpr int majorDominant = 5;
constexpr int minorTonic = 13;

// Drops entries without a pitch and keeps the order of the rest, so the result can be checked for
// singing order as well as for content.
QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.pitch().midiNumber();
    }
    return numbers;
}

// Builds a sung answer in the given order. An empty list gives an empty answer, which the "nothing
// sung" row needs.
QList<TMidiPlayNote> notesOf(const QList<int> &numbers)
{
    QList<TMidiPlayNote> notes;
    for (const int number : numbers) {
        TMidiPlayNote note;
        note.duration = 1;
        note.setNoteNumber(number, true);
        notes << note;
    }
    return notes;
}

int pitchClass(int midiNumber)
{
    // A C++ remainder takes the sign of the dividend, so 12 is added before the second remainder
    // to keep the result within 0 to 11: -1 gives -1, then 11.
    return ((midiNumber % 12) + 12) % 12;
}

// The MIDI numbers of voice 0 of the score's part.
QList<int> partNumbers(const TNotation *score)
{
    QList<TMidiPlayNote> notes;
    score->part(0)->voiceMusicEvents(notes, 0);
    QList<int> numbers = midiNumbers(notes);
    // Sorting makes the result independent of the order in which the score emits its notes, so
    // callers compare pitches on the page and must sort their expected list too.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

class TestVChoImiDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void keysModePlacesTheChordOnItsDegree();
    void generationFailures();
    void harmonicInstructionNamesTheDirection();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();

private:
    // Asks the C major triad from middle C upward.
    void askMajorTriadOnMiddleC();

    // Stays open for the whole run, because both the data function and the body of
    // seededQuestions() read levels from it.
    std::unique_ptr<SeedDatabase> m_seed;
    // The user's voice range the seeded levels are read with.
    TPitchRange m_voice;
    // Points into m_level, so it has to be released before the level it was given.
    std::unique_ptr<TVChoImiDrill> m_drill;
    std::unique_ptr<TVChoImiLevel> m_level;
};

// A failed check here makes Qt Test skip the test functions, so they can rely on an open database,
// a loaded catalogue and a voice range whose bottom lies below its top.
void TestVChoImiDrill::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    m_voice.defaultVoiceRange(3);
    QVERIFY(m_voice.bottom < m_voice.top);
}

void TestVChoImiDrill::cleanupTestCase()
{
    m_drill.reset();
    m_level.reset();
    m_seed.reset();
}

// Runs before each data row too, not just once per function. The old drill goes first because it
// still points to the level that is replaced next.
void TestVChoImiDrill::init()
{
    m_drill.reset();
    m_level = std::make_unique<TVChoImiLevel>();
    m_drill = std::make_unique<TVChoImiDrill>(nullptr, nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    // Seeds from the first letter of the running function's name, so the rows of one function
    // start from the same sequence and a failure can be repeated.
    seedRandom(quint32(QTest::currentTestFunction()[0]));
}

// A fixed start and a single style leave nothing to chance, so the question is exactly 60, 64, 67
// and the marking rows can be written against it. The checks in here return from this helper, not
// from the test that calls it.
void TestVChoImiDrill::askMajorTriadOnMiddleC()
{
    TChord *chord = m_level->chords.addChord(majorTriad);
    QVERIFY(chord);
    m_level->asMelodyUp = true;
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch::middleC();
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(midiNumbers(m_drill->questionNotes), (QList<int>{60, 64, 67}));
}

// Makes one row per level of the default syllabus in either topic, named by its level number, so a
// level added to the seed data is tested without a change here.
void TestVChoImiDrill::seededQuestions_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("levelDefNum");
    for (const int topicNum : {classical, jazz}) {
        for (const auto &level : syllabusLevels(m_seed->database(), kDefaultSyllabus,
                                                QStringLiteral("TOPIC_NUM = %1").arg(topicNum)))
            QTest::newRow(qPrintable(QString::number(level.first))) << topicNum << level.first;
    }
}

// Every syllabus level: the chord is one of the level's, played in the
// level's styles and sung in its directions, its notes the catalogue chord
// moved to a start inside the voice range, in singing order.
void TestVChoImiDrill::seededQuestions()
{
    QFETCH(int, topicNum);
    QFETCH(int, levelDefNum);
    const QString table = topicNum == jazz ? "V_JAZCHOIMI" : "V_CHOIMI";
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNum, table);
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // read() is passed no level number, so the level must carry its number and topic before the
    // call.
    m_level->levelDefNum = levelDefNum;
    m_level->topicNum = topicNum;
    QVERIFY2(m_level->read(result, batch, table, m_voice), qPrintable(result.fullText()));
    QCOMPARE(m_level->check(), QString());
    const TPitchRange &range = m_level->startNoteRange.range;

    // Replaces the seed from init(), which is the same for each row, so that levels draw different
    // sequences while one level repeats its own from run to run.
    seedRandom(quint32(levelDefNum));
    QSet<int> asked;
    QSet<QPair<bool, bool>> ways;
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        const TChord *chord = m_drill->questionChord;
        QVERIFY(chord);
        const QList<int> notes = midiNumbers(m_drill->questionNotes);
        const QString where =
            QStringLiteral("question %1: %2 %3")
                .arg(i)
                .arg(chord->name, notesToMusicString(m_drill->questionNotes, false));
        // Compares addresses, not numbers: the question's chord must be the level's own object,
        // not another chord with the same number.
        QVERIFY2(m_level->chords.findChord(chord->CHORD_NUM) == chord, qPrintable(where));
        asked.insert(chord->CHORD_NUM);
        ways.insert({m_drill->melodic, m_drill->ascending});
        // Arpeggio directions are flags of the level itself, block chord directions are flags of
        // its chord list, and a block chord also needs asChord.
        if (m_drill->melodic)
            QVERIFY2(m_drill->ascending ? m_level->asMelodyUp : m_level->asMelodyDown,
                     qPrintable(where));
        else
            QVERIFY2(m_level->asChord
                         && (m_drill->ascending ? m_level->chords.chordUp
                                                : m_level->chords.chordDown),
                     qPrintable(where));
        QCOMPARE(m_drill->showChordName, m_level->displayName);
        // Compares just the beginning, because a melodic title carries a direction after the name,
        // as in "Major triad:  DESCENDING".
        QVERIFY2(m_drill->chordTitle.startsWith(chord->displayName(TChord::ClassicalName)),
                 qPrintable(where));

        // The catalogue chord, moved, in singing order.
        QList<int> written = midiNumbers(chord->noteList(false, true, true));
        QList<int> sorted = notes;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted.size(), written.size());
        // Proves a plain transposition: each note must lie as far from its written note as the
        // lowest one does. If 60, 64, 67 was written and 62, 66, 69 is asked, each difference is
        // 2.
        for (int n = 0; n < written.size(); ++n)
            QCOMPARE(sorted.at(n) - written.at(n), sorted.first() - written.first());
        // A descending question is sung from the top, so the expected order is turned round: 60,
        // 64, 67 becomes 67, 64, 60.
        if (!m_drill->ascending)
            std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(notes, sorted);

        // Inside the range the seeded levels take from the voice.
        QVERIFY2(range.bottom.midiNumber() <= sorted.first()
                     && std::max(sorted.first(), sorted.last()) <= range.top.midiNumber(),
                 qPrintable(where));
        QCOMPARE(m_drill->questionNoteCount, notes.size());

        // An arpeggio plays the notes one by one, a block chord together.
        const QList<TMidiPlayNote> &played = m_drill->questionPlayNotes;
        QCOMPARE(midiNumbers(played), notes);
        // A duration of 0 lets the next note start at the same moment. The last note therefore has
        // a duration in both styles, while the first has 0 just in a block chord.
        QCOMPARE(played.last().duration == 0, false);
        QCOMPARE(played.first().duration == 0, !m_drill->melodic);
    }
    // Two hundred questions ask every chord and every way the level allows.
    QCOMPARE(asked.count(), m_level->chords.count());
    // Adds flags as numbers: arpeggios up and down with block chords up give 1 + 1 + 1 = 3. Block
    // directions count under asChord alone, since chordUp may be on in a level without block
    // chords.
    int allowedWays = 0;
    allowedWays += m_level->asMelodyUp + m_level->asMelodyDown;
    if (m_level->asChord)
        allowedWays += m_level->chords.chordUp + m_level->chords.chordDown;
    QCOMPARE(ways.count(), allowedWays);
}

// In keys mode the chord, written from C, lands on its context's degree of
// a key of the context's tonality, within the user's voice range.
void TestVChoImiDrill::keysModePlacesTheChordOnItsDegree()
{
    // One chord has a major context and the other a minor one, and the keys hold one of each
    // tonality, so a key drawn without regard to the context would fail the TONALITY check below.
    TChord *major = m_level->chords.addChord(majorTriad);
    major->addContext(TChordCatalogue::instance()->chordContexts.findContext(majorDominant));
    TChord *minor = m_level->chords.addChord(minorTriad);
    minor->addContext(TChordCatalogue::instance()->chordContexts.findContext(minorTonic));
    m_level->asChord = true;
    m_level->startKeys = true;
    m_level->keys = {TKey(TTonalityClass::tonMajor, 2, true),
                     TKey(TTonalityClass::tonMinor, 1, false)};
    QCOMPARE(m_level->check(), QString());
    const TPitchRange voice = m_drill->userVoiceRange();
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        const TKey &key = m_drill->questionKey;
        QVERIFY(m_level->keys.contains(key));
        QCOMPARE(int(key.keyTonality), m_drill->questionContext->TONALITY);
        QList<int> notes = midiNumbers(m_drill->questionNotes);
        std::sort(notes.begin(), notes.end());
        const TScaDeg degree = m_drill->questionContext->degree;
        // Only the pitch class is compared, so the octave of the expected root is arbitrary. For V
        // of C major it is 60 + 7 = 67, pitch class 7. This works because the lowest note of both
        // triads is their root.
        const int root = TPitch(key.tonicNoteName(), 5).midiNumber()
                         + intervalSemitones(key.intervalFromTonic(degree));
        QCOMPARE(pitchClass(notes.first()), pitchClass(root));
        QVERIFY(voice.bottom.midiNumber() <= notes.first());
        QVERIFY(notes.last() <= voice.top.midiNumber());
    }
}

// Takes one level through three failing states, each built on the last: no chords, a minor context
// with just a major key to go in, and a chord without contexts. generateQuestion() returns its
// error text, and an empty string means success.
void TestVChoImiDrill::generationFailures()
{
    m_level->asMelodyUp = true;
    QCOMPARE(m_drill->generateQuestion(),
             QStringLiteral("TVChoImiDrill::generateQuestion: No chords to select from."));
    TChord *minor = m_level->chords.addChord(minorTriad);
    minor->addContext(TChordCatalogue::instance()->chordContexts.findContext(minorTonic));
    m_level->startKeys = true;
    m_level->keys = {TKey::cMajor()};
    QCOMPARE(m_drill->generateQuestion(),
             QStringLiteral("TVChoImiDrill.generateQuestion: Unable to choose a key"));
    // A chord with no selected context has none to be placed in a key by.
    minor->contexts.clear();
    QCOMPARE(m_drill->generateQuestion(),
             QStringLiteral("TVChoImiDrill::generateQuestion: Unable to choose a chord context "
                            "for Minor triad."));
}

// With only block chords the instruction always names the direction, and
// the title carries no direction.
void TestVChoImiDrill::harmonicInstructionNamesTheDirection()
{
    TChord *chord = m_level->chords.addChord(majorTriad);
    QVERIFY(chord);
    m_level->asChord = true;
    m_level->chords.chordUp = true;
    m_level->chords.chordDown = true;
    // Without a fixed start the question draws its start from this range, which a level made by
    // hand has to be given.
    m_level->startNoteRange.range = m_voice;
    QSet<QString> instructions;
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        QVERIFY(!m_drill->melodic);
        QCOMPARE(m_drill->instructionText,
                 m_drill->ascending ? QStringLiteral("Sing this chord from BOTTOM to TOP.")
                                    : QStringLiteral("Sing this chord from TOP to BOTTOM."));
        QCOMPARE(m_drill->chordTitle, QStringLiteral("Major triad: "));
        instructions.insert(m_drill->instructionText);
    }
    QCOMPARE(instructions.count(), 2);
    // Switches the same level to arpeggios. The instruction turns neutral and the direction moves
    // into the title.
    m_level->asChord = false;
    m_level->asMelodyDown = true;
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(m_drill->instructionText, QStringLiteral("Sing the played chord."));
    QCOMPARE(m_drill->chordTitle, QStringLiteral("Major triad:  DESCENDING"));
}

void TestVChoImiDrill::marking_data()
{
    // The text column is what isAnswerCorrect() returns: empty when right, an octave remark when
    // the notes are off by whole octaves alone, else "Incorrect.". The correct column counts
    // matching notes out of 3.
    QTest::addColumn<QList<int>>("sung");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("octaveError");
    // The question: C5 E5 G5, sung upward.
    QTest::newRow("right") << QList<int>{60, 64, 67} << "" << 3 << false;
    // Each note is 12 below the one asked, so none counts as correct although the note names are
    // right.
    QTest::newRow("an octave low throughout")
        << QList<int>{48, 52, 55} << " - 1 octave too low" << 0 << true;
    QTest::newRow("two octaves low throughout")
        << QList<int>{36, 40, 43} << " - 2 octaves too low" << 0 << true;
    QTest::newRow("one note an octave high")
        << QList<int>{60, 76, 67} << " - 1 octave too high" << 2 << true;
    // 84 is 60 + 24 and 76 is 64 + 12. The offsets differ, and the remark takes the two octaves of
    // the first; 67 is the one match.
    QTest::newRow("the first displaced note sets the offset")
        << QList<int>{84, 76, 67} << " - 2 octaves too high" << 1 << true;
    // Notes are compared place by place: 64 is in its place and counts, while 67 against 60 is no
    // whole octave and rules out the octave remark.
    QTest::newRow("reverse order") << QList<int>{67, 64, 60} << "Incorrect." << 1 << false;
    QTest::newRow("a wrong note") << QList<int>{60, 65, 67} << "Incorrect." << 2 << false;
    // 48 alone would be an octave slip, but 65 is no octave of 64, so the remark and octaveError
    // are both dropped.
    QTest::newRow("displaced and wrong") << QList<int>{48, 65, 67} << "Incorrect." << 1 << false;
    // A place with no sung note counts as incorrect, so two right notes score 2 of 3 and an empty
    // answer scores 0.
    QTest::newRow("a note missing") << QList<int>{60, 64} << "Incorrect." << 2 << false;
    QTest::newRow("nothing sung") << QList<int>() << "Incorrect." << 0 << false;
}

void TestVChoImiDrill::marking()
{
    QFETCH(QList<int>, sung);
    QFETCH(QString, text);
    QFETCH(int, correct);
    QFETCH(bool, octaveError);
    askMajorTriadOnMiddleC();
    // List and count are separate fields of the drill and have to be set together to agree.
    m_drill->sungNotes = notesOf(sung);
    m_drill->sungNoteCount = sung.size();
    QCOMPARE(m_drill->isAnswerCorrect(), text);
    QCOMPARE(m_drill->octaveError, octaveError);
    QCOMPARE(m_drill->questionComplexScore.expected, 3);
    QCOMPARE(m_drill->questionComplexScore.correct, correct);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 3 - correct);
    // The base keeps every text but the plain one.
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, text.isEmpty());
    QCOMPARE(m_drill->assessmentText, text == "Incorrect." ? QString() : text);
    // The answer text is the chord that was asked, so it is the same for each row whatever was
    // sung.
    QCOMPARE(m_drill->answerText(), QStringLiteral("X1L1O5CEG"));
}

void TestVChoImiDrill::resultPage_data()
{
    QTest::addColumn<QList<int>>("sung");
    QTest::addColumn<QString>("bottomCaption");
    QTest::newRow("right") << QList<int>{60, 64, 67} << "Your answer";
    // The octave remark starts with a space of its own, hence the two spaces in this caption.
    QTest::newRow("an octave low") << QList<int>{48, 52, 55} << "Your answer  - 1 octave too low";
    QTest::newRow("a wrong note") << QList<int>{60, 65, 67} << "Your answer";
}

void TestVChoImiDrill::resultPage()
{
    QFETCH(QList<int>, sung);
    QFETCH(QString, bottomCaption);
    askMajorTriadOnMiddleC();
    m_drill->sungNotes = notesOf(sung);
    m_drill->sungNoteCount = sung.size();
    // Must run before the page is made, since the caption's octave remark and the choice to show
    // the second score depend on the verdict.
    m_drill->assessAnswer();
    const bool right = m_drill->answerCorrect;

    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct answer - Major triad"));
    QCOMPARE(page->scoreTwoBottomCaption()->text(), bottomCaption);
    // isVisibleTo() tells whether the widget would show if the page did, so the test needs no
    // window; isVisible() would be false while the page is hidden.
    QCOMPARE(page->scoreTwoBottom()->isVisibleTo(page), !right);
    QVERIFY(page->replaySingingButton()->isVisibleTo(page));
    QCOMPARE(partNumbers(page->scoreTwoTop()), (QList<int>{60, 64, 67}));
    // The lower score holds the user's notes and appears for a wrong answer only. Both sides are
    // sorted, so this checks pitches and not their order.
    if (!right) {
        QList<int> sorted = sung;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(partNumbers(page->scoreTwoBottom()), sorted);
    }
}

KORVEL_TEST_MAIN(TestVChoImiDrill)
#include "tst_vchoimidrill.moc"
