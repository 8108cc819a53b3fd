/*
 * Works out a fractional note from the mean distance between repeating points of a filtered frame.
 * refine() turns the note into an expected period in samples, bandPass() leaves its result in
 * m_filtered, and the two collectors append the periods they find there to m_periods, whose mean
 * gives the pitch. The filter must run and m_periods be emptied before the collectors start.
 * cross() and peak() return positions between samples, or kNoResult.
 */
#include "sound/audio/pitchrefiner.h"

#include "sound/audio/dsputils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNoResult = -1;
// The filter passes half to one and a half times the fundamental.
constexpr float kBandLow = 0.5f;
constexpr float kBandHigh = 1.5f;
// Two crossings or extremes count as one period apart between 7/8 and 7/6
// of the expected period.
constexpr float kShortestPeriod = 7.0f / 8.0f;
constexpr float kLongestPeriod = 7.0f / 6.0f;
constexpr int kExpectedPeriods = 64;
// The periods only refine the detector's note: a mean that leaves its
// semitone was measured on crossings piled up at one end of the window (a
// breathy frame), not on the note, and the note stands.
constexpr float kLargestCorrection = 1.0f;

} // namespace

CPitchRefiner::CPitchRefiner(QObject *parent)
    : QObject(parent)
{
    m_periods.reserve(kExpectedPeriods);
}

float CPitchRefiner::refine(const QVector<float> &frame, int note)
{
    if (note < 1)
        return float(note);
    const float f0 = dsp::midiToHz(float(note));
    const float period = m_sampleRate / f0;
    bandPass(frame, kBandLow * f0, kBandHigh * f0);
    m_periods.clear();
    collectCrossingPeriods(period);
    collectExtremePeriods(period);
    if (m_periods.isEmpty())
        return float(note);
    // At 44100 Hz a mean period of 100 samples is 441 Hz, about note 69.04 where the detector gave
    // 69.
    const float refined = dsp::hzToMidi(m_sampleRate / dsp::mean(m_periods));
    if (std::fabs(refined - float(note)) > kLargestCorrection)
        return float(note);
    return refined;
}

void CPitchRefiner::bandPass(const QVector<float> &frame, float lowHz, float highHz)
{
    const int length = frame.size();
    // About twice the frame's length, so that zeros follow the samples and the filter's ringing
    // wraps round mostly into them, not into the frame's start.
    const int k = dsp::roundLog2(std::max(2 * length, 2));
    const int m = 1 << k;
    m_re.fill(0.0f, m);
    m_im.fill(0.0f, m);
    const float frameMean = dsp::mean(frame);
    const int used = std::min(length, m);
    for (int i = 0; i < used; ++i)
        m_re[i] = frame[i] - frameMean;
    dsp::fftInPlace(m_re.data(), m_im.data(), k, 1);

    const float scale = 1.0f / float(m);
    // At 44100 Hz with m 4096, a 440 Hz note keeps 220 to 660 Hz: lo is 20 and hi is 63, so bins
    // 20 to 62 pass.
    const int lo = std::min(std::max(int(std::floor(lowHz / m_sampleRate * float(m))), 1), m / 2 - 2);
    const int hi = std::min(std::max(int(std::ceil(highHz / m_sampleRate * float(m)) + 1.0f), lo + 1), m / 2);
    // Only the bins lo..hi-1 and their mirror images pass.
    for (int i = 0; i < m; ++i) {
        const bool passes = (i >= lo && i < hi) || (m - i >= lo && m - i < hi);
        const float gain = passes ? scale : 0.0f;
        m_re[i] *= gain;
        m_im[i] *= gain;
    }
    dsp::fftInPlace(m_re.data(), m_im.data(), k, -1);
    m_filtered.resize(used);
    std::copy_n(m_re.cbegin(), used, m_filtered.begin());
}

float CPitchRefiner::peak(int from, int to, int sign) const
{
    const QVector<float> &y = m_filtered;
    const int a = std::max(from, 0);
    const int b = std::min(to, y.size() - 1);
    if (a > b)
        return kNoResult;
    int best = -1;
    float bestValue = 0.0f;
    for (int i = a; i <= b; ++i) {
        const float value = sign == 0 ? std::fabs(y[i]) : float(sign) * y[i];
        // The first of equal values wins, so the sample before an inner best differs from it and e
        // below is not zero.
        if (value > bestValue) {
            bestValue = value;
            best = i;
        }
    }
    // A best at either end may be only the slope of an extreme outside the range.
    if (best < 0 || best == a || best == b)
        return kNoResult;
    const float e = std::fabs(y[best] - y[best - 1]);
    const float h = std::fabs(y[best] - y[best + 1]);
    // The position moves by less than half a sample towards the closer neighbour: 0.4, 1.0, 0.8
    // give e 0.6 and h 0.2, a shift of about +0.33.
    if (e > h)
        return float(best) + 0.5f * (1.0f - h / e);
    return float(best) - 0.5f * (1.0f - e / h);
}

float CPitchRefiner::cross(int from, int to, int &direction) const
{
    const QVector<float> &y = m_filtered;
    if (y.size() < 2)
        return kNoResult;
    const int a = std::max(std::min(from, y.size() - 2), 0);
    const int b = std::min(to, y.size() - 1);
    float previous = y[a];
    int previousIndex = a;
    for (int g = a + 1; g < b; ++g) {
        const float v = y[g];
        if (v == 0.0f)
            continue;
        if (v * previous < 0.0f) {
            const int d = v - previous > 0.0f ? 1 : -1;
            if (direction == 0 || direction == d) {
                direction = d;
                // Zero is placed on the straight line between the two samples: -1 at 10 and 3 at
                // 11 give 11 - 3 / 4 = 10.25.
                return float(g) - float(g - previousIndex) * v / (v - previous);
            }
        }
        previous = v;
        previousIndex = g;
    }
    return kNoResult;
}

void CPitchRefiner::collectCrossingPeriods(float period)
{
    const int size = m_filtered.size();
    const int lo = int(std::floor(kShortestPeriod * period));
    const int hi = int(std::ceil(kLongestPeriod * period));
    const float half = 0.5f * period;
    int pos = int(half);
    int direction = 0;
    while (float(size - hi) - half > float(pos)) {
        const float z1 = cross(pos, int(float(pos) + period), direction);
        if (z1 > float(pos)) {
            // The first call has set direction, so z2 crosses the same way, about one period on.
            // For a period of 100, lo is 87 and hi is 117, so a z1 of 60.25 is followed up from
            // 147 to 178.
            const float z2 = cross(int(z1) + lo, int(std::ceil(z1)) + hi, direction);
            if (z2 > 0.0f)
                m_periods.append(z2 - z1);
            direction = -direction;
            pos = int(z1 + period / 4.0f);
        } else {
            direction = 0;
            pos = int(float(pos) + half);
        }
    }
}

void CPitchRefiner::collectExtremePeriods(float period)
{
    const int size = m_filtered.size();
    const int lo = int(std::floor(kShortestPeriod * period));
    const int hi = int(std::ceil(kLongestPeriod * period));
    int pos = int(0.25f * period);
    int sign = 0;
    while (pos < size - hi) {
        const float h = peak(pos, int(float(pos) + period), sign);
        if (sign == 0 && h > 0.0f)
            sign = m_filtered[int(h)] > 0.0f ? 1 : -1;
        if (h > float(pos)) {
            const float h2 = peak(int(float(lo) + h), int(float(hi) + h), sign);
            if (h2 > 0.0f)
                m_periods.append(h2 - h);
            // The opposite extreme is wanted next, so the search can start at the one just used
            // without finding it again.
            sign = -sign;
            pos = int(h);
        } else {
            sign = 0;
            pos = int(float(pos) + period / 3.0f);
        }
    }
}
