// The program's CPU time while it sits idle after a question. The sound
// facade opens its devices as at start-up, plays a question (a WAV tone on
// the wave output and a short melody on the built-in synthesizer, both
// through ALSA's default PCM, here a file PCM paced like a sound card in
// the benchmark's own home, support/alsacapturefile.h), waits for both to
// end, and then the event loop runs idle for a minute. It prints the
// latency the synthesizer reports (the goal: at most 11 ms), the CPU
// seconds the program used over that minute, the capture's own thread
// left out (the goal: at most 0.3, half a per cent of a core), and each
// thread's share by name. With --sound-server the default PCM goes to a
// PulseAudio server of the benchmark's own with a null sink
// (support/soundserver.h) instead, as on a desktop, where the goal for the
// latency is about 20 ms. Run it by hand on a release build:
//
//   bench_idlecpu [--sound-server]

#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "sound/alsa/alsasoundsystems.h"
#include "sound/alsa/waveoutputalsa.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/midi/midioutput.h"
#include "support/alsacapturefile.h"
#include "support/messageboxrecorder.h"
#include "support/midibytes.h"
#include "support/seeddatabase.h"
#include "support/soundfixtures.h"
#include "support/soundserver.h"
#include "support/temporaryhome.h"
#include "support/testtones.h"
#include "theory/timesigdata.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTimer>

#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace {

constexpr int kIdleSeconds = 60;
constexpr double kGoalSeconds = 0.3;
constexpr int kGoalLatencyMs = 11;
constexpr int kServerGoalLatencyMs = 20;
constexpr int kMsPerSecond = 1000;
constexpr int kToneRate = 44100;
constexpr float kToneHz = 440.0F;
constexpr float kToneAmplitude = 0.3F;
// Long enough for a question to be over in any build.
constexpr int kQuestionWaitMs = 60000;

// Clock ticks of user and system time per thread of the process, by
// "id name".
QMap<QString, qint64> threadTicks()
{
    QMap<QString, qint64> ticks;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        // The fields after the name, which is in brackets and may hold
        // spaces: utime and stime are the 12th and 13th of them.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        const QString name = task + QLatin1Char(' ') + QString::fromUtf8(comm.readAll().trimmed());
        ticks[name] = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    }
    return ticks;
}

// Plays the data through the facade and waits for the end that the signal
// reports; false when it did not play or end.
template <class Sender, class Signal>
bool playToTheEnd(TAudioSystem *sound, const QByteArray &data, const Sender *sender, Signal ended)
{
    QEventLoop loop;
    bool over = false;
    QObject::connect(sender, ended, &loop, [&] {
        over = true;
        loop.quit();
    });
    QTimer::singleShot(kQuestionWaitMs, &loop, &QEventLoop::quit);
    const QString error = sound->playSoundData(data);
    if (!error.isEmpty()) {
        std::printf("The question did not play: %s\n", qPrintable(error));
        return false;
    }
    loop.exec();
    return over;
}

// A second of A on the wave output, then four crotchets on the
// synthesizer; the tone alone when there is no MIDI output, whose
// melody would never end.
bool playQuestion(TAudioSystem *sound)
{
    if (!playToTheEnd(sound,
                      pcm16Wave(testtones::sine(kToneHz, kToneAmplitude, kToneRate, kToneRate),
                                kToneRate, 1),
                      sound, &TAudioSystem::wavePlayStopped))
        return false;
    if (!sound->midiPlay.output()) {
        std::printf("No MIDI output: the question is the tone alone.\n");
        return true;
    }
    return playToTheEnd(sound,
                           midiFile(0, 96,
                                    {midiTrackChunk("00 90 3c 40  60 80 3c 00  00 90 40 40"
                                                    "  60 80 40 00  00 90 43 40  60 80 43 00"
                                                    "  00 90 48 40  60 80 48 00")}),
                           &sound->midiPlay, &TMidiPlay::MidiPlayStopped);
}

double processCpuSeconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("DISABLE_FLUIDSYNTH");
    TemporaryHome home;
    QApplication application(argc, argv);
    // ALSA's devices and the built-in synthesizer with its General MIDI
    // sound font, as the program has them.
    TAlsaSoundSystems::install();
    initResourceSearchPaths();
    // Nobody answers a box here: each is printed and answered as Return
    // would.
    TMessageBoxRecorder boxes;
    boxes.onShow([](QMessageBox *box) {
        std::printf("A box: %s\n", qPrintable(box->text()));
    });
    const bool onServer = application.arguments().contains(QStringLiteral("--sound-server"));
    AlsaCaptureFile capture(QDir::homePath());
    SoundServer server(QDir::homePath());
    if (!home.isValid() || (onServer ? !server.start() : !capture.start())) {
        std::printf("No sound output: %s\n", onServer ? qPrintable(server.errorText()) : "no home for the capture");
        return 1;
    }
    SeedDatabase seed;
    TTaskResult result;
    if (!seed.isValid() || !TTimeSigData::load(result, seed.database())) {
        std::printf("No seed database: %s\n", qPrintable(seed.errorText() + result.fullText()));
        return 1;
    }
    // A machine without a card lists no wave output; the default PCM, which
    // the capture set up, is the one then.
    TWaveSystem *waves = TWaveSystem::instance();
    if (waves->outputs.isEmpty()) {
        waves->outputs.append(new TWaveOutputAlsa(QStringLiteral("Default"),
                                                  QStringLiteral("default")));
        waves->outputDeviceNames.append(QStringLiteral("Default"));
        waves->defaultOutputIndex = 0;
    }

    TAudioSystem *sound = TAudioSystem::instance();
    sound->openAudioDevices(nullptr);
    if (!sound->midiHub.midiOutputError.isEmpty())
        std::printf("MIDI output: %s\n", qPrintable(sound->midiHub.midiOutputError));
    if (!playQuestion(sound)) {
        std::printf("The question did not end.\n");
        return 1;
    }

    if (TMidiOutput *synth = sound->midiPlay.output()) {
        std::printf("Synthesizer latency as reported: %d ms (goal: at most %d ms)\n",
                    synth->latencyMs(), onServer ? kServerGoalLatencyMs : kGoalLatencyMs);
    }

    const QMap<QString, qint64> before = threadTicks();
    const double startSeconds = processCpuSeconds();
    QEventLoop idle;
    QTimer::singleShot(kIdleSeconds * kMsPerSecond, &idle, &QEventLoop::quit);
    idle.exec();
    const double total = processCpuSeconds() - startSeconds;
    const QMap<QString, qint64> after = threadTicks();

    const double tickSeconds = 1.0 / double(sysconf(_SC_CLK_TCK));
    // Threads that ended in the meantime count in the total only.
    double captureSeconds = 0.0;
    for (auto thread = after.cbegin(); thread != after.cend(); ++thread) {
        const double seconds = double(thread.value() - before.value(thread.key())) * tickSeconds;
        if (thread.key().endsWith(QLatin1String(AlsaCaptureFile::ThreadName)))
            captureSeconds += seconds;
        if (seconds > 0.0)
            std::printf("  %-32s %6.2f s\n", qPrintable(thread.key()), seconds);
    }
    std::printf("CPU time over %d s idle after a question: %.2f s (goal: at most %.1f s)\n",
                kIdleSeconds, total - captureSeconds, kGoalSeconds);
    return 0;
}
