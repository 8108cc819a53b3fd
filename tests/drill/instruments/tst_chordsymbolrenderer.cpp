/*
 * Checks the chord symbol renderer in two ways: by the size it returns and by the pixels it
 * paints. Local helpers repeat its arithmetic for advances, accidentals and baselines, and the
 * Sheet class uses them to compose an expected picture part by part, which must equal the rendered
 * one exactly. Other tests compare the score's measuring function and the jazz frame with the
 * renderer, and read the signs it picks for the symbols in the seed database. initTestCase has to
 * succeed first, since it loads the notation fonts and confirms the faces that the expected values
 * are built on.
 */
#include "drill/instruments/chordsymbolrenderer.h"
#include "drill/instruments/jazzchordframe.h"
#include "notation/geometry/notationfonts.h"
#include "notation/model/notationchordmeasure.h"
#include "notation/view/canvasqt.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/notes/musicstring.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

#include <functional>

namespace {

// The renderer's faces: "DejaVu Sans" (standing in for "Lucida Grande",
// which is not installed) at 14 and 11 points.
QFont mainFont()
{
    return QFont(QStringLiteral("DejaVu Sans"), 14);
}

QFont smallFont()
{
    return QFont(QStringLiteral("DejaVu Sans"), 11);
}

QFontMetrics mainFace()
{
    return QFontMetrics(mainFont());
}

QFontMetrics smallFace()
{
    return QFontMetrics(smallFont());
}

// The renderer advances character by character.
int advance(const QFontMetrics &metrics, const QString &text)
{
    // Measuring the string as a whole would let kerning between the letters change the sum.
    int width = 0;
    for (const QChar c : text)
        width += metrics.horizontalAdvance(c);
    return width;
}

int tightHeight(const QFontMetrics &metrics, const QString &text)
{
    // The height of the ink and not of the font's line, so "V", "M" and "7" each give a height of
    // their own.
    return metrics.tightBoundingRect(text).height();
}

// An accidental glyph's advance, 60 per cent of its width and one.
int accidentalAdvance(int glyph)
{
    // Adding 50 before the division rounds to the nearest pixel. A glyph 10 wide gives (11 * 60 +
    // 50) / 100 = 7; glyph 2, the flat, then loses 2 and gives 5, which pulls the next character
    // closer.
    const int w = notationGlyphRect(glyph).width();
    return ((w + 1) * 60 + 50) / 100 - (glyph == 2 ? 2 : 0);
}

// Sheet and rendered() must use the same size and image format, because their pictures are
// compared as whole images.
constexpr int sheetWidth = 160;
constexpr int sheetHeight = 60;

// A white picture with a painter set up as the renderer draws its runs, on
// which a test draws the parts of a symbol one by one where they belong.
class Sheet
{
public:
    Sheet() : m_image(sheetWidth, sheetHeight, QImage::Format_ARGB32_Premultiplied)
    {
        m_image.fill(Qt::white);
        m_painter.begin(&m_image);
        // Has to match the way the renderer paints: without smoothing, the edges of the letters
        // would differ and no comparison would hold.
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setPen(QColor(Qt::black));
    }

    // Text a character at a time, as the renderer advances; returns the
    // x after it.
    int text(const QFont &font, int x, int y, const QString &text)
    {
        m_painter.setFont(font);
        // Read after the font is set, and from the painter, so that the advances belong to this
        // font on this picture.
        const QFontMetrics metrics = m_painter.fontMetrics();
        for (const QChar c : text) {
            m_painter.drawText(x, y, QString(c));
            x += metrics.horizontalAdvance(c);
        }
        return x;
    }

    // A quality sign of the glyph table drawn alone, its left edge at x.
    void sign(int glyph, int x, int y)
    {
        TCanvasQt canvas(&m_painter);
        // A glyph's ink begins at its box's left edge and not at its origin. With left = 3 and x =
        // 40 the origin goes to 37 and the ink starts at 40.
        canvas.drawGlyph(x - notationGlyphRect(glyph).left, y, glyph, Qt::black);
    }

    // An accidental glyph alone, shrunk to 60 by 50 per cent, its bottom
    // left corner at (x, y).
    void accidental(int glyph, int x, int y)
    {
        const TNotationRect box = notationGlyphRect(glyph);
        // Saving and restoring keeps the shrinking away from whatever is drawn next.
        m_painter.save();
        m_painter.translate(x, y);
        m_painter.scale(0.6, 0.5);
        // The transform set last acts first: the box's bottom left corner is moved to the origin,
        // shrunk there, and then carried to (x, y). In another order the offset would be scaled
        // wrongly.
        m_painter.translate(-box.left, -box.bottom);
        TCanvasQt canvas(&m_painter);
        canvas.drawGlyph(0, 0, glyph, Qt::black);
        m_painter.restore();
    }

    QImage image()
    {
        // Painting must be finished before the picture is read, so this is the last call on a
        // sheet; nothing can be drawn on it afterwards.
        m_painter.end();
        return m_image;
    }

private:
    QImage m_image;
    // Declared after the picture so that it is destroyed first, while the picture it paints on
    // still exists.
    QPainter m_painter;
};

using SheetDrawing = std::function<void(Sheet &)>;

// A symbol drawn by a renderer on its own painter over the whole picture.
QImage rendered(bool jazz, const QString &text, bool leftAligned, bool disabled = false,
                const QColor &colour = Qt::black)
{
    QImage image(sheetWidth, sheetHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    TChordSymbolRenderer renderer(&image);
    renderer.draw(jazz, text, disabled, image.rect(), leftAligned, colour);
    return image;
}

// Where the parts of symbols stand on the sheet.
struct SheetLines
{
    SheetLines()
    {
        const int hV = tightHeight(mainFace(), QStringLiteral("V"));
        // Centres the ink of a "V" in the height: with hV = 14 the baseline is (14 + 60) / 2 = 37,
        // and the letter fills 23 to 37 around the middle line at 30.
        figuredBaseline = (hV + sheetHeight) / 2;
        middle = sheetHeight / 2;
        h7 = tightHeight(smallFace(), QStringLiteral("7"));
        const int hM = tightHeight(mainFace(), QStringLiteral("M"));
        const int hm = tightHeight(smallFace(), QStringLiteral("M"));
        const int top = (sheetHeight - hM) / 2;
        jazzBaseline = top + hM;
        // The small letters rise above the large ones by a third of their height. With hM = 14 and
        // hm = 11, top is 23, the jazz baseline 37 and the superscript baseline 23 + 11 - 3 = 31,
        // so a small "M" starts at 20.
        superscript = top + hm - hm / 3;
    }

    // The integer division rounds down, as the picture comparison requires: a width of 41 starts
    // at 119 / 2 = 59.
    static int centred(int width) { return (sheetWidth - width) / 2; }

    int figuredBaseline;
    int middle;
    int h7;
    int jazzBaseline;
    int superscript;
};

using Sign = TChordSymbolRenderer::Sign;

// The pitch classes of a chord's notes above its first note.
QSet<int> pitchClassesAboveRoot(const QString &notes)
{
    // Octaves fold together: notes 60, 64, 67 and 72 give the set {0, 4, 7}, and a ninth, 14 above
    // the first note, counts as 2. The first note has to be the lowest, since % keeps the sign of
    // a negative difference.
    QList<TMidiPlayNote> played;
    parseMusicString(played, notes, false);
    QSet<int> classes;
    for (const TMidiPlayNote &note : qAsConst(played))
        classes.insert((note.noteNum - played.first().noteNum) % 12);
    return classes;
}

// What a jazz quality says, read from the signs it draws.
struct QualityReading
{
    explicit QualityReading(const QString &quality)
    {
        // The whole quality is read under the superscript rules, where "b" and "#" can become
        // accidentals and the letters for quality signs are recognised.
        const QVector<Sign> signs =
            TChordSymbolRenderer::runSigns(quality, TChordSymbolRenderer::runJazzSuperscript);
        // The signs stand in step with the text without its "!".
        const QString text = QString(quality).remove(QLatin1Char('!'));
        // Finding the characters is not enough: the sign at that index must be the accidental. In
        // "min!7(b5)" the text without "!" is "min7(b5)", "b5" is found at 5, and signs.at(5) must
        // be the flat; counting the "!" would look one place too far.
        const auto drawsAt = [&](const QString &part, Sign sign) {
            const int at = text.indexOf(part);
            return at >= 0 && signs.at(at) == sign;
        };
        halfDiminished = signs.contains(TChordSymbolRenderer::signHalfDiminished);
        // Counts as diminished by its sign, or by spelling when the quality begins with "dim" or
        // "o".
        diminished = signs.contains(TChordSymbolRenderer::signDiminished)
            || QRegularExpression(QStringLiteral("^(dim|o)")).match(text).hasMatch();
        // A digit must follow the minor prefix directly, so "min7(b5)" fits while "min(b5)" does
        // not. It is kept apart from halfDiminished because it is another way to write the same
        // chord.
        minorFlatFive = QRegularExpression(QStringLiteral("^(min|m|-)[0-9]")).match(text).hasMatch()
            && drawsAt(QStringLiteral("b5"), TChordSymbolRenderer::signFlat);
        augmented = text.startsWith(QLatin1String("aug")) || text.startsWith(QLatin1Char('+'))
            || drawsAt(QStringLiteral("#5"), TChordSymbolRenderer::signSharp);
        // The pattern is case-sensitive, and has to be: "M7" is a major seventh, "m7" is not.
        majorSeventh = signs.contains(TChordSymbolRenderer::signMajorSeventh)
            || QRegularExpression(QStringLiteral("(Maj|M)[79]")).match(text).hasMatch();
    }

    bool halfDiminished;
    bool diminished;
    bool minorFlatFive;
    bool augmented;
    bool majorSeventh;
};

} // namespace

// Lets a std::function be stored in a test data column and fetched again. It must stand at global
// scope, outside the unnamed namespace, and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(SheetDrawing)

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
    void drawnAsItsParts_data();
    void drawnAsItsParts();
    void disabledTakesTheSkinGrey();
    void seedChordSymbolsDrawTheirChords();
    void seedNeapolitansDrawAFlatTwo();
};

void TestChordSymbolRenderer::initTestCase()
{
    // The glyph boxes used in the expected widths come from these fonts. If loading fails here, Qt
    // Test runs none of the other tests.
    QVERIFY2(initNotationFonts().isEmpty(), qPrintable(notationFontError()));
    // Without the Mac's face the renderer takes DejaVu Sans.
    QVERIFY(!QFontDatabase().families().contains(QStringLiteral("Lucida Grande")));
    // Ties the two local fonts to the renderer's own faces; if one of them differed, the expected
    // sizes and pictures below would be measured in the wrong font.
    QCOMPARE(TChordSymbolRenderer::face(TChordSymbolRenderer::runJazzMain), mainFont());
    QCOMPARE(TChordSymbolRenderer::face(TChordSymbolRenderer::runNumeral), mainFont());
    QCOMPARE(TChordSymbolRenderer::face(TChordSymbolRenderer::runJazzSuperscript), smallFont());
    QCOMPARE(TChordSymbolRenderer::face(TChordSymbolRenderer::runFigure), smallFont());
}

void TestChordSymbolRenderer::figuredSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    const QFontMetrics main = mainFace();
    const QFontMetrics small = smallFace();
    // The expected heights follow the rows of figures: hV without figures, hV + h7 / 2 for one
    // row, and (h7 + 1) times the rows for more. With hV = 14 and h7 = 11 that is 14, 19, 24 for
    // two rows and 48 for four.
    const int hV = tightHeight(main, QStringLiteral("V"));
    const int h7 = tightHeight(small, QStringLiteral("7"));
    const int wV = advance(main, QStringLiteral("V"));
    const int wo = advance(small, QStringLiteral("o"));
    const int w7 = advance(small, QStringLiteral("7"));

    // Even an empty text keeps the height of a numeral.
    QTest::newRow("empty") << "" << 0 << hV;
    QTest::newRow("numeral alone") << "V" << wV << hV;
    QTest::newRow("one figure") << "V|7" << wV + w7 << hV + h7 / 2;
    QTest::newRow("the sign o alone draws no figure") << "V|o" << wV + wo << hV;
    QTest::newRow("o7: sign and figure on one row") << "V|o7" << wV + wo + w7 << hV + h7 / 2;
    // Splitting the sign from the figure changes the height but not the width: the 7 still stands
    // to the right of the "o", yet it counts as a second row.
    QTest::newRow("o and 7 as two figures keep two rows")
        << "V|o|7" << wV + wo + w7 << (h7 + 1) * 2;
    QTest::newRow("the character ø as the sign")
        << QStringLiteral("V|\u00f87") << wV + small.horizontalAdvance(QChar(0x00F8)) + w7
        << hV + h7 / 2;
    QTest::newRow("b in a figure stays a letter")
        << "V|b7" << wV + advance(small, QStringLiteral("b7")) << hV + h7 / 2;
    QTest::newRow("b in a numeral is a flat")
        << "bVI" << accidentalAdvance(2) + advance(main, QStringLiteral("VI")) << hV;
    // Figures are stacked, so the widest one alone adds to the width, and an accidental counts
    // towards its own figure: "#3" is a sharp plus a "3".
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
    // The slash and the second numeral are in the main face and bring 4 more pixels. With 13 for
    // "V", 9 for "7" and 6 for the slash, the width is 13 + 9 + 6 + 13 + 4 = 45.
    QTest::newRow("applied numeral")
        << "V|7/V" << wV + w7 + advance(main, QStringLiteral("/")) + wV + 4
        << hV + h7 / 2;
    // With nothing after it the slash itself takes no room either.
    QTest::newRow("empty applied numeral adds nothing") << "V/" << wV << hV;
}

void TestChordSymbolRenderer::figuredSizes()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    TChordSymbolRenderer renderer;
    // Just the returned size matters: without a picture to draw on, the empty rectangle and the
    // invalid colour have no effect on it.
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
    // Without a "|" the text is taken as a quality and not as a root. The "!" has no width of its
    // own; it switches to the small face.
    QTest::newRow("quality only: superscript after !")
        << "min!7" << wMin + advance(small, QStringLiteral("7"));
    QTest::newRow("root and quality") << "C|min" << wC + wMin;
    QTest::newRow("flat in the superscript")
        << "C|min!7(b5)"
        << wC + wMin + advance(small, QStringLiteral("7(")) + accidentalAdvance(2)
               + advance(small, QStringLiteral("5)"));
    // A letter for a quality sign is replaced by its glyph, which advances by its width and one
    // pixel. The bass after the second "|" returns to the main face.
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
    // The height does not depend on the text, not even when it is empty, so jazz symbols line up.
    // With hM = 14 and hm = 11 it is 14 * 130 / 100 = 18, plus 11 / 3 = 3, which makes 21.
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
    // Keeps the comparison below from passing on two zero widths.
    QVERIFY(width > 0);
    // The arguments come in the opposite order here: text first, then the jazz flag.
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
    // Taken before a chord is set, so that the later check shows the hint growing with the symbol.
    const int emptyWidth = frame.minimumSizeHint().width();

    frame.setChord(QStringLiteral("C|maj!7(#11)"));
    QCOMPARE(frame.property("chord").toString(), QStringLiteral("C|maj!7(#11)"));
    TChordSymbolRenderer renderer;
    const int symbol =
        renderer.draw(true, frame.chord(), false, QRect(), false, QColor()).width();
    // At least as wide and not equal, which leaves the frame free to add room around the symbol.
    QVERIFY(frame.symbolWidth() >= symbol);
    QVERIFY(frame.minimumSizeHint().width() >= symbol);
    QVERIFY(frame.minimumSizeHint().width() > emptyWidth);

    frame.setSelected(true);
    QVERIFY(frame.isSelected());
    QCOMPARE(frame.frameShadow(), QFrame::Plain);
    QCOMPARE(frame.lineWidth(), 2);
    // Line width and margin add up to 2 in both states, 2 + 0 when selected and 1 + 1 otherwise,
    // so the thicker line takes up the margin's room.
    QCOMPARE(frame.margin(), 0);
    frame.setSelected(false);
    QCOMPARE(frame.frameShadow(), QFrame::Sunken);
    QCOMPARE(frame.margin(), 1);
}

void TestChordSymbolRenderer::drawnAsItsParts_data()
{
    QTest::addColumn<bool>("jazz");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leftAligned");
    QTest::addColumn<SheetDrawing>("parts");

    const QFont main = mainFont();
    const QFont small = smallFont();
    // The drawings run later, in the test function, when these locals are gone. That is why the
    // lambdas capture by value; a captured reference would dangle.
    const SheetLines at;
    const int wV = advance(mainFace(), QStringLiteral("V"));
    const int wo = advance(smallFace(), QStringLiteral("o"));
    const int w7 = advance(smallFace(), QStringLiteral("7"));
    const int wMin = advance(mainFace(), QStringLiteral("min"));

    QTest::newRow("jazz without |: normal, then superscript after !")
        << true << "min!7" << false << SheetDrawing([=](Sheet &sheet) {
               const int x = SheetLines::centred(wMin + w7);
               // The inner call draws the large letters and returns the x after them, where the
               // outer call starts the small ones.
               sheet.text(small, sheet.text(main, x, at.jazzBaseline, QStringLiteral("min")),
                          at.superscript, QStringLiteral("7"));
           });
    QTest::newRow("o alone: the sign on the middle line, no figure")
        << false << "V|o" << false << SheetDrawing([=](Sheet &sheet) {
               const int x = SheetLines::centred(wV + wo);
               sheet.text(small, sheet.text(main, x, at.figuredBaseline, QStringLiteral("V")),
                          at.middle, QStringLiteral("o"));
           });
    QTest::newRow("o7: sign and figure on the middle line")
        << false << "V|o7" << false << SheetDrawing([=](Sheet &sheet) {
               const int x = SheetLines::centred(wV + wo + w7);
               sheet.text(small, sheet.text(main, x, at.figuredBaseline, QStringLiteral("V")),
                          at.middle, QStringLiteral("o7"));
           });
    QTest::newRow("o and 7 as two figures: the 7 one row lower")
        << false << "V|o|7" << false << SheetDrawing([=](Sheet &sheet) {
               const int x = SheetLines::centred(wV + wo + w7);
               const int sign = sheet.text(main, x, at.figuredBaseline, QStringLiteral("V"));
               const int figure = sheet.text(small, sign, at.middle, QStringLiteral("o"));
               // One row down is the height of a "7" and one pixel: with the middle line at 30 and
               // h7 = 11 the baseline is 42.
               sheet.text(small, figure, at.middle + at.h7 + 1, QStringLiteral("7"));
           });
    QTest::newRow("ø alone like o alone")
        << false << QStringLiteral("V|\u00f8") << false << SheetDrawing([=](Sheet &sheet) {
               const QString sign = QStringLiteral("\u00f8");
               const int x = SheetLines::centred(wV + advance(smallFace(), sign));
               sheet.text(small, sheet.text(main, x, at.figuredBaseline, QStringLiteral("V")),
                          at.middle, sign);
           });
    QTest::newRow("ø like o")
        << false << QStringLiteral("V|\u00f87") << false << SheetDrawing([=](Sheet &sheet) {
               const QString figure = QStringLiteral("\u00f87");
               const int x = SheetLines::centred(wV + advance(smallFace(), figure));
               sheet.text(small, sheet.text(main, x, at.figuredBaseline, QStringLiteral("V")),
                          at.middle, figure);
           });
    QTest::newRow("b in a figure: the letter")
        << false << "V|b7" << false << SheetDrawing([=](Sheet &sheet) {
               const int x = SheetLines::centred(wV + advance(smallFace(), QStringLiteral("b7")));
               sheet.text(small, sheet.text(main, x, at.figuredBaseline, QStringLiteral("V")),
                          at.middle, QStringLiteral("b7"));
           });
    QTest::newRow("b in a numeral: the flat")
        << false << "bVI" << false << SheetDrawing([=](Sheet &sheet) {
               const int flat = accidentalAdvance(2);
               const int x =
                   SheetLines::centred(flat + advance(mainFace(), QStringLiteral("VI")));
               // The bottom of the flat's box belongs one pixel below the letters' baseline; in
               // the jazz superscript further down it is three.
               sheet.accidental(2, x, at.figuredBaseline + 1);
               sheet.text(main, x + flat, at.figuredBaseline, QStringLiteral("VI"));
           });
    QTest::newRow("b in a jazz superscript: the flat, lower")
        << true << "C|min!7(b5)" << false << SheetDrawing([=](Sheet &sheet) {
               const int flat = accidentalAdvance(2);
               // The flat replaces the "b", so the letter is left out of the measured text and the
               // glyph's advance is added in its place.
               const int x = SheetLines::centred(
                   advance(mainFace(), QStringLiteral("Cmin")) + flat
                   + advance(smallFace(), QStringLiteral("7(5)")));
               int right = sheet.text(main, x, at.jazzBaseline, QStringLiteral("Cmin"));
               right = sheet.text(small, right, at.superscript, QStringLiteral("7("));
               sheet.accidental(2, right, at.superscript + 3);
               sheet.text(small, right + flat, at.superscript, QStringLiteral("5)"));
           });
    QTest::newRow("four figures: room for them, none drawn")
        << false << "I|9|7|5|3" << false << SheetDrawing([=](Sheet &sheet) {
               const int wI = advance(mainFace(), QStringLiteral("I"));
               // The width of one figure is still reserved, so the numeral stands left of the
               // centre although no figure follows it.
               const int x = SheetLines::centred(wI + advance(smallFace(), QStringLiteral("9")));
               sheet.text(main, x, at.figuredBaseline, QStringLiteral("I"));
           });
    QTest::newRow("figured left-aligned: 4 pixels in")
        << false << "V|7" << true << SheetDrawing([=](Sheet &sheet) {
               sheet.text(small, sheet.text(main, 4, at.figuredBaseline, QStringLiteral("V")),
                          at.middle, QStringLiteral("7"));
           });
    QTest::newRow("jazz left-aligned: 2 pixels in")
        << true << "C|maj" << true << SheetDrawing([=](Sheet &sheet) {
               sheet.text(main, 2, at.jazzBaseline, QStringLiteral("Cmaj"));
           });
    // The quality signs: large at normal size, small in the superscript,
    // K and J raised.
    const struct
    {
        const char *text;
        int glyph;
        bool superscript;
        // Pixels by which the sign is lifted above its line.
        int raise;
    } signs[] = {{"T", 56, false, 0}, {"K", 57, false, 2}, {"J", 58, false, 2},
                 {"!T", 44, true, 0}, {"!K", 45, true, 3}, {"!J", 46, true, 3}};
    for (const auto &sign : signs) {
        const int glyph = sign.glyph;
        // Smaller y is higher: "K" stands 2 pixels above the jazz baseline, "!K" 3 above the
        // superscript line.
        const int y = (sign.superscript ? at.superscript : at.jazzBaseline) - sign.raise;
        QTest::addRow("sign %s: glyph %d", sign.text, glyph)
            << true << QString::fromLatin1(sign.text) << false
            << SheetDrawing([=](Sheet &sheet) {
                   // The sign advances by its width and one pixel, and the renderer centres that
                   // advance and not the bare glyph.
                   sheet.sign(glyph, SheetLines::centred(notationGlyphRect(glyph).width() + 1), y);
               });
    }
}

void TestChordSymbolRenderer::drawnAsItsParts()
{
    QFETCH(bool, jazz);
    QFETCH(QString, text);
    QFETCH(bool, leftAligned);
    QFETCH(SheetDrawing, parts);
    Sheet sheet;
    parts(sheet);
    const QImage expected = sheet.image();
    const QImage drawn = rendered(jazz, text, leftAligned);
    // Something must have been painted. If a font failed on both sides, two blank pictures would
    // otherwise be equal and pass.
    QVERIFY(drawn != rendered(false, QString(), false));
    QCOMPARE(drawn, expected);
}

void TestChordSymbolRenderer::disabledTakesTheSkinGrey()
{
    // Red is passed on purpose: a disabled symbol has to ignore the colour it is given and match
    // one drawn enabled in the grey.
    const QImage drawn = rendered(false, QStringLiteral("bVII|6|4/V"), false, true, Qt::red);
    QCOMPARE(drawn, rendered(false, QStringLiteral("bVII|6|4/V"), false, false,
                             QColor(0xA0, 0xA0, 0xA0)));
    bool solid = false;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            // Smoothed edges blend grey with white and stay neutral, so equal red, green and blue
            // values hold for each pixel, and any trace of the red would show.
            QVERIFY2(pixel.red() == pixel.green() && pixel.green() == pixel.blue(),
                     qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel.name())));
            solid = solid || pixel == QColor(0xA0, 0xA0, 0xA0);
        }
    }
    // At least one pixel must carry the full grey, or a blank or too pale picture would pass the
    // loop.
    QVERIFY(solid);
}

// Every built-in chord symbol draws the quality of the chord's own notes.
void TestChordSymbolRenderer::seedChordSymbolsDrawTheirChords()
{
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QSqlQuery query(seed.database());
    QVERIFY(query.exec(QStringLiteral("SELECT C.CHORD_NAME, C.NOTES_MP, S.SYMBOL FROM C_CHORD C "
                                      "JOIN C_CHORD_SYMBOL S ON S.CHORD_NUM = C.CHORD_NUM")));
    int symbols = 0;
    while (query.next()) {
        ++symbols;
        const QString symbol = query.value(2).toString();
        const QString where = query.value(0).toString().trimmed() + QStringLiteral(": ") + symbol;
        const QSet<int> classes = pitchClassesAboveRoot(query.value(1).toString());
        // A tritone counts as a flat five just when there is no perfect fifth; beside a 7 it is an
        // added note such as a sharp eleventh.
        const bool flatFive = classes.contains(6) && !classes.contains(7);
        // Notes 60, 63, 66 and 70 give {0, 3, 6, 10}, half-diminished. With 69 on top, or with no
        // fourth note, the chord is diminished instead, which the next line tells by the missing
        // 10 and 11.
        const bool halfDiminished = classes.contains(3) && flatFive && classes.contains(10);
        const bool diminished = classes.contains(3) && flatFive && !classes.contains(10)
            && !classes.contains(11);
        const bool augmented = classes.contains(4) && classes.contains(8) && !classes.contains(7);
        const bool majorSeventh = classes.contains(11);
        const QualityReading reads(symbol);

        // On two bools <= means "implies": it fails just when the symbol claims a quality that the
        // notes lack. The checks after these four go the other way, from the notes to the symbol.
        QVERIFY2(reads.halfDiminished <= halfDiminished, qPrintable(where));
        QVERIFY2(reads.diminished <= diminished, qPrintable(where));
        QVERIFY2(reads.augmented <= augmented, qPrintable(where));
        QVERIFY2(reads.majorSeventh <= majorSeventh, qPrintable(where));
        // Two spellings are accepted, the half-diminished sign or a minor chord with a drawn flat
        // five.
        if (halfDiminished)
            QVERIFY2(reads.halfDiminished || reads.minorFlatFive, qPrintable(where));
        if (diminished)
            QVERIFY2(reads.diminished, qPrintable(where));
        // An augmented chord with a seventh is exempt, so {0, 4, 8} must say augmented while {0,
        // 4, 8, 10} may be written otherwise.
        if (augmented && !classes.contains(10) && !majorSeventh)
            QVERIFY2(reads.augmented, qPrintable(where));
        if (majorSeventh)
            QVERIFY2(reads.majorSeventh, qPrintable(where));
    }
    // A query without rows would skip all the checks above and pass.
    QVERIFY(symbols > 0);
}

// The Neapolitans of the progression palette draw a flat before II.
void TestChordSymbolRenderer::seedNeapolitansDrawAFlatTwo()
{
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QSqlQuery query(seed.database());
    QVERIFY(query.exec(QStringLiteral(
        "SELECT CHORD_NUM, CS_SYM_1_MAJ, CS_SYM_2_MAJ, CS_TXT_1_MAJ, CS_TXT_2_MAJ, CS_SYM_1_MIN, "
        "CS_SYM_2_MIN, CS_TXT_1_MIN, CS_TXT_2_MIN FROM C_CHOPRO_CHORD "
        "WHERE CHORD_NAME_BASE STARTING WITH 'Neapolitan'")));
    int texts = 0;
    while (query.next()) {
        // Column 0 is the chord number used in messages; 1 to 8 are the symbol and text columns,
        // four for major and four for minor.
        for (int column = 1; column <= 8; ++column) {
            ++texts;
            const QString text = query.value(column).toString();
            const QString where = query.value(0).toString() + QStringLiteral(": ") + text;
            QStringList parts = text.split(QLatin1Char('|'));
            // The part before the first "|" is the numeral and the rest are figures, so "bII|6"
            // gives "bII" and "6". Splitting yields at least one part even for an empty text, so
            // takeFirst has something to take.
            const QString numeral = parts.takeFirst();
            const QVector<Sign> signs =
                TChordSymbolRenderer::runSigns(numeral, TChordSymbolRenderer::runNumeral);
            // value() does not assert on an empty numeral as at() would; such a text then fails at
            // the check for "II" at the latest.
            QVERIFY2(signs.value(0) == TChordSymbolRenderer::signFlat, qPrintable(where));
            QVERIFY2(numeral.mid(1).startsWith(QLatin1String("II")), qPrintable(where));
            QVERIFY2(!signs.contains(TChordSymbolRenderer::signNatural), qPrintable(where));
            for (const QString &figure : qAsConst(parts)) {
                // Each figure is read under its own rules, because the same letter can be a sign
                // in a numeral and plain text in a figure.
                QVERIFY2(!TChordSymbolRenderer::runSigns(figure, TChordSymbolRenderer::runFigure)
                              .contains(TChordSymbolRenderer::signNatural),
                         qPrintable(where));
            }
        }
    }
    // Six chords with eight texts each make 48, so a missing or additional chord in the seed data
    // shows up here, as does a query that finds nothing.
    QCOMPARE(texts, 6 * 8);
}

KORVEL_TEST_MAIN(TestChordSymbolRenderer)
#include "tst_chordsymbolrenderer.moc"
