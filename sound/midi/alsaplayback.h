#ifndef SOUND_MIDI_ALSAPLAYBACK_H
#define SOUND_MIDI_ALSAPLAYBACK_H

#include "sound/alsa/alsapcm.h"
#include "sound/alsa/threadwake.h"

#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// A stereo ALSA PCM filled on a thread of its own by a render function,
// for the built-in synthesizer where no sound server plays it. After a
// silence of the idle time the device is stopped (its buffer dropped) and
// the thread sleeps, so that neither the device nor the thread wakes while
// nothing sounds; wake() makes it play again from a prepared device, and
// what the render function was given meanwhile plays whole.
class TAlsaPlayback
{
    Q_DISABLE_COPY(TAlsaPlayback)

public:
    // Renders the frames, the two channels interleaved; whether anything
    // sounds in them.
    using Render = std::function<bool(float *frames, int count)>;
    static constexpr unsigned Channels = 2;
    // How long opening waits at most for the device to play.
    static constexpr int StartWaitMs = 2000;

    TAlsaPlayback() = default;
    ~TAlsaPlayback();

    // Opens the PCM in the shape given (in 16-bit samples where it takes no
    // float ones) and plays until the device has
    // played a buffer's worth, at most StartWaitMs; empty on success, else
    // why not. Closes first.
    QString open(const QString &pcmName, const TAlsaPcm::Shape &shape, int idleStopMs,
                 const Render &render);
    void close();
    bool isOpen() const { return m_thread.joinable(); }
    // From any thread, without a lock or allocation: a stopped device plays
    // again, and the silence counts from now.
    void wake();
    bool isStopped() const { return m_stopped; }
    // How often the device was stopped since it opened, and the periods
    // handed to it.
    qint64 stops() const { return m_stops; }
    qint64 periods() const { return m_periods; }
    const TAlsaPcm &pcm() const { return m_pcm; }

private:
    void run();
    // One period of frames of the size given into the device, waiting for
    // room; false when the device failed or the thread is to end.
    bool writePeriod(const char *frames, size_t frameBytes);
    // On the thread: stops the device unless a sender came meanwhile.
    void stop();

    TAlsaPcm m_pcm;
    Render m_render;
    qint64 m_idleStopFrames = 0;
    // The device took 16-bit samples, not float ones.
    bool m_int16 = false;
    std::thread m_thread;
    // The thread alone.
    qint64 m_silentFrames = 0;
    // Between the senders, the opener and the thread: a sender marks itself
    // and wakes the thread only when the device is stopped.
    TThreadWake m_wake;
    TThreadWake m_periodWake;
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_woken{false};
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_startWaiting{false};
    std::atomic<qint64> m_stops{0};
    std::atomic<qint64> m_periods{0};
};

#endif // SOUND_MIDI_ALSAPLAYBACK_H
