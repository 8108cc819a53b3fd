/*
 * Shapes, glyphs and labels are drawn through TCanvasQt and judged by the pixels they leave.
 * paint() runs a drawing lambda on a small white image, and LabelView draws a label in a real
 * window; WidgetPicture then finds the bounds of what is not white, or looks for a colour. The
 * fonts loaded in initTestCase() are needed by the glyph and label tests. User text styles live in
 * a table outside the canvas, so the tests that register one clear the table again.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationrecords.h"
#include "notation/geometry/notationtextstyles.h"
#include "notation/view/canvasqt.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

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
    void labelsDrawWithinTheirMeasure_data();
    void labelsDrawWithinTheirMeasure();
};

namespace {

// The image is 120 pixels square whatever the scale, so a drawing has to fit after scaling.
// Antialiasing is off by default, which keeps edges on whole pixels that can be counted.
QImage paint(const std::function<void(TCanvasQt &)> &draw, double scale = 1.0,
             bool antialias = false)
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Declared after the painter it draws through, so it is destroyed before it.
    TCanvasQt canvas(&painter);
    canvas.setAntialiasing(antialias);
    canvas.scale(scale, scale);
    draw(canvas);
    return image;
}

// A widget that draws one label with its anchor at a point, as a score
// draws its labels on screen.
class LabelView : public QWidget
{
public:
    LabelView(const TNotationText &label, const QPoint &anchor)
        : m_label(label), m_anchor(anchor)
    {
        // Large enough for the long labels on either side of the anchor the test uses.
        resize(360, 120);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The bounds are measured against white, so a widget background of another colour would
        // count as ink.
        painter.fillRect(rect(), Qt::white);
        TCanvasQt canvas(&painter);
        canvas.setAntialiasing(true);
        canvas.drawLabel(m_anchor.x(), m_anchor.y(), m_label, Qt::black);
    }

private:
    const TNotationText m_label;
    const QPoint m_anchor;
};

} // namespace

void TestCanvasQt::initTestCase() { QCOMPARE(initNotationFonts(), QString()); }

void TestCanvasQt::hairlinesStayOnePixelUpToDoubleSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("thickness");
    QTest::newRow("zoom 100") << 1.0 << 1;
    QTest::newRow("zoom 200") << 2.0 << 1;
    // A line of thickness 1 keeps one pixel at scale 1 and 2, but at scale 3 it grows with the
    // zoom to three.
    QTest::newRow("zoom 300") << 3.0 << 3;
}

void TestCanvasQt::hairlinesStayOnePixelUpToDoubleSize()
{
    QFETCH(double, scale);
    const QImage image = paint([](TCanvasQt &canvas) {
        // At scale 3 the line runs from x 6 to 90 at y 30, still inside the image. It is
        // horizontal, so the height of its ink is its thickness.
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
    // The third argument is the height: from the apex at 20, a height of 11 ends at row 30 or 31.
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
            // A pixel counts as differing when its grey value is more than 64 apart. Up to four
            // such pixels are accepted, since a curve traced from the other end may round
            // differently.
            for (int x = ink.left(); x <= ink.right(); ++x)
                differing += qAbs(qGray(forward.pixel(x, y)) - qGray(backward.pixel(x, y))) > 64;
        }
        QVERIFY2(differing <= 4, qPrintable(QString::number(differing)));
        // Both ends lie at y 60. A slur above may reach one pixel below that and has to rise past
        // 55; a slur below is the mirror image, from 59 to beyond 65.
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
    // A user style is numbered 100 plus the index its registration returned. It draws in its own
    // blue and ignores the red passed to drawLabel(), while the built-in style takes the red.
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
        // The glyph's rectangle is relative to its origin, so it is moved to the drawing point
        // first. The extra pixel on each side leaves room for antialiased edges.
        const QRect allowed =
            QRect(rect.left, rect.top, rect.width(), rect.height()).adjusted(-1, -1, 1, 1);
        QVERIFY2(allowed.contains(ink), qPrintable(QString::number(glyph)));
    }
    // Glyph 27 has nothing to draw, and the image has to stay blank.
    const QImage nothing = paint([](TCanvasQt &canvas) { canvas.drawGlyph(50, 60, 27, Qt::black); });
    QVERIFY(!WidgetPicture::inkBounds(nothing, Qt::white).isValid());
}

void TestCanvasQt::labelsDrawWithinTheirMeasure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    // FirstUser stands for a bold user style made by the test.
    const QList<QPair<const char *, TNotationTextStyle>> styles{
        {"part name", TNotationTextStyle::PartName},
        {"part label", TNotationTextStyle::PartLabel},
        {"bold user style", TNotationTextStyle::FirstUser}};
    for (const char *text : {"Right Hand", "Left Hand", "Source", "Violin", "Jig"}) {
        for (const auto &style : styles)
            QTest::newRow(QByteArray(text) + ", " + style.first) << text << int(style.second);
    }
    // The tight styles sit on their baseline: numbers, which have no
    // descenders.
    for (const char *text : {"3", "12"})
        QTest::newRow(QByteArray(text) + ", tuplet") << text << int(TNotationTextStyle::TupletStem);
}

// Measuring and drawing agree on the widgets a score is drawn on, whatever
// DPI the application measures fonts at without a device: the ink lies
// within the measured rectangle, so a right-aligned part name at the page's
// left edge shows its first letter whole.
void TestCanvasQt::labelsDrawWithinTheirMeasure()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    // The style is registered here and not with the rows: the table of rows is filled once
    // beforehand, and each run clears the styles at its end.
    if (style == int(TNotationTextStyle::FirstUser))
        style += registerUserTextStyle(QFont(QStringLiteral("Times New Roman"), 16, QFont::Bold),
                                       Qt::black, Qt::AlignRight, TNotationVAlign::Middle);
    TNotationText label;
    label.text = text;
    label.textStyle = style;
    // Fills in the label's rectangle and text offsets, which belong to the label that is drawn and
    // are what the ink is compared with.
    notationTextExtent(label.text, style, label.rect, label.textDx, label.textDy);
    // Right-aligned text extends to the left of its anchor, so 240 of the 360 pixels are kept on
    // that side.
    const QPoint anchor(240, 60);
    LabelView view(label, anchor);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect ink = WidgetPicture::inkBounds(view.grab().toImage(), Qt::white);
    // Cleared before the checks, because a failing check leaves the function and the style would
    // stay registered for the next row.
    clearUserTextStyles();
    const TNotationRect rect = label.rect.translated(anchor.x(), anchor.y());
    const QRect measured(rect.left, rect.top, rect.width(), rect.height());
    // Checked first, so that a blank picture is told apart from ink in the wrong place.
    QVERIFY(ink.isValid());
    QVERIFY2(measured.contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 to %3,%4; measured %5,%6 to %7,%8")
                            .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())
                            .arg(measured.left()).arg(measured.top())
                            .arg(measured.right()).arg(measured.bottom())));
}

KORVEL_TEST_MAIN(TestCanvasQt)
#include "tst_canvasqt.moc"
