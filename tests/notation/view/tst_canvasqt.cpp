#include "notation/layout/notationfonts.h"
#include "notation/layout/notationrecords.h"
#include "notation/layout/notationtextstyles.h"
#include "notation/view/canvasqt.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QPainter>
#include <QTest>

#include <functional>

class TestCanvasQt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hairlinesStayOnePixelUpToDoubleSize_data();
    void hairlinesStayOnePixelUpToDoubleSize();
    void triangleBase();
    void slurIsTheSameEitherWay();
    void userStyleLabelsKeepTheirColour();
    void glyphsDrawAtTheirRectangle();
};

namespace {

QImage paint(const std::function<void(TCanvasQt &)> &draw, double scale = 1.0,
             bool antialias = false)
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvasQt canvas(&painter);
    canvas.setAntialiasing(antialias);
    canvas.scale(scale, scale);
    draw(canvas);
    return image;
}

} // namespace

void TestCanvasQt::initTestCase() { QCOMPARE(initNotationFonts(), QString()); }

void TestCanvasQt::hairlinesStayOnePixelUpToDoubleSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("thickness");
    QTest::newRow("zoom 100") << 1.0 << 1;
    QTest::newRow("zoom 200") << 2.0 << 1;
    QTest::newRow("zoom 300") << 3.0 << 3;
}

void TestCanvasQt::hairlinesStayOnePixelUpToDoubleSize()
{
    QFETCH(double, scale);
    const QImage image = paint([](TCanvasQt &canvas) {
        canvas.drawLine(2, 10, 30, 10, 1, Qt::black);
    }, scale);
    const QRect ink = WidgetPicture::inkBounds(image, Qt::white);
    QTEST(ink.height(), "thickness");
}

void TestCanvasQt::triangleBase()
{
    const QImage image = paint([](TCanvasQt &canvas) {
        canvas.drawTriangle(50, 20, 11, 5, Qt::black);
    });
    // The base runs from x - 4 to x + 4 and the apex is at y; the painter
    // leaves out pixels whose centres lie outside the exact edges.
    const QRect ink = WidgetPicture::inkBounds(image, Qt::white);
    QCOMPARE(ink.left(), 46);
    QVERIFY(ink.right() == 53 || ink.right() == 54);
    QVERIFY(ink.top() == 20 || ink.top() == 21);
    QVERIFY(ink.bottom() == 30 || ink.bottom() == 31);
}

void TestCanvasQt::slurIsTheSameEitherWay()
{
    for (bool above : {true, false}) {
        const QImage forward = paint([above](TCanvasQt &canvas) {
            canvas.drawSlur(10, 60, 90, 60, above, Qt::black);
        });
        const QImage backward = paint([above](TCanvasQt &canvas) {
            canvas.drawSlur(90, 60, 10, 60, above, Qt::black);
        });
        const QRect ink = WidgetPicture::inkBounds(forward, Qt::white);
        QCOMPARE(WidgetPicture::inkBounds(backward, Qt::white), ink);
        int differing = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x)
                differing += qAbs(qGray(forward.pixel(x, y)) - qGray(backward.pixel(x, y))) > 64;
        }
        QVERIFY2(differing <= 4, qPrintable(QString::number(differing)));
        if (above)
            QVERIFY(ink.bottom() <= 61 && ink.top() < 55);
        else
            QVERIFY(ink.top() >= 59 && ink.bottom() > 65);
    }
}

void TestCanvasQt::userStyleLabelsKeepTheirColour()
{
    const int user = registerUserTextStyle(QFont(QStringLiteral("Arial"), 20), Qt::blue,
                                           Qt::AlignLeft, TNotationVAlign::Top);
    TNotationText label;
    label.text = QStringLiteral("Hm");
    for (int style : {100 + user, int(TNotationTextStyle::PartLabel)}) {
        label.textStyle = style;
        notationTextExtent(label.text, style, label.rect, label.textDx, label.textDy);
        const QImage image = paint([&label](TCanvasQt &canvas) {
            canvas.drawLabel(60, 40, label, Qt::red);
        });
        QVERIFY(WidgetPicture::shows(image, style >= 100 ? Qt::blue : Qt::red));
        QVERIFY(!WidgetPicture::shows(image, style >= 100 ? Qt::red : Qt::blue));
    }
    clearUserTextStyles();
}

void TestCanvasQt::glyphsDrawAtTheirRectangle()
{
    for (int glyph : {6, 10, 24, 25, 31, 55}) {
        const QImage image = paint([glyph](TCanvasQt &canvas) {
            canvas.drawGlyph(50, 60, glyph, Qt::black);
        }, 1.0, true);
        const TNotationRect rect = notationGlyphRect(glyph).translated(50, 60);
        const QRect ink = WidgetPicture::inkBounds(image, Qt::white);
        const QRect allowed =
            QRect(rect.left, rect.top, rect.width(), rect.height()).adjusted(-1, -1, 1, 1);
        QVERIFY2(allowed.contains(ink), qPrintable(QString::number(glyph)));
    }
    const QImage nothing = paint([](TCanvasQt &canvas) { canvas.drawGlyph(50, 60, 27, Qt::black); });
    QVERIFY(!WidgetPicture::inkBounds(nothing, Qt::white).isValid());
}

KORVEL_TEST_MAIN(TestCanvasQt)
#include "tst_canvasqt.moc"
