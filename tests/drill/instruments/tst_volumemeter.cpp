/*
 * Checks the level meter and the microphone picture by rendering the widgets and reading pixels
 * back. For the meter, each data row sets up a fresh widget, takes one picture of it and turns a
 * line of pixels into a string of marks through along() and classify(), so that a position in the
 * string is a position on the bar. Two such lines are read: one at the bar's edge for its length
 * and colour, one further in for the ticks and the band's lines. The remaining tests cover
 * properties, colour roles, the absence of repaints after setters, and the microphone at two pixel
 * ratios.
 */
#include "drill/instruments/chartvolume.h"
#include "drill/instruments/microphoneimage.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/labelwidget.h"

#include <QMetaProperty>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The meter's bar is this long; one pixel more holds the tick at the
// chart's minimum, drawn just past the end of the bar.
constexpr int meterLength = 100;
constexpr int meterThickness = 20;
// Where the probe crosses the ticks and lines, away from the bar's edge.
constexpr int probeOffset = 10;

// What a pixel of the meter shows: '.' white, 't' a tick, 'I' a line of the
// good band, 'g', 'L' and 'q' the bar in the good, too-loud and too-quiet
// colour, '?' anything else.
QChar classify(const QColor &pixel, TChartVolume &meter)
{
    // The colours are asked of the meter on each call, so a colour changed by a setter is followed
    // and need not be repeated here.
    const struct
    {
        QColor colour;
        char mark;
    } marks[] = {{Qt::white, '.'},
                 {QColor(Qt::gray), 't'},
                 {*meter.colour(TChartVolume::crIndicatorLine), 'I'},
                 {*meter.colour(TChartVolume::crGood), 'g'},
                 {*meter.colour(TChartVolume::crTooLoud), 'L'},
                 {*meter.colour(TChartVolume::crTooQuiet), 'q'}};
    // The first match wins: if two roles had the same colour, the earlier mark in the table would
    // be reported for both.
    for (const auto &mark : marks) {
        if (pixel == mark.colour)
            return QLatin1Char(mark.mark);
    }
    return QLatin1Char('?');
}

// The meter's pixels along the bar, by position (y from the top of a
// vertical meter, x from the left of a horizontal one), one past the bar,
// on a line offset pixels into the bar's thickness.
QString along(const QImage &image, TChartVolume &meter, int offset)
{
    QString line;
    // The end is included, so the string has 101 characters and index 100 is the pixel past the
    // bar. The picture must be that long, and its pixels match widget positions only at a device
    // pixel ratio of 1.
    for (int position = 0; position <= meterLength; ++position) {
        const QPoint pixel = meter.orientation() == TChartVolume::orVertical
                                 ? QPoint(offset, position)
                                 : QPoint(position, offset);
        line += classify(image.pixelColor(pixel), meter);
    }
    return line;
}

} // namespace

// The level meter and the microphone picture, on their pixels.
class TestVolumeMeter : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndProperties();
    void drawsBarTicksAndBand_data();
    void drawsBarTicksAndBand();
    void settersLeaveThePictureAlone();
    void colourRolesForTheLegend();

    void microphonePicture();
    void microphonePictureAtRatioTwo();
};

void TestVolumeMeter::defaultsAndProperties()
{
    TChartVolume meter;
    const QMetaObject *meta = meter.metaObject();
    QStringList names;
    // Starting at propertyOffset() leaves out what QWidget and QObject declare. The names come in
    // order of declaration, so adding, removing or reordering a property of the meter fails the
    // comparison.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    QCOMPARE(names, (QStringList{"volume", "smoothVolume", "chartMin", "chartMax",
                                  "minGoodVolume", "maxGoodVolume", "orientation"}));
    QCOMPARE(meter.property("volume").toFloat(), -60.0F);
    QCOMPARE(meter.property("smoothVolume").toFloat(), -60.0F);
    QCOMPARE(meter.property("chartMin").toFloat(), -60.0F);
    QCOMPARE(meter.property("chartMax").toFloat(), 0.0F);
    QCOMPARE(meter.property("minGoodVolume").toFloat(), -30.0F);
    QCOMPARE(meter.property("maxGoodVolume").toFloat(), -12.0F);
    QCOMPARE(meter.orientation(), TChartVolume::orVertical);

    // setProperty() returns true only for a declared property that accepts the value; a misspelt
    // name would create a dynamic property and return false.
    QVERIFY(meter.setProperty("orientation", TChartVolume::orHorizontal));
    QCOMPARE(meter.orientation(), TChartVolume::orHorizontal);
    meter.setVertical();
    QCOMPARE(meter.orientation(), TChartVolume::orVertical);
    QVERIFY(meter.setProperty("smoothVolume", -22.5F));
    QCOMPARE(meter.smoothVolume(), -22.5F);
}

void TestVolumeMeter::drawsBarTicksAndBand_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<float>("chartMin");
    QTest::addColumn<float>("minGood");
    QTest::addColumn<float>("maxGood");
    QTest::addColumn<float>("volume");
    QTest::addColumn<bool>("bandLinesShown");
    // Filled pixels counted from the minimum's end: the foot of a vertical meter, the left of a
    // horizontal one.
    QTest::addColumn<int>("barLength");
    QTest::addColumn<QChar>("barColour");
    // Pixel positions (y from the top, x from the left) of the ticks seen
    // and of the band's lines, each line two pixels: its position and the
    // one before.
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<QList<int>>("bandLines");

    const int vertical = TChartVolume::orVertical;
    const int horizontal = TChartVolume::orHorizontal;
    // -24 lands at 39.99996 in single precision and is drawn a pixel high.
    const QList<int> everySixUnits{0, 10, 20, 30, 39, 50, 60, 70, 80, 90, 100};
    // -40 .. 0 has 13 ticks of about 3.08 units; those at or below -20.
    const QList<int> belowMinusTwenty{53, 61, 69, 76, 84, 92, 100};
    // A step is 100 / 13, about 7.69 pixels, and fractions are dropped. The second step gives
    // 15.4, listed as 15; measured from the foot it is 100 - 15.4 = 84.6, listed as 84. The two
    // lists are therefore not mirror images of each other.
    const QList<int> belowMinusTwentyAcross{0, 7, 15, 23, 30, 38, 46};

    // The chart spans 60 units on 100 pixels, with the maximum at the top: -30 lies at 100 * 30 /
    // 60 = 50 and -12 at 100 * 12 / 60 = 20. At the minimum itself the bar still shows one pixel,
    // and the minimum's tick is seen at 100.
    QTest::newRow("defaults: a 1-pixel too-quiet bar")
        << vertical << -60.0F << -30.0F << -12.0F << -60.0F << true << 1 << QChar('q')
        << QList<int>{100} << QList<int>{50, 20};
    // The lines cover pixels 49, 50, 19 and 20, which hides the ticks at 50 and 20; the next row
    // makes the lines transparent and gets both ticks back.
    QTest::newRow("volume 0: a full too-loud bar, the band's lines over two ticks")
        << vertical << -60.0F << -30.0F << -12.0F << 0.0F << true << 100 << QChar('L')
        << QList<int>{0, 10, 30, 39, 60, 70, 80, 90, 100} << QList<int>{50, 20};
    QTest::newRow("volume 0, band lines hidden: eleven ticks 6 units apart")
        << vertical << -60.0F << -30.0F << -12.0F << 0.0F << false << 100 << QChar('L')
        << everySixUnits << QList<int>{};
    QTest::newRow("above the maximum: a full too-loud bar")
        << vertical << -60.0F << -30.0F << -12.0F << 6.0F << false << 100 << QChar('L')
        << everySixUnits << QList<int>{};
    // A tick shows once the volume reaches its value, so even the one at the minimum, position
    // 100, is missing here.
    QTest::newRow("below the minimum: a 1-pixel too-quiet bar, no tick")
        << vertical << -60.0F << -30.0F << -12.0F << -75.0F << false << 1 << QChar('q')
        << QList<int>{} << QList<int>{};
    // Here 40 units fill 100 pixels: -30 lies at 75, -9 at 22.5, taken as 22, and the volume of
    // -20 fills the lower 50. It is inside the band, hence the good colour.
    QTest::newRow("-40 to 0 at -20: half a good bar, 7 ticks, lines at -30 and -9")
        << vertical << -40.0F << -30.0F << -9.0F << -20.0F << true << 50 << QChar('g')
        << belowMinusTwenty << QList<int>{75, 22};
    // Minimum and maximum are both 0, so there is no width to scale by. Both lines land on the
    // same place, pixels 99 and 100, which is why the list has a single entry.
    QTest::newRow("a range without width: an empty bar, no tick, lines at the foot")
        << vertical << 0.0F << -30.0F << -12.0F << -5.0F << true << 1 << QChar('q')
        << QList<int>{} << QList<int>{100};
    // Across, positions count from the minimum on the left: -30 is 10 units in, at 25, and -9 is
    // 31 units in, at 77.5, taken as 77.
    QTest::newRow("across, -40 to 0 at -20")
        << horizontal << -40.0F << -30.0F << -9.0F << -20.0F << true << 50 << QChar('g')
        << belowMinusTwentyAcross << QList<int>{25, 77};
}

void TestVolumeMeter::drawsBarTicksAndBand()
{
    QFETCH(int, orientation);
    QFETCH(float, chartMin);
    QFETCH(float, minGood);
    QFETCH(float, maxGood);
    QFETCH(float, volume);
    QFETCH(bool, bandLinesShown);
    QFETCH(int, barLength);
    QFETCH(QChar, barColour);
    QFETCH(QList<int>, ticks);
    QFETCH(QList<int>, bandLines);

    TChartVolume meter;
    meter.setOrientation(TChartVolume::TOrientation(orientation));
    // The margin takes one pixel at the high end, bottom or right, so the bar is 100 long in a
    // widget of 101 and the positions 0 to 100 all exist in the picture.
    if (orientation == TChartVolume::orVertical) {
        meter.setContentsMargins(0, 0, 0, 1);
        meter.resize(meterThickness, meterLength + 1);
    } else {
        meter.setContentsMargins(0, 0, 1, 0);
        meter.resize(meterLength + 1, meterThickness);
    }
    // The chart's maximum stays at its default of 0, so the rows give just the minimum.
    meter.setChartMin(chartMin);
    meter.setMinGoodVolume(minGood);
    meter.setMaxGoodVolume(maxGood);
    meter.setVolume(volume);
    // Transparent lines let the ticks beneath them be seen at the probe.
    if (!bandLinesShown)
        meter.setIndicatorLineColour(Qt::transparent);
    // grab() renders the widget without showing it. It has to follow the setters, as the image is
    // a snapshot.
    const QImage image = meter.grab().toImage();

    QSet<int> bandPixels;
    for (int line : bandLines)
        bandPixels << line << line - 1;

    // The bar, seen at its very edge where no tick reaches: filled from the
    // minimum's end, white beyond.
    const bool vertical = orientation == TChartVolume::orVertical;
    const QString edge = along(image, meter, 0);
    for (int position = 0; position < meterLength; ++position) {
        // Under a band line the edge may show the line instead of the bar, so these positions are
        // left to the probe below.
        if (bandPixels.contains(position))
            continue;
        // For a length of 50 this is 50 to 99 on a vertical meter and 0 to 49 on a horizontal one.
        const bool filled =
            vertical ? position >= meterLength - barLength : position < barLength;
        QVERIFY2(edge.at(position) == (filled ? barColour : QLatin1Char('.')),
                 qPrintable(QStringLiteral("at %1: %2").arg(position).arg(edge)));
    }

    const QString probe = along(image, meter, probeOffset);
    QList<int> ticksSeen;
    QSet<int> bandSeen;
    for (int position = 0; position <= meterLength; ++position) {
        if (probe.at(position) == QLatin1Char('t'))
            ticksSeen << position;
        else if (probe.at(position) == QLatin1Char('I'))
            bandSeen << position;
    }
    // The ticks are collected from low to high positions and compared as a list, so the rows must
    // give them in ascending order.
    QCOMPARE(ticksSeen, ticks);
    QCOMPARE(bandSeen, bandPixels);
}

// The owner repaints after changing the level; the setters do not.
void TestVolumeMeter::settersLeaveThePictureAlone()
{
    struct PaintCounter : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            // Returning false lets the event go on to the meter, which still paints itself.
            return false;
        }
        int paints = 0;
    } counter;

    TChartVolume meter;
    meter.resize(meterThickness, meterLength);
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    QApplication::processEvents();
    // Installed after the window is exposed and pending events are handled, so that the paints of
    // showing the meter are not counted.
    meter.installEventFilter(&counter);

    meter.setVolume(-3);
    meter.setSmoothVolume(-4);
    meter.setChartMin(-40);
    meter.setChartMax(6);
    meter.setMinGoodVolume(-20);
    meter.setMaxGoodVolume(-5);
    meter.setHorizontal();
    meter.setColour(Qt::blue);
    meter.setTooLoudColour(Qt::magenta);
    meter.setTooQuietColour(Qt::cyan);
    meter.setIndicatorLineColour(Qt::red);
    // A repaint asked for with update() arrives through the event loop, so the loop must run
    // before a count of zero means anything.
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);

    // The counter check: an explicit update must be counted, or the zero above would pass with a
    // filter that sees nothing.
    meter.update();
    QTRY_VERIFY(counter.paints > 0);
}

void TestVolumeMeter::colourRolesForTheLegend()
{
    TChartVolume meter;
    // The roles are asked for by number on purpose of the check: renumbering them would fail here.
    // Role 2 is the one setTooQuietColour() changes, as the end of the test shows.
    QCOMPARE(*meter.colour(0), QColor(QStringLiteral("#66cc00")));
    QCOMPARE(*meter.colour(1), QColor(QStringLiteral("#ff3333")));
    QCOMPARE(*meter.colour(2), QColor(QStringLiteral("#cccccc")));
    QCOMPARE(*meter.colour(3), QColor(QStringLiteral("#333333")));
    // Compared without dereferencing: an unknown role gives the very colour object of role 0.
    QCOMPARE(meter.colour(7), meter.colour(0));
    meter.setTooQuietColour(Qt::cyan);
    QCOMPARE(*meter.colour(2), QColor(Qt::cyan));
}

void TestVolumeMeter::microphonePicture()
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *microphone = new TMicrophoneImage(&window);
    microphone->setObjectName(QStringLiteral("microphoneImage"));
    column->addWidget(microphone);
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(microphone->windowFlags() & Qt::WindowType_Mask, Qt::Widget);
    QCOMPARE(microphone->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(microphone->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    TLabelWidget *label = microphone->label();
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    QCOMPARE(label->imageName(), QStringLiteral(":/images/microphone.png"));
    QCOMPARE(label->image().size(), QSize(74, 120));
    QCOMPARE(label->image().devicePixelRatio(), 1.0);

    // Drawn whole and centred in the space it is given.
    const WidgetPicture picture(&window, QStringLiteral("microphone"));
    const QRect ink = WidgetPicture::inkBounds(picture.part(microphone), window.palette().window().color());
    QVERIFY(!ink.isNull());
    // The upper limits are the picture's own size, the lower ones leave room for empty borders in
    // it; a clipped or strongly shrunken picture falls below them.
    QVERIFY(ink.width() <= 74 && ink.width() >= 45);
    QVERIFY(ink.height() <= 120 && ink.height() >= 100);
    const QPoint offCentre = ink.center() - microphone->rect().center();
    QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 4,
             qPrintable(QStringLiteral("ink at %1,%2").arg(ink.center().x()).arg(ink.center().y())));
    QVERIFY(WidgetPicture::darkest(picture.part(microphone)) < 80);
}

void TestVolumeMeter::microphonePictureAtRatioTwo()
{
    TMicrophoneImage microphone;
    // The ratio is passed in, so the result does not hang on the screen the test runs on.
    microphone.label()->loadImage(true, 2.0);
    const QPixmap &image = microphone.label()->image();
    QCOMPARE(image.size(), QSize(148, 240));
    QCOMPARE(image.devicePixelRatio(), 2.0);
    // 148 by 240 device pixels at ratio 2 take the same 74 by 120 units of layout space as the
    // picture at ratio 1.
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(74, 120));
}

KORVEL_TEST_MAIN(TestVolumeMeter)
#include "tst_volumemeter.moc"
