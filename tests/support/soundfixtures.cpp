#include "support/soundfixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float pcm16FullScale = 32767.0F;
constexpr sf_count_t writeBlockFrames = 4096;
constexpr int soxTimeoutMs = 60000;

int sndfileFormat(SoundFileKind kind)
{
    switch (kind) {
    case SoundFileKind::Flac:
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case SoundFileKind::Aiff:
        return SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    case SoundFileKind::Vorbis:
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case SoundFileKind::Opus:
        return SF_FORMAT_OGG | SF_FORMAT_OPUS;
    case SoundFileKind::Mp3:
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    case SoundFileKind::Wav:
        return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    }
    return 0;
}

// Runs sox to its end; its standard output, or nothing with what it said
// in error when it fails.
QByteArray runSox(const QStringList &arguments, bool *ok, QString *error)
{
    QProcess sox;
    sox.start(QStandardPaths::findExecutable(QStringLiteral("sox")), arguments);
    *ok = sox.waitForFinished(soxTimeoutMs) && sox.exitStatus() == QProcess::NormalExit
          && sox.exitCode() == 0;
    if (!*ok && error)
        *error = QStringLiteral("sox %1: %2").arg(arguments.join(QLatin1Char(' ')),
                                                   QString::fromLocal8Bit(sox.readAllStandardError()));
    return *ok ? sox.readAllStandardOutput() : QByteArray();
}

} // namespace

QByteArray le16(int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(quint16(value), bytes.data());
    return bytes;
}

QByteArray le24(int value)
{
    return le32(quint32(value)).left(3);
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray floatBytes(float value)
{
    quint32 word = 0;
    std::memcpy(&word, &value, sizeof word);
    return le32(word);
}

QByteArray riffChunk(const char *id, const QByteArray &body)
{
    return QByteArray(id, 4) + le32(quint32(body.size())) + body;
}

QByteArray formatBlock(int tag, int channels, int rate, int blockAlign, int bits)
{
    return le16(tag) + le16(channels) + le32(quint32(rate)) + le32(quint32(rate * blockAlign))
           + le16(blockAlign) + le16(bits);
}

QByteArray riffWave(const QList<QByteArray> &chunks)
{
    QByteArray body("WAVE");
    for (const QByteArray &chunk : chunks)
        body += chunk;
    return "RIFF" + le32(quint32(body.size())) + body;
}

QByteArray pcm16Wave(const QVector<float> &interleaved, int rate, int channels)
{
    QByteArray data;
    for (float sample : interleaved)
        data += le16(int(std::lround(sample * pcm16FullScale)));
    return riffWave({riffChunk("fmt ", formatBlock(1, channels, rate, channels * 2, 16)),
                     riffChunk("data", data)});
}

QVector<float> sineFrames(int frames, int rate, int channels, double frequency, float amplitude)
{
    QVector<float> samples;
    samples.reserve(frames * channels);
    for (int i = 0; i < frames; ++i) {
        const auto value = float(amplitude * std::sin(2.0 * M_PI * frequency * i / rate));
        for (int c = 0; c < channels; ++c)
            samples.append(value);
    }
    return samples;
}

bool writeSoundFile(const QString &path, SoundFileKind kind, const QVector<float> &interleaved,
                    int rate, int channels)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = sndfileFormat(kind);
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // libsndfile's Vorbis writer breaks on long blocks: the frames go in
    // small ones.
    const sf_count_t frames = interleaved.size() / channels;
    bool written = true;
    for (sf_count_t at = 0; written && at < frames; at += writeBlockFrames) {
        const sf_count_t block = std::min<sf_count_t>(writeBlockFrames, frames - at);
        written = sf_writef_float(file, interleaved.constData() + at * channels, block) == block;
    }
    return sf_close(file) == 0 && written;
}

qint64 soundFileFrames(const QString &path, int *rate)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_READ, &info);
    if (!file)
        return -1;
    sf_close(file);
    if (rate)
        *rate = info.samplerate;
    return info.frames;
}

bool soxWrite(const QString &path, int rate, const QString &format, const QString &effects,
              QString *error)
{
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate)};
    arguments << format.split(QLatin1Char(' '), Qt::SkipEmptyParts) << path
              << effects.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = false;
    runSox(arguments, &ok, error);
    return ok;
}

QVector<float> soxSamples(const QString &path)
{
    bool ok = false;
    const QByteArray bytes =
        runSox({path, QStringLiteral("-t"), QStringLiteral("f32"), QStringLiteral("-")}, &ok, nullptr);
    QVector<float> samples(bytes.size() / int(sizeof(float)));
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * sizeof(float));
    return samples;
}

SequentialBuffer::SequentialBuffer(const QByteArray &bytes)
{
    setData(bytes);
}
