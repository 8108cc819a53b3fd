#ifndef TESTS_SUPPORT_TESTTONES_H
#define TESTS_SUPPORT_TESTTONES_H

#include <QList>
#include <QVector>

// Plain test signals for the pitch and clap recognition, float samples.
namespace testtones {

// A fundamental of the given frequency and amplitude, plus harmonics 2, 3,
// ... with the further amplitudes, all in sine phase.
QVector<float> harmonicTone(float hz, const QVector<float> &amplitudes, float sampleRate, int length);
QVector<float> sine(float hz, float amplitude, float sampleRate, int length);
// Uniform noise in -amplitude..amplitude, repeatable from the seed.
QVector<float> whiteNoise(float amplitude, int length, quint32 seed);
// Adds a noise burst at the sample: a linear attack then an exponential
// decay (to 1/e after decaySamples).
void addBurst(QVector<float> &signal, int start, float amplitude, int attackSamples, int decaySamples,
              quint32 seed);

// The notes (MIDI numbers) sung one after the other, each a harmonic tone
// like a voice's of 600 ms with a breath of 100 ms after it, and 300 ms of
// silence before the first: what a test sings into a microphone.
QVector<float> sungNotes(const QList<int> &midiNotes, float sampleRate);
// The same notes sung without a breath: each holds on through the 100 ms
// (or dipMs) after it at dipShare of its level, so that a note sung again
// is heard only by its level falling and rising.
QVector<float> sungNotesWithDips(const QList<int> &midiNotes, float dipShare, float sampleRate,
                                 int dipMs = 100);
// One note sung like those, its pitch swinging by depthCents either side of
// hz rateHz times a second, as a voice's vibrato does.
QVector<float> sungNoteWithVibrato(float hz, float depthCents, float rateHz, float sampleRate);

} // namespace testtones

#endif // TESTS_SUPPORT_TESTTONES_H
