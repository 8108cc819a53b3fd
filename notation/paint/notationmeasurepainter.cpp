/*
 * Paints a measure in layers, each over the one before, so the order of the calls in draw decides
 * what stays visible. After the measure's own background the origin moves to the measure's
 * position, and the divisions, voices and children are all drawn from there. The colour of the
 * whole-bar rest is worked out separately, from the wrong mark and the highlight.
 */
#include "notation/paint/notationmeasurepainter.h"

#include "core/skincolours.h"
#include "notation/geometry/canvas.h"
#include "notation/model/notationmeasure.h"
#include "notation/paint/notationvoicepainter.h"

namespace {

constexpr int measureStaffSpace = 10;
// The whole-bar rest: a block hanging from the second line, or sitting
// under a single line.
constexpr int barRestLeft = 5;
constexpr int barRestRight = 6;

} // namespace

// A wrong measure keeps its wrong colour whatever the highlight says. Otherwise the highlight mode
// decides whether measures with or without a highlight turn teal.
QColor TNotationMeasurePainter::barRestColour() const
{
    if (m_measure.wrong)
        return m_measure.wrongColour;
    const bool marked =
        (m_measure.highlightMode == TNotationMeasure::MarkUnselected && !m_measure.hasHighlight())
        || (m_measure.highlightMode == TNotationMeasure::MarkSelected && m_measure.hasHighlight());
    return marked ? skinColour(QStringLiteral("teal")) : m_measure.currentColour;
}

void TNotationMeasurePainter::draw(TCanvas *canvas, int x, int y)
{
    m_measure.TNotationSymbol::draw(canvas, x, y);
    x += m_measure.position.x;
    y += m_measure.position.y;
    // Only the backgrounds here: the divisions are children and draw below.
    m_measure.eventDivisions.TNotationSymbol::draw(canvas, x, y);
    for (int i = 0; i < m_measure.eventDivisions.count(); ++i)
        m_measure.eventDivisions.division(i)->TNotationSymbol::draw(canvas, x, y);
    if (m_measure.staffLines > 0 && m_measure.width > 0) {
        if (m_measure.staffLines == 1) {
            canvas->drawLine(x - 1, y, x + m_measure.width - 1, y, 1, m_measure.currentColour);
        } else if (m_measure.staffLines == 5) {
            // y is the middle line, so the five lines lie at -20, -10, 0, 10 and 20 from it.
            for (int line = -2; line <= 2; ++line)
                canvas->drawLine(x - 1, y + line * measureStaffSpace, x + m_measure.width - 1,
                                 y + line * measureStaffSpace, 1, m_measure.currentColour);
        }
    }
    m_measure.eventDivisions.drawLedgerLines(canvas, x, y);
    // Beams come before the children, so the symbols of the measure lie over them.
    for (int v = 0; v < m_measure.voiceCount(); ++v)
        TNotationVoicePainter(*m_measure.voiceAt(v)).drawBeams(canvas, x, y);
    m_measure.drawChildren(canvas, x, y);
    if (m_measure.barRestDrawn && m_measure.barRestX > 0) {
        // On five lines the block fills y - 10 to y - 5; on a single line it fills y + 1 to y + 5,
        // leaving the line itself free.
        const int top = m_measure.isSingleLine() ? y + 1 : y - 2 * barRestLeft;
        const int bottom = m_measure.isSingleLine() ? y + barRestLeft : y - barRestLeft;
        canvas->fillRect(x + m_measure.barRestX - barRestLeft, top, barRestLeft + barRestRight,
                         bottom - top, barRestColour());
    }
}
