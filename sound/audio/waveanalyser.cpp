/*
 * Regroups sample buffers of whatever size into hops, slides each full hop into the longer frame
 * and analyses that frame once enough samples have come in. Level and pitch are measured for each
 * frame, then the mode decides whether claps or notes are followed up. recordingStarted has to
 * come first with a rate above 0, since it resets the counters and tells the helpers the rate;
 * until then samples are dropped. The count of samples received is the only clock, so reported
 * times don't depend on when buffers arrive.
 */
#include "sound/audio/waveanalyser.h"

#include "sound/audio/pitchrefiner.h"
#include "sound/audio/pitchtracker.h"
#include "sound/audio/waveinput.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStartLevelDb = -60.0f;
// The level of a silent frame: one step of 16-bit samples.
constexpr float kFloorLevel = 1.0f / 32767.0f;
constexpr float kDecibelsPerDecade = 20.0f;
// Maps -32768 to exactly -1 and 32767 to just under 1.
constexpr float kSampleScale = 1.0f / 32768.0f;
constexpr double kAnalyserMsPerSecond = 1000.0;
constexpr int kOptionHundredths = 100;
constexpr int kSmootherLimitLow = 1;
constexpr int kSmootherLimitHigh = 19;
constexpr int kMaxSpreadLimit = 1199;

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

TWaveAnalyser::TWaveAnalyser(QObject *parent)
    : QObject(parent)
    , m_levelState(kStartLevelDb)
    , m_refiner(new CPitchRefiner(this))
    , m_tracker(new CPitchTracker(this))
{
    // The signals name this type in their parameters, and queued connections look parameter types
    // up by name.
    qRegisterMetaType<Float32>("Float32");
    // Gives the frame and the hop buffer their first size; both are empty until this call.
    setFrameSizes(kDefaultFrameLength, kDefaultHopLength);
    connect(m_tracker, &CPitchTracker::noteChanged, this, &TWaveAnalyser::noteChanged);
}

void TWaveAnalyser::attachInput(TWaveInput *input)
{
    // Detaching comes first even when the same input is attached again; otherwise its signals
    // would be connected twice and each buffer analysed twice.
    detachInput(m_input);
    m_input = input;
    if (!input)
        return;
    connect(input, &TWaveInput::recordingStarted, this,
            qOverload<uint>(&TWaveAnalyser::recordingStarted));
    connect(input, &TWaveInput::recordingStopped, this, &TWaveAnalyser::recordingStopped);
    connect(input, &TWaveInput::bufferIn, this, &TWaveAnalyser::bufferIn);
}

TWaveInput *TWaveAnalyser::input() const
{
    return m_input;
}

void TWaveAnalyser::detachInput(TWaveInput *input)
{
    // Analysis ends even when input is null, and it stays off until the next recordingStarted.
    m_running = false;
    if (!input)
        return;
    disconnect(input, &TWaveInput::recordingStarted, this,
               qOverload<uint>(&TWaveAnalyser::recordingStarted));
    disconnect(input, &TWaveInput::recordingStopped, this, &TWaveAnalyser::recordingStopped);
    disconnect(input, &TWaveInput::bufferIn, this, &TWaveAnalyser::bufferIn);
    if (input == m_input)
        m_input = nullptr;
}

void TWaveAnalyser::setExpectedNote(int midiNumber, int lengthMs)
{
    m_expectedNote = midiNumber;
    m_expectedLengthMs = lengthMs;
    m_tracker->setNextExpectedNote(midiNumber);
    // A negative length counts as 0; converted to unsigned directly, -1 would become a huge
    // length.
    m_tracker->setNextExpectedNoteLength(unsigned(std::max(lengthMs, 0)));
}

void TWaveAnalyser::setExpectedNoteLength(bool hasLength, int lengthMs, bool automatic)
{
    if (hasLength)
        m_tracker->setNextExpectedNoteLength(unsigned(std::max(lengthMs, 0)), automatic);
    else
        m_tracker->clearExpectedLength();
}

void TWaveAnalyser::setNoteRange(int lowMidi, int highMidi)
{
    // A negative bound leaves the detector's present range in force.
    if (lowMidi >= 0 && highMidi >= 0)
        m_detector.setNoteRange(unsigned(lowMidi), unsigned(highMidi));
}

void TWaveAnalyser::setFrameSizes(unsigned frameLength, unsigned hopLength)
{
    // A hop partly filled under the old sizes must not go on under the new ones. The analysis does
    // not resume by itself; it needs another recordingStarted.
    if (m_running)
        recordingStopped();
    m_frameLength = std::max(frameLength, 1u);
    // With a hop of 0 analyseSamples would take no samples in each round and never finish.
    m_hopLength = std::max(hopLength, 1u);
    m_frame.setCapacity(int(m_frameLength));
    m_hopBuffer.fill(0.0f, int(m_hopLength));
    m_hopFill = 0;
    m_samplesReceived = 0;
}

void TWaveAnalyser::applyOptions(const TWaveAnalysisOptions &options)
{
    m_detector.useDifference = options.useDifference;
    m_detector.useWindow = options.useWindow;
    m_detector.setSpreadHundredths(options.spread);
    m_detector.doubleDivision = options.doubleDivision;
    m_detector.setInitialDivision(options.initialDivision);
    m_useRefiner = options.useRefiner;
    m_useSmoother = options.useSmoother;
    // A smoother option outside its limits is ignored rather than clamped, so the value set before
    // stays.
    if (inRange(options.silenceLimit, kSmootherLimitLow, kSmootherLimitHigh))
        m_smoother.silenceLimit = unsigned(options.silenceLimit);
    if (inRange(options.pendingLimit, kSmootherLimitLow, kSmootherLimitHigh))
        m_smoother.pendingLimit = unsigned(options.pendingLimit);
    if (inRange(options.rejectLimit, kSmootherLimitLow, kSmootherLimitHigh))
        m_smoother.rejectLimit = unsigned(options.rejectLimit);
    if (inRange(options.maxSpread, 0, kMaxSpreadLimit))
        m_smoother.maxSpread = float(options.maxSpread) / float(kOptionHundredths);
    m_tracker->setJumpThresholdHundredths(options.jumpThreshold);
    m_tracker->setStabilityHundredths(options.stability);
    m_tracker->setMinNoteFrames(options.minNoteFrames);
    m_tracker->setMinRestFrames(options.minRestFrames);
    m_tracker->setFollowTuning(options.followTuning);
}

// Reads the values in force, so an option that applyOptions ignored comes back as the earlier
// value.
TWaveAnalysisOptions TWaveAnalyser::readOptions() const
{
    TWaveAnalysisOptions options;
    options.useDifference = m_detector.useDifference;
    options.useWindow = m_detector.useWindow;
    options.spread = m_detector.spreadHundredths();
    options.doubleDivision = m_detector.doubleDivision;
    options.initialDivision = m_detector.initialDivision();
    options.useRefiner = m_useRefiner;
    options.useSmoother = m_useSmoother;
    options.silenceLimit = qint32(m_smoother.silenceLimit);
    options.pendingLimit = qint32(m_smoother.pendingLimit);
    options.rejectLimit = qint32(m_smoother.rejectLimit);
    options.maxSpread = qint32(m_smoother.maxSpread * float(kOptionHundredths));
    options.jumpThreshold = m_tracker->jumpThresholdHundredths();
    options.stability = m_tracker->stabilityHundredths();
    options.minNoteFrames = qint32(m_tracker->minNoteFrames());
    options.minRestFrames = qint32(m_tracker->minRestFrames());
    options.followTuning = m_tracker->followTuning();
    return options;
}

void TWaveAnalyser::recordingStarted(uint sampleRate)
{
    m_sampleRate = float(sampleRate);
    m_hopFill = 0;
    // The frame keeps its old content, but no analysis runs until m_frameLength new samples have
    // pushed all of it out.
    m_samplesReceived = 0;
    m_clapStreamEnd = 0;
    m_detector.setInputTiming(m_frameLength, m_sampleRate);
    m_clapDetector.setSampleRate(m_sampleRate);
    m_clapDetector.reset();
    m_reattacks.setSampleRate(m_sampleRate);
    m_refiner->setSampleRate(m_sampleRate);
    m_smoother.reset();
    m_tracker->StartRecording();
    m_tracker->setInputTiming(m_sampleRate, int(m_hopLength));
    // A rate of 0 leaves the analysis off, since frame times are divided by the rate.
    m_running = sampleRate > 0;
}

void TWaveAnalyser::recordingStarted(uint sampleRate, uint frameLength, uint hopLength)
{
    // The sizes come first because the other overload passes them on to the detector and the
    // tracker.
    setFrameSizes(frameLength, hopLength);
    recordingStarted(sampleRate);
}

void TWaveAnalyser::recordingStopped()
{
    m_running = false;
    // Samples of an unfinished hop are dropped, so the very end of a recording may go unanalysed.
    m_hopFill = 0;
    m_detector.clear();
    m_refiner->stop();
    m_smoother.stop();
    m_tracker->FinishRecording();
}

void TWaveAnalyser::bufferIn(const TWaveMono &buffer)
{
    if (!m_running)
        return;
    m_converted.resize(buffer.samples.size());
    std::transform(buffer.samples.cbegin(), buffer.samples.cend(), m_converted.begin(),
                   [](qint16 sample) { return float(sample) * kSampleScale; });
    analyseSamples(m_converted.constData(), m_converted.size());
}

void TWaveAnalyser::analyseSamples(const float *samples, int count)
{
    // m_running is tested in each round because a slot connected to one of the signals may stop
    // the analysis in the middle of a buffer.
    for (int i = 0; i < count && m_running;) {
        // With hops of 2048 and buffers of 3000, the first buffer fills one hop and leaves 952
        // samples waiting; the second adds 1096 to complete the next hop.
        const int taken = std::min(count - i, int(m_hopLength) - m_hopFill);
        std::copy_n(samples + i, taken, m_hopBuffer.begin() + m_hopFill);
        i += taken;
        m_hopFill += taken;
        if (m_hopFill < int(m_hopLength))
            continue;
        m_frame.slideIn(m_hopBuffer);
        // The mark is set before analyseFrame runs, so the tracker has it when this hop's pitch
        // arrives.
        if (m_mode == PitchRecognition && m_reattacks.process(m_hopBuffer.constData(), m_hopFill))
            m_tracker->markReattack();
        m_samplesReceived += quint64(m_hopFill);
        m_hopFill = 0;
        // With the default sizes the first frame is analysed after two hops, at 4096 samples, and
        // then one follows every 2048.
        if (m_samplesReceived >= m_frameLength)
            analyseFrame();
    }
}

void TWaveAnalyser::analyseFrame()
{
    // Runs in every mode, even where the note is not used, because the level is read from the
    // detector afterwards.
    const int note = m_detector.detectPitch(m_frame.values());
    // The floor keeps the logarithm finite: digital silence reads about -90.3 dB.
    const float db = kDecibelsPerDecade * std::log10(std::max(m_detector.rms(), kFloorLevel));
    // Taking the larger of the two averages makes the level rise fast and fall slowly. From -60 a
    // frame of -20 gives -56 and -22, so the level jumps to -22; a following frame of -60 gives
    // -25.8 and -58.1, so it only sinks to -25.8.
    m_levelState = std::max(m_fastWeight * db + (1.0f - m_fastWeight) * m_levelState,
                            m_slowWeight * db + (1.0f - m_slowWeight) * m_levelState);
    // A frame is dated by its middle: the first default frame at 44100 Hz is centred on sample
    // 2048, which is 46 ms. The caller has made sure that at least m_frameLength samples came in,
    // so the difference can't wrap below zero.
    const quint64 centre = m_samplesReceived - m_frameLength / 2;
    const int ms = int(double(centre) * kAnalyserMsPerSecond / double(m_sampleRate));
    emit soundDetected(ms, db, m_levelState);
    if (m_mode == ClapRecognition)
        analyseClaps();
    else if (m_mode == PitchRecognition)
        analysePitch(ms, note);
}

void TWaveAnalyser::analyseClaps()
{
    // The detector sees every sample once: the whole frame when its stream
    // starts, then the new hop of each frame that follows on.
    const QVector<float> &frame = m_frame.values();
    // If the mode was changed for a while, the stream end lags by more than one hop, and the
    // detector starts afresh instead of joining samples that were never neighbours.
    if (m_clapStreamEnd > 0 && m_clapStreamEnd + m_hopLength == m_samplesReceived) {
        m_clapDetector.process(frame.constData() + (frame.size() - int(m_hopLength)), int(m_hopLength));
    } else {
        // The reset is given the number of the frame's first sample in the recording, 0 for a
        // first frame of 4096 samples out of 4096 received.
        m_clapDetector.reset(qint64(m_samplesReceived - m_frameLength));
        m_clapDetector.process(frame);
    }
    m_clapStreamEnd = m_samplesReceived;
    int ms = 0;
    float strength = 0.0f;
    // nextOnset is asked once, so a frame reports at most one clap.
    if (m_clapDetector.nextOnset(ms, strength))
        emit clapEvent(ms, strength);
}

void TWaveAnalyser::analysePitch(int ms, int note)
{
    float pitch = float(note);
    if (m_useRefiner) {
        // A clearly repeating frame gives its period more precisely than
        // the band-passed wave's crossings.
        const float periodPitch = m_detector.periodPitch();
        pitch = periodPitch > 0.0f ? periodPitch : m_refiner->refine(m_frame.values(), note);
    }
    if (pitch > 0.0f) {
        // Rounds halves up: 69.4 is reported as 69 with 0.4, and 69.5 as 70 with -0.5.
        const int nearest = int(std::floor(pitch + 0.5f));
        emit pitchDetected(ms, nearest, pitch - float(nearest),
                           0.5f * m_detector.neighbourRatio() + m_detector.peakRatio());
    }
    // Smoothing comes after pitchDetected, so listeners to that signal get the unsmoothed pitch
    // and only the tracker gets the smoothed one.
    if (m_useSmoother)
        pitch = m_smoother.process(pitch);
    // Frames without a pitch are pushed too, so the tracker sees silences as well as notes.
    m_tracker->pushNext(ms, pitch, m_detector.peakRatio(), m_detector.rms());
}
