#include "data/content/waveenvelope.h"
#include "drill/instruments/chartsignal.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

Q_DECLARE_METATYPE(QMouseEvent *)

namespace {

constexpr int sampleRate = 44100;
constexpr int tenSeconds = 10 * sampleRate;
// A chart of this height has its chart rectangle from y 1 to 200, so a
// value v of the range -1 .. 1 lies at y = 100 - 100 v.
constexpr int chartHeight = 202;
const QColor white(Qt::white);

// An envelope of points many samples long, each point's peaks given.
TWaveEnvelope handBuiltEnvelope(int points, int samples, const std::function<float(int)> &upper,
                                const std::function<float(int)> &lower)
{
    TWaveEnvelope envelope(points);
    envelope.originalSamplingRate = sampleRate;
    envelope.originalSignalLength = samples;
    envelope.setEnvelopeLength(points);
    envelope.minimumValue = -1.0F;
    envelope.maximumValue = 1.0F;
    for (int point = 0; point < points; ++point) {
        envelope.upperPeaks[point] = upper(point);
        envelope.lowerPeaks[point] = lower(point);
    }
    return envelope;
}

int yOf(float value)
{
    return int(100.0F - 100.0F * value);
}

// The first and last row from 1 to 200 of a column that is not white.
QPair<int, int> inkExtent(const QImage &image, int x)
{
    int first = -1;
    int last = -1;
    for (int y = 1; y <= 200; ++y) {
        if (image.pixelColor(x, y) != white) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

QImage shownPicture(TChartSignal &chart)
{
    return chart.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool columnHas(const QImage &image, int x, const QColor &colour, int fromY, int toY)
{
    for (int y = fromY; y <= toY; ++y) {
        if (image.pixelColor(x, y) == colour)
            return true;
    }
    return false;
}

// A pixel of a grey line, drawn solid or thinner than a pixel over
// background.
bool isGreyOver(const QColor &pixel, const QColor &background)
{
    return pixel != background && qAbs(pixel.red() - pixel.green()) <= 8
           && qAbs(pixel.blue() - pixel.green()) <= 8 && pixel.lightness() < background.lightness();
}

// Records the rectangles the chart is asked to repaint.
struct PaintRecorder : QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            rects << static_cast<QPaintEvent *>(event)->rect();
        return false;
    }
    QList<QRect> rects;
};

} // namespace

// The waveform chart: the band of a sound's peaks at every width, its
// pictures kept per size, clicks in samples and milliseconds, the range and
// the cursor; a silent sound and one without points draw without a fault.
class TestSignalChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void narrowChartShowsEachColumnsExtremes();
    void wideChartFillsTheBandBetweenPoints();
    void clicksReportSamplesAndMilliseconds_data();
    void clicksReportSamplesAndMilliseconds();
    void rangeChangesAreReportedEveryTime();
    void spaceBarIsReported();
    void resizeRendersAfterAPauseAndReusesSizes();
    void flatSoundsDrawTheirZeroLine_data();
    void flatSoundsDrawTheirZeroLine();
    void envelopeWithoutPointsIsNoData();
    void damagedValuesStayInTheChart();
    void clearLeavesTheLines();
    void cursorRepaintsOnlyItsStrip();
    void pictureOfASignalWithRangeAndCursor();
};

void TestSignalChart::initTestCase()
{
    // The click signals carry the event.
    qRegisterMetaType<QMouseEvent *>();
}

// 10 s in 1000 points at a chart width of 500: every column shows the
// extremes of its two points, whichever of them holds them.
void TestSignalChart::narrowChartShowsEachColumnsExtremes()
{
    // Column k covers points 2k and 2k + 1; the high point alternates
    // between them, and the height changes every ten columns.
    const auto height = [](int column) { return 0.3F + 0.05F * float((column / 10) % 10); };
    const auto upper = [&](int point) {
        const int column = point / 2;
        const bool highFirst = column % 2 == 0;
        return (point % 2 == 0) == highFirst ? height(column) : 0.1F;
    };
    const auto lower = [&](int point) { return -0.75F * upper(point); };
    TChartSignal chart;
    chart.resize(502, chartHeight);
    chart.setEnvelope(handBuiltEnvelope(1000, tenSeconds, upper, lower));
    const QImage image = shownPicture(chart);
    QCOMPARE(chart.chartRect(), QRect(1, 1, 500, 200));

    for (int column = 0; column < 500; ++column) {
        // Columns beside a change of height meet the slanted outline.
        if (column % 10 == 0 || column % 10 == 9)
            continue;
        const QPair<int, int> extent = inkExtent(image, 1 + column);
        QVERIFY2(qAbs(extent.first - yOf(height(column))) <= 1
                     && qAbs(extent.second - yOf(-0.75F * height(column))) <= 1,
                 qPrintable(QStringLiteral("column %1 spans %2 to %3")
                                .arg(column)
                                .arg(extent.first)
                                .arg(extent.second)));
    }
}

// The same length at 3000 pixels: one outline point per envelope point and
// the band filled between them, with no gap between the points' columns.
void TestSignalChart::wideChartFillsTheBandBetweenPoints()
{
    const auto upper = [](int point) {
        return 0.2F + 0.6F * float(std::fabs(std::sin(double(point) * M_PI / 200.0)));
    };
    const auto lower = [&](int point) { return -0.5F * upper(point); };
    TChartSignal chart;
    chart.resize(3000, chartHeight);
    chart.setEnvelope(handBuiltEnvelope(1000, tenSeconds, upper, lower));
    const QImage image = shownPicture(chart);

    // Point 0 shares the left edge with the line of the empty range.
    for (int point = 1; point < 1000; ++point) {
        const int x = int(float(point) / 1000.0F * 2998.0F + 1.0F);
        const QPair<int, int> extent = inkExtent(image, x);
        QVERIFY2(qAbs(extent.first - yOf(upper(point))) <= 2
                     && qAbs(extent.second - yOf(lower(point))) <= 2,
                 qPrintable(QStringLiteral("point %1 at %2 spans %3 to %4")
                                .arg(point)
                                .arg(x)
                                .arg(extent.first)
                                .arg(extent.second)));
    }
    // Every peak is at least 0.2, so the band covers y 85 (0.15) in every
    // column up to the last point, after which the outline closes on zero.
    for (int x = 1; x <= 2996; ++x)
        QVERIFY2(image.pixelColor(x, 85) != white, qPrintable(QStringLiteral("gap at %1").arg(x)));
}

void TestSignalChart::clicksReportSamplesAndMilliseconds_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("ms");
    QTest::newRow("the chart's left edge") << 1 << 0 << 0;
    QTest::newRow("the middle") << 251 << 220500 << 5000;
    QTest::newRow("the right edge") << 500 << 440118 << 9980;
}

void TestSignalChart::clicksReportSamplesAndMilliseconds()
{
    QFETCH(int, x);
    QFETCH(int, sample);
    QFETCH(int, ms);

    TChartSignal chart;
    chart.resize(502, chartHeight);
    chart.setEnvelope(handBuiltEnvelope(1000, tenSeconds, [](int) { return 0.5F; },
                                        [](int) { return -0.5F; }));
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QSignalSpy samples(&chart, &TChartSignal::mouseClicked);
    QSignalSpy milliseconds(&chart, &TChartSignal::mouseClickedMSec);
    QSignalSpy starts(&chart, &TChartSignal::startPosChanged);

    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(x, 50));
    QCOMPARE(samples.count(), 1);
    QCOMPARE(samples.first().at(0).toInt(), sample);
    QCOMPARE(milliseconds.count(), 1);
    QCOMPARE(milliseconds.first().at(0).toInt(), ms);
    // The owner moves the range and the cursor.
    QCOMPARE(starts.count(), 0);
    QCOMPARE(chart.cursorPosition(), -1);
}

void TestSignalChart::rangeChangesAreReportedEveryTime()
{
    TChartSignal chart;
    chart.setEnvelope(handBuiltEnvelope(1000, tenSeconds, [](int) { return 0.5F; },
                                        [](int) { return -0.5F; }));
    QSignalSpy starts(&chart, &TChartSignal::startPosChanged);
    QSignalSpy ends(&chart, &TChartSignal::endPosChanged);
    chart.setStartPosMs(1500);
    chart.setStartPosMs(1500);
    chart.setEndPosMs(20000);
    QCOMPARE(starts.count(), 2);
    QCOMPARE(starts.at(0).at(0).toInt(), 66150);
    QCOMPARE(starts.at(1).at(0).toInt(), 66150);
    QCOMPARE(chart.startPos(), 66150);
    // Beyond the end of the sound: its last sample.
    QCOMPARE(ends.count(), 1);
    QCOMPARE(ends.first().at(0).toInt(), tenSeconds);
    QVERIFY(chart.setProperty("endPos", 1000));
    QCOMPARE(ends.count(), 2);
    QCOMPARE(chart.endPos(), 1000);
}

void TestSignalChart::spaceBarIsReported()
{
    TChartSignal chart;
    QCOMPARE(chart.focusPolicy(), Qt::StrongFocus);
    QSignalSpy spaces(&chart, &TChartSignal::spaceBarEvent);
    QTest::keyClick(&chart, Qt::Key_Space);
    QTest::keyClick(&chart, Qt::Key_A);
    QCOMPARE(spaces.count(), 1);
}

void TestSignalChart::resizeRendersAfterAPauseAndReusesSizes()
{
    TChartSignal chart;
    chart.resize(502, chartHeight);
    chart.setEnvelope(handBuiltEnvelope(1000, tenSeconds, [](int) { return 0.5F; },
                                        [](int) { return -0.5F; }));
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QRect narrow(1, 1, 500, 200);
    QTRY_COMPARE(chart.pictureRect(), narrow);

    // Wider: the narrow picture is stretched until resizing pauses.
    QElapsedTimer clock;
    clock.start();
    chart.resize(802, chartHeight);
    QTRY_VERIFY(chart.isResizePending());
    QCOMPARE(chart.pictureRect(), narrow);
    const QRect wide(1, 1, 800, 200);
    QTRY_COMPARE(chart.pictureRect(), wide);
    QVERIFY(clock.elapsed() >= TChartSignal::resizeDelayMs);
    QVERIFY(!chart.isResizePending());

    // Back to a size already rendered: its picture at once.
    chart.resize(502, chartHeight);
    QTRY_COMPARE(chart.pictureRect(), narrow);
    QVERIFY(!chart.isResizePending());

    // Zooming: the owner drops the picture before it changes the width, so
    // the new width renders at the next paint.
    chart.invalidatePixmap();
    chart.resize(652, chartHeight);
    QTRY_COMPARE(chart.pictureRect(), QRect(1, 1, 650, 200));
    QVERIFY(!chart.isResizePending());
}

void TestSignalChart::flatSoundsDrawTheirZeroLine_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<float>("bottom");
    QTest::addColumn<float>("top");
    QTest::addColumn<int>("zeroY");
    QTest::addColumn<int>("bandY");
    QTest::newRow("silence") << 0.0F << -1.0F << 1.0F << 100 << 100;
    QTest::newRow("a constant 0.5") << 0.5F << -0.5F << 1.5F << 150 << 100;
}

// A sound whose every sample is the same has no height of its own: it is
// drawn in a range of 1 either side of its value.
void TestSignalChart::flatSoundsDrawTheirZeroLine()
{
    QFETCH(float, level);
    QFETCH(float, bottom);
    QFETCH(float, top);
    QFETCH(int, zeroY);
    QFETCH(int, bandY);

    TWaveEnvelope envelope;
    envelope.computeFromSamples(QVector<float>(2 * sampleRate, level), sampleRate);
    QCOMPARE(envelope.minimumValue, level);
    QCOMPARE(envelope.maximumValue, level);
    TChartSignal chart;
    chart.resize(502, chartHeight);
    chart.setEnvelope(envelope);
    QCOMPARE(chart.bottomValue(), bottom);
    QCOMPARE(chart.topValue(), top);

    const QImage image = shownPicture(chart);
    // Left of x 2 runs the line of the empty range.
    for (int x : {2, 100, 250, 499}) {
        QVERIFY(isGreyOver(image.pixelColor(x, zeroY), white));
        // The sound itself: one line at its level, white above and below.
        const QPair<int, int> extent = inkExtent(image, x);
        QVERIFY2(extent.first >= qMin(zeroY, bandY) - 1 && extent.second <= qMax(zeroY, bandY) + 1,
                 qPrintable(QStringLiteral("%1 to %2").arg(extent.first).arg(extent.second)));
        QVERIFY(image.pixelColor(x, bandY) != white);
    }
}

void TestSignalChart::envelopeWithoutPointsIsNoData()
{
    TChartSignal chart;
    chart.resize(502, chartHeight);
    chart.setEnvelope(TWaveEnvelope(0));
    QVERIFY(!chart.hasData());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QColor background = chart.palette().window().color();

    const QImage image = shownPicture(chart);
    QVERIFY(isGreyOver(image.pixelColor(250, 100), background));
    QCOMPARE(image.pixelColor(250, 50), background);
    QCOMPARE(image.pixelColor(250, 150), background);

    QSignalSpy samples(&chart, &TChartSignal::mouseClicked);
    QSignalSpy milliseconds(&chart, &TChartSignal::mouseClickedMSec);
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(300, 50));
    QCOMPARE(samples.first().at(0).toInt(), 0);
    QCOMPARE(milliseconds.first().at(0).toInt(), 0);
    chart.setPositionMs(500);
    QCOMPARE(chart.positionMs(), 0);
}

// Points without frames (peaks of -1e10 and 1e10, an overall minimum above
// the maximum) and values no sound has, as a damaged cache file may hold
// them: drawn at the chart's edges, nothing outside it.
void TestSignalChart::damagedValuesStayInTheChart()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const QVector<float> odd{nan, infinity, -infinity, 1e30F, -1e10F, 0.5F};
    TWaveEnvelope envelope = handBuiltEnvelope(
        1000, tenSeconds, [&](int point) { return odd.at(point % odd.size()); },
        [&](int point) { return -odd.at((point + 1) % odd.size()); });
    envelope.minimumValue = 1e10F;
    envelope.maximumValue = -1e10F;

    TChartSignal chart;
    chart.resize(3000, chartHeight);
    chart.setEnvelope(envelope);
    QCOMPARE(chart.bottomValue(), -1.0F);
    QCOMPARE(chart.topValue(), 1.0F);
    chart.setStartPos(tenSeconds / 4);
    chart.setEndPos(tenSeconds / 2);
    chart.setPositionMs(7000);
    const QImage wide = shownPicture(chart);
    chart.resize(502, chartHeight);
    chart.invalidatePixmap();
    const QImage narrow = shownPicture(chart);
    for (const QImage &image : {wide, narrow}) {
        // The band reaches the top and the bottom, and the zero line lies
        // mid-height.
        for (int y : {1, 200}) {
            int ink = 0;
            for (int x = 2; x < image.width() - 2; ++x)
                ink += image.pixelColor(x, y) != white ? 1 : 0;
            QVERIFY2(ink > image.width() / 4, qPrintable(QString::number(y)));
        }
        QVERIFY(isGreyOver(image.pixelColor(image.width() - 3, 100), white));
    }
}

// Without data only the top line and the zero line are drawn, the zero
// line where 0 lay in the range last set.
void TestSignalChart::clearLeavesTheLines()
{
    TChartSignal chart;
    chart.resize(502, chartHeight);
    TWaveEnvelope envelope;
    envelope.computeFromSamples(QVector<float>(sampleRate, 0.5F), sampleRate);
    chart.setEnvelope(envelope);
    chart.setStartPos(0);
    chart.setEndPos(sampleRate / 2);
    chart.setPositionMs(700);
    chart.clear();
    QVERIFY(!chart.hasData());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QColor background = chart.palette().window().color();

    const QImage image = shownPicture(chart);
    for (int y = 0; y < image.height(); ++y) {
        for (int x : {0, 1, 120, 350, 501}) {
            const QColor pixel = image.pixelColor(x, y);
            if (y == 0 || y == 150)
                QVERIFY2(isGreyOver(pixel, background), qPrintable(QString::number(y)));
            else
                QCOMPARE(pixel, background);
        }
    }
}

// Without a cursor nothing is drawn for it; a cursor repaints only the
// strip between its old and its new place.
void TestSignalChart::cursorRepaintsOnlyItsStrip()
{
    TChartSignal chart;
    chart.resize(502, chartHeight);
    chart.setEnvelope(handBuiltEnvelope(1000, tenSeconds, [](int) { return 0.2F; },
                                        [](int) { return -0.2F; }));
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(chart.positionMs(), 0);

    QImage image = shownPicture(chart);
    for (int x = 0; x < 6; ++x)
        QVERIFY(!columnHas(image, x, Qt::black, 1, 200));

    PaintRecorder recorder;
    chart.installEventFilter(&recorder);
    chart.setPositionMs(5000);
    QTRY_VERIFY(!recorder.rects.isEmpty());
    QVERIFY(recorder.rects.last().contains(QRect(250, 0, 3, chartHeight)));
    QVERIFY(recorder.rects.last().width() <= 4);
    QCOMPARE(chart.positionMs(), 5000);

    recorder.rects.clear();
    chart.setPositionMs(6000);
    QTRY_VERIFY(!recorder.rects.isEmpty());
    const QRect strip = recorder.rects.last();
    QCOMPARE(strip.left(), 250);
    QCOMPARE(strip.right(), 302);

    image = shownPicture(chart);
    QVERIFY(columnHas(image, 301, Qt::black, 1, 200));
    QVERIFY(!columnHas(image, 251, Qt::black, 1, 200));

    // The same column again: nothing to repaint.
    recorder.rects.clear();
    chart.setPositionMs(6005);
    QTest::qWait(50);
    QVERIFY(recorder.rects.isEmpty());
}

// A rising and falling tone with its range chosen and the cursor playing.
void TestSignalChart::pictureOfASignalWithRangeAndCursor()
{
    QVector<float> samples(2 * sampleRate);
    for (int i = 0; i < samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        samples[i] = float(0.8 * std::sin(M_PI * t / 2.0) * std::sin(2.0 * M_PI * 220.0 * t));
    }
    TWaveEnvelope envelope;
    envelope.computeFromSamples(samples, sampleRate);

    TChartSignal chart;
    chart.setObjectName(QStringLiteral("signalChart"));
    chart.resize(602, 152);
    chart.setEnvelope(envelope);
    chart.setStartPosMs(500);
    chart.setEndPosMs(1200);
    chart.setPositionMs(1500);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const WidgetPicture picture(&chart, QStringLiteral("signal-chart"));
    const QImage &image = picture.image();

    const auto xOfMs = [](int ms) { return int(float(ms) / 2000.0F * 600.0F + 1.0F); };
    const QColor band(Qt::lightGray);
    // The band outside the range, around the zero line at mid-height.
    QVERIFY(columnHas(image, xOfMs(1800), band, 1, 150));
    QVERIFY(columnHas(image, xOfMs(300), band, 1, 150));
    // The range shaded: grey over the white above the band.
    // The range shaded: grey over the white above the band, edged by thin
    // dark lines; white beyond it.
    const int start = xOfMs(500);
    const int end = xOfMs(1200);
    const QColor shaded = image.pixelColor(start + 2, 3);
    QVERIFY(shaded.lightness() < 240 && shaded.lightness() > 200);
    QCOMPARE(image.pixelColor(start - 1, 3), white);
    QCOMPARE(image.pixelColor(xOfMs(100), 3), white);
    for (int x : {start, end}) {
        for (int y : {3, 75, 148})
            QVERIFY2(image.pixelColor(x, y).lightness() < 190,
                     qPrintable(QStringLiteral("edge %1 at %2").arg(x).arg(y)));
    }
    // The cursor, black from top to bottom but where the top line and the
    // zero line cross it.
    const int cursor = xOfMs(1500);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        dark += image.pixelColor(cursor, y) == QColor(Qt::black) ? 1 : 0;
    QVERIFY2(dark >= image.height() - 2, qPrintable(QString::number(dark)));
    QCOMPARE(image.pixelColor(cursor + 1, 3), white);
}

KORVEL_TEST_MAIN(TestSignalChart)
#include "tst_signalchart.moc"
