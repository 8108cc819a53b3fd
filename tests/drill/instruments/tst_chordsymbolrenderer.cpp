#include "drill/instruments/chordsymbolrenderer.h"
#include "drill/instruments/jazzchordframe.h"
#include "notation/layout/notationfonts.h"
#include "notation/model/notationchordmeasure.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QtTest>

namespace {

// The renderer's faces: "Lucida Grande" at 14 and 11 points.
QFontMetrics mainFace()
{
    return QFontMetrics(QFont(QStringLiteral("Lucida Grande"), 14));
}

QFontMetrics smallFace()
{
    return QFontMetrics(QFont(QStringLiteral("Lucida Grande"), 11));
}

// The renderer advances character by character.
int advance(const QFontMetrics &metrics, const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        width += metrics.horizontalAdvance(c);
    return width;
}

int tightHeight(const QFontMetrics &metrics, const QString &text)
{
    return metrics.tightBoundingRect(text).height();
}

// An accidental glyph's advance, 60 per cent of its width and one.
int accidentalAdvance(int glyph)
{
    const int w = notationGlyphRect(glyph).width();
    return ((w + 1) * 60 + 50) / 100 - (glyph == 2 ? 2 : 0);
}

} // namespace

// Measuring chord symbols: the layout rules of figured and jazz symbols,
// and the score's measuring hook going through the renderer.
class TestChordSymbolRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void figuredSizes_data();
    void figuredSizes();
    void jazzSizes_data();
    void jazzSizes();
    void scoreMeasuresThroughTheRenderer_data();
    void scoreMeasuresThroughTheRenderer();
    void jazzFrameSizesToItsSymbol();
};

void TestChordSymbolRenderer::initTestCase()
{
    QVERIFY2(initNotationFonts().isEmpty(), qPrintable(notationFontError()));
}

void TestChordSymbolRenderer::figuredSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    const QFontMetrics main = mainFace();
    const QFontMetrics small = smallFace();
    const int hV = tightHeight(main, QStringLiteral("V"));
    const int h7 = tightHeight(small, QStringLiteral("7"));
    const int wV = advance(main, QStringLiteral("V"));
    const int wo = advance(small, QStringLiteral("o"));
    const int w7 = advance(small, QStringLiteral("7"));

    QTest::newRow("empty") << "" << 0 << hV;
    QTest::newRow("numeral alone") << "V" << wV << hV;
    QTest::newRow("one figure") << "V|7" << wV + w7 << hV + h7 / 2;
    QTest::newRow("the sign o alone draws no figure") << "V|o" << wV + wo << hV;
    QTest::newRow("o7: sign and figure on one row") << "V|o7" << wV + wo + w7 << hV + h7 / 2;
    QTest::newRow("o and 7 as two figures keep two rows")
        << "V|o|7" << wV + wo + w7 << (h7 + 1) * 2;
    QTest::newRow("the character ø as the sign")
        << QStringLiteral("V|\u00f87") << wV + small.horizontalAdvance(QChar(0x00F8)) + w7
        << hV + h7 / 2;
    QTest::newRow("b in a figure stays a letter")
        << "V|b7" << wV + advance(small, QStringLiteral("b7")) << hV + h7 / 2;
    QTest::newRow("b in a numeral is a flat")
        << "bVI" << accidentalAdvance(2) + advance(main, QStringLiteral("VI")) << hV;
    QTest::newRow("widest of three figures")
        << "V|6|4|#3"
        << wV + qMax(qMax(advance(small, QStringLiteral("6")),
                          advance(small, QStringLiteral("4"))),
                     accidentalAdvance(4) + advance(small, QStringLiteral("3")))
        << (h7 + 1) * 3;
    QTest::newRow("four figures reserve four rows") << "I|9|7|5|3"
                                                    << advance(main, QStringLiteral("I"))
                                                           + advance(small, QStringLiteral("9"))
                                                    << (h7 + 1) * 4;
    QTest::newRow("applied numeral")
        << "V|7/V" << wV + w7 + advance(main, QStringLiteral("/")) + wV + 4
        << hV + h7 / 2;
    QTest::newRow("empty applied numeral adds nothing") << "V/" << wV << hV;
}

void TestChordSymbolRenderer::figuredSizes()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    TChordSymbolRenderer renderer;
    QCOMPARE(renderer.draw(false, text, false, QRect(), false, QColor()), QSize(width, height));
}

void TestChordSymbolRenderer::jazzSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");

    const QFontMetrics main = mainFace();
    const QFontMetrics small = smallFace();
    const int wC = advance(main, QStringLiteral("C"));
    const int wMin = advance(main, QStringLiteral("min"));
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("quality only: superscript after !")
        << "min!7" << wMin + advance(small, QStringLiteral("7"));
    QTest::newRow("root and quality") << "C|min" << wC + wMin;
    QTest::newRow("flat in the superscript")
        << "C|min!7(b5)"
        << wC + wMin + advance(small, QStringLiteral("7(")) + accidentalAdvance(2)
               + advance(small, QStringLiteral("5)"));
    QTest::newRow("large quality sign, then a slash bass")
        << "C|T|/E"
        << wC + notationGlyphRect(56).width() + 1 + advance(main, QStringLiteral("/E"));
    QTest::newRow("small quality sign in the superscript")
        << "C|!K" << wC + notationGlyphRect(45).width() + 1;
    QTest::newRow("sharp root") << "F#|" << advance(main, QStringLiteral("F"))
                                             + accidentalAdvance(4);
}

void TestChordSymbolRenderer::jazzSizes()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    const int hM = tightHeight(mainFace(), QStringLiteral("M"));
    const int hm = tightHeight(smallFace(), QStringLiteral("M"));
    TChordSymbolRenderer renderer;
    QCOMPARE(renderer.draw(true, text, false, QRect(), false, QColor()),
             QSize(width, hM * 130 / 100 + hm / 3));
}

void TestChordSymbolRenderer::scoreMeasuresThroughTheRenderer_data()
{
    QTest::addColumn<bool>("jazz");
    QTest::addColumn<QString>("text");
    QTest::newRow("figured") << false << "bVI|6/V";
    QTest::newRow("jazz") << true << "Bb|min!7(b5)|/Ab";
}

void TestChordSymbolRenderer::scoreMeasuresThroughTheRenderer()
{
    QFETCH(bool, jazz);
    QFETCH(QString, text);
    TChordSymbolRenderer renderer;
    const int width = renderer.draw(jazz, text, false, QRect(), false, QColor()).width();
    QVERIFY(width > 0);
    QCOMPARE(measureChordSymbol(text, jazz), width);
    // Not the application font's measure of the plain text.
    QVERIFY(width != QFontMetrics(QGuiApplication::font()).horizontalAdvance(text));
}

void TestChordSymbolRenderer::jazzFrameSizesToItsSymbol()
{
    TJazzChordFrame frame;
    QCOMPARE(frame.frameShadow(), QFrame::Sunken);
    QCOMPARE(frame.lineWidth(), 1);
    QCOMPARE(frame.minimumSizeHint().height(), 30);
    const int emptyWidth = frame.minimumSizeHint().width();

    frame.setChord(QStringLiteral("C|maj!7(#11)"));
    QCOMPARE(frame.property("chord").toString(), QStringLiteral("C|maj!7(#11)"));
    TChordSymbolRenderer renderer;
    const int symbol =
        renderer.draw(true, frame.chord(), false, QRect(), false, QColor()).width();
    QVERIFY(frame.symbolWidth() >= symbol);
    QVERIFY(frame.minimumSizeHint().width() >= symbol);
    QVERIFY(frame.minimumSizeHint().width() > emptyWidth);

    frame.setSelected(true);
    QVERIFY(frame.isSelected());
    QCOMPARE(frame.frameShadow(), QFrame::Plain);
    QCOMPARE(frame.lineWidth(), 2);
    QCOMPARE(frame.margin(), 0);
    frame.setSelected(false);
    QCOMPARE(frame.frameShadow(), QFrame::Sunken);
    QCOMPARE(frame.margin(), 1);
}

QTEST_MAIN(TestChordSymbolRenderer)
#include "tst_chordsymbolrenderer.moc"
