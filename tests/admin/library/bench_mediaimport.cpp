// The media import of a three-minute 44.1 kHz stereo WAV file: the content
// check with its conversion to Ogg Opus, then the SHA-256 of the bytes to
// upload, beside Debian's opusenc encoding the same file at the bitrate the
// program's encoder takes for it (96 kbit/s). The goal: the import within
// 1.5 times opusenc's time. Run it from a release build:
//   build-release/tests/bench_mediaimport

#include "admin/library/mediaimportfile.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilestore.h"
#include "support/soundfixtures.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Rate times seconds gives 7,938,000 frames, and two channels make 15,876,000 samples, which an
// int holds.
constexpr int waveRate = 44100;
constexpr int waveChannels = 2;
constexpr int waveSeconds = 180;
constexpr int opusencKbps = 96;
constexpr double goalRatio = 1.5;
constexpr int iterations = 3;

// Both paths are set in main() before the benchmarks run and lie in its temporary folder, which is
// removed when main() returns.
QString g_wavePath;
QString g_opusPath;
// Mean times per run. Zero means no result, because the benchmark was filtered out or failed, and
// main() then prints no comparison.
double g_importMs = 0;
double g_opusencMs = 0;

// A chord of three partials that moves every second, so that the encoder
// has music to code rather than one steady tone.
QVector<float> musicFrames()
{
    const int frames = waveRate * waveSeconds;
    QVector<float> interleaved(frames * waveChannels);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / waveRate;
        // The integer division gives the second, and each second raises the root by a semitone:
        // 220 Hz, then about 233 Hz, up to about 415 Hz, and back to 220 Hz at second 12.
        const double root = 220.0 * std::pow(2.0, double((i / waveRate) % 12) / 12.0);
        // The three amplitudes add up to 0.53 at most, so the sum stays within -1 to 1 and is not
        // clipped in the 16-bit file.
        const double left = 0.3 * std::sin(2 * M_PI * root * t)
            + 0.15 * std::sin(2 * M_PI * root * 1.5 * t) + 0.08 * std::sin(2 * M_PI * root * 2 * t);
        interleaved[i * waveChannels] = float(left);
        // The same wave, but quieter, so the two channels are not identical.
        interleaved[i * waveChannels + 1] = float(0.7 * left);
    }
    return interleaved;
}

// Makes an audio file entry with one default extract, which points back to it. A new one is made
// for each import, so no run starts from an entry that an earlier run prepared.
std::unique_ptr<TContentFile> newWaveFile()
{
    auto file = std::make_unique<TContentFile>();
    file->CONTENT_TYPE = TContentFile::KindAudio;
    file->FILE_NAME = QStringLiteral("three-minutes.wav");
    auto *whole = new TContentExtract;
    whole->IS_DEFAULT = true;
    whole->file = file.get();
    file->extracts.append(whole);
    return file;
}

// Keeps a timer of its own beside the benchmark's, because main() needs the mean to set against
// the one from opusenc.
void programImport(benchmark::State &state)
{
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        TMediaImportFile item(newWaveFile());
        TTaskResult result;
        if (!item.prepareImportFile(result, g_wavePath, nullptr)) {
            // Returning here leaves g_importMs at 0, so a failed import gives no ratio.
            state.SkipWithError(qPrintable(result.fullText()));
            return;
        }
        // The upload device is read only after the preparation succeeded, and the hash covers the
        // bytes to upload, not those of the WAV file.
        const QString hash = TContentFileStore::computeHash(item.uploadDevice(), result);
        benchmark::DoNotOptimize(hash);
        total += timer.nsecsElapsed();
        state.counters["upload_kb"] = double(item.uploadDevice()->size()) / 1024;
    }
    // Nanoseconds to milliseconds, then per run: three runs taking 6e9 ns together give 2000 ms.
    g_importMs = double(total) / 1e6 / double(state.iterations());
}
BENCHMARK(programImport)->Unit(benchmark::kMillisecond)->Iterations(iterations);

// The time includes starting the process and writing the output file, as it would for a user of
// the command.
void opusenc(benchmark::State &state)
{
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        QProcess process;
        process.start(QStringLiteral("opusenc"),
                      {QStringLiteral("--quiet"), QStringLiteral("--bitrate"),
                       QString::number(opusencKbps), g_wavePath, g_opusPath});
        // -1 waits without a time limit. The call also returns false when the program could not be
        // started, so a missing opusenc ends here as well.
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("opusenc failed (Debian's opus-tools)");
            return;
        }
        total += timer.nsecsElapsed();
        state.counters["upload_kb"] = double(QFile(g_opusPath).size()) / 1024;
    }
    g_opusencMs = double(total) / 1e6 / double(state.iterations());
}
BENCHMARK(opusenc)->Unit(benchmark::kMillisecond)->Iterations(iterations);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    g_wavePath = folder.filePath(QStringLiteral("three-minutes.wav"));
    g_opusPath = folder.filePath(QStringLiteral("three-minutes.opus"));
    QFile wave(g_wavePath);
    if (!wave.open(QIODevice::WriteOnly)
        || wave.write(pcm16Wave(musicFrames(), waveRate, waveChannels)) < 0)
        return 1;
    // Writes out what is still buffered; both benchmarks open the file by its path and need all of
    // it.
    wave.close();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_importMs > 0 && g_opusencMs > 0) {
        // For example, 1500 ms against 1200 ms is 1.25 and meets the goal. A missed goal is only
        // printed; the exit code stays 0.
        const double ratio = g_importMs / g_opusencMs;
        std::printf("import %.0f ms, opusenc %.0f ms: %.2f times (goal at most %.2f) %s\n",
                    g_importMs, g_opusencMs, ratio, goalRatio,
                    ratio <= goalRatio ? "met" : "MISSED");
    }
    return 0;
}
