#include "notation/model/notationvoice.h"

#include "notation/layout/canvas.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationeventlayout.h"
#include "notation/model/notationeventpainter.h"

namespace {

const QColor beamGrey(Qt::darkGray);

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

void TNotationVoice::drawBeams(TCanvas *canvas, int x, int y)
{
    for (int i = 0; i < count(); ++i) {
        TNotationEvent *item = event(i);
        for (int level = 0; level < TNotationEvent::beamLevels; ++level) {
            const TNotationEvent::Beam &left = item->beams[TNotationEvent::LeftSide][level];
            const TNotationEvent::Beam &right = item->beams[TNotationEvent::RightSide][level];
            if (left.style == TNotationEvent::BrokenBeam)
                TNotationEventPainter(*item).drawBeamStub(
                    canvas, x, y, level, false, beamColour(left.colour),
                    left.colour == TNotationEvent::DeletingBeam);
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

void TNotationVoice::clearBeams()
{
    for (int i = 0; i < count(); ++i) {
        TNotationEvent *item = event(i);
        item->clearBeamSide(TNotationEvent::LeftSide);
        item->clearBeamSide(TNotationEvent::RightSide);
    }
}

void TNotationVoice::clearBeamColours()
{
    for (int i = 0; i < count(); ++i) {
        for (auto &side : event(i)->beams) {
            for (TNotationEvent::Beam &beam : side)
                beam.colour = TNotationEvent::NormalBeam;
        }
    }
}

bool TNotationVoice::hasBeams() const
{
    for (int i = 0; i < count(); ++i) {
        if (event(i)->hasBeam(TNotationEvent::LeftSide)
            || event(i)->hasBeam(TNotationEvent::RightSide))
            return true;
    }
    return false;
}

void TNotationVoice::tieToNextVoice(TNotationVoice *next, int breakX)
{
    if (count() == 0)
        return;
    TNotationEvent *following = next && next->count() > 0 ? next->event(0) : nullptr;
    TNotationEventLayout(*event(count() - 1)).linkTies(following, breakX);
}
