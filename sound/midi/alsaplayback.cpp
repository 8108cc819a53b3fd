#include "sound/midi/alsaplayback.h"

#include "sound/midi/threadpriority.h"

#include <cerrno>
#include <cmath>
#include <vector>

#include <pthread.h>

namespace {

constexpr qint64 MsInSecond = 1000;
// A device that took nothing for this long has failed.
constexpr int StallMs = 2000;
constexpr char ThreadName[] = "synth-alsa";
constexpr long Int16Scale = 32768;

} // namespace

TAlsaPlayback::~TAlsaPlayback()
{
    close();
}

QString TAlsaPlayback::open(const QString &pcmName, const TAlsaPcm::Shape &shape, int idleStopMs,
                            const Render &render)
{
    close();
    // A device without float samples (a card's own hw PCM) takes 16 bits.
    TAlsaPcm::Shape wished = shape;
    QString error = m_pcm.open(pcmName, QByteArray(), false, wished);
    if (!error.isEmpty() && wished.format == TAlsaPcm::Format::Float) {
        wished.format = TAlsaPcm::Format::Int16;
        error = m_pcm.open(pcmName, QByteArray(), false, wished);
    }
    if (!error.isEmpty())
        return error;
    m_int16 = wished.format == TAlsaPcm::Format::Int16;
    m_render = render;
    m_idleStopFrames = qint64(idleStopMs) * m_pcm.rate() / MsInSecond;
    m_silentFrames = 0;
    m_quit = false;
    m_woken = false;
    m_stopped = false;
    m_stops = 0;
    m_periods = 0;
    m_wake.clear();
    // The thread fills the device's buffer at once and then hands it a
    // period whenever the device has played one: a buffer's worth more
    // means the device plays, and what is sent from now on sounds at its
    // time.
    const qint64 playing = 2 * qint64(m_pcm.periods()) + 1;
    m_startWaiting = true;
    m_thread = std::thread(&TAlsaPlayback::run, this);
    // A device slow to start under load still plays; one that failed does
    // not.
    m_periodWake.waitUntil([&] { return m_periods >= playing || m_quit; }, StartWaitMs);
    m_startWaiting = false;
    m_periodWake.clear();
    if (m_quit) {
        close();
        return QStringLiteral("The sound output device did not play");
    }
    return QString();
}

void TAlsaPlayback::close()
{
    if (m_thread.joinable()) {
        m_quit = true;
        m_wake.wake();
        m_thread.join();
    }
    m_pcm.close();
    m_stopped = false;
}

void TAlsaPlayback::wake()
{
    m_woken = true;
    if (m_stopped)
        m_wake.wake();
}

void TAlsaPlayback::stop()
{
    // Stopped first, then a sender looked for: either the sender sees the
    // stop and wakes the thread, or the thread sees the sender and plays on.
    m_stopped = true;
    if (m_woken) {
        m_stopped = false;
        return;
    }
    // The silence in the buffer is dropped; the next write starts the
    // prepared device at once.
    m_pcm.restart();
    ++m_stops;
}

bool TAlsaPlayback::writePeriod(const char *frames, size_t frameBytes)
{
    const unsigned count = m_pcm.periodFrames();
    unsigned written = 0;
    while (written < count) {
        if (m_quit)
            return false;
        const long done = m_pcm.write(frames + written * frameBytes, count - written);
        if (done > 0) {
            written += unsigned(done);
            continue;
        }
        const int error = done == 0 ? -EAGAIN : m_pcm.recover(int(done));
        if (error != 0 && error != -EAGAIN)
            return false;
        if (m_pcm.waitReady(m_wake, StallMs) == TAlsaPcm::Wait::Failed)
            return false;
    }
    return true;
}

void TAlsaPlayback::run()
{
    pthread_setname_np(pthread_self(), ThreadName);
    // A period late is a gap the user hears, as FluidSynth's own driver
    // knew.
    raiseThreadPriority();
    std::vector<float> period(size_t(m_pcm.periodFrames()) * Channels);
    std::vector<qint16> shortPeriod(m_int16 ? period.size() : 0);
    while (!m_quit) {
        if (m_stopped) {
            m_wake.wait(-1);
            if (!m_woken)
                continue;
            m_stopped = false;
        }
        if (m_woken.exchange(false))
            m_silentFrames = 0;
        const bool sounding = m_render(period.data(), int(m_pcm.periodFrames()));
        m_silentFrames = sounding ? 0 : m_silentFrames + m_pcm.periodFrames();
        if (m_int16) {
            for (size_t i = 0; i < period.size(); ++i)
                shortPeriod[i] = qint16(qBound(-Int16Scale, std::lround(period[i] * Int16Scale), Int16Scale - 1));
        }
        const bool written = m_int16 ? writePeriod(reinterpret_cast<const char *>(shortPeriod.data()),
                                                   sizeof(qint16) * Channels)
                                     : writePeriod(reinterpret_cast<const char *>(period.data()),
                                                   sizeof(float) * Channels);
        if (!written)
            break;
        ++m_periods;
        if (m_startWaiting)
            m_periodWake.wake();
        if (m_silentFrames >= m_idleStopFrames)
            stop();
    }
    // An opener waiting for the device learns that it failed.
    m_quit = true;
    m_periodWake.wake();
}
