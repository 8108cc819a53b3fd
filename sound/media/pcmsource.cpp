/*
 * Holds what the PCM sources share: telling the kind of data, creating the matching source,
 * fitting the play range and counting progress. Subclasses supply open, readFrame and rewind;
 * their open ends in applyRange, which can call back into the other two, so the decoder must be
 * ready by then. encode and channelSamples are built on the same frame-by-frame reading and
 * therefore move position.
 */
#include "sound/media/pcmsource.h"

#include "core/base/taskresult.h"
#include "sound/media/oggvorbissource.h"
#include "sound/media/opusencoder.h"
#include "sound/media/opussource.h"
#include "sound/media/sndfilesource.h"
#include "sound/media/wavesource.h"

#include <QIODevice>

#include <cmath>

namespace {

constexpr qint64 pcmMsPerSecond = 1000;
constexpr int pcmPercentAll = 100;
// Must cover the farthest comparison in detectKind: "OpusHead" at offset 28 ends at byte 36.
constexpr int pcmKindPeekSize = 40;
constexpr int pcmOggPacketOffset = 28;
constexpr int pcmRiffFormOffset = 8;
constexpr int pcmMpeg4BrandOffset = 4;
// 30 of 32768: what counts as a zero crossing.
constexpr float pcmZeroThreshold = 0.000915527F;
// How far the start may move to reach one.
constexpr qint64 pcmZeroSearchMs = 20;

bool pcmHasAt(const QByteArray &data, int offset, const QByteArray &expected)
{
    // mid cuts off at the end of the data, so a short head compares unequal.
    return data.mid(offset, expected.size()) == expected;
}

QStringList pcmOwnExtensions()
{
    return {QStringLiteral("wav"), QStringLiteral("ogg"), QStringLiteral("opus")};
}

} // namespace

TPcmSource::TPcmSource(QIODevice *device, int kind, QObject *parent)
    : TMediaSource(device, parent), kind(kind)
{
}

TPcmSource *TPcmSource::create(QIODevice *device, QObject *parent, bool useSystemDecoder)
{
    if (useSystemDecoder) {
        auto *source = new TSndfileSource(device, pkOther, parent);
        TTaskResult result;
        if (source->open(result))
            return source;
        // Deleting the source also takes it off its parent.
        delete source;
        return nullptr;
    }
    switch (detectKind(device)) {
    case pkWav:
        return new TWaveSource(device, parent);
    case pkOggVorbis:
        return new TOggVorbisSource(device, parent);
    case pkOggOpus:
        return new TOpusSource(device, parent);
    case pkMp3:
        return new TSndfileSource(device, pkMp3, parent);
    case pkMpeg4:
        return new TSndfileSource(device, pkMpeg4, parent);
    case pkMpeg4Lossless:
        return new TSndfileSource(device, pkMpeg4Lossless, parent);
    default:
        return nullptr;
    }
}

int TPcmSource::detectKind(QIODevice *device)
{
    // A null device gives an empty head, which matches nothing and ends as pkOther.
    const QByteArray head = device ? device->peek(pcmKindPeekSize) : QByteArray();
    const bool ogg = head.startsWith("OggS");
    if (ogg && pcmHasAt(head, pcmOggPacketOffset, QByteArray("\x01vorbis", 7)))
        return pkOggVorbis;
    if (ogg && pcmHasAt(head, pcmOggPacketOffset, "OpusHead"))
        return pkOggOpus;
    if (head.startsWith("RIFF") && pcmHasAt(head, pcmRiffFormOffset, "WAVE"))
        return pkWav;
    if (head.startsWith("\xFF\xFA") || head.startsWith("\xFF\xFB"))
        return pkMp3;
    if (pcmHasAt(head, pcmMpeg4BrandOffset, "ftypM4A ")) {
        TTaskResult ignored;
        // An error while looking for the codec is dropped and counts as plain pkMpeg4.
        return TSndfileSource::isAppleLossless(device, ignored) ? pkMpeg4Lossless : pkMpeg4;
    }
    return pkOther;
}

QStringList TPcmSource::fileExtensions(bool withWildcard)
{
    static const QStringList plain = pcmOwnExtensions() + TSndfileSource::systemDecoderExtensions();
    // Filled from plain, which therefore has to be initialized first.
    static const QStringList wildcard = [] {
        QStringList patterns;
        for (const QString &extension : plain)
            patterns.append(QStringLiteral("*.") + extension);
        return patterns;
    }();
    return withWildcard ? wildcard : plain;
}

bool TPcmSource::needsEncoding(int kind)
{
    return kind == pkWav || kind == pkMpeg4Lossless || kind == pkOther;
}

int TPcmSource::durationMs() const
{
    if (frameCount <= 0 || samplingRate == 0)
        return 0;
    // Multiplying first keeps the fraction of a second: 66150 frames at 44100 give 1500 ms.
    return int(quint64(frameCount) * quint64(pcmMsPerSecond) / samplingRate);
}

bool TPcmSource::encode(QIODevice *out, TTaskResult &result)
{
    result.clear();
    // The result is already cleared, so a kind that is skipped reports success.
    if (!needsEncoding(kind))
        return true;
    TOpusEncoder encoder(out, this);
    connect(&encoder, &TOpusEncoder::progress, this, &TMediaSource::encodingProgress);
    encoder.run(result);
    return result.isOk();
}

QVector<float> TPcmSource::channelSamples(int channel, TTaskResult &result)
{
    open(result);
    rewind(result);
    QVector<float> samples;
    if (frameCount <= 0) {
        result.setError(tr("Source has no data"), TTaskResult::GeneralError, QString());
        return samples;
    }
    samples.reserve(int(frameCount));
    // With 2 channels, both -1 and 5 select channel 1.
    const int taken = (channel < 0 || channel >= channels) ? channels - 1 : channel;
    while (readFrame(result))
        samples.append(frame.at(taken));
    // Running out of data is how the loop normally ends. Any other error stays in the result
    // beside the samples read so far.
    if (result.code() == TTaskResult::EndOfSoundData)
        result.clear();
    return samples;
}

bool TPcmSource::applyRange(TTaskResult &result)
{
    // 1500 ms at 48000 frames per second become frame 72000.
    startFrame = qint64(startPos) * samplingRate / pcmMsPerSecond;
    if (startFrame < 0 || startFrame > frameCount)
        return result.setError(tr("Start position %1 is beyond the end of the sound file at %2.")
                                   .arg(startPos)
                                   .arg(durationMs()),
                               TTaskResult::GeneralError, QString());
    const qint64 end = qint64(endPos) * samplingRate / pcmMsPerSecond;
    // A negative end stands for the whole sound and an end past the sound is cut to it. An end of
    // 0 stays 0, the mark for no limit.
    endFrame = end < 0 ? frameCount : std::min(frameCount, end);
    // The range must hold at least one frame: with a start of 100, an end of 100 is refused and
    // 101 passes.
    if (endFrame != 0 && endFrame - 1 < startFrame)
        return result.setError(tr("End position %1 precedes Start position %2.")
                                   .arg(endPos)
                                   .arg(startPos),
                               TTaskResult::GeneralError, QString());
    if (adjustStartToZero)
        return adjustStartToZeroCrossing(result);
    result.clear();
    return true;
}

// Reads forward from startFrame, comparing neighbouring samples of the first channel until the
// sign changes or a sample is nearly zero. A sound that starts quietly keeps its start, and so
// does one where the search finds nothing.
bool TPcmSource::adjustStartToZeroCrossing(TTaskResult &result)
{
    if (!adjustStartToZero || !rewind(result))
        return result.isOk();
    const bool firstRead = readFrame(result);
    float first = firstRead ? frame.at(0) : 0.0F;
    if (std::fabs(first) <= pcmZeroThreshold) {
        if (!firstRead)
            result.clear();
    } else {
        // At 48000 frames per second the search reaches 960 frames past the start.
        const qint64 searchEnd = startFrame + qint64(samplingRate) * pcmZeroSearchMs / pcmMsPerSecond;
        while (true) {
            if (!readFrame(result)) {
                // Running out of frames during the search does not make open fail.
                result.clear();
                break;
            }
            const float next = frame.at(0);
            if (first * next <= 0.0F || std::fabs(next) <= pcmZeroThreshold) {
                startFrame = std::fabs(next) > std::fabs(first) ? position - 1 : position;
                break;
            }
            if (position >= endFrame || position > searchEnd)
                break;
            first = next;
        }
    }
    TTaskResult rewound;
    // The search has consumed frames, so the source goes back to startFrame, whether that moved or
    // not.
    rewind(rewound);
    return result.isOk();
}

bool TPcmSource::skipToStart(TTaskResult &result)
{
    while (position + 1 < startFrame) {
        // A failed read leaves its error in the result for the caller.
        if (!readFrame(result))
            return false;
    }
    return true;
}

void TPcmSource::advancePosition()
{
    ++position;
    // At position 16384 of 48000 frames this reports 34. An unknown length reports 0 and avoids
    // dividing by zero.
    if ((position & progressMask) == 0)
        emit readProgress(frameCount > 0 ? int(position * pcmPercentAll / frameCount) : 0);
}
