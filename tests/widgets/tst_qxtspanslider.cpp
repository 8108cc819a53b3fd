/*
 * Drives a two-handled span slider by setters, mouse and keys, and a wrapper that expresses the
 * slider's numbers in multiples of a scale. ShownSlider puts a slider in an exposed window and
 * asks the style where a handle for a given value would be, so a drag can be written as a list of
 * values. Data tables give the movement mode, the input and the span expected at the end. The
 * tests keep position and value apart: with tracking off a drag moves the position first, and the
 * value follows at release.
 */
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/qxtspanslider.h"
#include "widgets/scaledspanslider.h"

#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(QxtSpanSlider::HandleMovementMode)

namespace {

// A slider over 0..10, long enough for one value to span many pixels, at
// the top left corner of a larger window (so that window and slider share
// coordinates), shown so that it takes real events.
struct ShownSlider
{
    explicit ShownSlider(Qt::Orientation orientation = Qt::Horizontal) : slider(&window)
    {
        window.resize(600, 600);
        slider.setOrientation(orientation);
        slider.setRange(0, 10);
        if (orientation == Qt::Horizontal)
            slider.setGeometry(0, 0, 420, 40);
        else
            slider.setGeometry(0, 0, 40, 420);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        slider.setFocus();
    }

    // Where the style draws a handle standing on a value.
    QRect handleRect(int value) const
    {
        // Takes the value asked for in place of the slider's own, so a place can be found for a
        // value where no handle stands. The rectangle is in slider coordinates, which equal the
        // window's because the slider sits at (0, 0).
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.tickPosition = slider.tickPosition();
        option.tickInterval = slider.tickInterval();
        option.sliderPosition = value;
        option.sliderValue = value;
        // A vertical slider has its maximum at the top. Inverted appearance is not taken into
        // account; the one row that inverts the slider uses keys and never asks for a rectangle.
        option.upsideDown = slider.orientation() == Qt::Vertical;
        if (slider.orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        return slider.style()->subControlRect(QStyle::CC_Slider, &option,
                                              QStyle::SC_SliderHandle, &slider);
    }

    // Mouse events go through the window, as the user's do, so that moves
    // carry the held button.
    void press(const QPoint &point)
    {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        lastPoint = point;
    }
    // With a point equal to the last one, say (60, 20), the event goes to (61, 21): still the same
    // value, since one value spans about 40 pixels, but the slider gets a move. lastPoint keeps
    // the shifted point, and drag releases there.
    void moveTo(QPoint point)
    {
        // A move to where the pointer already is would not arrive.
        if (point == lastPoint)
            point += QPoint(1, 1);
        QTest::mouseMove(window.windowHandle(), point);
        lastPoint = point;
    }
    void release(const QPoint &point)
    {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }

    // Presses the handle on value `from`, moves through the values of path
    // one event each, and releases.
    void drag(int from, const QList<int> &path)
    {
        QPoint point = handleRect(from).center();
        press(point);
        for (int value : path) {
            point = handleRect(value).center();
            moveTo(point);
        }
        release(lastPoint);
    }

    QWidget window;
    // Declared after window, so it is destroyed first and takes itself off its parent before the
    // window deletes its children.
    QxtSpanSlider slider;
    QPoint lastPoint;
};

// Leaves out from and includes to: 3 to 5 gives 4, 5 and 7 to 4 gives 6, 5, 4. Equal ends give an
// empty list, because the loop starts on its own end value.
QList<int> stepsBetween(int from, int to)
{
    QList<int> path;
    const int step = to >= from ? 1 : -1;
    for (int value = from + step; value != to + step; value += step)
        path.append(value);
    return path;
}

} // namespace

class TestQxtSpanSlider : public QObject
{
    Q_OBJECT

private slots:
    void setSpanOrdersAndClamps_data();
    void setSpanOrdersAndClamps();
    void identicalSpanEmitsNothing();
    void rangeChangeReclampsTheSpan();
    void mouseDrags_data();
    void mouseDrags();
    void crossingInOneMoveKeepsTheMeetingPoint();
    void dragFarOutsideReturnsToThePressValue();
    void withoutTrackingValuesFollowAtRelease();
    void pressesIgnoredWithoutARange();
    void keyboardMoves_data();
    void keyboardMoves();
    void drawsTheSpanBar();
    void scaledSlider();
    void scaledSliderChangesScale_data();
    void scaledSliderChangesScale();
    void styledSliderShowsTheBarAndTickMarks();
};

void TestQxtSpanSlider::setSpanOrdersAndClamps_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("expectedLower");
    QTest::addColumn<int>("expectedUpper");
    QTest::newRow("reversed") << 7 << 3 << 3 << 7;
    QTest::newRow("outside the range") << -5 << 20 << 0 << 10;
    QTest::newRow("one value") << 4 << 4 << 4 << 4;
}

void TestQxtSpanSlider::setSpanOrdersAndClamps()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QxtSpanSlider slider;
    // The range comes before the span, which is clamped to it, and before the spy, so a signal
    // from the range change is not counted.
    slider.setRange(0, 10);
    QSignalSpy spans(&slider, &QxtSpanSlider::spanChanged);
    slider.setSpan(lower, upper);
    QTEST(slider.lowerValue(), "expectedLower");
    QTEST(slider.upperValue(), "expectedUpper");
    QCOMPARE(slider.lowerPosition(), slider.lowerValue());
    QCOMPARE(slider.upperPosition(), slider.upperValue());
    // One signal although both ends may move. It carries the span after ordering and clamping: -5
    // and 20 are reported as 0 and 10.
    QCOMPARE(spans.count(), 1);
    QCOMPARE(spans.first().at(0).toInt(), slider.lowerValue());
    QCOMPARE(spans.first().at(1).toInt(), slider.upperValue());
}

void TestQxtSpanSlider::identicalSpanEmitsNothing()
{
    QxtSpanSlider slider;
    slider.setRange(0, 10);
    slider.setSpan(2, 6);
    QSignalSpy spans(&slider, &QxtSpanSlider::spanChanged);
    QSignalSpy lowers(&slider, &QxtSpanSlider::lowerValueChanged);
    // Put in order this is 2..6, the span already held, so it counts as no change.
    slider.setSpan(6, 2);
    slider.setProperty("upperValue", 6);
    QCOMPARE(spans.count(), 0);
    QCOMPARE(lowers.count(), 0);
    slider.setProperty("lowerValue", 1);
    QCOMPARE(slider.lowerValue(), 1);
    QCOMPARE(spans.count(), 1);
}

void TestQxtSpanSlider::rangeChangeReclampsTheSpan()
{
    QxtSpanSlider slider;
    slider.setRange(0, 100);
    slider.setSpan(20, 80);
    QStringList order;
    connect(&slider, &QxtSpanSlider::lowerValueChanged, this,
            [&](int v) { order << QStringLiteral("lower %1").arg(v); });
    connect(&slider, &QxtSpanSlider::upperValueChanged, this,
            [&](int v) { order << QStringLiteral("upper %1").arg(v); });
    connect(&slider, &QxtSpanSlider::spanChanged, this,
            [&](int l, int u) { order << QStringLiteral("span %1 %2").arg(l).arg(u); });

    // 20..80 lies inside 10..90, so nothing changes. The next range cuts both ends, 20 to 30 and
    // 80 to 50, and the span signal comes last, when both values are final.
    slider.setRange(10, 90);
    QVERIFY2(order.isEmpty(), qPrintable(order.join(QLatin1Char(','))));
    slider.setRange(30, 50);
    QCOMPARE(order, QStringList({QStringLiteral("lower 30"), QStringLiteral("upper 50"),
                                 QStringLiteral("span 30 50")}));
}

// Each row presses the handle on "pressed", moves it one value at a time to "target" and compares
// the span after release.
void TestQxtSpanSlider::mouseDrags_data()
{
    QTest::addColumn<QxtSpanSlider::HandleMovementMode>("mode");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("expectedLower");
    QTest::addColumn<int>("expectedUpper");

    const auto free = QxtSpanSlider::FreeMovement;
    const auto noCrossing = QxtSpanSlider::NoCrossing;
    const auto noOverlapping = QxtSpanSlider::NoOverlapping;
    QTest::newRow("free: lower within the span") << free << 3 << 7 << 3 << 5 << 5 << 7;
    QTest::newRow("free: upper within the span") << free << 3 << 7 << 7 << 4 << 3 << 4;
    // The held lower handle passes the upper one and carries on as the upper
    // handle; the span's lower end stays where the two met.
    QTest::newRow("free: lower passes upper") << free << 3 << 7 << 3 << 9 << 7 << 9;
    QTest::newRow("free: upper passes lower") << free << 3 << 7 << 7 << 1 << 1 << 3;
    // On one value the press takes the upper handle; downwards it becomes
    // the lower one.
    QTest::newRow("free: one value, up") << free << 5 << 5 << 5 << 8 << 5 << 8;
    QTest::newRow("free: one value, down") << free << 5 << 5 << 5 << 2 << 2 << 5;
    // The handle may reach the other's value but not pass it: 9 is asked for, 7 is reached, and
    // the span is 7..7.
    QTest::newRow("no crossing: lower stops") << noCrossing << 3 << 7 << 3 << 9 << 7 << 7;
    QTest::newRow("no crossing: upper stops") << noCrossing << 3 << 7 << 7 << 0 << 3 << 3;
    // Here the handles stay at least one value apart, so the lower one stops on 6 below 7, and in
    // the next row the upper one on 4 above 3.
    QTest::newRow("no overlapping: lower stops short")
        << noOverlapping << 3 << 7 << 3 << 9 << 6 << 7;
    QTest::newRow("no overlapping: upper stops short")
        << noOverlapping << 3 << 7 << 7 << 1 << 3 << 4;
    QTest::newRow("no overlapping: one value, up")
        << noOverlapping << 5 << 5 << 5 << 8 << 5 << 8;
    QTest::newRow("no overlapping: one value, down")
        << noOverlapping << 5 << 5 << 5 << 2 << 2 << 5;
    // The press on the shared value takes the upper handle. The move asks for 5 again, but overlap
    // is not allowed, so the upper end goes to 6.
    QTest::newRow("no overlapping: one value, kept")
        << noOverlapping << 5 << 5 << 5 << 5 << 5 << 6;
}

void TestQxtSpanSlider::mouseDrags()
{
    QFETCH(QxtSpanSlider::HandleMovementMode, mode);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, pressed);
    QFETCH(int, target);

    ShownSlider shown;
    shown.slider.setHandleMovementMode(mode);
    shown.slider.setSpan(lower, upper);
    QSignalSpy pressedSpy(&shown.slider, &QAbstractSlider::sliderPressed);
    QSignalSpy released(&shown.slider, &QAbstractSlider::sliderReleased);
    QList<int> path = stepsBetween(pressed, target);
    // The row that keeps its value has no steps; adding the target still makes one move event
    // arrive.
    if (path.isEmpty())
        path.append(target);
    shown.drag(pressed, path);

    QCOMPARE(pressedSpy.count(), 1);
    QCOMPARE(released.count(), 1);
    QTEST(shown.slider.lowerValue(), "expectedLower");
    QTEST(shown.slider.upperValue(), "expectedUpper");
    QCOMPARE(shown.slider.lowerPosition(), shown.slider.lowerValue());
    QCOMPARE(shown.slider.upperPosition(), shown.slider.upperValue());
    QVERIFY(!shown.slider.isSliderDown());
}

void TestQxtSpanSlider::crossingInOneMoveKeepsTheMeetingPoint()
{
    // One jump from 4 to 9 past the upper handle on 7: the lower end stays
    // at the position the held handle had before that move.
    ShownSlider shown;
    shown.slider.setSpan(3, 7);
    // The first move sets the lower handle on 4, the second jumps over 7. A drag through each
    // value would meet on 7 and end as 7..9.
    shown.drag(3, {4, 9});
    QCOMPARE(shown.slider.lowerValue(), 4);
    QCOMPARE(shown.slider.upperValue(), 9);
}

void TestQxtSpanSlider::dragFarOutsideReturnsToThePressValue()
{
    ShownSlider shown;
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windows);
    shown.slider.setStyle(windows.get());
    const int reach = windows->pixelMetric(QStyle::PM_MaximumDragDistance);
    // A style that returns -1 lets the pointer go any distance, and the return to the press value
    // would not happen.
    QVERIFY(reach >= 0);
    shown.slider.setSpan(3, 7);

    QPoint point = shown.handleRect(3).center();
    shown.press(point);
    shown.moveTo(shown.handleRect(5).center());
    QCOMPARE(shown.slider.lowerValue(), 5);
    // In line with value 6 but more than reach below the slider's lower edge, so the lower handle
    // would go to 6 if the distance were ignored. It returns to 3, where it was pressed.
    point = shown.handleRect(6).center() + QPoint(0, shown.slider.height() + reach + 10);
    shown.moveTo(point);
    QCOMPARE(shown.slider.lowerValue(), 3);
    shown.release(point);
    QCOMPARE(shown.slider.lowerValue(), 3);
    QCOMPARE(shown.slider.upperValue(), 7);
    // setStyle does not take ownership, and windows is destroyed before shown, so the slider has
    // to let go of the style here.
    shown.slider.setStyle(nullptr);
}

void TestQxtSpanSlider::withoutTrackingValuesFollowAtRelease()
{
    ShownSlider shown;
    shown.slider.setTracking(false);
    shown.slider.setSpan(3, 7);
    QSignalSpy positions(&shown.slider, &QxtSpanSlider::lowerPositionChanged);
    QSignalSpy values(&shown.slider, &QxtSpanSlider::lowerValueChanged);
    QSignalSpy spans(&shown.slider, &QxtSpanSlider::spanChanged);

    QPoint point = shown.handleRect(3).center();
    shown.press(point);
    for (int value : {4, 5}) {
        point = shown.handleRect(value).center();
        shown.moveTo(point);
    }
    // Each of the two moves reports a position, while the value and span signals wait. During the
    // drag position and value differ: 5 against 3.
    QCOMPARE(positions.count(), 2);
    QCOMPARE(positions.last().at(0).toInt(), 5);
    QCOMPARE(values.count(), 0);
    QCOMPARE(spans.count(), 0);
    QCOMPARE(shown.slider.lowerValue(), 3);
    QCOMPARE(shown.slider.lowerPosition(), 5);

    shown.release(point);
    // Release commits 5 in one step; the 4 passed on the way is never reported as a value.
    QCOMPARE(values.count(), 1);
    QCOMPARE(values.first().at(0).toInt(), 5);
    QCOMPARE(spans.count(), 1);
    QCOMPARE(shown.slider.lowerValue(), 5);
}

void TestQxtSpanSlider::pressesIgnoredWithoutARange()
{
    ShownSlider shown;
    // Minimum equals maximum, so there is nowhere to move; the press arrives but must neither emit
    // sliderPressed nor set the slider down.
    shown.slider.setRange(4, 4);
    QSignalSpy pressed(&shown.slider, &QAbstractSlider::sliderPressed);
    shown.press(shown.handleRect(4).center());
    QCOMPARE(pressed.count(), 0);
    QVERIFY(!shown.slider.isSliderDown());
}

void TestQxtSpanSlider::keyboardMoves_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<QxtSpanSlider::HandleMovementMode>("mode");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expectedLower");
    QTest::addColumn<int>("expectedUpper");

    const auto h = Qt::Horizontal;
    const auto v = Qt::Vertical;
    const auto free = QxtSpanSlider::FreeMovement;
    // Plain ints, so the keys fit the integer list column; keyboardMoves casts them back.
    const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
    // Every row starts from the span 2..5.
    QTest::newRow("right moves the lower handle") << h << false << free << QList<int>{right} << 3
                                                  << 5;
    QTest::newRow("up moves the upper handle") << h << false << free << QList<int>{up} << 2 << 6;
    QTest::newRow("down moves the upper handle") << h << false << free << QList<int>{down} << 2
                                                 << 4;
    QTest::newRow("home and end") << h << false << free
                                  << QList<int>{Qt::Key_Home, Qt::Key_End} << 0 << 10;
    // Passing the upper handle, the lower one carries on as the upper one
    // and stays the handle that Left and Right move.
    QTest::newRow("free: right past the upper handle")
        << h << false << free << QList<int>{right, right, right, right, right} << 5 << 7;
    // The lower handle goes 3, 4, 5 and at 6 becomes the upper one, leaving 5..6. Three steps left
    // bring 5..5, then 4..5 as the roles change back, then 3..5.
    QTest::newRow("free: back again")
        << h << false << free << QList<int>{right, right, right, right, left, left, left} << 3
        << 5;
    QTest::newRow("no crossing: right stops")
        << h << false << QxtSpanSlider::NoCrossing << QList<int>{right, right, right, right, right}
        << 5 << 5;
    QTest::newRow("no overlapping: right stops short")
        << h << false << QxtSpanSlider::NoOverlapping
        << QList<int>{right, right, right, right, right} << 4 << 5;
    QTest::newRow("no overlapping: down stops short")
        << h << false << QxtSpanSlider::NoOverlapping << QList<int>{down, down, down, down} << 2
        << 3;
    QTest::newRow("limits hold") << h << false << free << QList<int>{left, left, left, left} << 0
                                 << 5;
    QTest::newRow("inverted appearance: right goes down")
        << h << true << free << QList<int>{right} << 1 << 5;
    // Up moves the lower handle and Left the upper one, the reverse of a horizontal slider.
    QTest::newRow("vertical: up moves the lower handle") << v << false << free << QList<int>{up}
                                                         << 3 << 5;
    QTest::newRow("vertical: left moves the upper handle")
        << v << false << free << QList<int>{left} << 2 << 4;
    QTest::newRow("other key") << h << false << free << QList<int>{Qt::Key_A} << 2 << 5;
}

void TestQxtSpanSlider::keyboardMoves()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, inverted);
    QFETCH(QxtSpanSlider::HandleMovementMode, mode);
    QFETCH(QList<int>, keys);

    ShownSlider shown(orientation);
    shown.slider.setInvertedAppearance(inverted);
    shown.slider.setHandleMovementMode(mode);
    shown.slider.setSpan(2, 5);
    // Keyboard moves are committed at once, also without tracking.
    shown.slider.setTracking(false);
    for (int key : keys)
        QTest::keyClick(&shown.slider, Qt::Key(key));
    QTEST(shown.slider.lowerValue(), "expectedLower");
    QTEST(shown.slider.upperValue(), "expectedUpper");
    QCOMPARE(shown.slider.lowerPosition(), shown.slider.lowerValue());
    QCOMPARE(shown.slider.upperPosition(), shown.slider.upperValue());
}

void TestQxtSpanSlider::drawsTheSpanBar()
{
    ShownSlider shown;
    shown.slider.setSpan(2, 8);
    const QImage withBar = shown.slider.grab().toImage();

    // The bar lies between the handle centres, in the highlight colour.
    const QColor highlight = shown.slider.palette().color(QPalette::Highlight);
    const int y = shown.handleRect(5).center().y();
    // Hue within 20 allows for shading of the highlight colour. The saturation test keeps out
    // grays, whose hue Qt gives as -1 and which could otherwise pass for a highlight with a hue
    // near 0.
    const auto highlighted = [&](const QImage &image, int x) {
        const QColor pixel = image.pixelColor(x, y);
        return qAbs(pixel.hue() - highlight.hue()) < 20 && pixel.saturation() > 60;
    };
    QVERIFY(highlighted(withBar, shown.handleRect(5).center().x()));
    QVERIFY(!highlighted(withBar, shown.handleRect(1).left() - 2));
    QVERIFY(!highlighted(withBar, shown.handleRect(9).right() + 2));

    // A span of one value leaves the bar no length, and the groove and tick marks are switched
    // off, so the place of value 3 shows no highlight.
    shown.slider.setSpan(5, 5);
    shown.slider.setDrawGroove(false);
    shown.slider.setDrawTickMarks(false);
    const QImage bare = shown.slider.grab().toImage();
    QVERIFY(!highlighted(bare, shown.handleRect(3).center().x()));
    QVERIFY(bare != withBar);
}

void TestQxtSpanSlider::scaledSlider()
{
    TScaledSpanSlider empty;
    empty.setSpan(100, 200);
    empty.setScale(10);
    QCOMPARE(empty.scale(), 10);
    QCOMPARE(empty.lowerValue(), 0);
    // A scale of 0 becomes 1 in the constructor, but setScale further down ignores 0 and keeps the
    // old scale.
    QCOMPARE(TScaledSpanSlider(nullptr, 0).scale(), 1);

    QxtSpanSlider slider;
    TScaledSpanSlider scaled(&slider, 100);
    scaled.setRange(0, 1000);
    QCOMPARE(slider.maximum(), 10);
    // Whole division drops the rest: 250 / 100 = 2 and 999 / 100 = 9, so reading back gives 200
    // and 900.
    scaled.setSpan(250, 999);
    QCOMPARE(slider.lowerValue(), 2);
    QCOMPARE(slider.upperValue(), 9);
    QCOMPARE(scaled.lowerValue(), 200);
    QCOMPARE(scaled.upperValue(), 900);
    scaled.setLowerPosition(480);
    QCOMPARE(slider.lowerValue(), 4);

    scaled.setScale(0);
    QCOMPARE(scaled.scale(), 100);
    // Works from the slider's whole numbers: 10 * 100 / 300 = 3, 4 * 100 / 300 = 1 and 9 * 100 /
    // 300 = 3.
    scaled.setScale(300);
    QCOMPARE(slider.maximum(), 3);
    QCOMPARE(slider.lowerValue(), 1);
    QCOMPARE(slider.upperValue(), 3);
    QCOMPARE(scaled.lowerValue(), 300);
}

void TestQxtSpanSlider::scaledSliderChangesScale_data()
{
    // The slider holds 0..1000 and the span 200..900 in the old scale.
    QTest::addColumn<int>("oldScale");
    QTest::addColumn<int>("newScale");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("100 to 10") << 100 << 10 << 100 << 20 << 90;
    QTest::newRow("100 to 1") << 100 << 1 << 1000 << 200 << 900;
    // 2 * 100 / 40 = 5, and 9 * 100 / 40 = 22.5 is cut to 22.
    QTest::newRow("100 to 40") << 100 << 40 << 25 << 5 << 22;
    QTest::newRow("unchanged") << 100 << 100 << 10 << 2 << 9;
    QTest::newRow("100 to 300, a whole multiple") << 100 << 300 << 3 << 0 << 3;
    // The slider first holds the range 0..500 and the span 100..450; times 2 / 3 that is 333, 66
    // and 300.
    QTest::newRow("2 to 3") << 2 << 3 << 333 << 66 << 300;
    QTest::newRow("100 to 250") << 100 << 250 << 4 << 0 << 3;
    // 900 / 40 is already cut to 22, and 22 * 40 / 100 = 8.8 gives 8, not 9: the loss at the first
    // scale stays.
    QTest::newRow("40 to 100") << 40 << 100 << 10 << 2 << 8;
}

void TestQxtSpanSlider::scaledSliderChangesScale()
{
    // The slider is re-expressed by the exact ratio of the scales, not by
    // their whole quotient (0 for a smaller scale, too small for a larger
    // one that is no whole multiple).
    QFETCH(int, oldScale);
    QFETCH(int, newScale);
    QxtSpanSlider slider;
    TScaledSpanSlider scaled(&slider, oldScale);
    scaled.setRange(0, 1000);
    scaled.setSpan(200, 900);
    scaled.setScale(newScale);
    QCOMPARE(scaled.scale(), newScale);
    QCOMPARE(slider.minimum(), 0);
    QTEST(slider.maximum(), "maximum");
    QTEST(slider.lowerValue(), "lower");
    QTEST(slider.upperValue(), "upper");
}

void TestQxtSpanSlider::styledSliderShowsTheBarAndTickMarks()
{
    const StyleSheetInForce sheet;
    ShownSlider shown;
    // Set before any rectangle is worked out, since handleRect passes the tick position to the
    // style, which may move the handle for it.
    shown.slider.setTickPosition(QSlider::TicksBelow);
    shown.slider.setSpan(2, 8);
    const WidgetPicture picture(&shown.slider, QStringLiteral("qxtspanslider"));
    const QColor highlight = shown.slider.palette().color(QPalette::Highlight);
    const int y = shown.handleRect(5).center().y();
    const auto highlighted = [&](int x) {
        const QColor pixel = picture.image().pixelColor(x, y);
        return qAbs(pixel.hue() - highlight.hue()) < 20 && pixel.saturation() > 60;
    };
    QVERIFY(highlighted(shown.handleRect(5).center().x()));
    QVERIFY(!highlighted(shown.handleRect(1).left() - 2));
    QVERIFY(!highlighted(shown.handleRect(9).right() + 2));
    // Tick marks below the handles.
    const int below = shown.handleRect(5).bottom() + 1;
    const QImage ticks = picture.image().copy(0, below, shown.slider.width(), shown.slider.height() - below);
    // The colour 3 pixels beside the centre of value 5 serves as background, clear of a mark
    // standing on that value. A null rectangle would mean no ink, hence no marks.
    QVERIFY(!WidgetPicture::inkBounds(ticks, ticks.pixelColor(shown.handleRect(5).center().x() + 3, 0)).isNull());
}

KORVEL_TEST_MAIN(TestQxtSpanSlider)
#include "tst_qxtspanslider.moc"
