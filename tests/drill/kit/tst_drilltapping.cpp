/*
 * Feeds the tapping state with play positions and checks what it makes of them. Most tests pass
 * the position in through recordTapAt and stopDueAt, so the results need no clock; the last one
 * lets recordTap and stopDue read the running player. Two modes share the fields: with the
 * metronome the first tap fixes the origin of the time axis, while with music the axis is fixed
 * beforehand by firstTapTicksAdjust. An attempt goes from generate through clearTaps, which also
 * clears started, to the taps and then to assess. Tests that look at sound read the words the
 * recording MIDI output has collected.
 */
#include "data/settings/programsettings.h"
#include "drill/kit/drilltapping.h"
#include "sound/audiosystem.h"
#include "support/drillformfixture.h"
#include "support/recordingmidioutput.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "theory/catalogues/mididrum.h"
#include "theory/midifile/midimessage.h"
#include "theory/timesig.h"

#include <QElapsedTimer>
#include <QTest>

// The drill side of tapping: the tap-time arithmetic over given play
// positions, the automatic end, the drum sounds and the verdict, and one
// attempt against the real MIDI player on the recording output.
class TestDrillTapping : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newState();
    void recordTapAt_data();
    void recordTapAt();
    void musicModeTaps_data();
    void musicModeTaps();
    void stopDueAt_data();
    void stopDueAt();
    void countInIsNoSilenceAfterATap();
    void resetKeepsModeDrumsAndSounds();
    void generateLoadsMissingSounds();
    void verdictForTheDrill_data();
    void verdictForTheDrill();
    void tapSoundOnTheMidiOutput_data();
    void tapSoundOnTheMidiOutput();
    void attemptAgainstThePlayer();
};

namespace {

TTestGlobal<SampleTopic> tappingTopic(__FILE__, 947, "V_SAMPLETAPPING");

// Note numbers sent on the percussion channel. The two hands get different drums, so a test can
// tell from the message or the sample which hand's sound was used.
constexpr int kickDrum = 36;
constexpr int clapDrum = 39;

// A metronome-mode state on a bar grid of 1024 ticks.
TDrillTapping metronomeState(int tolerance, int anacrusis, int adjust, int expectedTicks)
{
    // The fields are set by hand instead of through generate, so the row decides the tick values.
    // With expectedTicks at 0 the first tap sets no stop position.
    TDrillTapping tapping(&TAudioSystem::instance()->midiPlay);
    tapping.usingMetronome = true;
    tapping.firstTapTicksFactor = 1024;
    tapping.ticksPerBar = 1024;
    tapping.allowedErrorTicks = tolerance;
    tapping.anacrusisTicks = anacrusis;
    tapping.firstTapTicksAdjust = adjust;
    tapping.expectedTicks = expectedTicks;
    return tapping;
}

TTapItem expectedTap(int time)
{
    TTapItem item;
    item.time = time;
    return item;
}

} // namespace

void TestDrillTapping::init()
{
    auto *clap = new TMidiDrum;
    clap->number = clapDrum;
    clap->name = QStringLiteral("Clap");
    // Short texts serve as samples, so a test can tell from the bytes which drum was loaded.
    clap->sample = "clap sample";
    midiDrums().append(clap);
    auto *kick = new TMidiDrum;
    kick->number = kickDrum;
    kick->name = QStringLiteral("Kick");
    kick->sample = "kick sample";
    midiDrums().append(kick);
}

void TestDrillTapping::cleanup()
{
    midiDrums().clear();
}

void TestDrillTapping::newState()
{
    const TDrillTapping tapping;
    // TDrillTapping extends TTappingQuestion; with no meta-object of its own it would report an
    // inherited class name here.
    QCOMPARE(TDrillTapping::staticMetaObject.className(), "TDrillTapping");
    QCOMPARE(tapping.player(), &TAudioSystem::instance()->midiPlay);
    QVERIFY(tapping.usingMetronome);
    QCOMPARE(tapping.tempo, 90);
    QCOMPARE(tapping.drumNumberLeft, 0);
    QCOMPARE(tapping.drumNumberRight, 0);
    QVERIFY(!tapping.started);
    QCOMPARE(tapping.stopPosition, 0);
    QCOMPARE(tapping.origin, 0);
    QCOMPARE(tapping.lastPosition, 0);
}

void TestDrillTapping::recordTapAt_data()
{
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("anacrusis");
    QTest::addColumn<int>("adjust");
    QTest::addColumn<int>("expectedTicks");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("origin");
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<int>("stopPosition");

    // 500 ms at the player's tempo of 90 are 192 ticks.
    QTest::newRow("just before a bar line aligns to it")
        << 64 << 0 << 0 << 0 << QList<int>{2000, 2260} << 2048 << QList<int>{-48, 212} << 0;
    // 1900 is 148 ticks short of the bar line at 2048, more than the tolerance of 64, so the
    // origin is the bar line at 1024 and the tap counts as 876.
    QTest::newRow("further before stays with the bar before")
        << 64 << 0 << 0 << 0 << QList<int>{1900} << 1024 << QList<int>{876} << 0;
    // The limit is strict: 2048 - 1984 is exactly 64, and only a smaller gap moves the origin up
    // to the next bar line.
    QTest::newRow("exactly the tolerance before stays with the bar before")
        << 64 << 0 << 0 << 0 << QList<int>{1984} << 1024 << QList<int>{960} << 0;
    // The tap still aligns to 2048, then the adjustment of 1024 is taken off the origin: 2000 -
    // 1024 = 976.
    QTest::newRow("the adjustment moves the origin back")
        << 64 << 0 << 1024 << 0 << QList<int>{2000} << 1024 << QList<int>{976} << 0;
    // With a pickup of 256 ticks the origin lies that far before the bar line, at 2048 - 256 =
    // 1792. A first tap near the downbeat therefore counts as 248, close to 256, and not as the
    // start of the pickup.
    QTest::newRow("a first tap on the downbeat after a pickup")
        << 64 << 256 << 0 << 0 << QList<int>{2040, 2300} << 1792 << QList<int>{248, 508} << 0;
    QTest::newRow("a first tap on the pickup")
        << 64 << 256 << 0 << 0 << QList<int>{1800, 2050} << 1792 << QList<int>{8, 258} << 0;
    // The stop position counts from the tap itself, not from the origin: 2000 + 2048 expected
    // ticks + 192 = 4240. The 192 come from 500 ms at 1.5 beats a second and 256 ticks a beat. The
    // second tap leaves the position alone.
    QTest::newRow("the first tap fixes the stop position")
        << 64 << 0 << 0 << 2048 << QList<int>{2000, 3000} << 2048 << QList<int>{-48, 952}
        << 2000 + 2048 + 192;
}

void TestDrillTapping::recordTapAt()
{
    QFETCH(int, tolerance);
    QFETCH(int, anacrusis);
    QFETCH(int, adjust);
    QFETCH(int, expectedTicks);
    QFETCH(QList<int>, positions);
    QFETCH(int, origin);
    QFETCH(QList<int>, times);
    QFETCH(int, stopPosition);

    TDrillTapping tapping = metronomeState(tolerance, anacrusis, adjust, expectedTicks);
    for (int position : positions)
        tapping.recordTapAt(TTapEnums::tkLeft, position);
    QVERIFY(tapping.started);
    QCOMPARE(tapping.origin, origin);
    QCOMPARE(tapping.stopPosition, stopPosition);
    // In metronome mode lastPosition stays on the player's axis, without the origin taken off; in
    // music mode it is on the question's axis. stopDueAt has to allow for the difference.
    QCOMPARE(tapping.lastPosition, positions.last());
    QList<int> recorded;
    for (const TTapItem &tap : qAsConst(tapping.recordedTaps)) {
        QVERIFY(!tap.question);
        QCOMPARE(tap.result, TTapEnums::Tap_Unknown);
        QCOMPARE(tap.drawBarIndex, 0);
        recorded.append(tap.time);
    }
    QCOMPARE(recorded, times);

    // A new attempt starts the grid over.
    tapping.clearTaps();
    QVERIFY(tapping.recordedTaps.isEmpty());
    QVERIFY(!tapping.started);
    QCOMPARE(tapping.origin, 0);
    QCOMPARE(tapping.stopPosition, 0);
    QCOMPARE(tapping.lastPosition, 0);
}

void TestDrillTapping::musicModeTaps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<int>("time");

    // Two bars before the rhythm, tolerance 32.
    QTest::newRow("on the first beat") << 2048 << true << 0;
    // In music mode the limit is inclusive: 2016 - 2048 = -32 still counts, and one tick earlier
    // the tap is dropped.
    QTest::newRow("exactly the tolerance early") << 2016 << true << -32;
    QTest::newRow("more than the tolerance early") << 2015 << false << -33;
    QTest::newRow("in the count-in") << 1000 << false << -1048;
    QTest::newRow("later in the rhythm") << 2600 << true << 552;
}

void TestDrillTapping::musicModeTaps()
{
    QFETCH(int, position);
    QFETCH(bool, recorded);
    QFETCH(int, time);

    DrillFormFixture fixture(tappingTopic);
    // Sends the tap sound to the MIDI output, where the fixture can record it.
    TProgramSettings::instance()->midi_output_for_tapping = true;
    TDrillTapping tapping(&TAudioSystem::instance()->midiPlay);
    tapping.usingMetronome = false;
    tapping.firstTapTicksAdjust = 2048;
    tapping.allowedErrorTicks = 32;
    tapping.expectedTicks = 4096;
    tapping.drumNumberLeft = clapDrum;
    tapping.recordTapAt(TTapEnums::tkLeft, position);
    QCOMPARE(tapping.recordedTaps.size(), recorded ? 1 : 0);
    // Every tap sounds, whether it counts or not.
    QCOMPARE(fixture.output->shortWords(),
             (QList<quint32>{noteOffMessage(10, clapDrum, 80), noteOnMessage(10, clapDrum, 80)}));
    if (recorded)
        QCOMPARE(tapping.recordedTaps.first().time, time);
    // The last position is on the question's axis; a tap starts nothing.
    QCOMPARE(tapping.lastPosition, time);
    QVERIFY(!tapping.started);
    QCOMPARE(tapping.stopPosition, 0);
    QCOMPARE(tapping.origin, 0);
}

void TestDrillTapping::stopDueAt_data()
{
    QTest::addColumn<bool>("usingMetronome");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("adjust");
    QTest::addColumn<int>("lastPosition");
    QTest::addColumn<int>("stopPosition");
    QTest::addColumn<int>("playPosition");
    QTest::addColumn<bool>("due");

    // Stop delay 1024 throughout.
    QTest::newRow("metronome: silence of the stop delay")
        << true << true << 0 << 1000 << 0 << 2024 << false;
    // The silence must exceed the stop delay: 2025 - 1000 = 1025 is due, while 1024 in the row
    // before is not.
    QTest::newRow("metronome: silence past the stop delay")
        << true << true << 0 << 1000 << 0 << 2025 << true;
    QTest::newRow("metronome: before the stop position")
        << true << true << 0 << 2900 << 3000 << 2999 << false;
    // Unlike the silence rule, a stop position is inclusive: 3000 is due and 2999 is not. Only 100
    // ticks have passed since the last tap, so silence plays no part.
    QTest::newRow("metronome: at the stop position")
        << true << true << 0 << 2900 << 3000 << 3000 << true;
    QTest::newRow("not started, no stop position")
        << true << false << 0 << 0 << 0 << 100000 << false;
    QTest::newRow("music: a tap never starts tapping")
        << false << false << 2048 << 52 << 0 << 100000 << false;
    // The last tap lies at 2048 + 52 = 2100 on the player's axis, so just 100 ticks have passed.
    // Comparing 2200 with 52 directly would give 2148 and end tapping at once.
    QTest::newRow("music: a tap just after the count-in")
        << false << true << 2048 << 52 << 0 << 2200 << false;
    QTest::newRow("music: silence of the stop delay after a tap")
        << false << true << 2048 << 52 << 0 << 2048 + 52 + 1024 << false;
    QTest::newRow("music: silence past the stop delay after a tap")
        << false << true << 2048 << 52 << 0 << 2048 + 52 + 1025 << true;
    // 1500 - 2048 is negative, so the count-in does not count as silence although it is longer
    // than the stop delay.
    QTest::newRow("music: started, in the count-in")
        << false << true << 2048 << 0 << 0 << 1500 << false;
    // With lastPosition at 0 the silence runs from the start of the rhythm, so a student who never
    // taps is stopped after 1025 ticks.
    QTest::newRow("music: started, no tap a stop delay into the rhythm")
        << false << true << 2048 << 0 << 0 << 2048 + 1025 << true;
}

void TestDrillTapping::stopDueAt()
{
    QFETCH(bool, usingMetronome);
    QFETCH(bool, started);
    QFETCH(int, adjust);
    QFETCH(int, lastPosition);
    QFETCH(int, stopPosition);
    QFETCH(int, playPosition);
    QFETCH(bool, due);

    TDrillTapping tapping(&TAudioSystem::instance()->midiPlay);
    tapping.usingMetronome = usingMetronome;
    tapping.started = started;
    tapping.firstTapTicksAdjust = adjust;
    tapping.lastPosition = lastPosition;
    tapping.stopPosition = stopPosition;
    tapping.stopDelayTicks = 1024;
    QCOMPARE(tapping.stopDueAt(playPosition), due);
}

void TestDrillTapping::countInIsNoSilenceAfterATap()
{
    // Tapping during playback with two bars of count-in: the engine moves
    // the question's time axis to the end of the count-in, 2048 ticks into
    // the music, beyond the stop delay of one bar.
    TDrillTapping tapping(&TAudioSystem::instance()->midiPlay);
    tapping.usingMetronome = false;
    tapping.expectedTaps = {expectedTap(0), expectedTap(256), expectedTap(512)};
    // generate works on the expected taps, so they have to be set first. Four pulses of 256 ticks
    // make the bar of 1024, which also becomes the stop delay.
    QCOMPARE(tapping.generate(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 256, 768,
                              clapDrum, false, 0, 0),
             QString());
    // Added after generate, which leaves the adjustment at 0 here, as the check for exactly 2048
    // shows.
    tapping.firstTapTicksAdjust += 2 * tapping.ticksPerBar;
    QCOMPARE(tapping.firstTapTicksAdjust, 2048);
    QCOMPARE(tapping.stopDelayTicks, 1024);

    // Has to come before started is set, because it clears that flag. It keeps the adjustment of
    // 2048, so the tap at 2050 counts as 2.
    tapping.clearTaps();
    // The form sets started when the student presses Start.
    tapping.started = true;
    QVERIFY(!tapping.stopDueAt(1000));
    tapping.recordTapAt(TTapEnums::tkLeft, 2050);
    QCOMPARE(tapping.recordedTaps.size(), 1);
    // The first tap does not end tapping, nor do the next beats.
    QVERIFY(!tapping.stopDueAt(2051));
    QVERIFY(!tapping.stopDueAt(2300));
    tapping.recordTapAt(TTapEnums::tkLeft, 2310);
    tapping.recordTapAt(TTapEnums::tkLeft, 2555);
    // The silence now runs from the third tap. The three taps count as 2, 262 and 507 against 0,
    // 256 and 512, near enough for a perfect result below.
    QVERIFY(!tapping.stopDueAt(2555 + 1024));
    QVERIFY(tapping.stopDueAt(2555 + 1025));

    int expected = 0;
    int errors = 0;
    int onTime = 0;
    bool perfect = false;
    // The base class is named because TDrillTapping has an assess of its own, taking a drill,
    // which hides this overload.
    QCOMPARE(tapping.TTappingQuestion::assess(expected, errors, onTime, perfect), QString());
    QVERIFY(perfect);
    QCOMPARE(onTime, 3);
}

void TestDrillTapping::resetKeepsModeDrumsAndSounds()
{
    TDrillTapping tapping(&TAudioSystem::instance()->midiPlay);
    tapping.usingMetronome = false;
    tapping.expectedTaps = {expectedTap(0), expectedTap(256)};
    QCOMPARE(tapping.generate(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 256, 512,
                              clapDrum, true, 128, kickDrum),
             QString());
    tapping.recordTapAt(TTapEnums::tkRight, 10);
    tapping.analyse();
    // Together with the tap and the analysis above, these give reset something to clear; fields
    // still at their defaults would prove nothing.
    tapping.started = true;
    tapping.stopPosition = 5000;
    tapping.origin = 7;

    tapping.reset();
    QVERIFY(!tapping.usingMetronome);
    QCOMPARE(tapping.drumNumberLeft, clapDrum);
    QCOMPARE(tapping.drumNumberRight, kickDrum);
    QCOMPARE(tapping.leftTapSound, QByteArray("clap sample"));
    QCOMPARE(tapping.rightTapSound, QByteArray("kick sample"));
    QVERIFY(!tapping.bothHands);
    QCOMPARE(tapping.tempo, 90);
    QCOMPARE((QList<int>{tapping.allowedErrorTicks, tapping.anacrusisTicks,
                         tapping.firstTapTicksAdjust, tapping.firstTapTicksFactor,
                         tapping.ticksPerBar, tapping.ticksPerPulse, tapping.shortestNoteTicks,
                         tapping.stopDelayTicks, tapping.expectedTicks, tapping.stopPosition,
                         tapping.origin, tapping.lastPosition}),
             QVector<int>(12, 0).toList());
    QVERIFY(tapping.expectedTaps.isEmpty() && tapping.recordedTaps.isEmpty()
            && tapping.analysedTaps.isEmpty());
    // The tally keeps one zeroed entry per tap result; it is not emptied, so it can still be
    // indexed by result.
    QCOMPARE(tapping.tally.counts, QVector<int>(TTapEnums::NUM_TAP_RESULT, 0));
    QVERIFY(!tapping.started);
}

void TestDrillTapping::generateLoadsMissingSounds()
{
    TDrillTapping tapping(&TAudioSystem::instance()->midiPlay);
    tapping.expectedTaps = {expectedTap(0)};
    QCOMPARE(tapping.generate(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 256, 256,
                              clapDrum, false, 0, 0),
             QString());
    QCOMPARE(tapping.leftTapSound, QByteArray("clap sample"));
    // One hand loads no right sound.
    QVERIFY(tapping.rightTapSound.isEmpty());

    // The next question with the same drum keeps the cached sound.
    tapping.leftTapSound = "cached";
    // The text \"cached\" differs from the catalogue's sample, so a reload of the same drum would
    // show. The right hand had no sound yet and gets its own from the next generate.
    tapping.reset();
    tapping.expectedTaps = {expectedTap(0)};
    QCOMPARE(tapping.generate(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 256, 256,
                              clapDrum, true, 0, kickDrum),
             QString());
    QCOMPARE(tapping.leftTapSound, QByteArray("cached"));
    QCOMPARE(tapping.rightTapSound, QByteArray("kick sample"));

    // A drum the catalogue lacks: its message as it comes.
    tapping.reset();
    tapping.expectedTaps = {expectedTap(0)};
    // The left sound is still filled at this point, yet a changed drum number is looked up all the
    // same, so the missing drum is reported instead of the old sound being kept.
    QCOMPARE(tapping.generate(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 256, 256,
                              99, false, 0, 0),
             QString("Couln't find drum number 99"));
    // setup's own errors come first.
    tapping.reset();
    QCOMPARE(tapping.generate(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 256, 256,
                              clapDrum, false, 0, 0),
             QString("The generated rhythm to tap is empty or only has rests."));
}

void TestDrillTapping::verdictForTheDrill_data()
{
    QTest::addColumn<QList<int>>("tapTimes");
    QTest::addColumn<QString>("text");
    // expected, incorrect, correct
    QTest::addColumn<QList<int>>("score");

    QTest::newRow("every tap on time") << QList<int>{0, 258, 510} << QString()
                                       << QList<int>{3, 0, 3};
    // An extra tap adds an error but takes nothing from the correct count, so correct and
    // incorrect can add up to more than expected.
    QTest::newRow("an extra tap makes it incorrect")
        << QList<int>{0, 258, 510, 700} << "Incorrect." << QList<int>{3, 1, 3};
    // 300 is 44 ticks after 256, beyond the tolerance of 32. It costs one error, not one for a
    // missed tap and another for an extra one.
    QTest::newRow("a late tap") << QList<int>{0, 300, 510} << "Incorrect." << QList<int>{3, 1, 2};
    QTest::newRow("no taps were recorded") << QList<int>{} << "No taps were recorded."
                                           << QList<int>{3, 3, 0};
}

void TestDrillTapping::verdictForTheDrill()
{
    QFETCH(QList<int>, tapTimes);
    QFETCH(QString, text);
    QFETCH(QList<int>, score);

    DrillFormFixture fixture(tappingTopic);
    TDrillTapping tapping;
    // Without the metronome and with no adjustment, positions and question times are the same, so
    // the row's values can be passed in as they are.
    tapping.usingMetronome = false;
    tapping.allowedErrorTicks = 32;
    tapping.expectedTaps = {expectedTap(0), expectedTap(256), expectedTap(512)};
    for (int time : tapTimes)
        tapping.recordTapAt(TTapEnums::tkLeft, time);
    QCOMPARE(tapping.assess(&fixture.drill), text);
    const TDrill::ComplexScore &complex = fixture.drill.questionComplexScore;
    QCOMPARE((QList<int>{complex.expected, complex.incorrect, complex.correct}), score);
}

void TestDrillTapping::tapSoundOnTheMidiOutput_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("bothHands");
    QTest::addColumn<int>("drum");

    QTest::newRow("left, one hand") << int(TTapEnums::tkLeft) << false << clapDrum;
    QTest::newRow("right, one hand sounds the left drum")
        << int(TTapEnums::tkRight) << false << clapDrum;
    QTest::newRow("left, both hands") << int(TTapEnums::tkLeft) << true << clapDrum;
    QTest::newRow("right, both hands") << int(TTapEnums::tkRight) << true << kickDrum;
}

void TestDrillTapping::tapSoundOnTheMidiOutput()
{
    QFETCH(int, key);
    QFETCH(bool, bothHands);
    QFETCH(int, drum);

    DrillFormFixture fixture(tappingTopic);
    TProgramSettings::instance()->midi_output_for_tapping = true;
    TDrillTapping tapping;
    tapping.bothHands = bothHands;
    tapping.drumNumberLeft = clapDrum;
    // Set even when one hand taps, so the one-hand row for the right key would fail if that key
    // used its own drum.
    tapping.drumNumberRight = kickDrum;
    tapping.playTapSound(TTapEnums::TTapKey(key));
    // The note-off goes first, so a drum still sounding from an earlier tap is ended before it is
    // struck again.
    QCOMPARE(fixture.output->shortWords(),
             (QList<quint32>{noteOffMessage(10, drum, 80), noteOnMessage(10, drum, 80)}));
}

void TestDrillTapping::attemptAgainstThePlayer()
{
    DrillFormFixture fixture(tappingTopic);
    TProgramSettings::instance()->midi_output_for_tapping = true;
    // With no latency correction the tap's time can be compared directly with positions read from
    // the player.
    TProgramSettings::instance()->midi_output_latency_adjust = 0;
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;

    TDrillTapping tapping;
    tapping.usingMetronome = false;
    tapping.expectedTaps = {expectedTap(0), expectedTap(256)};
    QCOMPARE(tapping.generate(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Quaver, 256, 256, 512,
                              clapDrum, false, 0, 0),
             QString());
    tapping.clearTaps();
    tapping.started = true;
    QCOMPARE(tapping.latencyMs(), 0);

    // The metronome plays bars of clicks at 90 beats a minute (256 ticks
    // a beat, 2/3 s long) until stopped.
    player.setTempo(90);
    player.playMetronome(76, 77);
    QTRY_VERIFY(player.isPlaying());
    fixture.output->forget();
    // Lets the player move on, by about 77 ticks at this tempo, so that the time recorded below
    // can be expected to be above 0.
    QTest::qWait(200);

    // The player keeps running, so the exact tick cannot be known. Reading the position before and
    // after the tap gives the bounds its time must lie between.
    const int before = player.playPositionTicks(0);
    tapping.recordTap(TTapEnums::tkLeft);
    const int after = player.playPositionTicks(0);
    QCOMPARE(tapping.recordedTaps.size(), 1);
    const int time = tapping.recordedTaps.first().time;
    QVERIFY2(time >= before && time <= after,
             qPrintable(QStringLiteral("%1 not in %2..%3").arg(time).arg(before).arg(after)));
    QVERIFY(time > 0);
    QVERIFY(!tapping.stopDue());

    // Silence of more than the stop delay (one bar, 2 2/3 s) ends tapping.
    QElapsedTimer clock;
    clock.start();
    // Polled, because stopDue reads the moving play position. The timeout is well above the 2 2/3
    // s it should take, and the lower bound of 2 s leaves room for timer jitter while still
    // catching an early stop.
    QTRY_VERIFY_WITH_TIMEOUT(tapping.stopDue(), 6000);
    QVERIFY(clock.elapsed() > 2000);
    player.stop();

    // The tap sounded on the percussion channel of the output.
    const QList<quint32> words = fixture.output->shortWords();
    // Searched for, since the list may hold other messages too. value() below returns 0 past the
    // end of the list, so a missing note-on fails the comparison and does not read out of range.
    const int noteOff = words.indexOf(noteOffMessage(10, clapDrum, 80));
    QVERIFY(noteOff >= 0);
    QCOMPARE(words.value(noteOff + 1), noteOnMessage(10, clapDrum, 80));

    int expected = 0;
    int errors = 0;
    int onTime = 0;
    // Starts as true so that assess has to clear it: one tap was made where two were expected. The
    // errors and the taps on time depend on when the tap fell, so they are not checked.
    bool perfect = true;
    QCOMPARE(tapping.TTappingQuestion::assess(expected, errors, onTime, perfect), QString());
    QCOMPARE(expected, 2);
    QVERIFY(!perfect);
}

KORVEL_TEST_MAIN(TestDrillTapping)
#include "tst_drilltapping.moc"
