#include "sound/audio/waverecorder.h"

#include "sound/audio/waveinput.h"
#include "sound/media/rawsource.h"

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
    return new TRawSource(m_samples, m_sampleRate, this);
}

void TWaveRecorder::takeBuffer(const TWaveMono &buffer)
{
    if (!m_enabled)
        return;
    m_sampleRate = buffer.sampleRate;
    m_samples += buffer.samples;
}
