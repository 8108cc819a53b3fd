// The extract editor's waveform of a long recording: the 32767-point
// envelope of a 10-minute 48 kHz stereo Ogg Opus item computed from its
// bytes, beside Debian's opusdec decoding the same file to /dev/null, and
// the envelope read back from the derived-data cache. The goals: the
// envelope within 1.5 times opusdec's time, the cached one in 30 ms. Run
// it from a release build:
//   build-release/tests/bench_waveenvelope

#include "admin/library/extractpositions.h"
#include "core/base/taskresult.h"
#include "data/content/deriveddatacache.h"
#include "data/content/waveenvelope.h"
#include "sound/media/opusencoder.h"
#include "sound/media/pcmsource.h"
#include "sound/media/rawsource.h"
#include "sound/mediasourcefactory.h"
#include "support/testtones.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int lengthMs = 600000;
constexpr int rate = 48000;
constexpr int channels = 2;
constexpr int toneMs = 250;
constexpr float level = 0.3F;
// SetIterationTime() takes seconds, while the timer counts nanoseconds.
constexpr double nanosPerSecond = 1e9;

// Points to a local of main() and has to be set before makeRecording(), since opusPath() reads it.
QTemporaryDir *g_folder = nullptr;
// The encoded recording in memory, for the envelope. The file at opusPath() holds the same bytes
// for opusdec, so both decode the same data.
QByteArray g_opus;

QString opusPath()
{
    return g_folder->filePath(QStringLiteral("long.opus"));
}

// Ten minutes of a tone changing every 250 ms, the right channel a fifth
// above the left.
bool makeRecording()
{
    // The product is 28,800,000,000 before the division, too large for 32 bits, hence the qint64.
    // The result is 28,800,000 frames.
    const qint64 frames = qint64(lengthMs) * rate / 1000;
    const int toneFrames = toneMs * rate / 1000;
    QVector<float> samples(int(frames * channels));
    for (qint64 start = 0; start < frames; start += toneFrames) {
        // Steps of 20 Hz from 220 to 680 Hz, starting again after 24 tones, which is every 6
        // seconds.
        const float hz = 220.0F + float((start / toneFrames) % 24) * 20.0F;
        const QVector<float> left = testtones::sine(hz, level, rate, toneFrames);
        const QVector<float> right = testtones::sine(hz * 1.5F, level, rate, toneFrames);
        // The second condition stops a last tone that would run past the end. At these values a
        // tone is 12,000 frames and fits the length exactly 2,400 times.
        for (int i = 0; i < toneFrames && start + i < frames; ++i) {
            samples[int((start + i) * channels)] = left.at(i);
            samples[int((start + i) * channels + 1)] = right.at(i);
        }
    }
    TRawSource source(samples, rate, channels, nullptr);
    TTaskResult result;
    QBuffer output;
    // The source must be open before the encoder reads from it; if opening fails, the encoder is
    // not run.
    if (!source.open(result) || !TOpusEncoder(&output, &source).run(result)) {
        std::fprintf(stderr, "encoding failed: %s\n", qPrintable(result.fullText()));
        return false;
    }
    g_opus = output.data();
    QFile file(opusPath());
    // A short write counts as a failure too, so opusdec is not timed on a cut-off file.
    return file.open(QIODevice::WriteOnly) && file.write(g_opus) == g_opus.size();
}

// Computes the envelope at the greatest chart width for this length. The buffer is declared before
// the source that reads it and so is destroyed after it.
TWaveEnvelope envelopeOf(const QByteArray &bytes)
{
    TWaveEnvelope envelope(TExtractPositions::maxChartWidth(lengthMs));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TTaskResult result;
    std::unique_ptr<TMediaSource> source(createMediaSource(result, &buffer, nullptr));
    // The cast gives null when no source was made or when it is not a PCM one. The envelope then
    // comes back uncomputed, and the callers judge it.
    if (auto *pcm = qobject_cast<TPcmSource *>(source.get()))
        envelope.compute(pcm, false);
    return envelope;
}

// The decoding happens in another process, so the elapsed time around the call is measured by hand
// and handed to the benchmark, which UseManualTime() makes it report. Starting the process is
// included.
void opusdecToDevNull(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const int exitCode = QProcess::execute(
            QStringLiteral("opusdec"), {QStringLiteral("--quiet"), opusPath(), QStringLiteral("/dev/null")});
        state.SetIterationTime(double(timer.nsecsElapsed()) / nanosPerSecond);
        if (exitCode != 0)
            state.SkipWithError("opusdec failed");
    }
}
BENCHMARK(opusdecToDevNull)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void envelopeFromBytes(benchmark::State &state)
{
    for (auto _ : state) {
        const TWaveEnvelope envelope = envelopeOf(g_opus);
        // An envelope of another length would have cost a different amount of work, so its time is
        // not accepted.
        if (envelope.envelopeLength != TExtractPositions::maxChartWidthLimit)
            state.SkipWithError("the envelope has the wrong length");
        benchmark::DoNotOptimize(envelope.upperPeaks.constData());
    }
}
BENCHMARK(envelopeFromBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The envelope is computed and stored once before the loop, so the iterations time only the
// reading back.
void envelopeFromCache(benchmark::State &state)
{
    QDir folder(g_folder->filePath(QStringLiteral("DerivedDataCache")));
    folder.mkpath(QStringLiteral("."));
    TWaveEnvelope computed = envelopeOf(g_opus);
    computed.setContentUuid(QStringLiteral("0b5e6f3a-0000-4000-8000-000000000001"));
    computed.setContentHash(QStringLiteral("benchmark"));
    if (!saveDerivedDataItem(folder, computed)) {
        state.SkipWithError("the envelope was not written");
        return;
    }
    for (auto _ : state) {
        TWaveEnvelope read(TExtractPositions::maxChartWidth(lengthMs));
        // Only the content's id is given to the new object: it is what the stored item is looked
        // up by.
        read.setContentUuid(computed.originalContentUuid);
        // Checks the number of points as well, so an envelope of another size is not taken for a
        // successful read.
        if (!loadDerivedDataItem(folder, read) || read.upperPeaks.size() != computed.upperPeaks.size())
            state.SkipWithError("the cached envelope was not read");
    }
}
BENCHMARK(envelopeFromCache)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    g_folder = &folder;
    // The folder is checked first because makeRecording() writes into it. It is a local of main()
    // and so outlasts all the benchmarks.
    if (!folder.isValid() || !makeRecording())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
