/*
 * Turns a frame of samples into a note by letting cepstral lags vote for semitones and testing the
 * winner against the frame's own periodicity. setInputTiming() sizes the work arrays and the vote
 * table; detectPitch() then computes the power spectrum once and makes one or more attempts on it.
 * An attempt runs searchSemitone(), checkPeriod(), the three ratios and accept() in that order,
 * since each reads members the earlier ones left. When accept() refuses, answerByPeriod() may
 * still answer from the shortest clear period. The previous sample is carried from frame to frame,
 * so an instance serves a single stream.
 */
#include "sound/audio/pitchdetector.h"

#include "sound/audio/dsputils.h"
#include "theory/musicconstants.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// An RMS at or below this ends detectPitch() before any transform.
constexpr float kLevelGate = 0.01f;
constexpr float kLowFlattenHz = 70.0f;
// These two notes bound the lags that vote. At 44100 Hz note 90 gives a lag of about 29.8 and note
// 30 about 953.5; widened by one sample and cut to whole numbers they become 28 and 954, the
// latter excluded.
constexpr float kHighestLagNote = 90.0f;
constexpr float kLowestLagNote = 30.0f;
constexpr int kLargestDivision = 8;
// Votes reach three semitones past the peak notes 36 and 84 on either side, because score() reads
// three notes below and above the one it rates.
constexpr int kLowestVoteNote = 33;
constexpr int kHighestVoteNote = 87;
constexpr int kFirstPeakNote = 36;
constexpr int kLastPeakNote = 84;
constexpr int kLowestRatioNote = 13;
constexpr int kHighestRatioNote = 114;
constexpr int kLowBandTop = 53;
constexpr int kMiddleBandTop = 70;
constexpr unsigned kRangeLimitLow = 37;
constexpr unsigned kRangeLimitHigh = 83;
constexpr int kHundredths = 100;
constexpr float kDetectorPi = 3.14159265358979f;
// The period check: frequency ratios to the cepstral winner that odd
// harmonics and weak fundamentals confuse it with, lowest first, and the
// half-width of the lag searched around each, in semitones.
constexpr float kPeriodRatios[] = {1.0f / 3.0f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f};
constexpr float kPeriodReach = 0.6f;
// A ratio whose dip lies this close above the deepest still wins when it is
// the higher note: every multiple of the period repeats as well.
constexpr float kDipTolerance = 0.02f;
// The same for the shortest clear period of the whole frame.
constexpr float kShortestDipTolerance = 0.01f;
// A frame that repeats this well at the note's period is voiced; the peak
// ratio must still show a cepstral peak at all.
constexpr float kClearlyPeriodic = 0.2f;
constexpr float kLeastPeriodicPeakRatio = 1.5f;
// A frame whose difference at the note's period is this near that of
// noise does not repeat at it.
constexpr float kAperiodic = 0.8f;
// A lag of about twice the shortest clear period or more holds a multiple
// of that period, whether or not the ratios checked reach it.
constexpr float kFarBelow = 1.9f;

// Powers of two divide a power-of-two frame length evenly, so the copied blocks in
// computeCepstrum() fit the spectrum exactly.
bool isAllowedDivision(int division)
{
    return division == 1 || division == 2 || division == 4 || division == 8;
}

} // namespace

CPitchDetector::CPitchDetector()
{
    setInputTiming(kDefaultFrameLength, kDefaultSampleRate);
}

// The frame length must be a power of two, because the transforms take their size as an exponent
// while the loops run over the length itself. Call this before detectPitch() whenever the length
// or rate changes: lag limits, window, work arrays and vote table all follow from them.
void CPitchDetector::setInputTiming(unsigned frameLength, float sampleRate)
{
    m_rms = 0.0f;
    m_note = 0;
    m_frameCount = 0;
    m_previousSample = 0.0f;
    m_frameLength = frameLength;
    m_sampleRate = sampleRate;
    const float length = float(frameLength);
    m_lowBins = std::max(unsigned(length * (kLowFlattenHz / sampleRate)), 1u);
    m_minLag = std::max(unsigned(sampleRate / dsp::midiToHz(kHighestLagNote) - 1.0f), 1u);
    // Half the frame is the upper limit because the cepstrum keeps only that many lags.
    m_maxLag = unsigned(std::min(sampleRate / dsp::midiToHz(kLowestLagNote) + 1.0f, length * 0.5f));
    m_window = dsp::periodicBlackmanWindow(int(frameLength));
    m_cepstrum.fill(0.0f, int(frameLength / 2));
    m_prepared.fill(0.0f, int(frameLength));
    m_power.fill(0.0f, int(frameLength));
    m_re.fill(0.0f, int(frameLength));
    m_im.fill(0.0f, int(frameLength));
    prepareVotes();
}

// A pair outside the limits or not in rising order is ignored whole, and the old range stays.
void CPitchDetector::setNoteRange(unsigned low, unsigned high)
{
    if (high <= kRangeLimitHigh && low >= kRangeLimitLow && low < high) {
        m_lowestNote = low;
        m_highestNote = high;
    }
}

// A rate of 0 makes prepareVotes() leave its table empty, so setInputTiming() has to run before
// the next detectPitch().
void CPitchDetector::clear()
{
    m_rms = 0.0f;
    m_note = 0;
    m_sampleRate = 0.0f;
}

void CPitchDetector::setSpreadHundredths(int value)
{
    m_semitoneSpread = value < kHundredths ? 1.0f : float(value) / float(kHundredths);
    prepareVotes();
}

int CPitchDetector::spreadHundredths() const
{
    return int(m_semitoneSpread * float(kHundredths));
}

void CPitchDetector::setInitialDivision(int division)
{
    if (isAllowedDivision(division))
        m_initialDivision = division;
}

int CPitchDetector::detectPitch(const QVector<float> &frame)
{
    // A frame shorter than the set length is padded with zeros in m_prepared.
    const int n = std::min(int(m_frameLength), frame.size());
    double sumSquares = 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        sumSquares += double(frame[i]) * double(frame[i]);
        sum += double(frame[i]);
    }
    m_rms = n > 0 ? float(std::sqrt(sumSquares / double(n))) : 0.0f;
    m_peakRatio = 0.0f;
    m_note = 0;
    m_neighbourRatio = 0.0f;
    m_periodicDip = 1.0f;
    m_periodicLag = 0.0f;
    ++m_frameCount;
    m_acceptRule = NoRule;
    // The quiet return leaves m_previousSample, the band ratio and the division used as the last
    // louder frame set them.
    if (m_rms <= kLevelGate)
        return kQuietFrame;

    m_acceptRule = PassedLevelGate;
    m_periodicity.measure(frame);
    // Measured once, before the attempts: checkPeriod() and answerByPeriod() both compare against
    // this lag.
    m_shortestDip = m_periodicity.firstDip(int(m_minLag), kShortestDipTolerance, &m_shortestLag);
    const float frameMean = n > 0 ? float(sum / double(n)) : 0.0f;
    // Raw pointers into the work arrays, which nothing shares: the loops
    // need not ask before each write.
    float *prepared = m_prepared.data();
    const float *window = m_window.constData();
    std::fill_n(prepared, m_prepared.size(), 0.0f);
    for (int i = 0; i < n; ++i) {
        float x = frame[i] - frameMean;
        // Taking differences weakens low frequencies against high ones. The last sample is kept,
        // so the next frame's first difference continues from it.
        if (useDifference) {
            const float y = x - m_previousSample;
            m_previousSample = x;
            x = y;
        }
        prepared[i] = useWindow ? x * window[i] : x;
    }

    computePower();
    m_divisionUsed = 0;
    // Doubling from 1 tries 1, 2, 4 and 8. A step of 10 passes the largest division at once,
    // leaving a single attempt.
    const int step = doubleDivision ? 2 : 10;
    for (int d = m_initialDivision; d <= kLargestDivision; d *= step) {
        // searchSemitone() must come first: it refills the semitone energies that the three ratios
        // divide, and checkPeriod() sets the dip that accept() tests.
        m_note = checkPeriod(searchSemitone(d));
        m_peakRatio = peakRatioOf(m_note);
        m_neighbourRatio = neighbourRatioOf(m_note);
        m_bandRatio = bandRatioOf(m_note);
        m_divisionUsed = d;
        if (accept(m_note, d))
            return m_note;
        m_note = kRejected;
        // A frame that clearly repeats needs no narrower spectrum: its
        // shortest well-repeating period is the note.
        if (answerByPeriod(d))
            return m_note;
    }
    return m_note;
}

// The result stays in m_power for the whole frame; attempts work on a copy, so a retry does not
// inherit the changes of the one before.
void CPitchDetector::computePower()
{
    const int n = int(m_frameLength);
    const int k = dsp::roundLog2(n);
    const float scale = 1.0f / float(n);
    float *reals = m_re.data();
    float *imaginaries = m_im.data();
    float *power = m_power.data();
    std::copy(m_prepared.cbegin(), m_prepared.cend(), reals);
    std::fill_n(imaginaries, n, 0.0f);
    dsp::fftInPlace(reals, imaginaries, k, 1);
    for (int i = 0; i < n; ++i) {
        const float re = reals[i] * scale;
        const float im = imaginaries[i] * scale;
        power[i] = re * re + im * im;
    }

    const int low = int(m_lowBins);
    if (low > 0 && low < n) {
        float level = power[low];
        if (n > 15)
            level = (power[low] + power[std::min(low + 1, n - 1)] + power[std::min(low + 2, n - 1)]) / 3.0f;
        // Replaces the lowest bins by a slope that halves towards zero frequency. With 6 low bins
        // and a level L, bin 6 gets L, bin 5 L/2, bin 1 L/32 and bin 0 L/64. The mirrored bins get
        // the same values to keep the spectrum symmetric.
        for (int j = low; j >= 1; --j) {
            power[j] = level;
            power[n - j] = level;
            level /= 2.0f;
        }
        power[0] = level;
    }
}

void CPitchDetector::computeCepstrum(int division)
{
    const int n = int(m_frameLength);
    const int k = dsp::roundLog2(n);
    const float scale = 1.0f / float(n);
    // Every attempt starts from the frame's own spectrum.
    float *power = m_re.data();
    float *imaginaries = m_im.data();
    float *cepstrum = m_cepstrum.data();
    std::copy(m_power.cbegin(), m_power.cend(), power);

    // Repeats the low part of the spectrum over the rest, which drops what lay above it. For 4096
    // bins and division 2, s is 2048 and h is 1024: bins 1 to 1023 are copied to 2049 to 3071, and
    // their mirror images at 3073 to 4095 to 1025 to 2047. The source bins are never overwritten,
    // so the order of the copies does not matter.
    if (division > 1) {
        const int s = n / division;
        const int h = s / 2;
        if (s >= 4) {
            for (int i = 1; i < division; ++i) {
                for (int j = 1; j < h; ++j) {
                    power[i * s + j] = power[j];
                    power[n - i * s - j] = power[n - j];
                }
            }
        }
    }

    double total = 0.0;
    for (int i = 0; i < n; ++i)
        total += double(power[i]);
    // The floor is a share of the mean power, which keeps an empty bin in a sounding frame from
    // giving the log of zero. Floor and power grow together, so a louder copy of a frame only adds
    // a constant to the logs; that lands in lag 0, which is cleared below.
    const float floor = float(total / double(n)) * m_floorFactor;
    for (int i = 0; i < n; ++i) {
        power[i] = std::log10(power[i] + floor);
        // m_im still holds the previous transform's output and must be cleared, as the log
        // spectrum is real.
        imaginaries[i] = 0.0f;
    }
    dsp::fftInPlace(power, imaginaries, k, 1);
    power[0] = imaginaries[0] = 0.0f;
    power[n / 2] = imaginaries[n / 2] = 0.0f;
    for (int q = 0; q < n / 2; ++q) {
        const float re = power[q] * scale;
        const float im = imaginaries[q] * scale;
        cepstrum[q] = re * re + im * im;
    }
}

// Must run again whenever the rate, the lag limits or the spread change, as searchSemitone()
// trusts the stored rows.
void CPitchDetector::prepareVotes()
{
    m_voteWidth = 0;
    m_voteFirst.clear();
    m_voteCount.clear();
    m_voteWeights.clear();
    if (m_sampleRate <= 0.0f)
        return;
    // The weights depend only on the lag, the rate and the spread, so they
    // are worked out once for every frame that follows. No lag votes beyond
    // the voting notes, however wide the spread.
    const int reach = int(std::min(m_semitoneSpread, float(kHighestVoteNote - kLowestVoteNote)));
    // A row has room for the notes from c - reach - 1 to c + reach + 1, but no more than the
    // voting notes there are. The default spread of 1.5 gives a reach of 1 and rows of 5.
    m_voteWidth = std::min(2 * reach + 3, kHighestVoteNote - kLowestVoteNote + 1);
    m_voteFirst.fill(0, int(m_maxLag));
    m_voteCount.fill(0, int(m_maxLag));
    m_voteWeights.fill(0.0f, int(m_maxLag) * m_voteWidth);
    for (unsigned q = m_minLag; q < m_maxLag; ++q) {
        const float h = dsp::hzToMidi(m_sampleRate / float(q));
        const int c = int(std::floor(h + 0.5f));
        const int first = std::max(c - reach - 1, kLowestVoteNote);
        const int last = std::min(c + reach + 1, kHighestVoteNote);
        m_voteFirst[int(q)] = first;
        // A lag whose notes all fall outside the voting range gets a count of 0 and casts no vote.
        m_voteCount[int(q)] = std::max(last - first + 1, 0);
        for (int note = first; note <= last; ++note) {
            // The weight is a raised cosine, 1 on the lag's own pitch and 0 from one spread away.
            // With a spread of 1.5 and a lag exactly on note 60, note 60 gets 1, notes 59 and 61
            // get 0.25, and notes 58 and 62 get 0.
            const float distance = std::min(std::fabs(h - float(note)) / m_semitoneSpread, 1.0f);
            m_voteWeights[int(q) * m_voteWidth + note - first] = (std::cos(distance * kDetectorPi) + 1.0f) / 2.0f;
        }
    }
}

int CPitchDetector::searchSemitone(int division)
{
    computeCepstrum(division);
    m_semitoneEnergy.fill(0.0f);
    // The shortest lag rises with the division. At 44100 Hz division 8 starts at lag 64, about
    // note 77, instead of lag 28.
    for (unsigned q = std::max(m_minLag, unsigned(8 * division)); q < m_maxLag; ++q) {
        const float *weights = m_voteWeights.constData() + int(q) * m_voteWidth;
        const int first = m_voteFirst[int(q)];
        for (int i = 0; i < m_voteCount[int(q)]; ++i)
            m_semitoneEnergy[size_t(first + i)] += weights[i] * m_cepstrum[int(q)];
    }

    // If no score is above zero, p stays 0; checkPeriod() passes it through and accept() refuses
    // it.
    int p = 0;
    float best = 0.0f;
    for (int note = kFirstPeakNote; note <= kLastPeakNote; ++note) {
        const float s = score(note);
        if (s > best) {
            best = s;
            p = note;
        }
    }
    if (p < kLowestRatioNote || p > kHighestRatioNote)
        return p;
    const int up = p + Music::SemitonesPerOctave;
    const float sp = score(p);
    const float su = score(up);
    const float rp = peakRatioOf(p);
    const float ru = peakRatioOf(up);
    // The octave above may win with a lower score if its peak stands out enough. With sp = 10 and
    // rp = 8, scores and ratios of su = 4.5 and ru = 2.5 pass the first test, being above 4 and 2.
    if ((su > 0.4f * sp && ru > 0.25f * rp) || (su > 0.35f * sp && ru > 0.75f * rp)
        || (ru > rp && su > 0.2f * sp))
        return up;
    return p;
}

int CPitchDetector::checkPeriod(int p)
{
    m_periodicDip = 1.0f;
    m_periodicLag = 0.0f;
    if (p < kFirstPeakNote || p > kLastPeakNote)
        return p;
    const float lag = m_sampleRate / dsp::midiToHz(float(p));
    const float reach = std::pow(2.0f, kPeriodReach / float(Music::SemitonesPerOctave));
    float dips[std::size(kPeriodRatios)];
    float lags[std::size(kPeriodRatios)];
    // Starting at 1 means a dip above 1.02 cannot win. If none qualifies, the cepstral note is
    // returned with m_periodicDip still 1, which accept() refuses.
    float deepest = 1.0f;
    for (size_t i = 0; i < std::size(kPeriodRatios); ++i) {
        // The ratios are of frequency, so the lag is divided by them: for a lag of 200, ratio 0.5
        // looks near 400 and ratio 2 near 100.
        const float candidate = lag / kPeriodRatios[i];
        const float note = dsp::hzToMidi(m_sampleRate / candidate);
        dips[i] = 1.0f;
        lags[i] = 0.0f;
        // Candidates outside the peak notes keep lag 0, which bars them from the choice below.
        if (note < float(kFirstPeakNote) - kPeriodReach || note > float(kLastPeakNote) + kPeriodReach)
            continue;
        dips[i] = m_periodicity.dip(candidate / reach, candidate * reach, &lags[i]);
        deepest = std::min(deepest, dips[i]);
    }
    // Runs from the highest ratio down, so the highest note within the tolerance wins.
    for (size_t i = std::size(kPeriodRatios); i-- > 0;) {
        if (lags[i] > 0.0f && dips[i] <= deepest + kDipTolerance) {
            // A long lag repeats wherever it holds a multiple of a short
            // period: a note an octave or more below the frame's shortest
            // clear period gives way to that period.
            if (lags[i] > kFarBelow * m_shortestLag && m_shortestDip < kClearlyPeriodic) {
                m_periodicDip = m_shortestDip;
                m_periodicLag = m_shortestLag;
                return int(std::floor(dsp::hzToMidi(m_sampleRate / m_shortestLag) + 0.5f));
            }
            m_periodicDip = dips[i];
            m_periodicLag = lags[i];
            return int(std::floor(dsp::hzToMidi(m_sampleRate / lags[i]) + 0.5f));
        }
    }
    return p;
}

// On success this replaces the note, dip, lag, ratios and rule of the refused attempt, so the
// getters describe the answer given. The ratios come from that attempt's votes and are not tested
// here.
bool CPitchDetector::answerByPeriod(int division)
{
    if (m_shortestLag <= 0.0f || m_shortestDip >= kClearlyPeriodic)
        return false;
    const int p = int(std::floor(dsp::hzToMidi(m_sampleRate / m_shortestLag) + 0.5f));
    // Notes above 70 are refused at division 8, as accept() does.
    if (p < kFirstPeakNote || p > kLastPeakNote || (p > kMiddleBandTop && division > kLargestDivision - 1))
        return false;
    m_note = p;
    m_periodicDip = m_shortestDip;
    m_periodicLag = m_shortestLag;
    m_peakRatio = peakRatioOf(p);
    m_neighbourRatio = neighbourRatioOf(p);
    m_bandRatio = bandRatioOf(p);
    m_acceptRule = p <= kLowBandTop ? LowBand : p <= kMiddleBandTop ? MiddleBand : HighBand;
    return true;
}

// Reads the curve of the last measured frame, so ask before the next detectPitch().
float CPitchDetector::periodPitch() const
{
    if (m_note <= 0 || m_periodicLag <= 0.0f || m_periodicDip >= kClearlyPeriodic)
        return 0.0f;
    return dsp::hzToMidi(m_sampleRate / m_periodicity.centredLag(m_periodicLag));
}

float CPitchDetector::rangeWeight(int n) const
{
    const int low = int(m_lowestNote);
    const int high = int(m_highestNote);
    if (n >= low && n <= high)
        return 1.0f;
    const int distance = n < low ? high - n : n - low;
    if (distance >= 13)
        return 6.0f / float(distance);
    if (distance >= 1)
        return 1.0f - float(distance) / 24.0f;
    return 1.0f;
}

// Rates a note by its own and its neighbours' energy less that of the notes two and three away.
// Equal energy E throughout gives E times the range weight; a lone peak of E gives about 1.43 E.
// The note must lie from 3 to 124 to stay inside the array.
float CPitchDetector::score(int n) const
{
    const float centre = (energy(n - 1) + 1.5f * energy(n) + energy(n + 1)) / 3.5f;
    const float around = (energy(n - 3) + energy(n - 2) + energy(n + 2) + energy(n + 3)) / 4.0f;
    return rangeWeight(n) * (centre + energy(n) - around);
}

// Compares a note with the ten notes four to eight semitones away, which leaves out its own spread
// of votes. The bounds keep p - 8 and p + 8 inside the 128 energies; the -1 outside them fails
// each ratio test in accept().
float CPitchDetector::peakRatioOf(int p) const
{
    if (p < kLowestRatioNote || p > kHighestRatioNote)
        return -1.0f;
    float background = 0.0f;
    for (int i = 4; i <= 8; ++i)
        background += energy(p - i) + energy(p + i);
    return energy(p) / (background / 10.0f);
}

float CPitchDetector::neighbourRatioOf(int p) const
{
    if (p < kLowestRatioNote || p > kHighestRatioNote)
        return -1.0f;
    return energy(p) / ((energy(p - 3) + energy(p - 2) + energy(p + 2) + energy(p + 3)) / 4.0f);
}

// Weighs the three notes around p against notes far from them: 45 against 76 to 85, 60 against
// both ends, and 75 against 34 to 43.
float CPitchDetector::bandRatioOf(int p) const
{
    if (p < kLowestRatioNote || p > kHighestRatioNote)
        return -1.0f;
    float reference = 0.0f;
    const auto addRange = [this, &reference](int from, int to) {
        for (int i = from; i <= to; ++i)
            reference += energy(i);
    };
    if (p <= 49) {
        addRange(76, 85);
    } else if (p <= 70) {
        addRange(32, 37);
        addRange(82, 87);
    } else {
        addRange(34, 43);
    }
    return ((energy(p - 1) + energy(p) + energy(p + 1)) / 3.0f) / (reference / 12.0f);
}

// Expects the ratios and the dip to belong to p already. An out-of-range note returns before
// m_acceptRule is touched, so that still shows the earlier state.
bool CPitchDetector::accept(int p, int division)
{
    if (p < kFirstPeakNote || p > kLastPeakNote)
        return false;
    // A frame that does not repeat at the note's period at all holds no
    // note, whatever peaks its cepstrum shows.
    if (m_periodicDip > kAperiodic) {
        m_acceptRule = Testing;
        return false;
    }
    const float r1 = m_peakRatio;
    const float r2 = m_neighbourRatio;
    const float r3 = m_bandRatio;
    // Clear repetition stands in for strong ratios: a dip of 0.1 with a peak ratio of 1.6 is
    // accepted at note 60, where the ratios alone would need far more.
    const bool periodic = m_periodicDip < kClearlyPeriodic && r1 > kLeastPeriodicPeakRatio;
    bool accepted = false;
    int rule = Testing;
    if (p <= kLowBandTop) {
        rule = LowBand;
        accepted = r2 > 6.0f || ((r2 > 3.0f || r1 > 6.0f) && r3 > 8.0f) || (r1 > 4.0f && r2 > 2.0f)
            || r1 > 12.0f || (r3 > 20.0f && (r1 > 3.0f || r2 > 3.0f)) || periodic;
    } else if (p <= kMiddleBandTop) {
        rule = MiddleBand;
        accepted = r1 > 6.0f || (r1 > 4.0f && r2 > 2.0f) || (r1 > 2.0f && r2 > 4.0f) || periodic;
    } else {
        rule = HighBand;
        // High notes are not believed at division 8, however strong their ratios or periodicity.
        accepted = division <= 7
            && (r1 > 8.0f || (r1 > 4.0f && (r2 > 2.0f || r3 > 12.0f)) || (r1 > 3.0f && r2 > 4.0f && r3 > 8.0f)
                || periodic);
    }
    m_acceptRule = accepted ? rule : Testing;
    return accepted;
}
