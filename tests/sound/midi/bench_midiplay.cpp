// How late the MIDI player sends its messages. The player plays a few
// hundred demisemiquavers at the fastest tempo on the recording output; a
// message's lateness is the time it was sent minus its due time, the start
// plus its tick at the tempo. Reported as counters in milliseconds: the
// median, the 99th percentile and the worst, with the GUI thread idle and
// with it kept busy. Run it from a release build:
//   build-release/tests/bench_midiplay --benchmark_counters_tabular=true

#include "sound/midi/midiplay.h"
#include "sound/midi/midisystem.h"
#include "support/recordingmidioutput.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaynote.h"
#include "theory/notes/notelist.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int kNoteCount = 300;
constexpr int kTempo = 360;
// The share of the GUI thread's time spent on work between two looks at
// its events while it is kept busy.
constexpr int kBusySliceMs = 20;

QList<TMidiPlayNote> scaleNotes()
{
    QList<TMidiPlayNote> notes;
    for (int i = 0; i < kNoteCount; ++i)
        appendMidiNumberNote(notes, 48 + i % 36, Music::ThirtySecondNote, 0, false);
    return notes;
}

// The ticks of the messages the player sends for the notes, in order.
std::vector<int> dueTicks(const QList<TMidiPlayNote> &notes)
{
    TSMF file;
    file.addProgramChange(0, 1, 1, 1);
    file.addNotes(notes, 0, 1, 0);
    std::vector<int> ticks;
    for (int i = 0; i < file.eventCount(); ++i)
        ticks.push_back(file.event(i).tick);
    return ticks;
}

// Work that keeps the GUI thread from its events, asking the player for its
// position as play controls do.
void keepBusy(TMidiPlay &player)
{
    QElapsedTimer slice;
    slice.start();
    volatile double sink = 0;
    while (slice.elapsed() < kBusySliceMs) {
        for (int i = 1; i < 2000; ++i)
            sink = sink + std::sqrt(double(i));
        benchmark::DoNotOptimize(player.playPositionTicks(0));
    }
}

double percentile(std::vector<double> sorted, double share)
{
    if (sorted.empty())
        return 0;
    const auto index = std::min(sorted.size() - 1, size_t(share * double(sorted.size())));
    return sorted.at(index);
}

void playAndMeasure(benchmark::State &state, bool busy)
{
    RecordingMidiOutput *output = static_cast<RecordingMidiOutput *>(
        TMidiSystem::instance()->outputs.first());
    const QList<TMidiPlayNote> notes = scaleNotes();
    const std::vector<int> ticks = dueTicks(notes);
    const double msPerTick = 60000.0 / kTempo / Music::PlayTicksPerQuarter;
    std::vector<double> lateness;

    for (auto _ : state) {
        TMidiPlay player;
        player.openOutput(true);
        player.setTempo(kTempo);
        output->forget();
        QEventLoop loop;
        QObject::connect(&player, &TMidiPlay::MidiPlayStopped, &loop, &QEventLoop::quit);
        player.playNotes(notes);
        if (busy) {
            while (player.isPlaying()) {
                keepBusy(player);
                QCoreApplication::processEvents();
            }
        } else {
            loop.exec();
        }

        const QList<RecordingMidiOutput::ShortMessage> sent = output->shortMessages();
        if (sent.size() < int(ticks.size())) {
            state.SkipWithError("the player sent fewer messages than the notes make");
            return;
        }
        const auto start = sent.first().time;
        for (size_t i = 0; i < ticks.size(); ++i) {
            const double at = std::chrono::duration<double, std::milli>(sent.at(int(i)).time - start)
                                  .count();
            lateness.push_back(at - ticks.at(i) * msPerTick);
        }
    }
    std::sort(lateness.begin(), lateness.end());
    state.counters["messages"] = double(lateness.size());
    state.counters["median_ms"] = percentile(lateness, 0.5);
    state.counters["p99_ms"] = percentile(lateness, 0.99);
    state.counters["worst_ms"] = lateness.empty() ? 0 : lateness.back();
}

void BM_PlayerLatenessIdle(benchmark::State &state)
{
    playAndMeasure(state, false);
}

void BM_PlayerLatenessBusyGui(benchmark::State &state)
{
    playAndMeasure(state, true);
}

} // namespace

BENCHMARK(BM_PlayerLatenessIdle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerLatenessBusyGui)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    TMidiSystem::instance()->outputs.prepend(new RecordingMidiOutput());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
