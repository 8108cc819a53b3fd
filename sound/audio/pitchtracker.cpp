#include "sound/audio/pitchtracker.h"

#include "sound/audio/dsputils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTrackerHundredths = 100.0f;
constexpr int kJumpThresholdLimit = 400;
constexpr int kStabilityLimit = 800;
constexpr int kFramesLimit = 100;
constexpr int kToleranceLimit = 799;
constexpr float kTrackerMsPerSecond = 1000.0f;
// A candidate drops its first value once it holds this many.
constexpr int kCandidateTrim = 3;
// Lengths are learnt from this many commits on, and at most
// kMaxLengthHistory stay.
constexpr int kMinLengthHistory = 3;
constexpr int kMaxLengthHistory = 12;
constexpr int kReservedFrames = 64;
// Quiet frames of at least this length, and at least two, between two
// frames of the note sounding are a breath: the note is sung again.
constexpr float kBreathMs = 80.0f;
constexpr int kFewestBreathFrames = 2;
// A frame of the sounding note below this share of the note's loudest
// (6 dB down) begins a dip; a frame more than this many times the dip's
// quietest (4 dB up) within the longest dip is the note sung again.
constexpr float kDipShare = 0.5f;
constexpr float kSwellFactor = 1.6f;
constexpr float kLongestDipMs = 200.0f;
// The swell and the frames after it hold the note's pitch this long before
// the note counts as sung again: the dip before a new pitch is no repeat.
constexpr int kSwellHeldFrames = 3;
// A re-attack between two frames counts for the frame that holds it or
// the next; the note must then hold its pitch for this many frames, as
// the smoothed pitch of a new note comes a frame or two late.
constexpr int kReattackFrames = 2;
constexpr int kReattackHeldFrames = 4;

float meanWithoutFirst(const QVector<float> &values)
{
    double sum = 0.0;
    for (int i = 1; i < values.size(); ++i)
        sum += double(values[i]);
    return float(sum / double(values.size() - 1));
}

} // namespace

CPitchTracker::CPitchTracker(QObject *parent)
    : QObject(parent)
{
    m_notePitches.reserve(kReservedFrames);
    m_candidate.reserve(kReservedFrames);
    StartRecording();
}

void CPitchTracker::setInputTiming(float sampleRate, int hopLength)
{
    m_sampleRate = sampleRate;
    m_hopLength = hopLength;
}

float CPitchTracker::frameDuration() const
{
    return float(m_hopLength) * kTrackerMsPerSecond / m_sampleRate;
}

void CPitchTracker::setJumpThresholdHundredths(int value)
{
    if (value >= 0 && value < kJumpThresholdLimit)
        m_jumpThreshold = float(value) / kTrackerHundredths;
}

void CPitchTracker::setStabilityHundredths(int value)
{
    if (value >= 0 && value < kStabilityLimit)
        m_stability = float(value) / kTrackerHundredths;
}

void CPitchTracker::setMinNoteFrames(int frames)
{
    if (frames >= 0 && frames < kFramesLimit)
        m_minNoteFrames = unsigned(frames);
}

void CPitchTracker::setMinRestFrames(int frames)
{
    if (frames >= 0 && frames < kFramesLimit)
        m_minRestFrames = unsigned(frames);
}

void CPitchTracker::setFollowTuning(bool follow)
{
    m_followTuning = follow;
    m_tuningMeasured = !follow;
}

void CPitchTracker::setExpectedNoteTolerance(int hundredths)
{
    if (hundredths <= kToleranceLimit)
        m_tolerance = float(hundredths) / kTrackerHundredths;
}

void CPitchTracker::setNextExpectedNote(int midi)
{
    m_expectedNote = midi;
    m_hasExpectedNote = true;
}

void CPitchTracker::setNextExpectedNoteLength(unsigned ms, bool automatic)
{
    m_automaticLength = automatic;
    m_expectedLength = int(std::floor(float(ms) / frameDuration() + 0.5f));
}

void CPitchTracker::clearExpectedLength()
{
    m_automaticLength = false;
    m_expectedLength = 0;
}

void CPitchTracker::StartRecording()
{
    m_notePitches.clear();
    m_candidate.clear();
    m_noteHistory.clear();
    m_lengthHistory.clear();
    m_noteMean = 0.0f;
    m_currentNote = 0;
    m_gapCount = 0;
    m_notePeakLevel = 0.0f;
    m_dipFrames = 0;
    m_swellFrames = 0;
    m_reattackFrames = 0;
    m_reattackHeld = 0;
    m_removedFrames = 0;
    if (m_followTuning) {
        m_tuningMeasured = false;
        m_tuningOffset = 0.0f;
    }
    if (m_automaticLength)
        m_expectedLength = 0;
}

void CPitchTracker::pushNext(int ms, float pitch, float confidence, float level)
{
    // A pitch that is not a number counts as rejected too.
    if (pitch == kRejectedPitch || std::isnan(pitch)) {
        if (++m_gapCount > m_maxGapFrames)
            m_candidate.clear();
    } else {
        m_gapCount = 0;
        if (std::fabs(m_noteMean - pitch) > m_jumpThreshold)
            handleOffNote(pitch);
        else
            handleOnNote(pitch, level);
    }
    if (m_reattackFrames > 0)
        --m_reattackFrames;
}

void CPitchTracker::markReattack()
{
    m_reattackFrames = kReattackFrames;
}

void CPitchTracker::handleOffNote(float pitch)
{
    m_swellFrames = 0;
    m_reattackHeld = 0;
    if (m_candidate.isEmpty()) {
        m_candidate.append(pitch);
        return;
    }
    const float candidateMean = dsp::mean(m_candidate);
    if (std::fabs(pitch - candidateMean) <= m_stability) {
        m_candidate.append(pitch);
    } else if (m_candidate.size() >= kCandidateTrim
               && std::fabs(pitch - meanWithoutFirst(m_candidate)) > m_stability) {
        m_candidate.append(pitch);
    } else {
        m_candidate.clear();
        m_candidate.append(pitch);
        return;
    }
    if (m_candidate.size() >= kCandidateTrim
        && std::fabs(m_candidate.first() - meanWithoutFirst(m_candidate)) > m_stability)
        m_candidate.removeFirst();
    const unsigned held = unsigned(m_candidate.size());
    if ((pitch == 0.0f && held > m_minRestFrames) || (pitch > 1.0f && held > m_minNoteFrames))
        commit();
}

bool CPitchTracker::candidateIsBreath() const
{
    const int breathFrames = qMax(kFewestBreathFrames, int(std::ceil(kBreathMs / frameDuration())));
    return m_candidate.size() >= breathFrames
           && std::all_of(m_candidate.cbegin(), m_candidate.cend(),
                          [](float pitch) { return pitch == 0.0f; });
}

bool CPitchTracker::levelRearticulates(float level)
{
    if (m_swellFrames > 0)
        return ++m_swellFrames >= kSwellHeldFrames;
    if (m_dipFrames > 0) {
        const int longestDip = qMax(1, int(std::ceil(kLongestDipMs / frameDuration())));
        if (level > kSwellFactor * m_dipLevel) {
            m_dipFrames = 0;
            m_swellFrames = 1;
        } else if (++m_dipFrames > longestDip) {
            // No dip, a quieter note.
            m_dipFrames = 0;
            m_notePeakLevel = level;
        } else {
            m_dipLevel = std::min(m_dipLevel, level);
        }
    } else if (level < kDipShare * m_notePeakLevel) {
        m_dipFrames = 1;
        m_dipLevel = level;
    } else {
        m_notePeakLevel = std::max(m_notePeakLevel, level);
    }
    return false;
}

void CPitchTracker::handleOnNote(float pitch, float level)
{
    const bool sounding = pitch > 0.0f && m_currentNote != 0;
    if (sounding && m_reattackFrames > 0) {
        m_reattackFrames = 0;
        m_reattackHeld = 1;
    } else if (sounding && m_reattackHeld > 0) {
        ++m_reattackHeld;
    }
    // Once the note holds its pitch after the re-attack, past the frames
    // that still hold the samples before it, it is sung again.
    const bool reattacked = m_reattackHeld >= kReattackHeldFrames;
    if (sounding && (reattacked || candidateIsBreath() || levelRearticulates(level))) {
        m_candidate.fill(pitch, 1);
        commit();
        m_notePeakLevel = level;
        return;
    }
    m_notePitches.append(pitch);
    if (m_candidate.isEmpty() || std::fabs(pitch - dsp::mean(m_candidate)) >= m_stability)
        m_candidate.clear();
    if (pitch > 0.0f && m_expectedLength > 0
        && m_notePitches.size() > m_expectedLength + int(m_minNoteFrames)) {
        m_notePitches.remove(0, m_expectedLength);
        m_removedFrames += m_expectedLength;
        m_candidate.clear();
        decide();
    }
}

void CPitchTracker::commit()
{
    if (m_currentNote != 0) {
        m_noteHistory.append(m_currentNote);
        m_lengthHistory.append(m_notePitches.size() + m_removedFrames);
        if (m_automaticLength && m_lengthHistory.size() >= kMinLengthHistory)
            m_expectedLength = dsp::median(m_lengthHistory);
        if (m_lengthHistory.size() > kMaxLengthHistory) {
            m_noteHistory.removeFirst();
            m_lengthHistory.removeFirst();
        }
    }
    m_removedFrames = 0;
    m_notePeakLevel = 0.0f;
    m_dipFrames = 0;
    m_swellFrames = 0;
    m_reattackFrames = 0;
    m_reattackHeld = 0;
    // Copied element by element, so that both keep their reserved room.
    m_notePitches.resize(m_candidate.size());
    std::copy(m_candidate.cbegin(), m_candidate.cend(), m_notePitches.begin());
    m_candidate.clear();
    decide();
}

void CPitchTracker::decide()
{
    m_noteMean = dsp::mean(m_notePitches);
    if (m_noteMean < 1.0f) {
        if (m_currentNote != 0)
            emit noteChanged(m_currentNote, false);
        m_currentNote = 0;
        return;
    }
    const int n = int(std::floor(m_tuningOffset + m_noteMean + 0.5f));
    if (n == m_currentNote) {
        emit noteChanged(n, false);
        emit noteChanged(n, true);
        return;
    }
    if (m_currentNote != 0)
        emit noteChanged(m_currentNote, false);
    m_currentNote = n;
    emit noteChanged(n, true);
    if (m_followTuning && !m_tuningMeasured) {
        m_tuningOffset = m_noteMean - float(n);
        m_tuningMeasured = true;
        emit pitchTuningOffsetUpdated(m_tuningOffset);
    }
}
