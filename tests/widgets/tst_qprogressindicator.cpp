/*
 * Checks a spinning wheel by comparing grabbed pictures of it. Steps are sent as hand-made timer
 * events, so the angle reached does not depend on real time; one test alone waits for the actual
 * timer and reads its interval from the event dispatcher. A stopped wheel is painted only after
 * setDisplayedWhenStopped, which tests switch on when they need a picture without a running
 * animation. Each test builds its own indicator, so no state passes between them.
 */
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/qprogressindicator.h"

#include <QAbstractEventDispatcher>
#include <QTest>
#include <QTimerEvent>

namespace {

QImage frame(QProgressIndicator &indicator)
{
    return indicator.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool blank(const QImage &image)
{
    // The corner stands for the background, so a picture of any single colour counts as blank and
    // the wheel must not reach this pixel.
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return false;
    return true;
}

// One step of the animation, as the timer gives it.
void tick(QProgressIndicator &indicator)
{
    // Running timers have ids above 0, so the tests rely on the indicator taking a step for a
    // timer event with this id too, even while stopped. sendEvent delivers at once, so the step is
    // done on return.
    QTimerEvent event(0);
    QCoreApplication::sendEvent(&indicator, &event);
}

int timerInterval(QObject *object)
{
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(object);
    // -1 stands for no timer. With several it would report the first, so their number is checked
    // separately.
    return timers.isEmpty() ? -1 : timers.first().interval;
}

} // namespace

class TestQProgressIndicator : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void stoppedIndicatorPaintsNothing();
    void spokeWidthChangesAbove32_data();
    void spokeWidthChangesAbove32();
    void twelveStepsMakeOneTurn();
    void timerRunsAtTheDelay();
    void stoppingKeepsTheLastFrame();
    void wheelIsCentredOnTheStyledBackground();
};

void TestQProgressIndicator::defaults()
{
    QProgressIndicator indicator;
    QCOMPARE(indicator.sizeHint(), QSize(20, 20));
    QCOMPARE(indicator.heightForWidth(37), 37);
    QCOMPARE(indicator.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(indicator.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(indicator.focusPolicy(), Qt::NoFocus);
    QCOMPARE(indicator.animationDelay(), 40);
    QCOMPARE(indicator.color(), QColor(Qt::black));
    QVERIFY(!indicator.isAnimated());
    QVERIFY(!indicator.isDisplayedWhenStopped());
}

void TestQProgressIndicator::stoppedIndicatorPaintsNothing()
{
    QProgressIndicator indicator;
    indicator.resize(40, 40);
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    QVERIFY(blank(frame(indicator)));
    indicator.setDisplayedWhenStopped(true);
    QVERIFY(!blank(frame(indicator)));
}

void TestQProgressIndicator::spokeWidthChangesAbove32_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("spokeWidth");
    // Spoke length 10 for both; 0.35 of it up to 32 pixels, 0.23 above.
    QTest::newRow("32") << 32 << 3;
    // The fraction is cut off: 10 * 0.35 = 3.5 gives 3, and 10 * 0.23 = 2.3 gives 2.
    QTest::newRow("33") << 33 << 2;
}

void TestQProgressIndicator::spokeWidthChangesAbove32()
{
    QFETCH(int, side);
    QProgressIndicator indicator;
    indicator.setDisplayedWhenStopped(true);
    indicator.resize(side, side);
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    // Spoke 0 points straight up from the centre: count its opaque pixels
    // across the middle of its length.
    const QImage image = frame(indicator);
    const int centre = (side - 1) / 2;
    const int y = centre - 11;
    int opaque = 0;
    // Counts across nine columns, adding each comparison as 0 or 1. For side 32 the centre is 15,
    // so columns 11 to 19 of row 4 are read. The limits leave out pale or half-covered edge
    // pixels.
    for (int x = centre - 4; x <= centre + 4; ++x)
        opaque += qAlpha(image.pixel(x, y)) > 200 && qGray(image.pixel(x, y)) < 60;
    QTEST(opaque, "spokeWidth");
}

void TestQProgressIndicator::twelveStepsMakeOneTurn()
{
    QProgressIndicator indicator;
    indicator.setDisplayedWhenStopped(true);
    indicator.resize(48, 48);
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    const QImage start = frame(indicator);
    tick(indicator);
    const QImage oneStep = frame(indicator);
    // The pixel compared next is in the centre column, (48 - 1) / 2 = 23. The strongest spoke is
    // the darkest, so the gray value rises once it has moved on.
    QVERIFY(oneStep != start);
    // 30 degrees clockwise: the brightest spoke leaves the top.
    QVERIFY(qGray(oneStep.pixel(23, 6)) > qGray(start.pixel(23, 6)));
    // Starts at 1 because one tick is already done: 12 * 30 degrees is a full turn, and the
    // picture must match to the pixel.
    for (int i = 1; i < 12; ++i)
        tick(indicator);
    QCOMPARE(frame(indicator), start);
}

void TestQProgressIndicator::timerRunsAtTheDelay()
{
    QProgressIndicator indicator;
    indicator.resize(30, 30);
    indicator.setAnimationDelay(25);
    QVERIFY(!indicator.isAnimated());
    QCOMPARE(timerInterval(&indicator), -1);
    indicator.setProperty("delay", 40);
    indicator.startAnimation();
    QVERIFY(indicator.isAnimated());
    // Twelve steps of 40 ms: one turn in 480 ms.
    QCOMPARE(timerInterval(&indicator), 40);
    indicator.setAnimationDelay(60);
    QCOMPARE(timerInterval(&indicator), 60);
    // A second start must not add a second timer, which would double the speed.
    indicator.startAnimation();
    QCOMPARE(QAbstractEventDispatcher::instance()->registeredTimers(&indicator).size(), 1);

    // The real timer moves the picture.
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    const QImage first = frame(indicator);
    QTRY_VERIFY(frame(indicator) != first);
    indicator.stopAnimation();
    QCOMPARE(timerInterval(&indicator), -1);
}

void TestQProgressIndicator::stoppingKeepsTheLastFrame()
{
    QProgressIndicator indicator;
    indicator.resize(40, 40);
    indicator.setColor(Qt::darkBlue);
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    // The real timer runs from here, but nothing returns to the event loop before the stop, so the
    // two ticks are the sole steps taken.
    indicator.startAnimation();
    tick(indicator);
    tick(indicator);
    const QImage running = frame(indicator);
    indicator.stopAnimation();
    QVERIFY(blank(frame(indicator)));
    indicator.setDisplayedWhenStopped(true);
    QCOMPARE(frame(indicator), running);
    // Starting again begins at the top.
    indicator.startAnimation();
    // Two steps from the top give 60 degrees again, as in the kept picture; going on from the
    // stopped angle would give 120.
    tick(indicator);
    tick(indicator);
    QCOMPARE(frame(indicator), running);
    indicator.stopAnimation();
}

void TestQProgressIndicator::wheelIsCentredOnTheStyledBackground()
{
    const StyleSheetInForce sheet;
    QProgressIndicator indicator;
    indicator.setAutoFillBackground(true);
    indicator.setDisplayedWhenStopped(true);
    indicator.resize(64, 64);
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    tick(indicator);
    const WidgetPicture picture(&indicator, QStringLiteral("qprogressindicator"));
    const QImage &image = picture.image();
    const QColor background = image.pixelColor(0, 0);
    QCOMPARE(background, indicator.palette().color(QPalette::Window));
    // The faintest spoke too.
    const QRect wheel = WidgetPicture::inkBounds(image, background, 8);
    QVERIFY(wheel.width() > 32 && wheel.height() > 32);
    // Its centre is a whole pixel: on an even side one pixel short of the
    // middle.
    QVERIFY(qAbs(wheel.left() - (63 - wheel.right())) <= 2);
    // 63 is the last pixel of side 64. Around a centre of 31 a wheel from 6 to 56 leaves margins
    // of 6 and 7; the limit of 2 leaves one more pixel for soft edges.
    QVERIFY(qAbs(wheel.top() - (63 - wheel.bottom())) <= 2);
    QVERIFY(WidgetPicture::darkest(image) < background.lightness() - 120);
}

KORVEL_TEST_MAIN(TestQProgressIndicator)
#include "tst_qprogressindicator.moc"
