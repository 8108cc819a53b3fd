#ifndef SOUND_ALSA_WAVEOUTPUTALSA_H
#define SOUND_ALSA_WAVEOUTPUTALSA_H

#include "sound/audio/waveoutput.h"
#include "sound/media/mediasourcereader.h"

#include <QByteArray>
#include <QPointer>

#include <atomic>
#include <memory>
#include <thread>

class TAlsaPcm;
class TFadeIn;
class TPcmRing;
class TPcmSource;
class TPeriodFill;

// One ALSA playback device. A play runs on two threads of the output's
// own: the feeder reads the source frame by frame into a lock-free ring and
// reports the progress; the device thread, alive while the output is open,
// copies each period from the ring through the gain and the fade-in to the
// device with blocking writes. The device thread reads no file, takes no
// lock and allocates nothing. A play ends over two periods: the one in
// which the source ran out (silent after its last frame, reported as
// Progress) and the next one, which plays nothing (Finished).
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

private:
    enum class DeviceState { Idle, Playing, Paused, Quit };

    void deviceLoop();
    void feedLoop(TPcmSource *source);
    void stopFeeder();
    void endPlay(bool reportStopped);
    void sourceDestroyed(TMediaSource *source) override;
    void requestDeviceState(DeviceState state);
    quint32 framesToMs(quint64 frames) const;

    QString m_pcmName;
    QByteArray m_configuration;
    std::unique_ptr<TAlsaPcm> m_pcm;
    std::unique_ptr<TPcmRing> m_ring;
    std::unique_ptr<TFadeIn> m_fadeIn;
    std::unique_ptr<TPeriodFill> m_fill;
    QPointer<TPcmSource> m_source;
    QPointer<TWaveOutputAlsa> m_secondary;
    std::thread m_deviceThread;
    std::thread m_feederThread;

    quint32 m_sampleRate = 0;
    int m_channels = 1;
    bool m_paused = false;
    bool m_fadeInEnabled = false;
    int m_fadeInMs = 0;

    // Shared between the threads.
    std::atomic<DeviceState> m_deviceState{DeviceState::Idle};
    // Requests to the device thread are numbered; it answers each in turn.
    std::atomic<quint32> m_requestSeq{0};
    std::atomic<quint32> m_handledSeq{0};
    std::atomic<float> m_gain{1.0F};
    std::atomic<quint64> m_startFrame{0};
    std::atomic<quint64> m_framesPlayed{0};
    std::atomic<quint64> m_periodsPlayed{0};
    std::atomic<bool> m_sourceEnded{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_feederQuit{false};
    std::atomic<bool> m_detachRequested{false};
    std::atomic<bool> m_feederLetGo{true};
};

#endif // SOUND_ALSA_WAVEOUTPUTALSA_H
