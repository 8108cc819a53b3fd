/*
 * Qt Test cases that draw a whole score and judge the result in two ways: by the canvas calls it
 * makes, and by comparing a rendered picture with a stored one. The usual path is to fill a score,
 * lay it out, set state such as the selection or play position on it, draw it through drawAll and
 * filter the recorded calls with callsIn. The pictures go through the same drawAll with a real
 * QPainter behind the canvas. The last case times layout and drawing together. Each test builds
 * its own score; what they share is constants, helpers and the time signature catalogue loaded by
 * initTestCase.
 */
#include "core/tapcolours.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationvoice.h"
#include "notation/paint/notationscorepainter.h"
#include "notation/view/canvasqt.h"
#include "support/notationelement.h"
#include "support/notationscores.h"
#include "support/recordingcanvas.h"
#include "support/referenceimage.h"
#include "support/testregistry.h"
#include "theory/musicconstants.h"

#include <QDir>
#include <QPainter>
#include <QTest>

// QTest::addColumn and QFETCH carry values through QVariant, so the enum has to be known to the
// meta-type system. The macro must stand at global scope, ahead of the first use as a column type.
Q_DECLARE_METATYPE(TNotationMouseMode)

// The score's drawing: systems, selection, play-position line, marker and
// taps, through the recording canvas and against reference pictures.
class TestNotationScorePainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawingLaysOutOnce();
    void selectionRectangles_data();
    void selectionRectangles();
    void playPositionLine_data();
    void playPositionLine();
    void markerAndBackground();
    void tapsDrawnByResult();
    void referenceImages_data();
    void referenceImages();
    void benchmarkLayoutAndDraw_data();
    void benchmarkLayoutAndDraw();
};

namespace {

// The same music in every bar.
QStringList barsOf(int count, const QString &music)
{
    QStringList bars;
    for (int b = 0; b < count; ++b)
        bars.append(music);
    return bars;
}

const QString quarters = QStringLiteral("L4 CDEF");
// The same value as playLineColour: a selection and the play line are told apart by the operation,
// drawRect against drawLine, not by the colour.
const QColor selectionColour(QStringLiteral("#08b89d"));
const QColor deletionColour(QStringLiteral("#FF0000"));
const QColor playLineColour(QStringLiteral("#08b89d"));
// Serves as both far edges in drawAll, far beyond the few systems drawn here, so that no system is
// left out as invisible.
constexpr int visibleEnd = 1000000;
// Moves the origin inside the image in picture(); another value shifts all the drawing against the
// stored references.
constexpr int pictureMargin = 10;

// Picks the calls of one operation by colour and pen width. The pen is read as the last recorded
// integer, as in {40, 22, 40, 38, 3} for a line of width 3, so this suits only operations that
// record it there. The order of drawing is kept, which lets callers index the result.
QList<TRecordingCanvas::Call> callsIn(const TRecordingCanvas &canvas, const QString &operation,
                                      const QColor &colour, int pen)
{
    QList<TRecordingCanvas::Call> found;
    for (const TRecordingCanvas::Call &call : canvas.callsOf(operation)) {
        if (call.colour == colour && call.ints.last() == pen)
            found.append(call);
    }
    return found;
}

void drawAll(TNotationScore &score, TCanvas *canvas)
{
    TNotationScorePainter(score, canvas).draw(0, visibleEnd, 0, visibleEnd);
}

// The layout comes first because the image takes its size from the laid-out content. A new QImage
// holds undefined pixels, hence the white fill before painting.
QImage picture(TNotationScore &score)
{
    score.relayout();
    QImage image(QSize(score.scaledContentWidth(), score.scaledContentHeight()),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(pictureMargin, pictureMargin);
    TCanvasQt canvas(&painter);
    drawAll(score, &canvas);
    return image;
}

} // namespace

// Qt Test runs this before the other tests and skips them all if it fails. Comparing the returned
// text with an empty string, instead of testing a flag, puts the loader's message into the failure
// report.
void TestNotationScorePainter::initTestCase() { QCOMPARE(loadTimeSigCatalogue(), QString()); }

void TestNotationScorePainter::drawingLaysOutOnce()
{
    TNotationScore score;
    fillScore(score, {{quarters, quarters}});
    // Shows that the layout found after drawAll was made by the drawing itself and not already by
    // fillScore.
    QVERIFY(!score.laidOut);
    TRecordingCanvas canvas;
    drawAll(score, &canvas);
    QVERIFY(score.laidOut);
    QCOMPARE(score.systemCount(), 1);
    QVERIFY(!canvas.callsOf("drawGlyph").isEmpty());
    // An unmatched save would leave its painter state in force for whatever is drawn next on the
    // same canvas.
    QCOMPARE(canvas.callsOf("save").size(), canvas.callsOf("restore").size());
    QCOMPARE(canvas.calls.first().operation, QStringLiteral("save"));

    // Once laid out, drawing leaves the layout alone.
    score.insertBar(-1);
    drawAll(score, &canvas);
    // The part still holds the two measures it was filled with, although insertBar was called
    // before the second drawing.
    QCOMPARE(score.part(0)->measureCount(), 2);
}

// The six numbers of a range are first part, first bar, first tick, last part, last bar and last
// tick, counted from 0. {1, 0, 2400, 1, 1, 4800} thus starts a quarter into the first bar of the
// second part and ends in its second bar. A range within one part gives a rectangle for each
// system it touches, while one over all parts gives a single rectangle.
void TestNotationScorePainter::selectionRectangles_data()
{
    QTest::addColumn<QVector<int>>("range");
    QTest::addColumn<TNotationMouseMode>("mode");
    QTest::addColumn<int>("rectangles");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("one part over three systems") << QVector<int>{1, 0, 0, 1, 8, -1}
                                                 << TNotationMouseMode::Nothing << 3
                                                 << selectionColour;
    QTest::newRow("one part in one system") << QVector<int>{1, 0, 2400, 1, 1, 4800}
                                            << TNotationMouseMode::SelectToPlay << 1
                                            << selectionColour;
    QTest::newRow("all parts over three systems") << QVector<int>{0, 0, 0, 2, 8, -1}
                                                  << TNotationMouseMode::Nothing << 1
                                                  << selectionColour;
    QTest::newRow("deleting is red") << QVector<int>{0, 1, 0, 0, 1, -1}
                                     << TNotationMouseMode::SelectToDelete << 1 << deletionColour;
    QTest::newRow("clearing is red") << QVector<int>{0, 1, 0, 0, 1, -1}
                                     << TNotationMouseMode::SelectToClear << 1 << deletionColour;
    // The end, part 0 bar 1, lies before the start, part 1 bar 3, so nothing may be drawn.
    QTest::newRow("invalid range") << QVector<int>{1, 3, 0, 0, 1, -1}
                                   << TNotationMouseMode::Nothing << 0 << selectionColour;
}

void TestNotationScorePainter::selectionRectangles()
{
    QFETCH(QVector<int>, range);
    QFETCH(TNotationMouseMode, mode);
    QFETCH(int, rectangles);
    QFETCH(QColor, colour);
    TNotationScore score;
    buildThreeParts(score, 9);
    score.mouseMode = mode;
    score.relayout();
    QCOMPARE(score.systemCount(), 3);
    score.setSelectionRange(range[0], range[1], range[2], range[3], range[4], range[5]);
    TRecordingCanvas canvas;
    drawAll(score, &canvas);
    // The mode's colour is part of the filter, so a rectangle in the wrong colour shows up as a
    // wrong count.
    const QList<TRecordingCanvas::Call> drawn = callsIn(canvas, "drawRect", colour, 2);
    QCOMPARE(drawn.size(), rectangles);
    for (int i = 0; i < drawn.size(); ++i) {
        // The integers are x, y, width, height and pen.
        const QVector<int> &r = drawn.at(i).ints;
        QVERIFY(r[2] > 0);
        QVERIFY(r[3] > 0);
        // A share of one part lies inside its system and below the last.
        if (rectangles == 3) {
            // Only the row with one part over three systems expects 3 rectangles, so the count
            // identifies it. Rectangle i is matched with system i, which requires drawing from the
            // first system down. The lower edge may overshoot the bounds by one pixel.
            const TNotationSystem *line = score.system(i);
            QVERIFY(r[1] >= line->position.y + line->bounds.top);
            QVERIFY(r[1] + r[3] <= line->position.y + line->bounds.bottom + 1);
        }
    }
}

void TestNotationScorePainter::playPositionLine_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("firstPart");
    QTest::addColumn<int>("lastPart");
    QTest::addColumn<int>("lines");
    // Two whole bars and a quarter, 2 * 9600 + 2400 = 21600 ticks, which falls inside the bar with
    // index 2. The check in playPositionLine relies on that index.
    QTest::newRow("bar three") << 2 * Music::NotationTicksPerWhole + Music::NotationTicksPerQuarter
                               << true << 0 << 2 << 1;
    QTest::newRow("one part") << 2 * Music::NotationTicksPerWhole + Music::NotationTicksPerQuarter
                              << true << 1 << 1 << 1;
    QTest::newRow("none") << -1 << true << 0 << 2 << 0;
    // Tick 9600 is the start of the second bar and would be a valid place for a line, so the
    // switch alone accounts for its absence.
    QTest::newRow("switched off") << 9600 << false << 0 << 2 << 0;
    // Nine bars take ticks 0 to 86399; 9 * 9600 = 86400 is the first tick beyond them.
    QTest::newRow("past the end") << 9 * Music::NotationTicksPerWhole << true << 0 << 2 << 0;
    // The three parts are numbered 0 to 2, so a last part of 3 does not exist and no line is
    // drawn.
    QTest::newRow("playback part missing") << 9600 << true << 0 << 3 << 0;
}

void TestNotationScorePainter::playPositionLine()
{
    QFETCH(int, position);
    QFETCH(bool, shown);
    QFETCH(int, firstPart);
    QFETCH(int, lastPart);
    QFETCH(int, lines);
    TNotationScore score;
    buildThreeParts(score, 9);
    score.relayout();
    score.playPosition = position;
    score.showPlayPosition = shown;
    score.playFirstPart = firstPart;
    score.playLastPart = lastPart;
    TRecordingCanvas canvas;
    drawAll(score, &canvas);
    const QList<TRecordingCanvas::Call> drawn = callsIn(canvas, "drawLine", playLineColour, 2);
    QCOMPARE(drawn.size(), lines);
    // Returning here keeps first() from being called on an empty list.
    if (lines == 0)
        return;
    const QVector<int> &line = drawn.first().ints;
    QCOMPARE(line[0], line[2]);
    // Both rows that expect a line place it in this bar; a new row with a line elsewhere would
    // need its own bar index.
    const TNotationBar *bar = score.barAt(2);
    QVERIFY(line[0] > bar->position.x);
    QVERIFY(line[0] < bar->position.x + bar->measure(0)->width);
    const TNotationSystem *system = bar->system();
    const TNotationMeasure *first = bar->measure(firstPart);
    const TNotationMeasure *last = bar->measure(lastPart);
    // The line must stay between the top of the first playing part and the bottom of the last. For
    // the row with parts 1 to 1 both limits come from the same measure, so a line across the whole
    // system would fail.
    QVERIFY(line[1] >= system->position.y + first->position.y + first->bounds.top);
    QVERIFY(line[3] <= system->position.y + last->position.y + last->bounds.bottom);
    QVERIFY(line[3] > line[1]);
}

void TestNotationScorePainter::markerAndBackground()
{
    TNotationScore score;
    fillScore(score, {{quarters}});
    // With markerY at 0 no marker appears, even though markerX is set.
    score.markerX = 40;
    score.markerY = 0;
    TRecordingCanvas canvas;
    drawAll(score, &canvas);
    QVERIFY(callsIn(canvas, "drawLine", Qt::green, 3).isEmpty());
    QVERIFY(canvas.callsOf("fillRect").isEmpty());

    score.markerY = 30;
    score.setBackgroundMarked(true);
    QVERIFY(score.isBackgroundMarked());
    // The recording canvas gathers calls across drawings, so it is emptied before the second one
    // is counted.
    canvas.clear();
    drawAll(score, &canvas);
    const QList<TRecordingCanvas::Call> marker = callsIn(canvas, "drawLine", Qt::green, 3);
    QCOMPARE(marker.size(), 2);
    // The marker is a cross reaching 8 pixels each way from (40, 30): the upright runs from y 22
    // to 38, then the level stroke from x 32 to 48.
    QCOMPARE(marker.at(0).ints, (QVector<int>{40, 22, 40, 38, 3}));
    QCOMPARE(marker.at(1).ints, (QVector<int>{32, 30, 48, 30, 3}));
    QCOMPARE(canvas.callsOf("fillRect").first().colour, QColor(109, 189, 69));
}

void TestNotationScorePainter::tapsDrawnByResult()
{
    TNotationScore score;
    buildTappedRhythm(score);
    score.relayout();
    TRecordingCanvas canvas;
    drawAll(score, &canvas);
    QCOMPARE(canvas.callsOf("drawTriangle").size(), 8);
    QCOMPARE(callsIn(canvas, "drawLine", tapResultColour(TTapEnums::Tap_Missed), 3).size(), 1);
    QCOMPARE(callsIn(canvas, "drawLine", tapFaintLineColour(), 1).size(), 14);
    // The first expected tap stands 18 pixels into the first bar's events.
    const TNotationBar *first = score.barAt(0);
    const int firstX = first->position.x + first->eventsStartX + 18;
    bool found = false;
    // The faint lines are searched as a set, since the test makes no claim about the order in
    // which they are drawn.
    for (const auto &call : callsIn(canvas, "drawLine", tapFaintLineColour(), 1))
        found = found || call.ints.at(0) == firstX;
    QVERIFY(found);

    // A spacing unit of 0 takes the triangles away. The score is already laid out and drawing
    // would keep that layout, so relayout is called explicitly.
    score.timeSpacingUnit = 0;
    score.relayout();
    canvas.clear();
    drawAll(score, &canvas);
    QVERIFY(canvas.callsOf("drawTriangle").isEmpty());
}

void TestNotationScorePainter::referenceImages_data()
{
    QTest::addColumn<QString>("name");
    // The name does three jobs: it selects the score to build, names the PNG that is written and
    // names the reference file. A name other than score-three-parts builds the tapped rhythm.
    QTest::newRow("three parts") << "score-three-parts";
    QTest::newRow("tapped rhythm") << "score-tapped-rhythm";
}

void TestNotationScorePainter::referenceImages()
{
    QFETCH(QString, name);
    TNotationScore score;
    if (name == QLatin1String("score-three-parts")) {
        buildThreeParts(score, 9);
        score.relayout();
        QCOMPARE(score.systemCount(), 3);
        QCOMPARE(score.jazzChordRows, 1);
        QCOMPARE(score.figuredChordRows, 1);
        // Selection and play line are set so that the picture shows both. They have to outlast the
        // second relayout, made in picture(). The position is 7 * 9600 + 4800 = 72000 ticks, the
        // middle of the bar with index 7.
        score.setSelectionRange(1, 3, 2400, 1, 4, -1);
        score.playPosition = 7 * Music::NotationTicksPerWhole + Music::NotationTicksPerWhole / 2;
        score.playFirstPart = 0;
        score.playLastPart = 2;
    } else {
        buildTappedRhythm(score);
    }
    const QImage image = picture(score);
    // Saved to the working directory before the check, so the picture is there to look at when the
    // comparison fails.
    image.save(QDir::current().filePath(name + QStringLiteral(".png")));
    // The macro must expand to a string literal, because it is joined to the path at compile time.
    // PGM holds grey levels only, so exact colours are asserted in the recording tests.
    const QString error = TReferenceImage::check(
        image, QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/%1.pgm").arg(name));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestNotationScorePainter::benchmarkLayoutAndDraw_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("shrink");
    QTest::newRow("question: 16 bars, 2 parts") << 16 << 2 << false;
    QTest::newRow("auto-shrink to the floor") << 16 << 2 << true;
    QTest::newRow("100 bars, 4 parts") << 100 << 4 << false;
}

void TestNotationScorePainter::benchmarkLayoutAndDraw()
{
    QFETCH(int, bars);
    QFETCH(int, parts);
    QFETCH(bool, shrink);
    TNotationScore score;
    const QStringList music{QStringLiteral("O5 L8 CDEF L4 G A_"), QStringLiteral("O5 L4 A L0 CE L4 G L4 E"),
                            QStringLiteral("O4 L0 CEG L2 C L4 GF"), QStringLiteral("O3 L8 BAGF L2 E")};
    QList<QStringList> content;
    // Parts take the four lines of music in turn; a fifth part would start again with the first.
    for (int p = 0; p < parts; ++p)
        content.append(barsOf(bars, music.at(p % music.size())));
    fillScore(score, content);
    // Every second bar gets a chord, so 16 bars carry 8 of them.
    for (int b = 0; b < bars; b += 2) {
        auto *chord = new TNotationBarChord;
        chord->isJazz = true;
        score.barAt(b)->insertChord(chord);
    }
    score.justified = TNotationJustification::Multi;
    score.viewportWidth = 800;
    // A height of 10 cannot hold the music and drives the shrinking to its limit, while 100000
    // leaves ample room.
    score.viewportHeight = shrink ? 10 : 100000;
    QImage image(QSize(820, 400), QImage::Format_ARGB32);
    // The body may run many times. Shrinking lowers the zoom, so zoom goes back to 100 each time;
    // otherwise later rounds would start from the already reduced value and time less work. The
    // drawn area matches the image: 400 high, then 820 wide.
    QBENCHMARK {
        score.autoShrink = shrink;
        score.zoom = 100;
        score.relayout();
        QPainter painter(&image);
        TCanvasQt canvas(&painter);
        TNotationScorePainter(score, &canvas).draw(0, 400, 0, 820);
    }
    // 40 is the floor the shrinking stops at; without it the zoom stays as set.
    QCOMPARE(score.zoom, shrink ? 40 : 100);
    QCOMPARE(score.barCount(), bars);
}

KORVEL_TEST_MAIN(TestNotationScorePainter)
#include "tst_notationscorepainter.moc"
