/*
 * Drives the scale-recognition drill from question to result page. Two fixtures, one for each
 * topic, hold the seeded levels and are opened once; they serve the tests that run over every
 * syllabus level. The other tests use a small level and drill that init() rebuilds, change that
 * level's scales, directions or starting note, and then generate a question. A question must be
 * generated before an answer is filled in, and assessAnswer must run before the result page is
 * made. The random generator is seeded in each case, so a failing draw comes back on the next run.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/schoollanguage.h"
#include "support/notemidinumbers.h"
#include "support/screenshot.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/scalelist.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "topics/melody/vscadrill.h"
#include "topics/melody/vscalevel.h"
#include "topics/melody/vscatopic.h"

#include <QLabel>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using N = TNoteNameClass;
using Ints = QList<int>;

constexpr int classical = TVScaTopic::classicalTopicNumber;
constexpr int jazz = TVScaTopic::jazzTopicNumber;
// Has to be large enough for every scale of a level to come up at least once, since
// seededQuestions compares the scales asked with the whole list of the level.
constexpr int questionsPerLevel = 200;

// Catalogue numbers, as assignByNumbers takes them and SCALE_NUM holds them.
constexpr int majorScale = 1;
constexpr int naturalMinor = 2;
constexpr int melodicMinor = TScale::MelodicMinorNumber;
constexpr int harmonicMinor = 4;
constexpr int minorBlues = 14;
constexpr int midiC5 = 60;



// The scale as the catalogue writes it, played in the direction.
Ints writtenShape(const TScale &scale, int direction)
{
    QList<TMidiPlayNote> notes;
    scale.noteList(notes, direction);
    // Taking semitones from the first note removes the starting pitch, so the shape can be
    // compared with a question that starts anywhere.
    return semitonesFromFirst(noteMidiNumbers(notes));
}

// Reads the pitches back out of the score's first voice, so a test sees what the page holds and
// not what the drill meant to put there.
Ints shownNotes(const TNotation *score)
{
    QList<TMidiPlayNote> events;
    score->part(0)->voiceMusicEvents(events, 0);
    return noteMidiNumbers(events);
}

} // namespace

// The questions of scale recognition: every syllabus level of both topics
// drawn from many times on a copy of the seed, the choices offered, a
// fixed starting note, the marking of chosen names and played notes, and
// the result page.
class TestVScaDrill : public QObject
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
    void fixedStartingNoteIsKept_data();
    void fixedStartingNoteIsKept();
    void melodicMinorIsNotOfferedDescending();
    void choicesAreAtMostSixteenSortedByStoredName();
    void scaleWithoutNotes();
    void instructionAsksToPlayOnlyWithoutOtherEntry();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();
    void resultPageInTheLanguage_data();
    void resultPageInTheLanguage();
    void resultPageShowsEachScaleUnderItsOwnSignature_data();
    void resultPageShowsEachScaleUnderItsOwnSignature();
    void resultPageOnScreen_data();
    void resultPageOnScreen();

private:
    // A question of the custom level of those scales on C5, ascending,
    // until the scale asked is the wanted one.
    void askOnMiddleC(const Ints &scales, int wanted);

    std::unique_ptr<TopicFixture> m_classical;
    std::unique_ptr<TopicFixture> m_jazz;
    std::unique_ptr<TVScaLevel> m_level;
    // Works on m_level through the pointer given to setTopicLevel, so a test can change the level
    // and the next question follows. Being declared after m_level, it is destroyed before it.
    std::unique_ptr<TVScaDrill> m_drill;
};

void TestVScaDrill::initTestCase()
{
    m_classical = std::make_unique<TopicFixture>(classical);
    QVERIFY2(m_classical->isValid(), qPrintable(m_classical->errorText()));
    m_jazz = std::make_unique<TopicFixture>(jazz);
    QVERIFY2(m_jazz->isValid(), qPrintable(m_jazz->errorText()));
    TTaskResult result;
    // Fills the seededLevels lists that seededQuestions_data walks. Qt Test calls the data
    // functions after initTestCase, so the lists are ready by then.
    QVERIFY2(m_classical->readSeededLevels(result), qPrintable(result.fullText()));
    QVERIFY2(m_jazz->readSeededLevels(result), qPrintable(result.fullText()));
}

void TestVScaDrill::cleanupTestCase()
{
    m_drill.reset();
    m_jazz.reset();
    m_classical.reset();
}

// Runs before every data row as well as every plain test, so no row sees the scales, directions or
// answer of the one before.
void TestVScaDrill::init()
{
    m_level = std::make_unique<TVScaLevel>();
    m_level->setTopic(&TVScaTopic::classical());
    // Octave 5 begins at MIDI 60 in this numbering, so the range runs from 48 to 84.
    m_level->startNoteRange.range.bottom = TPitch(N::nnC, 4);
    m_level->startNoteRange.range.top = TPitch(N::nnC, 7);
    m_drill = std::make_unique<TVScaDrill>(&TVScaTopic::classical(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    // The seed comes from the test's name, so its draws do not depend on which tests ran earlier.
    // The rows of one test share the seed; tests over the seeded levels set their own from the
    // level number.
    seedRandom(quint32(qHash(QByteArray(QTest::currentTestFunction()))));
}

// The direction is left as a new level has it. The check macros return from this helper and not
// from the test that called it.
void TestVScaDrill::askOnMiddleC(const Ints &scales, int wanted)
{
    m_level->scales.scales.assignByNumbers(scales);
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch::middleC();
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        if (m_drill->scale->SCALE_NUM == wanted)
            return;
    }
    QFAIL("the wanted scale was never asked");
}

void TestVScaDrill::seededQuestions_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("levelDefNum");
    // Each row carries its topic number beside the level number, because the test has to find the
    // fixture the level belongs to.
    for (const TopicFixture *fixture : {m_classical.get(), m_jazz.get()}) {
        for (const TLevel *level : fixture->seededLevels)
            QTest::newRow(qPrintable(QString::number(level->levelDefNum)))
                << fixture->topic->topicNum << level->levelDefNum;
    }
}

// Every syllabus level: the scale and direction are the level's, every
// scale is asked, the choices hold the scale asked, and the notes are the
// scale's from a start that keeps them in the voice range: ascending then
// descending, a scale of eight stored notes plays fifteen, and the melodic
// minor comes down as the natural minor.
void TestVScaDrill::seededQuestions()
{
    QFETCH(int, topicNum);
    QFETCH(int, levelDefNum);
    // The same choice is made in each test over the seeded levels: the jazz number takes the jazz
    // fixture, and the other topic the classical one.
    TopicFixture &fixture = topicNum == jazz ? *m_jazz : *m_classical;
    fixture.drill->setCurrentLevel(levelDefNum);
    auto *drill = qobject_cast<TVScaDrill *>(fixture.drill.get());
    auto *level = qobject_cast<TVScaLevel *>(fixture.drill->currentTopicLevel());
    QVERIFY(drill && level);
    QCOMPARE(level->levelDefNum, levelDefNum);
    // Makes sure the level itself is usable, so that a later failure points to the drill.
    QCOMPARE(level->check(), QString());
    const TPitchRange range = level->startNoteRange.range;
    // Seeding by level number lets a single row be run alone with the same two hundred questions.
    seedRandom(quint32(levelDefNum));
    QSet<int> asked;
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        const TScale *scale = drill->scale;
        QVERIFY(scale && level->scales.scales.contains(drill->scale));
        const int direction = drill->direction;
        // Names the draw in the failure messages, since the scale and direction change with each
        // pass of the loop.
        const QString where = QStringLiteral("question %1: %2 in direction %3")
                                  .arg(i)
                                  .arg(scale->name)
                                  .arg(direction);
        asked.insert(scale->SCALE_NUM);
        // The direction drawn must be one the level has switched on; each of the three has its own
        // flag.
        QVERIFY2((direction == TLevelScale::Ascending && level->scales.up)
                     || (direction == TLevelScale::Descending && level->scales.down)
                     || (direction == TLevelScale::AscendingDescending && level->scales.upDown),
                 qPrintable(where));
        // The melodic minor comes down as the natural minor, so descending alone it could not be
        // told from that scale.
        QVERIFY2(direction != TLevelScale::Descending || scale->SCALE_NUM != melodicMinor,
                 qPrintable(where));

        QCOMPARE(drill->choices.value(drill->correctIndex), drill->scale);
        QVERIFY(drill->choices.count() <= TVScaDrill::maxChoices);
        // A set drops repeats, so equal counts mean no scale is offered twice.
        QCOMPARE(QSet<const TScale *>(drill->choices.cbegin(), drill->choices.cend()).count(),
                 drill->choices.count());

        const Ints notes = noteMidiNumbers(drill->questionNotes);
        QCOMPARE(drill->questionNoteCount, notes.count());
        // Compares intervals alone; the starting pitch is checked separately through the range and
        // startNote.
        QVERIFY2(semitonesFromFirst(notes) == writtenShape(*scale, direction), qPrintable(where));
        QList<TMidiPlayNote> stored;
        parseMusicString(stored, scale->NOTES_MP, true);
        // Eight notes up and seven down make fifteen, because the top note is played once.
        if (direction == TLevelScale::AscendingDescending && stored.count() == 8)
            QCOMPARE(notes.count(), 15);
        if (scale->SCALE_NUM == melodicMinor && direction == TLevelScale::AscendingDescending) {
            // Up with the raised sixth and seventh, down by the natural minor.
            QCOMPARE(semitonesFromFirst(notes),
                     (Ints{0, 2, 3, 5, 7, 9, 11, 12, 10, 8, 7, 5, 3, 2, 0}));
        }
        // Both ends of the range are allowed. The whole scale has to fit, so the start must leave
        // room above or below it according to the direction.
        for (const int note : notes)
            QVERIFY2(note >= range.bottom.midiNumber() && note <= range.top.midiNumber(),
                     qPrintable(where + QStringLiteral(": ") + QString::number(note)));
        // The starting note is the first one played in every direction, which makes it the highest
        // note of a descending scale.
        QCOMPARE(drill->startNote.pitch(), drill->questionNotes.first().pitch());
        QCOMPARE(drill->startNoteName, noteNameDisplayText(drill->startNote.noteName));
        QCOMPARE(drill->scaleDisplayName, scale->displayName());
        QCOMPARE(drill->solfegeDegree.scaleDegree, scale->SOLFEGE_BASE_DEGREE);
    }
    const Ints levelScales = level->scales.scales.scaleNumbers();
    // Equality works both ways: no scale of the level was left out in the two hundred draws, and
    // none came from outside it.
    QCOMPARE(asked, QSet<int>(levelScales.cbegin(), levelScales.cend()));
}

void TestVScaDrill::seededQuestionsReadEasily_data()
{
    seededQuestions_data();
}

// A start drawn from the range is spelt so that the scale reads with the
// fewest accidentals its pitches allow: no D flat natural minor with F
// flat, B double flat and C flat where C sharp minor reads.
void TestVScaDrill::seededQuestionsReadEasily()
{
    QFETCH(int, topicNum);
    QFETCH(int, levelDefNum);
    TopicFixture &fixture = topicNum == jazz ? *m_jazz : *m_classical;
    fixture.drill->setCurrentLevel(levelDefNum);
    auto *drill = qobject_cast<TVScaDrill *>(fixture.drill.get());
    auto *level = qobject_cast<TVScaLevel *>(fixture.drill->currentTopicLevel());
    QVERIFY(drill && level);
    // A fixed start keeps the spelling the level gives it, so there is no choice of spelling to
    // judge.
    if (level->startNoteRange.hasFixedStart())
        QSKIP("the level sets the starting note");
    seedRandom(quint32(levelDefNum));
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        const int cost = accidentalReadingCost(drill->questionNotes);
        // Lays the same scale out from both spellings of the start. For MIDI 61 these are C sharp
        // and D flat, and the question must cost no more than the cheaper one.
        for (bool sharps : {true, false}) {
            TPitch other;
            other.setFromMidi(drill->startNote.noteNum, sharps);
            QList<TMidiPlayNote> respelt;
            drill->scale->placeAt(respelt, drill->direction, other, false);
            // Equal cost passes, since two spellings may read equally well and a start on a
            // natural note may give the same spelling twice.
            QVERIFY2(cost <= accidentalReadingCost(respelt),
                     qPrintable(QStringLiteral("%1: %2 against %3")
                                    .arg(drill->scale->name, notesToMusicString(drill->questionNotes, false),
                                         notesToMusicString(respelt, false))));
        }
    }
}

void TestVScaDrill::resultPageShowsThePlayedNotes_data()
{
    seededQuestions_data();
}

// Over every seeded level the result page's scale is the one the question
// played, note for note (moved by whole octaves onto its staff, never off
// it), under whatever signature it takes.
void TestVScaDrill::resultPageShowsThePlayedNotes()
{
    QFETCH(int, topicNum);
    QFETCH(int, levelDefNum);
    TopicFixture &fixture = topicNum == jazz ? *m_jazz : *m_classical;
    fixture.drill->setCurrentLevel(levelDefNum);
    auto *drill = qobject_cast<TVScaDrill *>(fixture.drill.get());
    QVERIFY(drill);
    // Declared outside the loop so that it outlives the use of every page made with it as parent.
    QWidget parent;
    // One more than the seed of seededQuestions, so the pages are tried on other draws than that
    // test's.
    seedRandom(quint32(levelDefNum) + 1);
    // A quarter of the usual count, fifty for each level, as each pass also builds a result page.
    for (int i = 0; i < questionsPerLevel / 4; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        drill->assessAnswer();
        auto *page = qobject_cast<TResultForm *>(drill->createResultWidget(&parent));
        QVERIFY(page);
        const Ints shown = shownNotes(page->scoreTwoTop());
        const Ints played = noteMidiNumbers(drill->questionNotes);
        QCOMPARE(semitonesFromFirst(shown), semitonesFromFirst(played));
        // The remainder is 0 for a move in either direction: shown from 41 and played from 53
        // differ by -12, one octave down.
        QCOMPARE((shown.first() - played.first()) % 12, 0);
        const int clef = page->scoreTwoTop()->part(0)->clefType;
        const auto outside = [clef](const Ints &numbers) {
            return std::count_if(numbers.cbegin(), numbers.cend(),
                                 [clef](int number) { return !midiInClefWindow(clef, number); });
        };
        // Moving the scale by octaves may not leave more notes off the staff than the played
        // pitches would have.
        QVERIFY(outside(shown) <= outside(played));
        // More than half the notes must lie inside the clef's window. Of eight notes three may be
        // outside (6 < 8) but not four; of fifteen, seven may.
        QVERIFY2(outside(shown) * 2 < shown.size(), qPrintable(QString::number(shown.first())));
    }
}

void TestVScaDrill::fixedStartingNoteIsKept_data()
{
    QTest::addColumn<int>("noteName");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("upDown");
    QTest::newRow("E flat, every direction") << int(N::nnEfl) << true << true << true;
    QTest::newRow("F sharp, descending") << int(N::nnFsh) << false << true << false;
    QTest::newRow("A, up and down") << int(N::nnA) << false << false << true;
}

// The scale begins on the fixed note in every direction, spelled as set.
void TestVScaDrill::fixedStartingNoteIsKept()
{
    QFETCH(int, noteName);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, upDown);
    // The melodic minor stays in the list for the row that only descends; the drill has to pass
    // over it and ask one of the other three.
    m_level->scales.scales.assignByNumbers({majorScale, naturalMinor, harmonicMinor, melodicMinor});
    m_level->scales.up = up;
    m_level->scales.down = down;
    m_level->scales.upDown = upDown;
    // In octave 5 the three starts are MIDI 63, 66 and 69. An octave from them in the row's
    // directions stays within 48 to 84, so the range gives no cause to move the start.
    const TPitch start(TNoteName(noteName), 5);
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = start;
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        QCOMPARE(m_drill->questionNotes.first().pitch(), start);
        QCOMPARE(m_drill->startNote.pitch(), start);
    }
}

// Two scales, descending, one of them the melodic minor: the other alone is
// offered, and asked.
void TestVScaDrill::melodicMinorIsNotOfferedDescending()
{
    m_level->scales.scales.assignByNumbers({melodicMinor, majorScale});
    m_level->scales.up = false;
    m_level->scales.down = true;
    QCOMPARE(m_level->check(), QString());
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        // One choice is left of the two scales, so the right index can only be 0.
        QCOMPARE(m_drill->choices.scaleNumbers(), Ints{majorScale});
        QCOMPARE(m_drill->correctIndex, 0);
    }
    // The melodic minor alone cannot be asked descending.
    m_level->scales.scales.assignByNumbers({melodicMinor, melodicMinor});
    // generateQuestion reports a refusal as text; the empty text compared elsewhere means that a
    // question was made.
    QCOMPARE(m_drill->generateQuestion(),
             QStringLiteral("TVScaDrill::generateQuestion: Not enough scales to select from."));
}

// Twenty scales offer sixteen, the one asked among them, in the order of
// the stored names whatever the school calls a scale.
void TestVScaDrill::choicesAreAtMostSixteenSortedByStoredName()
{
    Ints twenty;
    for (int number = 1; number <= 20; ++number)
        twenty << number;
    m_level->scales.scales.assignByNumbers(twenty);
    // Confirms that all the numbers from 1 to 20 were found in the catalogue; with sixteen or
    // fewer the limit would not be tested.
    QCOMPARE(m_level->scales.scales.count(), 20);
    m_level->scales.down = true;
    m_level->scales.upDown = true;
    // This is the entry of the shared catalogue and not a copy, so the new name is seen everywhere
    // until it is put back at the end of the test.
    TScale *renamed = TScaleList::instance()->findScale(harmonicMinor);
    const QString userName = renamed->userName;
    // Would sort to the front if the choices were ordered by the school's name, and so break the
    // order of stored names checked below.
    renamed->userName = QStringLiteral("AAA our minor");
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        const TScaleList &choices = m_drill->choices;
        // A draw of the melodic minor adds no choice to a descending scale.
        const bool descending = m_drill->direction == TLevelScale::Descending;
        QVERIFY(choices.count() == TVScaDrill::maxChoices
                || (descending && choices.count() == TVScaDrill::maxChoices - 1));
        // Covers the choices as well as the question: the melodic minor may not even be offered as
        // a wrong answer when the scale descends.
        QVERIFY(!descending || !choices.scaleNumbers().contains(melodicMinor));
        QCOMPARE(choices.value(m_drill->correctIndex), m_drill->scale);
        // Each name must sort strictly before the next, ignoring case, so two equal names would
        // fail as well.
        for (int c = 1; c < choices.count(); ++c)
            QVERIFY(choices.at(c - 1)->name.compare(choices.at(c)->name, Qt::CaseInsensitive) < 0);
        const int renamedIndex = choices.indexOf(renamed);
        // Four of the twenty scales are left out of each question, so the renamed one may be
        // missing. When it is there, its label is the school's name although its place follows the
        // stored one.
        if (renamedIndex >= 0)
            QCOMPARE(m_drill->choiceName(renamedIndex), QStringLiteral("AAA our minor"));
    }
    renamed->userName = userName;
}

// A school's scale whose notes are lost asks nothing, and says why.
void TestVScaDrill::scaleWithoutNotes()
{
    TScale empty;
    empty.SCALE_NUM = 1000001;
    empty.name = QStringLiteral("Lost");
    // Every entry of the list is the scale without notes, so whichever is drawn leads to the
    // message.
    m_level->scales.scales.append(&empty);
    m_level->scales.scales.append(&empty);
    QCOMPARE(m_drill->generateQuestion(), QStringLiteral("The scale Lost has no notes to play."));
    // The level outlives this test but the scale is a local object, so the list must let go of it
    // before the function ends.
    m_level->scales.scales.clear();
}

void TestVScaDrill::instructionAsksToPlayOnlyWithoutOtherEntry()
{
    m_level->scales.scales.assignByNumbers({majorScale, naturalMinor});
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(m_drill->instructionText, QStringLiteral("Identify the scale."));
    // Turning on the piano is not enough to change the text while the name can still be chosen.
    m_level->controllers.setController(TLevelControllers::Piano, true);
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(m_drill->instructionText, QStringLiteral("Identify the scale."));
    // With the piano on and other entry disabled, playing is the one way left to answer, and the
    // instruction now asks for it.
    m_level->controllers.disableOtherEntry = true;
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(m_drill->instructionText,
             QStringLiteral("Identify the scale, play it including the starting note on the "
                            "keyboard, then press OK."));
}

void TestVScaDrill::marking_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    // Expected, correct and incorrect notes, in that order. An extra note leaves all eight correct
    // and adds one incorrect; an answer by name counts no notes, so all three are 0.
    QTest::addColumn<Ints>("complex");

    const QString wasMajor = QStringLiteral("The scale was C Major.");
    QTest::newRow("played right") << "played" << QString() << Ints{8, 8, 0};
    QTest::newRow("played an octave high after the start")
        << "octave high" << wasMajor + QStringLiteral("  1 octave too high.") << Ints{8, 1, 7};
    QTest::newRow("one note wrong") << "one wrong" << wasMajor << Ints{8, 7, 1};
    QTest::newRow("one note too many") << "one extra" << wasMajor << Ints{8, 8, 1};
    QTest::newRow("the right name") << "right name" << QString() << Ints{0, 0, 0};
    QTest::newRow("a wrong name")
        << "wrong name" << QStringLiteral("The scale was C Major.  You chose Natural Minor.")
        << Ints{0, 0, 0};
}

void TestVScaDrill::marking()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QFETCH(Ints, complex);
    askOnMiddleC({majorScale, naturalMinor}, majorScale);
    QCOMPARE(noteMidiNumbers(m_drill->questionNotes), (Ints{60, 62, 64, 65, 67, 69, 71, 72}));
    // Each row starts from a perfect answer and spoils it in one way; "played" leaves it as it is.
    m_drill->answer.notes = m_drill->questionNotes;
    // -1 means that no name was chosen, so the played notes are what is marked.
    m_drill->answer.choice = -1;
    if (answer == QLatin1String("octave high")) {
        // Starts at 1 to leave the first note alone. The rest go up by an octave, 62 to 74 for
        // example, which gives one correct note and seven incorrect.
        for (int i = 1; i < m_drill->answer.notes.count(); ++i)
            m_drill->answer.notes[i].setPitch(TPitch(m_drill->answer.notes[i].noteName,
                                                     m_drill->answer.notes[i].octave + 1));
    } else if (answer == QLatin1String("one wrong")) {
        // Index 2 is the third note, E at 64; E flat at 63 replaces it.
        m_drill->answer.notes[2].setPitch(TPitch(N::nnEfl, 5));
    } else if (answer == QLatin1String("one extra")) {
        // Repeats the top note as a ninth, so the first eight are still right and just the surplus
        // one counts against the answer.
        m_drill->answer.notes.append(m_drill->answer.notes.last());
    } else if (answer.endsWith(QLatin1String("name"))) {
        m_drill->answer.notes.clear();
        const int chosen = answer.startsWith(QLatin1String("right")) ? majorScale : naturalMinor;
        // The position is looked up because the choices are sorted by name and do not follow the
        // order of the scale numbers.
        m_drill->answer.choice =
            m_drill->choices.indexOf(TScaleList::instance()->findScale(chosen));
    }
    m_drill->assessAnswer();
    QCOMPARE(m_drill->assessmentText, expected);
    // The text is empty for a right answer and filled for a wrong one, so one expected value
    // serves both checks.
    QCOMPARE(m_drill->answerCorrect, expected.isEmpty());
    const TDrill::ComplexScore &score = m_drill->questionComplexScore;
    QCOMPARE((Ints{score.expected, score.correct, score.incorrect}), complex);
    // After a wrong name the drill lays out the chosen scale for the student to compare: the
    // natural minor has 63, 68 and 70 where the major has 64, 69 and 71.
    if (answer == QLatin1String("wrong name")) {
        // The chosen scale from the same starting note.
        QCOMPARE(noteMidiNumbers(m_drill->answerNotes), (Ints{60, 62, 63, 65, 67, 68, 70, 72}));
        QCOMPARE(int(m_drill->answerKey.keyTonality), int(TTonalityClass::tonMinor));
        QCOMPARE(m_drill->solfegeDegree.scaleDegree, 3);
    }
}

void TestVScaDrill::resultPage_data()
{
    QTest::addColumn<QString>("answer");
    // An empty caption also means that the lower score is hidden.
    QTest::addColumn<QString>("lowerCaption");
    QTest::newRow("right") << "right" << QString();
    QTest::newRow("a wrong name") << "name" << "Your answer - Natural Minor";
    QTest::newRow("wrong notes") << "notes" << "Your answer";
}

// The scale in whole notes above; a wrong answer's notes below, the chosen
// scale's under its own key signature. Both scores follow the quarter
// notes that play them.
void TestVScaDrill::resultPage()
{
    QFETCH(QString, answer);
    QFETCH(QString, lowerCaption);
    askOnMiddleC({majorScale, naturalMinor}, majorScale);
    const Ints major{60, 62, 64, 65, 67, 69, 71, 72};
    m_drill->answer.choice = answer == QLatin1String("notes")
        ? -1
        : m_drill->choices.indexOf(TScaleList::instance()->findScale(
            answer == QLatin1String("right") ? majorScale : naturalMinor));
    m_drill->answer.notes = m_drill->questionNotes;
    // The notes are one short in every row, yet the right name still counts as correct: a chosen
    // name decides the marking and the notes count when there is none.
    m_drill->answer.notes.removeLast();
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, answer == QLatin1String("right"));

    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    // A child of a hidden window reports itself as not visible, so the page must be shown before
    // the lower score's visibility is checked.
    page->show();
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct answer - C Major"));
    QCOMPARE(page->scoreTwoBottom()->isVisible(), !lowerCaption.isEmpty());
    QCOMPARE(page->scoreTwoBottomCaption()->text(), lowerCaption);
    QCOMPARE(shownNotes(page->scoreTwoTop()), major);
    QCOMPARE(page->scoreTwoTop()->part(0)->measureCount(), 1);
    // A whole note is written for each quarter played, so a play position is multiplied by four to
    // reach the note that sounds.
    QCOMPARE(page->scoreTwoTop()->playPositionScale, 4);
    QCOMPARE(page->scoreTwoBottom()->playPositionScale, 4);
    if (answer == QLatin1String("name"))
        QCOMPARE(shownNotes(page->scoreTwoBottom()), (Ints{60, 62, 63, 65, 67, 68, 70, 72}));
    // The seven notes left after the last was removed, 60 to 71, shown as they were played.
    if (answer == QLatin1String("notes"))
        QCOMPARE(shownNotes(page->scoreTwoBottom()), major.mid(0, 7));
    page->hide();
}

void TestVScaDrill::resultPageInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("German") << "de_DE"
                            << QStringLiteral("Richtige Antwort - Natürliches Moll auf Dis")
                            << QStringLiteral("Richtig!");
    QTest::newRow("French") << "fr_FR"
                            << QStringLiteral("Bonne réponse - Mineure naturelle sur ré dièse")
                            << QStringLiteral("Juste !");
}

// A natural minor scale from D sharp: the result page's caption of the
// asked scale names its starting note as German and French musicians do.
void TestVScaDrill::resultPageInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, verdict);
    QVERIFY(switchSchoolLanguage(language));
    // The result page made before the switch takes the language with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The catalogue keeps its translated names, so it is told of the switch separately, here and
    // again after the return to English.
    TScaleList::instance()->retranslate();
    m_level->scales.scales.assignByNumbers({naturalMinor});
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch(N::nnDsh, 5);
    // From here until English is back, results are stored and not checked. A failing macro would
    // return at once and leave the later tests in the wrong language.
    const QString failure = m_drill->generateQuestion();
    m_drill->answer.choice = m_drill->choices.indexOf(m_drill->scale);
    m_drill->assessAnswer();
    std::unique_ptr<QWidget> page(m_drill->createResultWidget(nullptr));
    auto *result = qobject_cast<TResultForm *>(page.get());
    const QString shown = result ? result->scoreTwoTopCaption()->text() : QString();
    QString shownVerdict;
    // Tested with an if for the same reason; without a result form the texts stay empty and the
    // comparisons at the end fail.
    if (result) {
        // Turned off before present(), so that showing the verdict makes no sound.
        result->setPlayFeedbackSound(false);
        result->present();
        shownVerdict = result->correctText()->text();
        page->show();
        const WidgetPicture picture(page.get(), QStringLiteral("vsca-result-") + language);
    }
    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    TScaleList::instance()->retranslate();
    // The first check after English is restored; a question that could not be made is reported
    // ahead of the captions that depend on it.
    QCOMPARE(failure, QString());
    QCOMPARE(shown, caption);
    QCOMPARE(shownVerdict, verdict);
}

void TestVScaDrill::resultPageShowsEachScaleUnderItsOwnSignature_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<TPitch>("start");
    // Signatures are signed: sharps count up and flats down, so F major is -1 and F minor -4.
    QTest::addColumn<int>("upperSignature");
    QTest::addColumn<int>("lowerSignature");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("shownStart");

    // From B below middle C: B minor has two sharps, B major five; a blues
    // scale has no signature of its own.
    const TPitch b(N::nnB, 4);
    const int treble = TClefTypeClass::ctTreble;
    const int bass = TClefTypeClass::ctBass;
    QTest::newRow("natural minor, chose major")
        << naturalMinor << majorScale << b << 2 << 5 << treble << 59;
    QTest::newRow("harmonic minor, chose natural minor")
        << harmonicMinor << naturalMinor << b << 2 << 2 << treble << 59;
    QTest::newRow("minor blues, chose natural minor")
        << minorBlues << naturalMinor << b << 0 << 2 << treble << 59;
    // An octave from the F below middle C lies on the bass staff, written
    // an octave down inside it, not on ledger lines above.
    QTest::newRow("major from a low F, chose natural minor")
        << majorScale << naturalMinor << TPitch(N::nnF, 4) << -1 << -4 << bass << 41;
    // A major from the A below middle C, written from A4 inside the treble
    // staff, not on ledger lines below it.
    QTest::newRow("A major from A3, chose natural minor")
        << majorScale << naturalMinor << TPitch(N::nnA, 4) << 3 << 0 << treble << 69;
    // E minor from the E below middle C in bass: from E2, not above.
    QTest::newRow("E minor from E3, chose major")
        << naturalMinor << majorScale << TPitch(N::nnE, 4) << 1 << 4 << bass << 40;
}

void TestVScaDrill::resultPageShowsEachScaleUnderItsOwnSignature()
{
    QFETCH(int, asked);
    QFETCH(int, chosen);
    QFETCH(TPitch, start);
    QFETCH(int, upperSignature);
    QFETCH(int, lowerSignature);
    QFETCH(int, clef);
    QFETCH(int, shownStart);
    // All four scales are in the level, so the choices hold the asked scale as well as the wrong
    // one to choose.
    m_level->scales.scales.assignByNumbers({majorScale, naturalMinor, harmonicMinor, minorBlues});
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = start;
    // The drill has no scale before its first question, which the null test covers. Later passes
    // draw again until the wanted scale comes up.
    for (int i = 0; i < 100 && (!m_drill->scale || m_drill->scale->SCALE_NUM != asked); ++i)
        QCOMPARE(m_drill->generateQuestion(), QString());
    // The loop also ends after a hundred draws, so the scale is checked once more.
    QCOMPARE(m_drill->scale->SCALE_NUM, asked);
    m_drill->answer.choice = m_drill->choices.indexOf(TScaleList::instance()->findScale(chosen));
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);

    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    // The upper score holds the asked scale and the lower one the chosen scale, each with its own
    // signature: B minor asked and B major chosen give 2 and 5.
    QCOMPARE(page->scoreTwoTop()->part(0)->keySignature().signedAccidentals(), upperSignature);
    QCOMPARE(page->scoreTwoBottom()->part(0)->keySignature().signedAccidentals(), lowerSignature);
    QCOMPARE(shownNotes(page->scoreTwoTop()).first(), shownStart);
    // The chosen scale below, from the same written note.
    QCOMPARE(shownNotes(page->scoreTwoBottom()).first(), shownStart);
    QCOMPARE(int(page->scoreTwoTop()->part(0)->clefType), clef);
    QCOMPARE(int(page->scoreTwoBottom()->part(0)->clefType), clef);
}

void TestVScaDrill::resultPageOnScreen_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<int>("shownStart");
    QTest::newRow("A major") << majorScale << TPitch(N::nnA, 4) << 69;
    QTest::newRow("E minor") << naturalMinor << TPitch(N::nnE, 4) << 40;
}

// The scales a teacher writes inside their staff, drawn for people to look
// at: A major on the treble staff from A4, E minor on the bass from E2.
void TestVScaDrill::resultPageOnScreen()
{
    QFETCH(int, asked);
    QFETCH(TPitch, start);
    QFETCH(int, shownStart);
    m_level->scales.scales.assignByNumbers({majorScale, naturalMinor});
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = start;
    for (int i = 0; i < 100 && (!m_drill->scale || m_drill->scale->SCALE_NUM != asked); ++i)
        QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(m_drill->scale->SCALE_NUM, asked);
    // The right name is given, so the page is the one a correct answer gets.
    m_drill->answer.choice = m_drill->correctIndex;
    m_drill->assessAnswer();
    std::unique_ptr<QWidget> page(m_drill->createResultWidget(nullptr));
    auto *form = qobject_cast<TResultForm *>(page.get());
    QVERIFY(form);
    form->resize(900, 500);
    form->show();
    // The window must have been exposed before the screenshot, or there may be nothing drawn to
    // save.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(shownNotes(form->scoreTwoTop()).first(), shownStart);
    // The row's tag becomes part of the file name with hyphens for spaces, as in
    // vscadrill-result-A-major, so the rows do not overwrite each other's picture.
    QVERIFY(saveScreenshot(form, QStringLiteral("vscadrill-result-%1")
                                     .arg(QString::fromLatin1(QTest::currentDataTag())
                                              .replace(QLatin1Char(' '), QLatin1Char('-')))));
}

KORVEL_TEST_MAIN(TestVScaDrill)
#include "tst_vscadrill.moc"
