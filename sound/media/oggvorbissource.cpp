/*
 * Decodes Ogg Vorbis through vorbisfile, whose callbacks read, seek and tell on the source's
 * device. Opening fixes the channels, rate and length; readFrame then hands out single frames from
 * a block that decodeBlock refills once it is used up. The block's samples stay in vorbisfile's
 * memory, and m_pcmIndex and m_pcmFrames say how much of it is left. Rewinding must therefore
 * empty the block whenever it moves the decoder.
 */
#include "sound/media/oggvorbissource.h"

#include "core/base/taskresult.h"
#include "sound/media/deviceio.h"

#include <algorithm>

namespace {

constexpr int vorbisBlockFrames = 4096;
constexpr int vorbisAllRead = 100;

size_t vorbisReadCallback(void *buffer, size_t size, size_t count, void *device)
{
    return size_t(deviceRead(static_cast<QIODevice *>(device), buffer, qint64(size * count)));
}

int vorbisSeekCallback(void *device, ogg_int64_t offset, int whence)
{
    return deviceSeek(static_cast<QIODevice *>(device), offset, whence);
}

long vorbisTellCallback(void *device)
{
    return long(deviceTell(static_cast<QIODevice *>(device)));
}

} // namespace

TOggVorbisSource::TOggVorbisSource(QIODevice *device, QObject *parent)
    : TPcmSource(device, pkOggVorbis, parent)
{
}

TOggVorbisSource::~TOggVorbisSource()
{
    // The reader has to let go while the decoder state still exists; ov_clear below frees what
    // readFrame works on.
    detachReader();
    if (m_opened)
        ov_clear(&m_vorbisFile);
}

bool TOggVorbisSource::open(TTaskResult &result)
{
    const auto fail = [&result](const QString &message) {
        return result.setError(message, TTaskResult::GeneralError, QString());
    };
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return fail(tr("Unable to open ogg source for reading."));
    // The total length asked for below can only be had from a stream that seeks.
    if (device->isSequential())
        return fail(tr("OggVorbis: Sequential devices are supported, but cannot get length."));
    // Opening again would overwrite the earlier decoder state and leak its memory.
    if (m_opened) {
        ov_clear(&m_vorbisFile);
        m_opened = false;
    }
    // With no close callback, ov_clear leaves the device open, since the source does not own it.
    const ov_callbacks callbacks = {vorbisReadCallback, vorbisSeekCallback, nullptr, vorbisTellCallback};
    const int opened = ov_open_callbacks(device.data(), &m_vorbisFile, nullptr, 0, callbacks);
    // vorbisfile clears its state itself when opening fails.
    if (opened != 0)
        return fail(tr("Input does not appear to be an Ogg bitstream;  error %1.").arg(opened));
    // Set before the remaining checks, so that after a failure in one of them the destructor or
    // the next open still clears the decoder.
    m_opened = true;
    m_currentSection = 0;
    m_pcmFrames = m_pcmIndex = 0;
    // The first section decides the format of the whole sound; decodeBlock compares a new section
    // with it.
    const vorbis_info *info = ov_info(&m_vorbisFile, 0);
    if (!info)
        return fail(tr("OggVorbis: Unable to get info for section 0."));
    channels = info->channels;
    samplingRate = quint32(info->rate);
    frame.fill(0.0F, channels);
    // Section -1 asks for the frames of all chained sections together.
    const ogg_int64_t total = ov_pcm_total(&m_vorbisFile, -1);
    if (total <= 0)
        return fail(tr("OggVorbis: Unable to get total length;  error %1.").arg(total));
    frameCount = total;
    position = 0;
    return applyRange(result);
}

bool TOggVorbisSource::readFrame(TTaskResult &result)
{
    // Silence first, so a call that fails does not leave the previous frame behind.
    frame.fill(0.0F);
    // With endFrame 99, position 99 is still delivered and position 100 ends the sound; an
    // endFrame of 0 sets no limit.
    if (endFrame != 0 && position > endFrame) {
        emit readProgress(vorbisAllRead);
        return result.setError(QString(), TTaskResult::EndOfSoundData, QString());
    }
    if (!m_opened)
        return result.setError(QString(), TTaskResult::EndOfSoundData, QString());
    if (m_pcmIndex >= m_pcmFrames && !decodeBlock(result))
        return false;
    for (int channel = 0; channel < channels; ++channel)
        frame[channel] = std::clamp(m_pcm[channel][m_pcmIndex], -1.0F, 1.0F);
    ++m_pcmIndex;
    advancePosition();
    return true;
}

bool TOggVorbisSource::decodeBlock(TTaskResult &result)
{
    int section = 0;
    // May return fewer frames than asked for; m_pcm then points to one sample array per channel,
    // valid until the next decoder call.
    const long read = ov_read_float(&m_vorbisFile, &m_pcm, vorbisBlockFrames, &section);
    if (read == 0)
        return result.setError(QString(), TTaskResult::EndOfSoundData, QString());
    if (read == OV_EBADLINK)
        return result.setError(tr("OggVorbis: Corrupt bitstream section."),
                               TTaskResult::GeneralError, QString());
    if (read < 0)
        return result.setError(tr("OggVorbis error: %1.").arg(read), TTaskResult::GeneralError,
                               QString());
    m_pcmFrames = read;
    m_pcmIndex = 0;
    if (section != m_currentSection) {
        m_currentSection = section;
        const vorbis_info *info = ov_info(&m_vorbisFile, section);
        if (!info) {
            m_pcmFrames = 0;
            return result.setError(tr("OggVorbis: Invalid section %1.").arg(section),
                                   TTaskResult::GeneralError, QString());
        }
        if (info->channels != channels || quint32(info->rate) != samplingRate) {
            m_pcmFrames = 0;
            return result.setError(
                tr("OggVorbis: Section %1 has %2 channels at %3 Hz; the sound plays %4 channels at %5 Hz.")
                    .arg(section)
                    .arg(info->channels)
                    .arg(info->rate)
                    .arg(channels)
                    .arg(samplingRate),
                TTaskResult::GeneralError, QString());
        }
    }
    return true;
}

bool TOggVorbisSource::rewind(TTaskResult &result)
{
    if (device && device->isSequential())
        return skipToStart(result);
    result.clear();
    // Nothing to seek: the block in hand, if there is one, continues at this very frame.
    if (position == startFrame)
        return true;
    if (!m_opened)
        return result.setError(tr("Unable to seek to ogg start position.  Error %1.").arg(OV_EINVAL),
                               TTaskResult::GeneralError, QString());
    const int sought = ov_pcm_seek(&m_vorbisFile, startFrame);
    if (sought != 0)
        return result.setError(tr("Unable to seek to ogg start position.  Error %1.").arg(sought),
                               TTaskResult::GeneralError, QString());
    // The block in hand lies before the new position.
    m_pcmFrames = m_pcmIndex = 0;
    position = startFrame;
    return true;
}
