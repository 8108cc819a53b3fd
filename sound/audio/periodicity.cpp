#include "sound/audio/periodicity.h"

#include "sound/audio/dsputils.h"

#include <algorithm>
#include <cmath>

void CPeriodicity::measure(const QVector<float> &frame)
{
    const int length = frame.size();
    const int lags = length / 2;
    m_normalised.fill(1.0f, lags + 1);
    if (lags < 2)
        return;
    // The first half against the whole frame: r(lag) = sum of x[j] x[j + lag]
    // over j < lags, from one complex transform of twice the frame's length
    // that carries the first half as real and the frame as imaginary parts.
    const int k = dsp::roundLog2(2 * length);
    const int m = 1 << k;
    const float frameMean = dsp::mean(frame);
    m_re.fill(0.0f, m);
    m_im.fill(0.0f, m);
    m_energy.fill(0.0, length + 1);
    for (int i = 0; i < length; ++i) {
        const float x = frame[i] - frameMean;
        m_im[i] = x;
        if (i < lags)
            m_re[i] = x;
        m_energy[i + 1] = m_energy[i] + double(x) * double(x);
    }
    dsp::fftInPlace(m_re.data(), m_im.data(), k, 1);
    // With Z = A + iX: A(f) = (Z(f) + conj Z(-f)) / 2, X(f) = (Z(f) - conj Z(-f)) / 2i;
    // the correlation's spectrum is X(f) conj A(f).
    for (int f = 0; f <= m / 2; ++f) {
        const int g = (m - f) % m;
        const dsp::Complex z(m_re[f], m_im[f]);
        const dsp::Complex w(m_re[g], m_im[g]);
        const dsp::Complex a = 0.5f * (z + std::conj(w));
        const dsp::Complex x = dsp::Complex(0.0f, -0.5f) * (z - std::conj(w));
        const dsp::Complex product = x * std::conj(a);
        m_re[f] = product.real();
        m_im[f] = product.imag();
        if (g != f) {
            m_re[g] = product.real();
            m_im[g] = -product.imag();
        }
    }
    dsp::fftInPlace(m_re.data(), m_im.data(), k, -1);
    const double scale = 1.0 / double(m);
    const double head = m_energy[lags];
    double sum = 0.0;
    m_normalised[0] = 1.0f;
    for (int lag = 1; lag <= lags; ++lag) {
        const double shifted = m_energy[lag + lags] - m_energy[lag];
        const double difference = std::max(head + shifted - 2.0 * double(m_re[lag]) * scale, 0.0);
        sum += difference;
        m_normalised[lag] = sum > 0.0 ? float(difference * double(lag) / sum) : 1.0f;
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
        *lagFound = refinedLag(best);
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
        *lagFound = refinedLag(lag);
        return m_normalised[lag];
    }
    return 1.0f;
}

float CPeriodicity::refinedLag(int lag) const
{
    float offset = 0.0f;
    if (lag > 0 && lag + 1 < m_normalised.size()) {
        const float left = m_normalised[lag - 1];
        const float centre = m_normalised[lag];
        const float right = m_normalised[lag + 1];
        const float curvature = left - 2.0f * centre + right;
        if (curvature > 0.0f)
            offset = std::clamp(0.5f * (left - right) / curvature, -0.5f, 0.5f);
    }
    return float(lag) + offset;
}
