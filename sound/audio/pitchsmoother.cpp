/*
 * Smooths a stream of pitches with a median over m_window, one process() call a frame. While the
 * window sums to zero, pitches gather in m_pending until a run is steady enough to enter it; after
 * that they go straight into the window.
 */
#include "sound/audio/pitchsmoother.h"

#include <algorithm>
#include <cmath>
#include <numeric>

CPitchSmoother::CPitchSmoother()
{
    m_pending.reserve(kWindowLength * 4);
    m_sorted.reserve(kWindowLength * 4);
}

void CPitchSmoother::reset()
{
    m_silenceCount = 0;
    m_rejectCount = 0;
    m_pending.clear();
    m_window.fill(0.0f);
}

float CPitchSmoother::process(float pitch)
{
    if (pitch > 0.0f) {
        const QVector<float> &values = m_window.values();
        // A window marked -1 sums to -5, so it takes new pitches directly, without a pending run.
        if (std::accumulate(values.cbegin(), values.cend(), 0.0f) != 0.0f) {
            m_window.push(pitch);
        } else {
            m_pending.append(pitch);
            if (unsigned(m_pending.size()) > pendingLimit) {
                sortedCopy(m_pending);
                const float med = m_sorted.at(m_sorted.size() / 2);
                float spread = 0.0f;
                for (float p : m_pending)
                    spread = std::max(spread, std::fabs(p - med));
                // 60, 60.2, 60.1, 62 have the median 60.2 and a spread of 1.8: above the default
                // 1.5, so the oldest goes and the next pitch brings a new test.
                if (spread > maxSpread) {
                    m_window.fill(0.0f);
                    m_pending.removeFirst();
                } else {
                    m_window.slideIn(m_pending);
                    m_pending.clear();
                }
            }
        }
        m_silenceCount = 0;
        m_rejectCount = 0;
    } else if (pitch == 0.0f) {
        // A shorter gap leaves the window, and so the returned median, unchanged.
        if (++m_silenceCount >= silenceLimit)
            m_window.fill(0.0f);
        m_pending.clear();
        m_rejectCount = 0;
    } else if (++m_rejectCount >= rejectLimit) {
        const QVector<float> &values = m_window.values();
        // An all-zero history stays 0, so rejected frames do not turn silence into -1.
        if (*std::max_element(values.cbegin(), values.cend()) > 0.0f) {
            m_window.fill(-1.0f);
            m_silenceCount = 0;
        } else {
            m_pending.clear();
        }
    }
    return windowMedian();
}

void CPitchSmoother::sortedCopy(const QVector<float> &values)
{
    // Copied element by element, so that the reserved buffer is reused.
    m_sorted.resize(values.size());
    std::copy(values.cbegin(), values.cend(), m_sorted.begin());
    std::sort(m_sorted.begin(), m_sorted.end());
}

float CPitchSmoother::windowMedian()
{
    sortedCopy(m_window.values());
    return m_sorted.at(m_sorted.size() / 2);
}
