/*
 * Resets and queries the beams of a whole voice and hands its last event's ties on to the
 * following voice.
 */
#include "notation/model/notationvoice.h"

#include "notation/layout/notationeventlayout.h"
#include "notation/model/notationevent.h"

void TNotationVoice::clearBeams()
{
    for (int i = 0; i < count(); ++i) {
        TNotationEvent *item = event(i);
        item->clearBeamSide(TNotationEvent::LeftSide);
        item->clearBeamSide(TNotationEvent::RightSide);
    }
}

// Styles and neighbours stay, so a proposed beam that is still in place becomes an ordinary one
// instead of vanishing.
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
    // A null or empty next voice gives a null following event, and linkTies is still called.
    TNotationEvent *following = next && next->count() > 0 ? next->event(0) : nullptr;
    TNotationEventLayout(*event(count() - 1)).linkTies(following, breakX);
}
