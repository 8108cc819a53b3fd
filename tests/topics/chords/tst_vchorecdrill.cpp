/*
 * Generates chord-recognition questions on seeded and custom levels and checks their notes,
 * choices, marking, result page and exported data. generateQuestion() leaves its results in the
 * drill's public fields; a test reads them, or overwrites the chord, index and notes together to
 * force one chord, then sets an answer, calls assessAnswer() and asks for the result page. The
 * seeded levels are read once for the whole run, while the custom level and its two drills are
 * rebuilt by init() before each test row. The random generator is reseeded at set points, so a run
 * repeats its questions.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drillquestion.h"
#include "data/topics/drilluseranswer.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/notationnotes.h"
#include "support/schoollanguage.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordcontext.h"
#include "theory/interval.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vchorecassessor.h"
#include "topics/chords/vchorecdrill.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/chords/vchorectopic.h"

#include <QLabel>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int classical = TVChoRecTopic::classicalTopicNumber;
constexpr int jazz = TVChoRecTopic::jazzTopicNumber;
// Enough draws for seededQuestions to demand that each chord of a level turns up. With 20 equally
// likely chords, one given chord is missed with a chance of (19/20)^200, about 0.00004; a much
// smaller number would make misses likely.
constexpr int questionsPerLevel = 200;

// Catalogue chords.
constexpr int majorTriad = 17;
constexpr int minorTriad = 26;
constexpr int augmentedTriad = 4;
constexpr int diminishedTriad = 7;
constexpr int dominantSeventh = 11;
constexpr int majorSeventh = 5;
constexpr int dominantNinth = 3;
// Chord contexts: I of a major key, i of a minor key.
constexpr int majorTonic = 1;
constexpr int minorTonic = 13;

// Keeps the order of playing and drops rests, so first() of the result is the note the question
// starts on.
QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.pitch().midiNumber();
    }
    return numbers;
}

// For comparisons where the order of playing does not matter, as with a descending arpeggio
// against its ascending note string.
QList<int> sortedMidiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers = midiNumbers(notes);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QList<TMidiPlayNote> parsed(const QString &text)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, false);
    return notes;
}

// The MIDI numbers, as written from middle C, that the chord may be played
// with: its note string, or with voiced its enabled voicings when it has any.
QList<QList<int>> writtenForms(const TChord &chord, bool voiced)
{
    // A list, because a caller only needs a match with one of several enabled voicings.
    QList<QList<int>> forms;
    if (voiced) {
        for (const TChordVoicing *voicing : chord.voicings) {
            // The two strings are joined before parsing and the numbers sorted, so it does not
            // matter which of them held a note.
            if (voicing->ENABLED)
                forms << sortedMidiNumbers(parsed(voicing->NOTES_MP_B + voicing->NOTES_MP_T));
        }
    }
    // Reached without voiced, and also with it when no voicing is enabled, so the result is never
    // empty.
    if (forms.isEmpty())
        forms << sortedMidiNumbers(parsed(chord.NOTES_MP));
    return forms;
}

// How far the notes lie above one of the written forms; -1000 when they
// are none of them moved.
int offsetFromWritten(const QList<int> &notes, const QList<QList<int>> &forms)
{
    // Both sides must be sorted upwards, since notes are paired by index. {63, 67, 70} against the
    // major {60, 64, 67} differs by 3 throughout and gives 3; against the minor {60, 63, 67} the
    // differences are 3, 4, 3, so that form is passed over.
    for (const QList<int> &form : forms) {
        // Forms of another size can't match, and first() needs an element; equal sizes make the
        // check on the form do for both lists.
        if (form.size() != notes.size() || form.isEmpty())
            continue;
        const int offset = notes.first() - form.first();
        bool same = true;
        for (int i = 0; i < form.size(); ++i)
            same = same && notes.at(i) - form.at(i) == offset;
        if (same)
            return offset;
    }
    // Outside the -127 to 127 that two MIDI numbers can differ by, so it can't be taken for a real
    // offset.
    return -1000;
}

// The MIDI numbers of voice 0 of the score's part.
QList<int> partNumbers(const TNotation *score, int part)
{
    QList<TMidiPlayNote> notes;
    score->part(part)->voiceMusicEvents(notes, 0);
    return sortedMidiNumbers(notes);
}

int pitchClass(int midiNumber)
{
    // In C++ the remainder keeps the sign of the left side: -3 % 12 is -3, which the added 12
    // turns into 9. Offsets fall below zero when a chord is moved down.
    return ((midiNumber % 12) + 12) % 12;
}

// The level's chords with one context each.
void addChords(TVChoRecLevel &level, const QList<int> &chordNums, int context = majorTonic)
{
    for (const int chordNum : chordNums) {
        TChord *chord = level.chords.addChord(chordNum);
        QVERIFY(chord);
        // Contexts matter when the level plays in keys, where the drawn key must suit the
        // context's tonality.
        chord->addContext(TChordCatalogue::instance()->chordContexts.findContext(context));
    }
}

} // namespace

// The seeded fixtures are shared, so the tests on them call setCurrentLevel and reseed at their
// start rather than rely on what the previous row left. The other tests work on m_level, which is
// made afresh for each row.
class TestVChoRecDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void seededQuestionsReadEasily_data();
    void seededQuestionsReadEasily();
    void resultPageShowsThePlayedNotes_data();
    void resultPageShowsThePlayedNotes();
    void choicesAreAtMostSixteenSortedByName_data();
    void choicesAreAtMostSixteenSortedByName();
    void voicedLevelWithoutVoicingsPlaysNoteStrings();
    void choicesInTheLanguage_data();
    void choicesInTheLanguage();
    void minorContextWithOnlyMajorKeysFails();
    void fixedStartingNote();
    void descendingArpeggioStartsOnTheTopNote();
    void instructionAsksToPlayOnlyWithoutOtherEntry_data();
    void instructionAsksToPlayOnlyWithoutOtherEntry();
    void markingAChoice_data();
    void markingAChoice();
    void markingNotes_data();
    void markingNotes();
    void resultPage_data();
    void resultPage();
    void voicedChordAcrossMiddleCUsesGrandStaves();
    void questionAsData();
    void assessor_data();
    void assessor();

private:
    // A question of the custom level with those chords, placed on C5.
    void askOnMiddleC(const QList<int> &chordNums, int style = TVChoRecLevel::BlockChord);

    // The seeded levels of both topics, read once.
    std::unique_ptr<TopicFixture> m_classical;
    std::unique_ptr<TopicFixture> m_jazz;
    // A drill of each topic over the custom level.
    std::unique_ptr<TVChoRecDrill> m_drill;
    // init() gives this one no level; a jazz test passes m_level itself after switching its topic.
    std::unique_ptr<TVChoRecDrill> m_jazzDrill;
    std::unique_ptr<TVChoRecLevel> m_level;
};

// Runs before the _data functions, which list the seeded levels as rows and would find none
// without this.
void TestVChoRecDrill::initTestCase()
{
    m_classical = std::make_unique<TopicFixture>(classical);
    QVERIFY2(m_classical->isValid(), qPrintable(m_classical->errorText()));
    m_jazz = std::make_unique<TopicFixture>(jazz);
    QVERIFY2(m_jazz->isValid(), qPrintable(m_jazz->errorText()));
    TTaskResult result;
    QVERIFY2(m_classical->readSeededLevels(result), qPrintable(result.fullText()));
    QVERIFY2(m_jazz->readSeededLevels(result), qPrintable(result.fullText()));
}

void TestVChoRecDrill::cleanupTestCase()
{
    // The drills were given m_level by raw pointer, so they go while it still lives; it is left to
    // the test object's own end.
    m_jazzDrill.reset();
    m_drill.reset();
    m_jazz.reset();
    m_classical.reset();
}

void TestVChoRecDrill::init()
{
    m_level = std::make_unique<TVChoRecLevel>();
    m_level->setTopic(&TVChoRecTopic::classical());
    m_drill = std::make_unique<TVChoRecDrill>(&TVChoRecTopic::classical(), nullptr);
    // The drill keeps working with this very object: the tests add chords and change settings
    // after this call and before generateQuestion().
    m_drill->setTopicLevel(m_level.get(), {});
    m_jazzDrill = std::make_unique<TVChoRecDrill>(&TVChoRecTopic::jazz(), nullptr);
    // The seed is the code of the function name's first letter, 109 for markingAChoice, so each
    // row of a function starts from the same draws in every run. Renaming a function can change
    // its questions.
    seedRandom(quint32(QTest::currentTestFunction()[0]));
}

// Other settings of m_level have to be made before the call, because the question is generated at
// its end. The start is fixed, so the expected MIDI numbers can be written out; the chord is still
// drawn among chordNums.
void TestVChoRecDrill::askOnMiddleC(const QList<int> &chordNums, int style)
{
    addChords(*m_level, chordNums);
    m_level->chordStyle = style;
    m_level->startNoteRange.fixedStart = true;
    // MIDI 60, which is octave 5 in this pitch numbering; octave 4 begins at 48.
    m_level->startNoteRange.startNote = TPitch::middleC();
    QCOMPARE(m_drill->generateQuestion(), QString());
}

void TestVChoRecDrill::seededQuestions_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("levelDefNum");
    for (const TopicFixture *fixture : {m_classical.get(), m_jazz.get()}) {
        // The row is named after the level, so a single one can be run by its number.
        for (const TLevel *level : fixture->seededLevels)
            QTest::newRow(qPrintable(QString::number(level->levelDefNum)))
                << fixture->topic->topicNum << level->levelDefNum;
    }
}

// Every syllabus level: the chord is one of the level's and among the
// choices, which are sorted by name; its notes are the catalogue chord (or
// one of its voicings) moved to the drawn start, and in keys mode that
// start follows a key of the context's tonality.
void TestVChoRecDrill::seededQuestions()
{
    QFETCH(int, topicNum);
    QFETCH(int, levelDefNum);
    TopicFixture &fixture = topicNum == jazz ? *m_jazz : *m_classical;
    auto *drill = qobject_cast<TVChoRecDrill *>(fixture.drill.get());
    fixture.drill->setCurrentLevel(levelDefNum);
    auto *level = qobject_cast<TVChoRecLevel *>(fixture.drill->currentTopicLevel());
    QVERIFY(level);
    // Makes sure the drill really moved to the wanted level before two hundred questions are
    // judged by it.
    QCOMPARE(level->levelDefNum, levelDefNum);
    // Seeding by level number makes a row repeat the same questions when run alone.
    seedRandom(quint32(levelDefNum));
    QSet<int> asked;
    for (int i = 0; i < questionsPerLevel; ++i) {
        const QString error = drill->generateQuestion();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const TChord *chord = drill->questionChord;
        QVERIFY(chord);
        const QString where =
            QStringLiteral("question %1: %2 %3")
                .arg(i)
                .arg(chord->name, notesToMusicString(drill->questionNotes, false));
        QVERIFY2(level->chords.findChord(chord->CHORD_NUM) == chord, qPrintable(where));
        asked.insert(chord->CHORD_NUM);

        const TChordList &choices = drill->chordChoices;
        // A level of 20 chords offers maxChoices of them, and the next check makes sure the right
        // one is among these.
        QCOMPARE(choices.count(), qMin(level->chords.count(), int(TVChoRecDrill::maxChoices)));
        QCOMPARE(choices.value(drill->correctIndex), chord);
        // Strictly less, so two choices with the same name fail as well as a wrong order.
        for (int c = 1; c < choices.count(); ++c)
            QVERIFY2(choices.at(c - 1)->name.compare(choices.at(c)->name, Qt::CaseInsensitive)
                         < 0,
                     qPrintable(where));

        const bool voiced = topicNum == jazz && level->useVoiced;
        QCOMPARE(drill->useVoicing, voiced && chord->hasVoicings());
        const QList<int> notes = sortedMidiNumbers(drill->questionNotes);
        const int offset = offsetFromWritten(notes, writtenForms(*chord, drill->useVoicing));
        QVERIFY2(offset != -1000, qPrintable(where));
        // Taken unsorted: in a descending arpeggio the start is the top note, not the lowest.
        QCOMPARE(midiNumbers(drill->questionNotes).first(), drill->startPitch.midiNumber());
        QCOMPARE(drill->questionNoteCount, drill->questionNotes.count());
        QCOMPARE(drill->keyMode, level->startKeys);
        if (level->startKeys) {
            const TKey &key = drill->questionKey;
            QVERIFY2(level->keys.contains(key), qPrintable(where));
            QCOMPARE(int(key.keyTonality), drill->questionContext->TONALITY);
            QVERIFY(chord->contexts.contains(drill->questionContext));
            // The chord's C lands on the context's degree of the key.
            const int degreeRoot =
                TPitch(key.tonicNoteName(), 5).midiNumber()
                + intervalSemitones(key.intervalFromTonic(drill->questionContext->degree));
            // Only pitch classes are compared, because the octave is free. On D, 62, with a degree
            // a fifth above, degreeRoot is 62 + 7 = 69, class 9; a chord moved down by 3 semitones
            // has class 9 too and passes.
            QCOMPARE(pitchClass(offset), pitchClass(degreeRoot));
            QCOMPARE(drill->doPitch.noteName, key.tonicNoteName());
        }
    }
    // Two hundred questions ask every chord of the level.
    QCOMPARE(asked.count(), level->chords.count());
}

void TestVChoRecDrill::seededQuestionsReadEasily_data()
{
    seededQuestions_data();
}

// A level that draws its start from a range spells it so that the chord
// reads with the fewest accidentals its pitches allow: no G flat minor as
// G flat, B double flat, D flat where F sharp, A, C sharp reads.
void TestVChoRecDrill::seededQuestionsReadEasily()
{
    QFETCH(int, topicNum);
    QFETCH(int, levelDefNum);
    TopicFixture &fixture = topicNum == jazz ? *m_jazz : *m_classical;
    auto *drill = qobject_cast<TVChoRecDrill *>(fixture.drill.get());
    fixture.drill->setCurrentLevel(levelDefNum);
    auto *level = qobject_cast<TVChoRecLevel *>(fixture.drill->currentTopicLevel());
    QVERIFY(level);
    // In these levels the key or the fixed note dictates the spelling, so there is no choice to
    // judge.
    if (level->startKeys || level->startNoteRange.hasFixedStart())
        QSKIP("the level sets the keys or the starting note");
    seedRandom(quint32(levelDefNum));
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        const int cost = accidentalReadingCost(drill->questionNotes);
        // Tries both spellings of the start: 61 is C sharp with sharps and D flat without. The
        // whole chord follows, so its cost is compared as a unit.
        for (bool sharps : {true, false}) {
            TPitch other;
            other.setFromMidi(drill->startPitch.midiNumber(), sharps);
            QList<TMidiPlayNote> respelt = drill->questionNotes;
            transposeNotesToStart(respelt, other);
            // Not strictly less: the drill's own spelling can be one of the two, and then the
            // costs are equal.
            QVERIFY2(cost <= accidentalReadingCost(respelt),
                     qPrintable(QStringLiteral("%1 against %2").arg(notesToMusicString(drill->questionNotes, false),
                                                                   notesToMusicString(respelt, false))));
        }
    }
}

void TestVChoRecDrill::resultPageShowsThePlayedNotes_data()
{
    seededQuestions_data();
}

// Over every seeded level the result page's correct answer holds the very
// pitches the question played, on one staff or two, a one-staff chord moved
// by whole octaves where that keeps it inside its staff.
void TestVChoRecDrill::resultPageShowsThePlayedNotes()
{
    QFETCH(int, topicNum);
    QFETCH(int, levelDefNum);
    TopicFixture &fixture = topicNum == jazz ? *m_jazz : *m_classical;
    auto *drill = qobject_cast<TVChoRecDrill *>(fixture.drill.get());
    fixture.drill->setCurrentLevel(levelDefNum);
    QWidget parent;
    // Shifted by one from seededQuestions, so the same level is tried with other draws.
    seedRandom(quint32(levelDefNum) + 1);
    for (int i = 0; i < questionsPerLevel / 4; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        // No answer is set; the page is only asked for the score with the correct one.
        drill->assessAnswer();
        auto *page = qobject_cast<TResultForm *>(drill->createResultWidget(&parent));
        QVERIFY(page);
        QSet<int> shown;
        // Both staves are poured into one set, so the split does not matter; as a set it also
        // drops repeats, which questionPlayNotes has when a style plays the chord more than once.
        for (const QList<int> &part : struckPitches(*page->scoreTwoTop()))
            shown.unite(QSet<int>(part.cbegin(), part.cend()));
        QSet<int> played;
        for (const TMidiPlayNote &note : drill->questionPlayNotes) {
            if (note.isPitched())
                played.insert(note.noteNum);
        }
        QVERIFY(!shown.isEmpty() && !played.isEmpty());
        // The lowest notes give the shift: played {36, 40, 43} and shown {48, 52, 55} give 12. The
        // whole set is then moved by it, so one wrong inner note still fails.
        const int moved = *std::min_element(shown.cbegin(), shown.cend())
            - *std::min_element(played.cbegin(), played.cend());
        QCOMPARE(moved % 12, 0);
        QSet<int> placed;
        for (int number : played)
            placed.insert(number + moved);
        QCOMPARE(shown, placed);
    }
}

void TestVChoRecDrill::choicesAreAtMostSixteenSortedByName_data()
{
    QTest::addColumn<int>("chordCount");
    // One count below the limit of sixteen and one above it.
    QTest::newRow("five") << 5;
    QTest::newRow("twenty") << 20;
}

void TestVChoRecDrill::choicesAreAtMostSixteenSortedByName()
{
    QFETCH(int, chordCount);
    QList<int> numbers;
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        if (numbers.count() < chordCount)
            numbers << chord->CHORD_NUM;
    }
    askOnMiddleC(numbers);
    // Written as 16, not as maxChoices, so a change of that constant shows here.
    QCOMPARE(m_drill->chordChoices.count(), qMin(chordCount, 16));
    QStringList names;
    for (int i = 0; i < m_drill->chordChoices.count(); ++i)
        names << m_drill->chordChoices.at(i)->name;
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(names, sorted);
    // The choices are named in the classical terminology.
    QCOMPARE(m_drill->choiceName(0), m_drill->chordChoices.at(0)->displayName(TChord::ClassicalName));
    // One past the last choice gives an empty name instead of failing.
    QCOMPARE(m_drill->choiceName(m_drill->chordChoices.count()), QString());
}

void TestVChoRecDrill::choicesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("jazzTopic");
    QTest::addColumn<QStringList>("names");
    // Each pair is in sorted order, because the test sorts the names it collects before comparing.
    QTest::newRow("German") << "de_DE" << false << QStringList{"Durdreiklang", "Molldreiklang"};
    QTest::newRow("German jazz") << "de_DE" << true << QStringList{"Dur", "Moll"};
    QTest::newRow("French") << "fr_FR" << false
                            << QStringList{"Accord parfait majeur", "Accord parfait mineur"};
    QTest::newRow("French jazz") << "fr_FR" << true << QStringList{"Majeur", "Mineur"};
    QTest::newRow("English") << "en_US" << false << QStringList{"Major triad", "Minor triad"};
}

// A major and a minor triad offered as answers in German and in French, in
// the classical and the jazz topic's names.
void TestVChoRecDrill::choicesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, jazzTopic);
    QFETCH(QStringList, names);
    QVERIFY(switchSchoolLanguage(language));
    TVChoRecDrill *drill = m_drill.get();
    if (jazzTopic) {
        m_level->setTopic(&TVChoRecTopic::jazz());
        drill = m_jazzDrill.get();
        drill->setTopicLevel(m_level.get(), {});
    }
    addChords(*m_level, {majorTriad, minorTriad});
    // The result is kept and compared only after the switch back to English. A failing check
    // leaves the function at once, and the tests after it would run in the other language.
    const QString failure = drill->generateQuestion();
    QStringList shown;
    for (int i = 0; i < drill->chordChoices.count(); ++i)
        shown << drill->choiceName(i);
    shown.sort();
    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    QCOMPARE(failure, QString());
    QCOMPARE(shown, names);
}

// A jazz level played from voicings whose chords have none plays their note
// strings.
void TestVChoRecDrill::voicedLevelWithoutVoicingsPlaysNoteStrings()
{
    m_level->setTopic(&TVChoRecTopic::jazz());
    TVChoRecDrill *drill = m_jazzDrill.get();
    drill->setTopicLevel(m_level.get(), {});
    addChords(*m_level, {majorTriad, minorTriad});
    // Clears the voicings of the level's chords after they were added, so useVoiced below finds
    // none to use.
    for (TChord *chord : m_level->chords)
        chord->voicings.clear();
    m_level->useVoiced = true;
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        // The drill drops the voicing per question although the level asks for it; the 3 notes
        // below are the plain triad.
        QVERIFY(!drill->useVoicing);
        QCOMPARE(drill->chordChoices.count(), 2);
        QCOMPARE(drill->terminology, int(TChord::JazzName));
        QCOMPARE(drill->questionNotes.count(), 3);
    }
}

void TestVChoRecDrill::minorContextWithOnlyMajorKeysFails()
{
    addChords(*m_level, {minorTriad, diminishedTriad}, minorTonic);
    m_level->startKeys = true;
    // The contexts belong to minor keys and the only key is major, so no pair fits. The failure
    // comes back as text, where a good question returns an empty string.
    m_level->keys = {TKey::cMajor()};
    QCOMPARE(m_drill->generateQuestion(),
             QStringLiteral("TVChoRecDrill.generateQuestion: Unable to choose a key"));
}

void TestVChoRecDrill::fixedStartingNote()
{
    addChords(*m_level, {majorTriad, minorTriad, augmentedTriad, dominantSeventh});
    m_level->startNoteRange.fixedStart = true;
    // E flat, MIDI 63, whatever chord is drawn; the four chords differ in intervals but share this
    // first note.
    m_level->startNoteRange.startNote = TPitch(TNoteNameClass::nnEfl, 5);
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        QCOMPARE(m_drill->startPitch, TPitch(TNoteNameClass::nnEfl, 5));
        QCOMPARE(m_drill->questionNotes.first().pitch(), TPitch(TNoteNameClass::nnEfl, 5));
        // "Do" is the root here: the chord's C moved to E flat.
        QCOMPARE(m_drill->doPitch, TPitch(TNoteNameClass::nnEfl, 5));
        QVERIFY(!m_drill->keyMode);
    }
}

void TestVChoRecDrill::descendingArpeggioStartsOnTheTopNote()
{
    addChords(*m_level, {majorTriad, dominantSeventh});
    m_level->chordStyle = TVChoRecLevel::Arpeggio;
    // With up off and down on there is one direction left to draw.
    m_level->chords.chordUp = false;
    m_level->chords.chordDown = true;
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        QVERIFY(!m_drill->arpeggioUp);
        const QList<int> notes = midiNumbers(m_drill->questionNotes);
        QCOMPARE(notes.first(), *std::max_element(notes.begin(), notes.end()));
        QCOMPARE(m_drill->startPitch.midiNumber(), notes.first());
        // The range bounds the whole arpeggio: G, E, C starting on 67 needs a top of at least 67
        // and a bottom of at most 60.
        QVERIFY(m_drill->startPitch.midiNumber() <= m_level->startNoteRange.range.top.midiNumber());
        QVERIFY(notes.last() >= m_level->startNoteRange.range.bottom.midiNumber());
        // Played broken as crotchets, one entry per note.
        QCOMPARE(m_drill->questionPlayNotes.count(), notes.count());
    }
}

void TestVChoRecDrill::instructionAsksToPlayOnlyWithoutOtherEntry_data()
{
    QTest::addColumn<bool>("piano");
    QTest::addColumn<bool>("disableOther");
    QTest::addColumn<QString>("expected");
    QTest::newRow("piano, other entry allowed") << true << false << "Identify the chord.";
    QTest::newRow("no instrument, other entry disabled") << false << true << "Identify the chord.";
    QTest::newRow("piano only") << true << true
                                << "Identify the chord and play it including the starting note "
                                   "on the keyboard.";
}

void TestVChoRecDrill::instructionAsksToPlayOnlyWithoutOtherEntry()
{
    QFETCH(bool, piano);
    QFETCH(bool, disableOther);
    QFETCH(QString, expected);
    // Set before the question is asked, since instructionText is read right after it is generated.
    m_level->controllers.setController(TLevelControllers::Piano, piano);
    m_level->controllers.disableOtherEntry = disableOther;
    askOnMiddleC({majorTriad, minorTriad});
    QCOMPARE(m_drill->instructionText, expected);
    QCOMPARE(m_drill->questionText, QStringLiteral("Identify the chord"));
}

void TestVChoRecDrill::markingAChoice_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

void TestVChoRecDrill::markingAChoice()
{
    QFETCH(bool, right);
    askOnMiddleC({majorTriad, minorTriad});
    // With two choices, 1 - correctIndex is the other one: 0 becomes 1 and 1 becomes 0.
    const int picked = right ? m_drill->correctIndex : 1 - m_drill->correctIndex;
    m_drill->answer.choice = picked;
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, right);
    QCOMPARE(m_drill->answerChord, m_drill->chordChoices.at(picked));
    // A picked choice earns no note score; only played notes are counted.
    QCOMPARE(m_drill->questionComplexScore.expected, 0);
    if (right) {
        QCOMPARE(m_drill->assessmentText, QString());
        QCOMPARE(m_drill->answerNotes, m_drill->questionNotes);
        return;
    }
    QCOMPARE(m_drill->assessmentText,
             QStringLiteral("The chord was %1.  You chose %2.")
                 .arg(m_drill->questionChord->displayName(TChord::ClassicalName),
                      m_drill->answerChord->displayName(TChord::ClassicalName)));
    // The picked chord built on the question's start: C major or C minor.
    const QList<int> expected = m_drill->answerChord->CHORD_NUM == majorTriad
                                    ? QList<int>{60, 64, 67}
                                    : QList<int>{60, 63, 67};
    QCOMPARE(midiNumbers(m_drill->answerNotes), expected);
    QCOMPARE(m_drill->answerBlockNotes.count(), 3);
}

// In these rows incorrect is the larger of played and expected notes less the correct ones. An
// extra note gives 5 - 4 = 1, a missing one 4 - 3 = 1, and 71 in place of 70 counts once, not as
// both missing and extra.
void TestVChoRecDrill::markingNotes_data()
{
    QTest::addColumn<QList<int>>("played");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");

    const QString wrong = QStringLiteral("The chord was Dominant seventh.");
    QTest::newRow("in order") << QList<int>{60, 64, 67, 70} << "" << 4 << 0;
    QTest::newRow("another order") << QList<int>{60, 70, 67, 64} << "" << 4 << 0;
    QTest::newRow("all but the start an octave higher")
        << QList<int>{60, 76, 79, 82} << wrong + "  1 octave too high." << 1 << 3;
    QTest::newRow("one extra note") << QList<int>{60, 64, 67, 70, 72} << wrong << 4 << 1;
    QTest::newRow("one note missing") << QList<int>{60, 64, 67} << wrong << 3 << 1;
    QTest::newRow("only the given start") << QList<int>{60} << wrong << 1 << 3;
    QTest::newRow("one wrong note") << QList<int>{60, 64, 67, 71} << wrong << 3 << 1;
}

// Notes played on an instrument, the given starting note among them, in
// any order.
void TestVChoRecDrill::markingNotes()
{
    QFETCH(QList<int>, played);
    QFETCH(QString, text);
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    // The same chord twice, so the draw can't change what is asked.
    askOnMiddleC({dominantSeventh, dominantSeventh});
    QCOMPARE(m_drill->questionChord->CHORD_NUM, dominantSeventh);
    QCOMPARE(midiNumbers(m_drill->questionNotes), (QList<int>{60, 64, 67, 70}));
    // Without a choice the notes decide the marking.
    m_drill->answer.choice = -1;
    m_drill->answer.notes.clear();
    for (const int number : played)
        appendMidiNumberNote(m_drill->answer.notes, number, 1, 0, false);
    m_drill->assessAnswer();
    QCOMPARE(m_drill->assessmentText, text);
    QCOMPARE(m_drill->answerCorrect, text.isEmpty());
    QVERIFY(!m_drill->answerChord);
    QCOMPARE(m_drill->questionComplexScore.expected, 4);
    QCOMPARE(m_drill->questionComplexScore.correct, correct);
    QCOMPARE(m_drill->questionComplexScore.incorrect, incorrect);
}

// In played, -1 marks a rest. Style 0 gives 3 + 1 + 3 = 7 entries, style 4 gives 3 + 1 + 3 + 1 + 3
// = 11.
void TestVChoRecDrill::resultPage_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QList<int>>("played");
    // Entries of a played C major triad: a block chord is 3, an arpeggio 3
    // and each rest 1.
    QTest::newRow("block chord, right") << 0 << true << QList<int>{60, 64, 67, -1, 60, 64, 67};
    QTest::newRow("arpeggio, wrong") << 1 << false << QList<int>{60, 64, 67, -1, 60, 64, 67};
    QTest::newRow("chord - arpeggio - chord, wrong")
        << 4 << false << QList<int>{60, 64, 67, -1, 60, 64, 67, -1, 60, 64, 67};
}

void TestVChoRecDrill::resultPage()
{
    QFETCH(int, style);
    QFETCH(bool, right);
    QFETCH(QList<int>, played);
    askOnMiddleC({majorTriad, augmentedTriad}, style);
    // Ask the major triad: its index among the two choices sorted by name.
    const int major = m_drill->chordChoices.at(0)->CHORD_NUM == majorTriad ? 0 : 1;
    // The drawn question is replaced by hand. Index, chord, notes and block notes describe one
    // question, so they have to change together, and all before assessAnswer() reads them.
    m_drill->correctIndex = major;
    m_drill->questionChord = m_drill->chordChoices.at(major);
    // Uses the start drawn earlier, so the chord stays on middle C.
    m_drill->questionNotes = m_drill->notesOnStart(*m_drill->questionChord);
    m_drill->questionBlockNotes = asBlockChord(m_drill->questionNotes);
    m_drill->answer.choice = right ? major : 1 - major;
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, right);

    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct Answer - Major triad"));
    // The page is never shown, so isVisible() would be false in both cases; isVisibleTo tells
    // whether the score would appear along with the page.
    QCOMPARE(page->scoreTwoBottom()->isVisibleTo(page), !right);
    QCOMPARE(page->scoreTwoBottomCaption()->text(),
             right ? QString() : QStringLiteral("Your Answer  - Augmented triad"));
    QCOMPARE(page->scoreTwoTop()->partCount(), 1);
    QVERIFY(!page->scoreTwoTop()->timeSigDraw);
    QCOMPARE(partNumbers(page->scoreTwoTop(), 0),
             (QList<int>{60, 64, 67}));
    // An augmented triad raises the fifth: 68 in place of 67.
    if (!right)
        QCOMPARE(partNumbers(page->scoreTwoBottom(), 0),
                 (QList<int>{60, 64, 68}));
    // A block chord or an arpeggio plays as arpeggio, rest, chord.
    QList<int> entries;
    for (const TMidiPlayNote &note :
         chordPlayNotes(m_drill->questionNotes, TVChoRecDrill::resultPlayStyle(style)))
        entries << (note.isPitched() ? note.pitch().midiNumber() : -1);
    QCOMPARE(entries, played);
}

void TestVChoRecDrill::voicedChordAcrossMiddleCUsesGrandStaves()
{
    TVChoRecDrill *drill = m_jazzDrill.get();
    m_level->setTopic(&TVChoRecTopic::jazz());
    drill->setTopicLevel(m_level.get(), {});
    addChords(*m_level, {majorSeventh, dominantNinth});
    m_level->useVoiced = true;
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch(TNoteNameClass::nnC, 4);
    QCOMPARE(drill->generateQuestion(), QString());
    // Ask the dominant ninth, voiced with its root an octave below.
    const int ninth = drill->chordChoices.at(0)->CHORD_NUM == dominantNinth ? 0 : 1;
    drill->correctIndex = ninth;
    drill->questionChord = drill->chordChoices.at(ninth);
    // Must be set before notesOnStart, which takes the voiced notes in place of the note string
    // because of it.
    drill->useVoicing = true;
    drill->questionNotes = drill->notesOnStart(*drill->questionChord);
    QCOMPARE(midiNumbers(drill->questionNotes), (QList<int>{48, 64, 67, 70, 74}));
    drill->answer.choice = 1 - ninth;
    drill->assessAnswer();
    QVERIFY(!drill->answerCorrect);

    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(drill->createResultWidget(&parent));
    QVERIFY(page);
    for (TNotation *score : {page->scoreTwoTop(), page->scoreTwoBottom()}) {
        QCOMPARE(score->partCount(), 2);
        QCOMPARE(score->part(0)->clefType, TClefTypeClass::ctTreble);
        QCOMPARE(score->part(1)->clefType, TClefTypeClass::ctBass);
    }
    // 48 lies below middle C and is alone on the bass staff; the other four notes, from 64 up,
    // belong above.
    QCOMPARE(partNumbers(page->scoreTwoTop(), 1),
             QList<int>{48});
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct Answer - 9"));
}

void TestVChoRecDrill::questionAsData()
{
    askOnMiddleC({majorTriad, minorTriad}, TVChoRecLevel::ChordArpeggioChord);
    TDrill::Question question;
    TVChoRecAssessor assessor;
    // Fills both objects in one call: the question is what gets shown, the assessor keeps what
    // marking needs later without the drill.
    QVERIFY(m_drill->fillQuestion(question, &assessor));
    QCOMPARE(question.instructions, m_drill->instructionText);
    QVERIFY(question.submitEnabled && question.replayEnabled);
    QCOMPARE(question.midiPlay, notesToMusicString(m_drill->questionPlayNotes, false));
    QVERIFY(question.playSMF);
    QVERIFY(question.choices);
    QCOMPARE(question.choices->list, (QStringList{m_drill->choiceName(0), m_drill->choiceName(1)}));
    // The assessor needs the same list, since an answer arrives as an index into it.
    QCOMPARE(assessor.choices, question.choices);
    QCOMPARE(assessor.choice, m_drill->correctIndex);
    QCOMPARE(assessor.questionPlayStyle, int(TVChoRecLevel::ChordArpeggioChord));
    QVERIFY(assessor.questionDirectionUp);
    QVERIFY(!assessor.questionUseVoiced);
    QCOMPARE(assessor.correctEnter, notesToMusicString(m_drill->questionNotes, false));
    QCOMPARE(assessor.correctShow, notesToMusicString(m_drill->questionBlockNotes, false));
    QCOMPARE(assessor.correctPlay, notesToMusicString(m_drill->questionPlayNotes, false));
    // Every choice built on the question's start, C.
    QCOMPARE(assessor.answerEnterStrings.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const QList<int> notes = midiNumbers(parsed(assessor.answerEnterStrings.at(i)));
        QCOMPARE(notes.first(), 60);
        // The second note is the third of the chord and tells the two apart, 4 semitones above C
        // for major and 3 for minor.
        QCOMPARE(notes.at(1), m_drill->chordChoices.at(i)->CHORD_NUM == majorTriad ? 64 : 63);
    }
}

void TestVChoRecDrill::assessor_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("withChoices");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // Missing choices and a bad index are different errors. With two choices the valid answers are
    // 0 and 1, so 2 and -1 lie just outside either end.
    QTest::newRow("no choices") << 0 << 0 << false << false << int(TTaskResult::GeneralError)
                                << "Invalid answer data";
    QTest::newRow("choice past the last") << 0 << 2 << true << false
                                          << int(TTaskResult::InvalidAnswerData)
                                          << "Invalid user answer";
    QTest::newRow("negative choice") << 0 << -1 << true << false
                                     << int(TTaskResult::InvalidAnswerData)
                                     << "Invalid user answer";
    QTest::newRow("right, block chord") << 0 << 0 << true << true << 0 << "";
    QTest::newRow("wrong, chord - arpeggio - chord") << 4 << 1 << true << true << 0 << "";
}

void TestVChoRecDrill::assessor()
{
    QFETCH(int, style);
    QFETCH(int, answer);
    QFETCH(bool, withChoices);
    QFETCH(bool, ok);
    QFETCH(int, code);
    QFETCH(QString, message);
    askOnMiddleC({majorTriad, minorTriad}, style);
    // The right chord is choice 0.
    m_drill->correctIndex = 0;
    m_drill->questionChord = m_drill->chordChoices.at(0);
    m_drill->questionNotes = m_drill->notesOnStart(*m_drill->questionChord);
    m_drill->questionBlockNotes = asBlockChord(m_drill->questionNotes);
    // Rebuilt as well, because fillQuestion hands the play notes on and they must belong to the
    // chord just set.
    m_drill->questionPlayNotes = chordPlayNotes(m_drill->questionNotes, style);
    TDrill::Question question;
    TVChoRecAssessor assessor;
    QVERIFY(m_drill->fillQuestion(question, &assessor));
    // Dropped after filling, so the rest of the assessor is in order and only this can cause the
    // error.
    if (!withChoices)
        assessor.choices.reset();

    TDrill::UserAnswer userAnswer;
    userAnswer.choice = answer;
    TDrill::Feedback feedback;
    TTaskResult result;
    QCOMPARE(assessor.assess(userAnswer, feedback, result), ok);
    QCOMPARE(result.code(), code);
    QCOMPARE(result.message(), message);
    if (!ok)
        return;
    const bool right = answer == 0;
    QCOMPARE(feedback.correct, right);
    QCOMPARE(feedback.questionCaption, m_drill->choiceName(0));
    QVERIFY(feedback.questionNotation && feedback.questionSMF);
    QCOMPARE(bool(feedback.answerNotation), !right);
    QCOMPARE(bool(feedback.answerSMF), !right);
    QCOMPARE(feedback.answerCaption, right ? QString() : m_drill->choiceName(1));
    // Block chords play as arpeggio, rest, chord; style 4 keeps chord,
    // arpeggio, chord.
    QList<TMidiPlayNote> expected = chordPlayNotes(m_drill->questionNotes, TVChoRecDrill::resultPlayStyle(style));
    TSMF file;
    // The expected notes go through a file object too, so both sides are compared in the same
    // written form.
    file.setNotes(expected, 0);
    QCOMPARE(feedback.questionSMF->toMusicString(), file.toMusicString());
}

KORVEL_TEST_MAIN(TestVChoRecDrill)
#include "tst_vchorecdrill.moc"
