#include "drill/instruments/scalewidget.h"
#include "support/testregistry.h"

#include <QTest>
#include <QtMath>

namespace {

QImage picture(TScaleWidget &widget)
{
    widget.resize(410, 130);
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::gray);
    widget.render(&image);
    return image;
}

QColor colourAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The point at the radius on the clock's line to the semitone, twelve
// o'clock being semitone 0.
QPoint clockPoint(int semitone, double radius)
{
    const double angle = qDegreesToRadians(90.0 - 30.0 * semitone);
    return QPoint(qRound(340 + radius * qCos(angle)), qRound(60 - radius * qSin(angle)));
}

bool isBlue(const QColor &colour)
{
    return colour.blue() > 180 && colour.red() < 80 && colour.green() < 80;
}

} // namespace

// The scale picture of the major scale on rendered pixels: the staircase of
// bars with the rises in yellow and the clock's seven step sectors.
class TestScaleWidget : public QObject
{
    Q_OBJECT

private slots:
    void barsOfTheMajorScale();
    void sevenStepSectors();
};

void TestScaleWidget::barsOfTheMajorScale()
{
    TScaleWidget widget;
    QCOMPARE(widget.intervals().size(), 8);
    const QImage image = picture(widget);
    // The tonic is only the black strip on the baseline.
    QCOMPARE(colourAt(image, 15, 117), QColor(Qt::black));
    QCOMPARE(colourAt(image, 15, 100), QColor(Qt::white));
    // The fourth degree: 5 semitones after 4, a 10-pixel yellow rise on a
    // 40-pixel blue base.
    QCOMPARE(colourAt(image, 105, 73), QColor(Qt::yellow));
    QCOMPARE(colourAt(image, 105, 90), QColor(Qt::blue));
    QCOMPARE(colourAt(image, 105, 60), QColor(Qt::white));
    // The octave reaches 120 pixels above the baseline.
    QCOMPARE(colourAt(image, 225, 5), QColor(Qt::yellow));
    QCOMPARE(colourAt(image, 225, 40), QColor(Qt::blue));
}

void TestScaleWidget::sevenStepSectors()
{
    TScaleWidget widget;
    const QImage image = picture(widget);
    // The steps' edges lie on the semitones the scale reaches; the others
    // are covered by the step sectors' black.
    const QList<int> stepEdges{2, 4, 5, 7, 9, 11};
    for (int semitone = 1; semitone < 12; ++semitone) {
        const QColor colour = colourAt(image, clockPoint(semitone, 40).x(),
                                       clockPoint(semitone, 40).y());
        QVERIFY2(isBlue(colour) == stepEdges.contains(semitone),
                 qPrintable(QStringLiteral("%1: %2").arg(semitone).arg(colour.name())));
    }
    const QPoint inside = clockPoint(1, 25);
    QCOMPARE(colourAt(image, inside.x(), inside.y()), QColor(Qt::black));
}

KORVEL_TEST_MAIN(TestScaleWidget)
#include "tst_scalewidget.moc"
