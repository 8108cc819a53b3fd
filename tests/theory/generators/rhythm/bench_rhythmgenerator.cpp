// TRhythmGenerator::generate over 1000 seeds for every time signature of the
// rhythm level editor and a few note-value sets, on the fragments of the
// seed database. Each benchmark times every call on its own and reports the
// median and 99th percentile in microseconds and the share of failed calls.
// Read the figures from a release build:
//   build-release/tests/bench_rhythmgenerator

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/timesigdata.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Serves both as the fixed iteration count of each benchmark and as the reserved size of its time
// list, so the list doesn't grow while the loop runs.
constexpr int kSeeds = 1000;
constexpr int kBars = 4;
constexpr double kMedian = 0.5;
constexpr double kP99 = 0.99;

const QList<TTimeSigClass::Type> kTimes{
    TTimeSigClass::ts22, TTimeSigClass::ts32, TTimeSigClass::ts42, TTimeSigClass::ts24,
    TTimeSigClass::ts34, TTimeSigClass::ts44, TTimeSigClass::ts54, TTimeSigClass::ts64,
    TTimeSigClass::ts74, TTimeSigClass::ts38, TTimeSigClass::ts58, TTimeSigClass::ts68,
    TTimeSigClass::ts78, TTimeSigClass::ts98, TTimeSigClass::ts128};

// A named group of note values; the name becomes the last part of the benchmark's name.
struct ValueSet
{
    const char *name;
    QList<TDuration> values;
};

const QList<ValueSet> kValueSets{
    {"plain", {TDuration(2), TDuration(4), TDuration(8)}},
    {"dotted", {TDuration(4), TDuration(4, 1), TDuration(8), TDuration(8, 1), TDuration(16)}},
    {"short with rests",
     {TDuration(4), TDuration(8), TDuration(16), TDuration(32), TDuration(4, 0, true),
      TDuration(8, 0, true)}}};

// Takes the times by value because it sorts them, which leaves the caller's list in order of
// measurement. It needs at least one time. With 1000 times, a share of 0.5 picks index 500 and
// 0.99 picks index 990; the minimum keeps a share of 1.0 on the last element.
double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    const size_t index = std::min(times.size() - 1, size_t(share * double(times.size())));
    return times.at(index);
}

void generateOverSeeds(benchmark::State &state, TTimeSigClass::Type timeSig,
                       const QList<TDuration> &values)
{
    std::vector<double> micros;
    micros.reserve(kSeeds);
    int failures = 0;
    int seed = 0;
    for (auto _ : state) {
        // Seeds run from 1 upwards and start again for each benchmark, so all combinations are
        // measured over the same seeds.
        seedRandom(quint32(++seed));
        // A fresh generator per pass keeps the bars of one rhythm out of the next. Setting it up
        // happens before the clock is read, so the counters cover generate alone, while the
        // library's own time includes the set-up.
        TRhythmGenerator generator;
        generator.timeSig = timeSig;
        generator.numBars = kBars;
        generator.noteValues = values;
        const auto start = std::chrono::steady_clock::now();
        const bool made = generator.generate();
        const auto end = std::chrono::steady_clock::now();
        // Keeps the result in use, so the compiler can't drop work whose outcome looks unneeded.
        benchmark::DoNotOptimize(made);
        failures += made ? 0 : 1;
        // Failed calls are timed and counted like the others, so they take part in the median and
        // the 99th percentile.
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["median_us"] = percentile(micros, kMedian);
    state.counters["p99_us"] = percentile(micros, kP99);
    // A percentage of all passes: 5 failures in 1000 give 0.5.
    state.counters["failed_pct"] = 100.0 * failures / double(micros.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    SeedDatabase seed;
    TTaskResult result;
    // The checks stop at the first failure, and the time signatures are loaded ahead of the
    // fragments. They are needed below as well, for the texts in the benchmark names.
    if (!seed.isValid() || !TTimeSigData::load(result, seed.database())
        || !loadRhythmFragments(rhythmFragments(), result, seed.database())) {
        std::fprintf(stderr, "%s%s\n", qPrintable(seed.errorText()), qPrintable(result.fullText()));
        return 1;
    }
    for (TTimeSigClass::Type timeSig : kTimes) {
        for (const ValueSet &set : kValueSets) {
            const QString name = QStringLiteral("generate/%1/%2")
                                     .arg(TTimeSigData::timeSigText(timeSig))
                                     .arg(QLatin1String(set.name));
            benchmark::RegisterBenchmark(qPrintable(name), generateOverSeeds, timeSig, set.values)
                ->Iterations(kSeeds)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    // Registration has to be complete before the run starts, and Initialize has to read the
    // command line first for flags such as a filter to take effect.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
