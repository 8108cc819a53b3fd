// Saving and loading a score's notation document: a blob of a 100-bar score
// of four parts built from music strings is written, and loaded with its
// layout. A load stays well under 100 ms. Run it from a release build:
//   build-release/tests/bench_notationdocument

#include "notation/io/notationdocument.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "support/notationelement.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

constexpr int kBars = 100;
// One bar of each part, repeated.
const char *const kPartBars[] = {
    "O5 L8 CDEF L4 G A_ ",
    "O4 L4 E F L2 G ",
    "O4 L2 C L4 GF ",
    "O3 L1 C ",
};

void buildScore(TNotationScore &score)
{
    for (const char *bar : kPartBars) {
        TNotationPart *part = score.addPart(-1);
        part->setVoiceMusicString(QString::fromLatin1(bar).repeated(kBars), &score, 0, 0, true);
    }
    score.part(3)->clefType = TClefTypeClass::ctBass;
    score.relayout();
}

void toBlob(benchmark::State &state)
{
    TNotationScore score;
    buildScore(score);
    for (auto _ : state)
        benchmark::DoNotOptimize(TNotationDocument::toBlob(score));
    state.counters["bars"] = score.barCount();
}

void loadFromData(benchmark::State &state)
{
    TNotationScore built;
    buildScore(built);
    const QByteArray blob = TNotationDocument::toBlob(built);
    for (auto _ : state) {
        TNotationScore score;
        if (!TNotationDocument::loadFromData(score, blob).isEmpty()) {
            state.SkipWithError("the blob does not load");
            return;
        }
        benchmark::DoNotOptimize(score.barCount());
    }
    state.counters["blob_bytes"] = blob.size();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString error = loadTimeSigCatalogue();
    if (!error.isEmpty()) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("toBlob", toBlob)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("loadFromData", loadFromData)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
