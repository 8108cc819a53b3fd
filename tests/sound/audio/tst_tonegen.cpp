/*
 * Generates short tones with TToneGen and compares them, sample by sample or at chosen points,
 * with values worked out independently. Tests of synthesis, setters and device choice give the
 * generator a HotPlugWaveSystem of their own, whose device list they control, so no hardware is
 * involved. Tests that really play use a default-constructed generator and add ALSA outputs to the
 * shared TWaveSystem through PlatformOutputs. There the order of declaration matters: the outputs
 * come before the generator, so that the generator is destroyed while they still exist. Play
 * states and hardware changes are followed through signals, so these tests let events run before
 * they look.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "sound/alsa/waveoutputalsa.h"
#include "sound/audio/tonegen.h"
#include "sound/audio/wavesystem.h"
#include "sound/media/wavesource.h"
#include "support/hotplugwavesystem.h"
#include "support/messageboxrecorder.h"
#include "support/renderednotes.h"
#include "support/scriptedwaveoutput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// The tone generator: the synthesis of its partials and wave forms, the
// envelope, the clamped setters, the WAV it writes, the output device it
// follows as devices come and go, and its plays through the sound facade
// on ALSA's file PCM.
class TestToneGen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void partialsSumToSines_data();
    void partialsSumToSines();
    void waveFormsOverOnePeriod_data();
    void waveFormsOverOnePeriod();
    void noiseStaysWithinItsPeak();
    void referenceFrequencyAndPartialsSetThePitch_data();
    void referenceFrequencyAndPartialsSetThePitch();
    void envelopeShapesTheTone_data();
    void envelopeShapesTheTone();
    void settersClampWithAWarning_data();
    void settersClampWithAWarning();
    void wavDataAndFileHoldTheSamples();
    void noteNames_data();
    void noteNames();
    void deviceFollowsTheHardware_data();
    void deviceFollowsTheHardware();
    void choosingAndDestroyingCloseTheOutput();
    void setDeviceSkipsIndicesOutOfRange_data();
    void setDeviceSkipsIndicesOutOfRange();
    void playWithoutDeviceWarns();
    void deviceThatDoesNotOpenWarns();
    void playWritesTheToneToTheDevice();
    void stopEndsAPlay();

private:
    // ALSA's file plugin writes the samples it is given to the named file; in raw format there is
    // no header, so the file holds nothing but samples.
    QString filePcm() const { return QStringLiteral("file:FILE=%1,FORMAT=raw").arg(rawFile()); }
    QString rawFile() const { return m_folder.filePath(QStringLiteral("tone.raw")); }

    TemporaryHome m_home;
    // Holds the raw output and the WAV file; QTemporaryDir removes the folder with its contents
    // when the test object goes.
    QTemporaryDir m_folder;
};

namespace {

constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
constexpr int kRate = TToneGen::kSampleRate;
// An upper limit, not a delay: the wait ends as soon as its condition holds.
constexpr int kEndWaitMs = 20000;

// The arguments of one setPartial call, kept as data so that a table row can describe a whole
// tone.
struct Row
{
    int row;
    // Decides how frequency is read: true makes it a factor on the fundamental (2 over 440 Hz is
    // 880 Hz), false a note number (81 is also 880 Hz at a reference of 440).
    bool multiplier;
    int amplitude;
    int waveform;
    float frequency;
};
using Rows = QList<Row>;
// One sine: amplitude and frequency in Hz.
using Sine = QPair<double, double>;
using Sines = QList<Sine>;
// A sample index and the gain the envelope gives it.
using Gains = QList<QPair<int, double>>;

// Sets just the rows listed. The others keep the generator's defaults, so an empty list leaves its
// plain 440 Hz sine.
void setRows(TToneGen &tone, const Rows &rows)
{
    for (const Row &row : rows)
        tone.setPartial(row.row, row.multiplier, row.amplitude, row.waveform, row.frequency);
}

// ALSA outputs added to the platform's devices while it lives, then
// removed and deleted.
class PlatformOutputs
{
    // A copy would share the pointers in m_added, and the second destructor would delete the
    // outputs again.
    Q_DISABLE_COPY(PlatformOutputs)

public:
    PlatformOutputs() = default;
    // Counts on the outputs added here still being listed in the wave system; nothing else may
    // remove them first.
    ~PlatformOutputs()
    {
        TWaveSystem *waves = TWaveSystem::instance();
        for (TWaveOutput *output : qAsConst(m_added)) {
            // Looked up anew for each output, since every removal shifts the indices behind it.
            const int index = waves->outputs.indexOf(output);
            // Outputs and names are parallel lists, so both lose the same index, and before the
            // delete, so that the list never holds a dead pointer.
            waves->outputs.removeAt(index);
            waves->outputDeviceNames.removeAt(index);
            delete output;
        }
        // The default may have been one of the removed outputs, so it is set again: the first
        // output left, or -1 if there is none.
        waves->defaultOutputIndex = waves->outputs.isEmpty() ? -1 : 0;
    }

    // The returned output belongs to this object, which deletes it; callers may use the pointer
    // only while this object lives.
    TWaveOutputAlsa *add(const QString &name, const QString &pcmName)
    {
        auto *output = new TWaveOutputAlsa(name, pcmName);
        TWaveSystem *waves = TWaveSystem::instance();
        // Output and name are appended together to keep their indices equal.
        waves->outputs.append(output);
        waves->outputDeviceNames.append(name);
        // An existing default stays; the new output takes that place only when there was none.
        if (waves->defaultOutputIndex < 0)
            waves->defaultOutputIndex = 0;
        m_added.append(output);
        return output;
    }

    // The index that setDevice expects. It need not be 0, as the platform's own devices may stand
    // before the added ones. An output that is not listed gives -1.
    int indexOf(TWaveOutput *output) const
    {
        return TWaveSystem::instance()->outputs.indexOf(output);
    }

private:
    QList<TWaveOutput *> m_added;
};

// The play states of an output, as the GUI thread receives them.
class PlayStates : public QObject
{
public:
    explicit PlayStates(TWaveOutput *output)
    {
        // Queued delivery puts the state in the list when this object's thread runs its event
        // loop. The list is thus touched by one thread, and it stays as it is until a test waits
        // or processes events.
        connect(output, &TWaveOutput::playProgress, this,
                [this](quint32, int state) { states << state; }, Qt::QueuedConnection);
    }
    // In order of arrival, with repeats, so tests can ask for the first state or count how often
    // one came.
    QList<int> states;
};

// The samples a 16-bit WAV file of the tone holds, as a reader sees them.
QVector<float> wavSamples(const QByteArray &wav)
{
    // QBuffer takes a pointer to a byte array that is not const, so the data gets a local name of
    // its own.
    QByteArray data = wav;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TWaveSource source(&buffer, nullptr);
    TTaskResult result;
    QVector<float> samples;
    // Data that does not open as WAV gives an empty list, which the size comparisons of the
    // callers then report.
    if (!source.open(result))
        return samples;
    while (source.readFrame(result))
        samples << source.frame.at(0);
    return samples;
}

} // namespace

// QtTest carries table columns as QVariant, which must know these types. The macro specialises a
// Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Sines)
Q_DECLARE_METATYPE(Gains)

void TestToneGen::initTestCase()
{
    // A failure here keeps QtTest from running any other test of the class, so the rest may rely
    // on both folders.
    QVERIFY(m_home.isValid());
    QVERIFY(m_folder.isValid());
    // The settings are one shared object: the value holds for all tests that follow.
    TProgramSettings::instance()->midi_gm_reset = false;
}

void TestToneGen::partialsSumToSines_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<float>("reference");
    QTest::addColumn<int>("volume");
    QTest::addColumn<Sines>("expected");

    QTest::newRow("default: 440 Hz at full scale") << Rows{} << 440.0F << 100 << Sines{{1.0, 440.0}};
    QTest::newRow("reference 415 Hz") << Rows{} << 415.0F << 100 << Sines{{1.0, 415.0}};
    QTest::newRow("volume halves the peak") << Rows{} << 440.0F << 50 << Sines{{0.5, 440.0}};
    // The overtones sum to 120, so each is scaled by 100 / 120 to 50. The fundamental gets what is
    // missing to 100, here 0.
    QTest::newRow("overtones 60 + 60 become 50 + 50, none left for the fundamental")
        << Rows{{1, true, 60, TToneGen::Sine, 2.0F}, {2, true, 60, TToneGen::Sine, 3.0F}}
        << 440.0F << 100 << Sines{{0.5, 880.0}, {0.5, 1320.0}};
    QTest::newRow("overtones within 100 leave the rest to the fundamental")
        << Rows{{1, true, 30, TToneGen::Sine, 2.0F}} << 440.0F << 100
        << Sines{{0.7, 440.0}, {0.3, 880.0}};
    // Note 60 lies nine semitones below 69, about 261.6 Hz, and three times that is about 784.9
    // Hz. The overtone's 100 leaves the fundamental silent.
    QTest::newRow("multiplier 3 over a C fundamental")
        << Rows{{0, false, 100, TToneGen::Sine, 60.0F}, {2, true, 100, TToneGen::Sine, 3.0F}}
        << 440.0F << 100 << Sines{{1.0, 3.0 * 440.0 * std::pow(2.0, -9.0 / 12.0)}};
    // Without the multiplier, 81 is a note: twelve semitones above 69, hence 880 Hz.
    QTest::newRow("overtone given as a note number")
        << Rows{{1, false, 50, TToneGen::Sine, 81.0F}} << 440.0F << 100
        << Sines{{0.5, 440.0}, {0.5, 880.0}};
    // A factor of -1 runs the phase backwards, and sin(-x) = -sin(x): the same 440 Hz upside down.
    QTest::newRow("negative factor inverts the overtone")
        << Rows{{1, true, 100, TToneGen::Sine, -1.0F}} << 440.0F << 100 << Sines{{-1.0, 440.0}};
    QTest::newRow("row 0's own amplitude is not used")
        << Rows{{0, false, 10, TToneGen::Sine, 69.0F}} << 440.0F << 100 << Sines{{1.0, 440.0}};
    // Row 0 has the full share but a wave form the generator does not know; with no sine expected,
    // every sample must be 0.
    QTest::newRow("unknown wave form adds nothing")
        << Rows{{0, false, 100, 9, 69.0F}} << 440.0F << 100 << Sines{};
    // A silent overtone still takes its share: 100 - 40 leaves 0.6 for the fundamental.
    QTest::newRow("zero factor adds nothing")
        << Rows{{1, true, 40, TToneGen::Sine, 0.0F}} << 440.0F << 100 << Sines{{0.6, 440.0}};
}

void TestToneGen::partialsSumToSines()
{
    QFETCH(Rows, rows);
    QFETCH(float, reference);
    QFETCH(int, volume);
    QFETCH(Sines, expected);

    // A system without devices is enough, as generating samples needs no output.
    HotPlugWaveSystem system({}, {});
    TToneGen tone(&system);
    setRows(tone, rows);
    tone.setReferenceFrequency(reference);
    tone.setVolume(volume);
    tone.generate();

    const QVector<float> &samples = tone.samples();
    // No duration was set: the default gives 100 ms, 4410 samples at 44100 Hz.
    QCOMPARE(samples.size(), 4410);
    QCOMPARE(samples.at(0), 0.0F);
    for (int i = 0; i < samples.size(); ++i) {
        // Rebuilds the sample from the expected sines, which all start at phase 0. An empty list
        // leaves 0.
        double wanted = 0.0;
        for (const Sine &sine : expected)
            wanted += sine.first * std::sin(kTwoPi * sine.second * i / kRate);
        // QFAIL leaves the test at the first sample out of bounds, so the message names where the
        // tone starts to differ.
        if (std::abs(samples.at(i) - wanted) > 2e-4)
            QFAIL(qPrintable(QStringLiteral("sample %1 is %2, not %3").arg(i).arg(samples.at(i)).arg(wanted)));
    }
}

void TestToneGen::waveFormsOverOnePeriod_data()
{
    // At 441 Hz a period is exactly 100 samples, half of it 50.
    QTest::addColumn<int>("waveform");
    // Here the second number is the wave's value at full scale, not an envelope gain; the test
    // halves it for its volume of 50.
    QTest::addColumn<Gains>("expected");

    // Low for samples 0 to 49, high for 50 to 99; sample 100 begins the next period.
    QTest::newRow("square") << int(TToneGen::Square)
                            << Gains{{0, -1.0}, {49, -1.0}, {50, 1.0}, {99, 1.0}, {100, -1.0}};
    // Climbs from -1 to 1 in 50 samples, 0.04 a sample, and falls as fast, so sample 99 is one
    // step above -1.
    QTest::newRow("triangle") << int(TToneGen::Triangle)
                              << Gains{{0, -1.0}, {25, 0.0}, {50, 1.0}, {75, 0.0}, {99, -0.96}};
    // Climbs 0.02 a sample over the whole period: -1 + 99 * 0.02 = 0.98, then drops back to -1.
    QTest::newRow("sawtooth") << int(TToneGen::Sawtooth)
                              << Gains{{0, -1.0}, {50, 0.0}, {99, 0.98}, {100, -1.0}};
}

void TestToneGen::waveFormsOverOnePeriod()
{
    QFETCH(int, waveform);
    QFETCH(Gains, expected);

    HotPlugWaveSystem system({}, {});
    TToneGen tone(&system);
    // With note 69 in row 0 the tone sounds at exactly the reference, which gives the whole-number
    // period the table relies on.
    tone.setReferenceFrequency(441.0F);
    tone.setPartial(0, false, 100, waveform, 69.0F);
    tone.setVolume(50);
    tone.generate();
    for (const auto &point : expected)
        QVERIFY2(std::abs(tone.samples().at(point.first) - 0.5 * point.second) < 1e-6,
                 qPrintable(QString::number(point.first)));
}

void TestToneGen::noiseStaysWithinItsPeak()
{
    // A fixed seed makes the bounds below hold or fail the same way in every run.
    seedRandom(7);
    HotPlugWaveSystem system({}, {});
    TToneGen tone(&system);
    tone.setPartial(0, false, 100, TToneGen::Noise, 69.0F);
    tone.setVolume(40);
    tone.generate();
    // A copy, because the second generate replaces the generator's samples.
    const QVector<float> first = tone.samples();
    double sum = 0.0;
    for (float sample : first) {
        QVERIFY(std::abs(sample) <= 0.4F);
        sum += sample;
    }
    // Noise must not lean to one side. For values spread evenly over 0.4 either way, the mean of
    // 4410 strays by about 0.0035, well inside 0.02.
    QVERIFY(std::abs(sum / first.size()) < 0.02);
    // The limit above would also accept silence; these two lines require the noise to come near
    // its peak on both sides.
    QVERIFY(*std::max_element(first.begin(), first.end()) > 0.35F);
    QVERIFY(*std::min_element(first.begin(), first.end()) < -0.35F);

    // The project's seeded generator repeats its noise.
    seedRandom(7);
    tone.generate();
    QCOMPARE(tone.samples(), first);
}

void TestToneGen::referenceFrequencyAndPartialsSetThePitch_data()
{
    QTest::addColumn<float>("tuningA");
    QTest::addColumn<float>("note");
    QTest::addColumn<int>("overtoneLevel");
    QTest::addColumn<Sines>("expected");

    QTest::newRow("A at 440") << 440.0F << 69.0F << 0 << Sines{{1.0, 440.0}};
    QTest::newRow("A at 415") << 415.0F << 69.0F << 0 << Sines{{1.0, 415.0}};
    QTest::newRow("A at 442") << 442.0F << 69.0F << 0 << Sines{{1.0, 442.0}};
    QTest::newRow("middle C at 440") << 440.0F << 60.0F << 0 << Sines{{1.0, 261.6256}};
    // The reference scales all notes alike: 415 * 2^(-9/12) is about 246.76 Hz.
    QTest::newRow("middle C at 415") << 415.0F << 60.0F << 0 << Sines{{1.0, 246.7605}};
    QTest::newRow("high A at 442") << 442.0F << 81.0F << 0 << Sines{{1.0, 884.0}};
    // Eighteen semitones below 69, one and a half octaves: 442 / 2^1.5 is about 156.27 Hz.
    QTest::newRow("low E flat at 442") << 442.0F << 51.0F << 0 << Sines{{1.0, 156.2706}};
    QTest::newRow("an octave overtone at 30 leaves 70 to entry 0")
        << 415.0F << 69.0F << 30 << Sines{{0.7, 415.0}, {0.3, 830.0}};
}

void TestToneGen::referenceFrequencyAndPartialsSetThePitch()
{
    QFETCH(float, tuningA);
    QFETCH(float, note);
    QFETCH(int, overtoneLevel);
    QFETCH(Sines, expected);

    HotPlugWaveSystem system({}, {});
    TToneGen tone(&system);
    tone.setReferenceFrequency(tuningA);
    // Entry 0's own level is not what it sounds at.
    tone.setPartial(0, false, 10, TToneGen::Sine, note);
    // Set in every row of the table; a level of 0 adds no sound and takes nothing from entry 0.
    tone.setPartial(1, true, overtoneLevel, TToneGen::Sine, 2.0F);
    tone.generate();
    QCOMPARE(tone.referenceFrequency(), tuningA);
    const QVector<float> &samples = tone.samples();
    for (int i = 0; i < samples.size(); ++i) {
        double wanted = 0.0;
        for (const Sine &sine : expected)
            wanted += sine.first * std::sin(kTwoPi * sine.second * i / kRate);
        if (std::abs(samples.at(i) - wanted) > 2e-4)
            QFAIL(qPrintable(QStringLiteral("sample %1 is %2, not %3").arg(i).arg(samples.at(i)).arg(wanted)));
    }
}

void TestToneGen::envelopeShapesTheTone_data()
{
    // Attack, hold, decay and release are percentages of the tone's length. Sustain is a level in
    // percent and takes no part in the scaling; its length is whatever the other four leave.
    QTest::addColumn<QList<int>>("stages"); // attack, hold, decay, sustain, release
    QTest::addColumn<Gains>("expected");

    // 4410 samples; 50 each is scaled to 25: four stages of 1102 samples
    // and 2 of sustain, so attack 0-1101, hold 1102-2203, decay 2204-3305,
    // sustain 3306-3307, release 3308-4409.
    QTest::newRow("four times 50 scaled to 25 each")
        << QList<int>{50, 50, 50, 50, 50}
        << Gains{{0, 0.0},
                 {551, 0.5},
                 {1101, 1101.0 / 1102},
                 {1102, 1.0},
                 {2203, 1.0},
                 {2204, 1.0},
                 {2204 + 551, 0.75},
                 {3306, 0.5},
                 {3307, 0.5},
                 {3308, 0.5},
                 {3308 + 551, 0.25},
                 {4409, 0.5 / 1102}};
    // The hold takes all 4410 samples, so the sustain level of 20 is never reached.
    QTest::newRow("attack 0 and hold 100 leave the tone unchanged")
        << QList<int>{0, 100, 0, 20, 0} << Gains{{0, 1.0}, {1, 1.0}, {2205, 1.0}, {4409, 1.0}};
    // 441, 220 hold, 882 decay, 1323 release, 1544 sustain at 0.5.
    QTest::newRow("stages under 100 leave the rest to the sustain")
        << QList<int>{10, 5, 20, 50, 30}
        << Gains{{220, 220.0 / 441}, {441, 1.0}, {660, 1.0}, {661, 1.0}, {661 + 441, 0.75},
                 {1543, 0.5}, {3086, 0.5}, {3087, 0.5}, {4409, 0.5 / 1323}};
    // Three stages of 1102 samples end at 3305; from there on the sustain level of 0 applies to
    // the end, as there is no release.
    QTest::newRow("sustain 0: the decay falls to silence")
        << QList<int>{25, 25, 25, 0, 0}
        << Gains{{2204, 1.0}, {2204 + 551, 0.5}, {3305, 1.0 / 1102}, {3306, 0.0}, {4409, 0.0}};
}

void TestToneGen::envelopeShapesTheTone()
{
    QFETCH(QList<int>, stages);
    QFETCH(Gains, expected);

    // A square wave of 441 Hz is 1 or -1 at every sample, so each sample
    // shows the envelope's gain.
    HotPlugWaveSystem system({}, {});
    TToneGen tone(&system);
    tone.setReferenceFrequency(441.0F);
    tone.setPartial(0, false, 100, TToneGen::Square, 69.0F);
    tone.generate();
    // Must be a copy: the next generate overwrites the samples, and the flat tone is the divisor
    // below.
    const QVector<float> flat = tone.samples();
    tone.setEnvelope(stages.at(0), stages.at(1), stages.at(2), stages.at(3), stages.at(4));
    tone.setEnvelopeEnabled(true);
    tone.generate();
    const QVector<float> &shaped = tone.samples();
    QCOMPARE(shaped.size(), flat.size());
    for (const auto &point : expected) {
        // The wave's sign cancels out in the division, and a square wave is never 0, so the
        // divisor is sound at every index.
        const double gain = shaped.at(point.first) / flat.at(point.first);
        QVERIFY2(std::abs(gain - point.second) < 1e-5,
                 qPrintable(QStringLiteral("gain %1 at %2").arg(gain).arg(point.first)));
    }
    // The stored values stay as they were given.
    QCOMPARE(tone.attack(), stages.at(0));
    QCOMPARE(tone.release(), stages.at(4));
}

void TestToneGen::settersClampWithAWarning_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("showErrors");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("warning");

    const QString durationRange = QStringLiteral("Value must be between 10 and 32767");
    const QString percentRange = QStringLiteral("Value must be between 0 and 100");
    QTest::newRow("duration 5 becomes 10") << "duration" << 5 << true << 10 << durationRange;
    // With errors hidden the value is clamped all the same; just the message is left out.
    QTest::newRow("duration 5 silently") << "duration" << 5 << false << 10 << QString();
    QTest::newRow("duration within") << "duration" << 500 << true << 500 << QString();
    QTest::newRow("duration beyond 16 bits becomes the largest")
        << "duration" << 40000 << true << 32767 << durationRange;
    QTest::newRow("volume 101") << "volume" << 101 << true << 100 << percentRange;
    QTest::newRow("volume -1") << "volume" << -1 << true << 0 << percentRange;
    QTest::newRow("attack 150") << "attack" << 150 << true << 100 << percentRange;
    // The lower limit itself is allowed and must not raise a message.
    QTest::newRow("sustain 0 is in range") << "sustain" << 0 << true << 0 << QString();
}

void TestToneGen::settersClampWithAWarning()
{
    QFETCH(QString, setter);
    QFETCH(int, value);
    QFETCH(bool, showErrors);
    QFETCH(int, stored);
    QFETCH(QString, warning);

    HotPlugWaveSystem system({}, {});
    TToneGen tone(&system);
    tone.setShowErrors(showErrors);
    // In place before the setters run, so that it takes the boxes they raise.
    TMessageBoxRecorder boxes;
    int result = 0;
    if (setter == QLatin1String("duration")) {
        tone.setDuration(value);
        result = tone.durationMs();
        tone.generate();
        // The clamped duration must also reach the synthesis: 5 ms becomes 10 ms, 441 samples.
        QCOMPARE(tone.samples().size(), int(float(stored) * 44100.0F / 1000.0F));
    } else if (setter == QLatin1String("volume")) {
        tone.setVolume(value);
        result = tone.volume();
    } else if (setter == QLatin1String("attack")) {
        // The envelope setters return the value they stored, so it is checked both here and
        // through the getter.
        QCOMPARE(tone.setAttack(value), stored);
        result = tone.attack();
    } else {
        QCOMPARE(tone.setSustain(value), stored);
        result = tone.sustain();
    }
    QCOMPARE(result, stored);
    // One box for a clamped value, none for one in range or with errors hidden.
    QCOMPARE(boxes.count(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(boxes.last().caption, QStringLiteral("ToneGen"));
        QCOMPARE(boxes.last().text, warning);
        QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    }
}

void TestToneGen::wavDataAndFileHoldTheSamples()
{
    HotPlugWaveSystem system({}, {});
    TToneGen tone(&system);
    tone.setDuration(20);
    tone.setVolume(80);
    // Generates the samples and makes the WAV data from them in one call, so no generate comes
    // first.
    tone.renderWav();
    const QVector<float> samples = tone.samples();
    QCOMPARE(samples.size(), 882);

    const QVector<float> read = wavSamples(tone.wavData());
    QCOMPARE(read.size(), samples.size());
    // The WAV holds 16-bit samples, whose step is 1 / 32768; the limit allows two steps for
    // rounding.
    for (int i = 0; i < read.size(); ++i)
        QVERIFY(std::abs(read.at(i) - samples.at(i)) < 1.0F / 16384);

    const QString fileName = m_folder.filePath(QStringLiteral("tone.wav"));
    tone.saveToFile(fileName);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The saved file must match the WAV data in memory byte for byte, header included.
    QCOMPARE(file.readAll(), tone.wavData());

    // Each rendering replaces the last.
    tone.setDuration(10);
    tone.renderWav();
    // 10 ms are 441 samples. Data appended to the earlier rendering would show up as more.
    QCOMPARE(wavSamples(tone.wavData()).size(), 441);
}

void TestToneGen::noteNames_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "C0";
    // The octave is the note divided by 12, counted from 0: 60 / 12 = 5.
    QTest::newRow("middle C") << 60 << "C5";
    QTest::newRow("A of the reference") << 69 << "A5";
    QTest::newRow("120") << 120 << "C10";
    QTest::newRow("132") << 132 << "C11";
    // Division in C++ cuts -1 / 12 to octave 0, while the name wraps round to the last of the
    // twelve, B.
    QTest::newRow("negative keeps a name") << -1 << "B0";
}

void TestToneGen::noteNames()
{
    QFETCH(int, note);
    QFETCH(QString, name);
    QCOMPARE(TToneGen::noteNameOf(note), name);
}

void TestToneGen::deviceFollowsTheHardware_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("device");

    QTest::newRow("a device added becomes the device")
        << QStringList{"Speakers"} << 0 << QStringList{"Speakers", "Headphones"} << "Headphones";
    // The chosen device is gone, so the tone moves to the system's default, Speakers.
    QTest::newRow("the device removed gives way to the default")
        << QStringList{"Speakers", "Headphones"} << 1 << QStringList{"Speakers"} << "Speakers";
    QTest::newRow("another device removed keeps the device")
        << QStringList{"Speakers", "Headphones"} << 1 << QStringList{"Headphones"}
        << "Headphones";
    // The number of devices stays the same, and Speakers is still there; the new HDMI is not taken
    // as an added device.
    QTest::newRow("one replaced by another changes nothing")
        << QStringList{"Speakers", "USB"} << 0 << QStringList{"Speakers", "HDMI"} << "Speakers";
    QTest::newRow("none chosen, one added")
        << QStringList{"Speakers"} << -1 << QStringList{"Speakers", "USB"} << "USB";
    // A tone without a device does not pick one up just because another device went away.
    QTest::newRow("none chosen, one removed")
        << QStringList{"Speakers", "USB"} << -1 << QStringList{"Speakers"} << QString();
}

void TestToneGen::deviceFollowsTheHardware()
{
    QFETCH(QStringList, before);
    QFETCH(int, chosen);
    QFETCH(QStringList, after);
    QFETCH(QString, device);

    HotPlugWaveSystem system({}, before);
    TToneGen tone(&system);
    tone.setDevice(chosen);
    // For -1 value() returns an empty string, the name of a tone that has no device.
    QCOMPARE(tone.deviceName(), before.value(chosen));

    // The new list has to be in place before the signal, since the signal is what makes it count.
    system.hardwareOutputs = after;
    emit system.signalAudioHardwareChanged();
    // Lets work that was queued by the signal run before the device is read.
    QCoreApplication::processEvents();
    QCOMPARE(tone.deviceName(), device);
    if (device.isEmpty()) {
        QVERIFY(!tone.output());
    } else {
        QVERIFY(tone.output());
        // Compared through the name, as the index may have moved: when Speakers goes, Headphones
        // slides from 1 to 0.
        QCOMPARE(tone.output(), system.outputs.at(system.outputDeviceNames.indexOf(device)));
    }
}

void TestToneGen::choosingAndDestroyingCloseTheOutput()
{
    HotPlugWaveSystem system({}, {"Speakers", "Headphones"});
    auto *speakers = static_cast<ScriptedWaveOutput *>(system.outputs.at(0));
    auto *headphones = static_cast<ScriptedWaveOutput *>(system.outputs.at(1));
    {
        // The inner block ends the tone's life while the system and its outputs live on, so what
        // the destructor did can be read afterwards.
        TToneGen tone(&system);
        tone.setDevice(0);
        // open() returns an error text; an empty one means success.
        QVERIFY(speakers->open().isEmpty());
        // The list has two entries, so 2 is just past its end. Neither this nor -1 may close the
        // output in use.
        tone.setDevice(2);
        tone.setDevice(-1);
        QCOMPARE(tone.output(), static_cast<TWaveOutput *>(speakers));
        QCOMPARE(speakers->closes, 0);

        tone.setDevice(1);
        QCOMPARE(speakers->closes, 1);
        QVERIFY(!speakers->isOpen());
        QVERIFY(headphones->open().isEmpty());
        // Set by hand to stand for a running play, which the tone's destructor then has to stop.
        headphones->isPlaying = true;
    }
    QVERIFY(!headphones->isPlaying);
    QCOMPARE(headphones->closes, 1);
    QVERIFY(!headphones->isOpen());
}

void TestToneGen::setDeviceSkipsIndicesOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("device");

    QTest::newRow("negative") << -1 << "Speakers";
    QTest::newRow("far below") << -100 << "Speakers";
    // The first index past the end, where a wrong comparison in the range check would show.
    QTest::newRow("the count") << 2 << "Speakers";
    QTest::newRow("beyond") << 7 << "Speakers";
    QTest::newRow("the same again") << 0 << "Speakers";
    QTest::newRow("the last") << 1 << "Headphones";
}

void TestToneGen::setDeviceSkipsIndicesOutOfRange()
{
    QFETCH(int, index);
    QFETCH(QString, device);

    HotPlugWaveSystem system({}, {"Speakers", "Headphones"});
    auto *speakers = static_cast<ScriptedWaveOutput *>(system.outputs.at(0));
    TToneGen tone(&system);
    tone.setDevice(0);
    // Opened and marked as playing so that a release of the device shows in both the flag and the
    // count of closes.
    QVERIFY(speakers->open().isEmpty());
    speakers->isPlaying = true;

    tone.setDevice(index);
    QCOMPARE(tone.deviceName(), device);
    QCOMPARE(tone.output(), system.outputs.at(system.outputDeviceNames.indexOf(device)));
    // Only a change of device lets the one chosen before go, and a choice
    // of the same one starts it afresh.
    const bool released = index == 0 || index == 1;
    QCOMPARE(speakers->isPlaying.load(), !released);
    QCOMPARE(speakers->closes, released ? 1 : 0);
}

void TestToneGen::playWithoutDeviceWarns()
{
    HotPlugWaveSystem system({}, {});
    TToneGen tone(&system);
    TMessageBoxRecorder boxes;
    tone.play();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("ToneGen"));
    QCOMPARE(boxes.last().text, QStringLiteral("A sound device has not been selected."));
    // Play gives up before rendering: without a device it leaves no WAV data behind.
    QVERIFY(tone.wavData().isEmpty());
}

void TestToneGen::deviceThatDoesNotOpenWarns()
{
    PlatformOutputs outputs;
    // Creating the output does not open the PCM; the unknown name comes to light when play tries
    // to open it.
    TWaveOutputAlsa *broken = outputs.add(QStringLiteral("Broken"),
                                          QStringLiteral("velmora_no_such_device"));
    TToneGen tone;
    tone.setDevice(outputs.indexOf(broken));
    QCOMPARE(tone.output(), static_cast<TWaveOutput *>(broken));
    TMessageBoxRecorder boxes;
    tone.play();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("ToneGen"));
    const QString prefix = QStringLiteral("Error occurred opening the sound device. ");
    // The text goes on with the reason for the failure, which can differ between systems, so the
    // test asks just that there is one.
    QVERIFY2(boxes.last().text.startsWith(prefix), qPrintable(boxes.last().text));
    QVERIFY(boxes.last().text.size() > prefix.size());
    // A failed play must leave the output closed and idle, and nothing rendered.
    QVERIFY(!broken->isOpen());
    QVERIFY(!broken->isPlaying);
    QVERIFY(tone.wavData().isEmpty());
}

void TestToneGen::playWritesTheToneToTheDevice()
{
    // Declared before the tone, so destroyed after it: the tone lets go of the output before it is
    // deleted.
    PlatformOutputs outputs;
    TWaveOutputAlsa *file = outputs.add(QStringLiteral("File"), filePcm());
    TProgramSettings *settings = TProgramSettings::instance();
    // The same name under which the output was added above.
    settings->waveOutputDeviceInUse = QStringLiteral("File");
    // The written samples are compared with the generated ones from the very first, so the play
    // may not shape its start.
    settings->wave_play_fadeup_start = false;

    TToneGen tone;
    tone.setDevice(outputs.indexOf(file));
    tone.setDuration(50);
    tone.setVolume(50);
    tone.setEnvelope(10, 50, 10, 50, 10);
    tone.setEnvelopeEnabled(true);
    // Connected before play, or the Started state would be missed.
    PlayStates played(file);
    TMessageBoxRecorder boxes;
    tone.play();
    QCOMPARE(boxes.count(), 0);
    QVERIFY(file->isOpen());
    // Finished comes from the running play through the queue, so the wait has to keep events
    // moving.
    QTRY_VERIFY_WITH_TIMEOUT(played.states.contains(TWaveOutput::Finished), kEndWaitMs);
    QCOMPARE(played.states.first(), int(TWaveOutput::Started));
    // The file PCM writes out what it holds when it closes.
    file->close();

    const QVector<float> &samples = tone.samples();
    // 50 ms at 44100 Hz.
    QCOMPARE(samples.size(), 2205);
    const QVector<float> written = renderednotes::readRawFloats(rawFile());
    // The file may be longer than the tone but not shorter. The loop at the end requires whatever
    // follows the tone to be silence.
    QVERIFY(written.size() >= samples.size());
    // The same two 16-bit steps of rounding as for the WAV data are allowed.
    for (int i = 0; i < samples.size(); ++i)
        QVERIFY2(std::abs(written.at(i) - samples.at(i)) < 1.0F / 16384,
                 qPrintable(QStringLiteral("sample %1: %2, not %3")
                                .arg(i)
                                .arg(written.at(i))
                                .arg(samples.at(i))));
    for (int i = samples.size(); i < written.size(); ++i)
        QCOMPARE(written.at(i), 0.0F);
}

void TestToneGen::stopEndsAPlay()
{
    PlatformOutputs outputs;
    TWaveOutputAlsa *file = outputs.add(QStringLiteral("File"), filePcm());
    TProgramSettings::instance()->waveOutputDeviceInUse = QStringLiteral("File");

    // Tones long enough to be playing still when the test acts.
    TToneGen tone;
    tone.setDevice(outputs.indexOf(file));
    tone.setDuration(5000);
    PlayStates played(file);
    tone.play();
    QVERIFY(file->isPlaying);
    tone.stop();
    // The flag is down as soon as stop returns, while the Stopped state still waits in the queue,
    // hence the QTRY on the next line.
    QVERIFY(!file->isPlaying);
    QTRY_VERIFY(played.states.contains(TWaveOutput::Stopped));

    // Making a new tone stops the one playing first.
    tone.play();
    QVERIFY(file->isPlaying);
    // Waiting for the second Started makes sure that generate meets a play that is under way.
    QTRY_VERIFY(played.states.count(TWaveOutput::Started) == 2);
    tone.generate();
    QVERIFY(!file->isPlaying);
    // One Stopped for each play that was cut short.
    QTRY_COMPARE(played.states.count(TWaveOutput::Stopped), 2);
    // A play that is stopped must not report that it reached its end as well.
    QVERIFY(!played.states.contains(TWaveOutput::Finished));
}

KORVEL_TEST_MAIN(TestToneGen)
#include "tst_tonegen.moc"
