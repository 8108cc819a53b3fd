/*
 * Measures pitch in two stages. onsets() cuts the sound into short frames and reports where the
 * level jumps; noteFundamentals() takes the stretch from one onset to the next, gets a rough
 * period from several fundamentalHz() readings and hands their median to firstPartialHz() for the
 * final frequency. A result of 0 means "not measurable" and is passed along from stage to stage.
 * The functions keep no state, and positions are sample indexes into the vector given.
 */
#include "support/renderednotes.h"

#include <QFile>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double renderedFrameSeconds = 0.010;
// The quietest of this many frames before is the level a note rises from.
constexpr int renderedLookBackFrames = 5;
constexpr float renderedRiseFactor = 1.8f;
constexpr float renderedAudibleRms = 0.005f;
// A new note is looked for only this long after the last one began.
constexpr double renderedRefractorySeconds = 0.100;
// A sampled piano is a little sharp while its hammer sounds: the note is
// measured from this long after its start, at a few points a tenth of a
// second apart, and the median taken.
constexpr double renderedSettleSeconds = 0.300;
constexpr double renderedStepSeconds = 0.100;
constexpr int renderedMeasurements = 4;
constexpr int renderedYinWindow = 2048;
constexpr double renderedYinThreshold = 0.15;
constexpr double renderedLowestHz = 50.0;
constexpr double renderedHighestHz = 2000.0;
// The first partial is sought within this fraction of the periodicity's
// frequency, in steps of a twentieth of a per cent, over a Hann window.
constexpr double renderedPartialSpan = 0.06;
constexpr double renderedPartialStep = 0.0005;
constexpr int renderedPartialWindow = 8192;
constexpr double renderedConcertA = 440.0;
constexpr int renderedConcertANote = 69;

// The caller must keep start + length within the samples and length above 0, as neither is checked
// here.
float frameRms(const QVector<float> &samples, int start, int length)
{
    double sum = 0.0;
    for (int i = start; i < start + length; ++i)
        sum += double(samples.at(i)) * double(samples.at(i));
    return float(std::sqrt(sum / length));
}

// The magnitude of the windowed sound at one frequency.
double partialMagnitude(const QVector<float> &samples, int start, int sampleRate, double hz)
{
    double re = 0.0;
    double im = 0.0;
    const double step = 2.0 * M_PI * hz / sampleRate;
    for (int i = 0; i < renderedPartialWindow; ++i) {
        // The Hann window fades both ends to zero, which keeps strong sound at other frequencies
        // from leaking into this one.
        const double window = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (renderedPartialWindow - 1));
        const double value = double(samples.at(start + i)) * window;
        re += value * std::cos(step * i);
        im -= value * std::sin(step * i);
    }
    return std::hypot(re, im);
}

} // namespace

namespace renderednotes {

QList<int> onsets(const QVector<float> &samples, int sampleRate)
{
    // At least one sample, or the loop below would never advance. At 44100 Hz a frame is 441
    // samples; a shorter remainder at the end is ignored.
    const int frame = qMax(1, int(sampleRate * renderedFrameSeconds));
    QVector<float> levels;
    for (int start = 0; start + frame <= samples.size(); start += frame)
        levels << frameRms(samples, start, frame);
    const int refractory = int(renderedRefractorySeconds / renderedFrameSeconds);
    QList<int> found;
    // Starting this far back lets the very first frame count as an onset.
    int last = -refractory;
    for (int i = 0; i < levels.size(); ++i) {
        if (levels.at(i) < renderedAudibleRms || i - last < refractory)
            continue;
        // With earlier frames at 0.010 and 0.012, a frame at 0.020 is an onset: the limit is 1.8 *
        // 0.010 = 0.018. Against its neighbour alone (0.0216) a rise spread over several frames
        // would be missed.
        float before = i == 0 ? 0.0f : levels.at(i - 1);
        for (int j = qMax(0, i - renderedLookBackFrames); j < i; ++j)
            before = qMin(before, levels.at(j));
        if (levels.at(i) > renderedRiseFactor * before) {
            found << i * frame;
            last = i;
        }
    }
    return found;
}

double fundamentalHz(const QVector<float> &samples, int start, int sampleRate, double lowHz,
                     double highHz)
{
    const int minLag = qMax(2, int(sampleRate / highHz));
    const int maxLag = int(sampleRate / lowHz) + 1;
    // The loops read up to index start + window + maxLag, one lag beyond the search range, so that
    // the last lag has a right neighbour. From 50 Hz at 44100 Hz, maxLag is 883 and 2932 samples
    // are needed.
    if (start < 0 || start + renderedYinWindow + maxLag + 1 > samples.size())
        return 0.0;
    // The cumulative mean normalised difference of each lag.
    QVector<double> normalised(maxLag + 2, 1.0);
    double running = 0.0;
    for (int lag = 1; lag <= maxLag + 1; ++lag) {
        double difference = 0.0;
        for (int i = start; i < start + renderedYinWindow; ++i) {
            const double delta = double(samples.at(i)) - double(samples.at(i + lag));
            difference += delta * delta;
        }
        running += difference;
        // In silence running stays 0; the value 1 keeps such lags above the threshold, and the
        // result is 0.
        normalised[lag] = running > 0.0 ? difference * lag / running : 1.0;
    }
    for (int lag = minLag; lag <= maxLag; ++lag) {
        if (normalised.at(lag) >= renderedYinThreshold)
            continue;
        // The first dip under the threshold is followed to its bottom. Taking the deepest dip of
        // all could pick two periods and report the note an octave too low.
        while (lag < maxLag && normalised.at(lag + 1) < normalised.at(lag))
            ++lag;
        const double left = normalised.at(lag - 1);
        const double centre = normalised.at(lag);
        const double right = normalised.at(lag + 1);
        const double curve = left - 2.0 * centre + right;
        // The lowest point of a parabola through the three values. With 0.10, 0.04 and 0.06 at
        // lags 99 to 101, curve is 0.08 and shift 0.25, giving 44100 / 100.25 = 439.9 Hz. A flat
        // dip has no shift, which avoids dividing by zero.
        const double shift = curve > 0.0 ? 0.5 * (left - right) / curve : 0.0;
        return sampleRate / (lag + shift);
    }
    return 0.0;
}

double firstPartialHz(const QVector<float> &samples, int start, int sampleRate, double nearHz)
{
    if (nearHz <= 0.0 || start < 0 || start + renderedPartialWindow > samples.size())
        return 0.0;
    double best = 0.0;
    // Below any magnitude, so the first candidate is always taken; silence therefore yields the
    // lowest candidate, not 0.
    double bestMagnitude = -1.0;
    for (double ratio = 1.0 - renderedPartialSpan; ratio <= 1.0 + renderedPartialSpan;
         ratio += renderedPartialStep) {
        const double magnitude = partialMagnitude(samples, start, sampleRate, nearHz * ratio);
        if (magnitude > bestMagnitude) {
            bestMagnitude = magnitude;
            best = nearHz * ratio;
        }
    }
    return best;
}

QList<double> noteFundamentals(const QVector<float> &samples, int sampleRate, int count)
{
    QList<double> fundamentals;
    const QList<int> starts = onsets(samples, sampleRate);
    for (int n = 0; n < starts.size() && fundamentals.size() < count; ++n) {
        const int end = n + 1 < starts.size() ? starts.at(n + 1) : samples.size();
        // Only the sound before the next note counts.
        const QVector<float> note = samples.mid(starts.at(n), end - starts.at(n));
        QList<double> measured;
        for (int i = 0; i < renderedMeasurements; ++i) {
            // Counted from the note's own start, as note is a cut-out copy. Points too near the
            // end of a short note give 0 and are left out of the median.
            const int at = int(sampleRate * (renderedSettleSeconds + i * renderedStepSeconds));
            const double hz = fundamentalHz(note, at, sampleRate, renderedLowestHz,
                                            renderedHighestHz);
            if (hz > 0.0)
                measured << hz;
        }
        std::sort(measured.begin(), measured.end());
        const double periodic = measured.isEmpty() ? 0.0 : measured.at(measured.size() / 2);
        // A note that could not be measured still adds a 0, so the results stay in step with the
        // onsets.
        fundamentals << firstPartialHz(note, int(sampleRate * renderedSettleSeconds), sampleRate,
                                       periodic);
    }
    return fundamentals;
}

double midiNoteHz(int midiNote)
{
    // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 Hz and 60 about 261.6
    // Hz.
    return renderedConcertA * std::pow(2.0, (midiNote - renderedConcertANote) / 12.0);
}

QVector<float> readRawFloats(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Bytes that do not fill a whole float are dropped: 10 bytes give 2 samples. The floats are
    // taken in the byte order of the machine.
    QVector<float> samples(bytes.size() / int(sizeof(float)));
    memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * sizeof(float));
    return samples;
}

float peakBetween(const QVector<float> &samples, int from, int to)
{
    float peak = 0.0F;
    // Both ends are clamped to the samples; an empty range gives 0.
    for (int i = qMax(from, 0); i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(samples.at(i)));
    return peak;
}

} // namespace renderednotes
