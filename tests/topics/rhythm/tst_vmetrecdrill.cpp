/*
 * Checks the time signature drill without its form: how questions are made, marked, drawn on the
 * result page, passed on as data and assessed. One test runs over the levels that the fixture
 * reads once in initTestCase(). Others use a small hand-built level that init() renews for each
 * test and that askDrum() fills before it asks for a question. Sound is checked from the events of
 * the question's MIDI data, so nothing is played. Random draws are seeded first, which makes a
 * failing question come up again on the next run.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drillquestion.h"
#include "data/topics/drilluseranswer.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vmetrecassessor.h"
#include "topics/rhythm/vmetrecdrill.h"
#include "topics/rhythm/vmetreclevel.h"
#include "topics/rhythm/vmetrectopic.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace {

using T = TTimeSigClass;

constexpr int metre = TVMetRecTopic::topicNumber;
// Large enough for each time signature and each kind of question of a level to come up; the checks
// at the end of seededQuestions() count on that.
constexpr int questionsPerLevel = 200;
constexpr int noteTrack = 1;
constexpr int clickTrack = 10;
constexpr int countInTrack = 11;
// Counted from 1, as the notes and events compared with it count their channels.
constexpr int percussionChannel = 10;
// A drum and accent strengths other than the defaults, so that the
// question shows where it took them from.
constexpr int testDrum = 45;
// Differs from the melody accent, so a question that took the wrong one of the two settings fails
// on its velocities.
constexpr int testRhythmAccent = 24;
constexpr int testMelodyAccent = 20;
// The bar starts and the drum level of 2/4 or 3/4.
constexpr int drumLevel = 22301;
// Gives the five-line treble row of resultPageStaff_data().
constexpr int melodyLevel = 22305;

// Collects the sounding notes of one track in time order. Callers pair the result by index with
// the question's notes, so the order matters.
QList<TSMFEvent> noteOns(const TSMF &smf, int track)
{
    QList<TSMFEvent> out;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        // By MIDI convention a note-on with velocity 0 ends a note, so it must not be counted as a
        // stroke.
        if (event.type == TSMFEvent::evNoteOn && event.track == track && event.secondData() > 0)
            out << event;
    }
    // Stable, so events on the same tick keep their order in the file.
    std::stable_sort(out.begin(), out.end(),
                     [](const TSMFEvent &a, const TSMFEvent &b) { return a.tick < b.tick; });
    return out;
}

// A rest matches only if the list holds that value as a rest; a sounding value of the same length
// is not enough.
bool valueAllowed(const TMidiPlayNote &note, const QList<TDuration> &values)
{
    for (const TDuration &value : values) {
        if (value.duration == note.duration && value.dotted == note.dotted
            && value.rest == note.rest)
            return true;
    }
    return false;
}

// The raise of a note-on at the position in its bar: the whole accent on
// the bar's first beat, 91/115 of it on the other group starts.
int expectedRaise(int position, int accent, const QList<int> &groupStarts)
{
    // Must come before the lookup, because the group starts include 0 and the bar's first beat
    // would otherwise get the smaller raise.
    if (position == 0)
        return accent;
    // Integer arithmetic that multiplies first: an accent of 24 gives 2184 / 115 = 18, and 20
    // gives 1820 / 115 = 15. Dividing first would give 0.
    return groupStarts.contains(position) ? accent * 91 / 115 : 0;
}

// Builds a level entry that allows drum questions only. Tempo and bar ranges keep the defaults of
// the entry.
TLevelRhythmTimeSig drumEntry(T::Type timeSig)
{
    TLevelRhythmTimeSig entry;
    entry.timeSig = timeSig;
    entry.noteValues = {TDuration(4), TDuration(8)};
    if (timeSig == T::ts68)
        entry.noteValues << TDuration(4, 1);
    entry.playPercussive = true;
    entry.playMelodic = false;
    return entry;
}

} // namespace

class TestVMetRecDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void noTimeSignatureIsAnError();
    void marking_data();
    void marking();
    void resultPageStaff_data();
    void resultPageStaff();
    void questionAsData();
    void assessing_data();
    void assessing();

private:
    // A question of the custom level with drum entries of the time
    // signatures, in that order.
    void askDrum(const QList<T::Type> &timeSigs);

    // Made once and shared by the rows of seededQuestions(); what one row sets on its drill stays
    // set for the next.
    std::unique_ptr<TopicFixture> m_seeded;
    std::unique_ptr<TVMetRecDrill> m_drill;
    // Owned here; the drill works on it through a plain pointer, so entries added after init()
    // still reach the drill.
    std::unique_ptr<TVMetRecLevel> m_level;
};

// If a check fails here, Qt Test skips the test functions. The levels must be read at this point
// because seededQuestions_data() makes its rows from them.
void TestVMetRecDrill::initTestCase()
{
    m_seeded = std::make_unique<TopicFixture>(metre);
    QVERIFY2(m_seeded->isValid(), qPrintable(m_seeded->errorText()));
    TTaskResult result;
    QVERIFY2(m_seeded->readSeededLevels(result), qPrintable(result.fullText()));
}

void TestVMetRecDrill::cleanupTestCase()
{
    m_drill.reset();
    m_seeded.reset();
}

// Qt Test calls this before each test function and again for each data row, so entries added by
// one row don't leak into the next.
void TestVMetRecDrill::init()
{
    m_level = std::make_unique<TVMetRecLevel>();
    m_level->setTopic(&TVMetRecTopic::instance());
    m_drill = std::make_unique<TVMetRecDrill>(&TVMetRecTopic::instance(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    // The seed is the first letter of the test function's name, such as 'm' = 109 for marking().
    // Rows of one function therefore start from the same seed.
    seedRandom(quint32(QTest::currentTestFunction()[0]));
}

// Adds to the level the drill already holds, then asks for a question. generateQuestion() returns
// an error text, which is empty on success.
void TestVMetRecDrill::askDrum(const QList<T::Type> &timeSigs)
{
    for (const T::Type timeSig : timeSigs)
        m_level->rhythm.items << drumEntry(timeSig);
    QCOMPARE(m_drill->generateQuestion(), QString());
}

void TestVMetRecDrill::seededQuestions_data()
{
    QTest::addColumn<int>("levelDefNum");
    for (const TLevel *level : m_seeded->seededLevels)
        QTest::newRow(qPrintable(QString::number(level->levelDefNum))) << level->levelDefNum;
}

// Every syllabus level: the rhythm fills its bars in the drawn time
// signature with the entry's values; drum strokes sit on track 1, channel
// 10, on the drill options' drum; the bar starts and the other group starts
// are accented by the settings' strength; the question has no clicks and
// the result page's copy one count-in bar.
void TestVMetRecDrill::seededQuestions()
{
    QFETCH(int, levelDefNum);
    // These settings are global and must be in place before the questions are generated, since the
    // accents are worked into the note velocities.
    TProgramSettings::instance()->midi_emph_rhy = testRhythmAccent;
    TProgramSettings::instance()->midi_emph_mel = testMelodyAccent;
    auto *drill = qobject_cast<TVMetRecDrill *>(m_seeded->drill.get());
    drill->options.drum = testDrum;
    drill->setCurrentLevel(levelDefNum);
    auto *level = qobject_cast<TVMetRecLevel *>(drill->currentTopicLevel());
    QVERIFY(level);
    QCOMPARE(level->levelDefNum, levelDefNum);
    QList<int> levelTimeSigs;
    level->rhythm.timeSigs(levelTimeSigs);
    // The drill offers its choices in ascending order, whatever the order of the level's entries.
    std::sort(levelTimeSigs.begin(), levelTimeSigs.end());
    // Replaces the seed from init(), so a level gives the same questions whether its row runs
    // alone or after others.
    seedRandom(quint32(levelDefNum));
    QSet<int> drawn;
    QSet<bool> kinds;
    for (int i = 0; i < questionsPerLevel; ++i) {
        const QString error = drill->generateQuestion();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString where = QStringLiteral("question %1 in %2")
                                  .arg(i)
                                  .arg(TTimeSigData::timeSigText(drill->timeSig));
        QCOMPARE(drill->timeSigChoices, levelTimeSigs);
        QVERIFY(!drill->tempoAdjustable);
        const int index = level->rhythm.indexOfTimeSig(drill->timeSig);
        // Guards the items.at() that follows against an index of -1.
        QVERIFY2(index >= 0, qPrintable(where));
        const TLevelRhythmTimeSig &entry = level->rhythm.items.at(index);
        drawn.insert(drill->timeSig);
        kinds.insert(drill->melodic);
        QVERIFY2(drill->melodic ? entry.playMelodic : entry.playPercussive, qPrintable(where));
        QVERIFY(drill->tempo >= entry.tempoMin && drill->tempo <= entry.tempoMax);
        QCOMPARE(drill->questionSmf.tempo(), drill->tempo);

        // The bars are exactly full, of the entry's values.
        const TTimeSigItem &item = TTimeSigData::timeSigItem(drill->timeSig);
        QVERIFY(drill->barCount >= entry.barsMin && drill->barCount <= entry.barsMax);
        int ticks = 0;
        for (const TMidiPlayNote &note : qAsConst(drill->questionNotes)) {
            ticks += note.ticks();
            QVERIFY2(valueAllowed(note, entry.noteValues), qPrintable(where));
            // Rests may occur in melodies only; a drum question must sound on each value.
            QVERIFY2(!note.rest || drill->melodic, qPrintable(where));
            if (!drill->melodic && !note.rest) {
                // The written drum note is always middle C. The drum that is heard appears only in
                // the MIDI events, checked further down.
                QCOMPARE(note.noteNum, Music::MiddleC);
                QCOMPARE(note.channel, percussionChannel);
            }
        }
        // Rests count too, so a bar that is short or overfull by a single tick fails.
        QCOMPARE(ticks, drill->barCount * item.barTicks);
        QCOMPARE(drill->clef == TClefTypeClass::ctPercussion, !drill->melodic);

        // Notes on track 1, accented from the start of the music; nothing
        // on the click and count-in tracks.
        QVERIFY(noteOns(drill->questionSmf, clickTrack).isEmpty());
        QVERIFY(noteOns(drill->questionSmf, countInTrack).isEmpty());
        QCOMPARE(drill->questionSmf.countIn(), 0);
        QList<int> groupTicks;
        QVERIFY(item.groupingLengths(drill->beatGrouping, groupTicks));
        // Running sums of the group lengths: two groups of 3 give 0, 3 and 6. A last sum equal to
        // the bar length does no harm, as a position within the bar stays below it.
        QList<int> groupStarts{0};
        for (const int length : qAsConst(groupTicks))
            groupStarts << groupStarts.last() + length;
        const int accent = drill->melodic ? testMelodyAccent : testRhythmAccent;
        // Rests produce no note-on, so they are left out before notes and events are paired by
        // index.
        QList<TMidiPlayNote> sounding;
        for (const TMidiPlayNote &note : qAsConst(drill->questionNotes)) {
            if (!note.rest)
                sounding << note;
        }
        const QList<TSMFEvent> played = noteOns(drill->questionSmf, noteTrack);
        // Checked before the loop, which would otherwise read past the end of the shorter list.
        QCOMPARE(played.count(), sounding.count());
        for (int n = 0; n < played.count(); ++n) {
            const TSMFEvent &event = played.at(n);
            QCOMPARE(event.channel() == percussionChannel, !drill->melodic);
            if (!drill->melodic)
                QCOMPARE(event.firstData(), testDrum);
            // Works because this file has no count-in: tick 0 is the start of the first bar.
            const int position = event.tick % item.barTicks;
            // The sum stops at 127, the highest MIDI velocity. With the drum accent of 24, a
            // velocity of 80 becomes 104 on the bar's first beat, 98 on another group start and
            // stays 80 elsewhere; 110 on the first beat gives 127, not 134.
            QCOMPARE(event.secondData(), qMin(127, sounding.at(n).velocity
                                                       + expectedRaise(position, accent,
                                                                       groupStarts)));
        }

        // The result page's copy: the same notes after one bar of count-in.
        QCOMPARE(drill->metronomeSmf.countIn(), item.barTicks);
        QVERIFY(!noteOns(drill->metronomeSmf, clickTrack).isEmpty());
        const QList<TSMFEvent> countIn = noteOns(drill->metronomeSmf, countInTrack);
        QVERIFY(!countIn.isEmpty());
        // The count-in must end before the second bar, where the music begins.
        QVERIFY(countIn.last().tick < item.barTicks);
        QCOMPARE(noteOns(drill->metronomeSmf, noteTrack).count(), played.count());
        QCOMPARE(noteOns(drill->metronomeSmf, noteTrack).first().tick,
                 played.first().tick + item.barTicks);
    }
    // Each time signature of the level must have been drawn at least once.
    QCOMPARE(drawn.count(), levelTimeSigs.count());
    bool drums = false;
    bool melodies = false;
    for (const TLevelRhythmTimeSig &entry : qAsConst(level->rhythm.items)) {
        drums = drums || entry.playPercussive;
        melodies = melodies || entry.playMelodic;
    }
    // Works both ways: a kind that some entry allows must have come up, and one that no entry
    // allows must not.
    QCOMPARE(kinds.contains(false), drums);
    QCOMPARE(kinds.contains(true), melodies);
}

// Uses the level as init() leaves it, without entries. The drill must report the error and offer
// no choices.
void TestVMetRecDrill::noTimeSignatureIsAnError()
{
    QCOMPARE(m_drill->generateQuestion(),
             QStringLiteral("TVMetRecTopic.generateQuestion: No time sigs to choose from."));
    QCOMPARE(m_drill->timeSig, T::tsNone);
    QVERIFY(m_drill->timeSigChoices.isEmpty());
}

// An empty expected text stands for a right answer. 3/4 and 6/8 fill bars of the same length, yet
// one must not pass for the other.
void TestVMetRecDrill::marking_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("right") << int(T::ts68) << int(T::ts68) << QString();
    QTest::newRow("3/4 for 6/8") << int(T::ts68) << int(T::ts34)
                                 << "The time signature was 6/8.  You chose 3/4.";
    QTest::newRow("12/8 for 4/4") << int(T::ts44) << int(T::ts128)
                                  << "The time signature was 4/4.  You chose 12/8.";
}

void TestVMetRecDrill::marking()
{
    QFETCH(int, timeSig);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    askDrum({T::ts34, T::ts68});
    // Overwrites the drawn time signature, so the row decides what is right. 4/4 is not even in
    // this level, which shows that marking compares the two values only.
    m_drill->timeSig = T::Type(timeSig);
    m_drill->answerTimeSig = answer;
    QCOMPARE(m_drill->isAnswerCorrect(), expected);
    QCOMPARE(m_drill->answerText(), TTimeSigData::timeSigText(timeSig));
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, expected.isEmpty());
    // Right or wrong, nothing in parts.
    QCOMPARE(m_drill->questionComplexScore.expected, 0);
}

void TestVMetRecDrill::resultPageStaff_data()
{
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<int>("staffLines");
    QTest::addColumn<int>("clef");
    QTest::newRow("drum") << drumLevel << 1 << int(TClefTypeClass::ctPercussion);
    QTest::newRow("melody") << melodyLevel << 5 << int(TClefTypeClass::ctTreble);
}

// The result page draws the question on one staff in its time signature:
// one line for a drum, five for a melody.
void TestVMetRecDrill::resultPageStaff()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, staffLines);
    QFETCH(int, clef);
    std::unique_ptr<TopicFixture> fixture = TopicFixture::onSeededLevel(metre, levelDefNum);
    QVERIFY(fixture);
    auto *drill = qobject_cast<TVMetRecDrill *>(fixture->drill.get());
    QCOMPARE(drill->generateQuestion(), QString());
    QCOMPARE(int(drill->clef), clef);
    // Declared after the fixture and so destroyed before it: the page goes while its drill still
    // exists.
    std::unique_ptr<QWidget> parent(new QWidget);
    auto *page = qobject_cast<TResultForm *>(drill->createResultWidget(parent.get()));
    QVERIFY(page);
    TNotation *score = page->scoreOne();
    QCOMPARE(score->partCount(), 1);
    QCOMPARE(score->part(0)->staffLines, staffLines);
    QCOMPARE(score->barCount(), drill->barCount);
    QCOMPARE(score->barAt(0)->timeSig, int(drill->timeSig));
}

// The exchange record: the answer staff of the form, the question file
// without clicks, and an assessor holding the offered time signatures in
// order, the right index and the file with clicks.
void TestVMetRecDrill::questionAsData()
{
    // Given in descending order on purpose; the staff and the assessor below must both hold 3/4
    // before 6/8.
    askDrum({T::ts68, T::ts34});
    TDrill::Question question;
    TVMetRecAssessor assessor;
    QVERIFY(m_drill->fillQuestion(question, &assessor));
    QCOMPARE(question.instructions, QStringLiteral("Identify the time signature."));
    QCOMPARE(question.instructions2, QStringLiteral("No metronome is played."));
    QVERIFY(question.submitEnabled && question.replayEnabled);
    QVERIFY(question.playSMF);
    QCOMPARE(noteOns(*question.playSMF, noteTrack).count(),
             noteOns(m_drill->questionSmf, noteTrack).count());
    QVERIFY(noteOns(*question.playSMF, clickTrack).isEmpty());

    QVERIFY(question.notation);
    const TNotationScore &staff = *question.notation;
    QCOMPARE(staff.mouseMode, TNotationMouseMode::SelectTimeSig);
    QCOMPARE(staff.barCount(), 2);
    QCOMPARE(staff.barAt(0)->timeSig, int(T::ts34));
    QCOMPARE(staff.barAt(1)->timeSig, int(T::ts68));
    QCOMPARE(staff.barAt(0)->barLineType, int(TNotationBarLineType::Double));
    QCOMPARE(staff.barAt(1)->barLineType, int(TNotationBarLineType::DoubleThickRight));

    QCOMPARE(assessor.values, (QVector<int>{T::ts34, T::ts68}));
    // An index into the offered values, not a time signature: 0 if 3/4 was drawn, 1 for 6/8.
    QCOMPARE(assessor.choice, m_drill->timeSigChoices.indexOf(m_drill->timeSig));
    QVERIFY(assessor.questionSMFMetro);
    // The count-in tells the two files apart, since the question's own file has none.
    QCOMPARE(assessor.questionSMFMetro->countIn(), m_drill->metronomeSmf.countIn());
    QVERIFY(assessor.notation);
    QCOMPARE(assessor.notation->defaultTimeSignature, int(m_drill->timeSig));
    QCOMPARE(assessor.notation->part(0)->staffLines, 1);
    QCOMPARE(assessor.notation->playTempo, m_drill->tempo);
}

void TestVMetRecDrill::assessing_data()
{
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<int>("rightIndex");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("assessed");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QVector<int> offered{T::ts24, T::ts34, T::ts68};
    QTest::newRow("right") << offered << 2 << 2 << true << true << 0 << QString();
    QTest::newRow("wrong") << offered << 2 << 1 << true << false << 0 << QString();
    QTest::newRow("right one not offered") << offered << -1 << 0 << true << false << 0
                                           << QString();
    // With three values offered, 3 is the first index out of range.
    QTest::newRow("index past the end") << offered << 0 << 3 << false << false
                                        << int(TTaskResult::InvalidAnswerData)
                                        << "Invalid user answer";
    QTest::newRow("negative index") << offered << 0 << -1 << false << false
                                    << int(TTaskResult::InvalidAnswerData)
                                    << "Invalid user answer";
    // Index 0 is out of range for an empty list as well, but the error expected here is the one
    // about the answer data, not about the user's answer.
    QTest::newRow("nothing offered") << QVector<int>() << -1 << 0 << false << false
                                     << int(TTaskResult::GeneralError) << "Invalid answer data";
}

// A right answer shares the question's staff and file and shows no answer
// staff; a wrong one shows the chosen time signature alone.
void TestVMetRecDrill::assessing()
{
    QFETCH(QVector<int>, values);
    QFETCH(int, rightIndex);
    QFETCH(int, choice);
    QFETCH(bool, assessed);
    QFETCH(bool, correct);
    QFETCH(int, code);
    QFETCH(QString, message);
    TVMetRecAssessor assessor;
    assessor.values = values;
    // The assessor's choice is the right index, while the choice in the user's answer is the one
    // picked.
    assessor.choice = rightIndex;
    assessor.notation = QSharedPointer<TNotationScore>::create(nullptr);
    // Set so that the answer staff of a wrong answer can be seen to take its clef from the
    // question's staff.
    assessor.notation->defaultClef = TClefTypeClass::ctPercussion;
    assessor.questionSMFMetro = QSharedPointer<TSMF>::create(false);
    TDrill::UserAnswer answer;
    answer.choice = choice;
    TDrill::Feedback feedback;
    TTaskResult result;
    QCOMPARE(assessor.assess(answer, feedback, result), assessed);
    QCOMPARE(result.code(), code);
    QCOMPARE(result.message(), message);
    // A refused answer gives an error and no feedback to check.
    if (!assessed)
        return;
    QCOMPARE(feedback.correct, correct);
    // Compares the shared pointers, so the feedback must hold the same object and not an equal
    // copy.
    QCOMPARE(feedback.questionNotation, assessor.notation);
    QCOMPARE(feedback.questionSMF, assessor.questionSMFMetro);
    if (correct) {
        QVERIFY(!feedback.answerNotation);
        return;
    }
    QVERIFY(feedback.answerNotation);
    QCOMPARE(feedback.answerNotation->defaultTimeSignature, values.at(choice));
    QCOMPARE(feedback.answerNotation->defaultClef, TClefTypeClass::ctPercussion);
    QVERIFY(!feedback.answerNotation->barRestsDraw);
    QCOMPARE(feedback.answerNotation->barCount(), 1);
}

// The .moc file is included below because a class with Q_OBJECT is declared in this .cpp file
// rather than in a header.
KORVEL_TEST_MAIN(TestVMetRecDrill)
#include "tst_vmetrecdrill.moc"
