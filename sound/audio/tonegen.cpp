/*
 * Builds a tone in m_samples by adding up the partials, shapes it with the envelope if that is
 * enabled, and writes it as a WAV to memory or to a file. Playing, rendering and saving each
 * synthesize anew, so a changed setting takes effect at the next of these calls and not in samples
 * already made. The chosen output is remembered by name as well as by pointer, because the wave
 * system can replace its output objects while the choice has to last.
 */
#include "sound/audio/tonegen.h"

#include "core/base/random.h"
#include "core/messageroutines.h"
#include "sound/audio/aminfomodel.h"
#include "sound/audio/waveoutput.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/media/wavesource.h"
#include "theory/musicconstants.h"

#include <QBuffer>
#include <QFile>

#include <cmath>
#include <limits>

namespace {

constexpr int kToneReferenceNote = 69;
constexpr float kToneDefaultReferenceHz = 440.0F;
constexpr qint16 kToneDefaultDurationMs = 100;
constexpr int kToneMinDurationMs = 10;
constexpr int kToneMaxDurationMs = std::numeric_limits<qint16>::max();
constexpr int kToneFullPercent = 100;
constexpr qint16 kToneDefaultAttack = 10;
constexpr qint16 kToneDefaultDecay = 20;
constexpr qint16 kToneDefaultHold = 5;
constexpr qint16 kToneDefaultRelease = 30;
constexpr qint16 kToneDefaultSustain = 50;
constexpr double kToneMsPerSecond = 1000.0;
constexpr double kToneTwoPi = 2.0 * 3.14159265358979323846;
constexpr int kToneNoiseMax = std::numeric_limits<int>::max();

const QString kToneCaption = QStringLiteral("ToneGen");

// The frequency of a MIDI note number over the reference of note 69.
float toneNoteFrequency(float reference, float note)
{
    // Note 69 gives the exponent 0 and so the reference itself; a note with a fraction gives a
    // pitch between two keys.
    return float(double(reference) * std::pow(2.0, (double(note) - kToneReferenceNote)
                                                        / Music::SemitonesPerOctave));
}

// One period's worth of a wave form at sample i, full scale 1.
float toneWaveValue(int waveform, int i, float period, int wholePeriod, int halfPeriod)
{
    // The sine runs on the exact period, while square, triangle and sawtooth repeat after a whole
    // number of samples: at 880 Hz the period of 50.11 samples becomes 50, which sounds at 882 Hz.
    switch (waveform) {
    case TToneGen::Sine:
        return float(std::sin(double(i) * kToneTwoPi / double(period)));
    case TToneGen::Square:
        return i % wholePeriod < halfPeriod ? -1.0F : 1.0F;
    case TToneGen::Triangle: {
        const int k = i % wholePeriod;
        // Folds the second half of the period back onto the first. With a period of 100 samples, k
        // = 25 and k = 75 both give m = 25 and the value 0, and the peak of 1 is at k = 50.
        const int m = k < halfPeriod ? k : wholePeriod - k;
        return float(2 * m) / float(halfPeriod) - 1.0F;
    }
    case TToneGen::Sawtooth:
        return float((i % wholePeriod) * 2) / float(wholePeriod) - 1.0F;
    case TToneGen::Noise:
        return float(randomInt(kToneNoiseMax)) * 2.0F / float(kToneNoiseMax) - 1.0F;
    // setPartial stores any wave form number, so this case can be reached. Such a row is silent,
    // yet an overtone's amplitude still lessens the fundamental's share.
    default:
        return 0.0F;
    }
}

} // namespace

TToneGen::TToneGen(QObject *parent)
    : TToneGen(TWaveSystem::instance(), parent)
{
}

// The system must not be null, since setDevice reads it without a check. No output is chosen here,
// so play only warns until setDevice or a device change has picked one.
TToneGen::TToneGen(TWaveSystem *system, QObject *parent)
    : QObject(parent),
      m_system(system),
      m_attack(kToneDefaultAttack),
      m_decay(kToneDefaultDecay),
      m_hold(kToneDefaultHold),
      m_release(kToneDefaultRelease),
      m_sustain(kToneDefaultSustain),
      m_referenceFrequency(kToneDefaultReferenceHz),
      m_durationMs(kToneDefaultDurationMs),
      m_volume(kToneFullPercent)
{
    resetPartials();
    connect(m_system, &TWaveSystem::waveOutDeviceChanged, this, &TToneGen::waveOutDeviceChanged);
}

TToneGen::~TToneGen()
{
    // The output comes from the wave system's list, so it is stopped and closed here but not
    // deleted. The pointer is null if the object has already gone.
    if (m_output) {
        m_output->stop(true);
        m_output->close();
    }
}

const QStringList &TToneGen::waveformNames()
{
    static const QStringList names{QStringLiteral("Sine"), QStringLiteral("Square"),
                                   QStringLiteral("Triangle"), QStringLiteral("Sawtooth"),
                                   QStringLiteral("Noise")};
    return names;
}

const QStringList &TToneGen::frequencyTypeNames()
{
    static const QStringList names{QStringLiteral("Note number"), QStringLiteral("Multiplier")};
    return names;
}

const QStringList &TToneGen::noteNames()
{
    static const QStringList names{
        QStringLiteral("C"),  QStringLiteral("C#"), QStringLiteral("D"),  QStringLiteral("D#"),
        QStringLiteral("E"),  QStringLiteral("F"),  QStringLiteral("F#"), QStringLiteral("G"),
        QStringLiteral("G#"), QStringLiteral("A"),  QStringLiteral("A#"), QStringLiteral("B")};
    return names;
}

QString TToneGen::noteNameOf(int midiNote)
{
    const int perOctave = noteNames().size();
    // A negative number keeps a name: its pitch class counted upwards.
    const int pitchClass = ((midiNote % perOctave) + perOctave) % perOctave;
    return QStringLiteral("%1%2").arg(noteNames().at(pitchClass)).arg(midiNote / perOctave);
}

void TToneGen::setDevice(int index)
{
    // A name that indexOf did not find arrives here as -1 and leaves the present output and its
    // name as they are.
    if (index < 0 || index >= m_system->outputs.size())
        return;
    // This also happens when the same device is chosen again; play opens it anew because it checks
    // isOpen first.
    if (m_output) {
        m_output->stop(true);
        m_output->close();
    }
    m_output = m_system->outputs.at(index);
    m_deviceName = m_output->name;
}

// A device that appears becomes the output at once, in place of the one chosen before. When the
// chosen device disappears, the default takes over; when another one does, the choice is looked up
// again by name.
void TToneGen::waveOutDeviceChanged(const QString &name, bool added)
{
    // An empty name only announces that the list is about to be rebuilt.
    if (name.isEmpty())
        return;
    if (added) {
        // A position in outputDeviceNames is used as an index into outputs, so both lists must
        // keep the same order.
        setDevice(m_system->outputDeviceNames.indexOf(name));
        return;
    }
    if (name == m_deviceName) {
        // The device is gone: nothing to stop or close.
        m_output = nullptr;
        // If the default index is out of range, m_output stays null and play warns that no device
        // is selected.
        setDevice(m_system->defaultOutputIndex);
        return;
    }
    // The rebuild replaced every output object: take the new object of the
    // device chosen before.
    if (!m_output)
        setDevice(m_system->outputDeviceNames.indexOf(m_deviceName));
}

void TToneGen::setDuration(int ms)
{
    // Both limits fit a qint16, so the cast loses nothing: 40000 is stored as 32767.
    m_durationMs = qint16(clampValue(kToneMinDurationMs, kToneMaxDurationMs, ms));
}

void TToneGen::setVolume(int percent)
{
    m_volume = qint16(clampPercent(percent));
}

// Each value is clamped by itself and may show its own warning. The four stages may still total
// more than 100; applyEnvelope scales them down without changing the stored settings.
void TToneGen::setEnvelope(int attack, int hold, int decay, int sustain, int release)
{
    setAttack(attack);
    setHold(hold);
    setDecay(decay);
    setSustain(sustain);
    setRelease(release);
}

// Like the other stage setters, returns the value actually kept, so 120 comes back as 100.
int TToneGen::setAttack(int percent)
{
    m_attack = qint16(clampPercent(percent));
    return m_attack;
}

int TToneGen::setHold(int percent)
{
    m_hold = qint16(clampPercent(percent));
    return m_hold;
}

int TToneGen::setDecay(int percent)
{
    m_decay = qint16(clampPercent(percent));
    return m_decay;
}

int TToneGen::setSustain(int percent)
{
    m_sustain = qint16(clampPercent(percent));
    return m_sustain;
}

int TToneGen::setRelease(int percent)
{
    m_release = qint16(clampPercent(percent));
    return m_release;
}

// For row 0 synthesize uses only the wave form and the frequency: it works out the amplitude
// itself and takes the frequency as a note number whatever multiplier says.
void TToneGen::setPartial(int row, bool multiplier, int amplitude, int waveform, float frequency)
{
    if (row < 0 || row >= kPartialCount)
        return;
    Partial &partial = m_partials.at(size_t(row));
    partial.multiplier = multiplier;
    partial.amplitude = qint16(amplitude);
    partial.waveform = waveform;
    partial.frequency = frequency;
}

void TToneGen::resetPartials()
{
    m_partials.at(0) = Partial{kToneFullPercent, float(kToneReferenceNote), false, Sine};
    // The overtones start silent but already tuned to the harmonics: row 1 at twice the
    // fundamental's frequency, row 8 at nine times.
    for (int row = 1; row < kPartialCount; ++row)
        m_partials.at(size_t(row)) = Partial{0, float(row + 1), true, Sine};
}

int TToneGen::clampValue(int min, int max, int value) const
{
    if (value >= min && value <= max)
        return value;
    if (m_showErrors)
        warn(QStringLiteral("Value must be between %1 and %2").arg(min).arg(max));
    // Only values outside the range get here, so one that is not above max must be below min.
    return value > max ? max : min;
}

int TToneGen::clampPercent(int value) const
{
    return clampValue(0, kToneFullPercent, value);
}

void TToneGen::warn(const QString &text) const
{
    IMessageRoutines::showWarning(nullptr, kToneCaption, text);
}

void TToneGen::stopOutput()
{
    if (m_output)
        m_output->stop(true);
}

void TToneGen::stop()
{
    stopOutput();
}

void TToneGen::synthesize()
{
    // 100 ms give 4410 samples; the longest duration, 32767 ms, gives 1445024.
    const int n = int(float(m_durationMs) * float(kSampleRate) / float(kToneMsPerSecond));
    m_samples.fill(0.0F, n);

    // The overtones share at most the whole amplitude; the fundamental
    // takes what they leave.
    std::array<int, kPartialCount> amplitudes{};
    int overtoneSum = 0;
    for (int row = 1; row < kPartialCount; ++row) {
        amplitudes.at(size_t(row)) = m_partials.at(size_t(row)).amplitude;
        overtoneSum += amplitudes.at(size_t(row));
    }
    // Overtones of 80 and 60 sum to 140 and become 57 and 42. The divisions round down, so the sum
    // is counted again, here to 99, and the fundamental gets the remaining 1. The old sum is kept
    // apart because every row must be divided by the same number.
    if (overtoneSum > kToneFullPercent) {
        const int sum = overtoneSum;
        overtoneSum = 0;
        for (int row = 1; row < kPartialCount; ++row) {
            amplitudes.at(size_t(row)) = amplitudes.at(size_t(row)) * kToneFullPercent / sum;
            overtoneSum += amplitudes.at(size_t(row));
        }
    }
    amplitudes.at(0) = kToneFullPercent - overtoneSum;

    const float fundamental = toneNoteFrequency(m_referenceFrequency, m_partials.at(0).frequency);
    for (int row = 0; row < kPartialCount; ++row) {
        const Partial &partial = m_partials.at(size_t(row));
        const int amplitude = amplitudes.at(size_t(row));
        float frequency = row > 0 && partial.multiplier
                              ? partial.frequency * fundamental
                              : toneNoteFrequency(m_referenceFrequency, partial.frequency);
        // A frequency of 0 has no period to divide by, so the row is left out, as are rows without
        // amplitude.
        if (amplitude <= 0 || frequency == 0.0F)
            continue;
        float peak = float(amplitude) / float(kToneFullPercent) * (float(m_volume) / float(kToneFullPercent));
        // A sine of negative frequency is the same sine upside down, so the sign moves to the peak
        // and the period stays positive for the remainders taken in toneWaveValue.
        if (frequency < 0.0F) {
            peak = -peak;
            frequency = -frequency;
        }
        const float period = float(kSampleRate) / frequency;
        // The negated comparison also catches NaN; neither that nor a larger value could be
        // converted to int below.
        if (!(period < float(std::numeric_limits<int>::max())))
            continue;
        const int wholePeriod = int(period);
        // Above 44100 Hz the period is shorter than one sample and rounds down to 0, which would
        // be a division by zero in the remainders.
        if (wholePeriod <= 0)
            continue;
        // Comes to half of wholePeriod rounded down: 100 and 101 both give 50.
        const int halfPeriod = int((double(wholePeriod) + 0.5) * 0.5);
        for (int i = 0; i < n; ++i)
            m_samples[i] += toneWaveValue(partial.waveform, i, period, wholePeriod, halfPeriod) * peak;
    }
}

// Walks once through the samples with a single pointer, in the order attack, hold, decay, sustain,
// release. Each loop starts where the one before stopped, so the order of the blocks is the order
// in time.
void TToneGen::applyEnvelope()
{
    int attack = m_attack;
    int hold = m_hold;
    int decay = m_decay;
    int release = m_release;
    const int total = attack + hold + decay + release;
    // Attack 60, hold 20, decay 40 and release 30 total 150 and become 40, 13, 26 and 21. The
    // release takes the remainder, so the rounding losses go to it and the sum is exactly 100.
    if (total > kToneFullPercent) {
        attack = attack * kToneFullPercent / total;
        hold = hold * kToneFullPercent / total;
        decay = decay * kToneFullPercent / total;
        release = kToneFullPercent - attack - hold - decay;
    }
    const int n = m_samples.size();
    const int attackLength = n * attack / kToneFullPercent;
    const int holdLength = n * hold / kToneFullPercent;
    const int decayLength = n * decay / kToneFullPercent;
    const int releaseLength = n * release / kToneFullPercent;
    // The sustain fills what the other stages leave, rounding losses included. The defaults on
    // 4410 samples give attack 441, hold 220, decay 882 and release 1323, which leaves 1544. It
    // can't be negative, since the percentages total at most 100 and each length is rounded down.
    const int sustainLength = n - holdLength - attackLength - decayLength - releaseLength;
    const float level = float(m_sustain) / float(kToneFullPercent);

    float *sample = m_samples.data();
    for (int i = 0; i < attackLength; ++i, ++sample)
        *sample *= float(i) / float(attackLength);
    sample += holdLength;
    // Falls in a straight line from full amplitude towards the sustain level: with a level of 0.5
    // the factor halfway is 0.75.
    for (int i = 0; i < decayLength; ++i, ++sample)
        *sample *= 1.0F - (1.0F - level) * float(i) / float(decayLength);
    for (int i = 0; i < sustainLength; ++i, ++sample)
        *sample *= level;
    // Starts at the sustain level and ends one step above zero. A stage of length 0 skips its
    // loop, so its division never meets a zero.
    for (int i = 0; i < releaseLength; ++i, ++sample)
        *sample = float(releaseLength - i) * (*sample * level) / float(releaseLength);
    std::fill(sample, m_samples.data() + n, 0.0F);
}

void TToneGen::generate()
{
    stopOutput();
    synthesize();
    if (m_envelopeEnabled)
        applyEnvelope();
}

void TToneGen::renderWav()
{
    generate();
    // Emptied first so that a short tone can't end in bytes left from a longer one.
    m_wavData.clear();
    QBuffer buffer(&m_wavData);
    TWaveSource::writeMonoWav(m_samples, &buffer, kSampleRate);
}

// Writes straight from the samples, so wavData() keeps the result of the last renderWav.
void TToneGen::saveToFile(const QString &fileName)
{
    generate();
    QFile file(fileName);
    TWaveSource::writeMonoWav(m_samples, &file, kSampleRate);
}

// The device is checked and opened before anything is synthesized, so on failure samples() and
// wavData() keep the previous tone.
void TToneGen::play()
{
    stopOutput();
    if (!m_output) {
        warn(QStringLiteral("A sound device has not been selected."));
        return;
    }
    if (!m_output->isOpen()) {
        const QString error = m_output->open();
        // open reports failure by returning a text; an empty one means success.
        if (!error.isEmpty()) {
            warn(QStringLiteral("Error occurred opening the sound device. ") + error);
            return;
        }
    }
    renderWav();
    TAudioSystem::instance()->playSoundData(m_wavData, nullptr, false, 1.0F);
}

TAMInfoModel *TToneGen::createInfoModel()
{
    // The model is handed the address of m_partials, not a copy, and each call creates another
    // model.
    return new TAMInfoModel(m_partials.data(), this);
}
