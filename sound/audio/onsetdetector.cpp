#include "sound/audio/onsetdetector.h"

#include "sound/audio/dsputils.h"

#include <algorithm>

namespace {

constexpr float kMinSpacingMs = 100.0f;
constexpr float kOnsetMsPerSecond = 1000.0f;
// The peak search reads D(3) and needs this many energies in all.
constexpr int kFirstRise = 3;
constexpr int kMinSearchEnergies = 10;
// Rises look back up to three values, falls ahead up to four; the last
// candidate peak leaves room for both.
constexpr int kSearchTail = 6;
constexpr int kMeanUpdatesToAverage = 20;
constexpr float kMeanKeep = 0.95f;
constexpr float kFallShare = 0.5f;
// The energies kept between calls.
constexpr int kTrimAbove = 8;
constexpr int kKeptEnergies = 12;
constexpr int kReservedEnergies = 512;

} // namespace

COnsetDetector::COnsetDetector()
{
    const QVector<float> window = dsp::blackmanWindow(kBlockLength);
    std::copy(window.cbegin(), window.cend(), m_window.begin());
    m_energies.reserve(kReservedEnergies);
    setSampleRate(kDefaultSampleRate);
    reset();
}

void COnsetDetector::reset(qint64 streamStart)
{
    m_streamStart = streamStart;
    m_energies.clear();
    m_onsets.clear();
    m_strengths.clear();
    m_streamPos = 0;
    m_readIndex = -1;
    m_blockFill = 0;
    m_firstBlock = true;
}

void COnsetDetector::setSampleRate(float sampleRate)
{
    m_sampleRate = sampleRate;
    m_minSpacing = int(sampleRate * kMinSpacingMs / kOnsetMsPerSecond);
}

void COnsetDetector::process(const float *samples, int count)
{
    const int energiesBefore = m_energies.size();
    for (int i = 0; i < count; ++i) {
        const int offset = m_firstBlock ? 0 : kHop;
        m_block[size_t(offset + m_blockFill)] = samples[i] * samples[i];
        ++m_blockFill;
        if (m_blockFill + offset == kBlockLength)
            addEnergy();
    }
    if (m_energies.size() > energiesBefore && m_energies.size() > kFirstRise)
        searchPeaks();
}

void COnsetDetector::addEnergy()
{
    float e = 0.0f;
    for (int i = 0; i < kBlockLength; ++i) {
        const float v = m_window[size_t(i)] * m_block[size_t(i)];
        e += v * v;
    }
    m_energies.append(e);
    m_streamPos += kHop;
    std::copy(m_block.cbegin() + kHop, m_block.cend(), m_block.begin());
    m_blockFill = 0;
    m_firstBlock = false;
}

float COnsetDetector::rise(int i) const
{
    const float e = m_energies[i];
    return std::max({e - m_energies[i - 1], e - m_energies[i - 2], e - m_energies[i - 3]});
}

float COnsetDetector::fall(int i) const
{
    const float e = m_energies[i];
    return std::max({e - m_energies[i + 1], e - m_energies[i + 2], e - m_energies[i + 3], e - m_energies[i + 4]});
}

void COnsetDetector::searchPeaks()
{
    const float threshold = std::max(m_minThreshold, m_meanRise * m_thresholdFactor);
    const int size = m_energies.size();
    float o = rise(kFirstRise);
    float sum = std::abs(o);
    int count = 1;
    int last = 0;
    if (size >= kMinSearchEnergies) {
        for (int m = kFirstRise, r = m + 1; r <= size - kSearchTail; ++m, ++r) {
            const float t = rise(r);
            if (o > threshold && o > t) {
                const float f = std::max(fall(m), fall(r));
                if (f > threshold && f > kFallShare * o) {
                    const int w = m_streamPos - kHop * (size - m - 1);
                    if (m_onsets.isEmpty() || unsigned(w - m_onsets.last()) > unsigned(m_minSpacing)) {
                        m_onsets.append(w);
                        m_strengths.append(o);
                        last = m;
                    }
                }
            }
            if (t > 0.0f) {
                sum += t;
                ++count;
            }
            o = t;
        }
    }
    const float q = sum / float(count);
    if (m_meanCount >= kMeanUpdatesToAverage) {
        m_meanRise = kMeanKeep * m_meanRise + (1.0f - kMeanKeep) * q;
    } else {
        m_meanRise = (q + float(m_meanCount) * m_meanRise) / float(m_meanCount + 1);
        ++m_meanCount;
    }
    if (size > kTrimAbove)
        m_energies.remove(0, std::max(last + 1, size - kKeptEnergies));
}

bool COnsetDetector::nextOnset(int &ms, float &strength)
{
    ms = 0;
    strength = 0.0f;
    if (m_readIndex >= m_onsets.size() - 1)
        return false;
    ++m_readIndex;
    const double position = double(m_streamStart) + double(m_onsets[m_readIndex]);
    ms = int(position * double(kOnsetMsPerSecond) / double(m_sampleRate));
    strength = m_strengths[m_readIndex];
    return true;
}
