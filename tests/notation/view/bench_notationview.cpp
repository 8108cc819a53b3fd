// The notation widget painting only what its viewport shows: one paint of
// a viewport over the middle of a 108-bar, four-part MusicXML score, and a
// scroll of one screen with the paint it causes. The score is the brass
// quartet demo of Debian's musescore3 package, exported by musescore3 and
// repeated four times by tools/repeatmusicxml, as for bench_musicxml.
// A frame lasts 16 ms. Read the figures from a release build:
//   build-release/tests/bench_notationview

#include "notation/io/notationdocument.h"
#include "notation/view/canvasqt.h"
#include "notation/view/notation.h"
#include "support/musescoredemos.h"
#include "support/notationelement.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

const QSize viewportSize(1100, 700);
constexpr int repetitions = 4;

QString g_score;

// A shown widget holding the score, scrolled to its middle.
std::unique_ptr<TNotation> shownScore()
{
    auto notation = std::make_unique<TNotation>();
    notation->justified = TNotationJustification::Multi;
    notation->resize(viewportSize);
    notation->show();
    const QString error = TNotationDocument::readMusicXmlFile(*notation, g_score);
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    notation->relayout();
    QCoreApplication::processEvents();
    QScrollBar *bar = notation->verticalScrollBar();
    notation->scrollTo(0, bar->maximum() / 2);
    return notation;
}

void paintViewport(TNotation &notation, QImage &image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(0, -notation.verticalScrollBar()->value());
    TCanvasQt canvas(&painter);
    notation.paintScore(&canvas);
}

void paintMiddleViewport(benchmark::State &state)
{
    const std::unique_ptr<TNotation> notation = shownScore();
    QImage image(notation->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        paintViewport(*notation, image);
    state.counters["systems"] = notation->systemCount();
}
BENCHMARK(paintMiddleViewport)->Unit(benchmark::kMillisecond);

// One screen down and back up again: two scrolls, each repainted.
void scrollOneScreen(benchmark::State &state)
{
    const std::unique_ptr<TNotation> notation = shownScore();
    QScrollBar *bar = notation->verticalScrollBar();
    const int middle = bar->value();
    const int screen = notation->viewport()->height();
    QWidget *content = notation->contentWidget();
    for (auto _ : state) {
        notation->scrollTo(0, middle + screen);
        content->repaint();
        notation->scrollTo(0, middle);
        content->repaint();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(scrollOneScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString error = loadTimeSigCatalogue();
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));

    QTemporaryDir folder;
    g_score = folder.filePath(QStringLiteral("brass108.musicxml"));
    const QString tool = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral(KORVEL_REPEAT_MUSICXML));
    const QString scoreError = makeRepeatedBrassQuartet(tool, repetitions, g_score);
    if (!scoreError.isEmpty())
        qFatal("cannot make the 108-bar score: %s", qPrintable(scoreError));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
