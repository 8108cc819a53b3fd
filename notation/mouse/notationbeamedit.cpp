/*
 * Turns the pointer position into a beam change between the two events around it, and commits that
 * change on request. hover writes its proposal straight into the events' own beam sides, in prompt
 * or deleting colours, while the prompt holds the neighbours and their saved sides. apply then
 * settles those colours, so it works on what the last hover left. The hard mode edits one level
 * picked by height; the easy mode joins or parts the pair as a whole and, after committing, fills
 * deeper levels from a reference voice of equal length.
 */
#include "notation/mouse/notationbeamedit.h"

#include "notation/model/notationevent.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"
#include "theory/musicconstants.h"

namespace {

// Pixels from the stem tip toward the notes that select one beam level.
constexpr int levelBand = 6;
// Pixels beside a stem within which a click makes a stub.
constexpr int stubReach = 9;
// Duration codes grow as notes get shorter, so this is the lowest code the easy mode accepts and
// also the code of beam level 0.
constexpr int easyShortestCode = Music::EighthNote;
// A stub toward the beat: inner events on a multiple of this many ticks
// (half of it for thirty-seconds) point right.
constexpr int stubBeatTicks = Music::NotationTicksPerWhole / Music::EighthNote;
// These serve both as the prompt's slot numbers and as the bounds of the loops in apply, so they
// must stay consecutive.
constexpr int leftNeighbour = 0;
constexpr int rightNeighbour = 1;

// An event inside a division is placed relative to it, so the division's x is added before
// comparing with the pointer.
int eventX(const TNotationEvent *item)
{
    return item->position.x + (item->division ? item->division->position.x : 0);
}

// Accepts null, so hover can pass a neighbour that does not exist. Quarters and halves pass here,
// unlike in the easy mode.
bool takesPartHard(const TNotationEvent *item)
{
    return item && !item->isEmptyOrRest() && item->duration != Music::WholeNote
        && item->duration != Music::Breve;
}

// The easy mode joins only values shorter than a quarter.
bool takesPartEasy(const TNotationEvent *item)
{
    return item && !item->isEmptyOrRest() && item->duration >= easyShortestCode;
}

// The duration code a beam level stands for: eighth, sixteenth,
// thirty-second.
int codeOfLevel(int level) { return easyShortestCode << level; }

// A sixteenth needs levels 0 and 1 but not 2, since each level doubles the code it asks for.
bool needsLevel(const TNotationEvent *item, int level) { return item->duration >= codeOfLevel(level); }

// A stub counts as well as a full beam, on either side.
bool beamedAt(const TNotationEvent *item, int level)
{
    return item->beams[TNotationEvent::LeftSide][level].style != TNotationEvent::NoBeam
        || item->beams[TNotationEvent::RightSide][level].style != TNotationEvent::NoBeam;
}

// Reads only the left event's half of the beam, which suffices as long as both halves are written
// together, as join does.
bool joinedAt(const TNotationEvent *left, const TNotationEvent *right, int level)
{
    const TNotationEvent::Beam &beam = left->beams[TNotationEvent::RightSide][level];
    return beam.style == TNotationEvent::FullBeam && beam.neighbour == right;
}

// Both halves are set in one step so that each event's neighbour points back at the other.
void join(TNotationEvent *left, TNotationEvent *right, int level, int colour)
{
    left->beams[TNotationEvent::RightSide][level] = {colour, TNotationEvent::FullBeam, right};
    right->beams[TNotationEvent::LeftSide][level] = {colour, TNotationEvent::FullBeam, left};
}

void stub(TNotationEvent *item, int side, int level, int colour)
{
    item->beams[side][level] = {colour, TNotationEvent::BrokenBeam, nullptr};
}

// The easy mode's proposal between two joinable events: a join at the
// first level is shown for removal with everything between them;
// otherwise the pair is joined and the deeper levels follow the reference
// pair or the note values.
void proposeEasyJoin(TNotationEvent *left, TNotationEvent *right, const TNotationEvent *refLeft,
                     const TNotationEvent *refRight)
{
    // References into the events: what is written through them is the visible preview, not a copy.
    TNotationEvent::Beam(&fromLeft)[TNotationEvent::beamLevels] =
        left->beams[TNotationEvent::RightSide];
    TNotationEvent::Beam(&fromRight)[TNotationEvent::beamLevels] =
        right->beams[TNotationEvent::LeftSide];
    if (joinedAt(left, right, 0)) {
        for (int level = 0; level < TNotationEvent::beamLevels; ++level) {
            if (fromLeft[level].style != TNotationEvent::NoBeam)
                fromLeft[level].colour = TNotationEvent::DeletingBeam;
            if (fromRight[level].style != TNotationEvent::NoBeam)
                fromRight[level].colour = TNotationEvent::DeletingBeam;
        }
        return;
    }
    // Level 0 must be joined first, because the deeper levels only make sense under it.
    join(left, right, 0, TNotationEvent::PromptBeam);
    // True when the new join would link two existing groups and the reference also has a beam to
    // the right of its left event. Only then are the deeper levels copied from the reference
    // instead of worked out from the note values.
    const bool followReference = left->beams[TNotationEvent::LeftSide][0].style
            == TNotationEvent::FullBeam
        && right->beams[TNotationEvent::RightSide][0].style == TNotationEvent::FullBeam
        && refLeft->beams[TNotationEvent::RightSide][0].style == TNotationEvent::FullBeam;
    for (int level = 1; level < TNotationEvent::beamLevels; ++level) {
        if (followReference) {
            const int leftStyle = refLeft->beams[TNotationEvent::RightSide][level].style;
            const int rightStyle = refRight->beams[TNotationEvent::LeftSide][level].style;
            if (leftStyle == TNotationEvent::FullBeam && rightStyle == TNotationEvent::FullBeam) {
                join(left, right, level, TNotationEvent::PromptBeam);
            } else {
                // Without a full beam on both reference sides, each side takes over only a stub or
                // nothing, never a half-join with no partner.
                fromLeft[level] = {TNotationEvent::PromptBeam, leftStyle == TNotationEvent::BrokenBeam
                                       ? TNotationEvent::BrokenBeam
                                       : TNotationEvent::NoBeam, nullptr};
                fromRight[level] = {TNotationEvent::PromptBeam, rightStyle == TNotationEvent::BrokenBeam
                                        ? TNotationEvent::BrokenBeam
                                        : TNotationEvent::NoBeam, nullptr};
            }
            continue;
        }
        // For an eighth followed by a sixteenth, level 1 is needed only on the right, so the
        // sixteenth gets a stub pointing left, unless it already has a beam at that level on its
        // other side.
        const bool leftNeeds = needsLevel(left, level);
        const bool rightNeeds = needsLevel(right, level);
        if (leftNeeds && rightNeeds)
            join(left, right, level, TNotationEvent::PromptBeam);
        else if (leftNeeds && !beamedAt(left, level))
            stub(left, TNotationEvent::RightSide, level, TNotationEvent::PromptBeam);
        else if (rightNeeds && !beamedAt(right, level))
            stub(right, TNotationEvent::LeftSide, level, TNotationEvent::PromptBeam);
    }
}

void stemTip(const TNotationEvent *item, int &x, int &y) { item->beamAnchor(0, 0, 0, x, y); }

// A stub on one side at the level, or the removal of the stub there; a full
// beam there is shown for removal on both events it joins.
void proposeStub(TNotationEvent *item, int side, int level, TNotationEvent *other)
{
    // A reference, so the cases below edit the event itself.
    TNotationEvent::Beam &beam = item->beams[side][level];
    if (beam.style == TNotationEvent::BrokenBeam) {
        beam.colour = TNotationEvent::DeletingBeam;
        return;
    }
    // The other event's half would be left pointing at this one once this side becomes a stub, so
    // it is marked for deletion and apply clears it.
    if (beam.style == TNotationEvent::FullBeam && other && beam.neighbour == other)
        other->beams[1 - side][level].colour = TNotationEvent::DeletingBeam;
    beam = {TNotationEvent::PromptBeam, TNotationEvent::BrokenBeam, nullptr};
}

} // namespace

TNotationBeamEdit::TNotationBeamEdit(TNotationVoice &voice)
    : m_voice(voice)
{
}

// Returns true while a proposal is on show. Each failing path lets go of the prompt's neighbours,
// so a later apply finds nothing to commit.
bool TNotationBeamEdit::hover(int x, int y, const TNotationScore &score, TNotationPrompt &prompt)
{
    const bool hard = score.mouseMode == TNotationMouseMode::EditingBeamingHard;
    const bool easy = score.mouseMode == TNotationMouseMode::EditingBeamingEasy;
    // The easy mode follows a reference voice of the same events.
    const TNotationVoice *reference = easy ? score.hover.beamVoice : nullptr;
    // Equal counts let one index address the same event in both voices.
    const bool usable = hard || (reference && reference->count() == m_voice.count());
    const auto takesPart = [easy](const TNotationEvent *item) {
        return easy ? takesPartEasy(item) : takesPartHard(item);
    };
    TNotationEvent *left = nullptr;
    TNotationEvent *right = nullptr;
    // Stays at the count when the pointer is beyond the last event, which leaves no right
    // neighbour.
    int rightIndex = m_voice.count();
    int level = -1;
    if (usable && m_voice.count() > 0) {
        for (int i = 0; i < m_voice.count(); ++i) {
            // The first event at or right of the pointer ends the search, which relies on the
            // voice running from left to right.
            if (eventX(m_voice.event(i)) >= x) {
                rightIndex = i;
                break;
            }
        }
        TNotationEvent *before = rightIndex > 0 ? m_voice.event(rightIndex - 1) : nullptr;
        TNotationEvent *after = rightIndex < m_voice.count() ? m_voice.event(rightIndex) : nullptr;
        left = before && takesPart(before) ? before : nullptr;
        right = after && takesPart(after) ? after : nullptr;
        // One stem decides the height test, the left one when both events take part.
        const TNotationEvent *anchor = left ? left : right;
        if (anchor) {
            int tipX = 0;
            int tipY = 0;
            stemTip(anchor, tipX, tipY);
            const bool up = anchor->stemDirection == static_cast<int>(TNotationStemDirection::Up);
            // y grows downward, so an up stem has its notes at larger y than its tip. With bands
            // of 6 pixels, 7 pixels from the tip toward the notes gives level 1; a point beyond
            // the tip is negative and gives none.
            const int towardNotes = up ? y - tipY : tipY - y;
            if (towardNotes >= 0 && towardNotes < levelBand * TNotationEvent::beamLevels)
                level = towardNotes / levelBand;
        }
    }
    // The easy mode uses the level only as a hit test, but it needs both events, which also keeps
    // the two reference indexes below in range.
    if (level < 0 || (easy && (!left || !right))) {
        prompt.clearBeamNeighbours();
        return false;
    }
    // The neighbours are registered before prompt.beams is read back. Without that restart, a
    // second hover over the same pair would find its own proposed join and mark it for deletion.
    prompt.setBeamNeighbour(leftNeighbour, left);
    prompt.setBeamNeighbour(rightNeighbour, right);
    // The preview starts again from the neighbours' saved sides.
    if (left)
        left->copyBeamSide(TNotationEvent::RightSide, prompt.beams[TNotationEvent::RightSide]);
    if (right)
        right->copyBeamSide(TNotationEvent::LeftSide, prompt.beams[TNotationEvent::LeftSide]);

    // Only the stems' x matters from here on; tipY just receives the unused height.
    int leftStem = 0;
    int rightStem = 0;
    int tipY = 0;
    if (left)
        stemTip(left, leftStem, tipY);
    if (right)
        stemTip(right, rightStem, tipY);
    if (easy) {
        proposeEasyJoin(left, right, reference->event(rightIndex - 1),
                        reference->event(rightIndex));
    } else if (left && x - leftStem < stubReach) {
        // The left stem is tested first and wins when both are in reach: with stems at 100 and 112
        // and the pointer at 105, the stub goes on the left event.
        proposeStub(left, TNotationEvent::RightSide, level, right);
    } else if (right && rightStem - x < stubReach) {
        proposeStub(right, TNotationEvent::LeftSide, level, left);
    } else if (left && right) {
        TNotationEvent::Beam &fromLeft = left->beams[TNotationEvent::RightSide][level];
        TNotationEvent::Beam &fromRight = right->beams[TNotationEvent::LeftSide][level];
        // Clicking an existing join proposes its removal, so the same spot switches the beam on
        // and off.
        if (fromLeft.style == TNotationEvent::FullBeam && fromLeft.neighbour == right) {
            fromLeft.colour = TNotationEvent::DeletingBeam;
            fromRight.colour = TNotationEvent::DeletingBeam;
        } else {
            fromLeft = {TNotationEvent::PromptBeam, TNotationEvent::FullBeam, right};
            fromRight = {TNotationEvent::PromptBeam, TNotationEvent::FullBeam, left};
        }
    } else {
        // Reached with a single neighbour whose stem is 9 pixels or more away: there is nothing to
        // join and no stub to offer.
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

// Commits the proposal held in the events and returns whether a side differed from its saved
// state.
bool TNotationBeamEdit::apply(TNotationPrompt &prompt)
{
    bool changed = false;
    for (int index = leftNeighbour; index <= rightNeighbour; ++index) {
        TNotationEvent *item = prompt.beamNeighbour(index);
        // The sides facing the gap are the only ones hover proposes on: the left event's right and
        // the right event's left.
        const int side = index == leftNeighbour ? TNotationEvent::RightSide
                                                : TNotationEvent::LeftSide;
        if (!item || item->beamSideEquals(side, prompt.beams[side]))
            continue;
        // Entries marked for deletion go back to an empty beam; the rest, changed or not, take the
        // normal colour.
        for (TNotationEvent::Beam &beam : item->beams[side]) {
            if (beam.colour == TNotationEvent::DeletingBeam)
                beam = TNotationEvent::Beam();
            else
                beam.colour = TNotationEvent::NormalBeam;
        }
        item->updateHasFlag();
        // The committed side is what the prompt gives back on letting go.
        prompt.copyBeamSide(side, item->beams[side]);
        changed = true;
    }
    prompt.clearBeamNeighbours();
    return changed;
}

bool TNotationBeamEdit::apply(const TNotationScore &score, TNotationPrompt &prompt)
{
    if (score.mouseMode != TNotationMouseMode::EditingBeamingEasy)
        return apply(prompt);
    // Taken before the commit, because apply(prompt) clears the prompt's neighbours and they are
    // still needed below.
    TNotationEvent *neighbours[2] = {prompt.beamNeighbour(leftNeighbour),
                                     prompt.beamNeighbour(rightNeighbour)};
    if (!apply(prompt))
        return false;
    for (int index = leftNeighbour; index <= rightNeighbour; ++index) {
        TNotationEvent *item = neighbours[index];
        if (!item)
            continue;
        const int facing = index == leftNeighbour ? TNotationEvent::RightSide
                                                  : TNotationEvent::LeftSide;
        const int other = 1 - facing;
        // Read after the commit, so it tells whether the gap now has no first-level beam.
        const bool freed = item->beams[facing][0].style == TNotationEvent::NoBeam;
        // A short value left at the end of its group keeps its own levels as
        // stubs toward the group.
        if (freed && item->beams[other][0].style == TNotationEvent::FullBeam) {
            // A sixteenth left last in its group still has its level 0 beam to the left, so it
            // gets a level 1 stub on that same side.
            for (int level = 1; level < TNotationEvent::beamLevels; ++level) {
                if (needsLevel(item, level) && !beamedAt(item, level))
                    stub(item, other, level, TNotationEvent::NormalBeam);
            }
        }
        // A stub away from the gap is redundant once a full beam crosses the gap at the same
        // level, so it is dropped.
        for (int level = 0; level < TNotationEvent::beamLevels; ++level) {
            if (item->beams[facing][level].style == TNotationEvent::FullBeam
                && item->beams[other][level].style == TNotationEvent::BrokenBeam)
                item->beams[other][level] = TNotationEvent::Beam();
        }
        // Needed again because the stubs changed after the first commit had updated the flag.
        item->updateHasFlag();
    }
    const TNotationVoice *reference = score.hover.beamVoice;
    if (reference && reference->count() == m_voice.count())
        completeSecondaryLevels(*reference);
    return true;
}

// Goes through the voice group by group, a group being a run joined at level 0, and only adds
// beams at deeper levels. The caller ensures that the reference has the same number of events.
void TNotationBeamEdit::completeSecondaryLevels(const TNotationVoice &reference)
{
    int first = 0;
    while (first < m_voice.count()) {
        int last = first;
        while (last + 1 < m_voice.count()
               && joinedAt(m_voice.event(last), m_voice.event(last + 1), 0))
            ++last;
        for (int level = 1; level < TNotationEvent::beamLevels && last > first; ++level) {
            // Joins come before stubs: the stub pass skips events already beamed at this level, so
            // in the other order it would add stubs where joins belong.
            for (int i = first; i < last; ++i) {
                TNotationEvent *item = m_voice.event(i);
                TNotationEvent *next = m_voice.event(i + 1);
                if (needsLevel(item, level) && needsLevel(next, level)
                    && joinedAt(reference.event(i), reference.event(i + 1), level))
                    join(item, next, level, TNotationEvent::NormalBeam);
            }
            // The deepest level works on a grid twice as fine.
            const int unit = level == TNotationEvent::beamLevels - 1 ? stubBeatTicks / 2
                                                                     : stubBeatTicks;
            for (int i = first; i <= last; ++i) {
                TNotationEvent *item = m_voice.event(i);
                if (!needsLevel(item, level) || beamedAt(item, level))
                    continue;
                // The ends of a group must point inward. An inner event at two units points right,
                // one at one and a half units points left.
                const bool toRight = i == first
                    || (i != last && item->offset % unit == 0);
                stub(item, toRight ? TNotationEvent::RightSide : TNotationEvent::LeftSide, level,
                     TNotationEvent::NormalBeam);
            }
        }
        for (int i = first; i <= last; ++i)
            m_voice.event(i)->updateHasFlag();
        // last is never below first, so each pass moves on by at least one event, even for an
        // unbeamed one.
        first = last + 1;
    }
}
