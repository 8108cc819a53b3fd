#include "sound/audio/waverecorder.h"

#include "sound/audio/waveinput.h"
#include "sound/media/rawsource.h"

namespace {

// Full scale of the recorded 16-bit samples.
constexpr float sampleFullScale = 32768.0F;
constexpr int monoChannels = 1;

} // namespace

void TWaveRecorder::attach(TWaveInput *input)
{
    detach();
    m_input = input;
    if (input)
        m_connection = connect(input, &TWaveInput::bufferIn, this, &TWaveRecorder::takeBuffer);
}

void TWaveRecorder::detach()
{
    disconnect(m_connection);
    m_input = nullptr;
}

void TWaveRecorder::clear()
{
    m_samples.clear();
    m_sampleRate = 0;
}

TMediaSource *TWaveRecorder::source()
{
    QVector<float> samples;
    samples.reserve(m_samples.size());
    for (const qint16 sample : qAsConst(m_samples))
        samples.append(float(sample) / sampleFullScale);
    return new TRawSource(samples, m_sampleRate, monoChannels, this);
}

void TWaveRecorder::takeBuffer(const TWaveMono &buffer)
{
    if (!m_enabled)
        return;
    m_sampleRate = buffer.sampleRate;
    m_samples += buffer.samples;
}
