#include "sound/audio/onsetdetector.h"

#include "sound/audio/dsputils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMinSpacingMs = 60.0f;
constexpr float kOnsetMsPerSecond = 1000.0f;
constexpr int kFrameBits = 9;
// Octave bands from 200 Hz up to the last full octave below 90 % of the
// Nyquist frequency.
constexpr float kLowestBandHz = 200.0f;
constexpr float kHighestBandShare = 0.45f;
constexpr float kDecibelsPerPowerDecade = 10.0f;
// Levels are measured above this power, so that digital silence does not
// count as a deep floor.
constexpr float kPowerFloor = 1e-10f;
// The flux compares each spectrum with the one this many hops before.
constexpr int kRiseHops = 2;
// The threshold: the flux's running floor, this many mean deviations, and
// a least rise in decibels summed over the bands.
constexpr float kDeviations = 4.0f;
constexpr float kLeastRise = 24.0f;
// On the tail of a clap a softer hit raises its bands less over the
// tail's noise, and no sung vowel starts there: the least rise is lower
// for this long after a clap.
constexpr float kTailMs = 320.0f;
constexpr float kLeastRiseOnTail = 16.0f;
// A hit much softer than the tail it falls on barely moves the band levels
// of a whole frame. On the tail the level of each hop's slope (sample to
// sample differences, so that hum and low notes weigh little) is also
// followed: a straight line fitted to the levels of the last hops but the
// newest few is the tail's decay, and a hit is a peak of the newest hops'
// mean rise above that line that clears a least rise and that many times
// the scatter of the levels about the line.
constexpr int kTrendHops = 8;
constexpr int kAttackHops = 4;
constexpr float kLeastAttackRise = 3.0f;
constexpr float kAttackDeviations = 4.0f;
// The floor follows the flux over about half a second.
constexpr float kFloorSeconds = 0.5f;
// After a peak the level peaks within the first span and must then lie
// this far below that peak somewhere within the second.
constexpr float kPeakSpanMs = 20.0f;
constexpr float kFallFromMs = 40.0f;
constexpr float kFallToMs = 100.0f;
constexpr float kLeastFall = 9.0f;
// A frame quieter than this is no clap, whatever its rise.
constexpr float kQuietestClap = -70.0f;
// The onset lies this many samples before the end of the frame whose flux
// peaked.
constexpr int kOnsetBeforeFrameEnd = 3 * COnsetDetector::kHop;

} // namespace

COnsetDetector::COnsetDetector()
{
    m_window = dsp::periodicBlackmanWindow(kFrameLength);
    setSampleRate(kDefaultSampleRate);
    reset();
}

void COnsetDetector::reset(qint64 streamStart)
{
    m_streamStart = streamStart;
    m_samples.fill(0.0f, kFrameLength);
    m_writeIndex = 0;
    m_newSamples = 0;
    m_streamPos = 0;
    m_frameIndex = 0;
    m_levels.clear();
    m_fluxes.clear();
    m_candidates.clear();
    m_hopLevels.clear();
    m_attacks.clear();
    m_lastOnset = -1;
    m_onsets.clear();
    m_strengths.clear();
    m_readIndex = -1;
}

void COnsetDetector::setSampleRate(float sampleRate)
{
    m_sampleRate = sampleRate;
    m_minSpacing = int(sampleRate * kMinSpacingMs / kOnsetMsPerSecond);
    m_bandEdges.clear();
    const float binHz = sampleRate / float(kFrameLength);
    for (float hz = kLowestBandHz; hz <= kHighestBandShare * sampleRate; hz *= 2.0f)
        m_bandEdges.append(std::max(int(std::lround(hz / binHz)), 1));
    m_levels.clear();
}

void COnsetDetector::process(const float *samples, int count)
{
    for (int i = 0; i < count; ++i) {
        m_samples[m_writeIndex] = samples[i];
        m_writeIndex = (m_writeIndex + 1) % kFrameLength;
        if (++m_newSamples < kHop)
            continue;
        m_newSamples = 0;
        m_streamPos += kHop;
        if (m_streamPos >= kFrameLength)
            analyseFrame();
    }
}

void COnsetDetector::analyseFrame()
{
    m_re.resize(kFrameLength);
    m_im.fill(0.0f, kFrameLength);
    // The ring's oldest sample is the next one to be written.
    for (int i = 0; i < kFrameLength; ++i)
        m_re[i] = m_samples[(m_writeIndex + i) % kFrameLength] * m_window[i];
    dsp::fftInPlace(m_re.data(), m_im.data(), kFrameBits, 1);
    QVector<float> levels;
    double total = 0.0;
    for (int b = 0; b + 1 < m_bandEdges.size(); ++b) {
        double power = 0.0;
        for (int k = m_bandEdges[b]; k < m_bandEdges[b + 1]; ++k)
            power += double(m_re[k]) * double(m_re[k]) + double(m_im[k]) * double(m_im[k]);
        total += power;
        levels.append(kDecibelsPerPowerDecade * std::log10(float(power) + kPowerFloor));
    }
    const float level = kDecibelsPerPowerDecade * std::log10(float(total) + kPowerFloor);
    m_levels.append(levels);
    if (m_levels.size() > kRiseHops + 1)
        m_levels.removeFirst();

    // The sounds after earlier peaks.
    for (int i = 0; i < m_candidates.size();) {
        bool decided = false;
        judge(m_candidates[i], level, decided);
        if (decided)
            m_candidates.removeAt(i);
        else
            ++i;
    }

    float flux = 0.0f;
    if (m_levels.size() > kRiseHops) {
        for (int b = 0; b < levels.size(); ++b)
            flux += std::max(levels[b] - m_levels.first()[b], 0.0f);
    }
    m_fluxes.append(flux);
    if (m_fluxes.size() > 3)
        m_fluxes.removeFirst();
    m_attacks.append(attackRise());
    if (m_attacks.size() > 3)
        m_attacks.removeFirst();
    const bool onTail = m_lastOnset >= 0
        && float(m_streamPos - m_lastOnset) * kOnsetMsPerSecond < kTailMs * m_sampleRate;
    const float threshold = m_fluxFloor + kDeviations * m_fluxDeviation + (onTail ? kLeastRiseOnTail : kLeastRise);
    // A peak at the previous spectrum: above the threshold and above both
    // neighbours.
    if (m_fluxes.size() == 3 && m_fluxes[1] > threshold && m_fluxes[1] >= m_fluxes[0] && m_fluxes[1] > m_fluxes[2])
        addCandidate(m_streamPos - kHop - kOnsetBeforeFrameEnd, m_fluxes[1], level);
    // A peak of the rise over the tail's decay at the previous hop; the hit
    // began with the first of the hops that rose.
    if (onTail && m_attacks.size() == 3) {
        const Attack &peak = m_attacks[1];
        if (peak.rise > kLeastAttackRise && peak.rise > kAttackDeviations * peak.scatter
            && peak.rise >= m_attacks[0].rise && peak.rise > m_attacks[2].rise)
            addCandidate(m_streamPos - (kAttackHops + 1) * kHop, peak.rise, level);
    }
    // The floor follows the flux below the threshold, so claps leave it be.
    const float weight = float(kHop) / (kFloorSeconds * m_sampleRate);
    const float clipped = std::min(flux, threshold);
    m_fluxFloor += weight * (clipped - m_fluxFloor);
    m_fluxDeviation += weight * (std::fabs(clipped - m_fluxFloor) - m_fluxDeviation);
    ++m_frameIndex;
}

COnsetDetector::Attack COnsetDetector::attackRise()
{
    // The ring holds the sample before the newest hop too.
    const int hopStart = m_writeIndex + kFrameLength - kHop;
    float previous = m_samples[(hopStart - 1) % kFrameLength];
    QVector<float> hop(kHop);
    for (int i = 0; i < kHop; ++i)
        hop[i] = m_samples[(hopStart + i) % kFrameLength];
    const QVector<float> slopes = dsp::differenceFilter(hop, previous);
    const float power = dsp::mean(dsp::multiply(slopes, slopes));
    m_hopLevels.append(kDecibelsPerPowerDecade * std::log10(power + kPowerFloor));
    if (m_hopLevels.size() > kTrendHops + kAttackHops)
        m_hopLevels.removeFirst();
    Attack attack;
    if (m_hopLevels.size() < kTrendHops + kAttackHops)
        return attack;
    // The least-squares line through the older levels, hop numbers from 0.
    double sumX = 0.0;
    double sumY = 0.0;
    double sumXX = 0.0;
    double sumXY = 0.0;
    for (int i = 0; i < kTrendHops; ++i) {
        sumX += i;
        sumY += m_hopLevels[i];
        sumXX += double(i) * i;
        sumXY += double(i) * m_hopLevels[i];
    }
    const double slope = (kTrendHops * sumXY - sumX * sumY) / (kTrendHops * sumXX - sumX * sumX);
    const double intercept = (sumY - slope * sumX) / kTrendHops;
    double squares = 0.0;
    for (int i = 0; i < kTrendHops; ++i) {
        const double off = m_hopLevels[i] - (intercept + slope * i);
        squares += off * off;
    }
    // Two degrees of freedom go to the line.
    attack.scatter = float(std::sqrt(squares / (kTrendHops - 2)));
    double rise = 0.0;
    for (int i = kTrendHops; i < kTrendHops + kAttackHops; ++i)
        rise += m_hopLevels[i] - (intercept + slope * i);
    attack.rise = float(rise / kAttackHops);
    return attack;
}

void COnsetDetector::addCandidate(int position, float flux, float level)
{
    Candidate candidate;
    candidate.frame = m_frameIndex - 1;
    candidate.position = position;
    candidate.flux = flux;
    candidate.peakLevel = level;
    m_candidates.append(candidate);
}

void COnsetDetector::judge(Candidate &candidate, float level, bool &decided)
{
    const float msPerFrame = float(kHop) * kOnsetMsPerSecond / m_sampleRate;
    const float since = float(m_frameIndex - candidate.frame) * msPerFrame;
    if (since <= kPeakSpanMs)
        candidate.peakLevel = std::max(candidate.peakLevel, level);
    else if (since >= kFallFromMs)
        candidate.laterLevel = std::min(candidate.laterLevel, level);
    if (since < kFallToMs && candidate.laterLevel > candidate.peakLevel - kLeastFall)
        return;
    decided = true;
    if (candidate.laterLevel > candidate.peakLevel - kLeastFall || candidate.peakLevel < kQuietestClap)
        return;
    if (m_lastOnset >= 0 && candidate.position - m_lastOnset <= m_minSpacing)
        return;
    m_lastOnset = candidate.position;
    m_onsets.append(std::max(candidate.position, 0));
    m_strengths.append(candidate.flux);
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
