/*
 * Records an input's samples and turns them into a replay source. A start empties the ring and
 * sets its rate, buffers fill it, and the stop copies it out, oldest first, as floats.
 */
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
    if (!input)
        return;
    // The connections are kept so that detach removes exactly these and leaves other users of the
    // input connected.
    m_connections << connect(input, &TWaveInput::bufferIn, this, &TWaveRecorder::bufferIn)
                  << connect(input, &TWaveInput::recordingStarted, this,
                             &TWaveRecorder::recordingStarted)
                  << connect(input, &TWaveInput::recordingStopped, this,
                             &TWaveRecorder::recordingStopped);
}

void TWaveRecorder::detach()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_input = nullptr;
}

void TWaveRecorder::clear()
{
    dropSamples();
    delete m_source;
}

void TWaveRecorder::dropSamples()
{
    m_samples.resize(0);
    m_next = 0;
    m_kept = 0;
}

int TWaveRecorder::capacity() const
{
    // Multiplied in 64 bits and capped to what an int index can hold: 48000 Hz gives 48000 * 300 =
    // 14400000 samples.
    return int(qMin<quint64>(quint64(m_sampleRate) * kKeptSeconds, INT_MAX));
}

void TWaveRecorder::bufferIn(const TWaveMono &buffer)
{
    if (!m_enabled)
        return;
    if (m_sampleRate == 0 && buffer.sampleRate > 0)
        m_sampleRate = quint32(buffer.sampleRate);
    const int room = capacity();
    for (const qint16 sample : buffer.samples) {
        if (m_samples.size() < room) {
            m_samples.append(sample);
            continue;
        }
        if (room == 0)
            return;
        // With room for 3, samples 1 to 5 end as 4, 5, 3 with m_next at 2; the stop then reads
        // indexes 2, 0, 1 and gets 3, 4, 5.
        m_samples[m_next] = sample;
        m_next = (m_next + 1) % room;
    }
    m_kept = m_samples.size();
}

void TWaveRecorder::recordingStarted(uint sampleRate)
{
    // Also deletes the last replay source, so a pointer from source() does not outlast the next
    // start.
    clear();
    m_sampleRate = sampleRate;
}

void TWaveRecorder::recordingStopped()
{
    delete m_source;
    QVector<float> samples;
    samples.reserve(m_kept);
    for (int i = 0; i < m_kept; ++i)
        samples.append(float(m_samples.at((m_next + i) % m_kept)) / sampleFullScale);
    m_source = new TRawSource(samples, int(m_sampleRate), monoChannels, this);
}
