/*
 * Tests the pulse tapping drill from the single tap to the drawn result page. Taps are first
 * classified one at a time, then judged as a list against the pulses, and then through a drill
 * that keeps the score. Questions are generated for the seeded levels and checked against tick
 * values worked out here independently of the drill. The last tests generate a drum extract,
 * record taps slightly off the pulses, judge them and look at the page built from that judgement.
 * Generation depends on the tables and drums loaded at the start, and on a random seed set before
 * it.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/drawntaps.h"
#include "support/generatortables.h"
#include "support/shownresultpage.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/mididrum.h"
#include "theory/timesig.h"
#include "topics/rhythm/vpultapdrill.h"
#include "topics/rhythm/vpultaplevel.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 243;
const QString levelTable = QStringLiteral("V_PULTAP");
// Enough draws for each time signature of a level to turn up, which the seeded level test demands
// at its end.
constexpr int questionsPerLevel = 200;

// Eight bars of 4/4 at 256 ticks a pulse, tolerance 64 ticks.
constexpr int crotchet = 256;
constexpr int bars = 8;
constexpr int pulses = 32;
// The values belong together: 8 bars of 4 pulses make 32, and 32 * 256 = 8192 ticks. The last
// pulse stands at 31 * 256 = 7936.
constexpr int extract = 8192;

// The pulses of the time signatures the levels use: the beat, or the
// dotted beat in 6/8, 9/8 and 12/8.
struct Pulse {
    int perBar;
    int ticks;
};

// A dotted beat has 256 * 3 / 2 = 384 ticks, so a 6/8 bar has 2 * 384 = 768. An unlisted time
// signature gives zeros, which no generated question matches, so a seeded level using one fails
// its test.
Pulse pulseOf(int timeSig)
{
    switch (timeSig) {
    case TTimeSigClass::ts24: return {2, 256};
    case TTimeSigClass::ts34: return {3, 256};
    case TTimeSigClass::ts44: return {4, 256};
    case TTimeSigClass::ts68: return {2, 384};
    case TTimeSigClass::ts98: return {3, 384};
    case TTimeSigClass::ts128: return {4, 384};
    default: return {0, 0};
    }
}

// The tolerance in ticks for a level's accuracy setting, the same in simple and compound time. On
// a crotchet pulse 64 is a quarter of the pulse and 128 half of it, where the windows of
// neighbouring pulses meet.
int toleranceOf(int accuracy)
{
    switch (accuracy) {
    case 2: return 64;
    case 3: return 96;
    case 4: return 128;
    default: return 0;
    }
}

// A 4/4 question of eight bars with its pulses, judged a semiquaver
// either side.
TTappingQuestion pulsesOf44()
{
    TTappingQuestion tapping;
    // The fields are filled by hand without a generator, so the judging tests do not depend on
    // random material.
    tapping.usingMetronome = false;
    tapping.ticksPerPulse = crotchet;
    tapping.ticksPerBar = 4 * crotchet;
    tapping.allowedErrorTicks = 64;
    for (int i = 0; i < pulses; ++i) {
        TTapItem pulse;
        pulse.time = i * crotchet;
        tapping.expectedTaps.append(pulse);
    }
    return tapping;
}

// Taps on every pulse from first to last, in ticks.
QList<int> everyPulse(int first, int last)
{
    // Both ends are included: 7424 to 7936 gives 7424, 7680 and 7936. A first tap after the last
    // gives an empty list.
    QList<int> taps;
    for (int time = first; time <= last; time += crotchet)
        taps.append(time);
    return taps;
}

QList<int> without(QList<int> taps, int time)
{
    // The list is passed by value, so the caller's taps stay as they are. A time that is not in
    // the list changes nothing.
    taps.removeAll(time);
    return taps;
}

QList<int> with(QList<int> taps, int time)
{
    taps.append(time);
    // Recorded taps come in time order, so the added one is sorted into its place instead of
    // staying at the end.
    std::sort(taps.begin(), taps.end());
    return taps;
}

int noteTicks(const QList<TMidiPlayNote> &notes)
{
    int ticks = 0;
    for (const TMidiPlayNote &note : notes) {
        // Entries that are callbacks are left out of the sum; they would make it differ from the
        // extract's length.
        if (!note.callBack)
            ticks += note.ticks();
    }
    return ticks;
}

// Less than the levels' tolerance of 64 ticks off a pulse, and more.
constexpr int nudge = 16;
// Past the tolerance of 64 but below 128, half a pulse, so the tap is still nearest to the pulse
// it is late for.
constexpr int lateBy = 90;

// A drill on a question of eight bars of drum strokes of the note values
// given (4 a crotchet, a dotted one in 12/8; 8 a quaver ...), to be tapped
// from bar 2.
void drumExtract(TVPulTapDrill &drill, TTimeSigClass::Type timeSig, const QList<int> &noteValues)
{
    auto *level = new TVPulTapLevel;
    level->startByBar = 2;
    TLevelRhythmTimeSig entry;
    entry.timeSig = timeSig;
    // Equal limits fix the length at eight bars, on which the tap times used later depend.
    entry.barsMin = entry.barsMax = bars;
    // In 12/8 the value 4 gets one dot and so lasts 384 ticks, a whole pulse; other values and
    // time signatures stay undotted.
    for (int value : noteValues)
        entry.noteValues.append(TDuration(value, value == 4 && timeSig == TTimeSigClass::ts128 ? 1 : 0));
    entry.playPercussive = true;
    entry.playMelodic = false;
    level->rhythm.items.append(entry);
    drill.topicLevels.append(level);
    drill.currentLevel = 0;
    // The seed is set right before the generation, so the same arguments give the same extract in
    // each run.
    seedRandom(5);
    QCOMPARE(drill.generateQuestion(), QString());
}

} // namespace

class TestVPulTapDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void classifyTap_data();
    void classifyTap();
    void assessTaps_data();
    void assessTaps();
    void answerSetsTheComplexScore();
    void seededLevelsAskTheirQuestions();
    void unknownAccuracyFailsEveryQuestion();
    void noTimeSignatureNoQuestion();
    void resultPageDrawsTheJudgedTaps_data();
    void resultPageDrawsTheJudgedTaps();
    void resultPageOnScreen();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVPulTapDrill::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Both sets are loaded because the tests need both: the seeded levels ask melodies, and the
    // extracts built here are drum rhythms.
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables | RhythmFragmentTable),
             QString());
    TTaskResult result;
    QVERIFY2(loadMidiDrums(midiDrums(), result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVPulTapDrill::cleanupTestCase()
{
    m_seed.reset();
}

void TestVPulTapDrill::classifyTap_data()
{
    QTest::addColumn<int>("tap");
    // The time of the tap before, or -1 when there is none.
    QTest::addColumn<int>("previous");
    QTest::addColumn<bool>("checkOnly");
    QTest::addColumn<int>("result");

    // Pulses of 256 ticks, tolerance 64.
    QTest::newRow("first tap near a pulse") << 250 << -1 << false << int(TTapEnums::Tap_OnTime);
    // 300 is only 44 ticks from the pulse at 256, but the tap at 250 has already taken that pulse.
    QTest::newRow("the same pulse twice") << 300 << 250 << false << int(TTapEnums::Tap_Extra);
    QTest::newRow("the next pulse") << 512 << 250 << false << int(TTapEnums::Tap_OnTime);
    // The pulse at 512 was passed over, yet the tap itself is judged by its own pulse at 768 and
    // is on time.
    QTest::newRow("a pulse skipped, on time")
        << 768 << 250 << false << int(TTapEnums::Tap_OnTime);
    QTest::newRow("just inside the tolerance") << 256 + 63 << 0 << false
                                               << int(TTapEnums::Tap_OnTime);
    // The distance must be less than the tolerance: 319 is 63 away and on time, 320 is 64 away and
    // not.
    QTest::newRow("the tolerance itself is outside")
        << 256 + 64 << 0 << false << int(TTapEnums::Tap_Extra);
    QTest::newRow("between pulses, no tap before")
        << 128 << -1 << false << int(TTapEnums::Tap_Extra);
    // 900 is 132 from 768 and 124 from 1024, so it meets no pulse. The gap of 650 ticks since the
    // last tap is longer than a pulse, which turns the result from extra into missed.
    QTest::newRow("between pulses after a gap of more than a pulse")
        << 900 << 250 << false << int(TTapEnums::Tap_Missed);
    // 440 is 72 ticks before 512, so it is outside the tolerance, and the gap of 190 is shorter
    // than a pulse, so none was skipped.
    QTest::newRow("between pulses, no pulse skipped")
        << 440 << 250 << false << int(TTapEnums::Tap_Extra);
    // With check only, the result tells whether a pulse was skipped and not whether the tap is
    // good: a tap exactly on 256 is reported as extra here.
    QTest::newRow("check only, no tap before") << 256 << -1 << true << int(TTapEnums::Tap_Extra);
    QTest::newRow("check only, a skipped pulse")
        << 900 << 250 << true << int(TTapEnums::Tap_Missed);
    QTest::newRow("check only, the next pulse")
        << 512 << 250 << true << int(TTapEnums::Tap_Extra);
}

void TestVPulTapDrill::classifyTap()
{
    QFETCH(int, tap);
    QFETCH(int, previous);
    QFETCH(bool, checkOnly);
    QFETCH(int, result);
    // Classifying needs just the pulse length and the tolerance, so the drill gets no level and no
    // question.
    TVPulTapDrill drill(nullptr, nullptr);
    drill.tapping.ticksPerPulse = crotchet;
    drill.tapping.allowedErrorTicks = 64;
    QCOMPARE(int(drill.classifyTap(tap, previous, checkOnly)), result);
}

void TestVPulTapDrill::assessTaps_data()
{
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("message");

    const QString startLate =
        QStringLiteral("You must start tapping before the start of bar 5 of the extract.");
    const QString stoppedEarly =
        QStringLiteral("You stopped tapping before the extract was complete.\nYou must tap the "
                       "pulse until the end of the extract.");
    // Counts are expected, incorrect and correct; the student must start
    // by bar 5 (tick 4096).
    QTest::newRow("every pulse") << everyPulse(0, 7936) << QList<int>{32, 0, 32} << "";
    // 4096 + 64 = 4160 is still accepted, with the limit included, while classifyTap treats a
    // distance of 64 as outside. With the 15 pulses from 4352 on that makes 16 correct.
    QTest::newRow("starting within the tolerance of bar 5")
        << with(everyPulse(4352, 7936), 4160) << QList<int>{16, 0, 16} << "";
    // One tick more and the tap at 4161 counts as wrong, which leaves 15 of 16 and the message
    // about the late start.
    QTest::newRow("starting just after it")
        << with(everyPulse(4352, 7936), 4161) << QList<int>{16, 1, 15} << startLate;
    // Pulses before the first tap are dropped from the expected ones, so starting at 256 leaves 31
    // and no error.
    QTest::newRow("the first pulse skipped") << everyPulse(256, 7936) << QList<int>{31, 0, 31}
                                             << "";
    // 600 is 88 ticks after 512 and outside its window. The pulses at 0 and 256 are dropped but
    // 512 still counts, so 30 are expected and the 29 from 768 on are correct.
    QTest::newRow("a first tap between pulses skips two")
        << with(everyPulse(768, 7936), 600) << QList<int>{30, 1, 29}
        << "You tapped between pulses.";
    QTest::newRow("stopping two pulses early")
        << everyPulse(0, 7424) << QList<int>{32, 2, 30}
        << stoppedEarly;
    // A missing last pulse gives the message about stopping early rather than the one about a
    // missed pulse, which is kept for gaps further inside.
    QTest::newRow("stopping one pulse early is already too early")
        << everyPulse(0, 7680) << QList<int>{32, 1, 31} << stoppedEarly;
    QTest::newRow("a pulse missed") << without(everyPulse(0, 7936), 2048)
                                    << QList<int>{32, 1, 31}
                                    << "You missed tapping at least one pulse.";
    // 1100 is 76 ticks after 1024, so it is an additional tap. The 32 pulses are still met, and
    // correct and incorrect together exceed the number expected.
    QTest::newRow("a tap between pulses") << with(everyPulse(0, 7936), 1100)
                                          << QList<int>{32, 1, 32} << "You tapped between pulses.";
    // Without taps the pulses before bar 5, 4 * 4 = 16, are the ones expected and wrong. The 7 is
    // the starting value set in the test and is not a count.
    QTest::newRow("no taps") << QList<int>{} << QList<int>{16, 16, 7}
                             << "There were no taps recorded before the start of bar 5 of the "
                                "extract.";
}

void TestVPulTapDrill::assessTaps()
{
    QFETCH(QList<int>, taps);
    QFETCH(QList<int>, counts);
    QFETCH(QString, message);

    TTappingQuestion tapping = pulsesOf44();
    for (const int time : taps) {
        TTapItem tap;
        tap.time = time;
        tapping.recordedTaps.append(tap);
    }
    // Starting values that no judgement gives, so the comparison shows that the call wrote the
    // results. A right answer must also clear the text.
    QString text = QStringLiteral("unchanged");
    int expected = -1;
    int incorrect = -1;
    // Without taps the correct count is left as it was.
    int correct = 7;
    // The numbers describe a start by bar 5: four bars of four pulses are 16 pulses, and 16 * 256
    // = 4096 ticks.
    TVPulTapDrill::assessTaps(text, tapping, expected, incorrect, correct, 16, 4096, extract, 5);
    QCOMPARE(text, message);
    QCOMPARE((QList<int>{expected, incorrect, correct}), counts);
    // The pulses before the first tap are gone from the judged list.
    if (!taps.isEmpty()) {
        // The first judged item must be either a tap of the student or a pulse that was not
        // missed.
        QVERIFY(!tapping.analysedTaps.first().question
                || tapping.analysedTaps.first().result != TTapEnums::Tap_Missed);
    }
}

void TestVPulTapDrill::answerSetsTheComplexScore()
{
    TVPulTapDrill drill(nullptr, nullptr);
    // The cast assigns the TTappingQuestion part alone; whatever the drill's own tapping type adds
    // keeps its constructed values.
    static_cast<TTappingQuestion &>(drill.tapping) = pulsesOf44();
    // No question is generated here, so these fields are set by hand and must agree: a start by
    // bar 2 leaves one bar before it, 4 pulses or 1024 ticks.
    drill.pulsesBeforeStartBy = 4;
    drill.startByTicks = 1024;
    drill.extractTicks = extract;
    drill.startByBar = 2;
    for (const int time : everyPulse(1024, 7936)) {
        TTapItem tap;
        tap.time = time;
        drill.tapping.recordedTaps.append(tap);
    }
    QCOMPARE(drill.isAnswerCorrect(), QString());
    // 32 pulses less the 4 before the first tap at 1024.
    QCOMPARE(drill.questionComplexScore.expected, 28);
    QCOMPARE(drill.questionComplexScore.correct, 28);
    QCOMPARE(drill.questionComplexScore.incorrect, 0);
    QCOMPARE(drill.answerText(), QString());

    // The same drill is judged again, so the score must be worked out afresh: the 28 expected
    // before become the 4 pulses ahead of bar 2.
    drill.tapping.recordedTaps.clear();
    QCOMPARE(drill.isAnswerCorrect(),
             QStringLiteral("There were no taps recorded before the start of bar 2 of the "
                            "extract."));
    QCOMPARE(drill.questionComplexScore.expected, 4);
    QCOMPARE(drill.questionComplexScore.incorrect, 4);
}

// Every seeded level makes its questions: eight bars in one of its time
// signatures at one of its tempos, a pulse on every beat (dotted in
// compound time), the level's tolerance and start-by bar.
void TestVPulTapDrill::seededLevelsAskTheirQuestions()
{
    const QList<QPair<int, int>> rows =
        syllabusLevels(m_seed->database(), kDefaultSyllabus,
                       QStringLiteral("TOPIC_NUM = %1").arg(topicNumber));
    QVERIFY(!rows.isEmpty());
    TTaskResult result;
    TTopicLevelBatch batch(m_seed->database());
    // The levels are queued first and fetched with one execute, and each level then reads its part
    // from the batch. Reading before execute would find no results.
    for (const auto &row : rows)
        batch.addLevel(row.first, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));

    TVPulTapDrill drill(nullptr, nullptr);
    for (const auto &row : rows) {
        auto *level = new TVPulTapLevel;
        level->levelDefNum = row.first;
        level->topicNum = topicNumber;
        QVERIFY2(level->read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        drill.topicLevels.append(level);
    }

    for (int index = 0; index < drill.topicLevels.size(); ++index) {
        drill.currentLevel = index;
        const TVPulTapLevel *level = drill.pulTapLevel();
        QVERIFY(level);
        // Seeding with the level's own number makes its questions independent of the levels before
        // it, so a failure can be repeated for that level alone.
        seedRandom(quint32(level->levelDefNum));
        QSet<int> timeSigs;
        QSet<bool> styles;
        for (int i = 0; i < questionsPerLevel; ++i) {
            const QString error = drill.generateQuestion();
            const QString where = QStringLiteral("level %1 question %2")
                                      .arg(level->levelDefNum)
                                      .arg(i);
            QVERIFY2(error.isEmpty(), qPrintable(where + ": " + error));
            // The drill must choose a time signature that the level has; an index below zero means
            // it is not among the entries. The entry found gives the limits for the checks below.
            const int entryIndex = level->rhythm.indexOfTimeSig(drill.timeSig);
            QVERIFY2(entryIndex >= 0, qPrintable(where));
            const TLevelRhythmTimeSig &entry = level->rhythm.items.at(entryIndex);
            timeSigs.insert(drill.timeSig);
            styles.insert(drill.melodic);
            QVERIFY2(drill.tempo >= entry.tempoMin && drill.tempo <= entry.tempoMax,
                     qPrintable(where));
            QCOMPARE(drill.barCount, bars);

            const Pulse pulse = pulseOf(drill.timeSig);
            QCOMPARE(drill.pulsesPerBar, pulse.perBar);
            QCOMPARE(drill.tapping.ticksPerPulse, pulse.ticks);
            // In 6/8 this is 8 * 2 * 384 = 6144 ticks, in 12/8 it is 8 * 4 * 384 = 12288.
            QCOMPARE(drill.extractTicks, bars * pulse.perBar * pulse.ticks);
            // The summed lengths must fill the extract exactly; a bar that is too short or too
            // long would shift the notes against the pulses.
            QCOMPARE(noteTicks(drill.questionNotes), drill.extractTicks);
            QCOMPARE(drill.tapping.expectedTaps.size(), bars * pulse.perBar);
            for (int p = 0; p < drill.tapping.expectedTaps.size(); ++p)
                QCOMPARE(drill.tapping.expectedTaps.at(p).time, p * pulse.ticks);
            // The limit lies half a pulse before the end: in 4/4 at 8192 - 128 = 8064, after the
            // last pulse at 7936 and its widest tolerance of 128 ticks.
            QCOMPARE(drill.tapLimitTicks, drill.extractTicks - pulse.ticks / 2);

            QCOMPARE(drill.tapping.allowedErrorTicks, toleranceOf(entry.accuracy));
            QCOMPARE(drill.startByBar, level->startByBar);
            // Bars count from 1, so a start by bar 3 in 6/8 leaves two bars: 2 * 2 = 4 pulses, or
            // 4 * 384 = 1536 ticks.
            QCOMPARE(drill.startByTicks, (level->startByBar - 1) * pulse.perBar * pulse.ticks);
            QCOMPARE(drill.pulsesBeforeStartBy, (level->startByBar - 1) * pulse.perBar);
            QVERIFY(!drill.tapping.usingMetronome);
            QVERIFY(!drill.tapping.leftTapSound.isEmpty());
            QCOMPARE(drill.staffLines, drill.melodic ? 5 : 1);
            QCOMPARE(drill.extraText, QStringLiteral("Begin tapping before the start of bar %1.")
                                          .arg(level->startByBar));
        }
        // The draws must have reached each time signature of the level, so no entry goes untested.
        QCOMPARE(timeSigs.size(), level->rhythm.items.size());
        // The set holds true alone, so each question of these levels was melodic and was drawn on
        // five staff lines.
        QCOMPARE(styles, QSet<bool>{true});
    }
}

void TestVPulTapDrill::unknownAccuracyFailsEveryQuestion()
{
    TVPulTapDrill drill(nullptr, nullptr);
    auto *level = new TVPulTapLevel;
    TLevelRhythmTimeSig entry;
    entry.timeSig = TTimeSigClass::ts44;
    entry.barsMin = entry.barsMax = bars;
    entry.noteValues = {TDuration(4), TDuration(8)};
    // Not one of the settings with a tolerance, so the generation has to stop with a message
    // instead of judging by an arbitrary one. The rest of the entry is valid, which leaves the
    // accuracy as the cause.
    entry.accuracy = 9;
    level->rhythm.items.append(entry);
    drill.topicLevels.append(level);
    drill.currentLevel = 0;
    seedRandom(3);
    QCOMPARE(drill.generateQuestion(),
             QStringLiteral("TVPulTapTopic.setFromTempo: Unhandled accuracy."));
}

void TestVPulTapDrill::noTimeSignatureNoQuestion()
{
    TVPulTapDrill drill(nullptr, nullptr);
    const QString error = QStringLiteral("TVPulTapTopic.generateQuestion: No time sigs to choose "
                                         "from.");
    // Two cases give the same message: first no level at all, then a level whose rhythm has no
    // entries.
    QCOMPARE(drill.generateQuestion(), error);
    drill.topicLevels.append(new TVPulTapLevel);
    drill.currentLevel = 0;
    QCOMPARE(drill.generateQuestion(), error);
}

void TestVPulTapDrill::resultPageDrawsTheJudgedTaps_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<int>>("noteValues");
    QTest::addColumn<bool>("wider");
    QTest::newRow("4/4 crotchets and quavers") << int(TTimeSigClass::ts44) << QList<int>{4, 8}
                                               << false;
    QTest::newRow("3/4 semiquavers") << int(TTimeSigClass::ts34) << QList<int>{4, 16} << false;
    QTest::newRow("12/8, a wider page") << int(TTimeSigClass::ts128) << QList<int>{4, 8} << true;
}

// Taps a little either side of every pulse but the first are right and
// stand on the extract's score with their legend. The score is spaced by
// time, wide enough for the taps of its shortest notes, so that each tap
// stands at its pulse and a pulse on a note at the note.
void TestVPulTapDrill::resultPageDrawsTheJudgedTaps()
{
    QFETCH(int, timeSig);
    QFETCH(QList<int>, noteValues);
    QFETCH(bool, wider);
    TVPulTapDrill drill(nullptr, nullptr);
    drumExtract(drill, TTimeSigClass::Type(timeSig), noteValues);
    // Early, on and late by less than the level's tolerance, in turn.
    int turn = 0;
    // The first pulse is left out, since moving it early would give a tap at -16. The loop works
    // on copies, so the expected taps keep their times.
    for (TTapItem tap : drill.tapping.expectedTaps.mid(1)) {
        tap.question = false;
        // The remainder 0, 1 or 2 less 1 gives -16, 0 or 16 ticks: pulses at 256, 512 and 768 are
        // tapped at 240, 512 and 784.
        tap.time += (turn++ % 3 - 1) * nudge;
        drill.tapping.recordedTaps.append(tap);
    }
    // The answer has to be judged before the page is made, because the page draws the judged taps
    // and their tally.
    QCOMPARE(drill.isAnswerCorrect(), QString());
    const int pulseCount = drill.tapping.expectedTaps.size();
    QCOMPARE(drill.questionComplexScore.expected, pulseCount - 1);

    std::unique_ptr<QWidget> plain(TResultForm::instance(&drill, nullptr));
    // The width of a plain result form is the measure for the drill's page. The plain form is
    // released before the other is created, so the two never exist together.
    const int plainWidth = plain->width();
    plain.reset();
    std::unique_ptr<QWidget> widget(drill.createResultWidget(nullptr));
    auto *page = qobject_cast<TResultForm *>(widget.get());
    QVERIFY(page);
    QVERIFY(page->isOneScorePageCurrent());
    QCOMPARE(page->scoreOne()->partCount(), 1);
    // The multiplication comes first in whole numbers: a width of 800 gives 100000 / 100 = 1000.
    QCOMPARE(page->width(), wider ? plainWidth * 125 / 100 : plainWidth);
    // The legend counts the taps in time, none of them wrong.
    QCOMPARE(page->scoreOne()->tapCounts.value(TTapEnums::Tap_OnTime), pulseCount - 1);
    QCOMPARE(page->scoreOne()->tapCounts, drill.tapping.tally.counts);
    QCOMPARE(drill.tapping.tally.errorCount(), 0);
    // The helper returns a description of the taps out of place, and an empty text means that each
    // stands where it should.
    const QString outOfTime = tapsOutOfTime(*page->scoreOne(), drill.tapping.ticksPerBar,
                                            drill.tapping.shortestNoteTicks);
    QVERIFY2(outOfTime.isEmpty(), qPrintable(outOfTime));
}

// The result page of a wrong answer as the student sees it: the extract
// on one line spaced by time, scrolled sideways when longer than the page,
// each tap at its pulse in its result's colour, and the legend whole.
void TestVPulTapDrill::resultPageOnScreen()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real screen (run under Xvfb)");
    StyleSheetInForce style;
    TVPulTapDrill drill(nullptr, nullptr);
    drumExtract(drill, TTimeSigClass::ts44, {4, 8});
    // From the second pulse on, a little either side, but the second beat
    // of bar 2 late, a tap between its third and fourth beats and the
    // second beat of bar 3 missed: all in the bars the page shows before it
    // is scrolled.
    constexpr int late = 1280;
    // Halfway between the pulses at 1536 and 1792, and so 128 ticks from both, twice the
    // tolerance.
    constexpr int between = 1664;
    constexpr int missed = 2304;
    QList<int> taps;
    int turn = 0;
    for (int pulse = crotchet; pulse < extract; pulse += crotchet) {
        if (pulse != missed)
            taps << pulse + (pulse == late ? lateBy : (turn++ % 3 - 1) * nudge);
        // This tap follows the one for the pulse at 1536 within the same turn of the loop, which
        // keeps the list in time order without sorting.
        if (pulse + crotchet / 2 == between)
            taps << between;
    }
    for (int time : taps) {
        TTapItem tap;
        tap.time = time;
        drill.tapping.recordedTaps.append(tap);
    }
    drill.assessAnswer();
    // The answer has a late tap, an extra tap and a missed pulse, but the text names one mistake
    // only: tapping between pulses comes before the missed pulse.
    QCOMPARE(drill.assessmentText, QStringLiteral("You tapped between pulses."));
    const TTapTally &tally = drill.tapping.tally;
    QCOMPARE(tally.counts[TTapEnums::Tap_Late], 1);
    QCOMPARE(tally.counts[TTapEnums::Tap_Extra], 1);
    QCOMPARE(tally.counts[TTapEnums::Tap_Missed], 1);

    std::unique_ptr<QWidget> widget(drill.createResultWidget(nullptr));
    auto *page = qobject_cast<TResultForm *>(widget.get());
    QVERIFY(page);
    // Declared after the widget and so destroyed before it, which keeps the page alive for as long
    // as it is being shown.
    ShownResultPage shown(page);
    QVERIFY(shown.show());
    // A single system means that the extract was not broken into lines, although it may be longer
    // than the page.
    QCOMPARE(page->scoreOne()->systemCount(), 1);
    // The answer was built to contain each of these four results, so each colour must be found in
    // the picture. An empty text means that nothing is missing.
    const QString notShown = shown.tapsNotShown(
        QStringLiteral("vpultapdrill-resultpage"), drill.tapping.ticksPerBar,
        drill.tapping.shortestNoteTicks,
        {TTapEnums::Tap_OnTime, TTapEnums::Tap_Late, TTapEnums::Tap_Extra, TTapEnums::Tap_Missed});
    QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
}

// The result pages are widgets, so this test needs the main with a GUI application.
KORVEL_TEST_MAIN(TestVPulTapDrill)
#include "tst_vpultapdrill.moc"
