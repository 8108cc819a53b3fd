#include "support/alsacapturefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using DrainClock = std::chrono::steady_clock;

const QString alsaCaptureConfigName = QStringLiteral(".asoundrc");
const QString alsaCaptureFileName = QStringLiteral("alsa-capture.raw");
const QString alsaCapturePipeName = QStringLiteral("alsa-capture.pipe");
constexpr float alsaCaptureFullScale = 32768.0f;
constexpr qint64 alsaCaptureBytesPerSecond =
    qint64(AlsaCaptureFile::SampleRate) * AlsaCaptureFile::BytesPerSample;
// Ten milliseconds of sound a read: the writer is let on in small steps.
constexpr int drainChunkBytes = int(alsaCaptureBytesPerSecond / 100);
// The pipe holds one page, some 46 ms of sound: how far the writer may run
// ahead of the clock.
constexpr int drainPipeBytes = 4096;
// A writer this far behind the clock starts it again instead of catching
// up.
constexpr std::chrono::milliseconds drainBehindLimit{100};

DrainClock::duration playingTime(qint64 bytes)
{
    return std::chrono::duration_cast<DrainClock::duration>(
        std::chrono::microseconds(bytes * 1000000 / alsaCaptureBytesPerSecond));
}

bool writeAll(int file, const char *data, ssize_t length, off_t at)
{
    while (length > 0) {
        const ssize_t written = pwrite(file, data, size_t(length), at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        length -= written;
        at += written;
    }
    return true;
}

// Empties the pipe into the capture file at the sample rate while the
// capture is kept, then as fast as the writer goes.
void drain(int pipe, int capture, std::shared_ptr<std::atomic<bool>> keeping)
{
    pthread_setname_np(pthread_self(), AlsaCaptureFile::ThreadName);
    char buffer[drainChunkBytes];
    off_t written = 0;
    // The time the sound taken since then plays to.
    DrainClock::time_point origin;
    qint64 paced = -1;
    for (;;) {
        const ssize_t length = read(pipe, buffer, sizeof buffer);
        if (length <= 0)
            continue;
        if (!*keeping) {
            if (capture >= 0)
                close(capture);
            capture = -1;
            continue;
        }
        if (!writeAll(capture, buffer, length, written))
            continue;
        written += length;
        const DrainClock::time_point now = DrainClock::now();
        if (paced < 0 || now - (origin + playingTime(paced)) > drainBehindLimit) {
            origin = now;
            paced = 0;
        }
        paced += length;
        std::this_thread::sleep_until(origin + playingTime(paced));
    }
}

} // namespace

AlsaCaptureFile::AlsaCaptureFile(const QString &homeFolder)
    : m_home(homeFolder),
      m_path(QDir(homeFolder).filePath(alsaCaptureFileName)),
      m_pipePath(QDir(homeFolder).filePath(alsaCapturePipeName))
{
}

AlsaCaptureFile::~AlsaCaptureFile()
{
    if (m_keeping)
        *m_keeping = false;
}

bool AlsaCaptureFile::start()
{
    if (m_keeping || !writeConfiguration())
        return false;
    const QByteArray pipePath = QFile::encodeName(m_pipePath);
    // A pipe of its own: an earlier capture's thread still empties the pipe
    // it made, and on the same pipe it would take this capture's sound.
    if ((unlink(pipePath.constData()) != 0 && errno != ENOENT)
        || mkfifo(pipePath.constData(), S_IRUSR | S_IWUSR) != 0)
        return false;
    // Opened for writing too, the pipe neither waits for the plugin to open
    // it nor ends when the plugin closes it.
    const int pipe = open(pipePath.constData(), O_RDWR | O_CLOEXEC);
    if (pipe < 0)
        return false;
    fcntl(pipe, F_SETPIPE_SZ, drainPipeBytes);
    const int capture = open(QFile::encodeName(m_path).constData(),
                             O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (capture < 0) {
        close(pipe);
        return false;
    }
    m_keeping = std::make_shared<std::atomic<bool>>(true);
    std::thread(drain, pipe, capture, m_keeping).detach();
    return true;
}

QByteArray AlsaCaptureFile::pcmConfiguration(const QString &pcmName) const
{
    // The plug's slave is named after the PCM, without the "!" of a
    // replaced definition; the null PCM is written out in full, since a
    // configuration given to one device holds none of ALSA's own.
    const QString slave = QString(pcmName).remove(QLatin1Char('!')) + QStringLiteral("_captured");
    return QStringLiteral("pcm.%1 {\n"
                          "  type plug\n"
                          "  slave {\n"
                          "    pcm \"%2\"\n"
                          "    format S16_LE\n"
                          "    rate %3\n"
                          "    channels 1\n"
                          "  }\n"
                          "}\n"
                          "pcm.%2 {\n"
                          "  type file\n"
                          "  slave.pcm { type null }\n"
                          "  file \"%4\"\n"
                          "  format \"raw\"\n"
                          "}\n")
        .arg(pcmName, slave)
        .arg(SampleRate)
        .arg(m_pipePath)
        .toUtf8();
}

bool AlsaCaptureFile::writeConfiguration() const
{
    QFile file(QDir(m_home).filePath(alsaCaptureConfigName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    return file.write(pcmConfiguration(QStringLiteral("!default"))) > 0 && file.flush();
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
