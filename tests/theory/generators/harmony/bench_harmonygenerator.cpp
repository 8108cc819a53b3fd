// THar_Generator::generate with voice leading over 1000 seeds for each
// configuration of the chord-progression level editor: 2/4, 3/4 and 4/4,
// lengths in bars and in chords, every allowed cadence count, the seed
// vocabularies in major and minor, basic and advanced. Each benchmark
// times every call on its own and reports the median and 99th percentile
// in milliseconds, wall clock and the thread's processor time (which a busy
// machine does not inflate), the share of failed calls and, as its label, the
// averaged phase lines of the generators. After the run it prints the share
// of failed calls per vocabulary (over every level-editor configuration
// run) and per configuration (over every vocabulary), each meant to stay
// below 1 %; the two-part singing set-up counts among the configurations.
// Read the figures from a release
// build, a subset with a filter:
//   build-release/tests/bench_harmonygenerator --benchmark_filter='/8bars/'
// (--seeds N runs N seeds per configuration in place of 1000).
// With --dump FILE it instead writes one JSON object per line for each of
// 1000 seeds of one configuration (options --time 4/4, --bars N or
// --chords N, --cadences N, --vocab N, --advanced, --twopart, --seeds N), for
// checking the progressions outside the program; --log FILE adds the
// detailed progress log (level 2) of every failing seed.

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "theory/generators/harmony/hardbvocab.h"
#include "theory/generators/harmony/hargeneratorlist.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/generators/harmony/hartonality.h"
#include "theory/pitchrange.h"
#include "theory/timesigdata.h"

#include <benchmark/benchmark.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace {

// Seeds run from 1 up to this number unless --seeds gives another.
constexpr int kSeeds = 1000;
constexpr double kMedian = 0.5;
constexpr double kP99 = 0.99;
// Keys are drawn from five flats (-5) to five sharps (5).
constexpr int kMostSignature = 5;
constexpr double kMsPerSecond = 1000.0;
constexpr double kNsPerMs = 1.0e6;
constexpr int kFailureLogLevel = 2;

// Calls and failed calls of one row of the failure tables.
struct Failures
{
    int calls = 0;
    int failed = 0;
};

// The table lives in a static local, made at the first call, so generateOverSeeds can add to it
// and main can print it after the run. Nothing locks it: the benchmarks must stay on one thread.
std::map<int, Failures> &failuresByVocab()
{
    static std::map<int, Failures> table;
    return table;
}

// Keyed by configName without the vocabulary, so the runs of one configuration over the different
// vocabularies add up in a single row.
std::map<QString, Failures> &failuresByConfiguration()
{
    static std::map<QString, Failures> table;
    return table;
}

// One set of choices for a generator. The defaults are also what dump uses for options that are
// not given: 8 bars of 4/4 with one cadence, vocabulary 10038, basic. registerAll fills the
// members by position, so their order must not change without changing that initializer; twoPart
// stands last and stays false there.
struct Configuration
{
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    bool inBars = true;
    int length = 8;
    int cadences = 1;
    int vocab = 10038;
    bool advanced = false;
    // The two-part singing set-up: chords counted, C major in one-octave
    // ranges, V I after I V.
    bool twoPart = false;
};

// Sequence numbers for setCadences, as configure takes them from seqNum.
constexpr int kTwoPartFinalCadence = 0;
constexpr int kTwoPartInternalCadence = 1;
// MIDI numbers of the two ends, one octave apart.
constexpr int kTwoPartLowest = 48;
constexpr int kTwoPartHighest = 60;
// Its upper ranges stand this many note names above the bass's and tenor's.
constexpr int kTwoPartNoteNamesUp = 3;
// The sung chords of the set-up, two more in all.
constexpr int kTwoPartFewestSung = 3;
constexpr int kTwoPartMostSung = 8;
// Added to the sung chords to get the generator's length: 3 sung chords make 5, 8 make 10.
constexpr int kTwoPartFramingChords = 2;

// The level editor's lengths: bars (short and long) up to the time
// signature's most, and chords (short and long).
const QList<QPair<TTimeSigClass::Type, QList<int>>> kBarLengths{
    {TTimeSigClass::ts24, {2, 4, 8, 16}},
    {TTimeSigClass::ts34, {2, 4, 8}},
    {TTimeSigClass::ts44, {2, 4, 8, 16}}};
// These chord lengths are run under each of the three time signatures.
const QList<int> kChordLengths{6, 10, 16, 32};

// Processor time of the calling thread in milliseconds.
double threadCpuMs()
{
    // The clock belongs to the calling thread, so only the difference of two calls on the same
    // thread says anything.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000.5.
    return double(now.tv_sec) * kMsPerSecond + double(now.tv_nsec) / kNsPerMs;
}

// Takes the nearest rank without interpolating. Of 1000 times the share 0.5 picks index 500 and
// 0.99 picks index 990 of the sorted values; the cap at the last index lets a share of 1.0 give
// the largest. The vector comes by value, so sorting leaves the caller's order alone. It must not
// be empty, as at() throws then.
double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    const size_t index = std::min(times.size() - 1, size_t(share * double(times.size())));
    return times.at(index);
}

int tonalityOf(const THar_DBVocab &vocab)
{
    return vocab.major ? THar_Tonality::Major : THar_Tonality::Minor;
}

// A generator configured as the level editor's drills configure it, its
// key drawn from the seed.
TPitchRange noteNamesHigher(TPitchRange range)
{
    // Both ends move by letters and not by semitones: C goes to F, and a second call takes F to B.
    // The range is a copy, so the caller's own stays where it was.
    for (int step = 0; step < kTwoPartNoteNamesUp; ++step) {
        range.bottom.stepLetter(TDirectionClass::dirUp);
        range.top.stepLetter(TDirectionClass::dirUp);
    }
    return range;
}

// Reads only the length and the vocabulary of the configuration; time signature, key, cadence
// count and ranges are set here. Bass and tenor share the low range, the alto stands three note
// names higher and the soprano three above the alto.
void configureTwoPart(THar_Generator &generator, const THarData &data, const Configuration &config)
{
    THar_Parameters parameters;
    parameters.timeSig = TTimeSigClass::ts44;
    // lengthInBars is not set here, so this number is counted in whatever unit THar_Parameters has
    // by default.
    parameters.length = config.length;
    parameters.cadences = 1;
    parameters.voiceLeading = true;
    generator.setParameters(parameters);
    TPitchRange low;
    low.bottom.setFromMidi(kTwoPartLowest, true);
    low.top.setFromMidi(kTwoPartHighest, true);
    const TPitchRange alto = noteNamesHigher(low);
    const TPitchRange soprano = noteNamesHigher(alto);
    // The same four ranges go in with true and with false, so the two sets of ranges the generator
    // keeps do not differ.
    generator.setVoiceRanges(true, low, low, alto, soprano);
    generator.setVoiceRanges(false, low, low, alto, soprano);
    generator.setKey(TKey::cMajor());
    generator.setVocab(findVocab(data.vocabs, config.vocab), {});
    generator.setCadences({kTwoPartInternalCadence}, {kTwoPartFinalCadence});
}

// Call it after seedRandom and before generate: the key is drawn here, so the draw takes part in
// what a seed yields, and another draw added before or after it changes the progressions of the
// seeds. The vocabulary must be one of data.vocabs, because the pointer found is used unchecked;
// dump tests the number first and registerAll takes its numbers from the data.
void configure(THar_Generator &generator, const THarData &data, const Configuration &config)
{
    if (config.twoPart) {
        configureTwoPart(generator, data, config);
        return;
    }
    const THar_DBVocab *vocab = findVocab(data.vocabs, config.vocab);
    THar_Parameters parameters;
    parameters.timeSig = config.timeSig;
    parameters.lengthInBars = config.inBars;
    parameters.length = config.length;
    parameters.cadences = config.cadences;
    parameters.advanced = config.advanced;
    parameters.voiceLeading = true;
    generator.setParameters(parameters);
    // A major vocabulary gets a major key, a minor one harmonic minor, with the same span of
    // signatures.
    generator.setKey(TKey::fromSignedAccidentals(
        randomBetween(-kMostSignature, kMostSignature),
        vocab->major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor));
    // The list is gathered for basic configurations too; what sets basic and advanced apart is
    // parameters.advanced.
    QList<int> advancedChords;
    for (const THar_DBChord *chord : data.chords) {
        // An advanced chord that is not active in the vocabulary's tonality is left out.
        if (chord->advanced && chord->isActiveIn(tonalityOf(*vocab)))
            advancedChords.append(chord->chordNum);
    }
    generator.setVocab(vocab, advancedChords);
    QList<int> finals;
    QList<int> internals;
    for (const THar_DBSeq *sequence : finalCadencesFor(data.sequences, *vocab))
        finals.append(sequence->seqNum);
    for (const THar_DBSeq *sequence : internalCadencesFor(data.sequences, *vocab))
        internals.append(sequence->seqNum);
    // The internal cadences go first here, although the finals were gathered first; both are lists
    // of int, so a swap would compile.
    generator.setCadences(internals, finals);
}

// With the vocabulary the benchmark's name; without it the row of the
// configuration table.
QString configName(const Configuration &config, bool withVocab = true)
{
    // The vocabulary is not part of this name, so withVocab changes nothing for the two-part
    // set-up.
    if (config.twoPart)
        return QStringLiteral("generate/twopart/%1chords").arg(config.length);
    // After the time signature the defaults give 8bars/cad1/vocab10038/basic, or 8bars/cad1/basic
    // without the vocabulary. The benchmark filter matches against this text, and the keys of the
    // configuration table come from it.
    return QStringLiteral("generate/%1/%2%3/cad%4%5/%6")
        .arg(TTimeSigData::timeSigText(config.timeSig))
        .arg(config.length)
        .arg(config.inBars ? QStringLiteral("bars") : QStringLiteral("chords"))
        .arg(config.cadences)
        .arg(withVocab ? QStringLiteral("/vocab%1").arg(config.vocab) : QString())
        .arg(config.advanced ? QStringLiteral("advanced") : QStringLiteral("basic"));
}

// Prints the rows in key order. A row comes into being when generateOverSeeds adds its calls, so
// benchmarks that the filter leaves out do not show up. The callers name Key themselves, since it
// cannot be deduced from a lambda passed as std::function.
template<typename Key>
void printFailures(const char *title, const std::map<Key, Failures> &table,
                   const std::function<QString(const Key &)> &name)
{
    std::printf("\nFailed calls by %s:\n", title);
    for (const auto &row : table) {
        const Failures &count = row.second;
        // The mark is decided in whole numbers, so the rounding of the printed share has no say:
        // 10 failed of 1000 gives 1000 >= 1000 and is marked, 9 gives 900 and is not.
        std::printf("  %-44s %6d of %7d  %6.2f %%%s\n", qPrintable(name(row.first)),
                    count.failed, count.calls, 100.0 * count.failed / double(count.calls),
                    count.failed * 100 >= count.calls ? "  (1 % or more)" : "");
    }
}

// One benchmark: each iteration is one seed with a new generator, of which generate alone is timed
// by hand. After the loop the times become counters and the failures go into the shared tables.
// The library's own time column covers the whole loop body, with building and configuring the
// generator, so the counters are the figures for generate.
void generateOverSeeds(benchmark::State &state, const THarData *data, Configuration config)
{
    std::vector<double> millis;
    std::vector<double> cpuMillis;
    // The iteration count is fixed at registration, so this is the exact number of times to come
    // and the loop need not grow the vectors.
    millis.reserve(size_t(state.max_iterations));
    cpuMillis.reserve(size_t(state.max_iterations));
    THar_GeneratorList generators;
    int failures = 0;
    int seed = 0;
    for (auto _ : state) {
        // Counting restarts at 1 for each benchmark, so configurations are compared over the same
        // seeds. dump goes through the same steps of seeding, constructing and configuring, so a
        // seed number met here can be looked at there.
        seedRandom(quint32(++seed));
        auto *generator = new THar_Generator(*data);
        // The generators are kept beyond their iteration because averageStatsLines needs them
        // after the loop; memory grows with the number of seeds.
        generators.append(generator);
        configure(*generator, *data, config);
        THar_ProgressLog log;
        // The processor clock is read outside the two wall clock readings, so that its own cost
        // stays out of the wall time.
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        const bool made = generator->generate(log);
        const auto end = std::chrono::steady_clock::now();
        cpuMillis.push_back(threadCpuMs() - cpuStart);
        // Makes the compiler treat the result as used.
        benchmark::DoNotOptimize(made);
        failures += made ? 0 : 1;
        millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = percentile(millis, kMedian);
    state.counters["p99_ms"] = percentile(millis, kP99);
    state.counters["cpu_median_ms"] = percentile(cpuMillis, kMedian);
    state.counters["cpu_p99_ms"] = percentile(cpuMillis, kP99);
    state.counters["failed_pct"] = 100.0 * failures / double(millis.size());
    // operator[] adds a missing row with zero counts. Pointers into a std::map stay valid when
    // other rows are added, so they can be held in the list.
    QList<Failures *> rows{&failuresByConfiguration()[configName(config, false)]};
    // The two-part set-up is kept out of the vocabulary table, which covers the level editor's
    // configurations.
    if (!config.twoPart)
        rows.append(&failuresByVocab()[config.vocab]);
    for (Failures *row : rows) {
        // Added and not assigned, because several benchmarks share a row.
        row->calls += int(millis.size());
        row->failed += failures;
    }
    // Must come before deleteGenerators, as the label is averaged from the generators.
    state.SetLabel(qPrintable(averageStatsLines(generators).join(QStringLiteral("  "))));
    deleteGenerators(generators);
}

// Only registers; the runs start in RunSpecifiedBenchmarks. The benchmarks keep the address of
// data, which therefore has to live until they are done, while the configuration is copied into
// each one.
void registerAll(const THarData &data, int seeds)
{
    for (int sung = kTwoPartFewestSung; sung <= kTwoPartMostSung; ++sung) {
        Configuration config;
        config.twoPart = true;
        config.inBars = false;
        config.length = sung + kTwoPartFramingChords;
        // Iterations takes the choice of the count away from the library, so exactly the wanted
        // number of seeds is run, once each.
        benchmark::RegisterBenchmark(qPrintable(configName(config)), generateOverSeeds, &data,
                                     config)
            ->Iterations(seeds)
            ->Unit(benchmark::kMillisecond);
    }
    for (const auto &time : kBarLengths) {
        QList<QPair<bool, int>> lengths;
        for (int bars : time.second)
            lengths.append({true, bars});
        for (int chords : kChordLengths)
            lengths.append({false, chords});
        for (const auto &length : lengths) {
            // The pair holds the unit first and the length second, the call wants them the other
            // way round. A length for which this gives 0 gets no benchmark.
            const int most = maxCadencesForLength(length.second, length.first);
            for (int cadences = 1; cadences <= most; ++cadences) {
                for (const THar_DBVocab *vocab : data.vocabs) {
                    for (bool advanced : {false, true}) {
                        // Filled by position, in the order in which Configuration declares its
                        // members.
                        const Configuration config{time.first, length.first, length.second,
                                                   cadences,   vocab->vocabNum, advanced};
                        benchmark::RegisterBenchmark(qPrintable(configName(config)),
                                                     generateOverSeeds, &data, config)
                            ->Iterations(seeds)
                            ->Unit(benchmark::kMillisecond);
                    }
                }
            }
        }
    }
}

QJsonArray rangeJson(const TPitchRange &range)
{
    return QJsonArray{range.bottom.midiNumber(), range.top.midiNumber()};
}

// Describes one seed in full, failed ones too: then "result" is false and "chords" holds what the
// generator has at that point. The time signature, length, unit and cadences are taken from the
// configuration, the key from the generator, since it was drawn.
QJsonObject progressionJson(int seed, const Configuration &config, const THar_Generator &generator,
                            bool made)
{
    const TKey &key = generator.getKey();
    QJsonObject parameters{
        {"key", QJsonObject{{"tonic", key.tonicDisplayText()},
                            {"signature", key.keySignature.signedAccidentals()}}},
        {"tonality", key.getKeyTonality() == TTonalityClass::tonMajor ? "major" : "minor"},
        {"timeSig", TTimeSigData::timeSigText(config.timeSig)},
        {"length", config.length},
        {"unit", config.inBars ? "bars" : "chords"},
        {"cadences", config.cadences},
        {"vocab", config.vocab},
        {"advanced", config.advanced}};
    QJsonArray chords;
    THar_ChordBar chordSlots;
    generator.chords(chordSlots);
    for (const THar_ChordSlot *slot : chordSlots) {
        QJsonArray voices;
        for (int voice = 0; voice < THar_ChordSlot::VoiceCount; ++voice)
            voices.append(QJsonObject{{"midi", slot->pitch(voice)},
                                      {"fixed", slot->voice(voice).fixed}});
        // Bars are counted from 1 in the output and from 0 in the slot. A slot without a chord
        // gets the chord number 0.
        chords.append(QJsonObject{{"bar", slot->barIndex + 1},
                                  {"onset", slot->onset},
                                  {"duration", slot->duration.ticks()},
                                  {"chord", slot->chord ? slot->chord->chordNum : 0},
                                  {"label", generator.slotText(*slot, false)},
                                  {"voices", voices}});
    }
    const THar_VoiceRules &rules = generator.voiceRules();
    QJsonArray ranges;
    QJsonArray strings;
    // Ranges and music strings are listed in the same voice order as the voices of each chord.
    for (int voice = 0; voice < THar_ChordSlot::VoiceCount; ++voice) {
        ranges.append(rangeJson(rules.maxRange[size_t(voice)]));
        strings.append(generator.voiceMusicString(voice));
    }
    return QJsonObject{{"seed", seed},
                       {"parameters", parameters},
                       {"result", made},
                       {"chords", chords},
                       {"maxRanges", ranges},
                       {"spacing", QJsonObject{{"maxAltoSop", rules.maxAltoSop},
                                               {"maxTenorAlto", rules.maxTenorAlto},
                                               {"maxBassTenor", rules.maxBassTenor},
                                               {"maxAltoBelowTenor", rules.maxAltoBelowTenor}}},
                       {"voiceMusicString", strings}};
}

// Returns the exit code of the program: 1 for an unknown vocabulary or a file that cannot be
// opened, otherwise 0, even if seeds failed.
int dump(const THarData &data, const QCommandLineParser &options)
{
    Configuration config;
    // The text is split at the slash, so "3/4" gives 3 beats and a unit of 4; a part that is no
    // number becomes 0.
    if (options.isSet("time"))
        config.timeSig = TTimeSigClass::Type(TTimeSigData::timeSigFromBeats(
            options.value("time").section('/', 0, 0).toInt(),
            options.value("time").section('/', 1, 1).toInt()));
    // When both lengths are given --chords wins; with neither, the 8 bars of the default stay.
    if (options.isSet("chords")) {
        config.inBars = false;
        config.length = options.value("chords").toInt();
    } else if (options.isSet("bars")) {
        config.length = options.value("bars").toInt();
    }
    if (options.isSet("cadences"))
        config.cadences = options.value("cadences").toInt();
    if (options.isSet("vocab"))
        config.vocab = options.value("vocab").toInt();
    config.advanced = options.isSet("advanced");
    config.twoPart = options.isSet("twopart");
    const int seeds = options.isSet("seeds") ? options.value("seeds").toInt() : kSeeds;
    // Checked before the output is opened, so that a mistyped number does not empty an existing
    // file, and because configure uses the vocabulary without a check.
    if (!findVocab(data.vocabs, config.vocab)) {
        std::fprintf(stderr, "No vocabulary %d\n", config.vocab);
        return 1;
    }
    QFile out(options.value("dump"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(out.fileName()));
        return 1;
    }
    // Opened only with --log; from then on isOpen() tells whether logs are wanted.
    QFile failureLog(options.value("log"));
    if (options.isSet("log") && !failureLog.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(failureLog.fileName()));
        return 1;
    }
    int failures = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        seedRandom(quint32(seed));
        THar_Generator generator(data);
        configure(generator, data, config);
        THar_ProgressLog log;
        // Whether a seed fails is known only afterwards, so with --log the lines are collected for
        // each seed and thrown away with the log object if it succeeds.
        log.enabled = failureLog.isOpen();
        log.trace = log.enabled;
        log.level = kFailureLogLevel;
        const bool made = generator.generate(log);
        failures += made ? 0 : 1;
        if (!made && failureLog.isOpen()) {
            failureLog.write(QStringLiteral("=== seed %1\n").arg(seed).toUtf8());
            failureLog.write(log.lines.join('\n').toUtf8());
            failureLog.write("\n");
        }
        // The compact form has no line breaks, so each seed stays on one line of the file.
        out.write(QJsonDocument(progressionJson(seed, config, generator, made))
                      .toJson(QJsonDocument::Compact));
        out.write("\n");
    }
    std::printf("%s: %d seeds, %d failed\n", qPrintable(configName(config)), seeds, failures);
    return 0;
}

} // namespace

// Loads the time signatures and the harmony data from a seed database, then either writes the dump
// or runs the benchmarks and prints the failure tables. The database and the data are locals of
// main and so outlive the benchmarks that point at them.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    SeedDatabase seed;
    TTaskResult result;
    // The database is tested first, so load is not called on an invalid one.
    if (!seed.isValid() || !TTimeSigData::load(result, seed.database())) {
        std::fprintf(stderr, "%s%s\n", qPrintable(seed.errorText()), qPrintable(result.fullText()));
        return 1;
    }
    THarData data;
    QStringList messages;
    loadHarmonyData(data, seed.database(), messages);
    // Any message from the loader ends the program, so that no figures are taken from incomplete
    // data.
    if (!messages.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(messages.join('\n')));
        return 1;
    }

    QCommandLineParser options;
    options.addOptions({{"dump", "Write the progressions as JSON lines to the file.", "file"},
                        {"time", "Time signature of the dump, e.g. 3/4.", "sig"},
                        {"bars", "Length in bars.", "n"},
                        {"chords", "Length in chords.", "n"},
                        {"cadences", "Number of cadences.", "n"},
                        {"vocab", "Vocabulary number.", "n"},
                        {"advanced", "Advanced chords too."},
                        {"twopart", "The two-part singing set-up (with --chords)."},
                        {"seeds", "Number of seeds.", "n"},
                        {"log", "Write the progress log of every failing seed to the file.",
                         "file"}});
    // parse() does not end the program at options it does not know, as process() would, so
    // --benchmark_filter can stand beside these. It has to read the arguments before
    // benchmark::Initialize, which removes its own from argv.
    options.parse(application.arguments());
    if (options.isSet("dump"))
        return dump(data, options);

    registerAll(data, options.isSet("seeds") ? options.value("seeds").toInt() : kSeeds);
    // Initialize leaves options such as --seeds in argv, and they are not reported as unrecognized
    // here.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printFailures<int>("vocabulary", failuresByVocab(),
                       [](const int &vocab) { return QStringLiteral("vocab%1").arg(vocab); });
    printFailures<QString>("configuration", failuresByConfiguration(),
                           [](const QString &name) { return name; });
    return 0;
}
