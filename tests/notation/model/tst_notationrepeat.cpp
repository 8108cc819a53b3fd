/*
 * Checks the two repeat dots first through the recorded drawing calls, then as a rendered picture
 * against a stored reference image.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/model/notationrepeat.h"
#include "notation/view/canvasqt.h"
#include "support/recordingcanvas.h"
#include "support/referenceimage.h"
#include "support/staffpicture.h"
#include "support/testregistry.h"

#include <QTest>

class TestNotationRepeat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dotsDrawAboveTheirBounds();
    void referenceImage();
};

void TestNotationRepeat::initTestCase() { QCOMPARE(initNotationFonts(), QString()); }

void TestNotationRepeat::dotsDrawAboveTheirBounds()
{
    TNotationRepeat repeat;
    repeat.layout(true);
    const TNotationRect dot = notationGlyphRect(31);
    // The bounds join two copies of the dot glyph's rectangle, moved 5 up and 5 down.
    TNotationRect expected = dot.translated(0, -5);
    expected.unite(dot.translated(0, 5));
    QCOMPARE(repeat.bounds, expected);
    repeat.position = {7, 0};
    repeat.currentColour = Qt::blue;
    TRecordingCanvas canvas;
    repeat.draw(&canvas, 10, 0);
    const QList<TRecordingCanvas::Call> glyphs = canvas.callsOf("drawGlyph");
    QCOMPARE(glyphs.size(), 2);
    // The x of 17 is the offset 10 plus the position 7. The y values -9 and 1 are 10 apart like
    // the bounds, but each lies 4 higher than the -5 and 5 used there.
    QCOMPARE(glyphs.at(0).ints, (QVector<int>{17, -9, 31}));
    QCOMPARE(glyphs.at(1).ints, (QVector<int>{17, 1, 31}));
    QCOMPARE(glyphs.at(0).colour, QColor(Qt::blue));
}

void TestNotationRepeat::referenceImage()
{
    TNotationRepeat repeat;
    repeat.layout(true);
    repeat.position.x = 40;
    const QImage picture =
        staffPicture(QSize(80, 80), 40, [&](TCanvas *canvas, int middle) {
        // A thin and a thick line complete the sign to the right of the dots at 40.
        canvas->drawLine(50, middle - 20, 50, middle + 20, 1, Qt::black);
        canvas->fillRect(54, middle - 20, 4, 41, Qt::black);
        repeat.draw(canvas, 0, middle);
        });
    const QString error = TReferenceImage::check(
        picture, QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/repeat.pgm"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

KORVEL_TEST_MAIN(TestNotationRepeat)
#include "tst_notationrepeat.moc"
