#include "support/soundserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtEndian>

#include <alsa/asoundlib.h>

#include <limits>

namespace {

// A server under a loaded machine takes a while to come up.
constexpr int serverStartMs = 30000;
constexpr int serverStopMs = 10000;
constexpr int recorderStartMs = 10000;
constexpr int pollMs = 20;
constexpr float fullScale = 32768.0f;
constexpr int bytesPerSample = 2;
constexpr double nsPerSecond = 1e9;
// The last of the server's complaints kept in the reason it gives.
constexpr int reasonLength = 2000;
const QString serverFolderName = QStringLiteral("sound-server");

// ALSA's default PCM and mixer go to the server, whatever the machine's
// own configuration says.
const char asoundrc[] = "pcm.!default {\n"
                        "    type pulse\n"
                        "    hint {\n"
                        "        show on\n"
                        "        description \"The test's sound server\"\n"
                        "    }\n"
                        "}\n"
                        "ctl.!default {\n"
                        "    type pulse\n"
                        "}\n";
// The clients neither start a server of their own nor share memory with it.
const char clientConfiguration[] = "autospawn = no\n"
                                   "enable-shm = no\n";

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

SoundServer::SoundServer(const QString &homeFolder) : m_home(homeFolder) {}

SoundServer::~SoundServer()
{
    m_recorderProcess.kill();
    m_recorderProcess.waitForFinished(serverStopMs);
    if (m_serverProcess.state() == QProcess::NotRunning)
        return;
    m_serverProcess.terminate();
    if (!m_serverProcess.waitForFinished(serverStopMs)) {
        m_serverProcess.kill();
        m_serverProcess.waitForFinished(serverStopMs);
    }
}

bool SoundServer::fail(const QString &reason)
{
    m_errorText = reason;
    return false;
}

bool SoundServer::start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty())
        return fail(QStringLiteral("pulseaudio is not installed (scripts/install-deps.sh installs it)."));
    const QDir folder(QDir(m_home).filePath(serverFolderName));
    for (const char *name : {"runtime", "state", "config"}) {
        if (!folder.mkpath(QLatin1String(name)))
            return fail(QStringLiteral("The sound server's folders cannot be made in %1.").arg(m_home));
    }
    m_socketPath = folder.filePath(QStringLiteral("native"));
    const QString clientConfigurationPath = folder.filePath(QStringLiteral("client.conf"));
    if (!writeConfiguration() || !writeFile(clientConfigurationPath, clientConfiguration))
        return fail(QStringLiteral("The sound configuration cannot be written in %1.").arg(m_home));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), folder.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    // A bus that is not there: the server goes on without D-Bus instead of
    // starting a session bus of its own.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus")));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    m_serverProcess.setProcessEnvironment(environment);
    m_serverProcess.start(program, {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                             QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
                             QStringLiteral("--disable-shm=yes"), QStringLiteral("--no-cpu-limit=yes"),
                             QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                             QStringLiteral("--log-target=stderr"),
                             QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=")
                                 + m_socketPath,
                             QStringLiteral("--load=module-null-sink sink_name=%1 rate=%2")
                                 .arg(QLatin1String(SinkName))
                                 .arg(SampleRate)});
    if (!m_serverProcess.waitForStarted(serverStartMs))
        return fail(QStringLiteral("pulseaudio did not start: ") + m_serverProcess.errorString());
    if (!waitUntilAnswering())
        return false;

    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + m_socketPath));
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(clientConfigurationPath));
    // ALSA reads its configuration, the home's .asoundrc among it, again.
    snd_config_update_free_global();
    snd_pcm_t *pcm = nullptr;
    const int error = snd_pcm_open(&pcm, "pulse", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (error < 0)
        return fail(QStringLiteral("ALSA's pulse plugin (libasound2-plugins) does not reach the "
                                   "sound server: %1")
                        .arg(QString::fromUtf8(snd_strerror(error))));
    snd_pcm_close(pcm);
    return true;
}

bool SoundServer::writeConfiguration() const
{
    return writeFile(QDir(m_home).filePath(QStringLiteral(".asoundrc")), asoundrc);
}

bool SoundServer::waitUntilAnswering()
{
    const QDeadlineTimer deadline(serverStartMs);
    while (!deadline.hasExpired()) {
        if (m_serverProcess.state() == QProcess::NotRunning) {
            const QString said = QString::fromLocal8Bit(m_serverProcess.readAllStandardError()).trimmed();
            return fail(QStringLiteral("The sound server stopped at its start (exit code %1): %2")
                            .arg(m_serverProcess.exitCode())
                            .arg(said.right(reasonLength)));
        }
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(pollMs))
            return true;
        m_serverProcess.waitForFinished(pollMs);
    }
    return fail(QStringLiteral("The sound server did not answer on %1 within %2 ms.")
                    .arg(m_socketPath)
                    .arg(serverStartMs));
}

bool SoundServer::startRecording()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (program.isEmpty())
        return fail(QStringLiteral("parec is not installed (scripts/install-deps.sh installs "
                                   "pulseaudio-utils)."));
    m_recorderProcess.kill();
    m_recorderProcess.waitForFinished(serverStopMs);
    m_recording.clear();
    m_recorderProcess.start(program, {QStringLiteral("--device=%1.monitor").arg(QLatin1String(SinkName)),
                               QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                               QStringLiteral("--rate=%1").arg(SampleRate),
                               QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    // The monitor of a sink that plays nothing still gives silence: the
    // first bytes tell that the recording runs.
    if (!m_recorderProcess.waitForReadyRead(recorderStartMs))
        return fail(QStringLiteral("parec did not record the sink's monitor: ")
                    + QString::fromLocal8Bit(m_recorderProcess.readAllStandardError()).trimmed());
    m_recordingClock.start();
    m_recordedAhead = -std::numeric_limits<double>::infinity();
    return true;
}

double SoundServer::clockSamples() const
{
    return double(m_recordingClock.nsecsElapsed()) * SampleRate / nsPerSecond;
}

int SoundServer::sampleNow()
{
    recorded();
    return int(clockSamples() + m_recordedAhead);
}

QVector<float> SoundServer::recorded()
{
    // Whatever the recorder wrote until now, not only what the event loop
    // took from it last.
    while (m_recorderProcess.waitForReadyRead(0)) {
    }
    m_recording += m_recorderProcess.readAllStandardOutput();
    QVector<float> samples(m_recording.size() / bytesPerSample);
    m_recordedAhead = qMax(m_recordedAhead, samples.size() - clockSamples());
    const char *bytes = m_recording.constData();
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = float(qFromLittleEndian<qint16>(bytes + i * bytesPerSample)) / fullScale;
    return samples;
}
