/*
 * Keeps the built-in and user text styles and measures texts in them. Each style holds the
 * requested font and a draw font rescaled so that its pixel size stays that of 96 DPI on the
 * desktop in use. initNotationTextStyles fixes that DPI, which the draw fonts and the measuring
 * device both read, so it should run before user styles are registered. Measuring then goes from
 * style number to format, to the text's size, and through alignToAnchor to a rectangle and drawing
 * offsets.
 */
#include "notation/geometry/notationtextstyles.h"

#include <QImage>

#include <memory>
#include <vector>

namespace {

constexpr qreal referenceDpi = 96.0;
constexpr int styleWeight = 75;
constexpr int firstUser = static_cast<int>(TNotationTextStyle::FirstUser);
const int measureBox = 9999;
// One inch is 0.0254 metres, so dividing a DPI by this gives dots per metre: 96 / 0.0254 rounds to
// 3780.
constexpr qreal inchesPerMetre = 0.0254;

std::vector<TNotationTextFormat> &builtInStyles()
{
    static std::vector<TNotationTextFormat> styles;
    return styles;
}

// Held by pointer so that formats handed out by notationTextStyle stay in place when a later
// registration makes the vector grow.
std::vector<std::unique_ptr<TNotationTextFormat>> &userStyles()
{
    static std::vector<std::unique_ptr<TNotationTextFormat>> styles;
    return styles;
}

qreal &textScaleDpi()
{
    static qreal dpi = referenceDpi;
    return dpi;
}

// A device of the desktop's logical DPI to measure on: a font measured
// without one takes the application's default DPI, which need not be the
// DPI of the widgets the score is drawn on.
const QImage &measureDevice()
{
    static QImage device;
    static qreal deviceDpi = 0;
    // The image is rebuilt only when the DPI has changed since the last call. One pixel is enough,
    // as only its resolution affects the metrics.
    if (device.isNull() || deviceDpi != textScaleDpi()) {
        deviceDpi = textScaleDpi();
        device = QImage(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(deviceDpi / inchesPerMetre);
        device.setDotsPerMeterX(dotsPerMetre);
        device.setDotsPerMeterY(dotsPerMetre);
    }
    return device;
}

TNotationTextFormat makeStyle(const QString &family, int points, bool italic,
                              TNotationHAlign hAlign, TNotationVAlign vAlign, int textFlags,
                              bool tight)
{
    TNotationTextFormat style;
    style.font = QFont(family, points, styleWeight, italic);
    style.hAlign = hAlign;
    style.vAlign = vAlign;
    style.textFlags = textFlags;
    style.tight = tight;
    style.drawFont = notationDrawFont(style.font, textScaleDpi());
    return style;
}

} // namespace

QFontMetrics TNotationTextFormat::metrics() const
{
    return QFontMetrics(drawFont, &measureDevice());
}

// Shrinks the point size by as much as the device enlarges it. At 120 DPI the factor is 0.8, so 14
// points become 11.2, and both 11.2 * 120 / 72 and 14 * 96 / 72 give about 18.7 pixels. A DPI of
// zero or less leaves the font unchanged. The font must be sized in points.
QFont notationDrawFont(const QFont &font, qreal logicalDpiY)
{
    QFont scaled = font;
    const qreal factor = logicalDpiY > 0 ? referenceDpi / logicalDpiY : 1.0;
    if (factor != 1.0)
        scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

void initNotationTextStyles(qreal logicalDpiY)
{
    std::vector<TNotationTextFormat> &styles = builtInStyles();
    // Only the first call has an effect; a later one with another DPI changes nothing, so existing
    // draw fonts and the measuring device keep agreeing.
    if (!styles.empty())
        return;
    // Widgets resolve point sizes at a whole-number DPI.
    textScaleDpi() = qRound(logicalDpiY);
    const QString serif = QStringLiteral("Times New Roman");
    const QString sans = QStringLiteral("Arial");
    using H = TNotationHAlign;
    using V = TNotationVAlign;
    // The position in this list is the style's number, so the seven entries must follow the order
    // of TNotationTextStyle from ClefOctaveTop to TupletStem.
    styles.push_back(makeStyle(serif, 14, true, H::Center, V::Bottom, Qt::AlignLeft, true));
    styles.push_back(makeStyle(serif, 14, true, H::Center, V::Top, Qt::AlignLeft, true));
    styles.push_back(makeStyle(serif, 14, false, H::Right, V::Middle, Qt::AlignRight, false));
    styles.push_back(makeStyle(sans, 10, false, H::Right, V::Middle, Qt::AlignRight, false));
    styles.push_back(makeStyle(serif, 14, true, H::Center, V::Bottom, Qt::AlignLeft, true));
    styles.push_back(makeStyle(serif, 14, true, H::Center, V::Top, Qt::AlignLeft, true));
    styles.push_back(makeStyle(serif, 14, true, H::Left, V::Top, Qt::AlignLeft, true));
}

const TNotationTextFormat *notationTextStyle(int style)
{
    const std::vector<TNotationTextFormat> &styles = builtInStyles();
    if (style >= 0 && style < static_cast<int>(styles.size()))
        return &styles[style];
    // Style 102 is the third user style, at index 2. Numbers from 7 to 99 and indices not
    // registered give null, which callers must check.
    const int user = style - firstUser;
    if (user >= 0 && user < static_cast<int>(userStyles().size()))
        return userStyles()[user].get();
    return nullptr;
}

// Returns the index n, not the style number; notationTextStyle finds the style under FirstUser +
// n. An equal style already registered is reused, so repeated registration does not grow the list.
// Alignment to the centre and the loose measure are the same for all user styles and need no
// comparison.
int registerUserTextStyle(const QFont &font, const QColor &colour, int textFlags,
                          TNotationVAlign vAlign)
{
    std::vector<std::unique_ptr<TNotationTextFormat>> &styles = userStyles();
    for (int i = 0; i < static_cast<int>(styles.size()); ++i) {
        const TNotationTextFormat &style = *styles[i];
        if (style.colour == colour && style.vAlign == vAlign && style.textFlags == textFlags
            && style.font == font)
            return i;
    }
    auto style = std::make_unique<TNotationTextFormat>();
    style->font = font;
    style->colour = colour;
    style->hAlign = TNotationHAlign::Center;
    style->vAlign = vAlign;
    style->textFlags = textFlags;
    style->tight = false;
    style->drawFont = notationDrawFont(font, textScaleDpi());
    styles.push_back(std::move(style));
    return static_cast<int>(styles.size()) - 1;
}

// Frees the formats, so pointers to user styles end here, and indices are handed out from 0 again.
void clearUserTextStyles() { userStyles().clear(); }

// Places a box of the given size around an anchor at (0, 0) and reports where drawing starts
// relative to it. Halves are rounded once and the rest taken by subtraction, so odd sizes are
// kept: a centred width of 7 runs from -3 to 4.
void alignToAnchor(int width, int height, TNotationHAlign hAlign, TNotationVAlign vAlign,
                   bool baseline, TNotationRect &rect, int &dx, int &dy)
{
    switch (hAlign) {
    case TNotationHAlign::Left:
        rect.left = 0;
        rect.right = width;
        dx = 0;
        break;
    case TNotationHAlign::Center:
        rect.left = -(width / 2);
        rect.right = width - width / 2;
        dx = -(width / 2);
        break;
    case TNotationHAlign::Right:
        rect.left = -width;
        rect.right = 0;
        dx = -width;
        break;
    }
    switch (vAlign) {
    case TNotationVAlign::Top:
        rect.top = 0;
        rect.bottom = height;
        break;
    case TNotationVAlign::Middle:
        rect.top = -(height / 2);
        rect.bottom = height - height / 2;
        break;
    case TNotationVAlign::Bottom:
        rect.top = -height;
        rect.bottom = 0;
        break;
    }
    // Text drawn from its baseline starts at the bottom of the box, other text at its top. With
    // height 10 and Bottom alignment, dy is 0 for the former and -10 for the latter.
    dy = baseline ? rect.bottom : rect.top;
}

void notationTextExtent(const QString &text, int style, TNotationRect &rect, int &dx, int &dy)
{
    // The outputs are reset first, so an unknown style yields an empty rectangle and zero offsets
    // instead of the caller's old values.
    rect = TNotationRect();
    dx = 0;
    dy = 0;
    const TNotationTextFormat *format = notationTextStyle(style);
    if (!format)
        return;
    const QFontMetrics metrics = format->metrics();
    // Tight styles use the extent of the inked shapes. The others are laid out as a block, where
    // line breaks in the text count, in a box so large that it does not confine ordinary labels.
    // Only width and height are used from either result.
    const QRect measured = format->tight
        ? metrics.tightBoundingRect(text)
        : metrics.boundingRect(QRect(0, 0, measureBox, measureBox), Qt::AlignLeft | Qt::AlignTop,
                               text);
    alignToAnchor(measured.width(), measured.height(), format->hAlign, format->vAlign,
                  format->tight, rect, dx, dy);
}
