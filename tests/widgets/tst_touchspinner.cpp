/*
 * Holds, clicks and releases the plus and minus buttons of a TTouchSpinner and checks its value,
 * its signals and its repeat timers. The timers are read from the event dispatcher, so their
 * intervals can be compared exactly instead of being guessed from the clock. For each test init
 * shows a new spinner and then attaches a spy to valueChanged; tests that count signals clear the
 * spy after setting the start value, since setting it emits too.
 */
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/touchspinner.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The intervals of the timers the spinner has running.
QList<int> runningTimers(QObject *spinner)
{
    QList<int> intervals;
    // Lists only timers registered on this very object, so the spinner has to run them itself; a
    // QTimer would be registered under its own object and be missed here.
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(spinner);
    for (const auto &timer : timers)
        intervals << timer.interval;
    return intervals;
}

} // namespace

class TestTouchSpinner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionShowsZero();
    void pressStepsAtOnce_data();
    void pressStepsAtOnce();
    void heldButtonAccelerates();
    void withoutAccelerationTheIntervalStays();
    void holdingRunsToTheLimitAndStops();
    void releaseStopsRepeating();
    void valuesOutsideTheRange();
    void limitsMoveTheValue();
    void hiddenValue();
    void pictureShowsTheHeldButtonAndTheCentredValue();

private:
    TTouchSpinner *m_spinner = nullptr;
    // Counts valueChanged; made after the spinner and deleted before it.
    QSignalSpy *m_values = nullptr;
};

void TestTouchSpinner::init()
{
    m_spinner = new TTouchSpinner;
    m_spinner->resize(220, 48);
    m_spinner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_spinner));
    m_values = new QSignalSpy(m_spinner, &TTouchSpinner::valueChanged);
}

void TestTouchSpinner::cleanup()
{
    delete m_values;
    delete m_spinner;
}

void TestTouchSpinner::constructionShowsZero()
{
    TTouchSpinner spinner;
    QCOMPARE(spinner.value(), 0);
    QCOMPARE(spinner.minimum(), 0);
    QCOMPARE(spinner.maximum(), 100);
    QVERIFY(spinner.isAccelerated());
    QVERIFY(!spinner.isValueHidden());
    QCOMPARE(spinner.valueLabel()->text(), QStringLiteral("0"));
    QVERIFY(runningTimers(&spinner).isEmpty());
    // Without a button held a step keeps the value.
    spinner.setValue(4);
    // The step reports success although no button gives it a direction.
    QVERIFY(spinner.stepOnce());
    QCOMPARE(spinner.value(), 4);
}

void TestTouchSpinner::pressStepsAtOnce_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("repeats");
    QTest::newRow("plus") << true << 5 << 6 << true;
    QTest::newRow("minus") << false << 5 << 4 << true;
    // At the end of the range a press changes nothing, emits nothing and starts no timer.
    QTest::newRow("plus at the maximum") << true << 100 << 100 << false;
    QTest::newRow("minus at the minimum") << false << 0 << 0 << false;
}

void TestTouchSpinner::pressStepsAtOnce()
{
    QFETCH(bool, plus);
    QFETCH(int, start);
    QFETCH(int, expected);
    QFETCH(bool, repeats);
    m_spinner->setValue(start);
    m_values->clear();
    QPushButton *button = plus ? m_spinner->plusButton() : m_spinner->minusButton();
    // Only pressed, not clicked, so that the timer can be seen while the button is held.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(m_spinner->value(), expected);
    QCOMPARE(m_values->count(), repeats ? 1 : 0);
    // The first repeat waits 300 ms; at the end of the range nothing waits.
    QCOMPARE(runningTimers(m_spinner), repeats ? QList<int>{300} : QList<int>{});
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(runningTimers(m_spinner).isEmpty());
}

void TestTouchSpinner::heldButtonAccelerates()
{
    // Record the repeat interval in force after every step while "+" is held.
    QList<int> intervals;
    // Runs within each step and notes the first running interval, or -1 if there is none. The
    // context object is the spinner, so the connection ends with it.
    connect(m_spinner, &TTouchSpinner::valueChanged, m_spinner,
            [&] { intervals << runningTimers(m_spinner).value(0, -1); });
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(m_spinner->plusButton(), Qt::LeftButton);
    // One step comes at the press, so 25 steps mean 24 waits.
    QTRY_VERIFY_WITH_TIMEOUT(m_spinner->value() >= 25, 5000);
    const qint64 elapsed = clock.elapsed();
    QTest::mouseRelease(m_spinner->plusButton(), Qt::LeftButton);

    // A step at the press, before any timer runs; after 300 ms the next,
    // then after 100 ms, 95, 90 ... down to 10, which stays.
    QList<int> expected{-1, 100, 95};
    // Adds 17 values, 90 down to 10, to the three above, which makes 20; the loop after it fills
    // up with 10 for each further step.
    for (int interval = 90; interval >= 10; interval -= 5)
        expected << interval;
    while (expected.size() < intervals.size())
        expected << 10;
    QCOMPARE(intervals.mid(0, expected.size()), expected.mid(0, intervals.size()));
    // Timers never fire early by more than the coarse timers' 5 %.
    const int rhythm = 300 + 100 + 95 + 90 + 85 + 80 + 75 + 70 + 65 + 60 + 55 + 50 + 45 + 40 + 35
        + 30 + 25 + 20 + 15 + 10 + 10 + 10 + 10 + 10;
    QVERIFY2(elapsed >= rhythm * 95 / 100, qPrintable(QString::number(elapsed)));
    QVERIFY(runningTimers(m_spinner).isEmpty());
}

void TestTouchSpinner::withoutAccelerationTheIntervalStays()
{
    m_spinner->setAccelerated(false);
    QList<int> intervals;
    connect(m_spinner, &TTouchSpinner::valueChanged, m_spinner,
            [&] { intervals << runningTimers(m_spinner).value(0, -1); });
    QTest::mousePress(m_spinner->plusButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_spinner->value() >= 4, 3000);
    QTest::mouseRelease(m_spinner->plusButton(), Qt::LeftButton);
    // The list starts with -1 for the press. The pause of 300 doesn't appear, as the timer already
    // runs at 100 when the second step emits. Only four entries are compared, since more steps may
    // come before the release.
    QCOMPARE(intervals.mid(0, 4), QList<int>({-1, 100, 100, 100}));
}

void TestTouchSpinner::holdingRunsToTheLimitAndStops()
{
    m_spinner->setValue(10);
    m_values->clear();
    QTest::mousePress(m_spinner->minusButton(), Qt::LeftButton);
    // Zero is reached while a timer may still be running; it is the step after it that fails and
    // ends the repeating.
    QTRY_COMPARE_WITH_TIMEOUT(m_spinner->value(), 0, 5000);
    // The timers go as soon as the next step fails, before the release.
    QTRY_VERIFY(runningTimers(m_spinner).isEmpty());
    QTest::qWait(50);
    QCOMPARE(m_spinner->value(), 0);
    // One signal for each step from 10 to 0; the failed step emits none, nor does the release.
    QCOMPARE(m_values->count(), 10);
    QVERIFY(m_spinner->minusButton()->isDown());
    QTest::mouseRelease(m_spinner->minusButton(), Qt::LeftButton);
    QCOMPARE(m_values->count(), 10);
}

void TestTouchSpinner::releaseStopsRepeating()
{
    m_spinner->setValue(50);
    QTest::mousePress(m_spinner->plusButton(), Qt::LeftButton);
    QTRY_VERIFY(m_spinner->value() >= 53);
    QTest::mouseRelease(m_spinner->plusButton(), Qt::LeftButton);
    const int reached = m_spinner->value();
    QVERIFY(runningTimers(m_spinner).isEmpty());
    // Longer than the 100 ms the repeat can take at most after the first pause, so a timer left
    // over would show as another step.
    QTest::qWait(150);
    QCOMPARE(m_spinner->value(), reached);

    // A new press starts again from the full pause.
    QTest::mousePress(m_spinner->plusButton(), Qt::LeftButton);
    QCOMPARE(runningTimers(m_spinner), QList<int>{300});
    QTest::mouseRelease(m_spinner->plusButton(), Qt::LeftButton);
}

void TestTouchSpinner::valuesOutsideTheRange()
{
    m_spinner->setMaximum(10);
    // The property takes a value above the maximum without clamping it.
    m_spinner->setProperty("value", 15);
    QCOMPARE(m_spinner->value(), 15);
    QCOMPARE(m_spinner->valueLabel()->text(), QStringLiteral("15"));
    m_values->clear();
    // A step counts only if its result is in the range: 16 and 14 are both over 10, so neither
    // button moves the 15. From 11 the minus button reaches 10 and is allowed.
    QTest::mouseClick(m_spinner->plusButton(), Qt::LeftButton);
    QTest::mouseClick(m_spinner->minusButton(), Qt::LeftButton);
    QCOMPARE(m_spinner->value(), 15);
    QCOMPARE(m_values->count(), 0);
    m_spinner->setValue(11);
    QTest::mouseClick(m_spinner->minusButton(), Qt::LeftButton);
    QCOMPARE(m_spinner->value(), 10);
}

void TestTouchSpinner::limitsMoveTheValue()
{
    m_spinner->setValue(40);
    m_values->clear();
    // Lowering the maximum pulls 40 down to 30 with one signal. Raising it again doesn't bring the
    // 40 back and emits nothing.
    m_spinner->setMaximum(30);
    QCOMPARE(m_spinner->value(), 30);
    QCOMPARE(m_values->count(), 1);
    m_spinner->setMaximum(60);
    QCOMPARE(m_spinner->value(), 30);
    QCOMPARE(m_values->count(), 1);
    // The minimum pushes the other way, from 30 up to 35.
    m_spinner->setMinimum(35);
    QCOMPARE(m_spinner->value(), 35);
    QCOMPARE(m_values->count(), 2);
    // Setting the value it has emits all the same.
    m_spinner->setValue(35);
    QCOMPARE(m_values->count(), 3);
}

void TestTouchSpinner::hiddenValue()
{
    m_spinner->setValue(7);
    m_spinner->setValueHidden(true);
    QCOMPARE(m_spinner->valueLabel()->text(), QString());
    m_values->clear();
    QTest::mouseClick(m_spinner->plusButton(), Qt::LeftButton);
    // Hiding empties the label only; the value goes on counting and emitting.
    QCOMPARE(m_spinner->value(), 8);
    QCOMPARE(m_values->count(), 1);
    QCOMPARE(m_spinner->valueLabel()->text(), QString());
    m_spinner->setValueHidden(false);
    QCOMPARE(m_spinner->valueLabel()->text(), QStringLiteral("8"));
    // Showing the value again is no change of value, so no signal is added.
    QCOMPARE(m_values->count(), 1);
}

void TestTouchSpinner::pictureShowsTheHeldButtonAndTheCentredValue()
{
    const StyleSheetInForce sheet;
    m_spinner->setValue(12);
    // Held while the picture is taken, so the button is drawn pressed. The press itself steps 12
    // down to 11.
    QTest::mousePress(m_spinner->minusButton(), Qt::LeftButton);
    const WidgetPicture picture(m_spinner, QStringLiteral("touchspinner"));
    QTest::mouseRelease(m_spinner->minusButton(), Qt::LeftButton);
    QCOMPARE(m_spinner->valueLabel()->text(), QStringLiteral("11"));

    // Six pixels from the left edge, to read the face of the button and not its sign.
    const auto face = [&](QWidget *button) { return picture.colourAt(button, QPoint(6, button->height() / 2)); };
    const QColor held = face(m_spinner->minusButton());
    const QColor idle = face(m_spinner->plusButton());
    // The held button must be a strong green, the idle one nearly grey.
    QVERIFY(held.hslHue() > 80 && held.hslHue() < 140 && held.hslSaturation() > 120);
    QVERIFY(idle.hslSaturation() < 60);
    // The value sits in the middle of its label.
    QLabel *value = m_spinner->valueLabel();
    const QImage shown = picture.part(value);
    const QRect text = WidgetPicture::inkBounds(shown, shown.pixelColor(1, 1));
    QVERIFY(!text.isNull());
    // Left margin against right margin: in a label 100 wide, text from 45 to 54 leaves 45 on both
    // sides. Up to 3 pixels of difference pass.
    QVERIFY(qAbs(text.left() - (value->width() - 1 - text.right())) <= 3);
}

KORVEL_TEST_MAIN(TestTouchSpinner)
#include "tst_touchspinner.moc"
