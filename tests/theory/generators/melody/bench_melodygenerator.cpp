// TMel_Melody::generate over 1000 seeds for every time signature and rhythm
// level of the seed database's melody rhythms, every bar count with and
// without a pickup, in major, harmonic minor and melodic minor with their
// note sets. Each benchmark times every call on its own and reports the
// median and 99th percentile in microseconds and the share of failed
// calls; the last line sums up every call. Read the figures from a release
// build:
//   build-release/tests/bench_melodygenerator
// With --dump FILE it writes one melody per seed instead, as one JSON
// object per line, cycling through the grid (--seeds N, 1000 by default):
//   build-release/tests/bench_melodygenerator --dump melodies.jsonl

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/melodygrid.h"
#include "support/seeddatabase.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/melody/melodydataloader.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"
#include "theory/tonalitydata.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// It serves both modes: the fixed iteration count of each benchmark, and the number of melodies a
// dump writes when --seeds is absent.
constexpr int kSeeds = 1000;
constexpr double kMedian = 0.5;
constexpr double kP99 = 0.99;

struct Totals
{
    std::vector<double> micros;
    int failures = 0;
};

// The function-local static is built on first use and shared by the benchmarks, which add to it
// one after another; main() reads it once they have all run.
Totals &totals()
{
    static Totals all;
    return all;
}

// The vector comes by value because it is sorted here and the caller's order must stay as it was.
// It must hold at least one time, or at() throws.
double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    // With 1000 times, a share of 0.5 reads index 500 and 0.99 reads index 990. The clamp to the
    // last index matters for a share of 1.0, which would otherwise read one past the end.
    const size_t index = std::min(times.size() - 1, size_t(share * double(times.size())));
    return times.at(index);
}

void generateOverSeeds(benchmark::State &state, MelodyGrid::Cell cell)
{
    std::vector<double> micros;
    micros.reserve(kSeeds);
    int failures = 0;
    int seed = 0;
    // The library's own time column covers the whole loop body, seeding and set-up included; the
    // counters set below cover generate() alone.
    for (auto _ : state) {
        // The increment comes first, so the seeds run from 1 to 1000. Seeding again on each pass
        // makes a melody depend on its own seed and not on how many random numbers the earlier
        // ones drew.
        seedRandom(quint32(++seed));
        TMel_Melody melody;
        MelodyGrid::setUp(melody, cell, seed);
        const auto start = std::chrono::steady_clock::now();
        const QString error = melody.generate();
        const auto end = std::chrono::steady_clock::now();
        // Using the result keeps the compiler from dropping the call as dead code. It stands after
        // the second clock reading so that it adds nothing to the time.
        benchmark::DoNotOptimize(error);
        failures += error.isEmpty() ? 0 : 1;
        // Failed calls are timed and pooled like successful ones, so the percentiles cover both.
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["median_us"] = percentile(micros, kMedian);
    state.counters["p99_us"] = percentile(micros, kP99);
    state.counters["failed_pct"] = 100.0 * failures / double(micros.size());
    // Raw times are pooled, not medians, because a percentile of all calls can't be worked out
    // from percentiles of the parts. A benchmark that is repeated adds its calls again.
    totals().micros.insert(totals().micros.end(), micros.begin(), micros.end());
    totals().failures += failures;
}

QString cellName(const MelodyGrid::Cell &cell)
{
    return QStringLiteral("generate/%1/level %2/%3 bars%4/%5")
        .arg(TTimeSigData::timeSigText(cell.timeSig))
        .arg(cell.level)
        .arg(cell.barCount)
        .arg(cell.anacrusis ? QStringLiteral(" pickup") : QString())
        .arg(TTonalityData::tonalityItem(cell.tonality).untranslatedName);
}

// Seeding and set-up follow the same order as in the benchmark, so a seed and a cell give the same
// melody in both. After a failure the note arrays and the music string stay empty while the error
// text and the settings are still written.
QJsonObject dumpMelody(int seed, const MelodyGrid::Cell &cell)
{
    seedRandom(quint32(seed));
    TMel_Melody melody;
    MelodyGrid::setUp(melody, cell, seed);
    const QString error = melody.generate();
    QList<TMidiPlayNote> notes;
    QList<int> degrees;
    QJsonArray midi;
    QJsonArray degreeList;
    QJsonArray markers;
    QString musicString;
    if (error.isEmpty()) {
        // A limit of 0 lists every note. This call can also set octaveShift while fitting the
        // notes to the clef, so it has to come before the object below reads that field.
        melody.noteList(notes, 0, &degrees);
        musicString = notesToMusicString(notes, false);
        for (int i = 0; i < notes.size(); ++i) {
            // Rests are written as 0 so that the midi and degrees arrays stay parallel, one entry
            // for each listed note.
            midi.append(notes.at(i).isPitched() ? notes.at(i).noteNum : 0);
            degreeList.append(degrees.at(i));
        }
        for (const TMel_Bar *bar : melody.bars) {
            for (const TMel_Note *note : *bar)
                markers.append(note->marker);
        }
    }
    const TKeySignature &signature = melody.outputKey.keySignature;
    const QPair<int, int> window = MelodyGrid::clefWindow(melody.clef);
    // The key signature becomes one signed number: two sharps are written as 2, three flats as -3.
    return QJsonObject{
        {QStringLiteral("seed"), seed},
        {QStringLiteral("timeSig"), TTimeSigData::timeSigText(cell.timeSig)},
        {QStringLiteral("rhythmLevel"), cell.level},
        {QStringLiteral("bars"), cell.barCount},
        {QStringLiteral("anacrusis"), cell.anacrusis},
        {QStringLiteral("tonality"), TTonalityData::tonalityItem(cell.tonality).untranslatedName},
        {QStringLiteral("key"),
         QJsonObject{{QStringLiteral("tonic"), melody.outputKey.tonicDisplayText()},
                     {QStringLiteral("signature"),
                      signature.sharps ? signature.accidentals : -signature.accidentals}}},
        {QStringLiteral("clef"),
         QJsonObject{{QStringLiteral("type"), int(melody.clef)},
                     {QStringLiteral("low"), window.first},
                     {QStringLiteral("high"), window.second},
                     {QStringLiteral("octaveShift"), melody.octaveShift}}},
        {QStringLiteral("noteSet"), melody.noteSetNumber},
        {QStringLiteral("maxIntervalSemitones"), melody.maxIntervalSemitones},
        {QStringLiteral("error"), error},
        {QStringLiteral("musicString"), musicString},
        {QStringLiteral("midi"), midi},
        {QStringLiteral("degrees"), degreeList},
        {QStringLiteral("markers"), markers}};
}

int dump(const QString &path, int seeds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return 1;
    }
    const QList<MelodyGrid::Cell> cells = MelodyGrid::cells();
    for (int seed = 1; seed <= seeds; ++seed) {
        // Seed 1 takes the first cell, and after the last cell the grid starts over: with 10
        // cells, seed 11 is back at the first. The list must not be empty, as its size is the
        // divisor.
        const QJsonObject line = dumpMelody(seed, cells.at((seed - 1) % cells.size()));
        // Compact output has no line breaks of its own, which the format of one object per line
        // depends on.
        file.write(QJsonDocument(line).toJson(QJsonDocument::Compact));
        file.write("\n");
    }
    return 0;
}

// Takes "--name value" out of the arguments; empty when it is not there.
QString takeOption(int &argc, char **argv, const char *name)
{
    // The bound leaves room for a value, so a name standing last without one isn't taken and
    // remains in the arguments.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) != 0)
            continue;
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        // The move includes the null pointer that ends argv. With argc 5 and the option at 1,
        // entries 3, 4 and 5 move to 1, 2 and 3, and argc becomes 3.
        for (int j = i; j + 2 <= argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        return value;
    }
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    // Both options are taken out before Qt and the benchmark library get the arguments, so neither
    // meets a name it doesn't know.
    const QString dumpPath = takeOption(argc, argv, "--dump");
    const QString seedsText = takeOption(argc, argv, "--seeds");
    QCoreApplication application(argc, argv);
    SeedDatabase seed;
    TTaskResult result;
    int count = 0;
    if (!seed.isValid() || !TTimeSigData::load(result, seed.database())) {
        std::fprintf(stderr, "%s%s\n", qPrintable(seed.errorText()), qPrintable(result.fullText()));
        return 1;
    }
    const QStringList problems = loadMelodyData(seed.database(), count);
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
        return 1;
    }
    if (!dumpPath.isEmpty()) {
        bool valid = true;
        const int seeds = seedsText.isEmpty() ? kSeeds : seedsText.toInt(&valid);
        // Text such as "12x" clears the valid flag; "0" and "-5" parse but fall to the second
        // test.
        if (!valid || seeds < 1) {
            std::fprintf(stderr, "--seeds needs a positive number\n");
            return 1;
        }
        return dump(dumpPath, seeds);
    }
    for (const MelodyGrid::Cell &cell : MelodyGrid::cells()) {
        // The fixed iteration count stops the library from choosing its own, which would give each
        // cell a different range of seeds.
        benchmark::RegisterBenchmark(qPrintable(cellName(cell)), generateOverSeeds, cell)
            ->Iterations(kSeeds)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Totals &all = totals();
    // A filter that matches nothing, or a run that just lists the benchmarks, leaves no times, and
    // percentile() needs at least one.
    if (!all.micros.empty())
        std::printf("all calls: %zu, median %.1f us, p99 %.1f us, failed %.3f%%\n",
                    all.micros.size(), percentile(all.micros, kMedian),
                    percentile(all.micros, kP99), 100.0 * all.failures / double(all.micros.size()));
    return 0;
}
