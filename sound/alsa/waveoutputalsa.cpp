#include "sound/alsa/waveoutputalsa.h"

#include "core/base/taskresult.h"
#include "sound/alsa/alsapcm.h"
#include "sound/audio/fadein.h"
#include "sound/audio/pcmring.h"
#include "sound/audio/periodfill.h"
#include "sound/media/pcmsource.h"

#include <chrono>

namespace {

constexpr quint32 kOutputDefaultRate = 44100;
constexpr unsigned kOutputPeriodFrames = 1024;
constexpr unsigned kOutputPeriods = 4;
// The feeder keeps this many periods of source frames ready.
constexpr unsigned kRingPeriods = 8;
// Frames the feeder reads before it looks at the progress again.
constexpr int kFeedChunkFrames = 256;
constexpr quint64 kOutputMsPerSecond = 1000;
// The pause of a thread with nothing to do, and of a caller waiting for
// the device thread to take a request.
constexpr std::chrono::microseconds kOutputIdleWait(1000);
constexpr std::chrono::microseconds kOutputRequestWait(100);

} // namespace

TWaveOutputAlsa::TWaveOutputAlsa(const QString &name, const QString &pcmName,
                                 const QByteArray &configuration, QObject *parent)
    : TWaveOutput(name, parent),
      m_pcmName(pcmName),
      m_configuration(configuration),
      m_fadeIn(std::make_unique<TFadeIn>()),
      m_sampleRate(kOutputDefaultRate)
{
}

TWaveOutputAlsa::~TWaveOutputAlsa()
{
    close();
}

QString TWaveOutputAlsa::open()
{
    if (isOpen())
        return QString();
    auto pcm = std::make_unique<TAlsaPcm>();
    TAlsaPcm::Shape shape;
    shape.format = TAlsaPcm::Format::Float;
    shape.channels = unsigned(m_channels);
    shape.rate = m_sampleRate;
    shape.periodFrames = kOutputPeriodFrames;
    shape.periods = kOutputPeriods;
    const QString error = pcm->open(m_pcmName, m_configuration, false, shape);
    if (!error.isEmpty())
        return error;
    m_pcm = std::move(pcm);
    const int periodFrames = int(m_pcm->periodFrames());
    m_ring = std::make_unique<TPcmRing>(m_channels * periodFrames * int(kRingPeriods));
    m_fill = std::make_unique<TPeriodFill>(m_channels, int(m_pcm->channels()), periodFrames);
    m_deviceState.store(DeviceState::Idle);
    m_deviceThread = std::thread(&TWaveOutputAlsa::deviceLoop, this);
    return QString();
}

void TWaveOutputAlsa::close()
{
    if (m_secondary)
        m_secondary->close();
    if (!isOpen())
        return;
    endPlay(true);
    requestDeviceState(DeviceState::Quit);
    m_deviceThread.join();
    m_pcm.reset();
    m_fill.reset();
    m_ring.reset();
}

bool TWaveOutputAlsa::isOpen() const
{
    return m_pcm != nullptr;
}

bool TWaveOutputAlsa::play(TPcmSource *source, TTaskResult &result, bool loop, float gain)
{
    Q_UNUSED(loop)
    if (!source)
        return false;
    if (isOpen() && (source->samplingRate != m_sampleRate || source->channels != m_channels))
        close();
    if (!isOpen()) {
        m_sampleRate = source->samplingRate;
        m_channels = source->channels;
        const QString error = open();
        if (!error.isEmpty())
            return result.setError(error, TTaskResult::GeneralError, QString());
    }
    endPlay(true);

    m_ring->reset();
    m_fadeIn->start(m_fadeInEnabled, m_fadeInMs, m_sampleRate);
    m_gain.store(gain);
    m_startFrame.store(quint64(source->position));
    m_framesPlayed.store(0);
    m_periodsPlayed.store(0);
    m_sourceEnded.store(false);
    m_finished.store(false);
    m_feederQuit.store(false);
    m_detachRequested.store(false);
    m_feederLetGo.store(false);
    m_source = source;
    source->setReader(this);
    m_paused = false;
    isPlaying = true;
    emit playProgress(positionMs(), Started);
    m_feederThread = std::thread(&TWaveOutputAlsa::feedLoop, this, source);
    requestDeviceState(DeviceState::Playing);
    return true;
}

bool TWaveOutputAlsa::playOnSecondary(TPcmSource *source, TTaskResult &result, float gain)
{
    if (!m_secondary)
        return result.setError(tr("Secondary has not been prepared."),
                               TTaskResult::GeneralError, QString());
    return m_secondary->play(source, result, false, gain);
}

void TWaveOutputAlsa::setFadeIn(bool on, int ms)
{
    m_fadeInEnabled = on;
    m_fadeInMs = ms;
}

void TWaveOutputAlsa::stop(bool withSecondary)
{
    if (withSecondary && m_secondary)
        m_secondary->stop(true);
    if (isOpen())
        endPlay(true);
}

void TWaveOutputAlsa::pause(bool withSecondary)
{
    if (withSecondary && m_secondary)
        m_secondary->pause(true);
    if (!isOpen() || m_paused)
        return;
    m_paused = true;
    requestDeviceState(DeviceState::Paused);
    if (isPlaying)
        emit playProgress(positionMs(), Paused);
}

void TWaveOutputAlsa::resume()
{
    if (!isOpen() || !m_paused)
        return;
    m_paused = false;
    if (!isPlaying)
        return;
    requestDeviceState(DeviceState::Playing);
    emit playProgress(positionMs(), Resumed);
}

void TWaveOutputAlsa::createSecondary()
{
    if (!m_secondary)
        m_secondary = new TWaveOutputAlsa(name, m_pcmName, m_configuration, this);
}

int TWaveOutputAlsa::periodFrames() const
{
    return isOpen() ? int(m_pcm->periodFrames()) : 0;
}

quint32 TWaveOutputAlsa::positionMs() const
{
    return framesToMs(m_startFrame.load() + m_framesPlayed.load());
}

double TWaveOutputAlsa::latencyMs() const
{
    if (!isOpen() || m_pcm->rate() == 0)
        return 0.0;
    return double(m_pcm->periodFrames()) * m_pcm->periods() * double(kOutputMsPerSecond)
           / m_pcm->rate();
}

quint32 TWaveOutputAlsa::framesToMs(quint64 frames) const
{
    return m_sampleRate == 0 ? 0 : quint32(frames * kOutputMsPerSecond / m_sampleRate);
}

void TWaveOutputAlsa::requestDeviceState(DeviceState state)
{
    m_deviceState.store(state, std::memory_order_release);
    const quint32 request = m_requestSeq.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (!m_deviceThread.joinable())
        return;
    while (m_handledSeq.load(std::memory_order_acquire) != request)
        std::this_thread::sleep_for(kOutputRequestWait);
}

void TWaveOutputAlsa::endPlay(bool reportStopped)
{
    requestDeviceState(DeviceState::Idle);
    stopFeeder();
    if (m_source && m_source->reader() == this)
        m_source->setReader(nullptr);
    m_source = nullptr;
    if (isPlaying.exchange(false) && reportStopped)
        emit playProgress(positionMs(), Stopped);
}

void TWaveOutputAlsa::stopFeeder()
{
    if (!m_feederThread.joinable())
        return;
    m_feederQuit.store(true, std::memory_order_release);
    m_feederThread.join();
}

void TWaveOutputAlsa::sourceDestroyed(TMediaSource *source)
{
    if (source != m_source.data())
        return;
    m_detachRequested.store(true, std::memory_order_release);
    while (!m_feederLetGo.load(std::memory_order_acquire))
        std::this_thread::sleep_for(kOutputRequestWait);
    m_source = nullptr;
}

void TWaveOutputAlsa::deviceLoop()
{
    DeviceState current = DeviceState::Idle;
    quint32 handled = m_handledSeq.load(std::memory_order_relaxed);
    const int periodSamples = m_fill->periodFrames() * m_channels;
    for (;;) {
        const quint32 request = m_requestSeq.load(std::memory_order_acquire);
        if (request != handled) {
            const DeviceState wanted = m_deviceState.load(std::memory_order_acquire);
            if (current == DeviceState::Playing && wanted != DeviceState::Playing)
                m_pcm->restart();
            current = wanted;
            handled = request;
            m_handledSeq.store(handled, std::memory_order_release);
        }
        if (current == DeviceState::Quit)
            return;
        if (current != DeviceState::Playing || m_finished.load(std::memory_order_acquire)) {
            std::this_thread::sleep_for(kOutputIdleWait);
            continue;
        }
        // Whole periods only, until the source has ended: the rest of the
        // last one is silence.
        const bool ended = m_sourceEnded.load(std::memory_order_acquire);
        if (!ended && m_ring->readable() < periodSamples) {
            std::this_thread::sleep_for(kOutputIdleWait);
            continue;
        }
        const int taken = m_fill->fill(*m_ring, m_gain.load(std::memory_order_relaxed), *m_fadeIn);
        if (taken == 0 && ended) {
            m_finished.store(true, std::memory_order_release);
            continue;
        }
        m_pcm->write(m_fill->data(), unsigned(m_fill->periodFrames()));
        m_framesPlayed.fetch_add(quint64(taken), std::memory_order_release);
        m_periodsPlayed.fetch_add(1, std::memory_order_release);
    }
}

void TWaveOutputAlsa::feedLoop(TPcmSource *source)
{
    const int channels = m_channels;
    TTaskResult result;
    quint64 reported = 0;
    bool ended = false;
    while (!m_feederQuit.load(std::memory_order_acquire)) {
        if (m_detachRequested.exchange(false, std::memory_order_acq_rel)) {
            source = nullptr;
            ended = true;
            m_sourceEnded.store(true, std::memory_order_release);
            m_feederLetGo.store(true, std::memory_order_release);
        }
        const quint64 periods = m_periodsPlayed.load(std::memory_order_acquire);
        for (; reported < periods; ++reported)
            emit playProgress(positionMs(), Progress);
        if (m_finished.load(std::memory_order_acquire)) {
            // The last period may have been played since the count above;
            // the end is set after it, so its progress is reported first.
            for (const quint64 all = m_periodsPlayed.load(std::memory_order_acquire); reported < all;
                 ++reported)
                emit playProgress(positionMs(), Progress);
            if (isPlaying.exchange(false))
                emit playProgress(positionMs(), Finished);
            break;
        }
        // A failed read repeats the last good frame until the next chunk
        // reads again.
        if (result.code() != TTaskResult::EndOfSoundData)
            result.clear();
        int fed = 0;
        while (!ended && fed < kFeedChunkFrames && m_ring->writable() >= channels) {
            if (result.isOk())
                source->readFrame(result);
            if (result.code() == TTaskResult::EndOfSoundData) {
                ended = true;
                m_sourceEnded.store(true, std::memory_order_release);
                break;
            }
            if (source->frame.size() >= channels)
                m_ring->write(source->frame.constData(), channels);
            ++fed;
        }
        if (fed == 0)
            std::this_thread::sleep_for(kOutputIdleWait);
    }
    m_feederLetGo.store(true, std::memory_order_release);
}
