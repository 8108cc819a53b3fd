/*
 * Opens an ALSA PCM for playback or capture, fits it to a wished shape and moves interleaved
 * frames through it. The device is opened non-blocking, so transfers return at once and a caller
 * sleeps in the wait method, which another thread can end through the wake object. A failed
 * transfer's error goes through recovery before the next attempt. The handle is null whenever
 * nothing is open; transfers, waiting and restarting need it open.
 */
#include "sound/alsa/alsapcm.h"

#include "sound/alsa/alsaproperties.h"
#include "sound/alsa/threadwake.h"

#include <alsa/asoundlib.h>

#include <cerrno>

#include <poll.h>

namespace {

// Frees an ALSA configuration tree when it leaves scope.
class ConfigurationTree
{
public:
    ~ConfigurationTree()
    {
        // Still null when no tree was made.
        if (top)
            snd_config_delete(top);
    }

    snd_config_t *top = nullptr;
};

// Parses a configuration text; the error, or 0.
int loadConfiguration(const QByteArray &text, ConfigurationTree &tree)
{
    int error = snd_config_top(&tree.top);
    if (error < 0)
        return error;
    snd_input_t *input = nullptr;
    error = snd_input_buffer_open(&input, text.constData(), text.size());
    if (error < 0)
        return error;
    error = snd_config_load(tree.top, input);
    // Closed whether or not the text parsed; the tree does not need it any longer.
    snd_input_close(input);
    return error;
}

} // namespace

TAlsaPcm::~TAlsaPcm()
{
    close();
}

QString TAlsaPcm::open(const QString &pcmName, const QByteArray &configuration, bool isInput,
                       const Shape &wished)
{
    // Lets the object be opened again without leaking the former handle.
    close();
    alsaRouteErrorsToLog();
    const snd_pcm_stream_t stream = isInput ? SND_PCM_STREAM_CAPTURE : SND_PCM_STREAM_PLAYBACK;
    const QByteArray name = pcmName.toUtf8();
    int error = 0;
    if (configuration.isEmpty()) {
        error = snd_pcm_open(&m_pcm, name.constData(), stream, SND_PCM_NONBLOCK);
    } else {
        // A private tree holding just the given text, so the PCM name must be defined there and
        // the system's ALSA configuration is not consulted. It is freed at the end of this block,
        // once the open call is done with it.
        ConfigurationTree tree;
        error = loadConfiguration(configuration, tree);
        if (error >= 0)
            error = snd_pcm_open_lconf(&m_pcm, name.constData(), stream, SND_PCM_NONBLOCK,
                                       tree.top);
    }
    if (error < 0) {
        m_pcm = nullptr;
        return alsaErrorText(QStringLiteral("Open %1").arg(pcmName), error);
    }
    const QString failure = configure(wished);
    // A device that refuses the shape is not left half set up; the text was taken before closing.
    if (!failure.isEmpty())
        close();
    return failure;
}

// Each call narrows what the device can still offer, so the order is a ranking: access and format
// must be met exactly, then channels, rate, period size and period count each get the nearest
// value left. After the first error the remaining calls are skipped and that error is reported.
QString TAlsaPcm::configure(const Shape &wished)
{
    snd_pcm_hw_params_t *params = nullptr;
    snd_pcm_hw_params_alloca(&params);
    int error = snd_pcm_hw_params_any(m_pcm, params);
    if (error >= 0)
        error = snd_pcm_hw_params_set_access(m_pcm, params, SND_PCM_ACCESS_RW_INTERLEAVED);
    if (error >= 0)
        error = snd_pcm_hw_params_set_format(
            m_pcm, params,
            wished.format == Format::Float ? SND_PCM_FORMAT_FLOAT_LE : SND_PCM_FORMAT_S16_LE);
    m_channels = wished.channels;
    // The wish goes in and the granted value comes back in the same variable. Asked for 44100, a
    // device fixed at 48000 leaves 48000 in m_rate, so callers must go by the members, not by
    // their wish.
    if (error >= 0)
        error = snd_pcm_hw_params_set_channels_near(m_pcm, params, &m_channels);
    m_rate = wished.rate;
    if (error >= 0)
        error = snd_pcm_hw_params_set_rate_near(m_pcm, params, &m_rate, nullptr);
    snd_pcm_uframes_t period = wished.periodFrames;
    if (error >= 0)
        error = snd_pcm_hw_params_set_period_size_near(m_pcm, params, &period, nullptr);
    m_periods = wished.periods;
    if (error >= 0)
        error = snd_pcm_hw_params_set_periods_near(m_pcm, params, &m_periods, nullptr);
    if (error >= 0)
        error = snd_pcm_hw_params(m_pcm, params);
    // Read back from the installed parameters, which are what the device really uses.
    if (error >= 0)
        error = snd_pcm_hw_params_get_period_size(params, &period, nullptr);
    if (error < 0)
        return alsaErrorText(QStringLiteral("Set hardware parameters"), error);
    m_periodFrames = unsigned(period);
    return QString();
}

// An I/O plugin is driven by a program behind it, such as a sound server, not directly by a card.
bool TAlsaPcm::isServed() const
{
    return m_pcm && snd_pcm_type(m_pcm) == SND_PCM_TYPE_IOPLUG;
}

void TAlsaPcm::close()
{
    if (!m_pcm)
        return;
    snd_pcm_close(m_pcm);
    m_pcm = nullptr;
}

// Counts frames, not bytes or samples. Fewer than asked may be taken; a negative value is an ALSA
// error, -EAGAIN when there is no room yet.
long TAlsaPcm::write(const void *frames, unsigned count)
{
    return long(snd_pcm_writei(m_pcm, frames, count));
}

long TAlsaPcm::read(void *frames, unsigned count)
{
    return long(snd_pcm_readi(m_pcm, frames, count));
}

// Returns 0 when transfers may go on, else a negative error. An error it has no remedy for comes
// back unchanged.
int TAlsaPcm::recover(int error)
{
    if (error == -ESTRPIPE) {
        const int resumed = snd_pcm_resume(m_pcm);
        // -EAGAIN says that the device is still waking up, so the caller has to try again later.
        if (resumed == -EAGAIN || resumed == 0)
            return resumed;
        // A device that cannot resume starts again from prepared.
        return snd_pcm_prepare(m_pcm);
    }
    if (error == -EPIPE || error == -EINTR)
        return snd_pcm_prepare(m_pcm);
    return error;
}

TAlsaPcm::Wait TAlsaPcm::waitReady(TThreadWake &wake, int timeoutMs)
{
    const int count = snd_pcm_poll_descriptors_count(m_pcm);
    if (count <= 0)
        return Wait::Failed;
    // The descriptors of one device are few; they stay on the stack.
    constexpr int kMostDescriptors = 16;
    // One more than the device's share keeps a place for the wake descriptor, which follows the
    // last one filled in.
    pollfd descriptors[kMostDescriptors + 1];
    const int used = snd_pcm_poll_descriptors(m_pcm, descriptors, unsigned(qMin(count, kMostDescriptors)));
    if (used <= 0)
        return Wait::Failed;
    descriptors[used] = pollfd{wake.descriptor(), POLLIN, 0};
    const int ready = poll(descriptors, nfds_t(used + 1), timeoutMs);
    // A signal ended the wait early; that counts as a wake, so the caller just looks round again.
    if (ready < 0)
        return errno == EINTR ? Wait::Woken : Wait::Failed;
    if (ready == 0)
        return Wait::TimedOut;
    // Looked at before the device, so a wake is not held up by a stream that is always ready.
    // Clearing it keeps the next wait from returning at once; the device's readiness shows again
    // then.
    if (descriptors[used].revents & POLLIN) {
        wake.clear();
        return Wait::Woken;
    }
    unsigned short events = 0;
    // ALSA has to translate the raw poll results, since a plugin's descriptors may signal in
    // another direction than the stream's.
    if (snd_pcm_poll_descriptors_revents(m_pcm, descriptors, unsigned(used), &events) < 0)
        return Wait::Failed;
    // An error shows at the next transfer, which reports it.
    if (events & (POLLOUT | POLLIN | POLLERR))
        return Wait::Ready;
    return Wait::Woken;
}

void TAlsaPcm::restart()
{
    // Dropping discards the frames still queued and stops the stream, which then takes no
    // transfers until it is prepared again.
    snd_pcm_drop(m_pcm);
    snd_pcm_prepare(m_pcm);
}
