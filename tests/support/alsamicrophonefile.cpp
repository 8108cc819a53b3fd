#include "support/alsamicrophonefile.h"

#include <QDir>
#include <QFile>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SpeechClock = std::chrono::steady_clock;

const QString microphoneConfigName = QStringLiteral(".asoundrc");
const QString microphonePipeName = QStringLiteral("alsa-microphone.pipe");
constexpr float microphoneFullScale = 32767.0f;
// The plugin reads the pipe once for each of the program's reads, a
// capture period of 1024 frames, and fills what the pipe lacks with
// silence: the sound goes in whole periods, 23 ms each.
constexpr int speechChunkFrames = 1024;
// Four periods wait in the pipe for a reader held up, some 93 ms.
constexpr int speechPipeBytes =
    speechChunkFrames * AlsaMicrophoneFile::Channels * int(sizeof(qint16)) * 4;
// A thread held up this long starts its clock again instead of catching
// up.
constexpr std::chrono::milliseconds speechBehindLimit{100};

SpeechClock::duration chunkTime(qint64 chunks)
{
    return std::chrono::duration_cast<SpeechClock::duration>(
        std::chrono::microseconds(chunks * speechChunkFrames * 1000000
                                  / AlsaMicrophoneFile::SampleRate));
}

qint16 sampleValue(float sample)
{
    return qint16(std::clamp(sample, -1.0f, 1.0f) * microphoneFullScale);
}

} // namespace

struct AlsaMicrophoneFile::Speech
{
    mutable std::mutex lock;
    std::deque<float> samples;
};

QByteArray AlsaMicrophoneFile::pcmConfiguration(const QString &pcmName, const QString &infile,
                                                const QString &copyFile)
{
    return QStringLiteral("pcm.%1 {\n"
                          "  type file\n"
                          "  slave.pcm { type null }\n"
                          "  file \"%3\"\n"
                          "  infile \"%2\"\n"
                          "  format raw\n"
                          "}\n")
        .arg(pcmName, infile, copyFile)
        .toUtf8();
}

AlsaMicrophoneFile::AlsaMicrophoneFile(const QString &homeFolder)
    : m_home(homeFolder), m_pipePath(QDir(homeFolder).filePath(microphonePipeName))
{
}

AlsaMicrophoneFile::~AlsaMicrophoneFile()
{
    if (!m_speech)
        return;
    const std::lock_guard<std::mutex> held(m_speech->lock);
    m_speech->samples.clear();
}

bool AlsaMicrophoneFile::start()
{
    if (m_speech)
        return false;
    const QByteArray pipePath = QFile::encodeName(m_pipePath);
    if (mkfifo(pipePath.constData(), S_IRUSR | S_IWUSR) != 0 && errno != EEXIST)
        return false;
    // Open for reading too, the pipe lets the plugin open it at once and
    // never ends for it; written without waiting, it drops what no one
    // reads.
    const int pipe = open(pipePath.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0)
        return false;
    fcntl(pipe, F_SETPIPE_SZ, speechPipeBytes);
    QFile configuration(QDir(m_home).filePath(microphoneConfigName));
    const QByteArray text = pcmConfiguration(QStringLiteral("!default"), m_pipePath);
    if (!configuration.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || configuration.write(text) != text.size() || !configuration.flush()) {
        close(pipe);
        return false;
    }
    // ALSA reads its configuration, the home's .asoundrc among it, again.
    snd_config_update_free_global();
    m_speech = std::make_shared<Speech>();
    std::thread(speak, pipe, m_speech).detach();
    return true;
}

void AlsaMicrophoneFile::say(const QVector<float> &samples)
{
    if (!m_speech)
        return;
    const std::lock_guard<std::mutex> held(m_speech->lock);
    m_speech->samples.insert(m_speech->samples.end(), samples.cbegin(), samples.cend());
}

bool AlsaMicrophoneFile::isQuiet() const
{
    if (!m_speech)
        return true;
    const std::lock_guard<std::mutex> held(m_speech->lock);
    return m_speech->samples.empty();
}

void AlsaMicrophoneFile::speak(int pipe, std::shared_ptr<Speech> speech)
{
    pthread_setname_np(pthread_self(), ThreadName);
    qint16 frames[speechChunkFrames * Channels];
    SpeechClock::time_point origin = SpeechClock::now();
    qint64 chunks = 0;
    for (;;) {
        {
            const std::lock_guard<std::mutex> held(speech->lock);
            for (int i = 0; i < speechChunkFrames; ++i) {
                float sample = 0.0f;
                if (!speech->samples.empty()) {
                    sample = speech->samples.front();
                    speech->samples.pop_front();
                }
                std::fill_n(frames + i * Channels, Channels, sampleValue(sample));
            }
        }
        // A chunk fits the pipe whole or not at all; one that does not fit
        // is lost.
        while (write(pipe, frames, sizeof frames) < 0 && errno == EINTR) {
        }
        const SpeechClock::time_point now = SpeechClock::now();
        if (now - (origin + chunkTime(chunks)) > speechBehindLimit) {
            origin = now;
            chunks = 0;
        }
        ++chunks;
        std::this_thread::sleep_until(origin + chunkTime(chunks));
    }
}
