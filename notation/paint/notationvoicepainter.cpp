/*
 * Turns the beam records of a voice's events into strokes. For each event and beam level it looks
 * at the left and right side and hands the drawing to a TNotationEventPainter for that event, with
 * the colour and the deleting flag taken from the side being drawn.
 */
#include "notation/paint/notationvoicepainter.h"

#include "notation/geometry/canvas.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationvoice.h"
#include "notation/paint/notationeventpainter.h"

namespace {

const QColor beamGrey(Qt::darkGray);

// Values without a case of their own come out black, so an ordinary beam needs no entry here.
QColor beamColour(int colour)
{
    switch (colour) {
    case TNotationEvent::PromptBeam:
    case TNotationEvent::DeletingBeam: return beamGrey;
    case TNotationEvent::HighlightBeam: return Qt::red;
    default: return Qt::black;
    }
}

} // namespace

void TNotationVoicePainter::drawBeams(TCanvas *canvas, int x, int y) const
{
    for (int i = 0; i < m_voice.count(); ++i) {
        const TNotationEvent *item = m_voice.event(i);
        for (int level = 0; level < TNotationEvent::beamLevels; ++level) {
            const TNotationEvent::Beam &left = item->beams[TNotationEvent::LeftSide][level];
            const TNotationEvent::Beam &right = item->beams[TNotationEvent::RightSide][level];
            if (left.style == TNotationEvent::BrokenBeam)
                TNotationEventPainter(*item).drawBeamStub(
                    canvas, x, y, level, false, beamColour(left.colour),
                    left.colour == TNotationEvent::DeletingBeam);
            // A full beam is drawn from its left end only; a left side marked FullBeam is passed
            // over, so the segment between two events is painted once.
            if (right.style == TNotationEvent::FullBeam && right.neighbour)
                TNotationEventPainter(*item).drawBeamSegment(
                    canvas, x, y, level, right.neighbour, beamColour(right.colour),
                    right.colour == TNotationEvent::DeletingBeam);
            if (right.style == TNotationEvent::BrokenBeam)
                TNotationEventPainter(*item).drawBeamStub(
                    canvas, x, y, level, true, beamColour(right.colour),
                    right.colour == TNotationEvent::DeletingBeam);
        }
    }
}
