#include "sound/midi/pulseplayback.h"
#include "support/soundserver.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// The server's stream keeps up with a machine that fills it late: each time
// the server runs dry while playing, the buffer doubles, up to its most.
class TestPulsePlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lateFillsGrowTheBuffer();

private:
    TemporaryHome m_home;
    std::unique_ptr<SoundServer> m_server;
};

namespace {

constexpr unsigned sampleRate = SoundServer::SampleRate;
constexpr int askedLatencyMs = 20;
// Longer than the most the buffer grows to: a fill this late runs the
// server dry whatever the buffer holds (a slower machine only makes it
// later).
constexpr std::chrono::milliseconds lateFill(4 * TPulsePlayback::MaxLatencyMs);
constexpr int neverIdleMs = 3600 * 1000;
constexpr int waitMs = 60000;

// Renders a quiet tone, once late when asked to.
struct LateRenderer
{
    std::atomic<bool> beLate{false};

    bool render(float *frames, int count)
    {
        if (beLate.exchange(false))
            std::this_thread::sleep_for(lateFill);
        std::fill(frames, frames + count * TPulsePlayback::Channels, 0.01f);
        return true;
    }
};

} // namespace

void TestPulsePlayback::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_server = std::make_unique<SoundServer>(QDir::homePath());
    if (!m_server->start())
        QSKIP(qPrintable(m_server->errorText()));
}

void TestPulsePlayback::lateFillsGrowTheBuffer()
{
    LateRenderer renderer;
    TPulsePlayback playback;
    QCOMPARE(playback.open(sampleRate, askedLatencyMs, neverIdleMs,
                           [&](float *frames, int count) { return renderer.render(frames, count); }),
             QString());
    int latency = playback.latencyMs();
    // What was asked, unless the machine ran the server dry already.
    QVERIFY2(latency > 0 && (latency <= askedLatencyMs || playback.underflows() > 0),
             qPrintable(QString::number(latency)));
    // Each late fill doubles what is asked at least (a busy machine may run
    // the server dry on its own too), and the server grants more.
    qint64 underflows = 0;
    for (int asked = askedLatencyMs; asked < TPulsePlayback::MaxLatencyMs; asked = playback.askedLatencyMs()) {
        const int before = latency;
        renderer.beLate = true;
        QTRY_VERIFY_WITH_TIMEOUT(playback.underflows() > underflows, waitMs);
        underflows = playback.underflows();
        QVERIFY2(playback.askedLatencyMs() >= qMin(2 * asked, int(TPulsePlayback::MaxLatencyMs)),
                 qPrintable(QString::number(playback.askedLatencyMs())));
        QTRY_VERIFY_WITH_TIMEOUT(playback.latencyMs() > before, waitMs);
        latency = playback.latencyMs();
        QVERIFY2(latency <= playback.askedLatencyMs(), qPrintable(QString::number(latency)));
    }
    // At its most it grows no further.
    renderer.beLate = true;
    QTRY_VERIFY_WITH_TIMEOUT(playback.underflows() > underflows, waitMs);
    QCOMPARE(playback.askedLatencyMs(), int(TPulsePlayback::MaxLatencyMs));
    QCOMPARE(playback.latencyMs(), latency);
}

KORVEL_TEST_MAIN(TestPulsePlayback)
#include "tst_pulseplayback.moc"
