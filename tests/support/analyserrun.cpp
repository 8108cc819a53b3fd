/*
 * Feeds test samples to a wave analyser through a scripted input and collects what it reports. The
 * constructor wires the analyser's signals to lists that play() fills as the buffers go in. The
 * lists are not emptied between plays, so results of a second play() follow those of the first.
 */
#include "analyserrun.h"

#include "scriptedwaveinput.h"

#include "sound/audio/waveanalyser.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullScale = 32767.0f;

} // namespace

AnalyserRun::AnalyserRun()
    : m_input(std::make_unique<ScriptedWaveInput>())
    , m_analyser(std::make_unique<TWaveAnalyser>())
{
    m_analyser->attachInput(m_input.get());
    QObject::connect(m_analyser.get(), &TWaveAnalyser::soundDetected, m_analyser.get(),
                     [this](int ms, float, float) { frames.append({ms, 0.0f}); });
    // Completes the frame soundDetected appended last, so a pitch needs a frame before it; a frame
    // without one keeps 0.
    QObject::connect(m_analyser.get(), &TWaveAnalyser::pitchDetected, m_analyser.get(),
                     [this](int, int midi, float deviation, float) { frames.last().pitch = float(midi) + deviation; });
    // A note change carries no time of its own and takes the latest frame's, or 0 before the
    // first.
    QObject::connect(m_analyser.get(), &TWaveAnalyser::noteChanged, m_analyser.get(), [this](int midi, bool on) {
        notes.append({frames.isEmpty() ? 0 : frames.last().ms, midi, on});
    });
    QObject::connect(m_analyser.get(), &TWaveAnalyser::clapEvent, m_analyser.get(),
                     [this](int ms, float strength) { claps.append({ms, strength}); });
}

AnalyserRun::~AnalyserRun() = default;

void AnalyserRun::play(const QVector<float> &samples, int rate, int bufferSize)
{
    emit m_input->recordingStarted(uint(rate));
    TWaveMono buffer;
    buffer.sampleRate = rate;
    // bufferSize must be above zero, or start never advances. The last buffer may be shorter: 2500
    // samples by 1024 go as 1024, 1024 and 452.
    for (int start = 0; start < samples.size(); start += bufferSize) {
        const int count = std::min(bufferSize, samples.size() - start);
        buffer.samples.resize(count);
        qint16 *out = buffer.samples.data();
        for (int i = 0; i < count; ++i) {
            // The clamp keeps the cast in range: 1.0 gives 32767.5, cut to 32767.
            const float scaled = std::clamp(samples[start + i], -1.0f, 1.0f) * kFullScale;
            // Rounded half away from zero, as lround rounds, without calling
            // it: the sum is exact in double.
            out[i] = qint16(double(scaled) + std::copysign(0.5, double(scaled)));
        }
        emit m_input->bufferIn(buffer);
    }
    emit m_input->recordingStopped();
}
