/*
 * Lets the mouse draw and erase beams between the two events on either side of it. Hovering writes
 * the proposal straight into the events' own beam arrays, told apart by the prompt and deleting
 * colours, while the prompt keeps the saved sides. Applying turns those colours into the result,
 * so it relies on a hover that has registered the neighbours. A full beam is held as two halves,
 * one per event, and both must change together.
 */
#include "notation/model/notationevent.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"

namespace {

// Pixels from the stem tip toward the notes that select one beam level.
constexpr int levelBand = 6;
// Pixels beside a stem within which a click makes a stub.
constexpr int stubReach = 9;
constexpr int wholeCode = 1;
constexpr int breveCode = 5;
// applyBeamEdit counts from the first to the second, so they must stay consecutive and in this
// order.
constexpr int leftNeighbour = 0;
constexpr int rightNeighbour = 1;

int eventX(const TNotationEvent *item)
{
    return item->position.x + (item->division ? item->division->position.x : 0);
}

// Takes null and answers false for it. Whole notes and breves are left out because they have no
// stem to carry a beam.
bool takesPartHard(const TNotationEvent *item)
{
    return item && !item->isEmptyOrRest() && item->duration != wholeCode
        && item->duration != breveCode;
}

void stemTip(const TNotationEvent *item, int &x, int &y) { item->beamAnchor(0, 0, 0, x, y); }

// A stub on one side at the level, or the removal of the stub there; a full
// beam there is shown for removal on both events it joins.
void proposeStub(TNotationEvent *item, int side, int level, TNotationEvent *other)
{
    TNotationEvent::Beam &beam = item->beams[side][level];
    if (beam.style == TNotationEvent::BrokenBeam) {
        beam.colour = TNotationEvent::DeletingBeam;
        return;
    }
    // The other half is marked before the assignment below wipes this one's neighbour; otherwise
    // it would go on pointing at an event that now has only a stub.
    if (beam.style == TNotationEvent::FullBeam && other && beam.neighbour == other)
        other->beams[1 - side][level].colour = TNotationEvent::DeletingBeam;
    beam = {TNotationEvent::PromptBeam, TNotationEvent::BrokenBeam, nullptr};
}

} // namespace

bool TNotationVoice::hoverBeamEdit(int x, int y, const TNotationScore &score,
                                   TNotationPrompt &prompt)
{
    TNotationEvent *left = nullptr;
    TNotationEvent *right = nullptr;
    int level = -1;
    if (score.mouseMode == TNotationMouseMode::EditingBeamingHard && count() > 0) {
        // Starting at count() means that a mouse beyond the last event has no right neighbour. An
        // event exactly at x counts as the right one.
        int rightIndex = count();
        for (int i = 0; i < count(); ++i) {
            if (eventX(event(i)) >= x) {
                rightIndex = i;
                break;
            }
        }
        // Only the adjacent events are looked at: a rest next to the mouse is not skipped to reach
        // a note behind it.
        left = rightIndex > 0 && takesPartHard(event(rightIndex - 1)) ? event(rightIndex - 1)
                                                                      : nullptr;
        right = rightIndex < count() && takesPartHard(event(rightIndex)) ? event(rightIndex)
                                                                        : nullptr;
        const TNotationEvent *anchor = left ? left : right;
        if (anchor) {
            int tipX = 0;
            int tipY = 0;
            stemTip(anchor, tipX, tipY);
            const bool up = anchor->stemDirection == static_cast<int>(TNotationStemDirection::Up);
            // Measured from the tip toward the notes, so for an up stem with its tip at y 40, a
            // mouse at 53 gives 13 and level 2. Negative distances are refused before dividing,
            // since -3 / 6 would also give level 0.
            const int towardNotes = up ? y - tipY : tipY - y;
            if (towardNotes >= 0 && towardNotes < levelBand * TNotationEvent::beamLevels)
                level = towardNotes / levelBand;
        }
    }
    if (level < 0) {
        prompt.clearBeamNeighbours();
        return false;
    }
    prompt.setBeamNeighbour(leftNeighbour, left);
    prompt.setBeamNeighbour(rightNeighbour, right);
    // The preview starts again from the neighbours' saved sides.
    if (left)
        left->copyBeamSide(TNotationEvent::RightSide, prompt.beams[TNotationEvent::RightSide]);
    if (right)
        right->copyBeamSide(TNotationEvent::LeftSide, prompt.beams[TNotationEvent::LeftSide]);

    int leftStem = 0;
    int rightStem = 0;
    int tipY = 0;
    if (left)
        stemTip(left, leftStem, tipY);
    if (right)
        stemTip(right, rightStem, tipY);
    // The left stem wins when both are in reach: with stems at 100 and 112, a click at 106 makes
    // the left event's stub.
    if (left && x - leftStem < stubReach) {
        proposeStub(left, TNotationEvent::RightSide, level, right);
    } else if (right && rightStem - x < stubReach) {
        proposeStub(right, TNotationEvent::LeftSide, level, left);
    } else if (left && right) {
        TNotationEvent::Beam &fromLeft = left->beams[TNotationEvent::RightSide][level];
        TNotationEvent::Beam &fromRight = right->beams[TNotationEvent::LeftSide][level];
        // Clicking between the stems toggles the beam: an existing one is marked for removal on
        // both events, anything else at this level is replaced by a linked pair.
        if (fromLeft.style == TNotationEvent::FullBeam && fromLeft.neighbour == right) {
            fromLeft.colour = TNotationEvent::DeletingBeam;
            fromRight.colour = TNotationEvent::DeletingBeam;
        } else {
            fromLeft = {TNotationEvent::PromptBeam, TNotationEvent::FullBeam, right};
            fromRight = {TNotationEvent::PromptBeam, TNotationEvent::FullBeam, left};
        }
    } else {
        // A single neighbour out of stub reach leaves nothing to join.
        prompt.clearBeamNeighbours();
        return false;
    }
    if (left)
        left->beamPreviewRight = true;
    if (right)
        right->beamPreviewLeft = true;
    prompt.positioned = true;
    return true;
}

bool TNotationVoice::applyBeamEdit(TNotationPrompt &prompt)
{
    bool changed = false;
    for (int index = leftNeighbour; index <= rightNeighbour; ++index) {
        TNotationEvent *item = prompt.beamNeighbour(index);
        const int side = index == leftNeighbour ? TNotationEvent::RightSide
                                                : TNotationEvent::LeftSide;
        // Sides that still match the saved copy are skipped, so the result is true only when a
        // beam really changed.
        if (!item || item->beamSideEquals(side, prompt.beams[side]))
            continue;
        for (TNotationEvent::Beam &beam : item->beams[side]) {
            if (beam.colour == TNotationEvent::DeletingBeam)
                beam = TNotationEvent::Beam();
            else
                beam.colour = TNotationEvent::NormalBeam;
        }
        // Has to follow the loop, so that it sees the settled beams.
        item->updateHasFlag();
        // The committed side is what the prompt gives back on letting go.
        prompt.copyBeamSide(side, item->beams[side]);
        changed = true;
    }
    // Comes last, because letting go earlier would bring back the sides from before the edit.
    prompt.clearBeamNeighbours();
    return changed;
}
