/*
 * Reads RIFF WAVE data one frame at a time as floats, and writes 16-bit mono files. Opening walks
 * the chunks, takes the sample layout from the format chunk and stops at the data chunk, where the
 * offset of the first sample and the frame count are fixed. Reading then fetches blocks of
 * blockAlign bytes and converts them channel by channel according to that layout, so a source has
 * to be opened before its frames are read. Rewinding turns a frame number into a byte offset with
 * the same values.
 */
#include "sound/media/wavesource.h"

#include "core/base/taskresult.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr int wavRiffHeaderSize = 8;
constexpr int wavFormTypeSize = 4;
constexpr int wavChunkHeaderSize = 8;
constexpr int wavFormatBlockSize = 16;
constexpr int wavExtensionRecordSize = 22;
constexpr int wavExtensionSizeBytes = 2;
constexpr int wavMaxChannels = 100;
constexpr int wavMaxBytesPerSample = 4;
constexpr int wavFormatPcm = 1;
constexpr int wavFormatFloat = 3;
// The format that names its encoding by a sub-format identifier in the
// extension: valid bits (2 bytes), channel mask (4), identifier (16).
constexpr int wavFormatExtensible = 0xFFFE;
constexpr int wavSubFormatOffset = 6;
constexpr int wavSubFormatTagSize = 2;
constexpr int wavAllRead = 100;
constexpr int wavMonoHeaderRest = 36;
constexpr int wavMonoBytesPerSample = 2;
constexpr int wavBitsPerMonoSample = 16;
constexpr int wavFloatBytes = 4;
constexpr int wavContainer24Bits = 24;
constexpr float wavContainer24Scale = 8388608.0F;
constexpr double wavEightBitOffset = 127.0;
constexpr double wavSixteenBitScale = 1.0 / 32768.0;
constexpr double wavTwentyFourBitScale = 1.0 / 8388608.0;
constexpr double wavThirtyTwoBitScale = 1.0 / 2147483648.0;
constexpr float wavMonoWavScale = 32767.0F;

quint32 wavLe32(const char *bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

quint16 wavLe16(const char *bytes)
{
    return qFromLittleEndian<quint16>(bytes);
}

// The format tag that an extensible format's sub-format identifier stands
// for (the tag followed by the fixed tail of the standard identifiers), or
// the extensible tag itself for an identifier of another family.
int wavSubFormatTag(const QByteArray &extension)
{
    // The length is given explicitly because the tail contains zero bytes, the first of which
    // would otherwise end the string.
    static const QByteArray standardTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    if (extension.size() < wavExtensionRecordSize
        || extension.mid(wavSubFormatOffset + wavSubFormatTagSize) != standardTail)
        return wavFormatExtensible;
    return wavLe16(extension.constData() + wavSubFormatOffset);
}

// Reinterprets the bits rather than converting the number: 0x3F800000 becomes 1.0. Copying the
// bytes avoids reading an integer through a float pointer, which C++ leaves undefined.
float wavFloatOf(quint32 word)
{
    float value = 0.0F;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

QByteArray wavLe32Bytes(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray wavLe16Bytes(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

TWaveSource::TWaveSource(QIODevice *device, QObject *parent) : TPcmSource(device, pkWav, parent)
{
    // A provisional size from the default layout; readFormat replaces it with the header's value.
    blockAlign = channels * bytesPerSample;
}

TWaveSource::~TWaveSource()
{
    detachReader();
}

bool TWaveSource::open(TTaskResult &result)
{
    const auto fail = [&result](const QString &message) {
        return result.setError(message, TTaskResult::GeneralError, QString());
    };
    // A device that is already open has to stand at its first byte, since the header is read from
    // the current position while the chunk walk seeks to offsets counted from 0.
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return fail(tr("Unable to open wav source for reading."));
    const QByteArray riff = device->read(wavRiffHeaderSize);
    if (riff.size() < wavRiffHeaderSize)
        return fail(tr("Unable to read wav RIFF header."));
    const qint64 riffLength = wavLe32(riff.constData() + 4);
    if (!riff.startsWith("RIFF") || device->size() < riffLength)
        return fail(tr("Invalid wav RIFF header id or length."));
    const QByteArray form = device->read(wavFormTypeSize);
    if (form.size() < wavFormTypeSize)
        return fail(tr("Unable to read wav format header."));
    if (form != "WAVE")
        return fail(tr("Invalid wav WAV header id ") + QString::fromLatin1(form.constData(), int(qstrnlen(form.constData(), wavFormTypeSize))));

    qint64 remaining = riffLength;
    qint64 offset = 0;
    // The form type counts as the chunk before the first one, so the first step is 4 + 0 + 8 = 12
    // bytes, just past the RIFF header and "WAVE".
    qint64 previousLength = wavFormTypeSize;
    bool formatRead = false;
    while (true) {
        // A chunk of odd length is followed by a pad byte.
        const qint64 step = previousLength + (previousLength & 1) + wavChunkHeaderSize;
        // Holds the bytes of the RIFF data that follow the chunk header at offset. With a RIFF
        // length of 2036 it is 2024 at offset 12; a format chunk of 16 bytes then makes the step
        // 24, giving offset 36 and 2000 bytes left for the samples.
        remaining -= step;
        if (remaining < wavChunkHeaderSize)
            return fail(tr("Unable to find the wav 'data' sub header."));
        offset += step;
        // Seeking to an absolute offset makes the walk independent of how much of the previous
        // chunk was read.
        if (!device->seek(offset))
            return fail(tr("Unable to reposition to wav sub header at offset %1.").arg(offset));
        const QByteArray header = device->read(wavChunkHeaderSize);
        if (header.size() < wavChunkHeaderSize)
            return fail(tr("Unable to read the next wav chunk header."));
        // Read as signed, so a length of 2^31 or more turns negative and is refused by the next
        // check.
        const qint64 length = qint32(wavLe32(header.constData() + 4));
        if (length < 0 || length > remaining)
            return fail(tr("Invalid wav chunk header length %1, remaining %2.").arg(length).arg(remaining));
        const QByteArray id = header.left(4);
        if (id == "fmt ") {
            if (!readFormat(length, result))
                return false;
            formatRead = true;
        } else if (id == "data") {
            // The frame size comes from the format chunk, so data placed before it cannot be
            // divided into frames.
            if (!formatRead)
                return fail(tr("Invalid WAVE file format - could not read format block"));
            return startData(length, result);
        }
        previousLength = length;
    }
}

bool TWaveSource::readFormat(qint64 chunkLength, TTaskResult &result)
{
    const auto fail = [&result](const QString &message) {
        return result.setError(message, TTaskResult::GeneralError, QString());
    };
    const QByteArray block = device->read(wavFormatBlockSize);
    if (block.size() < wavFormatBlockSize)
        return fail(tr("Unable to read wav fmt block."));
    const int declaredTag = wavLe16(block.constData());
    // The declared tag is kept apart because formatTag may be replaced below, by the sub-format or
    // by the float layout.
    formatTag = declaredTag;
    channels = wavLe16(block.constData() + 2);
    samplingRate = wavLe32(block.constData() + 4);
    blockAlign = wavLe16(block.constData() + 12);
    bitsPerSample = wavLe16(block.constData() + 14);
    if (chunkLength > wavFormatBlockSize) {
        const QByteArray sizeBytes = device->read(wavExtensionSizeBytes);
        if (sizeBytes.size() < wavExtensionSizeBytes)
            return fail(tr("Unable to read wav format extension header."));
        // The record holds 22 bytes; the chunk walk steps over the rest.
        const int wanted = std::min<int>(wavLe16(sizeBytes.constData()), wavExtensionRecordSize);
        const QByteArray extension = device->read(wanted);
        if (extension.size() < wanted)
            return fail(tr("Unable to read wav format extension."));
        // The extension is read for other tags too, but only the extensible tag takes its encoding
        // from it. An unknown identifier leaves the tag unchanged, and the next check refuses it.
        if (formatTag == wavFormatExtensible)
            formatTag = wavSubFormatTag(extension);
    }
    if (formatTag != wavFormatPcm && formatTag != wavFormatFloat)
        return fail(tr("Unsupported Wave file format (%1)").arg(formatTag));
    if (channels < 1 || channels > wavMaxChannels)
        return fail(tr("Unexpected wav number of channels %1.").arg(channels));
    // The container size follows from the block size, not from bitsPerSample: 6 bytes for 2
    // channels give 3 bytes per sample. The channel check above has to come first, as it rules out
    // a division by zero; the check below keeps each sample within the 4-byte word that sampleAt
    // fills.
    bytesPerSample = blockAlign / channels;
    if (bytesPerSample < 1 || bytesPerSample > wavMaxBytesPerSample
        || (formatTag == wavFormatFloat && bytesPerSample != wavFloatBytes))
        return fail(tr("Unsupported wav bytes per sample %1.").arg(bytesPerSample));
    // Integer or float is the header's word, whatever the samples look
    // like. Only a plain integer header that gives 24 bits to containers of
    // 4 bytes, a layout that plain integer PCM does not have, stands for
    // floats scaled to 2^23.
    scale = 1.0F;
    // Testing the declared tag leaves an extensible header with an integer sub-format as integers,
    // even if it also states 24 bits in 4 bytes. With this scale a stored float of 4194304.0 is
    // delivered as 0.5.
    if (declaredTag == wavFormatPcm && bytesPerSample == wavFloatBytes
        && bitsPerSample == wavContainer24Bits) {
        formatTag = wavFormatFloat;
        scale = wavContainer24Scale;
    }
    // Sizes the frame and the read buffer once for the whole sound; readFrame relies on both
    // sizes.
    frame.fill(0.0F, channels);
    m_block.resize(blockAlign);
    return true;
}

bool TWaveSource::startData(qint64 dataLength, TTaskResult &result)
{
    // The device stands just behind the data chunk's header here, which is the first sample byte.
    dataStart = device->pos();
    // An incomplete last frame is dropped: 10 bytes in blocks of 4 give 2 frames.
    frameCount = dataLength / blockAlign;
    position = 0;
    return applyRange(result);
}

bool TWaveSource::readFrame(TTaskResult &result)
{
    // Cleared before any check, so every failing return leaves silence instead of the previous
    // frame.
    frame.fill(0.0F);
    // endFrame is exclusive here, and 0 means no limit: with endFrame 100 the last frame delivered
    // is 99.
    if (position >= frameCount || (endFrame != 0 && position >= endFrame)) {
        emit readProgress(wavAllRead);
        return result.setError(QStringLiteral("Tried to read data outside range"),
                               TTaskResult::EndOfSoundData, QString());
    }
    if (!device)
        return result.setError(tr("Source device has disappeared."), TTaskResult::GeneralError,
                               QString());
    // A device that ends before the promised frame count is reported as the end of the sound,
    // without the progress signal, and position stays where it was.
    if (device->read(m_block.data(), blockAlign) < blockAlign)
        return result.setError(QStringLiteral("No more data bytes to read"),
                               TTaskResult::EndOfSoundData, QString());
    for (int channel = 0; channel < channels; ++channel)
        frame[channel] = sampleAt(channel);
    advancePosition();
    return true;
}

float TWaveSource::sampleAt(int channel) const
{
    quint32 word = 0;
    // Only the sample's own bytes are copied and the rest of the word stays zero. The byte order
    // is converted afterwards, so the value is right on big-endian machines as well.
    std::memcpy(&word, m_block.constData() + channel * bytesPerSample, size_t(bytesPerSample));
    word = qFromLittleEndian(word);
    if (formatTag == wavFormatFloat)
        return wavFloatOf(word) / scale;
    if (formatTag != wavFormatPcm)
        return 0.0F;
    switch (bytesPerSample) {
    case 1:
        return float((double(word) - wavEightBitOffset) / wavEightBitOffset);
    case 2:
        // Narrowing to 16 bits before the signed cast restores the sign: 0x8000 becomes -32768 and
        // so -1.0.
        return float(double(qint16(quint16(word))) * wavSixteenBitScale);
    case 3: {
        // Moves the 24-bit sign bit to the top and back down to extend the sign: 0xC00000 becomes
        // -4194304, which scales to -0.5.
        const qint32 extended = qint32(word << 8) >> 8;
        return float(double(extended) * wavTwentyFourBitScale);
    }
    case 4:
        return float(double(qint32(word)) * wavThirtyTwoBitScale);
    default:
        return 0.0F;
    }
}

bool TWaveSource::rewind(TTaskResult &result)
{
    // A sequential device cannot seek, so the start is reached through skipToStart instead.
    if (device && device->isSequential())
        return skipToStart(result);
    if (position == startFrame) {
        result.clear();
        return true;
    }
    // With blocks of 4 bytes and samples from offset 44, start frame 100 lies at byte 444. The
    // position changes only after the seek has succeeded.
    if (!device || !device->seek(startFrame * blockAlign + dataStart))
        return result.setError(tr("Unable to seek to wav start position."),
                               TTaskResult::GeneralError, QString());
    position = startFrame;
    result.clear();
    return true;
}

bool TWaveSource::writeMonoWav(const QVector<float> &samples, QIODevice *device, int samplingRate)
{
    if (!device->open(QIODevice::WriteOnly))
        return false;
    const auto dataBytes = quint32(samples.size() * wavMonoBytesPerSample);
    // The RIFF length counts what follows its own field: 36 header bytes plus the samples. For
    // 1000 samples the data length is 2000 and the RIFF length 2036, in a file of 2044 bytes.
    const QByteArray header[] = {
        "RIFF" + wavLe32Bytes(wavMonoHeaderRest + dataBytes),
        "WAVEfmt " + wavLe32Bytes(wavFormatBlockSize) + wavLe16Bytes(wavFormatPcm) + wavLe16Bytes(1)
            + wavLe32Bytes(quint32(samplingRate)) + wavLe32Bytes(quint32(samplingRate * wavMonoBytesPerSample))
            + wavLe16Bytes(wavMonoBytesPerSample) + wavLe16Bytes(wavBitsPerMonoSample),
        "data" + wavLe32Bytes(dataBytes)};
    bool complete = true;
    for (const QByteArray &part : header) {
        // After the first short write the remaining parts and all samples are skipped, but the
        // device is still closed below.
        if (complete && device->write(part) != part.size())
            complete = false;
    }
    for (int i = 0; complete && i < samples.size(); ++i) {
        // The cast drops the fraction toward zero, so 0.5 is stored as 16383, and -1.0 as -32767.
        const QByteArray sample = wavLe16Bytes(quint16(qint32(samples.at(i) * wavMonoWavScale)));
        complete = device->write(sample) == sample.size();
    }
    device->close();
    return complete;
}
