/*
 * Checks the lamp by the pixels it paints: its place in the widget, its colour when on and off,
 * and the grey it takes when disabled. The first two tests grab a lone lamp, the last takes a
 * picture of three lamps in a row with the style sheet helper alive.
 */
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/ledwidget.h"

#include <QHBoxLayout>
#include <QTest>

class TestLedWidget : public QObject
{
    Q_OBJECT

private slots:
    void ledGeometry();
    void ledColours();
    void pictureShowsLitDarkAndDisabledLamps();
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
    const QRect ink = WidgetPicture::inkBounds(image, Qt::white, 0);
    // A circle of diameter 18 at (11, 1), its one-pixel border centred on the
    // outline, in the middle of the widget.
    QVERIFY2(qAbs(ink.width() - 19) <= 1 && qAbs(ink.height() - 19) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
    // In a width of 40 the columns run from 0 to 39, so equal gaps on both sides make left and
    // right add up to 39; 20 rows give 19 likewise. The sums are exact even where smoothing alters
    // the size by a pixel.
    QCOMPARE(ink.left() + ink.right(), 39);
    QCOMPARE(ink.top() + ink.bottom(), 19);
}


void TestLedWidget::ledColours()
{
    TLedWidget led;
    led.resize(40, 40);
    led.show();
    QVERIFY(QTest::qWaitForWindowExposed(&led));
    // Grabs afresh on each call, so every check sees the present state. The point lies 10 pixels
    // right of and below the centre.
    const auto rim = [&] { return led.grab().toImage().pixelColor(30, 30); };
    QVERIFY(rim().red() > 200 && rim().green() < 100);
    led.toggleValue();
    QVERIFY(led.value());
    QVERIFY(rim().green() > 200 && rim().red() < 100);
    led.setColorOn(Qt::blue);
    QVERIFY(rim().blue() > 200 && rim().green() < 100);
    // Set while the lamp is lit, so yellow appears only once the value goes back to false.
    led.setProperty("colorOff", QColor(Qt::yellow));
    led.setValue(false);
    QVERIFY(rim().red() > 200 && rim().green() > 200 && rim().blue() < 100);

    led.setEnabled(false);
    const QImage dark = led.grab().toImage();
    led.setValue(true);
    // A disabled lamp looks the same whether its value is on or off.
    QCOMPARE(led.grab().toImage(), dark);
    const QColor grey = dark.pixelColor(30, 30);
    QVERIFY(grey.saturation() < 20);
}


void TestLedWidget::pictureShowsLitDarkAndDisabledLamps()
{
    const StyleSheetInForce sheet;
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    QList<TLedWidget *> leds;
    // The order fixes the indices used below: 0 is lit, 1 is dark and 2, added after the loop, is
    // disabled.
    for (bool lit : {true, false}) {
        auto *led = new TLedWidget(&row);
        led->setFixedSize(24, 24);
        led->setValue(lit);
        layout->addWidget(led);
        leds.append(led);
    }
    auto *disabled = new TLedWidget(&row);
    disabled->setFixedSize(24, 24);
    disabled->setEnabled(false);
    layout->addWidget(disabled);
    leds.append(disabled);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const WidgetPicture picture(&row, QStringLiteral("ledwidget"));
    // Below and right of the light spot the lamp shows its own colour.
    const auto rim = [&](int index) { return picture.colourAt(leds.at(index), QPoint(17, 17)); };
    QVERIFY(rim(0).green() > 180 && rim(0).red() < 100);
    QVERIFY(rim(1).red() > 180 && rim(1).green() < 100);
    QVERIFY(rim(2).saturation() < 20);
    QVERIFY(rim(2).lightness() > 120);
}

KORVEL_TEST_MAIN(TestLedWidget)
#include "tst_ledwidget.moc"
