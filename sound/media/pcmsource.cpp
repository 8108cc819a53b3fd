#include "sound/media/pcmsource.h"

#include "core/base/taskresult.h"

#include <QIODevice>

#include <cmath>

namespace {

constexpr qint64 msPerSecond = 1000;
constexpr int percentAll = 100;
constexpr int kindPeekSize = 40;
constexpr int oggPacketOffset = 28;
constexpr int riffFormOffset = 8;
constexpr int mpeg4BrandOffset = 4;
// 30 of 32768: what counts as a zero crossing.
constexpr float zeroThreshold = 0.000915527F;
// How far the start may move to reach one.
constexpr qint64 zeroSearchMs = 20;

bool hasAt(const QByteArray &data, int offset, const QByteArray &expected)
{
    return data.mid(offset, expected.size()) == expected;
}

QStringList ownExtensions()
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
    Q_UNUSED(device)
    Q_UNUSED(parent)
    Q_UNUSED(useSystemDecoder)
    return nullptr;
}

int TPcmSource::detectKind(QIODevice *device)
{
    const QByteArray head = device ? device->peek(kindPeekSize) : QByteArray();
    const bool ogg = head.startsWith("OggS");
    if (ogg && hasAt(head, oggPacketOffset, QByteArray("\x01vorbis", 7)))
        return pkOggVorbis;
    if (ogg && hasAt(head, oggPacketOffset, "OpusHead"))
        return pkOggOpus;
    if (head.startsWith("RIFF") && hasAt(head, riffFormOffset, "WAVE"))
        return pkWav;
    if (head.startsWith("\xFF\xFA") || head.startsWith("\xFF\xFB"))
        return pkMp3;
    if (hasAt(head, mpeg4BrandOffset, "ftypM4A "))
        return pkMpeg4;
    return pkOther;
}

QStringList TPcmSource::fileExtensions(bool withWildcard)
{
    static const QStringList plain = ownExtensions();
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
    return int(quint64(frameCount) * quint64(msPerSecond) / samplingRate);
}

bool TPcmSource::encode(QIODevice *out, TTaskResult &result)
{
    result.clear();
    if (!needsEncoding(kind))
        return true;
    Q_UNUSED(out)
    return true;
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
    const int taken = (channel < 0 || channel >= channels) ? channels - 1 : channel;
    while (readFrame(result))
        samples.append(frame.at(taken));
    if (result.code() == TTaskResult::EndOfSoundData)
        result.clear();
    return samples;
}

bool TPcmSource::applyRange(TTaskResult &result)
{
    startFrame = qint64(startPos) * samplingRate / msPerSecond;
    if (startFrame < 0 || startFrame > frameCount)
        return result.setError(tr("Start position %1 is beyond the end of the sound file at %2.")
                                   .arg(startPos)
                                   .arg(durationMs()),
                               TTaskResult::GeneralError, QString());
    const qint64 end = qint64(endPos) * samplingRate / msPerSecond;
    endFrame = end < 0 ? frameCount : std::min(frameCount, end);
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

bool TPcmSource::adjustStartToZeroCrossing(TTaskResult &result)
{
    if (!adjustStartToZero || !rewind(result))
        return result.isOk();
    const bool firstRead = readFrame(result);
    float first = firstRead ? frame.at(0) : 0.0F;
    if (std::fabs(first) <= zeroThreshold) {
        if (!firstRead)
            result.clear();
    } else {
        const qint64 searchEnd = startFrame + qint64(samplingRate) * zeroSearchMs / msPerSecond;
        while (true) {
            if (!readFrame(result)) {
                result.clear();
                break;
            }
            const float next = frame.at(0);
            if (first * next <= 0.0F || std::fabs(next) <= zeroThreshold) {
                startFrame = std::fabs(next) > std::fabs(first) ? position - 1 : position;
                break;
            }
            if (position >= endFrame || position > searchEnd)
                break;
            first = next;
        }
    }
    TTaskResult rewound;
    rewind(rewound);
    return result.isOk();
}

bool TPcmSource::skipToStart(TTaskResult &result)
{
    while (position + 1 < startFrame) {
        if (!readFrame(result))
            return false;
    }
    return true;
}

void TPcmSource::advancePosition()
{
    ++position;
    if ((position & progressMask) == 0)
        emit readProgress(frameCount > 0 ? int(position * percentAll / frameCount) : 0);
}
