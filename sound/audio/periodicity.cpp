#include "sound/audio/periodicity.h"

#include "sound/audio/dsputils.h"

#include <algorithm>
#include <cmath>

namespace {

// The centred dip is looked for within this share of the given lag, about
// a semitone: the newer half of a fast vibrato is that far from the middle.
constexpr float kCentredReach = 0.06f;

} // namespace

void CPeriodicity::measure(const QVector<float> &frame)
{
    const int length = frame.size();
    const int lags = length / 2;
    m_normalised.fill(1.0f, lags + 1);
    m_centred.fill(1.0f, lags + 1);
    if (lags < 2)
        return;
    // The older half a = x[0, lags) and the newer half b = x[lags, length)
    // against the whole frame x = a + b: forward(lag) = sum of a[j] x[j + lag]
    // and backward(lag) = sum of b[i] x[i - lag], from one complex transform
    // that carries a as real and b as imaginary parts, and one inverse
    // transform that returns forward as real parts and backward, read from
    // the end, as imaginary parts. Neither sum reaches past the frame for
    // lags up to half its length, so a transform as long as the frame
    // correlates without wrapping round.
    int k = dsp::roundLog2(length);
    if ((1 << k) < length)
        ++k;
    const int m = 1 << k;
    const float frameMean = dsp::mean(frame);
    m_re.fill(0.0f, m);
    m_im.fill(0.0f, m);
    m_energy.resize(length + 1);
    // Raw pointers: the vectors are not shared, so the loops need not ask.
    float *re = m_re.data();
    float *im = m_im.data();
    double *energy = m_energy.data();
    const float *samples = frame.constData();
    energy[0] = 0.0;
    for (int i = 0; i < length; ++i) {
        const float x = samples[i] - frameMean;
        if (i < lags)
            re[i] = x;
        else
            im[i] = x;
        energy[i + 1] = energy[i] + double(x) * double(x);
    }
    dsp::fftInPlace(re, im, k, 1);
    // With Z = A + iB: A(f) = (Z(f) + conj Z(-f)) / 2, B(f) = (Z(f) - conj Z(-f)) / 2i,
    // X = A + B; the two correlations' spectra are X conj A and X conj B,
    // both of real sequences, so their values at -f are their conjugates.
    for (int f = 0; f <= m / 2; ++f) {
        const int g = (m - f) % m;
        const dsp::Complex z(re[f], im[f]);
        const dsp::Complex w(re[g], im[g]);
        const dsp::Complex a = 0.5f * (z + std::conj(w));
        const dsp::Complex b = dsp::Complex(0.0f, -0.5f) * (z - std::conj(w));
        const dsp::Complex forward = (a + b) * std::conj(a);
        const dsp::Complex backward = (a + b) * std::conj(b);
        const dsp::Complex j(0.0f, 1.0f);
        const dsp::Complex sum = forward + j * backward;
        re[f] = sum.real();
        im[f] = sum.imag();
        if (g != f) {
            const dsp::Complex mirrored = std::conj(forward) + j * std::conj(backward);
            re[g] = mirrored.real();
            im[g] = mirrored.imag();
        }
    }
    dsp::fftInPlace(re, im, k, -1);
    const double scale = 1.0 / double(m);
    const double older = energy[lags];
    const double newer = energy[length] - energy[lags];
    float *normalised = m_normalised.data();
    float *centred = m_centred.data();
    double newerSum = 0.0;
    double centredSum = 0.0;
    for (int lag = 1; lag <= lags; ++lag) {
        const double forward = older + (energy[lag + lags] - energy[lag]) - 2.0 * double(re[lag]) * scale;
        const double backward = newer + (energy[length - lag] - energy[lags - lag])
            - 2.0 * double(im[m - lag]) * scale;
        const double newerDifference = std::max(backward, 0.0);
        const double centredDifference = std::max(forward + backward, 0.0);
        newerSum += newerDifference;
        centredSum += centredDifference;
        normalised[lag] = newerSum > 0.0 ? float(newerDifference * double(lag) / newerSum) : 1.0f;
        centred[lag] = centredSum > 0.0 ? float(centredDifference * double(lag) / centredSum) : 1.0f;
    }
}

float CPeriodicity::dip(float shortestLag, float longestLag, float *lagFound) const
{
    const int first = std::max(int(std::ceil(shortestLag)), 1);
    const int last = std::min(int(std::floor(longestLag)), m_normalised.size() - 1);
    if (lagFound)
        *lagFound = 0.0f;
    if (first > last)
        return 1.0f;
    int best = first;
    for (int lag = first + 1; lag <= last; ++lag) {
        if (m_normalised[lag] < m_normalised[best])
            best = lag;
    }
    if (lagFound)
        *lagFound = refinedLag(m_normalised, best);
    return m_normalised[best];
}

float CPeriodicity::firstDip(int shortestLag, float tolerance, float *lagFound) const
{
    *lagFound = 0.0f;
    const int first = std::max(shortestLag, 1);
    const int end = m_normalised.size();
    if (first >= end)
        return 1.0f;
    const float deepest = *std::min_element(m_normalised.cbegin() + first, m_normalised.cend());
    for (int lag = first; lag < end; ++lag) {
        if (m_normalised[lag] > deepest + tolerance)
            continue;
        // Down to the bottom of this dip.
        while (lag + 1 < end && m_normalised[lag + 1] < m_normalised[lag])
            ++lag;
        *lagFound = refinedLag(m_normalised, lag);
        return m_normalised[lag];
    }
    return 1.0f;
}

float CPeriodicity::centredLag(float lag) const
{
    const int last = m_centred.size() - 1;
    int best = std::clamp(int(std::lround(lag)), 1, std::max(last, 1));
    if (last < 2)
        return lag;
    const int reach = std::max(int(std::ceil(lag * kCentredReach)), 1);
    const int first = std::max(best - reach, 1);
    const int end = std::min(best + reach, last);
    for (int step : {-1, 1}) {
        while (best + step >= first && best + step <= end && m_centred[best + step] < m_centred[best])
            best += step;
    }
    return refinedLag(m_centred, best);
}

float CPeriodicity::refinedLag(const QVector<float> &curve, int lag)
{
    float offset = 0.0f;
    if (lag > 0 && lag + 1 < curve.size()) {
        const float left = curve[lag - 1];
        const float centre = curve[lag];
        const float right = curve[lag + 1];
        const float curvature = left - 2.0f * centre + right;
        if (curvature > 0.0f)
            offset = std::clamp(0.5f * (left - right) / curvature, -0.5f, 0.5f);
    }
    return float(lag) + offset;
}
