/*
 * Feeds synthetic tones, noise and labelled clap tracks to TWaveAnalyser and checks what it
 * reports. Three tests and the benchmark drive the analyser directly or through a pair of scripted
 * inputs; the others go through AnalyserRun, which plays a signal in buffers of a chosen size and
 * gathers frames, notes and claps. Times count from the start of the recording, and a frame is
 * reported at its centre, so expected values follow from the sample rate, the frame length and the
 * hop. Tests that vary their input take their rows from the matching _data slot.
 */
#include "sound/audio/pitchtracker.h"
#include "sound/audio/waveanalyser.h"

#include "support/analyserrun.h"
#include "support/labelledtrack.h"
#include "support/pitchscore.h"
#include "support/scriptedwaveinput.h"
#include "support/testregistry.h"
#include "support/testtones.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

constexpr int kRate = 44100;
// In seconds, like the clap times that clapTracks divides by 1000 before scoring.
constexpr double kClapTolerance = 0.010;
const QVector<float> kHarmonics{0.3f, 0.15f, 0.08f};

// Reads the first argument of soundDetected, the frame's time in milliseconds, from the calls a
// spy has gathered, in the order they were emitted.
QVector<int> times(const QSignalSpy &spy)
{
    QVector<int> ms;
    for (const QList<QVariant> &arguments : spy)
        ms.append(arguments.at(0).toInt());
    return ms;
}

} // namespace

// Qt Test finds these private slots by name. A slot with a _data partner runs once for each row of
// it, the others run once, so a renamed test needs its partner renamed too or it loses its rows.
class TestWaveAnalyser : public QObject
{
    Q_OBJECT

private slots:
    void frameTiming_data();
    void frameTiming();
    void silenceReportsTheFloorLevel();
    void harmonicToneBecomesANote();
    void noteSungAgainAfterADip_data();
    void noteSungAgainAfterADip();
    void pitchesAreRefined_data();
    void pitchesAreRefined();
    void clapTracks_data();
    void clapTracks();
    void clapModeFromTheMiddleKeepsTheTime();
    void buffersOfAnotherInputAreIgnored();
    void optionsOutsideTheirRangeKeepTheValues_data();
    void optionsOutsideTheirRangeKeepTheValues();
    void oneHop_data();
    void oneHop();
};

void TestWaveAnalyser::frameTiming_data()
{
    QTest::addColumn<uint>("frameLength");
    QTest::addColumn<uint>("hopLength");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QVector<int>>("expected");
    // One sample short of the frame length, so the expected list stays empty.
    QTest::newRow("nothing before a whole frame") << 4096u << 2048u << 4095 << QVector<int>();
    // 8192 samples hold 1 + (8192 - 4096) / 2048 = 3 frames. Their centres lie at samples 2048,
    // 4096 and 6144, which at 44100 Hz is 46.4, 92.9 and 139.3 ms, cut down to whole milliseconds.
    QTest::newRow("the first frame is centred at 46 ms, then every 46.4 ms")
        << 4096u << 2048u << 8192 << QVector<int>{46, 92, 139};
    QTest::newRow("frames of 2048 every 1024") << 2048u << 1024u << 4096 << QVector<int>{23, 46, 69};
}

void TestWaveAnalyser::frameTiming()
{
    QFETCH(uint, frameLength);
    QFETCH(uint, hopLength);
    QFETCH(int, samples);
    TWaveAnalyser analyser;
    QSignalSpy sounds(&analyser, &TWaveAnalyser::soundDetected);
    // The slot is called directly, with no input attached; the lengths must be set here, before
    // the samples come, since they decide where frames begin.
    analyser.recordingStarted(kRate, frameLength, hopLength);
    QCOMPARE(analyser.frameLength(), frameLength);
    const QVector<float> tone = testtones::harmonicTone(220.0f, kHarmonics, kRate, samples);
    analyser.analyseSamples(tone.constData(), tone.size());
    QTEST(times(sounds), "expected");
}

void TestWaveAnalyser::silenceReportsTheFloorLevel()
{
    AnalyserRun run;
    QSignalSpy sounds(&run.analyser(), &TWaveAnalyser::soundDetected);
    QSignalSpy pitches(&run.analyser(), &TWaveAnalyser::pitchDetected);
    run.play(QVector<float>(kRate, 0.0f), kRate, 512);
    // Frames of 4096 every 2048 samples give 1 + 40004 / 2048, rounded down, or 20 in one second;
    // one fewer is tolerated.
    QVERIFY(sounds.count() >= 19);
    float previousState = -60.0f;
    for (const QList<QVariant> &arguments : sounds) {
        // Digital silence has no finite level in dB, so a floor is reported: 20 * log10(1 / 32768)
        // = -90.309, one step of a 16-bit sample.
        QVERIFY(std::fabs(arguments.at(1).toFloat() + 90.309f) < 0.01f);
        const float state = arguments.at(2).toFloat();
        // The smoothed level nears the floor by a share of what is left, so it must keep falling
        // through the whole second without reaching it.
        QVERIFY(state < previousState);
        previousState = state;
    }
    // A tenth of each fall: from -60 dB a step of about 3 dB.
    QVERIFY(std::fabs(sounds.first().at(2).toFloat() + 63.03f) < 0.01f);
    // Silence must leave both the detector and the tracker without a note; 0 stands for none in
    // currentNote.
    QCOMPARE(pitches.count(), 0);
    QCOMPARE(run.analyser().tracker()->currentNote(), 0);
}

void TestWaveAnalyser::harmonicToneBecomesANote()
{
    AnalyserRun run;
    QVector<float> signal = testtones::harmonicTone(220.0f, kHarmonics, kRate, kRate);
    // The half second of silence gives the tracker frames in which to end the note; without it no
    // note-off could be expected.
    signal += QVector<float>(kRate / 2, 0.0f);
    run.play(signal, kRate, 1024);
    int pitched = 0;
    // A frame reaches 46 ms to either side of its centre, so one centred before 950 ms ends before
    // 997 ms and holds no silence. Later frames mix tone and silence and are left out of the pitch
    // check.
    for (const AnalyserRun::Frame &frame : run.frames) {
        // Frames wholly inside the tone, which lasts one second.
        if (frame.pitch > 0.0f && frame.ms < 950) {
            ++pitched;
            QVERIFY2(std::fabs(frame.pitch - 57.0f) < 0.05f, qPrintable(QString::number(frame.pitch)));
        }
    }
    QVERIFY(pitched >= 15);
    // Exactly one start and one end: a note that broke up during the steady tone would add further
    // changes. 220 Hz is an octave below 440 Hz, MIDI 69, hence 57.
    QCOMPARE(run.notes.size(), 2);
    QCOMPARE(run.notes.first().midi, 57);
    QVERIFY(run.notes.first().on);
    QCOMPARE(run.notes.last().midi, 57);
    QVERIFY(!run.notes.last().on);
    QVERIFY(run.notes.last().frameMs > 1000);
}

void TestWaveAnalyser::noteSungAgainAfterADip_data()
{
    // The factor the level falls to within the dip: 0.1 is 20 dB down, 0.25 is 12 dB, 0.3 about 10
    // dB, 0.63 about 4 dB and 0.8 about 2 dB.
    QTest::addColumn<float>("dipShare");
    QTest::addColumn<int>("dipMs");
    QTest::addColumn<int>("delay");
    // The notes begun, in order. 60, 60, 64 means the dip parted the two equal notes; 60, 64 means
    // they were held as one. The change to 64 starts a note in either case.
    QTest::addColumn<QVector<int>>("started");
    // The delay moves the dip against the frames, a quarter hop at a time.
    for (const int delay : {0, 512, 1024, 1536}) {
        QTest::addRow("to a tenth, delayed %d", delay)
            << 0.1f << 100 << delay << QVector<int>{60, 60, 64};
        QTest::addRow("to a quarter, delayed %d", delay)
            << 0.25f << 100 << delay << QVector<int>{60, 60, 64};
        // 2 dB down, as a voice wavers within a held note.
        QTest::addRow("by 2 dB, delayed %d", delay) << 0.8f << 100 << delay << QVector<int>{60, 64};
        // Falls shorter or shallower than the frames' levels show, between
        // two frames or inside one.
        QTest::addRow("10 ms to a fifth, delayed %d", delay)
            << 0.2f << 10 << delay << QVector<int>{60, 60, 64};
        QTest::addRow("20 ms by 10 dB, delayed %d", delay)
            << 0.3f << 20 << delay << QVector<int>{60, 60, 64};
        QTest::addRow("60 ms by 10 dB, delayed %d", delay)
            << 0.3f << 60 << delay << QVector<int>{60, 60, 64};
        QTest::addRow("30 ms by 4 dB, delayed %d", delay)
            << 0.63f << 30 << delay << QVector<int>{60, 64};
    }
}

void TestWaveAnalyser::noteSungAgainAfterADip()
{
    QFETCH(float, dipShare);
    QFETCH(int, dipMs);
    QFETCH(int, delay);
    AnalyserRun run;
    // Leading silence shifts the whole signal against the frame grid. A 10 ms dip is 441 samples,
    // far less than a hop of 2048, so where it falls within a frame changes how much of it the
    // frame's level shows.
    QVector<float> signal(delay, 0.0f);
    signal += testtones::sungNotesWithDips({60, 60, 64}, dipShare, kRate, dipMs);
    run.play(signal, kRate, 1024);
    QVector<int> started;
    // Only starts are compared; the note ends between them are passed over.
    for (const AnalyserRun::NoteChange &change : run.notes) {
        if (change.on)
            started.append(change.midi);
    }
    QTEST(started, "started");
}

void TestWaveAnalyser::clapTracks_data()
{
    QTest::addColumn<QString>("track");
    // The share of the claps that must be found, and the most onsets that
    // may be reported where there is no clap.
    QTest::addColumn<double>("leastFound");
    QTest::addColumn<int>("mostFalse");
    const QStringList names = LabelledTrack::names(QStringLiteral("claps-"));
    // Without this check a missing set of tracks would simply add no rows, and the test would pass
    // having played none of them.
    QVERIFY(names.size() >= 2);
    // These tracks allow no miss and no false clap; the rows below set their own limits.
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name << 1.0 << 0;
    QTest::newRow("band-limited") << QStringLiteral("clicks-band-44100") << 0.95 << 0;
    QTest::newRow("in noise") << QStringLiteral("clicks-noise-48000") << 0.95 << 0;
    QTest::newRow("woodblock runs") << QStringLiteral("clicks-woodblock-44100") << 1.0 << 0;
    // Hits up to 24 dB softer, on the tail of a loud one; some lie under
    // the tail's own level, and a few barely rise above it.
    QTest::newRow("soft after loud") << QStringLiteral("clicks-afterloud-48000") << 0.9 << 0;
    QTest::newRow("soft after loud at 44.1 kHz") << QStringLiteral("clicks-afterloud-44100") << 0.9 << 0;
    QTest::newRow("steady noise") << QStringLiteral("clicks-steady-44100") << 1.0 << 0;
    // A consonant is a sharp onset of its own; nearly every one runs into
    // its vowel and is no clap.
    QTest::newRow("sung notes") << QStringLiteral("clicks-sung-44100") << 1.0 << 1;
}

void TestWaveAnalyser::clapTracks()
{
    // In buffers of any device size the same claps are reported, each once
    // and within 10 ms of its start.
    QFETCH(QString, track);
    QFETCH(double, leastFound);
    QFETCH(int, mostFalse);
    LabelledTrack labelled;
    QCOMPARE(labelled.load(track), QString());
    QVector<int> firstTimes;
    for (int bufferSize : {1024, 64, 441, 4800}) {
        // A new analyser for each buffer size, so that no state or time carries over from the run
        // before.
        AnalyserRun run;
        run.analyser().setMode(TWaveAnalyser::ClapRecognition);
        run.play(labelled.samples, labelled.rate, bufferSize);
        QVector<double> reported;
        QVector<int> reportedMs;
        for (const AnalyserRun::Clap &clap : run.claps) {
            reported.append(clap.ms / 1000.0);
            reportedMs.append(clap.ms);
        }
        // The run with 1024 samples sets the reference. The others must match it to the
        // millisecond, a stricter demand than the tolerance against the labels.
        if (firstTimes.isEmpty())
            firstTimes = reportedMs;
        QCOMPARE(reportedMs, firstTimes);
        const ClapTally tally = scoreClaps(labelled.claps, reported, kClapTolerance);
        QVERIFY2(tally.extra <= mostFalse, qPrintable(QStringLiteral("%1 false claps").arg(tally.extra)));
        // The share is not rounded: with 0.95 and 30 claps the bound is 28.5, so 29 must be found.
        QVERIFY2(tally.found >= leastFound * tally.claps,
                 qPrintable(QStringLiteral("%1 of %2 found").arg(tally.found).arg(tally.claps)));
    }
}

void TestWaveAnalyser::clapModeFromTheMiddleKeepsTheTime()
{
    // Pitch mode for the first second, then claps: their times still count
    // from the recording's start.
    QVector<float> signal = testtones::whiteNoise(0.001f, 3 * kRate, 1);
    const QVector<int> startsMs{1500, 2200};
    quint32 seed = 5;
    for (int ms : startsMs)
        testtones::addBurst(signal, kRate * ms / 1000, 0.5f, 150, 2000, seed++);
    AnalyserRun run;
    // The mode changes from within the analyser's own signal, while a buffer is still being
    // analysed, so setMode has to work in the middle of one. With a hop of 2048 the first frame
    // past 1000 ms is centred at 1021 ms, well before the first burst at 1500 ms.
    QObject::connect(&run.analyser(), &TWaveAnalyser::soundDetected, &run.analyser(), [&run](int ms) {
        if (ms > 1000)
            run.analyser().setMode(TWaveAnalyser::ClapRecognition);
    });
    run.play(signal, kRate, 2048);
    QCOMPARE(run.claps.size(), startsMs.size());
    for (int i = 0; i < startsMs.size(); ++i)
        QVERIFY2(std::abs(run.claps[i].ms - startsMs[i]) <= 10, qPrintable(QString::number(run.claps[i].ms)));
}

void TestWaveAnalyser::buffersOfAnotherInputAreIgnored()
{
    ScriptedWaveInput first;
    ScriptedWaveInput second;
    TWaveAnalyser analyser;
    QSignalSpy sounds(&analyser, &TWaveAnalyser::soundDetected);
    // Attaching the second input must also let go of the first, whose signals are then expected to
    // have no effect.
    analyser.attachInput(&first);
    analyser.attachInput(&second);
    QCOMPARE(analyser.input(), &second);
    TWaveMono buffer;
    // 8192 samples make three frames of 4096 every 2048, which is the count expected from the
    // attached input below.
    buffer.samples.fill(100, 8192);
    emit first.recordingStarted(kRate);
    emit first.bufferIn(buffer);
    QCOMPARE(sounds.count(), 0);
    emit second.recordingStarted(kRate);
    emit second.bufferIn(buffer);
    QCOMPARE(sounds.count(), 3);
    emit second.recordingStopped();
    QVERIFY(!analyser.isRunning());
    // The input is still attached here; it is the stop that makes the analyser drop this buffer.
    emit second.bufferIn(buffer);
    QCOMPARE(sounds.count(), 3);
}

void TestWaveAnalyser::optionsOutsideTheirRangeKeepTheValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("small") << 2 << true;
    QTest::newRow("the largest") << 19 << true;
    QTest::newRow("too large") << 20 << false;
}

void TestWaveAnalyser::optionsOutsideTheirRangeKeepTheValues()
{
    // The smoother's frame counts take 1..19; the tracker's minimum frames
    // 0..99 and its distances below 4 and 8 semitones.
    QFETCH(int, value);
    QFETCH(bool, taken);
    TWaveAnalyser analyser;
    const TWaveAnalysisOptions defaults = analyser.readOptions();
    TWaveAnalysisOptions options = defaults;
    options.silenceLimit = value;
    options.pendingLimit = value;
    options.rejectLimit = value;
    options.initialDivision = value;
    // Yields -20, 0, 40, 380 and 400 over the rows, against a limit of 400, 4 semitones in cents.
    options.jumpThreshold = value * 20;
    analyser.applyOptions(options);
    const TWaveAnalysisOptions read = analyser.readOptions();
    // One default stands in for all three limits, so the refused rows hold only while
    // silenceLimit, pendingLimit and rejectLimit share the same default.
    const int expected = taken ? value : defaults.silenceLimit;
    QCOMPARE(read.silenceLimit, expected);
    QCOMPARE(read.pendingLimit, expected);
    QCOMPARE(read.rejectLimit, expected);
    // Each option is judged on its own. With 19 the limits are taken but initialDivision keeps its
    // default; with 0 the limits are refused while a jumpThreshold of 0 is taken.
    QCOMPARE(read.initialDivision, value == 2 ? 2 : defaults.initialDivision);
    QCOMPARE(read.jumpThreshold, value * 20 >= 0 && value * 20 < 400 ? value * 20 : defaults.jumpThreshold);
}

void TestWaveAnalyser::pitchesAreRefined_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<bool>("useRefiner");
    QTest::addColumn<int>("note");
    QTest::addColumn<float>("deviation");
    // The deviation is in semitones from the nearest note: 12 * log2(442 / 440) = 0.0785 above 69.
    // Likewise 108.12 Hz lies 0.30 below 45, which is 110 Hz.
    QTest::newRow("442 Hz") << 442.0f << true << 69 << 0.0785f;
    QTest::newRow("a low voice 30 cents flat") << 108.12f << true << 45 << -0.30f;
    // With the refiner off only the whole note is reported, so the same tone must show no
    // deviation.
    QTest::newRow("442 Hz without the refiner") << 442.0f << false << 69 << 0.0f;
}

void TestWaveAnalyser::pitchesAreRefined()
{
    QFETCH(float, hz);
    QFETCH(bool, useRefiner);
    QFETCH(int, note);
    QFETCH(float, deviation);
    AnalyserRun run;
    // Starting from the options read back changes the refiner alone and leaves the others as they
    // were.
    TWaveAnalysisOptions options = run.analyser().readOptions();
    options.useRefiner = useRefiner;
    run.analyser().applyOptions(options);
    QSignalSpy pitches(&run.analyser(), &TWaveAnalyser::pitchDetected);
    run.play(testtones::harmonicTone(hz, kHarmonics, kRate, kRate / 2), kRate, 512);
    // Half a second holds 1 + (22050 - 4096) / 2048, rounded down, or 9 frames. The minimum also
    // keeps the loop from passing on an empty spy.
    QVERIFY(pitches.count() >= 8);
    for (const QList<QVariant> &arguments : pitches) {
        QCOMPARE(arguments.at(1).toInt(), note);
        QVERIFY2(std::fabs(arguments.at(2).toFloat() - deviation) < 0.01f,
                 qPrintable(QString::number(arguments.at(2).toFloat())));
    }
}

void TestWaveAnalyser::oneHop_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<int>("lastDivision");
    // Ten periods a hop, so that the same hop again goes on the tone.
    QTest::newRow("a voiced hop, one attempt") << 10.0f * float(kRate) / 2048.0f << 1;
    // A frequency of 0 selects white noise. The division doubles with each attempt, 1, 2, 4, 8, so
    // 8 shows that all four were made.
    QTest::newRow("a rejected hop, four attempts") << 0.0f << 8;
}

void TestWaveAnalyser::oneHop()
{
    // One analysis: the detector's attempts of 4096 points and the
    // transforms of its periodicity, which measures a voiced frame's pitch.
    QFETCH(float, hz);
    TWaveAnalyser analyser;
    analyser.recordingStarted(kRate);
    const QVector<float> signal = hz > 0.0f ? testtones::harmonicTone(hz, kHarmonics, kRate, 4096 + 2048)
                                            : testtones::whiteNoise(0.3f, 4096 + 2048, 2);
    // Fills the first whole frame outside the measurement. From then on each hop of 2048 samples
    // completes exactly one frame, so one pass of the benchmark is one analysis.
    analyser.analyseSamples(signal.constData(), 4096);
    const float *hop = signal.constData() + 4096;
    QBENCHMARK {
        analyser.analyseSamples(hop, 2048);
    }
    // Confirms that the measured path was the intended one: the last hop was voiced at once or
    // went through all the attempts.
    QTEST(analyser.detector().divisionUsed(), "lastDivision");
}

KORVEL_TEST_MAIN(TestWaveAnalyser)
#include "tst_waveanalyser.moc"
