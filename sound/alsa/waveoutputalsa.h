#ifndef SOUND_ALSA_WAVEOUTPUTALSA_H
#define SOUND_ALSA_WAVEOUTPUTALSA_H

#include "sound/audio/waveoutput.h"
#include "sound/media/mediasourcereader.h"

#include <QByteArray>
#include <QPointer>

#include <atomic>
#include <memory>
#include <thread>

class QTimer;
class TPcmSource;

// One ALSA playback device. A play runs on two threads of the output's
// own: the feeder reads the source frame by frame into a lock-free ring and
// reports the progress; the device thread, alive while the output is open,
// copies each period from the ring through the gain and the fade-in to the
// device. The device thread reads no file, takes no lock and allocates
// nothing; both threads wait for each other and for the device without
// polling. A play ends over two periods: the one in which the source ran
// out (silent after its last frame, reported as Progress) and the next one,
// which plays nothing (Finished). A device that fails, or takes nothing for
// two seconds, ends the play with playFailed and Stopped. An output left
// with nothing to play closes its device after a few seconds; the next play
// opens it again.
class TWaveOutputAlsa : public TWaveOutput, private TMediaSourceReader
{
    Q_OBJECT

public:
    // pcmName opens the device; a configuration text, when given, is where
    // ALSA looks the name up.
    TWaveOutputAlsa(const QString &name, const QString &pcmName,
                    const QByteArray &configuration = QByteArray(), QObject *parent = nullptr);
    ~TWaveOutputAlsa() override;

    // Opens the device at the current rate and channel count; empty on
    // success.
    QString open() override;
    void close() override;
    bool isOpen() const override;

    bool play(TPcmSource *source, TTaskResult &result, bool loop, float gain) override;
    bool playOnSecondary(TPcmSource *source, TTaskResult &result, float gain) override;
    void setFadeIn(bool on, int ms) override;
    void stop(bool withSecondary) override;
    void pause(bool withSecondary);
    void resume();
    // A second output on the same device for short sounds over the main one.
    void createSecondary();

    bool isPaused() const { return m_paused; }
    quint32 sampleRate() const { return m_sampleRate; }
    // The frames of one device period; 0 while closed.
    int periodFrames() const;
    int channels() const { return m_channels; }
    // The milliseconds of the frames played so far.
    quint32 positionMs() const;
    // What the device holds ahead of the ear: period size times periods
    // over the rate; 0 while closed.
    double latencyMs() const;

private slots:
    void followPlayState(quint32 ms, int state);
    void closeWhenIdle();

private:
    enum class DeviceState { Idle, Playing, Paused, Quit };
    // What the device thread works on. The thread holds it too, so a thread
    // that a stalled device keeps after the output gave up on it still
    // finds it when it wakes.
    struct Device;

    void feedLoop(TPcmSource *source, const std::shared_ptr<Device> &device);
    void stopFeeder();
    // False when the device thread did not answer.
    bool endPlay(bool reportStopped);
    void sourceDestroyed(TMediaSource *source) override;
    // False when the device thread did not take the request in time; the
    // first of a row of time-outs is reported through playFailed.
    bool requestDeviceState(DeviceState state);
    QString failureText(int error) const;
    quint32 framesToMs(quint64 frames) const;

    QString m_pcmName;
    QByteArray m_configuration;
    std::shared_ptr<Device> m_device;
    QPointer<TPcmSource> m_source;
    QPointer<TWaveOutputAlsa> m_secondary;
    QTimer *m_idleClose;
    std::thread m_deviceThread;
    std::thread m_feederThread;

    quint32 m_sampleRate = 0;
    int m_channels = 1;
    bool m_paused = false;
    bool m_fadeInEnabled = false;
    int m_fadeInMs = 0;
    // The device thread let a request wait past the time-out.
    bool m_unresponsive = false;
    // The frames of the last play when the device was closed.
    quint64 m_closedFrames = 0;

    // Shared with the feeder.
    std::atomic<quint64> m_startFrame{0};
    std::atomic<bool> m_feederQuit{false};
    std::atomic<bool> m_detachRequested{false};
    std::atomic<bool> m_feederLetGo{true};
};

#endif // SOUND_ALSA_WAVEOUTPUTALSA_H
