#include "drill/instruments/chordsymbolrenderer.h"

#include "notation/layout/notationfonts.h"
#include "notation/model/notationchordmeasure.h"

#include <QCoreApplication>
#include <QFont>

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
constexpr int accidentalScalePercent = 60;
constexpr int flatNarrowing = 2;
// Quality signs T, K and J, small and large.
constexpr int smallQualityGlyphs[] = {44, 45, 46};
constexpr int largeQualityGlyphs[] = {56, 57, 58};
constexpr int appliedGap = 4;
constexpr int jazzHeightPercent = 130;

const QString qualityLetters = QStringLiteral("TKJ");

// Faces indexed by run style, made on first use and kept for the process.
const std::array<QFont, faceCount> &faceTable()
{
    static const std::array<QFont, faceCount> faces = [] {
        initNotationFonts();
        const QString family = QStringLiteral("Lucida Grande");
        return std::array<QFont, faceCount>{
            QFont(family, mainPointSize), QFont(family, smallPointSize),
            QFont(family, mainPointSize), QFont(family, smallPointSize)};
    }();
    return faces;
}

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

int qualityGlyph(QChar c, int face)
{
    const int index = qualityLetters.indexOf(c);
    if (index < 0)
        return 0;
    return face == largeFace ? largeQualityGlyphs[index] : smallQualityGlyphs[index];
}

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

Q_COREAPP_STARTUP_FUNCTION(installChordSymbolRenderer)

TChordSymbolRenderer::TChordSymbolRenderer() : m_metrics(faceTable()[largeFace]) {}

void TChordSymbolRenderer::selectFont(int face)
{
    if (face == m_face)
        return;
    m_face = face;
    m_metrics = QFontMetrics(faceTable()[face]);
}

int TChordSymbolRenderer::tightHeight(const QString &text, int face)
{
    selectFont(face);
    return m_metrics.tightBoundingRect(text).height();
}

int TChordSymbolRenderer::runWidth(const QString &text, int style)
{
    // The superscript run begins in the large face; "!" toggles it.
    int face = style == runJazzSuperscript ? largeFace : style;
    bool superscript = false;
    int width = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('!')) {
            superscript = !superscript;
            face = style == runJazzSuperscript && superscript ? smallSuperscriptFace : largeFace;
            continue;
        }
        if (const int glyph = accidentalGlyph(c, face)) {
            const int w = notationGlyphRect(glyph).width();
            width += ((w + 1) * accidentalScalePercent + 50) / 100
                - (glyph == flatGlyph ? flatNarrowing : 0);
        } else if (const int glyph = qualityGlyph(c, face)) {
            width += notationGlyphRect(glyph).width() + 1;
        } else {
            selectFont(face);
            width += m_metrics.horizontalAdvance(c);
        }
    }
    return width;
}

QSize TChordSymbolRenderer::draw(bool jazz, const QString &text, bool disabled, const QRect &rect,
                                 bool leftAligned, const QColor &colour)
{
    // Drawing comes with the answer widgets; measuring needs neither the
    // colour nor the disabled look.
    Q_UNUSED(disabled)
    Q_UNUSED(colour)
    return jazz ? drawJazz(text, rect, leftAligned) : drawFigured(text, rect, leftAligned);
}

QSize TChordSymbolRenderer::drawFigured(const QString &text, const QRect &rect, bool leftAligned)
{
    Q_UNUSED(rect)
    Q_UNUSED(leftAligned)
    const int slash = text.indexOf(QLatin1Char('/'));
    const QString applied = slash >= 0 ? text.mid(slash + 1) : QString();
    QStringList parts = text.left(slash >= 0 ? slash : text.size()).split(QLatin1Char('|'));
    const QString numeral = parts.isEmpty() ? QString() : parts.takeFirst();
    QStringList &figures = parts;

    QString sign;
    if (!figures.isEmpty() && !figures.first().isEmpty()
        && (figures.first().at(0) == QLatin1Char('o') || figures.first().at(0) == QChar(0x00F8))) {
        sign = figures.first().left(1);
        figures.first().remove(0, 1);
        if (figures.first().isEmpty() && figures.size() == 1)
            figures.clear();
    }

    const int wN = runWidth(numeral, runNumeral);
    const int wQ = sign.isEmpty() ? 0 : runWidth(sign, runFigure);
    int wF = 0;
    for (const QString &figure : figures)
        wF = qMax(wF, runWidth(figure, runFigure));
    int total = wN + wQ + wF;
    if (!applied.isEmpty()) {
        const int wA = runWidth(applied, runNumeral);
        if (wA > 0)
            total += runWidth(QStringLiteral("/"), runNumeral) + wA + appliedGap;
    }

    const int hV = tightHeight(QStringLiteral("V"), largeFace);
    const int h7 = tightHeight(QStringLiteral("7"), smallSuperscriptFace);
    const int n = figures.size();
    const int height = n == 0 ? hV : n == 1 ? hV + h7 / 2 : (h7 + 1) * n;
    return QSize(total, height);
}

QSize TChordSymbolRenderer::drawJazz(const QString &text, const QRect &rect, bool leftAligned)
{
    Q_UNUSED(rect)
    Q_UNUSED(leftAligned)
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
    const int total = runWidth(root, runJazzMain) + runWidth(quality, runJazzSuperscript)
        + runWidth(suffix, runJazzMain);
    const int hM = tightHeight(QStringLiteral("M"), largeFace);
    const int hm = tightHeight(QStringLiteral("M"), smallSuperscriptFace);
    return QSize(total, hM * jazzHeightPercent / 100 + hm / 3);
}
