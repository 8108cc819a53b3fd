/*
 * Plays Ogg Opus data from a seekable device through opusfile, which reads it by way of three
 * callbacks. open measures the stream and sets the format before applyRange works out the play
 * range. readFrame then hands out single stereo frames from m_buffer and decodes again once
 * m_bufferIndex reaches m_bufferFrames. rewind has to drop that buffer together with the seek, as
 * both describe the same place in the stream.
 */
#include "sound/media/opussource.h"

#include "core/base/taskresult.h"
#include "sound/media/deviceio.h"

#include <opusfile.h>

namespace {

constexpr quint32 opusOpusRate = 48000;
constexpr int opusAllRead = 100;

int opusReadCallback(void *device, unsigned char *buffer, int size)
{
    return int(deviceRead(static_cast<QIODevice *>(device), buffer, size));
}

int opusSeekCallback(void *device, opus_int64 offset, int whence)
{
    return deviceSeek(static_cast<QIODevice *>(device), offset, whence);
}

opus_int64 opusTellCallback(void *device)
{
    return deviceTell(static_cast<QIODevice *>(device));
}

} // namespace

TOpusSource::TOpusSource(QIODevice *device, QObject *parent) : TPcmSource(device, pkOggOpus, parent)
{
}

TOpusSource::~TOpusSource()
{
    detachReader();
    // No close callback was registered, so this frees the decoder and leaves the device open. A
    // null handle is accepted.
    op_free(m_opusFile);
}

bool TOpusSource::open(TTaskResult &result)
{
    const auto fail = [&result](const QString &message) {
        return result.setError(message, TTaskResult::GeneralError, QString());
    };
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return fail(tr("Unable to open ogg source for reading."));
    if (device->isSequential())
        return fail(tr("OggVorbis: Sequential devices are supported, but cannot get length."));
    op_free(m_opusFile);
    const OpusFileCallbacks callbacks = {opusReadCallback, opusSeekCallback, opusTellCallback, nullptr};
    int error = 0;
    m_opusFile = op_open_callbacks(device.data(), &callbacks, nullptr, 0, &error);
    if (!m_opusFile)
        return fail(tr("Input does not appear to be a valid Opus file;  error %1.").arg(error));
    // Buffer, format, length and position must all stand before applyRange, which converts
    // milliseconds with samplingRate and may already rewind and read frames to find a zero
    // crossing.
    m_bufferFrames = m_bufferIndex = 0;
    channels = outputChannels;
    samplingRate = opusOpusRate;
    frame.fill(0.0F, channels);
    // Link -1 asks for the total of all links in the stream; a negative total is an error code.
    const ogg_int64_t total = op_pcm_total(m_opusFile, -1);
    if (total <= 0)
        return fail(tr("Opus: Unable to get total length;  error %1.").arg(total));
    frameCount = total;
    position = 0;
    return applyRange(result);
}

bool TOpusSource::readFrame(TTaskResult &result)
{
    frame.fill(0.0F);
    if (endFrame != 0 && position > endFrame) {
        emit readProgress(opusAllRead);
        return result.setError(QString(), TTaskResult::EndOfSoundData, QString());
    }
    if (!m_opusFile)
        return result.setError(QString(), TTaskResult::EndOfSoundData, QString());
    if (m_bufferIndex >= m_bufferFrames) {
        // The size passed counts floats, the result counts frames: 11520 floats hold at most 5760
        // frames. On an error the buffer stays used up, so the next call tries to decode again.
        const int read = op_read_float_stereo(m_opusFile, m_buffer.data(), bufferSamples);
        if (read == 0)
            return result.setError(QString(), TTaskResult::EndOfSoundData, QString());
        if (read < 0)
            return result.setError(tr("OPUS: error: %1.").arg(read), TTaskResult::GeneralError,
                                   QString());
        m_bufferFrames = read;
        m_bufferIndex = 0;
    }
    frame[0] = m_buffer[size_t(m_bufferIndex) * outputChannels];
    frame[1] = m_buffer[size_t(m_bufferIndex) * outputChannels + 1];
    ++m_bufferIndex;
    advancePosition();
    return true;
}

bool TOpusSource::rewind(TTaskResult &result)
{
    if (device && device->isSequential())
        return skipToStart(result);
    result.clear();
    if (position == startFrame)
        return true;
    // A failed seek returns before the buffer and position change.
    const int sought = m_opusFile ? op_pcm_seek(m_opusFile, startFrame) : OP_EINVAL;
    if (sought != 0)
        return result.setError(tr("OPUS: Unable to seek to start position.  Error %1.").arg(sought),
                               TTaskResult::GeneralError, QString());
    // The packet in hand lies before the new position.
    m_bufferFrames = m_bufferIndex = 0;
    position = startFrame;
    return true;
}
