/*
 * Decodes sound files with libsndfile, or MPEG-4 audio with TMpeg4Decoder, and delivers them as
 * stereo at 48000 frames per second. Data flows from the file into m_fileBlock, as stereo into
 * m_input, through the resampler or a plain copy into m_decoded, and from there frame by frame to
 * the reader. Decoding runs ahead of position, so m_producedFrames counts the output apart from
 * it. A seek must be followed by restartDecoding and only then by new values for m_producedFrames
 * and m_skipFrames. The box search at the top tells Apple Lossless from other MPEG-4 audio without
 * decoding.
 */
#include "sound/media/sndfilesource.h"

#include "core/base/taskresult.h"
#include "sound/media/deviceio.h"
#include "sound/media/mpeg4decoder.h"

#include <QIODevice>
#include <QtEndian>

#include <sndfile.h>
#include <speex/speex_resampler.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

constexpr quint32 sndOutputRate = 48000;
constexpr int sndOutputChannels = 2;
constexpr int sndBlockFrames = 16384;
constexpr int sndFileBlockFrames = 4096;
// Silence fed to the resampler after the file to bring out its last frames.
constexpr int sndTailFeedFrames = 1024;
constexpr int sndResamplerQuality = 5;
// File frames the resampler is given before a start it seeks to.
constexpr qint64 sndResamplerPreroll = 64;
constexpr int sndAllRead = 100;
constexpr int sndBoxHeaderSize = 8;
constexpr int sndLargeBoxHeaderSize = 16;
// Version and flags, then the entry count, then the first entry's size.
constexpr int sndFirstSampleEntryFormat = 12;

sf_count_t sndFileLength(void *device)
{
    return static_cast<QIODevice *>(device)->size();
}

sf_count_t sndSeekFile(sf_count_t offset, int whence, void *device)
{
    auto *io = static_cast<QIODevice *>(device);
    // libsndfile expects the new position from a seek, whereas deviceSeek reports success as 0.
    return deviceSeek(io, offset, whence) == 0 ? io->pos() : -1;
}

sf_count_t sndReadFile(void *buffer, sf_count_t count, void *device)
{
    return deviceRead(static_cast<QIODevice *>(device), buffer, count);
}

sf_count_t sndTellFile(void *device)
{
    return deviceTell(static_cast<QIODevice *>(device));
}

// The content of the first box of the type between begin and end.
bool sndFindBox(QIODevice *device, qint64 begin, qint64 end, const char *type, qint64 &contentBegin,
             qint64 &contentEnd)
{
    qint64 at = begin;
    // Walks over neighbouring boxes without entering them. A box at 100 with size 24 has its
    // content from 108 to 124, and the next box starts at 124.
    while (at + sndBoxHeaderSize <= end) {
        if (!device->seek(at))
            return false;
        const QByteArray header = device->read(sndBoxHeaderSize);
        if (header.size() < sndBoxHeaderSize)
            return false;
        qint64 size = qFromBigEndian<quint32>(header.constData());
        qint64 headerSize = sndBoxHeaderSize;
        // Size 1 means that the real size follows the type as 64 bits, which makes the header 16
        // bytes long.
        if (size == 1) {
            const QByteArray large = device->read(sndBoxHeaderSize);
            if (large.size() < sndBoxHeaderSize)
                return false;
            size = qint64(qFromBigEndian<quint64>(large.constData()));
            headerSize = sndLargeBoxHeaderSize;
        } else if (size == 0) {
            // Size 0 means that the box runs to the end of the enclosing range.
            size = end - at;
        }
        // A size below the header would stall the walk or send it backwards. This also catches
        // 64-bit sizes that turn negative in qint64, and comparing with end - at avoids an
        // overflowing sum.
        if (size < headerSize || size > end - at)
            return false;
        if (header.mid(4, 4) == type) {
            contentBegin = at + headerSize;
            contentEnd = at + size;
            return true;
        }
        at += size;
    }
    return false;
}

// Whether the first sample entry of a track's description is 'alac'.
bool sndTrackIsAppleLossless(QIODevice *device, qint64 begin, qint64 end)
{
    for (const char *type : {"mdia", "minf", "stbl", "stsd"}) {
        // The limits go in by value and come back by reference, so each round narrows the range to
        // the content of the box just found.
        if (!sndFindBox(device, begin, end, type, begin, end))
            return false;
    }
    // The format code takes 4 bytes after the first 12, so the content needs at least 16.
    return end - begin >= sndFirstSampleEntryFormat + 4 && device->seek(begin + sndFirstSampleEntryFormat)
           && device->read(4) == "alac";
}

} // namespace

void TSndfileSource::FileCloser::operator()(SNDFILE *file) const
{
    // Ends libsndfile's use of the device but does not close the device, which it knows only
    // through callbacks.
    sf_close(file);
}

void TSndfileSource::ResamplerDestroyer::operator()(SpeexResamplerState *resampler) const
{
    speex_resampler_destroy(resampler);
}

TSndfileSource::TSndfileSource(QIODevice *device, int kind, QObject *parent)
    : TPcmSource(device, kind, parent)
{
}

TSndfileSource::~TSndfileSource()
{
    detachReader();
}

bool TSndfileSource::open(TTaskResult &result)
{
    const auto fail = [&result](const QString &message, int error) {
        return result.setError(message.arg(error), TTaskResult::GeneralError, QString());
    };
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return result.setError(tr("Decoder: Unable to open media file for reading."),
                               TTaskResult::GeneralError, QString());
    // Finding the length and rewinding both need a device that can seek.
    if (device->isSequential())
        return fail(tr("Decoder: could not open audio file.  Error: %1"), SF_ERR_UNRECOGNISED_FORMAT);
    qint64 fileFrames = 0;
    // A decoder made by an earlier open is used again, even when the kind is pkOther.
    if (m_mpeg4 || kind == pkMpeg4 || kind == pkMpeg4Lossless) {
        if (!openMpeg4(result, fileFrames))
            return false;
    } else {
        SF_INFO info{};
        if (m_file) {
            // On a repeated open the file handle is kept and only asked for its format again.
            sf_command(m_file.get(), SFC_GET_CURRENT_SF_INFO, &info, sizeof info);
        } else {
            // The empty place is the write callback, which SFM_READ does not need.
            SF_VIRTUAL_IO io = {sndFileLength, sndSeekFile, sndReadFile, nullptr, sndTellFile};
            m_file.reset(sf_open_virtual(&io, SFM_READ, &info, device.data()));
        }
        // Of what libsndfile does not know, MPEG-4 audio is still read.
        if (!m_file && (!device->seek(0) || !openMpeg4(result, fileFrames)))
            return fail(tr("Decoder: could not open audio file.  Error: %1"), sf_error(nullptr));
        // Without m_file, openMpeg4 has already filled in rate, channels and length.
        if (m_file) {
            fileSamplingRate = info.samplerate;
            m_fileChannels = info.channels;
            // SF_COUNT_MAX stands for an unknown length; as -1 it is refused further down.
            fileFrames = info.frames == SF_COUNT_MAX ? -1 : qint64(info.frames);
        }
    }
    if (fileSamplingRate <= 0 || m_fileChannels <= 0)
        return fail(tr("Decoder: Error getting format.  Error: %1"), SF_ERR_MALFORMED_FILE);
    m_resampler.reset();
    // A file already at 48000 gets no resampler, and the missing resampler later selects the plain
    // copy.
    if (quint32(fileSamplingRate) != sndOutputRate) {
        int error = 0;
        m_resampler.reset(speex_resampler_init(sndOutputChannels, spx_uint32_t(fileSamplingRate),
                                               sndOutputRate, sndResamplerQuality, &error));
        if (!m_resampler)
            return fail(tr("Decoder: Error setting format.  Error: %1"), error);
    }
    if (fileFrames < 0)
        return fail(tr("Decoder: Error getting source length.  Error: %1"),
                    m_file ? sf_error(m_file.get()) : SF_ERR_MALFORMED_FILE);
    // Counted in output frames, rounded down: 22050 file frames at 44100 become 24000.
    frameCount = fileFrames * sndOutputRate / fileSamplingRate;
    m_fileBlock.assign(size_t(sndFileBlockFrames) * size_t(m_fileChannels), 0.0F);
    // decodeBlock writes at most sndBlockFrames frames here, whatever the file's block holds.
    m_decoded.assign(size_t(sndBlockFrames) * sndOutputChannels, 0.0F);
    m_input.reserve(size_t(sndFileBlockFrames + sndTailFeedFrames) * sndOutputChannels);
    // On a repeated open the decoder may stand anywhere in the file.
    if (const int error = seekFile(0))
        return fail(tr("Decoder: Unable to seek to start position.  Error: %1."), error);
    restartDecoding();
    m_producedFrames = 0;
    position = 0;
    channels = sndOutputChannels;
    samplingRate = sndOutputRate;
    frame.fill(0.0F, channels);
    // Comes last because moving the start to a zero crossing reads frames through the complete
    // decoding chain.
    return applyRange(result);
}

// Makes the decoder on the first call and reports its format on every successful one. When it is
// tried as a fallback for libsndfile, open replaces the message set here with its own; for the
// MPEG-4 kinds the message stands.
bool TSndfileSource::openMpeg4(TTaskResult &result, qint64 &fileFrames)
{
    if (!m_mpeg4) {
        auto decoder = std::make_unique<TMpeg4Decoder>(device.data());
        int error = 0;
        switch (decoder->open(error)) {
        case TMpeg4Decoder::Opened:
            break;
        case TMpeg4Decoder::CodecMissing:
            return result.setError(
                tr("Decoder: MPEG-4 audio (AAC or Apple Lossless) cannot be decoded on this system."),
                TTaskResult::GeneralError, QString());
        case TMpeg4Decoder::Unreadable:
            return result.setError(tr("Decoder: could not open audio file.  Error: %1").arg(error),
                                   TTaskResult::GeneralError, QString());
        }
        // Kept only once it has opened, so a failed attempt leaves m_mpeg4 null and a later open
        // tries anew.
        m_mpeg4 = std::move(decoder);
    }
    fileSamplingRate = m_mpeg4->sampleRate();
    m_fileChannels = m_mpeg4->channels();
    fileFrames = m_mpeg4->frames();
    return true;
}

int TSndfileSource::seekFile(qint64 fileFrame)
{
    // An error from before the seek must not fail the blocks read after it.
    m_mpeg4Error = 0;
    if (m_mpeg4)
        return m_mpeg4->seek(fileFrame);
    if (!m_file)
        return SF_ERR_UNRECOGNISED_FORMAT;
    // The result 0 means success, so a failed seek yields at least 1 even if sf_error reports
    // nothing.
    return sf_seek(m_file.get(), fileFrame, SEEK_SET) < 0 ? std::max(sf_error(m_file.get()), 1) : 0;
}

// Forgets everything decoded so far, including frames waiting in m_input and the end-of-file mark.
// It does not move the file or set m_producedFrames; the caller does both.
void TSndfileSource::restartDecoding()
{
    if (m_resampler) {
        speex_resampler_reset_mem(m_resampler.get());
        // Leaves out the zeros the resampler would deliver first because of its filter delay. It
        // has to follow the reset, which would undo it.
        speex_resampler_skip_zeros(m_resampler.get());
    }
    m_input.clear();
    m_skipFrames = 0;
    m_fileEnded = false;
    m_decodeFrames = 0;
    m_decodeIndex = 0;
}

bool TSndfileSource::readFrame(TTaskResult &result)
{
    frame.fill(0.0F);
    // An endFrame of 0 turns this check off, and the end then comes from decodeBlock.
    if (endFrame != 0 && position > endFrame) {
        emit readProgress(sndAllRead);
        return result.setError(QString(), TTaskResult::EndOfSoundData, QString());
    }
    // A loop, because after a rewind a block may consist wholly of frames to be skipped.
    while (m_decodeIndex >= m_decodeFrames) {
        if (!decodeBlock(result))
            return false;
    }
    frame[0] = m_decoded[size_t(m_decodeIndex) * sndOutputChannels];
    frame[1] = m_decoded[size_t(m_decodeIndex) * sndOutputChannels + 1];
    ++m_decodeIndex;
    advancePosition();
    return true;
}

// Fills m_decoded with the next block. Input the resampler did not use stays in m_input for the
// block after it.
bool TSndfileSource::decodeBlock(TTaskResult &result)
{
    m_decodeIndex = 0;
    m_decodeFrames = 0;
    if (!m_file && !m_mpeg4)
        return result.setError(tr("Decoder: EOF."), TTaskResult::EndOfSoundData, QString());
    // The output stops exactly at frameCount: 40000 frames come as 16384, 16384 and 7232. After
    // that wanted is 0, nothing is decoded and the call reports the end. This limit also ends the
    // feeding of silence, which by itself would go on for ever.
    const int wanted = int(std::min<qint64>(sndBlockFrames, frameCount - m_producedFrames));
    while (m_decodeFrames < wanted) {
        if (m_input.empty() && !fillInput()) {
            // With no resampler nothing is held back, so the block simply ends short.
            if (!m_resampler)
                break;
            // Silence after the file brings out the resampler's last frames.
            m_input.assign(size_t(sndTailFeedFrames) * sndOutputChannels, 0.0F);
        }
        // Both counts go in as what is available and come back as what was used and written. The
        // two can differ from the offer, so the loop goes on until the block is full.
        auto inFrames = spx_uint32_t(m_input.size() / sndOutputChannels);
        auto outFrames = spx_uint32_t(wanted - m_decodeFrames);
        float *out = m_decoded.data() + size_t(m_decodeFrames) * sndOutputChannels;
        if (m_resampler) {
            speex_resampler_process_interleaved_float(m_resampler.get(), m_input.data(), &inFrames,
                                                      out, &outFrames);
        } else {
            inFrames = outFrames = std::min(inFrames, outFrames);
            std::copy_n(m_input.data(), size_t(inFrames) * sndOutputChannels, out);
        }
        // Removes just the frames that were used; the rest is offered again in the next round.
        m_input.erase(m_input.begin(), m_input.begin() + std::ptrdiff_t(inFrames) * sndOutputChannels);
        m_decodeFrames += int(outFrames);
    }
    m_producedFrames += m_decodeFrames;
    const int error = m_mpeg4 ? m_mpeg4Error : sf_error(m_file.get());
    // A read error carries the same code as an ordinary end and differs from it by its message.
    if (error != SF_ERR_NO_ERROR)
        return result.setError(tr("Decoder: error reading data.  Error: %1").arg(error),
                               TTaskResult::EndOfSoundData, QString());
    if (m_decodeFrames == 0)
        return result.setError(tr("Decoder: EOF."), TTaskResult::EndOfSoundData, QString());
    // Starts past the frames that only warmed up the resampler. If more are to be skipped than the
    // block holds, the index lands on its end and the remainder is taken from the next block.
    m_decodeIndex = int(std::min<qint64>(m_skipFrames, m_decodeFrames));
    m_skipFrames -= m_decodeIndex;
    return true;
}

// Reads one block of the file and turns it into stereo. It replaces the content of m_input, so it
// may be called only when that is empty.
bool TSndfileSource::fillInput()
{
    // Once the end is seen, the file is not read again until restartDecoding, even while silence
    // is being fed.
    if (m_fileEnded)
        return false;
    const qint64 read = m_mpeg4 ? m_mpeg4->read(m_fileBlock.data(), sndFileBlockFrames)
                                : sf_readf_float(m_file.get(), m_fileBlock.data(), sndFileBlockFrames);
    if (read <= 0) {
        if (m_mpeg4)
            m_mpeg4Error = int(read);
        m_fileEnded = true;
        return false;
    }
    m_input.resize(size_t(read) * sndOutputChannels);
    // Mono goes to both sides. Of more than two channels the first two are taken and the others
    // dropped.
    const int second = m_fileChannels > 1 ? 1 : 0;
    for (qint64 index = 0; index < read; ++index) {
        const float *source = m_fileBlock.data() + index * m_fileChannels;
        m_input[size_t(index) * sndOutputChannels] = source[0];
        m_input[size_t(index) * sndOutputChannels + 1] = source[second];
    }
    return true;
}

bool TSndfileSource::rewind(TTaskResult &result)
{
    if (device && device->isSequential())
        return skipToStart(result);
    result.clear();
    // Frames already waiting in m_decoded stay valid here, as nothing has been read since the
    // start.
    if (position == startFrame)
        return true;
    // The resampler starts again a little before the start, at a file frame
    // that falls on an output frame, and its first frames are dropped, so
    // that the start frame comes out as it did when read through.
    const qint64 rateStep = fileSamplingRate / std::gcd(qint64(fileSamplingRate), qint64(sndOutputRate));
    const qint64 fileFrame = startFrame * fileSamplingRate / sndOutputRate;
    // For a file at 44100 the step is 147 file frames, equal to 160 output frames. A start at
    // 48000 is file frame 44100; less 64 that is 44036, rounded down to 43953. This is output
    // frame 47840, so 160 frames are skipped.
    const qint64 restart = m_resampler ? std::max<qint64>(fileFrame - sndResamplerPreroll, 0) / rateStep * rateStep
                                       : fileFrame;
    if (const int error = seekFile(restart))
        return result.setError(tr("Decoder: Unable to seek to start position.  Error: %1.").arg(error),
                               TTaskResult::GeneralError, QString());
    restartDecoding();
    // The restart point is a multiple of the step, so this division leaves no remainder.
    m_producedFrames = m_resampler ? restart * sndOutputRate / fileSamplingRate : startFrame;
    // Must come after restartDecoding, which sets the count to 0. Without a resampler it is 0
    // anyway.
    m_skipFrames = startFrame - m_producedFrames;
    position = startFrame;
    return true;
}

// Looks through the tracks of the movie box until one is Apple Lossless. False with a cleared
// result means that none was found; false with an error means that the device could not be
// searched.
bool TSndfileSource::isAppleLossless(QIODevice *device, TTaskResult &result)
{
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return result.setError(tr("Decoder: Unable to open media file for reading."),
                               TTaskResult::GeneralError, QString());
    if (device->isSequential())
        return result.setError(tr("Decoder: could not open audio file.  Error: %1")
                                   .arg(SF_ERR_UNRECOGNISED_FORMAT),
                               TTaskResult::GeneralError, QString());
    // The boxes are read from the current position on, which must therefore be the start of the
    // data.
    const qint64 start = device->pos();
    const qint64 end = device->size();
    bool lossless = false;
    qint64 movieBegin = 0;
    qint64 movieEnd = 0;
    if (sndFindBox(device, start, end, "moov", movieBegin, movieEnd)) {
        qint64 trackBegin = 0;
        qint64 trackEnd = 0;
        qint64 at = movieBegin;
        while (!lossless && sndFindBox(device, at, movieEnd, "trak", trackBegin, trackEnd)) {
            lossless = sndTrackIsAppleLossless(device, trackBegin, trackEnd);
            // The next search begins behind the track just examined; otherwise it would find the
            // same one again.
            at = trackEnd;
        }
    }
    // The search moves the device, and detectKind relies on getting it back where it was.
    device->seek(start);
    result.clear();
    return lossless;
}

QStringList TSndfileSource::systemDecoderExtensions()
{
    // fileExtensions puts wav, ogg and opus before these, so adding one of them here would list it
    // twice.
    static const QStringList extensions = {QStringLiteral("mp3"), QStringLiteral("mp4"),
                                           QStringLiteral("m4a"), QStringLiteral("aac"),
                                           QStringLiteral("aif"), QStringLiteral("aiff"),
                                           QStringLiteral("caf")};
    return extensions;
}
