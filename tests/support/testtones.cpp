/*
 * Builds test signals as vectors of float samples. The sine and the sung notes come from the
 * harmonic tone, while the vibrato note sums its own harmonics because its pitch changes with each
 * sample. Sung signals share one note length and one set of amplitudes and are framed in silence.
 */
#include "testtones.h"

#include "sound/audio/dsputils.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace testtones {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
// Decays run for this many time constants, to below 1/1000.
constexpr int kDecayConstants = 7;

// Together these reach at most 0.53, so a sung note stays within -1..1.
const QVector<float> kVoiceHarmonics{0.3f, 0.15f, 0.08f};
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSungNoteMs = 600;
// A breath between the notes, and silence around them.
constexpr int kBreathMs = 100;
constexpr int kSilenceMs = 300;
constexpr double kCentsPerOctave = 1200.0;

int samplesOf(int ms, float sampleRate)
{
    // The cast drops any fraction: 100 ms at 44100 Hz are 4410 samples.
    return int(sampleRate * float(ms) / float(kMillisecondsPerSecond));
}

} // namespace

QVector<float> harmonicTone(float hz, const QVector<float> &amplitudes, float sampleRate, int length)
{
    QVector<float> out(length, 0.0f);
    for (int h = 0; h < amplitudes.size(); ++h) {
        // The phase step per sample, in radians; index 0 is the fundamental. At 441 Hz and 44100
        // samples a second a period takes 100 samples.
        const double step = kTwoPi * double(hz) * double(h + 1) / double(sampleRate);
        for (int i = 0; i < length; ++i)
            out[i] += amplitudes[h] * float(std::sin(step * i));
    }
    return out;
}

QVector<float> sine(float hz, float amplitude, float sampleRate, int length)
{
    return harmonicTone(hz, {amplitude}, sampleRate, length);
}

QVector<float> whiteNoise(float amplitude, int length, quint32 seed)
{
    QRandomGenerator random(seed);
    QVector<float> out(length);
    for (float &v : out)
        v = float((random.generateDouble() * 2.0 - 1.0) * double(amplitude));
    return out;
}

void addBurst(QVector<float> &signal, int start, float amplitude, int attackSamples, int decaySamples,
              quint32 seed)
{
    QRandomGenerator random(seed);
    // An attack of 10 and a decay of 100 samples make a burst of 710, cut off at the signal's end.
    const int end = std::min(signal.size(), start + attackSamples + kDecayConstants * decaySamples);
    // A negative start skips the burst's beginning, but t still counts from start, so the envelope
    // is joined at the right point.
    for (int i = std::max(start, 0); i < end; ++i) {
        const int t = i - start;
        // With no attack the first branch is never taken, so nothing is divided by zero.
        const double envelope = t < attackSamples ? double(t) / double(attackSamples)
                                                  : std::exp(-double(t - attackSamples) / double(decaySamples));
        signal[i] += float((random.generateDouble() * 2.0 - 1.0) * double(amplitude) * envelope);
    }
}

QVector<float> sungNotes(const QList<int> &midiNotes, float sampleRate)
{
    // Two notes give 300 + 2 * (600 + 100) + 300 = 2000 ms in all.
    QVector<float> samples(samplesOf(kSilenceMs, sampleRate), 0.0f);
    for (const int midi : midiNotes) {
        samples += harmonicTone(dsp::midiToHz(float(midi)), kVoiceHarmonics, sampleRate,
                                samplesOf(kSungNoteMs, sampleRate));
        samples += QVector<float>(samplesOf(kBreathMs, sampleRate), 0.0f);
    }
    samples += QVector<float>(samplesOf(kSilenceMs, sampleRate), 0.0f);
    return samples;
}

QVector<float> sungNotesWithDips(const QList<int> &midiNotes, float dipShare, float sampleRate,
                                 int dipMs)
{
    const int noteLength = samplesOf(kSungNoteMs, sampleRate);
    QVector<float> samples(samplesOf(kSilenceMs, sampleRate), 0.0f);
    for (const int midi : midiNotes) {
        // Note and dip are made as one tone, so the phase runs on into the dip and only the level
        // changes.
        QVector<float> note = harmonicTone(dsp::midiToHz(float(midi)), kVoiceHarmonics, sampleRate,
                                           noteLength + samplesOf(dipMs, sampleRate));
        std::transform(note.begin() + noteLength, note.end(), note.begin() + noteLength,
                       [dipShare](float sample) { return sample * dipShare; });
        samples += note;
    }
    samples += QVector<float>(samplesOf(kSilenceMs, sampleRate), 0.0f);
    return samples;
}

QVector<float> sungNoteWithVibrato(float hz, float depthCents, float rateHz, float sampleRate)
{
    const int length = samplesOf(kSungNoteMs, sampleRate);
    QVector<float> note(length, 0.0f);
    // The phase follows the swinging frequency, so the tone stays smooth.
    double phase = 0.0;
    for (int i = 0; i < length; ++i) {
        // The swing is in octaves: a depth of 100 cents is 1/12, which takes 440 Hz up to about
        // 466 Hz.
        const double swing = double(depthCents) / kCentsPerOctave
            * std::sin(kTwoPi * double(rateHz) * i / double(sampleRate));
        phase += kTwoPi * double(hz) * std::pow(2.0, swing) / double(sampleRate);
        // Multiples of the one running phase keep the harmonics in tune with the swinging
        // fundamental.
        for (int h = 0; h < kVoiceHarmonics.size(); ++h)
            note[i] += kVoiceHarmonics[h] * float(std::sin(phase * (h + 1)));
    }
    QVector<float> samples(samplesOf(kSilenceMs, sampleRate), 0.0f);
    samples += note;
    samples += QVector<float>(samplesOf(kSilenceMs, sampleRate), 0.0f);
    return samples;
}

} // namespace testtones
