// The layout of one overfull measure against its events: one voice of
// 1,000, 2,000 and 4,000 crotchets in a 4/4 measure, laid out as a score
// loaded from outside is. The growth stays near-linear (the reported
// complexity): each event finds its column in an index, where a search of
// the columns made it quadratic. Run it from a release build:
//   build-release/tests/bench_measurelayout

#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"
#include "support/notationelement.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void layoutOfOneMeasure(benchmark::State &state)
{
    const int events = int(state.range(0));
    TNotationScore score;
    score.addPart(-1)->setVoiceMusicString(QStringLiteral("L1C"), &score, 0, 0, true);
    score.part(0)->measureAt(0)->voiceAt(0)->setMusicString(
        QStringLiteral("L4") + QString(QStringLiteral(" C")).repeated(events), 0);
    for (auto _ : state) {
        score.relayout();
        benchmark::DoNotOptimize(score.part(0)->measureAt(0)->eventDivisions.count());
    }
    state.SetComplexityN(events);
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
    benchmark::RegisterBenchmark("layoutOfOneMeasure", layoutOfOneMeasure)
        ->Arg(1000)
        ->Arg(2000)
        ->Arg(4000)
        ->Complexity()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
