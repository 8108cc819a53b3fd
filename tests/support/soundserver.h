#ifndef TESTS_SUPPORT_SOUNDSERVER_H
#define TESTS_SUPPORT_SOUNDSERVER_H

#include "support/childprocess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QVector>

// A PulseAudio server of the test's own, as a desktop runs one: one null
// sink, which plays nothing and whose monitor hands back what was played,
// and ALSA's default PCM sent to the server through ALSA's pulse plugin, so
// that the program reaches it as it reaches a desktop's server. The server
// runs as the test's user (root too) with its folders in the home, no
// D-Bus and no shared memory; the test process and its children find it
// through PULSE_SERVER.
//
// start() writes the home's .asoundrc, so the home must be the process's
// HOME; ALSA reads its configuration again on its next use.
class SoundServer
{
    Q_DISABLE_COPY(SoundServer)

public:
    static constexpr int SampleRate = 44100;
    static constexpr const char *SinkName = "korvel_test_sink";

    explicit SoundServer(const QString &homeFolder);
    ~SoundServer();

    // False, with the reason in errorText(), when the server does not run.
    bool start();
    const QString &errorText() const { return m_errorText; }

    // Records the sink's monitor, mono 16-bit at SampleRate, from now on,
    // leaving any recording before; false with the reason in errorText().
    bool startRecording();
    // What was recorded up to now, as -1..1.
    QVector<float> recorded();
    // The sample of the recording that the sink plays now. The recorder
    // hands its samples over late, by however long it waited for the
    // processor: now is reckoned from the clock and the most punctual
    // handing over seen.
    int sampleNow();

private:
    bool fail(const QString &reason);
    bool writeConfiguration() const;
    bool waitUntilAnswering();
    // The samples the clock counted since the recording began.
    double clockSamples() const;

    QString m_home;
    QString m_socketPath;
    ChildProcess m_serverProcess;
    ChildProcess m_recorderProcess;
    QByteArray m_recording;
    QElapsedTimer m_recordingClock;
    // The samples recorded ahead of the clock's count at best.
    double m_recordedAhead = 0;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_SOUNDSERVER_H
