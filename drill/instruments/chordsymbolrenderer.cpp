/*
 * Measures and draws chord symbols written as plain text, where "|" separates the parts, "!" flips
 * the superscript and certain letters stand for music signs. draw() picks the figured or the jazz
 * layout; either one splits the text into runs, measures them with runWidth() and, if there is a
 * painter, draws them with drawRun(). Those two methods walk the characters through the same
 * branches and must advance by the same amounts, or centring and spacing go wrong. m_face
 * remembers the font last selected and must be set to -1 whenever the painter's font changes by
 * another way. At application start a measuring function without a painter is handed to the
 * notation code.
 */
#include "drill/instruments/chordsymbolrenderer.h"

#include "core/skincolours.h"
#include "notation/geometry/notationfonts.h"
#include "notation/model/notationchordmeasure.h"
#include "notation/view/canvasqt.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QStringList>
#include <QVector>

#include <array>

namespace {

constexpr int faceCount = 4;
constexpr int mainPointSize = 14;
constexpr int smallPointSize = 11;
// The first 14-point face: quality signs are drawn large only in it.
constexpr int largeFace = 0;
// The face of figures, in which the letter b stays a letter.
constexpr int figureFace = 3;
constexpr int smallSuperscriptFace = 1;

constexpr int flatGlyph = 2;
constexpr int naturalGlyph = 3;
constexpr int sharpGlyph = 4;
// Widths are computed from this percentage but the glyphs are drawn with accidentalScaleX, so the
// two must be changed together.
constexpr int accidentalScalePercent = 60;
constexpr double accidentalScaleX = 0.6;
constexpr double accidentalScaleY = 0.5;
// Accidentals hang below the baseline, further in a superscript.
constexpr int accidentalDrop = 1;
constexpr int superscriptAccidentalDrop = 3;
constexpr int flatNarrowing = 2;
// Quality signs T, K and J, small and large, and how far each is raised.
constexpr int smallQualityGlyphs[] = {44, 45, 46};
constexpr int largeQualityGlyphs[] = {56, 57, 58};
constexpr int smallQualityRaise[] = {0, 3, 3};
constexpr int largeQualityRaise[] = {0, 2, 2};
// Covers both gaps around the slash in the total width: the 2 before it and the appliedSlashGap of
// 2 after it.
constexpr int appliedGap = 4;
constexpr int appliedSlashGap = 2;
constexpr int figuredLeftMargin = 4;
constexpr int jazzLeftMargin = 2;
constexpr int jazzHeightPercent = 130;

const char chordDisabledColour[] = "Progression_Disabled";
const char chordPreferredFamily[] = "Lucida Grande";
// Where the preferred face is missing (everywhere but the Mac).
const char chordFallbackFamily[] = "DejaVu Sans";

// The major-seventh, diminished and half-diminished signs, in the order of
// TChordSymbolRenderer::Sign.
const QString qualityLetters = QStringLiteral("TKJ");

// Faces indexed by run style with their metrics, and the heights of the
// letters that place a symbol, made on first use and kept for the process.
struct ChordFaceTable
{
    // Faces 0 and 2 are the same large font, 1 and 3 the same small one. The indices still differ
    // in effect, because the choice of signs tests the index and not the size.
    std::array<QFont, faceCount> fonts;
    std::array<QFontMetrics, faceCount> metrics;
    // Tight heights of "V" and "M" in the large face, "7" and "M" in the
    // small one.
    int heightV;
    int heightM;
    int height7;
    int heightSmallM;
};

ChordFaceTable makeChordFaceTable()
{
    initNotationFonts();
    const QString preferred = QString::fromLatin1(chordPreferredFamily);
    const QString family = QFontDatabase().families().contains(preferred)
        ? preferred
        : QString::fromLatin1(chordFallbackFamily);
    const QFont large(family, mainPointSize);
    const QFont small(family, smallPointSize);
    const QFontMetrics largeMetrics(large);
    const QFontMetrics smallMetrics(small);
    return ChordFaceTable{{large, small, large, small},
                          {largeMetrics, smallMetrics, largeMetrics, smallMetrics},
                          largeMetrics.tightBoundingRect(QStringLiteral("V")).height(),
                          largeMetrics.tightBoundingRect(QStringLiteral("M")).height(),
                          smallMetrics.tightBoundingRect(QStringLiteral("7")).height(),
                          smallMetrics.tightBoundingRect(QStringLiteral("M")).height()};
}

// Made on the first call and not during static initialisation, since Qt's font database and
// metrics need the application object.
const ChordFaceTable &faceTable()
{
    static const ChordFaceTable table = makeChordFaceTable();
    return table;
}

// Returns 0 for a character that is no accidental, which callers use as "false". A "b" is a flat
// in faces 0 to 2 but a plain letter in face 3; "#" and "N" are signs in every face.
int accidentalGlyph(QChar c, int face)
{
    if (c == QLatin1Char('#'))
        return sharpGlyph;
    if (c == QLatin1Char('N'))
        return naturalGlyph;
    if (c == QLatin1Char('b') && face != figureFace)
        return flatGlyph;
    return 0;
}

// Gives -1 for other characters. Callers must test for >= 0, because "T" has index 0.
int qualityIndex(QChar c) { return qualityLetters.indexOf(c); }

// Large signs go with face 0 alone; face 2 has the large font but takes the small signs. The index
// must come from qualityIndex() and be 0 to 2, as it is not checked.
int qualityGlyph(int index, int face)
{
    return face == largeFace ? largeQualityGlyphs[index] : smallQualityGlyphs[index];
}

int qualityRaise(int index, int face)
{
    return face == largeFace ? largeQualityRaise[index] : smallQualityRaise[index];
}

// Scales the width plus one to 60 percent, rounded to the nearest integer. A glyph 9 wide gives
// (10 * 60 + 50) / 100 = 6, and a flat of that width 4, which draws the next character closer.
int accidentalAdvance(int glyph)
{
    const int w = notationGlyphRect(glyph).width();
    return ((w + 1) * accidentalScalePercent + 50) / 100 - (glyph == flatGlyph ? flatNarrowing : 0);
}

// The walk over a run: the face and the superscript toggle that "!" flips.
struct ChordRunState
{
    // Apart from the jazz superscript, which starts in the large face, the style number serves as
    // the face index. A new style therefore needs a face of the same number or a case here.
    explicit ChordRunState(int style)
        : style(style), face(style == TChordSymbolRenderer::runJazzSuperscript ? largeFace : style)
    {
    }

    // In the jazz superscript style the face alternates between small and large. In other styles
    // it becomes the large face at the first "!" and stays so for the rest of the run.
    void toggle()
    {
        superscript = !superscript;
        face = style == TChordSymbolRenderer::runJazzSuperscript && superscript
            ? smallSuperscriptFace
            : largeFace;
    }

    // The jazz quality alone draws its superscript raised.
    bool raised() const
    {
        return style == TChordSymbolRenderer::runJazzSuperscript && superscript;
    }

    int style;
    int face;
    bool superscript = false;
};

// A renderer without a painter only measures, and that path reads neither the rectangle, the
// alignment nor the colour, so empty values will do.
int measureWithRenderer(const QString &text, bool jazz)
{
    TChordSymbolRenderer renderer;
    return renderer.draw(jazz, text, false, QRect(), false, QColor()).width();
}

void installChordSymbolRenderer()
{
    installChordSymbolMeasure(measureWithRenderer);
}

} // namespace

// Runs when the application object is constructed. It only registers the function; the fonts are
// loaded at the first measurement.
Q_COREAPP_STARTUP_FUNCTION(installChordSymbolRenderer)

TChordSymbolRenderer::TChordSymbolRenderer() : m_metrics(faceTable().metrics[largeFace]) {}

// m_painter is taken from m_ownPainter, so m_ownPainter has to be declared first in the class:
// members are initialised in declaration order.
TChordSymbolRenderer::TChordSymbolRenderer(QPaintDevice *device)
    : m_ownPainter(std::make_unique<QPainter>(device)), m_painter(m_ownPainter.get()),
      m_metrics(faceTable().metrics[largeFace])
{
}

TChordSymbolRenderer::TChordSymbolRenderer(QPainter *painter)
    : m_painter(painter), m_metrics(faceTable().metrics[largeFace])
{
}

// Only a painter made here is ended; one passed in by the caller stays active.
TChordSymbolRenderer::~TChordSymbolRenderer()
{
    if (m_ownPainter && m_ownPainter->isActive())
        m_ownPainter->end();
}

// An index out of range throws here, from std::array::at, whereas selectFont() ignores it.
QFont TChordSymbolRenderer::face(int index)
{
    return faceTable().fonts.at(static_cast<std::size_t>(index));
}

// With a painter the metrics come from it, so widths fit the device being drawn on; without one
// the table's metrics serve. The early return relies on m_face matching the painter's real font.
void TChordSymbolRenderer::selectFont(int face)
{
    if (face == m_face || face < 0 || face >= faceCount)
        return;
    m_face = face;
    const auto index = static_cast<std::size_t>(face);
    if (m_painter) {
        m_painter->setFont(faceTable().fonts[index]);
        m_metrics = m_painter->fontMetrics();
    } else {
        m_metrics = faceTable().metrics[index];
    }
}

// "!" takes no width. With a painter this also changes the painter's font, so measuring is not
// free of side effects; draw() brackets it with save and restore.
int TChordSymbolRenderer::runWidth(const QString &text, int style)
{
    ChordRunState state(style);
    int width = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('!')) {
            state.toggle();
        } else if (const int glyph = accidentalGlyph(c, state.face)) {
            width += accidentalAdvance(glyph);
        } else if (const int quality = qualityIndex(c); quality >= 0) {
            width += notationGlyphRect(qualityGlyph(quality, state.face)).width() + 1;
        } else {
            selectFont(state.face);
            width += m_metrics.horizontalAdvance(c);
        }
    }
    return width;
}

// "!" adds no entry, so the list can be shorter than the text: "T!7" in the jazz superscript style
// gives the major-seventh sign and one text entry.
QVector<TChordSymbolRenderer::Sign> TChordSymbolRenderer::runSigns(const QString &text, int style)
{
    ChordRunState state(style);
    QVector<Sign> signs;
    for (const QChar c : text) {
        if (c == QLatin1Char('!')) {
            state.toggle();
        } else if (const int glyph = accidentalGlyph(c, state.face)) {
            signs.append(glyph == flatGlyph      ? signFlat
                         : glyph == naturalGlyph ? signNatural
                                                 : signSharp);
        } else if (const int quality = qualityIndex(c); quality >= 0) {
            // Relies on the three quality signs following each other in the enum in the order of
            // the letters T, K, J.
            signs.append(Sign(signMajorSeventh + quality));
        } else {
            signs.append(signText);
        }
    }
    return signs;
}

void TChordSymbolRenderer::drawRun(const QString &text, int style, int x, int baseline,
                                   int superscriptBaseline)
{
    if (!m_painter)
        return;
    // Taken once at the start, because drawing a quality sign replaces the pen.
    const QColor colour = m_painter->pen().color();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    TCanvasQt canvas(m_painter);
    ChordRunState state(style);
    int y = baseline;
    for (const QChar c : text) {
        if (c == QLatin1Char('!')) {
            state.toggle();
            // Only the jazz superscript style moves to the other baseline. The figured layout
            // passes the same value for both.
            y = state.raised() ? superscriptBaseline : baseline;
        } else if (const int glyph = accidentalGlyph(c, state.face)) {
            const TNotationRect box = notationGlyphRect(glyph);
            m_painter->save();
            m_painter->translate(x, y + (state.superscript ? superscriptAccidentalDrop
                                                           : accidentalDrop));
            // The transforms reach the glyph in reverse order: its box is moved to the origin by
            // its left bottom corner, scaled there, and then placed at the pen position. Scaling
            // before that shift would displace it.
            m_painter->scale(accidentalScaleX, accidentalScaleY);
            m_painter->translate(-box.left, -box.bottom);
            canvas.drawGlyph(0, 0, glyph, colour);
            m_painter->restore();
            x += accidentalAdvance(glyph);
            // The restore brought back the painter's font, which need not be
            // the face last selected.
            m_face = -1;
        } else if (const int quality = qualityIndex(c); quality >= 0) {
            const int sign = qualityGlyph(quality, state.face);
            const TNotationRect box = notationGlyphRect(sign);
            canvas.drawGlyph(x - box.left, y - qualityRaise(quality, state.face), sign, colour);
            // The canvas set the music font and the pen.
            m_face = -1;
            m_painter->setPen(colour);
            x += box.width() + 1;
        } else {
            selectFont(state.face);
            const QString character(c);
            m_painter->drawText(x, y, character);
            // The minus is drawn a second time one unit lower to make it thicker; it still
            // advances only once.
            if (c == QLatin1Char('-'))
                m_painter->drawText(x, y + 1, character);
            x += m_metrics.horizontalAdvance(c);
        }
    }
}

QSize TChordSymbolRenderer::draw(bool jazz, const QString &text, bool disabled, const QRect &rect,
                                 bool leftAligned, const QColor &colour)
{
    if (!m_painter)
        return jazz ? drawJazz(text, rect, leftAligned) : drawFigured(text, rect, leftAligned);
    m_painter->save();
    m_painter->setPen(disabled ? skinColour(QString::fromLatin1(chordDisabledColour)) : colour);
    // The layouts count from 0,0 and use only the rectangle's width and height, so its corner is
    // applied here.
    m_painter->translate(rect.topLeft());
    const QSize size =
        jazz ? drawJazz(text, rect, leftAligned) : drawFigured(text, rect, leftAligned);
    m_painter->restore();
    // The restore brought back the caller's font, so the next selectFont() must not take its early
    // return.
    m_face = -1;
    return size;
}

// Reads numeral, then figures after "|", then an applied chord after the first "/". "V|6|5/V"
// gives the numeral V, the figures 6 and 5 and the applied chord V.
QSize TChordSymbolRenderer::drawFigured(const QString &text, const QRect &rect, bool leftAligned)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    const QString applied = slash >= 0 ? text.mid(slash + 1) : QString();
    QStringList figures = text.left(slash >= 0 ? slash : text.size()).split(QLatin1Char('|'));
    const QString numeral = figures.isEmpty() ? QString() : figures.takeFirst();

    QString sign;
    // A leading "o" or "ø" of the first figure is set apart, so that it stands at mid-height
    // before the stack: "vii|o6|5" gives the sign "o" and the figures 6 and 5.
    if (!figures.isEmpty() && !figures.first().isEmpty()
        && (figures.first().at(0) == QLatin1Char('o') || figures.first().at(0) == QChar(0x00F8))) {
        sign = figures.first().left(1);
        figures.first().remove(0, 1);
        // A sign alone leaves no figures, so "vii|o" is as high as a bare numeral. In "vii|o|5"
        // the emptied first figure is kept and holds the upper row, so that 5 stays in the second.
        if (figures.first().isEmpty() && figures.size() == 1)
            figures.clear();
    }

    const int wN = runWidth(numeral, runNumeral);
    const int wQ = sign.isEmpty() ? 0 : runWidth(sign, runFigure);
    int wF = 0;
    for (const QString &figure : qAsConst(figures))
        wF = qMax(wF, runWidth(figure, runFigure));
    int total = wN + wQ + wF;
    const QString slashText = QStringLiteral("/");
    const int wA = applied.isEmpty() ? 0 : runWidth(applied, runNumeral);
    if (wA > 0)
        total += runWidth(slashText, runNumeral) + wA + appliedGap;

    const int hV = faceTable().heightV;
    const int h7 = faceTable().height7;
    const int n = figures.size();
    // With a V 10 high and a 7 of 8, the height is 10 without figures, 14 with one, 18 with two
    // and 27 with three.
    const int height = n == 0 ? hV : n == 1 ? hV + h7 / 2 : (h7 + 1) * n;

    if (m_painter) {
        int x = leftAligned ? figuredLeftMargin : (rect.width() - total) / 2;
        // Centres the height of the V: in a rectangle 32 high, a V of 10 has its baseline at 21
        // and its top at 11.
        const int baseline = (hV + rect.height()) / 2;
        const int middle = rect.height() / 2;
        drawRun(numeral, runNumeral, x, baseline, baseline);
        x += wN;
        drawRun(sign, runFigure, x, middle, middle);
        x += wQ;
        // Baselines of the figures, for one to three of them; a longer list gets no rows and is
        // not drawn. With a height of 32 and a 7 of 8, two figures stand at 16 and 25, three at
        // 11, 20 and 29.
        QVector<int> rows;
        if (n == 1) {
            rows = {middle};
        } else if (n == 2) {
            rows = {middle, middle + h7 + 1};
        } else if (n == 3) {
            const int m = middle + h7 / 2;
            rows = {m - h7 - 1, m, m + h7 + 1};
        }
        for (int i = 0; i < rows.size(); ++i)
            drawRun(figures.at(i), runFigure, x, rows.at(i), rows.at(i));
        if (!applied.isEmpty()) {
            const int xs = n > 0 ? x + wF + 2 : x + 2;
            drawRun(slashText, runNumeral, xs, baseline, baseline);
            drawRun(applied, runNumeral, xs + runWidth(slashText, runNumeral) + appliedSlashGap,
                    baseline, baseline);
        }
    }
    return QSize(total, height);
}

// Reads root, quality and suffix between the first two bars. "C|T|/G" gives the root C, the
// quality T and the suffix "/G", as the slash has no meaning of its own here. A text without a bar
// is all quality, with an empty root.
QSize TChordSymbolRenderer::drawJazz(const QString &text, const QRect &rect, bool leftAligned)
{
    QString root;
    QString quality = text;
    QString suffix;
    const int bar = text.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        root = text.left(bar);
        quality = text.mid(bar + 1);
        const int second = quality.indexOf(QLatin1Char('|'));
        if (second >= 0) {
            suffix = quality.mid(second + 1);
            quality.truncate(second);
        }
    }
    const int wR = runWidth(root, runJazzMain);
    const int wQ = runWidth(quality, runJazzSuperscript);
    const int total = wR + wQ + runWidth(suffix, runJazzMain);
    const int hM = faceTable().heightM;
    const int hm = faceTable().heightSmallM;

    if (m_painter) {
        const int x = leftAligned ? jazzLeftMargin : (rect.width() - total) / 2;
        const int top = (rect.height() - hM) / 2;
        const int baseline = top + hM;
        // Sets the small letters near the top of the large ones. With a large M of 10 and a small
        // one of 8 in a height of 32, top is 11, the baseline 21 and the superscript baseline 11 +
        // 8 - 2 = 17.
        const int superscriptBaseline = top + hm - hm / 3;
        drawRun(root, runJazzMain, x, baseline, superscriptBaseline);
        drawRun(quality, runJazzSuperscript, x + wR, baseline, superscriptBaseline);
        drawRun(suffix, runJazzMain, x + wR + wQ, baseline, superscriptBaseline);
    }
    // Leaves room beyond the M itself: with the same letter heights this gives 13 + 2 = 15.
    return QSize(total, hM * jazzHeightPercent / 100 + hm / 3);
}
