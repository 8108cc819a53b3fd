/*
 * Tests a drill that plays one rhythm element and asks which it was, by reading the MIDI events
 * and note lists it generates. The syllabus levels run on the fixture's drill, while the other
 * tests use a drill and a custom level that init() makes afresh. Expected strokes and notes are
 * worked out from the element's code, independently of the drill. The random generator is seeded
 * before questions are drawn, so a run can be repeated exactly.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "theory/midifile/smfevent.h"
#include "theory/notes/musicstring.h"
#include "theory/timesig.h"
#include "topics/rhythm/vrhyeledrill.h"
#include "topics/rhythm/vrhyelelevel.h"
#include "topics/rhythm/vrhyeletopic.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Must be large enough for every element a level selects to be drawn at least once, since the test
// requires all of them to come up.
constexpr int questionsPerLevel = 200;
constexpr int notesTrack = 1;
constexpr int clickTrack = 10;
constexpr int countInTrack = 11;
// General MIDI reserves channel 10, counted from one, for percussion.
constexpr int percussionChannel = 10;
constexpr int drumNote = 38;
constexpr int countInNote = 76;

// The note-ons of a track of the file, in order.
QList<TSMFEvent> noteOns(const TSMF &file, int track)
{
    QList<TSMFEvent> ons;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // MIDI treats a note-on with velocity zero as a note-off, so those events are not counted
        // as strokes.
        if (event.type == TSMFEvent::evNoteOn && event.track == track && event.secondData() > 0)
            ons << event;
    }
    return ons;
}

// The strokes of an element, rests left out.
int strokes(int element)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, rhythmElementCode(element), false);
    int count = 0;
    for (const TMidiPlayNote &note : qAsConst(notes))
        if (note.isPitched() && !note.callBack)
            ++count;
    return count;
}

} // namespace

class TestVRhyEleDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void levelWithoutElementsFailsAtOnce();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();

private:
    // A question of the custom level, which selects only the element.
    void ask(int element, int tempo);

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TVRhyEleDrill> m_drill;
    std::unique_ptr<TVRhyEleLevel> m_level;
};

void TestVRhyEleDrill::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(TVRhyEleTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    // The tests recognise drum strokes and count-in clicks by these note numbers, so they are set
    // here and again in init() for the custom drill.
    m_fixture->drill->options.drum = drumNote;
    m_fixture->drill->options.metronomeStart = countInNote;
}

void TestVRhyEleDrill::cleanupTestCase()
{
    // The drill goes before the level because it was given a plain pointer to it.
    m_drill.reset();
    m_level.reset();
    m_fixture.reset();
}

// Runs before every data row, so an element ticked by ask() in one row is not still selected in
// the next.
void TestVRhyEleDrill::init()
{
    m_level = std::make_unique<TVRhyEleLevel>();
    m_level->setTopic(&TVRhyEleTopic::instance());
    m_drill = std::make_unique<TVRhyEleDrill>(&TVRhyEleTopic::instance(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    m_drill->options.drum = drumNote;
    m_drill->options.metronomeStart = countInNote;
    // The seed is the first letter of the test function's name, for example 109 for the "m" of
    // marking, so each function draws the same numbers on every run.
    seedRandom(quint32(QTest::currentTestFunction()[0]));
}

// With a single element ticked the random draw has one possible outcome, which makes the question
// predictable. The tempo goes into simpleTempo for compound elements too, as this drill takes its
// tempo from that field for both kinds.
void TestVRhyEleDrill::ask(int element, int tempo)
{
    m_level->elements[element] = true;
    m_level->simpleTempo = tempo;
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(m_drill->questionElement, element);
}

void TestVRhyEleDrill::seededQuestions_data()
{
    QTest::addColumn<int>("levelDefNum");
    // The rows can be built from the fixture because initTestCase() has read the levels before Qt
    // Test calls any data function.
    for (const TLevel *level : m_fixture->seededLevels)
        QTest::newRow(qPrintable(QString::number(level->levelDefNum))) << level->levelDefNum;
}

// Every syllabus level, 200 questions: the element is one of the level's,
// all of them come up, and the file counts in one bar of 2/4 or 6/8 (by the
// element's kind) at the level's tempo before the element's strokes on the
// drum, with no clicks under it; the note list is on middle C.
void TestVRhyEleDrill::seededQuestions()
{
    QFETCH(int, levelDefNum);
    auto *drill = qobject_cast<TVRhyEleDrill *>(m_fixture->drill.get());
    drill->setCurrentLevel(levelDefNum);
    auto *level = qobject_cast<TVRhyEleLevel *>(drill->currentTopicLevel());
    QVERIFY(level && level->levelDefNum == levelDefNum);
    QSet<int> asked;
    // Replaces the seed from init() with the level's number, so a row draws the same questions
    // whether it runs alone or with the others.
    seedRandom(quint32(levelDefNum));
    for (int question = 0; question < questionsPerLevel; ++question) {
        QCOMPARE(drill->generateQuestion(), QString());
        const int element = drill->questionElement;
        // The range is checked first because the element indexes the level's flags on the next
        // line.
        QVERIFY(element >= 0 && element < RhythmElementCount);
        QVERIFY(level->elements[element]);
        asked << element;
        QCOMPARE(drill->simpleTime, rhythmElementIsSimple(element));
        QCOMPARE(drill->tempo, level->simpleTempo);
        QVERIFY(!drill->tempoAdjustable);
        QCOMPARE(drill->questionText, QStringLiteral("Identify the played rhythm element."));
        // The same drill is reused for all the questions, so each new one has to clear the
        // previous answer and play count.
        QCOMPARE(drill->answerElement, -1);
        QCOMPARE(drill->playCount, 0);

        const TSMF &file = drill->questionSmf;
        QCOMPARE(file.tempo(), level->simpleTempo);
        QCOMPARE(file.timeSig(),
                 int(drill->simpleTime ? TTimeSigClass::ts24 : TTimeSigClass::ts68));
        const QList<TSMFEvent> countIn = noteOns(file, countInTrack);
        QVERIFY(!countIn.isEmpty());
        for (const TSMFEvent &event : countIn) {
            QCOMPARE(event.firstData(), countInNote);
            // musicStartTick() divides the file: count-in notes must fall before it, and the
            // element's strokes at it or later.
            QVERIFY(event.tick < file.musicStartTick());
        }
        QVERIFY(noteOns(file, clickTrack).isEmpty());
        const QList<TSMFEvent> struck = noteOns(file, notesTrack);
        QCOMPARE(struck.size(), strokes(element));
        for (const TSMFEvent &event : struck) {
            QCOMPARE(event.firstData(), drumNote);
            QCOMPARE(event.channel(), percussionChannel);
            QVERIFY(event.tick >= file.musicStartTick());
        }
        // The note list is separate from the file: its notes carry the display pitch, while the
        // file's strokes carry the drum note.
        for (const TMidiPlayNote &note : qAsConst(drill->questionNotes))
            if (note.isPitched() && !note.callBack)
                QCOMPARE(note.pitch().midiNumber(), TVRhyEleDrill::displayPitch);
    }
    // Each asked element was already found to be selected, so equal sizes mean that none of the
    // level's elements was missed.
    QCOMPARE(asked.size(), level->selectedCount());
}

// A level that bypassed its check and selects nothing gives up at once
// with the reason, which the runner reports as a question error.
void TestVRhyEleDrill::levelWithoutElementsFailsAtOnce()
{
    QCOMPARE(m_drill->generateQuestion(), QStringLiteral("No elements selected."));
    // The drill is new from init(), so -1 and an empty file show that the failed attempt left no
    // half-built question behind.
    QCOMPARE(m_drill->questionElement, -1);
    QVERIFY(m_drill->questionSmf.eventCount() == 0);
}

void TestVRhyEleDrill::marking_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("simple, right") << 3 << 3 << QString();
    QTest::newRow("simple, wrong") << 3 << 1 << "Incorrect.";
    QTest::newRow("compound, wrong") << 50 << 10 << "Incorrect.";
    // An answerElement of -1 stands for no choice. It is marked like a wrong one.
    QTest::newRow("no answer") << 7 << -1 << "Incorrect.";
}

// The answer is built like the question: the question's count-in bar and
// tempo, the chosen element's strokes. Without an answer nothing is built.
void TestVRhyEleDrill::marking()
{
    QFETCH(int, question);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    ask(question, 66);
    m_drill->answerElement = answer;
    // An empty string means the answer is right, so the result must not be read as a true or false
    // value.
    QCOMPARE(m_drill->isAnswerCorrect(), expected);
    // The text names the element that was played, not the one chosen: with question 3 and answer 1
    // it reads "Element is 3".
    QCOMPARE(m_drill->answerText(), QStringLiteral("Element is %1").arg(question));
    if (answer < 0) {
        QVERIFY(m_drill->answerNotes.isEmpty());
        QCOMPARE(m_drill->answerSmf.eventCount(), 0);
        return;
    }
    const TSMF &file = m_drill->answerSmf;
    QCOMPARE(file.tempo(), 66);
    QCOMPARE(file.timeSig(), m_drill->questionSmf.timeSig());
    QCOMPARE(noteOns(file, countInTrack).size(),
             noteOns(m_drill->questionSmf, countInTrack).size());
    QCOMPARE(noteOns(file, notesTrack).size(), strokes(answer));
}

void TestVRhyEleDrill::resultPage_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("answer");
    QTest::newRow("right") << 0 << 0;
    QTest::newRow("wrong simple") << 0 << 3;
    QTest::newRow("wrong compound") << 10 << 17;
}

// The correct element above; the chosen one below and playable only when
// it was wrong.
void TestVRhyEleDrill::resultPage()
{
    QFETCH(int, question);
    QFETCH(int, answer);
    ask(question, 60);
    m_drill->answerElement = answer;
    // Marks the answer before the result page is made, since the page's contents depend on whether
    // it was correct.
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, question == answer);
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct answer"));
    QCOMPARE(page->scoreTwoBottomCaption()->text(), QStringLiteral("Your answer"));
    // This and the next lambda pass their notes through notesToRhythmText(), so the notation on
    // the page and the element's code are compared in the same text form.
    auto shown = [](const TNotation *score) {
        QList<TMidiPlayNote> notes;
        score->part(0)->voiceMusicEvents(notes, 0);
        return notesToRhythmText(notes);
    };
    auto expected = [](int element) {
        QList<TMidiPlayNote> notes;
        parseMusicString(notes, rhythmElementCode(element), false);
        return notesToRhythmText(notes);
    };
    TNotation *top = page->scoreTwoTop();
    QCOMPARE(top->partCount(), 1);
    QCOMPARE(top->part(0)->staffLines, 1);
    QVERIFY(!top->timeSigDraw);
    // The page shows a bar of a single beat, 1/4 or 3/8, unlike the 2/4 or 6/8 of the played file.
    // For question 10, a compound element, it is 3/8.
    QCOMPARE(top->defaultTimeSignature,
             int(rhythmElementIsSimple(question) ? TTimeSigClass::ts14 : TTimeSigClass::ts38));
    QCOMPARE(shown(top), expected(question));
    const bool wrong = question != answer;
    // The page is never shown, so isVisible() would be false for every child. isHidden() and
    // isVisibleTo() tell what would appear if it were.
    QCOMPARE(page->playUserAnswerButton()->isHidden(), !wrong);
    QCOMPARE(page->scoreTwoBottom()->isVisibleTo(page), wrong);
    if (wrong) {
        QCOMPARE(page->scoreTwoBottom()->partCount(), 1);
        QCOMPARE(shown(page->scoreTwoBottom()), expected(answer));
    }
}

KORVEL_TEST_MAIN(TestVRhyEleDrill)
#include "tst_vrhyeledrill.moc"
