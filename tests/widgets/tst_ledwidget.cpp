#include "support/screenshot.h"
#include "widgets/ledwidget.h"

#include <QHBoxLayout>
#include <QtTest>

namespace {

QRect inkBounds(const QImage &image, const QColor &background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestLedWidget : public QObject
{
    Q_OBJECT

private slots:
    void ledGeometry();
    void ledColours();
    void screenshot();
};

void TestLedWidget::ledGeometry()
{
    TLedWidget led;
    QCOMPARE(led.minimumSize(), QSize(12, 12));
    led.setAutoFillBackground(true);
    led.setPalette(QPalette(Qt::white));
    led.resize(40, 20);
    led.show();
    QVERIFY(QTest::qWaitForWindowExposed(&led));
    const QImage image = led.grab().toImage();
    const QRect ink = inkBounds(image, Qt::white);
    // A circle of diameter 18 at (11, 1), its one-pixel border centred on the
    // outline, in the middle of the widget.
    QVERIFY2(qAbs(ink.width() - 19) <= 1 && qAbs(ink.height() - 19) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
    QCOMPARE(ink.left() + ink.right(), 39);
    QCOMPARE(ink.top() + ink.bottom(), 19);
}


void TestLedWidget::ledColours()
{
    TLedWidget led;
    led.resize(40, 40);
    led.show();
    QVERIFY(QTest::qWaitForWindowExposed(&led));
    const auto rim = [&] { return led.grab().toImage().pixelColor(30, 30); };
    QVERIFY(rim().red() > 200 && rim().green() < 100);
    led.toggleValue();
    QVERIFY(led.value());
    QVERIFY(rim().green() > 200 && rim().red() < 100);
    led.setColorOn(Qt::blue);
    QVERIFY(rim().blue() > 200 && rim().green() < 100);
    led.setProperty("colorOff", QColor(Qt::yellow));
    led.setValue(false);
    QVERIFY(rim().red() > 200 && rim().green() > 200 && rim().blue() < 100);

    led.setEnabled(false);
    const QImage dark = led.grab().toImage();
    led.setValue(true);
    QCOMPARE(led.grab().toImage(), dark);
    const QColor grey = dark.pixelColor(30, 30);
    QVERIFY(grey.saturation() < 20);
}


void TestLedWidget::screenshot()
{
    const StyledScreenshot shot;
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    for (bool lit : {true, false}) {
        auto *led = new TLedWidget(&row);
        led->setFixedSize(24, 24);
        led->setValue(lit);
        layout->addWidget(led);
    }
    auto *disabled = new TLedWidget(&row);
    disabled->setFixedSize(24, 24);
    disabled->setEnabled(false);
    layout->addWidget(disabled);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QVERIFY(shot.save(&row, QStringLiteral("ledwidget")));
}

QTEST_MAIN(TestLedWidget)
#include "tst_ledwidget.moc"
