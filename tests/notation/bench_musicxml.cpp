// A 108-bar, four-part MusicXML score read, laid out for an 1100-pixel
// viewport and drawn system by system through the Qt canvas on an image,
// beside musescore3 converting the same file to PDF. The score is the brass
// quartet demo of Debian's musescore3 package, exported by musescore3 and
// repeated four times by tools/repeatmusicxml. Read the figures from a
// release build:
//   build-release/tests/bench_musicxml

#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"
#include "notation/paint/notationscorepainter.h"
#include "notation/view/canvasqt.h"
#include "support/musescoredemos.h"
#include "support/notationelement.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int viewportWidth = 1100;
constexpr int repetitions = 4;

QString g_score;

// Reads, lays out and draws every system; the number of systems.
int readLayOutAndDraw(const QString &path)
{
    TNotationScore score;
    const QString error = TNotationDocument::readMusicXmlFile(score, path);
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    score.viewportWidth = viewportWidth;
    int height = 0;
    int width = 0;
    score.layout(height, width);
    for (int s = 0; s < score.systemCount(); ++s) {
        const int top = score.scaledSystemTop(s);
        const int bottom = score.scaledSystemBottom(s);
        QImage image(QSize(viewportWidth, bottom - top + 1), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(0, -top);
        TCanvasQt canvas(&painter);
        TNotationScorePainter(score, &canvas).draw(top, bottom, 0, viewportWidth);
    }
    return score.systemCount();
}

void readLayOutDraw(benchmark::State &state)
{
    int systems = 0;
    for (auto _ : state)
        systems = readLayOutAndDraw(g_score);
    state.counters["systems"] = systems;
}
BENCHMARK(readLayOutDraw)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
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

    QElapsedTimer ours;
    ours.start();
    const int systems = readLayOutAndDraw(g_score);
    const qint64 oursMs = ours.elapsed();
    QElapsedTimer theirs;
    theirs.start();
    const QString pdfError =
        exportWithMuseScore(g_score, folder.filePath(QStringLiteral("out.pdf")));
    if (!pdfError.isEmpty())
        qFatal("musescore3 could not convert the score to PDF: %s", qPrintable(pdfError));
    const qint64 theirsMs = theirs.elapsed();
    out << "108 bars, 4 parts, " << systems << " systems: read, layout and drawing " << oursMs
        << " ms; mscore3 -o out.pdf " << theirsMs << " ms\n";
    return 0;
}
