/*
 * Tests how the rhythm element dictation drill makes, marks and shows its questions, without the
 * form. The seeded questions run on the fixture's drill and the syllabus levels; the other tests
 * use a new level and drill that init() makes for each row. Most of these go through ask(), which
 * selects the elements and generates a question, and some then replace the drawn elements by fixed
 * ones so that marks and note counts can be foretold. Lengths are compared in ticks, and sounds by
 * counting note-on events per track of the generated file.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/midifile/smfevent.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vrhyeledicdrill.h"
#include "topics/rhythm/vrhyelediclevel.h"
#include "topics/rhythm/vrhyeledictopic.h"

#include <QTest>

#include <memory>

namespace {

using T = TTimeSigClass;

constexpr int eleDic = TVRhyEleDicTopic::topicNumber;
constexpr int questionsPerLevel = 200;
constexpr int notesTrack = 1;
constexpr int clickTrack = 10;
constexpr int countInTrack = 11;
constexpr int drumNote = 38;
// A double, so that the bar lengths worked out from it below are not cut by integer division.
constexpr double ticksPerWhole = 1024.0;

// Collects the notes that start on one track. A note-on with velocity zero means note-off in MIDI,
// so those events are left out of the count.
QList<TSMFEvent> noteOns(const TSMF &file, int track)
{
    QList<TSMFEvent> ons;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn && event.track == track && event.secondData() > 0)
            ons << event;
    }
    return ons;
}

// The length of one bar by its time signature: 2/4 gives 1024 * 2 / 4 = 512 ticks, 5/4 gives 1280.
double questionBarTicks(int timeSig)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    return ticksPerWhole * item.beats / item.beatType;
}

// Adds up notes and rests alike, since both take up time in the bar. Entries marked as callbacks
// are left out of the sum.
double listTicks(const QList<TMidiPlayNote> &notes)
{
    double ticks = 0.0;
    for (const TMidiPlayNote &note : notes) {
        if (!note.callBack)
            ticks += note.exactTicks();
    }
    return ticks;
}

} // namespace

class TestVRhyEleDicDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void questionLength_data();
    void questionLength();
    void timeSigWithoutElementsFails();
    void marking_data();
    void marking();
    void resultPageShowsBothRowsOnlyWhenWrong_data();
    void resultPageShowsBothRowsOnlyWhenWrong();

private:
    // A question of the custom level in one time signature.
    void ask(T::Type timeSig, int bars, const QList<int> &elements);

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TVRhyEleDicDrill> m_drill;
    // The drill is given this level as a raw pointer, so the level has to outlive it: it is
    // declared after the drill, but cleanupTestCase() resets the drill first.
    std::unique_ptr<TVRhyEleDicLevel> m_level;
};

void TestVRhyEleDicDrill::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(eleDic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    m_fixture->drill->options.drum = drumNote;
}

void TestVRhyEleDicDrill::cleanupTestCase()
{
    m_drill.reset();
    m_level.reset();
    m_fixture.reset();
}

// Runs before each test and each data row, so elements selected or answers given by one row do not
// reach the next.
void TestVRhyEleDicDrill::init()
{
    m_level = std::make_unique<TVRhyEleDicLevel>();
    m_level->setTopic(&TVRhyEleDicTopic::instance());
    m_drill = std::make_unique<TVRhyEleDicDrill>(&TVRhyEleDicTopic::instance(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    m_drill->options.drum = drumNote;
    // The seed is the first character of the test function's name, so every row of one test starts
    // from the same seed: marking() gets 109, the code of 'm'.
    seedRandom(quint32(QTest::currentTestFunction()[0]));
}

// Selects elements but clears none, so it counts on the empty level from init(). An empty text
// from generateQuestion() means a question was made.
void TestVRhyEleDicDrill::ask(T::Type timeSig, int bars, const QList<int> &elements)
{
    m_level->timeSigs = {timeSig};
    m_level->numberOfBars = bars;
    for (int element : elements)
        m_level->elements[element] = true;
    QCOMPARE(m_drill->generateQuestion(), QString());
}

// Can use the fixture's levels because Qt Test runs initTestCase() before the data functions.
void TestVRhyEleDicDrill::seededQuestions_data()
{
    QTest::addColumn<int>("levelDefNum");
    for (const TLevel *level : m_fixture->seededLevels)
        QTest::newRow(qPrintable(QString::number(level->levelDefNum))) << level->levelDefNum;
}

// Every syllabus level, 200 questions: one element of the drawn time's
// kind per beat, each one the level selects; the rhythm fills the level's
// bars exactly on the drum; the file counts in one bar and clicks once a
// bar; the shown notes sit on middle C.
void TestVRhyEleDicDrill::seededQuestions()
{
    QFETCH(int, levelDefNum);
    // Works on the fixture's drill, which knows the syllabus levels, and not on m_drill, whose
    // only level is the custom one.
    auto *drill = qobject_cast<TVRhyEleDicDrill *>(m_fixture->drill.get());
    drill->setCurrentLevel(levelDefNum);
    auto *level = qobject_cast<TVRhyEleDicLevel *>(drill->currentTopicLevel());
    QVERIFY(level && level->levelDefNum == levelDefNum);
    QSet<int> drawnTimeSigs;
    QSet<int> drawnElements;
    seedRandom(quint32(levelDefNum));
    for (int question = 0; question < questionsPerLevel; ++question) {
        QCOMPARE(drill->generateQuestion(), QString());
        QVERIFY(level->timeSigs.contains(drill->timeSig));
        drawnTimeSigs << drill->timeSig;
        const TTimeSigItem &item = TTimeSigData::timeSigItem(drill->timeSig);
        QCOMPARE(drill->simpleTime, !item.compound);
        QCOMPARE(drill->barCount, level->numberOfBars);
        // beatsPerBar counts beats as the student fills them. In 6/8 that is two dotted crotchets
        // a bar, so two bars make 4 beats and need 4 elements.
        QCOMPARE(drill->totalBeats, drill->beatsPerBar * drill->barCount);
        QCOMPARE(drill->questionElements.count(), drill->totalBeats);
        // A new question starts with an unanswered row: -1 for every beat. As it is checked for
        // each question, nothing may be carried over from the one before.
        QCOMPARE(drill->answerElements, QVector<int>(drill->totalBeats, -1).toList());
        for (int element : qAsConst(drill->questionElements)) {
            QVERIFY(level->elements[element]);
            QCOMPARE(rhythmElementIsSimple(element), drill->simpleTime);
            drawnElements << element;
        }
        QCOMPARE(listTicks(drill->questionNotes), questionBarTicks(drill->timeSig) * drill->barCount);
        for (const TMidiPlayNote &note : qAsConst(drill->questionNotes))
            QVERIFY(note.rest || note.noteNum == TVRhyEleDicDrill::displayPitch);
        const QList<TSMFEvent> strokes = noteOns(drill->questionSmf, notesTrack);
        QVERIFY(!strokes.isEmpty());
        for (const TSMFEvent &stroke : strokes) {
            QCOMPARE(stroke.channel(), TVRhyEleDicDrill::percussionChannel);
            QCOMPARE(stroke.firstData(), drumNote);
        }
        // The bar clicks and the count-in have tracks of their own, so each can be counted without
        // the other or the drum strokes.
        QCOMPARE(noteOns(drill->questionSmf, clickTrack).count(), drill->barCount);
        QCOMPARE(noteOns(drill->questionSmf, countInTrack).count(), item.beats);
    }
    // After all the questions, every time signature and every selected element must have come up
    // at least once. This rests on the seed and the number of questions: far fewer questions could
    // miss one without any fault in the drill.
    QCOMPARE(drawnTimeSigs.count(), level->timeSigs.count());
    // Adds the selected elements of simple and compound time. Elements are drawn only for the kind
    // of time in play, so the sums can match only if the level lists a time signature for each
    // kind it selects.
    const int selected = level->selectedElements(true).count()
        + level->selectedElements(false).count();
    QCOMPARE(drawnElements.count(), selected);
}

void TestVRhyEleDicDrill::questionLength_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<int>("elements");

    QTest::newRow("6/8, two bars") << int(T::ts68) << 2 << false << 4;
    QTest::newRow("3/4, two bars") << int(T::ts34) << 2 << true << 6;
    QTest::newRow("9/8, one bar") << int(T::ts98) << 1 << false << 3;
    // Four dotted beats a bar over four bars make 16 elements, while 5/4 below has five crotchet
    // beats over three bars and makes 15.
    QTest::newRow("12/8, four bars") << int(T::ts128) << 4 << false << 16;
    QTest::newRow("5/4, three bars") << int(T::ts54) << 3 << true << 15;
    // A stored row may hold a bar count the editor never writes.
    QTest::newRow("2/4, no bars stored") << int(T::ts24) << 0 << true << 2;
    // Expects 2 elements, the dotted beats of a single 6/8 bar, so a negative count is raised to
    // one bar just as zero is in the row above.
    QTest::newRow("6/8, minus one bar stored") << int(T::ts68) << -1 << false << 2;
}

// A question has one element per beat, a dotted-crotchet beat in compound
// time, all of the time's kind though the level selects both kinds; a
// stored bar count below one asks one bar, as the level editor shows it.
void TestVRhyEleDicDrill::questionLength()
{
    QFETCH(int, timeSig);
    QFETCH(int, bars);
    QFETCH(bool, simple);
    QFETCH(int, elements);
    ask(T::Type(timeSig), bars, {0, 3, 26, 33, 10, 25, 34, 50});
    QCOMPARE(m_drill->simpleTime, simple);
    QCOMPARE(m_drill->questionElements.count(), elements);
    QCOMPARE(m_drill->totalBeats, elements);
    for (int element : qAsConst(m_drill->questionElements))
        QCOMPARE(rhythmElementIsSimple(element), simple);
}

// A stored level may list a time signature of a kind it has no elements
// for; drawing it fails at once.
void TestVRhyEleDicDrill::timeSigWithoutElementsFails()
{
    // Elements 0 and 3 belong to simple time, so nothing selected fits 6/8. ask() is not used
    // because it expects generation to succeed.
    m_level->elements[0] = m_level->elements[3] = true;
    m_level->timeSigs = {T::ts68};
    m_level->numberOfBars = 2;
    QCOMPARE(m_drill->generateQuestion(), QStringLiteral("No elements selected."));
    QVERIFY(m_drill->questionElements.isEmpty());
}

void TestVRhyEleDicDrill::marking_data()
{
    QTest::addColumn<QList<int>>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("incorrect");

    // The question is 0, 3, 1, 2 in 2/4.
    QTest::newRow("right") << QList<int>{0, 3, 1, 2} << QString() << 0;
    QTest::newRow("one wrong") << QList<int>{0, 3, 2, 2} << "Incorrect." << 1;
    // A beat left at -1 inside a row of full length is marked as one wrong element; it does not
    // count as an unfinished answer.
    QTest::newRow("one missing") << QList<int>{0, -1, 1, 2} << "Incorrect." << 1;
    QTest::newRow("all swapped") << QList<int>{3, 0, 2, 1} << "Incorrect." << 4;
    // Three elements for four beats give the text about an unfinished answer. The -1 in the last
    // column is no score but tells the test to stop after comparing the text.
    QTest::newRow("short row") << QList<int>{0, 3, 1} << "Answer not fully entered." << -1;
}

// Marking compares the rows position by position: each differing element
// counts one incorrect, the rest correct.
void TestVRhyEleDicDrill::marking()
{
    QFETCH(QList<int>, answer);
    QFETCH(QString, text);
    QFETCH(int, incorrect);
    ask(T::ts24, 2, {0, 1, 2, 3});
    // Replaces the drawn elements by a fixed row. It must have four, the beats of two 2/4 bars, to
    // fit the question that ask() set up.
    m_drill->questionElements = {0, 3, 1, 2};
    m_drill->answerElements = answer;
    QCOMPARE(m_drill->isAnswerCorrect(), text);
    if (incorrect < 0)
        return;
    QCOMPARE(m_drill->questionComplexScore.expected, 4);
    QCOMPARE(m_drill->questionComplexScore.incorrect, incorrect);
    QCOMPARE(m_drill->questionComplexScore.correct, 4 - incorrect);
    // isAnswerCorrect() also builds the notes of the answer. They fill both bars, 2 * 512 = 1024
    // ticks, even in the row with a missing beat, so an empty beat still takes up its time.
    QCOMPARE(listTicks(m_drill->answerNotes), 2 * questionBarTicks(T::ts24));
}

void TestVRhyEleDicDrill::resultPageShowsBothRowsOnlyWhenWrong_data()
{
    QTest::addColumn<bool>("wrong");
    QTest::newRow("wrong") << true;
    QTest::newRow("right") << false;
}

// A wrong answer shows "Correct answer" and "Your answer", one beat
// element apart; a right one shows the correct row alone.
void TestVRhyEleDicDrill::resultPageShowsBothRowsOnlyWhenWrong()
{
    QFETCH(bool, wrong);
    ask(T::ts68, 2, {10, 11, 18});
    m_drill->questionElements = {10, 11, 18, 10};
    // The file and the notes still hold the rhythm that was drawn, so they are built again from
    // the fixed elements before the answer is marked and shown.
    m_drill->buildRhythm(m_drill->questionElements, m_drill->questionSmf,
                         m_drill->questionNotes);
    m_drill->answerElements = m_drill->questionElements;
    if (wrong)
        m_drill->answerElements[3] = 18;
    const QString text = m_drill->isAnswerCorrect();
    // Set by hand before the page is made, because this test calls isAnswerCorrect() directly and
    // not assessAnswer().
    m_drill->answerCorrect = text.isEmpty();
    QCOMPARE(m_drill->answerCorrect, !wrong);
    // Passed as the parent of the page and kept to the end of the test, while page and score are
    // used through plain pointers.
    std::unique_ptr<QWidget> host(new QWidget);
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(host.get()));
    QVERIFY(page);
    TNotation *score = page->scoreOne();
    QCOMPARE(score->partCount(), wrong ? 2 : 1);
    QCOMPARE(score->part(0)->partName, QStringLiteral("Correct answer"));
    QCOMPARE(score->part(0)->measureCount(), 2);
    if (!wrong)
        return;
    QCOMPARE(score->part(1)->partName, QStringLiteral("Your answer"));
    // Bar 2's second beat: three quavers asked, quaver and crotchet given.
    QCOMPARE(score->part(0)->measureAt(1)->voiceAt(0)->eventCount(), 5);
    // Bar 2 holds the third and fourth elements. The question has 18 and 10, which is 2 + 3 = 5
    // notes; the answer has 18 twice, which is 2 + 2 = 4.
    QCOMPARE(score->part(1)->measureAt(1)->voiceAt(0)->eventCount(), 4);
    // Strokes of the whole answer, 10, 11, 18, 18: 3 + 2 + 2 + 2 = 9. The question itself would
    // give 10, so the count shows that this file was built from the answer.
    QCOMPARE(noteOns(m_drill->answerSmf, notesTrack).count(), 9);
}

KORVEL_TEST_MAIN(TestVRhyEleDicDrill)
#include "tst_vrhyeledicdrill.moc"
