#ifndef SOUND_MIDI_PULSEPLAYBACK_H
#define SOUND_MIDI_PULSEPLAYBACK_H

#include "sound/alsa/threadwake.h"

#include <QString>

#include <pulse/def.h>
#include <pulse/mainloop-api.h>
#include <pulse/sample.h>

#include <atomic>
#include <functional>

struct pa_context;
struct pa_io_event;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;

// A stereo stream on the desktop's sound server (PulseAudio, or PipeWire
// through its PulseAudio service), filled on the server connection's own
// thread by a render function. The server is asked for the latency given
// and the one it grants is reported. After a silence of the idle time the
// stream is corked, so that neither the server nor this thread wakes while
// nothing sounds; wake() makes it play again, a buffer of silence first,
// and what the render function was given meanwhile plays whole, as late as
// anything sent while the stream plays.
// Where the machine cannot fill the buffer in time (the server ran dry
// while playing), the buffer is doubled, up to MaxLatencyMs: a busy
// machine's note then sounds whole where it would break off.
class TPulsePlayback
{
    Q_DISABLE_COPY(TPulsePlayback)

public:
    // Renders the frames, the two channels interleaved; whether anything
    // sounds in them.
    using Render = std::function<bool(float *frames, int count)>;
    static constexpr int Channels = 2;
    // How long opening waits at most for the server.
    static constexpr int OpenWaitMs = 5000;
    // The most latency the buffer grows to on a machine that cannot keep up.
    static constexpr int MaxLatencyMs = 160;

    TPulsePlayback();
    ~TPulsePlayback();

    // Connects and plays; empty on success, else why not. Closes first.
    QString open(unsigned rate, int latencyMs, int idleStopMs, const Render &render);
    void close();
    bool isOpen() const { return m_stream != nullptr; }
    // From any thread, without a lock or allocation: a corked stream plays
    // again, and the silence counts from now.
    void wake();
    // The latency the server granted, in milliseconds; 0 while closed.
    int latencyMs() const { return m_latencyMs; }
    // The latency asked of the server now: what open() asked, doubled at
    // each underflow up to MaxLatencyMs.
    int askedLatencyMs() const { return m_askedLatencyMs; }
    // How often the server ran dry while playing since the stream opened.
    qint64 underflows() const { return m_underflows; }
    bool isCorked() const { return m_corked; }
    // How often the stream was corked since it opened.
    qint64 corkings() const { return m_corkings; }

private:
    static void contextChanged(pa_context *context, void *self);
    static void streamChanged(pa_stream *stream, void *self);
    static void writeWanted(pa_stream *stream, size_t bytes, void *self);
    static void underflowed(pa_stream *stream, void *self);
    static void bufferChanged(pa_stream *stream, int success, void *self);
    static void wakeArrived(pa_mainloop_api *api, pa_io_event *event, int fd,
                            pa_io_event_flags_t flags, void *self);
    // On the server's thread, the loop locked.
    void fill(size_t bytes);
    void cork();
    void growBuffer();
    void readGrantedLatency();
    // The loop locked: waits until settled() holds, at most OpenWaitMs;
    // whether it held.
    bool waitFor(const std::function<bool()> &settled);
    QString fail(const QString &reason);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_io_event *m_wakeEvent = nullptr;
    pa_sample_spec m_sampleFormat{};
    Render m_render;
    qint64 m_idleStopFrames = 0;
    std::atomic<int> m_askedLatencyMs{0};
    std::atomic<int> m_latencyMs{0};
    std::atomic<qint64> m_underflows{0};
    int m_firstLatencyMs = 0;
    // The server's thread alone.
    qint64 m_silentFrames = 0;
    // Silence to write before anything is rendered again after a cork.
    qint64 m_leadFrames = 0;
    // Between the senders and the server's thread: a sender marks itself
    // and wakes the thread only when the stream is corked.
    TThreadWake m_wake;
    std::atomic<bool> m_woken{false};
    std::atomic<bool> m_corked{false};
    std::atomic<qint64> m_corkings{0};
    std::atomic<qint64> m_filled{0};
};

#endif // SOUND_MIDI_PULSEPLAYBACK_H
