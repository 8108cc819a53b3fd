/*
 * Turns a voice's events into laid-out notation in passes over the same event list. Offsets,
 * accidentals and group numbers come first, then tuplets are marked and split, then beams are
 * found level by level and stems brought to a common line, and finally parts, ties, bounds and
 * tuplet numbers are placed. The passes communicate through fields of the events, so their order
 * matters: beaming reads the group numbers and tuplet positions, and the tuplet numbers need
 * finished beams and bounds.
 */
#include "notation/layout/notationvoicelayout.h"

#include "notation/geometry/staffarithmetic.h"
#include "notation/layout/notationeventgeometry.h"
#include "notation/layout/notationeventlayout.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationeventdivisionlist.h"
#include "notation/model/notationvoice.h"
#include "theory/musicconstants.h"

#include <functional>

namespace {

constexpr int beatUnitTicks = Music::NotationTicksPerWhole / Music::EighthNote;
constexpr int shortBeatUnitTicks = Music::NotationTicksPerWhole / Music::SixteenthNote;
constexpr int threeFourType = 7;
constexpr int compoundGroup = 3;
constexpr int threeFourGroup = 6;
constexpr int tupletNumberGap = 5;
constexpr int voiceStemUp = static_cast<int>(TNotationStemDirection::Up);
constexpr int voiceStemDown = static_cast<int>(TNotationStemDirection::Down);
// Beam break spans in ticks per beam style and entry; 0 breaks only at
// beam-group boundaries.
constexpr int beamBreakSpans[4][5] = {{4800, 2400, 1200, 600, 300},
                                      {0, 2400, 1200, 600, 300},
                                      {0, 0, 1200, 600, 300},
                                      {0, 0, 0, 300, 100}};

// Duration codes are note denominators, so doubling per level gives 8, 16 and 32 for levels 0, 1
// and 2.
int levelCode(int level) { return Music::EighthNote << level; }

// Strictly shorter, while voiceNotLonger also accepts an equal duration; both refuse a code of 0
// or less.
bool isShorter(int code, int than) { return code > 0 && than > 0 && code != than && durationNotLonger(code, than); }

bool voiceNotLonger(int code, int than) { return code > 0 && durationNotLonger(code, than); }

} // namespace

void TNotationVoiceLayout::layoutEvents(TNotationEventDivisionList &divisions,
                                        TClefTypeClass::Type clefType, int clefShift,
                                        const TNotationAccidentalState &keyAccidentals,
                                        const QList<int> &beatGrouping,
                                        const QList<int> &beamGroups, int timeSig, int style,
                                        int beatTicks, bool percussiveStaff, bool accidentalFlag,
                                        bool autoBeam, bool autoTuplet, bool eventFlag)
{
    // Must come first: the beat numbers, beam groups and divisions below are all derived from the
    // offsets.
    m_voice.computeOffsets();
    m_voice.percussive = percussiveStaff;
    m_voice.tiedOut = false;
    // One state starts from the key and runs through all events in order, so an accidental can
    // affect the later notes of the bar. The copy leaves the caller's key state unchanged.
    TNotationAccidentalState state;
    copyAccidentalState(keyAccidentals, state);
    for (int i = 0; i < m_voice.count(); ++i) {
        TNotationEvent *item = m_voice.event(i);
        item->position = TNotationPoint();
        item->clefType = clefType;
        item->clefShift = clefShift;
        item->voiceStemDirection = m_voice.stemDirection;
        item->normalColour = m_voice.eventColour;
        item->sortNotes();
        item->notes.resolveAllInBar(state, accidentalFlag);
        item->notes.showSameLetterAccidentals();
        if (!item->highlighted)
            item->currentColour = item->normalColour;
        // Counted from 1: with beatTicks 4800, an event at offset 9600 is on beat 3. Without a
        // beat length every event counts as beat 1.
        item->beatNumber = beatTicks > 0 ? item->offset / beatTicks + 1 : 1;
        TNotationEventLayout(*item).prepareLayout(m_voice.percussive, autoBeam, autoTuplet,
                                                  eventFlag);
    }
    m_voice.timeSigType = timeSig;
    const QList<int> beams = TNotationVoice::isUsableGrouping(beamGroups)
        ? beamGroups
        : TNotationVoice::standardBeamGrouping(timeSig);
    const QList<int> beats = TNotationVoice::isUsableGrouping(beatGrouping)
        ? beatGrouping
        : TNotationVoice::standardBeatGrouping(timeSig);
    numberBeamGroups(style == 3, beams);
    int groupEnd = 0;
    int groups = 0;
    for (int i = 0, g = 0; i < m_voice.count(); ++i) {
        // With groups {2, 2}, beats 1 and 2 fall in group 1, and beat 3 passes groupEnd 2 and
        // opens group 2. The list starts over when it runs out, so a bar longer than its grouping
        // still gets numbers.
        while (m_voice.event(i)->beatNumber > groupEnd) {
            groupEnd += beats.at(g++ % beats.size());
            ++groups;
        }
        m_voice.event(i)->beatGroupNumber = groups;
    }
    // Runs before the beaming, which reads the tuplet positions and bases that this may change.
    if (autoTuplet)
        groupTuplets();
    if (autoBeam)
        setBeaming(timeSig, style, beams);
    for (int i = 0; i < m_voice.count(); ++i) {
        TNotationEvent *item = m_voice.event(i);
        TNotationEventLayout layout(*item);
        layout.placeParts();
        TNotationEvent *next = i + 1 < m_voice.count() ? m_voice.event(i + 1) : nullptr;
        const bool tied = layout.linkTies(next, 0);
        // The last event has no successor here, so its tie leaves the bar; the voice remembers
        // that in tiedOut.
        if (!next && tied)
            m_voice.tiedOut = true;
        layout.updateBounds();
        TNotationEventDivision *division = divisions.divisionAt(item->offset);
        division->addEvent(item);
        if (tied)
            division->hasTies = true;
    }
    // Waits for the loop above, because the numbers are placed against the bounds of all events in
    // a tuplet.
    if (autoTuplet)
        placeTupletNumbers();
    // A separate last pass, since a start event's number is placed only after its own bounds were
    // updated.
    for (int i = 0; i < m_voice.count(); ++i)
        TNotationEventLayout(*m_voice.event(i)).updateTupletTextBounds();
}

void TNotationVoiceLayout::numberBeamGroups(bool sixteenthUnit, const QList<int> &beamGroups)
{
    const int unit = sixteenthUnit ? shortBeatUnitTicks : beatUnitTicks;
    const QList<int> groups = TNotationVoice::isUsableGrouping(beamGroups)
        ? beamGroups
        : TNotationVoice::standardBeamGrouping(m_voice.timeSigType);
    int end = 0;
    int number = 0;
    int g = 0;
    for (int i = 0; i < m_voice.count(); ++i) {
        TNotationEvent *item = m_voice.event(i);
        // With groups {3, 3} in eighths, the first ends after three eighths; an event starting
        // exactly there satisfies >= and opens group 2. An event at offset 0 opens group 1.
        while (item->offset >= end) {
            end += groups.at(g++ % groups.size()) * unit;
            ++number;
        }
        item->beamGroupNumber = qMax(number, 1);
    }
}

// Relies on the beamGroupNumber values left by numberBeamGroups. Old beams are cleared first, then
// each group found is beamed and the search goes on behind it.
void TNotationVoiceLayout::setBeaming(int timeSig, int style, const QList<int> &beamGroups)
{
    m_voice.timeSigType = timeSig;
    // Kept within 0 to 3 because it picks a row of beamBreakSpans.
    m_voice.beamStyle = qBound(0, style, 3);
    m_voice.beamGrouping = TNotationVoice::isUsableGrouping(beamGroups)
        ? beamGroups
        : TNotationVoice::standardBeamGrouping(timeSig);
    m_voice.beamGroupCount = m_voice.beamGrouping.size();
    m_voice.clearBeams();
    for (int first = 0; first < m_voice.count();) {
        int end = first;
        if (findBeamGroup(first, m_voice.count() - 1, Music::EighthNote, 0, end)) {
            beamLevel(first, end, 0);
            // Applied to the whole group, so stems agree even where beamLevel breaks the beam into
            // subgroups.
            unifyStems(first, end);
            first = end + 1;
        } else {
            ++first;
        }
    }
}

// Finds the longest run from first that one beam of the given code may cover. The result in end
// counts only when true is returned; on failure it may even lie before first.
bool TNotationVoiceLayout::findBeamGroup(int first, int last, int code, int span,
                                         int &end) const
{
    const TNotationEvent *start = m_voice.event(first);
    if (start->isEmptyOrRest() || !voiceNotLonger(start->duration, code))
        return false;
    // Events may share a beam only within one slot: a stretch of span ticks, or the numbered beam
    // group when span is 0. With span 2400, offsets 0 and 1200 share slot 0, and 2400 starts slot
    // 1.
    auto slotOf = [span](const TNotationEvent *item) {
        return span > 0 ? item->offset / span : item->beamGroupNumber;
    };
    const int slot = slotOf(start);
    bool tupletMet = start->hasTuplet();
    const TNotationEvent *currentTuplet = start->hasTuplet() ? start : nullptr;
    end = first;
    for (int k = first + 1; k <= last; ++k) {
        const TNotationEvent *item = m_voice.event(k);
        // Later members of a tuplet already entered skip the length and slot checks, so a slot
        // boundary does not cut a tuplet in two.
        const bool continuing = item->hasTuplet() && currentTuplet
                             && (item->tupletPosition == TDuration::Middle
                                 || item->tupletPosition == TDuration::End);
        if (!continuing) {
            if (item->hasTuplet()) {
                // A tuplet whose first event has exactly this code is not joined to plain notes
                // before it.
                if (!tupletMet && item->duration == code)
                    break;
                // After an earlier tuplet, another one joins only if its base is shorter than the
                // code.
                if (tupletMet && durationNotLonger(code, item->tupletBase))
                    break;
                tupletMet = true;
                currentTuplet = item;
            } else {
                currentTuplet = nullptr;
            }
            // A rest as long as the code ends the run, while a shorter rest may stand under the
            // beam.
            if (!voiceNotLonger(item->duration, code) || (item->isEmptyOrRest() && item->duration == code)
                || slotOf(item) != slot)
                break;
        }
        end = k;
    }
    // A beam must end on a note. The first event is known to be one, so this stops there at the
    // latest.
    while (end > first && m_voice.event(end)->isEmptyOrRest())
        --end;
    const int position = m_voice.event(end)->tupletPosition;
    // A run ending inside a tuplet backs up to before its Start. If a triplet's last member is a
    // rest, the trim above leaves a Middle, so the whole triplet drops out.
    if (m_voice.event(end)->hasTuplet()
        && (position == TDuration::Start || position == TDuration::Middle)) {
        while (end >= first && m_voice.event(end)->tupletPosition != TDuration::Start)
            --end;
        --end;
    }
    if (end - first + 1 < 2)
        return false;
    int rests = 0;
    for (int k = first; k <= end; ++k) {
        if (m_voice.event(k)->isEmptyOrRest())
            ++rests;
    }
    // Rests must be fewer than half of the events: one rest among three passes (2 <= 2), two among
    // four fail (4 <= 3).
    return rests * 2 <= end - first;
}

// Splits the range into subgroups for one beam level and repeats the search inside each for the
// next shorter level, down to level 2.
void TNotationVoiceLayout::beamLevel(int first, int last, int level)
{
    const int code = levelCode(level);
    const bool across = mayBeamAcrossBeats(first, last, level, code);
    // When the rhythm may not run across, the next column is used. For style 1 at level 0 that
    // changes 0, the beam-group boundaries, to a break every 2400 ticks.
    const int span = beamBreakSpans[m_voice.beamStyle][across ? level : level + 1];
    for (int a = first; a < last;) {
        int end = a;
        if (!findBeamGroup(a, last, code, span, end)) {
            // An event without a partner at this level is left as it is, which keeps a stub set by
            // the level above.
            ++a;
            continue;
        }
        setSubgroupBeams(a, end, level);
        if (level < 2)
            beamLevel(a, end, level + 1);
        a = end + 1;
    }
}

void TNotationVoiceLayout::setSubgroupBeams(int first, int last, int level)
{
    for (int i = first; i <= last; ++i) {
        TNotationEvent *item = m_voice.event(i);
        item->hasFlag = false;
        item->beams[TNotationEvent::LeftSide][level] =
            i == first ? TNotationEvent::Beam()
                       : TNotationEvent::Beam{0, TNotationEvent::FullBeam, m_voice.event(i - 1)};
        item->beams[TNotationEvent::RightSide][level] =
            i == last ? TNotationEvent::Beam()
                      : TNotationEvent::Beam{0, TNotationEvent::FullBeam, m_voice.event(i + 1)};
        // Stubs are set for the next level in advance. If the event then joins a subgroup there,
        // that pass overwrites both sides, so a stub remains only where no full beam follows.
        const int stubLevel = level + 1;
        const bool needsStub = level == 0 ? voiceNotLonger(item->duration, 16)
                                          : level == 1 && voiceNotLonger(item->duration, 32);
        if (!needsStub || item->isEmptyOrRest())
            continue;
        const bool thirtySecond = voiceNotLonger(item->duration, Music::ThirtySecondNote);
        const int unit = thirtySecond ? shortBeatUnitTicks : beatUnitTicks;
        // End events point into the group: in a dotted eighth and sixteenth, the sixteenth's stub
        // points left. An inner event points right when it starts on an eighth, or on a sixteenth
        // for thirty-seconds, and otherwise left.
        const bool right = i == first ? true
                         : i == last  ? false
                                      : item->offset % unit == 0;
        const int side = right ? TNotationEvent::RightSide : TNotationEvent::LeftSide;
        // A thirty-second at level 0 gets stubs on levels 1 and 2 at once, as it may find no
        // partner at level 1 either.
        for (int stub = stubLevel; stub <= (level == 0 && thirtySecond ? 2 : stubLevel); ++stub) {
            item->beams[side][stub] = {0, TNotationEvent::BrokenBeam, nullptr};
            item->beams[1 - side][stub] = TNotationEvent::Beam();
        }
    }
}

bool TNotationVoiceLayout::mayBeamAcrossBeats(int first, int last, int level, int code) const
{
    const QList<int> groups = TNotationVoice::isUsableGrouping(m_voice.beamGrouping)
        ? m_voice.beamGrouping
        : TNotationVoice::standardBeamGrouping(m_voice.timeSigType);
    const int size = groups.size();
    // Group numbers start at 1 and may exceed the list: with four groups, number 5 uses the first
    // again. The second modulo keeps the index valid for a number below 1.
    const int g = groups.at(((m_voice.event(first)->beamGroupNumber - 1) % size + size) % size);
    const int n = last - first + 1;
    const int shorter = shorterDuration(code);
    if (code != Music::ThirtySecondNote) {
        for (int i = first; i <= last; ++i) {
            if (m_voice.event(i)->isEmptyOrRest() && isShorter(m_voice.event(i)->duration, code))
                return false;
        }
    }
    auto all = [&](const std::function<bool(const TNotationEvent *)> &test) {
        for (int i = first; i <= last; ++i) {
            if (!test(m_voice.event(i)))
                return false;
        }
        return true;
    };
    // Equal undotted notes run across, except three or four eighths in a six-unit group of
    // threeFourType; those follow the narrower break span.
    if (all([code](const TNotationEvent *e) { return e->isPlainDuration(code, 0); }))
        return !(level == 0 && m_voice.timeSigType == threeFourType && g == threeFourGroup
                 && (n == 3 || n == 4));
    // Accepts a syncopation such as sixteenth, eighth, eighth, sixteenth, with short ends around
    // plain notes of the code.
    if (n >= 3 && m_voice.event(first)->isPlainDuration(shorter, 0)
        && m_voice.event(last)->isPlainDuration(shorter, 0)) {
        bool inner = true;
        for (int i = first + 1; i < last; ++i)
            inner = inner && m_voice.event(i)->isPlainDuration(code, 0);
        if (inner)
            return true;
    }
    const int style = m_voice.beamStyle;
    if (((level == 0 && style == 0) || (level == 1 && g != compoundGroup)) && n % 2 == 0) {
        bool pairs = true;
        for (int i = first; i <= last && pairs; i += 2) {
            const TNotationEvent *a = m_voice.event(i);
            const TNotationEvent *b = m_voice.event(i + 1);
            const bool dottedFirst = a->isPlainDuration(code, 1) && b->isPlainDuration(shorter, 0);
            const bool dottedSecond = a->isPlainDuration(shorter, 0) && b->isPlainDuration(code, 1);
            // Each pair must begin like the first. Dotted eighth, sixteenth, dotted eighth,
            // sixteenth passes, but reversing the second pair fails.
            pairs = (dottedFirst || dottedSecond) && a->duration == m_voice.event(first)->duration
                 && a->dotCount == m_voice.event(first)->dotCount;
        }
        if (pairs)
            return true;
    }
    // In groups of three units, styles 2 and 3 accept mixed rhythms as long as every event is in
    // the listed set; one other duration refuses the whole range.
    if (g == compoundGroup && level < 2 && style == 2
        && all([](const TNotationEvent *e) {
               return e->isPlainDuration(8, 0) || e->isPlainDuration(8, 1)
                   || e->isPlainDuration(16, 0);
           }))
        return true;
    return g == compoundGroup && style == 3 && all([](const TNotationEvent *e) {
               return e->isPlainDuration(16, 0) || e->isPlainDuration(16, 1)
                   || e->isPlainDuration(32, 0);
           });
}

// Gives the group one stem direction and lets all stems end at the same height, measured from the
// outermost positions of the whole group.
void TNotationVoiceLayout::unifyStems(int first, int last)
{
    TPositionStats stats;
    int code = 0;
    for (int i = first; i <= last; ++i) {
        TNotationEventGeometry(*m_voice.event(i)).addPositions(stats);
        if (code == 0 && !m_voice.event(i)->isEmptyOrRest())
            code = m_voice.event(i)->duration;
    }
    if (stats.count == 0)
        return;
    int direction = 0;
    int length = 0;
    stemDirectionAndLength(m_voice.stemDirection, stats, false, code, false, direction, length);
    for (int i = first; i <= last; ++i) {
        TNotationEvent *item = m_voice.event(i);
        item->stemDirection = direction;
        if (item->isEmptyOrRest()) {
            // A rest has no stem of its own, but its anchor is put on the beam line.
            item->stemAnchorY = direction == voiceStemUp ? stats.min - length : stats.max + length;
            continue;
        }
        TPositionStats own;
        TNotationEventGeometry(*item).addPositions(own);
        // With positions 10 to 30, length 20 and stems up, the line is at 10 - 20 = -10. An event
        // whose own max is 30 gets 30 - 10 + 20 = 40, and 30 - 40 meets that line.
        item->stemLength = direction == voiceStemUp ? own.max - stats.min + length
                                               : stats.max - own.min + length;
    }
}

// Gathers runs of Start, Middle and End into numbered tuplets and repairs incomplete ones. A
// usable run gets a bracket and a partner, its last event; a lone member only a number beside it.
void TNotationVoiceLayout::groupTuplets()
{
    int number = 0;
    bool split = false;
    for (int i = 0; i < m_voice.count();) {
        TNotationEvent *start = m_voice.event(i);
        if (!start->hasTuplet()) {
            start->tupletMarkKind = TNotationEvent::NoMark;
            start->tupletPartner = nullptr;
            ++i;
            continue;
        }
        start->tupletNumber = ++number;
        const int position = start->tupletPosition;
        if (position != TDuration::Start && position != TDuration::Middle
            && position != TDuration::None) {
            start->tupletMarkKind = TNotationEvent::NumberBeside;
            start->tupletPartner = nullptr;
            ++i;
            continue;
        }
        start->tupletPosition = TDuration::Start;
        start->tupletMarkKind = TNotationEvent::Bracket;
        int last = i;
        while (last + 1 < m_voice.count() && m_voice.event(last + 1)->hasTuplet()
               && m_voice.event(last + 1)->tupletPosition == TDuration::Middle) {
            ++last;
            m_voice.event(last)->tupletNumber = number;
        }
        if (last + 1 < m_voice.count() && m_voice.event(last + 1)->hasTuplet()
            && m_voice.event(last + 1)->tupletPosition == TDuration::End) {
            ++last;
            m_voice.event(last)->tupletNumber = number;
        } else if (last > i) {
            // Without an End the last Middle closes the tuplet, so a bracketed run always has one.
            m_voice.event(last)->tupletPosition = TDuration::End;
        }
        if (last == i) {
            start->tupletMarkKind = TNotationEvent::NumberBeside;
            // The event keeps its Start position, so the null partner is what makes
            // placeTupletNumbers skip it.
            start->tupletPartner = nullptr;
            ++i;
            continue;
        }
        start->tupletPartner = m_voice.event(last);
        // The call stands before || so that a tuplet is split even when an earlier one already
        // was.
        split = splitTuplet(i, last, number) || split;
        i = last + 1;
    }
    if (split)
        m_voice.computeOffsets();
}

// Divides a tuplet at its exact middle into two with half the note base, and tries each half
// again. The number is passed by reference so that the caller's next tuplet continues the count.
bool TNotationVoiceLayout::splitTuplet(int start, int last, int &number)
{
    TNotationEvent *first = m_voice.event(start);
    const int span = first->tupletGroupTicks();
    if (voiceNotLonger(first->tupletBase, Music::ThirtySecondNote) || first->tupletLeft % 2 == 0
        || span % 2 != 0)
        return false;
    int sum = 0;
    int boundary = -1;
    // The boundary is the event that ends exactly at half the span. Six events of 800 ticks in a
    // span of 4800 reach 2400 at the third; a note sounding across the middle leaves -1 and
    // prevents the split.
    for (int k = start; k <= last && sum < span / 2; ++k) {
        sum += m_voice.event(k)->ticks(false);
        if (sum == span / 2)
            boundary = k;
    }
    // Each half needs two events, as a single one could not carry a bracket.
    if (boundary < 0 || boundary - start + 1 < 2 || last - boundary < 2)
        return false;
    TNotationEvent *secondStart = m_voice.event(boundary + 1);
    m_voice.event(boundary)->tupletPosition = TDuration::End;
    first->tupletPartner = m_voice.event(boundary);
    secondStart->tupletPosition = TDuration::Start;
    secondStart->tupletPartner = m_voice.event(last);
    secondStart->tupletMarkKind = TNotationEvent::Bracket;
    for (int k = start; k <= last; ++k)
        m_voice.event(k)->tupletBase = shorterDuration(m_voice.event(k)->tupletBase);
    // The first half is finished before the second is numbered. If tuplet 1 splits and its first
    // half splits again, those parts are 1 and 2 and the second half becomes 3.
    splitTuplet(start, boundary, number);
    ++number;
    for (int k = boundary + 1; k <= last; ++k)
        m_voice.event(k)->tupletNumber = number;
    splitTuplet(boundary + 1, last, number);
    return true;
}

void TNotationVoiceLayout::placeTupletNumbers()
{
    for (int i = 0; i < m_voice.count(); ++i) {
        TNotationEvent *start = m_voice.event(i);
        if (start->tupletPosition != TDuration::Start || !start->tupletPartner)
            continue;
        const int last = m_voice.indexOf(start->tupletPartner);
        if (last <= i)
            continue;
        bool beamed = true;
        int up = 0;
        int down = 0;
        int top = 0;
        int bottom = 0;
        for (int k = i; k <= last; ++k) {
            const TNotationEvent *item = m_voice.event(k);
            // The last event is left out because its right-hand beam would lead out of the tuplet.
            if (k < last)
                beamed = beamed && item->hasFullBeam(TNotationEvent::RightSide);
            const TNotationRect box = item->bounds.translated(item->position);
            top = k == i ? box.top : qMin(top, box.top);
            bottom = k == i ? box.bottom : qMax(bottom, box.bottom);
            if (item->isEmptyOrRest() || item->stemLength <= 0)
                continue;
            if (item->stemDirection == voiceStemUp)
                ++up;
            else
                ++down;
        }
        const int above = static_cast<int>(TNotationTextStyle::TupletAbove);
        const int below = static_cast<int>(TNotationTextStyle::TupletBelow);
        // Beams running through the tuplet replace the bracket. The number sits 5 beyond the
        // start's stem end: an anchor at 20 with stems up gives 15.
        if (beamed) {
            start->tupletMarkKind = TNotationEvent::NumberCentred;
            const bool stemIsUp = start->stemDirection == voiceStemUp;
            TNotationEventLayout(*start).setTupletTextPosition(
                start->stemAnchorY + (stemIsUp ? -tupletNumberGap : tupletNumberGap),
                stemIsUp ? above : below);
            continue;
        }
        const int direction = m_voice.stemDirection;
        // A fixed voice direction decides; otherwise the majority of stems does, and a tie goes
        // above. One stem up and two down put the number below, at the lowest edge of all the
        // events.
        const bool placeBelow = direction == voiceStemDown || (direction == 0 && down > up);
        TNotationEventLayout(*start).setTupletTextPosition(placeBelow ? bottom : top,
                                                           placeBelow ? below : above);
    }
}
