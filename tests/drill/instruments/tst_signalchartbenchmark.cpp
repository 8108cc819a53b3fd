#include "data/content/waveenvelope.h"
#include "drill/instruments/chartsignal.h"
#include "support/testregistry.h"

#include <QPaintEvent>
#include <QTest>

#include <cmath>

namespace {

constexpr int benchmarkRate = 44100;
constexpr int tenMinutes = 10 * 60 * benchmarkRate;
// The most points the extract editor asks for.
constexpr int envelopePoints = 32767;

// Ten minutes of a sound whose loudness swells and fades, with a fast
// wobble so that neighbouring points differ.
TWaveEnvelope tenMinuteEnvelope()
{
    TWaveEnvelope envelope(envelopePoints);
    envelope.originalSamplingRate = benchmarkRate;
    envelope.originalSignalLength = tenMinutes;
    envelope.setEnvelopeLength(envelopePoints);
    for (int point = 0; point < envelopePoints; ++point) {
        const double swell = std::fabs(std::sin(double(point) / 900.0));
        const double wobble = 0.75 + 0.25 * std::sin(double(point) * 1.7);
        envelope.upperPeaks[point] = float(0.9 * swell * wobble);
        envelope.lowerPeaks[point] = float(-0.8 * swell * (1.75 - wobble));
    }
    envelope.minimumValue = *std::min_element(envelope.lowerPeaks.cbegin(), envelope.lowerPeaks.cend());
    envelope.maximumValue = *std::max_element(envelope.upperPeaks.cbegin(), envelope.upperPeaks.cend());
    return envelope;
}

} // namespace

// What the extract editor repeats while zooming and playing: rendering a
// long sound at a new width, showing a width rendered before, and moving
// the play cursor.
class TestSignalChartBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void renderNewWidth_data();
    void renderNewWidth();
    void paintCachedWidth();
    void cursorStrip();

private:
    TWaveEnvelope m_envelope;
};

void TestSignalChartBenchmark::initTestCase()
{
    m_envelope = tenMinuteEnvelope();
}

void TestSignalChartBenchmark::renderNewWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("1000 pixels") << 1000;
    QTest::newRow("3000 pixels") << 3000;
}

// A fresh envelope empties the chart's pictures, so every paint renders.
void TestSignalChartBenchmark::renderNewWidth()
{
    QFETCH(int, width);
    TChartSignal chart;
    chart.resize(width, 200);
    QImage target(chart.size(), QImage::Format_ARGB32_Premultiplied);
    // The process's first picture of a width pays for fresh memory pages;
    // zooming renders again and again.
    chart.setEnvelope(m_envelope);
    chart.render(&target);
    QBENCHMARK {
        chart.setEnvelope(m_envelope);
        chart.render(&target);
    }
    QCOMPARE(chart.pictureRect(), QRect(1, 1, width - 2, 198));
}

// Zooming back to a width shown before takes its picture from the cache.
void TestSignalChartBenchmark::paintCachedWidth()
{
    TChartSignal chart;
    chart.resize(3000, 200);
    chart.setEnvelope(m_envelope);
    QImage target(chart.size(), QImage::Format_ARGB32_Premultiplied);
    chart.render(&target);
    QBENCHMARK {
        chart.invalidatePixmap();
        chart.render(&target);
    }
    QCOMPARE(chart.pictureRect(), QRect(1, 1, 2998, 198));
}

// The cursor moves a few pixels at a time while the sound plays; each
// move repaints the strip it crossed in the shown chart.
void TestSignalChartBenchmark::cursorStrip()
{
    TChartSignal chart;
    chart.resize(3000, 200);
    chart.setEnvelope(m_envelope);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QApplication::processEvents();
    struct StripCounter : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                ++strips;
                if (static_cast<QPaintEvent *>(event)->rect().width() >= narrowStrip)
                    ++wide;
            }
            return false;
        }
        const int narrowStrip = 10;
        int strips = 0;
        int wide = 0;
    } counter;
    chart.installEventFilter(&counter);
    // A tenth of a second is half a pixel here; a second about five.
    const int stepMs = 1000;
    const int soundMs = 10 * 60 * 1000;
    int ms = 0;
    int moves = 0;
    int restarts = 0;
    QBENCHMARK {
        ms += stepMs;
        if (ms >= soundMs) {
            ms = 0;
            ++restarts;
        }
        ++moves;
        chart.setPositionMs(ms);
        QCoreApplication::sendPostedEvents(&chart, QEvent::UpdateRequest);
    }
    // Every move painted a strip a few pixels wide; only a jump back to the
    // start crossed the chart.
    QCOMPARE(counter.strips, moves);
    QVERIFY(counter.wide <= restarts);
}

KORVEL_TEST_MAIN(TestSignalChartBenchmark)
#include "tst_signalchartbenchmark.moc"
