/*
 * Keeps a label's look and content and turns them into something that can be measured and drawn.
 * updateExtent chooses the path: HTML goes into an owned text document, plain text into a
 * TNotationText with a registered style. draw tells the two apart only by whether a document
 * exists, so updateExtent has to run after a change or a copy and before drawing.
 */
#include "notation/model/notationlabel.h"

#include "core/base/boundedtextdocument.h"
#include "notation/geometry/canvas.h"
#include "notation/geometry/notationtextstyles.h"

namespace {

constexpr int labelBoldWeight = 75;
constexpr int labelNormalWeight = 50;
// QFont's medium weight is 57 and does not count as bold; a demi-bold 63 does, and font() then
// gives it back as 75.
constexpr int labelBoldThreshold = 57;

} // namespace

TNotationLabel::TNotationLabel(const TNotationLabel &other) { copyFields(other); }

TNotationLabel &TNotationLabel::operator=(const TNotationLabel &other)
{
    if (this != &other) {
        copyFields(other);
        // The old document still shows the previous content, so it is dropped until the next
        // measuring.
        releaseDocument();
    }
    return *this;
}

// A new field has to be added here too, or copies and assignments lose it.
void TNotationLabel::copyFields(const TNotationLabel &other)
{
    position = other.position;
    between = other.between;
    text = other.text;
    html = other.html;
    alignment = other.alignment;
    bold = other.bold;
    colour = other.colour;
    fontFamily = other.fontFamily;
    italic = other.italic;
    size = other.size;
    content = other.content;
    underline = other.underline;
}

QFont TNotationLabel::font() const
{
    QFont result(fontFamily, size, bold ? labelBoldWeight : labelNormalWeight, italic);
    result.setUnderline(underline);
    return result;
}

void TNotationLabel::setFont(const QFont &font)
{
    bold = font.weight() > labelBoldThreshold;
    fontFamily = font.family();
    // Oblique counts as italic as well, and font() returns it as italic.
    italic = font.style() != QFont::StyleNormal;
    size = font.pointSize();
    underline = font.underline();
}

int TNotationLabel::textStyle() const
{
    return registerUserTextStyle(font(), colour, alignment,
                                 position == Below ? TNotationVAlign::Top
                                                   : TNotationVAlign::Bottom);
}

void TNotationLabel::ensureDocument()
{
    if (!m_document)
        m_document.reset(new TBoundedTextDocument);
}

// The deleter uses deleteLater, so the document itself is destroyed later, by the event loop.
void TNotationLabel::releaseDocument() { m_document.reset(); }

int TNotationLabel::updateExtent()
{
    // Starting afresh discards x and y as well, so the label is placed after it is measured.
    text = TNotationText();
    text.textStyle = static_cast<int>(TNotationTextStyle::PartName);
    if (html) {
        ensureDocument();
        m_document->setHtml(TBoundedTextDocument::shownHtml(content));
        const QSizeF measured = m_document->size();
        const int w = static_cast<int>(measured.width());
        const int h = static_cast<int>(measured.height());
        alignToAnchor(w, h, TNotationHAlign::Center,
                      position == Below ? TNotationVAlign::Top : TNotationVAlign::Bottom, false,
                      text.rect, text.textDx, text.textDy);
        // These replace the offsets from alignToAnchor, so that draw puts the document at the left
        // and top of the aligned rectangle.
        text.textDx = text.rect.left;
        text.textDy = text.rect.top;
        return text.rect.width();
    }
    // A document left from an earlier HTML state would make draw ignore the plain text.
    releaseDocument();
    text.text = content;
    const int style = textStyle();
    // A negative result means no user style, and the PartName style set above stays in use.
    if (style >= 0)
        text.textStyle = style + static_cast<int>(TNotationTextStyle::FirstUser);
    notationTextExtent(text.text, text.textStyle, text.rect, text.textDx, text.textDy);
    text.rect.translate(text.x, text.y);
    return text.rect.width();
}

void TNotationLabel::draw(TCanvas *canvas, int x, int y) const
{
    if (!m_document) {
        canvas->drawLabel(x, y, text, Qt::black);
        return;
    }
    canvas->drawDocument(x + text.x + text.textDx, y + text.y + text.textDy, m_document.get());
}
