// The built-in synthesizer's latency on a desktop's sound server, as it
// reports it and as a click measures it: a PulseAudio server of the
// benchmark's own with a null sink (support/soundserver.h), the
// synthesizer opened on ALSA's default PCM, which goes to the server, and
// a woodblock struck on the percussion channel once a second. Each strike
// is found in the recording of the sink's monitor; its delay is counted
// from the note-on to the first sample of the click, with the recorder's
// own delay taken off (SoundServer::sampleNow). The strikes come
// after a silence long enough for the synthesizer to stop its stream where
// it does, as an idle program meets the next question; then after 5, 10
// and 30 s of silence (three strikes each, at most), as a student's pauses
// between questions; then each half a second after the last, the stream
// playing, as within a question. Run it by hand on a release build:
//
//   bench_synthlatency [strikes]

#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "support/soundserver.h"
#include "support/temporaryhome.h"
#include "theory/midifile/midimessage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kStrikes = 10;
constexpr int kPercussionChannel = 10;
constexpr int kHighWoodblock = 76;
constexpr int kVelocity = 127;
// Past the synthesizer's own idle time, so that each strike meets the
// stream as an idle program leaves it.
constexpr int kIdleSilenceMs = TMidiOutputFluidsynth::IdleStopMs + 1000;
constexpr int kPlayingSilenceMs = 500;
// A student's pauses between questions, and the strikes after each.
constexpr int kPauseSilencesMs[] = {5000, 10000, 30000};
constexpr int kPauseStrikes = 3;
constexpr int kPollMs = 50;
constexpr int kClickWaitMs = 10000;
constexpr int kMsPerSecond = 1000;
// The click has begun where a sample reaches this.
constexpr float kClickThreshold = 0.01F;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TemporaryHome home;
    QApplication application(argc, argv);
    initResourceSearchPaths();
    const int strikes = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : kStrikes;
    SoundServer server(QDir::homePath());
    if (!home.isValid() || !server.start()) {
        std::printf("No sound server: %s\n", qPrintable(server.errorText()));
        return 1;
    }
    TProgramSettings::instance()->waveOutputDeviceInUse = QStringLiteral("Default");
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    const QString error = synth.open();
    if (!error.isEmpty() || !server.startRecording()) {
        std::printf("The synthesizer did not open: %s%s\n", qPrintable(error), qPrintable(server.errorText()));
        return 1;
    }
    std::printf("Latency as reported: %d ms\n", synth.latencyMs());
    QVector<QPair<int, int>> rounds{{kIdleSilenceMs, strikes}};
    for (const int pauseMs : kPauseSilencesMs)
        rounds.append({pauseMs, std::min(strikes, kPauseStrikes)});
    rounds.append({kPlayingSilenceMs, strikes});
    for (const auto &[silenceMs, roundStrikes] : rounds) {
        QVector<double> delays;
        for (int strike = 0; strike < roundStrikes; ++strike) {
            QTest::qWait(silenceMs);
            const int anchor = server.sampleNow();
            synth.sendShort(noteOnMessage(kPercussionChannel, kHighWoodblock, kVelocity));
            int onset = -1;
            QElapsedTimer waited;
            waited.start();
            while (onset < 0 && waited.elapsed() < kClickWaitMs) {
                QTest::qWait(kPollMs);
                const QVector<float> samples = server.recorded();
                for (int i = std::max(anchor, 0); i < samples.size() && onset < 0; ++i) {
                    if (std::fabs(samples.at(i)) >= kClickThreshold)
                        onset = i;
                }
            }
            synth.sendShort(noteOffMessage(kPercussionChannel, kHighWoodblock, 0));
            if (onset >= 0)
                delays.append(double(onset - anchor) * kMsPerSecond / SoundServer::SampleRate);
        }
        if (delays.isEmpty()) {
            std::printf("No strike was heard.\n");
            return 1;
        }
        std::sort(delays.begin(), delays.end());
        std::printf("Latency through the monitor, %d ms after the last sound: median %.1f ms, "
                    "%.1f to %.1f ms over %d strikes\n",
                    silenceMs, delays.at(delays.size() / 2), delays.first(), delays.last(),
                    int(delays.size()));
    }
    return 0;
}
