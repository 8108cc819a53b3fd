/*
 * Plays what a render function produces through a PulseAudio stream. open() connects in steps,
 * waiting under the loop's lock for callbacks to signal progress; from then on the server's write
 * requests reach fill() on the connection's thread, which renders, counts silence and corks the
 * stream after the idle time. wake() tells that thread through m_woken and, while corked, through
 * the descriptor that wakeArrived() listens on. Underflows lead to growBuffer(). close() undoes
 * all of it and also serves each failed open.
 */
#include "sound/midi/pulseplayback.h"

#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop-api.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>

namespace {

constexpr pa_usec_t UsecPerMs = 1000;
constexpr quint32 ServerChooses = quint32(-1);

// The wait of a locked loop ran out: the time event tells it.
struct WaitDeadline
{
    pa_threaded_mainloop *loop = nullptr;
    bool passed = false;
};

// Runs on the loop's thread with the loop locked. It frees its own event, so waitFor() frees the
// timer only when the deadline has not passed.
void deadlinePassed(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *data)
{
    auto *deadline = static_cast<WaitDeadline *>(data);
    deadline->passed = true;
    api->time_free(event);
    pa_threaded_mainloop_signal(deadline->loop, 0);
}

// Gives up the reference only: the request still runs to its end. A request that could not be made
// is null and has nothing to release.
void dropOperation(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

TPulsePlayback::TPulsePlayback() = default;

TPulsePlayback::~TPulsePlayback()
{
    close();
}

QString TPulsePlayback::fail(const QString &reason)
{
    // The error text is taken from the context before close() releases it.
    const QString text = m_context ? QStringLiteral("%1: %2").arg(reason, QString::fromUtf8(pa_strerror(pa_context_errno(m_context))))
                                   : reason;
    close();
    return text;
}

// Each call has a deadline of its own, so the three waits of open() can add up to 15000 ms. The
// deadline lives on this stack frame, hence the timer must be gone before the return.
bool TPulsePlayback::waitFor(const std::function<bool()> &settled)
{
    WaitDeadline deadline{m_loop, false};
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
    pa_time_event *timer = pa_context_rttime_new(m_context, pa_rtclock_now() + OpenWaitMs * UsecPerMs,
                                                 &deadlinePassed, &deadline);
    // The wait gives up the lock while it sleeps, which lets the callbacks run. A signal may come
    // for another reason, so the condition is tested again after each one.
    while (!settled() && !deadline.passed)
        pa_threaded_mainloop_wait(m_loop);
    if (!deadline.passed && timer)
        api->time_free(timer);
    // Asked once more, so that a condition met just as the time ran out still counts.
    return settled();
}

QString TPulsePlayback::open(unsigned rate, int latencyMs, int idleStopMs, const Render &render)
{
    close();
    m_render = render;
    m_sampleFormat.format = PA_SAMPLE_FLOAT32NE;
    m_sampleFormat.rate = rate;
    m_sampleFormat.channels = Channels;
    // UsecPerMs serves here as the milliseconds of a second: 2000 ms at 48000 Hz are 96000 frames.
    m_idleStopFrames = qint64(idleStopMs) * rate / qint64(UsecPerMs);
    m_silentFrames = 0;
    m_woken = false;
    m_corked = false;
    m_corkings = 0;
    m_underflows = 0;
    m_filled = 0;
    m_askedLatencyMs = latencyMs;
    m_firstLatencyMs = latencyMs;
    m_leadFrames = 0;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return fail(QStringLiteral("No connection loop"));
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    m_context = pa_context_new(api, name.isEmpty() ? "Velmora" : name.constData());
    if (!m_context)
        return fail(QStringLiteral("No server context"));
    // Set before the connect, so that no change of state goes by unsignalled.
    pa_context_set_state_callback(m_context, &TPulsePlayback::contextChanged, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return fail(QStringLiteral("The sound server is not reached"));
    if (pa_threaded_mainloop_start(m_loop) < 0)
        return fail(QStringLiteral("The connection's thread does not start"));

    // The loop's thread runs from here on, so context and stream are touched only under the lock.
    // Each failure below unlocks before fail(), because close() stops the thread, and that must
    // not happen with the lock held.
    pa_threaded_mainloop_lock(m_loop);
    const auto contextSettled = [this] {
        const pa_context_state_t state = pa_context_get_state(m_context);
        // Settled means ready or given up; the states of a connection still under way keep the
        // wait going.
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    };
    if (!waitFor(contextSettled) || pa_context_get_state(m_context) != PA_CONTEXT_READY) {
        pa_threaded_mainloop_unlock(m_loop);
        return fail(QStringLiteral("The sound server did not answer"));
    }
    m_stream = pa_stream_new(m_context, "Built-in synthesizer", &m_sampleFormat, nullptr);
    if (!m_stream) {
        pa_threaded_mainloop_unlock(m_loop);
        return fail(QStringLiteral("The server made no stream"));
    }
    pa_stream_set_state_callback(m_stream, &TPulsePlayback::streamChanged, this);
    pa_stream_set_write_callback(m_stream, &TPulsePlayback::writeWanted, this);
    pa_stream_set_underflow_callback(m_stream, &TPulsePlayback::underflowed, this);
    // The whole way to the loudspeaker is what is asked: the server sets
    // its sink's latency to suit.
    pa_buffer_attr wished;
    wished.maxlength = ServerChooses;
    // 20 ms at 48000 Hz are 960 frames of 8 bytes (two floats), so 7680 bytes.
    wished.tlength = quint32(pa_usec_to_bytes(pa_usec_t(latencyMs) * UsecPerMs, &m_sampleFormat));
    wished.prebuf = ServerChooses;
    wished.minreq = ServerChooses;
    wished.fragsize = ServerChooses;
    const auto streamSettled = [this] {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    };
    if (pa_stream_connect_playback(m_stream, nullptr, &wished, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0
        || !waitFor(streamSettled) || pa_stream_get_state(m_stream) != PA_STREAM_READY) {
        pa_threaded_mainloop_unlock(m_loop);
        return fail(QStringLiteral("The server's stream did not open"));
    }
    readGrantedLatency();
    m_wakeEvent = api->io_new(api, m_wake.descriptor(), PA_IO_EVENT_INPUT, &TPulsePlayback::wakeArrived, this);
    // Open means playing: what is sent from now on sounds at its time.
    const bool playing = waitFor([this] { return m_filled > 0 || pa_stream_get_state(m_stream) != PA_STREAM_READY; })
                         && m_filled > 0;
    pa_threaded_mainloop_unlock(m_loop);
    return playing ? QString() : fail(QStringLiteral("The server's stream did not play"));
}

// May be called at any stage of opening, and again when closed. It must not be called from the
// render function: that runs on the loop's thread, which cannot wait for its own end.
void TPulsePlayback::close()
{
    if (m_loop) {
        pa_threaded_mainloop_lock(m_loop);
        // Event, stream and context all hang on the loop and go before it, in the reverse order of
        // their making.
        if (m_wakeEvent)
            pa_threaded_mainloop_get_api(m_loop)->io_free(m_wakeEvent);
        m_wakeEvent = nullptr;
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        m_stream = nullptr;
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        m_context = nullptr;
        pa_threaded_mainloop_unlock(m_loop);
        // Stopping waits for the thread to end, and the thread needs the lock to get there, so the
        // lock is released first.
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
    if (m_context) {
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_latencyMs = 0;
    m_corked = false;
    // A wake still pending would otherwise reach the next stream opened on this object.
    m_wake.clear();
}

void TPulsePlayback::wake()
{
    // Marked first, then the cork looked at: the mirror of the order in cork(). With the two
    // swapped, a sender could miss a cork that in turn missed the sender, and its note would stay
    // silent.
    m_woken = true;
    if (m_corked)
        m_wake.wake();
}

void TPulsePlayback::contextChanged(pa_context *, void *self)
{
    pa_threaded_mainloop_signal(static_cast<TPulsePlayback *>(self)->m_loop, 0);
}

void TPulsePlayback::streamChanged(pa_stream *, void *self)
{
    pa_threaded_mainloop_signal(static_cast<TPulsePlayback *>(self)->m_loop, 0);
}

void TPulsePlayback::writeWanted(pa_stream *, size_t bytes, void *self)
{
    static_cast<TPulsePlayback *>(self)->fill(bytes);
}

void TPulsePlayback::fill(size_t bytes)
{
    const size_t frameBytes = pa_frame_size(&m_sampleFormat);
    // The server may hand out a smaller block than asked for, so blocks are filled until less than
    // a frame remains.
    while (bytes >= frameBytes) {
        void *data = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(m_stream, &data, &size) < 0 || !data)
            return;
        size -= size % frameBytes;
        const int frames = int(size / frameBytes);
        // Taking the mark and clearing it is one step, so a sender that marks itself just after is
        // seen at the next block.
        if (m_woken.exchange(false))
            m_silentFrames = 0;
        // The silence owed after a cork may span blocks: with 1000 frames owed and blocks of 400,
        // two blocks are all silence and the third has 200 silent frames, then 200 rendered ones.
        const int lead = int(std::min<qint64>(m_leadFrames, frames));
        m_leadFrames -= lead;
        std::fill_n(static_cast<float *>(data), lead * Channels, 0.0f);
        // The render function is not called for a block that is all lead, so what it was given
        // waits for the first frame after the silence.
        const bool sounding = lead < frames
                              && m_render(static_cast<float *>(data) + lead * Channels, frames - lead);
        m_silentFrames = sounding ? 0 : m_silentFrames + frames;
        pa_stream_write(m_stream, data, size, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= size;
    }
    // Only the first fill has a waiter, in open(); later ones just count.
    if (m_filled++ == 0)
        pa_threaded_mainloop_signal(m_loop, 0);
    if (!m_corked && m_silentFrames >= m_idleStopFrames)
        cork();
}

void TPulsePlayback::underflowed(pa_stream *, void *self)
{
    static_cast<TPulsePlayback *>(self)->growBuffer();
}

void TPulsePlayback::growBuffer()
{
    // A corked stream runs dry on purpose.
    if (m_corked)
        return;
    // Counted even at the limit, where the buffer no longer grows.
    ++m_underflows;
    if (m_askedLatencyMs >= MaxLatencyMs)
        return;
    // From 20 ms the steps are 40, 80 and 160; from 100 ms the next is 160 at once.
    m_askedLatencyMs = std::min(2 * m_askedLatencyMs, MaxLatencyMs);
    pa_buffer_attr wished = *pa_stream_get_buffer_attr(m_stream);
    wished.tlength = quint32(pa_usec_to_bytes(pa_usec_t(m_askedLatencyMs) * UsecPerMs, &m_sampleFormat));
    wished.prebuf = ServerChooses;
    // Asked for in steps no longer than the first buffer, so that a note
    // waits no longer for its turn to be rendered than it did.
    wished.minreq = quint32(pa_usec_to_bytes(pa_usec_t(m_firstLatencyMs) * UsecPerMs / 2, &m_sampleFormat));
    // The server may grant another size than asked, so the latency reported changes only when its
    // answer arrives.
    dropOperation(pa_stream_set_buffer_attr(m_stream, &wished, &TPulsePlayback::bufferChanged, this));
}

void TPulsePlayback::bufferChanged(pa_stream *, int, void *self)
{
    static_cast<TPulsePlayback *>(self)->readGrantedLatency();
}

void TPulsePlayback::readGrantedLatency()
{
    const pa_buffer_attr *granted = pa_stream_get_buffer_attr(m_stream);
    // The way back from bytes: 7680 at 48000 Hz in stereo floats give 20 ms.
    m_latencyMs = granted ? int(pa_bytes_to_usec(granted->tlength, &m_sampleFormat) / UsecPerMs) : 0;
}

void TPulsePlayback::cork()
{
    // Corked first, then a sender looked for: either the sender sees the
    // cork and wakes the thread, or the thread sees the sender and plays on.
    m_corked = true;
    // The mark stays set, so the next fill() starts the silence count afresh and does not try to
    // cork again at once.
    if (m_woken) {
        m_corked = false;
        return;
    }
    dropOperation(pa_stream_cork(m_stream, 1, nullptr, nullptr));
    ++m_corkings;
}

void TPulsePlayback::wakeArrived(pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t, void *data)
{
    auto *self = static_cast<TPulsePlayback *>(data);
    // Cleared before the cork is looked at, so a wake sent after this point is not wiped out with
    // the old one.
    self->m_wake.clear();
    // A wake can be surplus: several senders may see the same cork, or one may see a cork that was
    // taken back.
    if (!self->m_corked || !self->m_stream)
        return;
    self->m_corked = false;
    self->m_silentFrames = 0;
    // The buffer holds however much silence was rendered before the cork:
    // it is replaced by a whole buffer of silence, so that the first note
    // sounds as late as every later one and a question keeps its rhythm.
    dropOperation(pa_stream_flush(self->m_stream, nullptr, nullptr));
    // With 20 ms granted at 48000 Hz this is 960 frames, written by fill() ahead of anything
    // rendered.
    self->m_leadFrames = qint64(self->m_latencyMs) * self->m_sampleFormat.rate / qint64(UsecPerMs);
    dropOperation(pa_stream_cork(self->m_stream, 0, nullptr, nullptr));
}
