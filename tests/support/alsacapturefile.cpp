#include "support/alsacapturefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

const QString alsaCaptureConfigName = QStringLiteral(".asoundrc");
const QString alsaCaptureFileName = QStringLiteral("alsa-capture.raw");
constexpr float alsaCaptureFullScale = 32768.0f;

} // namespace

AlsaCaptureFile::AlsaCaptureFile(const QString &homeFolder)
    : m_home(homeFolder), m_path(QDir(homeFolder).filePath(alsaCaptureFileName))
{
}

bool AlsaCaptureFile::writeConfiguration() const
{
    QFile file(QDir(m_home).filePath(alsaCaptureConfigName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QString text = QStringLiteral("pcm.!default {\n"
                                        "  type plug\n"
                                        "  slave {\n"
                                        "    pcm \"captured\"\n"
                                        "    format S16_LE\n"
                                        "    rate %1\n"
                                        "    channels 1\n"
                                        "  }\n"
                                        "}\n"
                                        "pcm.captured {\n"
                                        "  type file\n"
                                        "  slave.pcm \"null\"\n"
                                        "  file \"%2\"\n"
                                        "  format \"raw\"\n"
                                        "}\n")
                             .arg(SampleRate)
                             .arg(m_path);
    return file.write(text.toUtf8()) > 0 && file.flush();
}

qint64 AlsaCaptureFile::size() const
{
    return QFileInfo(m_path).size();
}

void AlsaCaptureFile::release() const
{
    QFile::resize(m_path, 0);
}

QVector<float> AlsaCaptureFile::samplesFrom(qint64 offset) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset - offset % BytesPerSample))
        return {};
    const QByteArray bytes = file.readAll();
    QVector<float> samples(bytes.size() / BytesPerSample);
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = float(qFromLittleEndian<qint16>(data + i * BytesPerSample))
                     / alsaCaptureFullScale;
    return samples;
}
