/*
 * Records through two threads that meet in a queue of periods. The device thread reads, recovers
 * from errors and pushes; a timer on the object's own thread pops the periods, stamps and scales
 * them and emits them. An error travels the other way round the queue, as an atomic code that the
 * timer's hand-off reports before it stops the recording. The PCM, read buffer and queue are made
 * by opening and must stay in place until the device thread is joined, so closing stops first.
 */
#include "sound/alsa/waveinputalsa.h"

#include "sound/alsa/alsapcm.h"
#include "sound/alsa/alsaproperties.h"
#include "sound/alsa/threadwake.h"
#include "sound/audio/periodqueue.h"
#include "sound/audio/volumecontrol.h"

#include <QTimer>

#include <cerrno>

namespace {

constexpr unsigned kWishedRate = 44100;
constexpr unsigned kCaptureChannels = 2;
constexpr unsigned kInputPeriodFrames = 1024;
constexpr unsigned kInputPeriods = 4;
// About one and a half seconds of periods wait for the hand-off.
constexpr int kQueueSlots = 64;
// A period of 1024 frames at 44100 Hz lasts about 23 ms, so a timer this short finds each one soon
// after it is queued.
constexpr int kHandOffIntervalMs = 5;
constexpr quint64 kInputMsPerSecond = 1000;
// How long a recording device may deliver nothing before it counts as
// stalled, and the wait before reading again from a device that gave
// nothing or is suspended.
constexpr int kInputStallMs = 2000;
constexpr int kInputRetryWaitMs = 20;

} // namespace

TWaveInputAlsa::TWaveInputAlsa(const QString &name, const QString &pcmName,
                               const QByteArray &configuration, QObject *parent)
    : TWaveInput(name, parent),
      m_pcmName(pcmName),
      m_configuration(configuration),
      m_handOffTimer(new QTimer(this)),
      m_wake(std::make_unique<TThreadWake>())
{
    m_handOffTimer->setInterval(kHandOffIntervalMs);
    connect(m_handOffTimer, &QTimer::timeout, this, &TWaveInputAlsa::handOff);
}

TWaveInputAlsa::~TWaveInputAlsa()
{
    close();
}

QString TWaveInputAlsa::open()
{
    if (isOpen())
        return QString();
    auto pcm = std::make_unique<TAlsaPcm>();
    TAlsaPcm::Shape shape;
    shape.format = TAlsaPcm::Format::Int16;
    shape.channels = kCaptureChannels;
    shape.rate = kWishedRate;
    shape.periodFrames = kInputPeriodFrames;
    shape.periods = kInputPeriods;
    const QString error = pcm->open(m_pcmName, m_configuration, true, shape);
    if (!error.isEmpty())
        return error;
    // Stored only after a successful open, since isOpen() goes by this pointer.
    m_pcm = std::move(pcm);
    m_sampleRate = m_pcm->rate();
    // Sized here for one interleaved period, 1024 frames of 2 channels making 2048 samples, so
    // that the device thread need not allocate.
    m_readBuffer.resize(int(m_pcm->periodFrames() * m_pcm->channels()));
    m_queue = std::make_unique<TPeriodQueue>(kQueueSlots, int(m_pcm->periodFrames()));
    return QString();
}

void TWaveInputAlsa::close()
{
    stop();
    m_pcm.reset();
    m_queue.reset();
}

void TWaveInputAlsa::useInputGain()
{
    if (volumeControl)
        return;
    m_inputGain = new TVolumeControl(this);
    volumeControl = m_inputGain;
}

void TWaveInputAlsa::applyInputGain(QVector<qint16> &samples) const
{
    if (!m_inputGain)
        return;
    const float gain = m_inputGain->volume();
    // Gains of 1 and above leave the samples alone, so scaling can only shrink them and the result
    // fits 16 bits.
    if (gain >= 1.0f)
        return;
    for (qint16 &sample : samples)
        sample = qint16(qRound(float(sample) * gain));
}

bool TWaveInputAlsa::isOpen() const
{
    return m_pcm != nullptr;
}

int TWaveInputAlsa::periodFrames() const
{
    return isOpen() ? int(m_pcm->periodFrames()) : 0;
}

QString TWaveInputAlsa::start()
{
    if (isRecording)
        return QString();
    if (!isOpen())
        return tr("The sound input device is not open.");
    // Everything the device thread uses is reset before it starts, as no lock guards it. A wake-up
    // left from the last stop would cut its first wait short.
    m_pcm->restart();
    m_queue->reset();
    m_framesHandedOff = 0;
    m_quit.store(false);
    m_failure.store(0);
    m_wake->clear();
    m_deviceThread = std::thread(&TWaveInputAlsa::deviceLoop, this);
    isRecording = true;
    emit recordingStarted(m_sampleRate);
    m_handOffTimer->start();
    return QString();
}

void TWaveInputAlsa::stop()
{
    // A receiver of the last periods handed on below may call it again.
    if (!isRecording || !m_deviceThread.joinable())
        return;
    // The flag is set before the wake-up, so a thread woken from a wait finds it. Only after the
    // join is the queue complete, and the last hand-off then delivers what is left while
    // isRecording still holds.
    m_quit.store(true, std::memory_order_release);
    m_wake->wake();
    m_deviceThread.join();
    m_handOffTimer->stop();
    handOff();
    isRecording = false;
    emit recordingStopped();
}

void TWaveInputAlsa::deviceLoop()
{
    const int channels = int(m_pcm->channels());
    const unsigned frames = m_pcm->periodFrames();
    while (!m_quit.load(std::memory_order_acquire)) {
        const long got = m_pcm->read(m_readBuffer.data(), frames);
        if (got > 0) {
            m_queue->push(m_readBuffer.constData(), int(got), channels);
            continue;
        }
        // A read of nothing is treated as a device that has no data yet, not as an error to
        // recover from.
        int error = got == 0 ? -EAGAIN : m_pcm->recover(int(got));
        if (error == 0)
            continue;
        if (error == -EAGAIN) {
            if (got == 0 || got == -ESTRPIPE) {
                // Waiting on the wake instead of sleeping lets a stop request end the pause at
                // once.
                m_wake->wait(kInputRetryWaitMs);
                continue;
            }
            const TAlsaPcm::Wait waited = m_pcm->waitReady(*m_wake, kInputStallMs);
            if (waited == TAlsaPcm::Wait::Ready || waited == TAlsaPcm::Wait::Woken)
                continue;
            error = waited == TAlsaPcm::Wait::TimedOut ? -ETIMEDOUT : -EIO;
        }
        // The thread ends itself here but stays joinable, so stop() still has to join it.
        m_failure.store(error, std::memory_order_release);
        return;
    }
}

void TWaveInputAlsa::handOff()
{
    TWaveMono buffer;
    buffer.sampleRate = int(m_sampleRate);
    // Only the periods waiting now: a device that delivers faster than the
    // receivers take its buffers must not hold this thread.
    int waiting = m_queue ? m_queue->waiting() : 0;
    // The queue is looked at again each time because a receiver of bufferIn may close the input,
    // which deletes it.
    while (waiting-- > 0 && m_queue && m_queue->pop(buffer)) {
        // The stamp is the start of the period, taken from the total of frames so that rounding
        // does not add up: at 44100 Hz the second period of 1024 frames gets 1024 * 1000 / 44100 =
        // 23 ms.
        buffer.msecSinceStarted =
            m_sampleRate ? quint32(m_framesHandedOff * kInputMsPerSecond / m_sampleRate) : 0;
        m_framesHandedOff += quint64(buffer.samples.size());
        applyInputGain(buffer.samples);
        emit bufferIn(buffer);
        buffer.samples = QVector<qint16>();
    }
    // Taking the code and leaving 0 reports a failure once, even though stop() below runs this
    // method again.
    const int failure = m_failure.exchange(0, std::memory_order_acq_rel);
    if (failure == 0 || !isRecording)
        return;
    emit recordingFailed(failure == -ETIMEDOUT
                             ? tr("The sound device is not responding.")
                             : alsaErrorText(tr("Recording from %1").arg(name), failure));
    stop();
}
