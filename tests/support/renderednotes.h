#ifndef TESTS_SUPPORT_RENDEREDNOTES_H
#define TESTS_SUPPORT_RENDEREDNOTES_H

#include <QList>
#include <QString>
#include <QVector>

// Finds the notes in rendered mono sound: where each one starts, and the
// fundamental it sounds at its start. Meant for a few plain notes, one
// after the other, with silence or a decay between them.
namespace renderednotes {

// The sample at which each note starts: a 10 ms frame that is audible and
// well louder than the quietest of the frames just before it.
QList<int> onsets(const QVector<float> &samples, int sampleRate);

// The fundamental in Hz of the sound from start on, by the YIN difference
// function between lowHz and highHz with the dip refined between its
// neighbours; 0 when nothing periodic is found or the samples run out.
double fundamentalHz(const QVector<float> &samples, int start, int sampleRate, double lowHz,
                     double highHz);

// The frequency of the strongest partial within a few per cent of nearHz,
// over a window of the sound from start on; 0 when the samples run out.
// A piano's upper partials are sharp, which pulls the period of the whole
// sound up; the first partial alone sounds the string's own pitch.
double firstPartialHz(const QVector<float> &samples, int start, int sampleRate, double nearHz);

// The fundamentals of the first notes found, at most count of them: each
// note's period found a little after its start (past the attack), then its
// first partial near it.
QList<double> noteFundamentals(const QVector<float> &samples, int sampleRate, int count);

double midiNoteHz(int midiNote);
// The samples of a file of raw 32-bit floats, as ALSA's file plugin writes
// them with FORMAT=raw; empty when the file cannot be read.
QVector<float> readRawFloats(const QString &fileName);
// The largest magnitude among the samples from to before to.
float peakBetween(const QVector<float> &samples, int from, int to);

} // namespace renderednotes

#endif // TESTS_SUPPORT_RENDEREDNOTES_H
