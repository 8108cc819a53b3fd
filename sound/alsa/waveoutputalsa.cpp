#include "sound/alsa/waveoutputalsa.h"

#include "core/base/taskresult.h"
#include "sound/alsa/alsapcm.h"
#include "sound/alsa/alsaproperties.h"
#include "sound/alsa/threadwake.h"
#include "sound/audio/fadein.h"
#include "sound/audio/pcmring.h"
#include "sound/audio/periodfill.h"
#include "sound/media/pcmsource.h"

#include <QTimer>

#include <cerrno>

namespace {

constexpr quint32 kOutputDefaultRate = 44100;
constexpr unsigned kOutputPeriodFrames = 1024;
constexpr unsigned kOutputPeriods = 4;
// The feeder keeps this many periods of source frames ready.
constexpr unsigned kRingPeriods = 8;
// Frames the feeder reads before it looks at the progress again.
constexpr int kFeedChunkFrames = 256;
constexpr quint64 kOutputMsPerSecond = 1000;
// A thread with nothing to do looks at its requests this often all the
// same; each request wakes it at once.
constexpr int kOutputIdleWaitMs = 1000;
// How long a caller waits for the device thread to take a request, and how
// long a playing device may take no frames, before it counts as stalled.
constexpr int kOutputAnswerMs = 2000;
constexpr int kOutputStallMs = 2000;
// The wait between two tries to resume a suspended device.
constexpr int kOutputResumeWaitMs = 100;
// An output with nothing to play lets its device go after this.
constexpr int kOutputIdleCloseMs = 4000;

} // namespace

struct TWaveOutputAlsa::Device
{
    Device(std::unique_ptr<TAlsaPcm> openPcm, int channels)
        : pcm(std::move(openPcm)),
          sourceChannels(channels),
          ring(channels * int(pcm->periodFrames()) * int(kRingPeriods)),
          fill(channels, int(pcm->channels()), int(pcm->periodFrames()))
    {
    }

    void run();
    // Writes the filled period from the frame written on; the error that
    // ends the play, else 0 (-EAGAIN while the device has no room).
    int writePeriod(int &written);

    std::unique_ptr<TAlsaPcm> pcm;
    const int sourceChannels;
    TPcmRing ring;
    TPeriodFill fill;
    TFadeIn fadeIn;
    // Requests and new frames for the device thread, played periods and
    // the end for the feeder, answers for the caller.
    TThreadWake deviceWake;
    TThreadWake feederWake;
    TThreadWake callerWake;

    std::atomic<DeviceState> state{DeviceState::Idle};
    // Requests to the device thread are numbered; it answers each in turn.
    std::atomic<quint32> requestSeq{0};
    std::atomic<quint32> handledSeq{0};
    std::atomic<float> gain{1.0F};
    std::atomic<quint64> framesPlayed{0};
    std::atomic<quint64> periodsPlayed{0};
    std::atomic<bool> sourceEnded{false};
    std::atomic<bool> finished{false};
    // The ALSA error that ended the play; 0 while there is none.
    std::atomic<int> failure{0};
};

void TWaveOutputAlsa::Device::run()
{
    DeviceState current = DeviceState::Idle;
    quint32 handled = handledSeq.load(std::memory_order_relaxed);
    const int periodFrames = fill.periodFrames();
    const int periodSamples = periodFrames * sourceChannels;
    // The source frames in the filled period, -1 while none is filled, and
    // the period's frames the device has taken.
    int taken = -1;
    int written = 0;
    for (;;) {
        const quint32 request = requestSeq.load(std::memory_order_acquire);
        if (request != handled) {
            const DeviceState wanted = state.load(std::memory_order_acquire);
            if (current == DeviceState::Playing && wanted != DeviceState::Playing) {
                pcm->restart();
                taken = -1;
            }
            current = wanted;
            handled = request;
            handledSeq.store(handled, std::memory_order_release);
            callerWake.wake();
        }
        if (current == DeviceState::Quit)
            return;
        if (current != DeviceState::Playing || finished.load(std::memory_order_acquire)
            || failure.load(std::memory_order_acquire) != 0) {
            deviceWake.wait(kOutputIdleWaitMs);
            continue;
        }
        if (taken < 0) {
            // Whole periods only, until the source has ended: the rest of
            // the last one is silence.
            const bool ended = sourceEnded.load(std::memory_order_acquire);
            if (!ended && ring.readable() < periodSamples) {
                deviceWake.wait(kOutputIdleWaitMs);
                continue;
            }
            taken = fill.fill(ring, gain.load(std::memory_order_relaxed), fadeIn);
            written = 0;
            if (taken == 0 && ended) {
                taken = -1;
                finished.store(true, std::memory_order_release);
                feederWake.wake();
                continue;
            }
        }
        const int error = writePeriod(written);
        if (error == 0) {
            framesPlayed.fetch_add(quint64(taken), std::memory_order_release);
            periodsPlayed.fetch_add(1, std::memory_order_release);
            taken = -1;
            feederWake.wake();
        } else if (error != -EAGAIN) {
            failure.store(error, std::memory_order_release);
            feederWake.wake();
        }
    }
}

int TWaveOutputAlsa::Device::writePeriod(int &written)
{
    const int periodFrames = fill.periodFrames();
    const int deviceChannels = int(pcm->channels());
    while (written < periodFrames) {
        const long done = pcm->write(fill.data() + written * deviceChannels,
                                     unsigned(periodFrames - written));
        if (done > 0) {
            written += int(done);
            continue;
        }
        const int error = done == 0 ? -EAGAIN : pcm->recover(int(done));
        if (error == 0)
            continue;
        if (error != -EAGAIN)
            return error;
        if (done == -ESTRPIPE) {
            // Suspended: ALSA resumes it once the system lets it.
            deviceWake.wait(kOutputResumeWaitMs);
            return -EAGAIN;
        }
        switch (pcm->waitReady(deviceWake, kOutputStallMs)) {
        case TAlsaPcm::Wait::Ready:
            break;
        case TAlsaPcm::Wait::Woken:
            // A request may be waiting; the period stays where it is.
            return -EAGAIN;
        case TAlsaPcm::Wait::TimedOut:
            return -ETIMEDOUT;
        case TAlsaPcm::Wait::Failed:
            return -EIO;
        }
    }
    return 0;
}

TWaveOutputAlsa::TWaveOutputAlsa(const QString &name, const QString &pcmName,
                                 const QByteArray &configuration, QObject *parent)
    : TWaveOutput(name, parent),
      m_pcmName(pcmName),
      m_configuration(configuration),
      m_idleClose(new QTimer(this)),
      m_sampleRate(kOutputDefaultRate)
{
    m_idleClose->setSingleShot(true);
    m_idleClose->setInterval(kOutputIdleCloseMs);
    connect(m_idleClose, &QTimer::timeout, this, &TWaveOutputAlsa::closeWhenIdle);
    connect(this, &TWaveOutput::playProgress, this, &TWaveOutputAlsa::followPlayState);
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
    m_device = std::make_shared<Device>(std::move(pcm), m_channels);
    m_unresponsive = false;
    m_deviceThread = std::thread([device = m_device] { device->run(); });
    m_idleClose->start();
    return QString();
}

void TWaveOutputAlsa::close()
{
    if (m_secondary)
        m_secondary->close();
    if (!isOpen())
        return;
    endPlay(true);
    m_closedFrames = m_device->framesPlayed.load();
    // A thread that a stalled device holds is left with what it works on;
    // it ends when the device lets it go.
    if (requestDeviceState(DeviceState::Quit))
        m_deviceThread.join();
    else
        m_deviceThread.detach();
    m_device.reset();
    m_idleClose->stop();
}

bool TWaveOutputAlsa::isOpen() const
{
    return m_device != nullptr;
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
    if (!endPlay(true))
        return result.setError(failureText(-ETIMEDOUT), TTaskResult::GeneralError, QString());

    Device &device = *m_device;
    device.ring.reset();
    device.fadeIn.start(m_fadeInEnabled, m_fadeInMs, m_sampleRate);
    device.gain.store(gain);
    m_startFrame.store(quint64(source->position));
    device.framesPlayed.store(0);
    device.periodsPlayed.store(0);
    device.sourceEnded.store(false);
    device.finished.store(false);
    device.failure.store(0);
    device.feederWake.clear();
    m_feederQuit.store(false);
    m_detachRequested.store(false);
    m_feederLetGo.store(false);
    m_source = source;
    source->setReader(this);
    m_paused = false;
    isPlaying = true;
    emit playProgress(positionMs(), Started);
    m_feederThread = std::thread(&TWaveOutputAlsa::feedLoop, this, source, m_device);
    if (requestDeviceState(DeviceState::Playing))
        return true;
    endPlay(false);
    return result.setError(failureText(-ETIMEDOUT), TTaskResult::GeneralError, QString());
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
    return isOpen() ? m_device->fill.periodFrames() : 0;
}

quint32 TWaveOutputAlsa::positionMs() const
{
    const quint64 played = m_device ? m_device->framesPlayed.load() : m_closedFrames;
    return framesToMs(m_startFrame.load() + played);
}

double TWaveOutputAlsa::latencyMs() const
{
    if (!isOpen() || m_device->pcm->rate() == 0)
        return 0.0;
    const TAlsaPcm &pcm = *m_device->pcm;
    return double(pcm.periodFrames()) * pcm.periods() * double(kOutputMsPerSecond) / pcm.rate();
}

quint32 TWaveOutputAlsa::framesToMs(quint64 frames) const
{
    return m_sampleRate == 0 ? 0 : quint32(frames * kOutputMsPerSecond / m_sampleRate);
}

QString TWaveOutputAlsa::failureText(int error) const
{
    if (error == -ETIMEDOUT)
        return tr("The sound device is not responding.");
    return alsaErrorText(tr("Playing on %1").arg(name), error);
}

bool TWaveOutputAlsa::requestDeviceState(DeviceState state)
{
    if (!m_device)
        return true;
    Device &device = *m_device;
    device.state.store(state, std::memory_order_release);
    const quint32 request = device.requestSeq.fetch_add(1, std::memory_order_acq_rel) + 1;
    device.deviceWake.wake();
    const bool answered = device.callerWake.waitUntil(
        [&device, request] {
            return device.handledSeq.load(std::memory_order_acquire) == request;
        },
        kOutputAnswerMs);
    if (!answered && !m_unresponsive)
        emit playFailed(failureText(-ETIMEDOUT));
    m_unresponsive = !answered;
    return answered;
}

bool TWaveOutputAlsa::endPlay(bool reportStopped)
{
    const bool answered = requestDeviceState(DeviceState::Idle);
    stopFeeder();
    if (m_source && m_source->reader() == this)
        m_source->setReader(nullptr);
    m_source = nullptr;
    if (isPlaying.exchange(false) && reportStopped)
        emit playProgress(positionMs(), Stopped);
    return answered;
}

void TWaveOutputAlsa::stopFeeder()
{
    if (!m_feederThread.joinable())
        return;
    m_feederQuit.store(true, std::memory_order_release);
    m_device->feederWake.wake();
    m_feederThread.join();
}

void TWaveOutputAlsa::sourceDestroyed(TMediaSource *source)
{
    if (source != m_source.data())
        return;
    m_detachRequested.store(true, std::memory_order_release);
    m_device->feederWake.wake();
    // The feeder may be inside a read of the source: it must let go first,
    // however long that takes.
    while (!m_device->callerWake.waitUntil(
        [this] { return m_feederLetGo.load(std::memory_order_acquire); }, kOutputIdleWaitMs)) {
    }
    m_source = nullptr;
}

void TWaveOutputAlsa::followPlayState(quint32 ms, int state)
{
    Q_UNUSED(ms)
    if (state == Started || state == Resumed)
        m_idleClose->stop();
    else if ((state == Finished || state == Stopped) && isOpen())
        m_idleClose->start();
}

void TWaveOutputAlsa::closeWhenIdle()
{
    if (isPlaying || m_paused)
        return;
    // Closing would end the secondary's sound too.
    if (m_secondary && m_secondary->isPlaying) {
        m_idleClose->start();
        return;
    }
    close();
}

void TWaveOutputAlsa::feedLoop(TPcmSource *source, const std::shared_ptr<Device> &device)
{
    const int channels = m_channels;
    TTaskResult result;
    quint64 reported = 0;
    bool ended = false;
    while (!m_feederQuit.load(std::memory_order_acquire)) {
        if (m_detachRequested.exchange(false, std::memory_order_acq_rel)) {
            source = nullptr;
            ended = true;
            device->sourceEnded.store(true, std::memory_order_release);
            m_feederLetGo.store(true, std::memory_order_release);
            device->callerWake.wake();
            device->deviceWake.wake();
        }
        const quint64 periods = device->periodsPlayed.load(std::memory_order_acquire);
        for (; reported < periods; ++reported)
            emit playProgress(positionMs(), Progress);
        if (const int failure = device->failure.load(std::memory_order_acquire)) {
            if (isPlaying.exchange(false)) {
                emit playFailed(failureText(failure));
                emit playProgress(positionMs(), Stopped);
            }
            break;
        }
        if (device->finished.load(std::memory_order_acquire)) {
            // The last period may have been played since the count above;
            // the end is set after it, so its progress is reported first.
            for (const quint64 all = device->periodsPlayed.load(std::memory_order_acquire);
                 reported < all; ++reported)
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
        while (!ended && fed < kFeedChunkFrames && device->ring.writable() >= channels) {
            if (result.isOk())
                source->readFrame(result);
            if (result.code() == TTaskResult::EndOfSoundData) {
                ended = true;
                device->sourceEnded.store(true, std::memory_order_release);
                device->deviceWake.wake();
                break;
            }
            if (source->frame.size() >= channels)
                device->ring.write(source->frame.constData(), channels);
            ++fed;
        }
        if (fed > 0)
            device->deviceWake.wake();
        else
            device->feederWake.wait(kOutputIdleWaitMs);
    }
    m_feederLetGo.store(true, std::memory_order_release);
    device->callerWake.wake();
}
