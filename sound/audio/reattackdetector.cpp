#include "sound/audio/reattackdetector.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kReattackMsPerSecond = 1000.0f;
// Blocks of about 6 ms; the note's level is its loudest block of the last
// 90 ms; a fall of 9 dB below it that comes back within 6 dB of it in at
// most 80 ms is the note sung again: a voice wavers by less. Below -50 dB
// nothing is sung.
constexpr float kBlockMs = 5.8f;
constexpr float kPeakMs = 90.0f;
constexpr float kLongestFallMs = 80.0f;
constexpr float kFallDb = 9.0f;
constexpr float kBackDb = 6.0f;
constexpr float kSungDb = -50.0f;
constexpr float kPowerDecibelsPerDecade = 10.0f;
constexpr double kSilentPower = 1e-12;

} // namespace

void CReattackDetector::setSampleRate(float sampleRate)
{
    const auto blocksOf = [](float ms, float blockMs) {
        return std::max(1, int(std::lround(ms / blockMs)));
    };
    m_blockLength = std::max(1, int(std::lround(sampleRate * kBlockMs / kReattackMsPerSecond)));
    const float blockMs = float(m_blockLength) * kReattackMsPerSecond / sampleRate;
    m_longestFallBlocks = blocksOf(kLongestFallMs, blockMs);
    m_peakBlocks = blocksOf(kPeakMs, blockMs);
    reset();
}

void CReattackDetector::reset()
{
    m_blockFill = 0;
    m_sumSquares = 0.0;
    m_peak = -1000.0f;
    m_sincePeak = 0;
    m_fallBlocks = 0;
    m_fallFrom = 0.0f;
}

bool CReattackDetector::process(const float *samples, int count)
{
    bool found = false;
    for (int i = 0; i < count; ++i) {
        m_sumSquares += double(samples[i]) * double(samples[i]);
        if (++m_blockFill < m_blockLength)
            continue;
        const double power = std::max(m_sumSquares / m_blockLength, kSilentPower);
        found = addBlock(kPowerDecibelsPerDecade * float(std::log10(power))) || found;
        m_blockFill = 0;
        m_sumSquares = 0.0;
    }
    return found;
}

bool CReattackDetector::addBlock(float db)
{
    if (m_fallBlocks > 0) {
        if (db >= m_fallFrom - kBackDb) {
            m_fallBlocks = 0;
            m_peak = db;
            m_sincePeak = 0;
            return true;
        }
        if (++m_fallBlocks <= m_longestFallBlocks)
            return false;
        // A rest or a fade: the note's level starts again from here.
        m_fallBlocks = 0;
        m_peak = db;
        m_sincePeak = 0;
        return false;
    }
    if (m_peak > kSungDb && db < m_peak - kFallDb) {
        m_fallBlocks = 1;
        m_fallFrom = m_peak;
        return false;
    }
    if (db >= m_peak || ++m_sincePeak > m_peakBlocks) {
        m_peak = db;
        m_sincePeak = 0;
    }
    return false;
}
