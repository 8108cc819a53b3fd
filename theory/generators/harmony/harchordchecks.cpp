// The chord-group percentages and the checks a chord must pass before the
// chord filling writes it.

#include "theory/generators/harmony/hargenerator.h"

#include "theory/generators/harmony/harprogresslog.h"
#include "theory/generators/harmony/harvoiceleadingitem.h"

#include <utility>

namespace {

// The ban is one-way: pairAllowed refuses chord 2 right after chord 30, while 2 followed by 30
// passes.
constexpr int kChordAfterWhichNotTwo = 30;
constexpr int kChordNotAfterThirty = 2;
constexpr int kDominantGroup = 2;
// The three slots nearest before a chord are what the repeat and group-run checks look at, so the
// chord under test is the fourth of its run. THar_NearSlots must hold at least this many entries,
// as both loops index it without a size check.
constexpr int kRunLength = 3;
// The most chords in a row whose bass swings between the same two degrees.
// In keys whose dominant has a single bass pitch in the bass range, no
// voicing of more than eight root-position tonic and dominant chords in
// turn keeps to the rules (every way on gives consecutives or a voice stuck
// on two notes); six leave the search room.
constexpr int kLongestSwing = 6;

// Returned by reference to a static object, so its address stays valid in the pointer lists handed
// to anyValidConstructionHolds, as tonic's does below.
const TScaDeg &leadingNote()
{
    static const TScaDeg degree(7, 0);
    return degree;
}

const TScaDeg &tonic()
{
    static const TScaDeg degree(1, 0);
    return degree;
}

// The accidental counts as well as the number, so a raised seventh degree does not match the plain
// one.
bool sameDegree(const TScaDeg &a, const TScaDeg &b)
{
    return a.scaleDegree == b.scaleDegree && a.accidental == b.accidental;
}

// Every valid construction of the chord alters the degree, and not in its
// bass.
bool alwaysAltersAboveBass(const THar_DBChord &chord, int degreeNumber)
{
    // An altered degree in the chord's own bass would be a bass-to-bass matter, so it does not
    // count as lying above.
    if (chord.bass.scaleDegree == degreeNumber && chord.bass.accidental != 0)
        return false;
    // Without this flag a chord with no valid construction would pass the loop unchallenged and be
    // reported as altering the degree.
    bool any = false;
    for (const THar_DBChordCons *construction : chord.constructions) {
        if (!construction->valid)
            continue;
        any = true;
        bool alters = false;
        for (const TScaDeg *note : construction->notes)
            alters = alters || (note->scaleDegree == degreeNumber && note->accidental != 0);
        if (!alters)
            return false;
    }
    return any;
}

// The natural chord's bass meets an altered form of its degree in an upper
// voice of the other chord.
bool bassMeetsAlteredDegree(const THar_DBChord &natural, const THar_DBChord &altered)
{
    // With a natural 4 in this bass, the result is true if all valid constructions of the other
    // chord hold an altered 4. One valid construction without it gives the voicing a way out, and
    // the result is false.
    return natural.bass.accidental == 0
        && alwaysAltersAboveBass(altered, natural.bass.scaleDegree);
}

// One listed degree in one valid construction is enough. The match includes the accidental through
// the degree passed to indexOf, and an empty list gives false.
bool anyValidConstructionHolds(const THar_DBChord &chord, const QList<const TScaDeg *> &degrees)
{
    for (const THar_DBChordCons *construction : chord.constructions) {
        if (!construction->valid)
            continue;
        for (const TScaDeg *degree : degrees) {
            if (construction->indexOf(*degree) >= 0)
                return true;
        }
    }
    return false;
}

bool prescribes(const THar_VoiceLeadingItemList &items, const TScaDeg &degree)
{
    // Items may carry no degree; those prescribe nothing here and must be skipped before the
    // pointer is followed.
    for (const THar_VoiceLeadingItem *item : items) {
        if (item->degree && sameDegree(*item->degree, degree))
            return true;
    }
    return false;
}

} // namespace

// Index 0 of the result belongs to group 1. The result stays all zero when the chord has no row
// for the group or the active set is not among those handled, and groupFollows then refuses any
// filled next group.
void THar_Generator::chordGroupPercentages(GroupPercentages &out, const THar_DBChord &chord,
                                           int group) const
{
    out.fill(0);
    const THar_DBChordGroupPerc *row = chord.groupPerc(group);
    THar_ProgressLog *log = rules.log;
    if (!row) {
        if (log) {
            log->lines.append(
                QStringLiteral("0 chord group records for chord %1 in group %2.")
                    .arg(chord.chordNum)
                    .arg(group)
                + QStringLiteral("This problably means that the chord isn't represented in "
                                 "C_CHOPRO_CHORD_GROUP_PERC.  This may be ok, but the chord "
                                 "shouldn't then be marked standalone"));
        }
        return;
    }
    // The row keeps separate figures for each set of active groups, so the flags are compared as a
    // whole set. With groups 1 and 3 active the result is g_1_13, 0, g_3_13, 0, 0, and group 2
    // cannot be drawn.
    const GroupFlags &a = activeGroups;
    const GroupFlags g12{true, true, false, false, false};
    const GroupFlags g13{true, false, true, false, false};
    const GroupFlags g123{true, true, true, false, false};
    const GroupFlags g124{true, true, false, true, false};
    const GroupFlags g1234{true, true, true, true, false};
    const GroupFlags g12345{true, true, true, true, true};
    if (a == g12) {
        out = {double(row->g_1_12), double(row->g_2_12), 0, 0, 0};
    } else if (a == g13) {
        out = {double(row->g_1_13), 0, double(row->g_3_13), 0, 0};
    } else if (a == g123) {
        out = {double(row->g_1_123), double(row->g_2_123), double(row->g_3_123), 0, 0};
    } else if (a == g124) {
        out = {double(row->g_1_124), double(row->g_2_124), 0, double(row->g_4_124), 0};
    } else if (a == g1234) {
        out = {double(row->g_1_1234), double(row->g_2_1234), double(row->g_3_1234),
               double(row->g_4_1234), 0};
    } else if (a == g12345) {
        out = {double(row->g_1_12345), double(row->g_2_12345), double(row->g_3_12345),
               double(row->g_4_12345), double(row->g_5_12345)};
    } else if (log) {
        QString line = QStringLiteral("Strange combination of chord groups!");
        for (bool active : a)
            line += QString::number(active ? 1 : 0) + QLatin1Char(' ');
        log->lines.append(line);
    }
}

void THar_Generator::chordGroupWeights(QList<int> &out, const THar_DBChord &chord,
                                       int group) const
{
    GroupPercentages percentages;
    chordGroupPercentages(percentages, chord, group);
    out.clear();
    // The list has one entry per group even when all are zero, so chooseGroup can index it by
    // group. The cast drops any fraction, whereas groupFollows tests the uncut percentage.
    for (double percentage : percentages)
        out.append(int(percentage));
}

bool THar_Generator::groupFollows(const THar_DBChord &chord, int group, int nextGroup) const
{
    // A group of 0 or less means the next slot has no group yet and sets no condition; this also
    // keeps the index below from going negative.
    if (nextGroup <= 0)
        return true;
    if (nextGroup > GroupCount)
        return false;
    GroupPercentages percentages;
    chordGroupPercentages(percentages, chord, group);
    return percentages[size_t(nextGroup - 1)] > 0;
}

bool THar_Generator::groupFollowsChord(const THar_ChordSlot *next,
                                       const THar_DBChord &chord) const
{
    if (!next || next->group <= 0)
        return true;
    // The percentages are read from the row of the chord's first group number. A chord without
    // group numbers gives group 0 here.
    return groupFollows(chord, chord.groupNums.value(0), next->group);
}

bool THar_Generator::pairAllowed(const THar_ChordSlot *previous, const THar_DBChord &chord) const
{
    return !(previous && previous->chord && previous->chord->chordNum == kChordAfterWhichNotTwo
             && chord.chordNum == kChordNotAfterThirty);
}

bool THar_Generator::fitsVoiceLeading(const THar_ChordSlot &slot, const THar_DBChord &chord) const
{
    if (slot.voiceLeading.isEmpty())
        return true;
    // One valid construction that can hold all the slot's items is enough. For a sequence these
    // items are laid into the slots before the check runs, so it judges the sequence's own voice
    // leading.
    for (const THar_DBChordCons *construction : chord.constructions) {
        if (construction->valid && canHoldVoiceLeading(slot.voiceLeading, chord, *construction))
            return true;
    }
    return false;
}

bool THar_Generator::leadingNoteResolves(const THar_ChordSlot *previous,
                                         const THar_DBChord &chord, int group) const
{
    // The duty to resolve arises on leaving group 2. Within the group the leading note may be held
    // over, and the chord that later leaves the group is tested instead.
    if (!previous || !previous->chord || previous->group != kDominantGroup
        || group == kDominantGroup) {
        return true;
    }
    // A leading note in the bass must be answered by the tonic in the bass. Otherwise a tonic in
    // some valid construction will do, since the voice that takes it is not yet settled here.
    if (sameDegree(previous->chord->bass, leadingNote()))
        return sameDegree(chord.bass, tonic());
    return anyValidConstructionHolds(chord, {&tonic()});
}

bool THar_Generator::seventhPreparedAndResolved(const THar_ChordSlot *previous,
                                                const THar_DBChord &chord, int group) const
{
    const THar_DBChord *before = previous ? previous->chord : nullptr;
    // Preparation looks back from the new chord and resolution looks forward from the one before,
    // so two seventh chords in a row must pass both parts.
    if (before && chord.seventh) {
        const QList<const TScaDeg *> preparations{
            &chord.seventhDegree, &chord.aboveSeventhDegree, &chord.belowSeventhDegree};
        bool prepared = false;
        // A seventh in the bass has to be prepared by the bass of the chord before. In an upper
        // voice, any of the three degrees in a valid construction of that chord serves.
        if (sameDegree(chord.bass, chord.seventhDegree)) {
            for (const TScaDeg *degree : preparations)
                prepared = prepared || sameDegree(before->bass, *degree);
        } else {
            prepared = anyValidConstructionHolds(*before, preparations);
        }
        if (!prepared)
            return false;
    }
    if (before && before->seventh) {
        // A bass seventh may move to its resolution or stay where it is, which leaves the
        // resolution to a later chord.
        if (sameDegree(before->bass, before->seventhDegree)) {
            return sameDegree(chord.bass, before->resolutionDegree)
                   || sameDegree(chord.bass, before->bass);
        }
        // A seventh above the bass steps down to its resolution, unless a
        // chord of the same group keeps it as its own seventh; one that a
        // sequence prescribes may go on as the sequence has it.
        if (prescribes(previous->voiceLeading, before->seventhDegree)) {
            // Following previous is sound here because before is set, which requires previous to
            // be set.
            return anyValidConstructionHolds(chord,
                                             {&before->seventhDegree, &before->resolutionDegree});
        }
        if (group == previous->group) {
            return chord.seventh && sameDegree(chord.seventhDegree, before->seventhDegree)
                   && anyValidConstructionHolds(chord, {&before->seventhDegree});
        }
        return anyValidConstructionHolds(chord, {&before->resolutionDegree});
    }
    return true;
}

bool THar_Generator::falseRelationAvoidable(const THar_ChordSlot *neighbour,
                                            const THar_DBChord &chord) const
{
    if (!neighbour || !neighbour->chord || !neighbour->voiceLeading.isEmpty())
        return true;
    // Tested both ways round, because either chord may be the one with the natural bass. Slots
    // with prescribed voice leading were let through above.
    return !bassMeetsAlteredDegree(*neighbour->chord, chord)
        && !bassMeetsAlteredDegree(chord, *neighbour->chord);
}

bool THar_Generator::noRepeatedPair(const THar_NearSlots &previous,
                                    const THar_DBChord &chord) const
{
    if (vocab && vocab->allowRepeatPairs)
        return true;
    for (int k = 0; k < kRunLength; ++k) {
        if (!previous[size_t(k)] || !previous[size_t(k)]->chord)
            return true;
    }
    // Refuses the fourth chord of an A B A B pattern: after 1, 5, 1 another 5 is refused and a 4
    // passes. Four equal chords in a row fall under the same test.
    return !(previous[1]->chord->chordNum == chord.chordNum
             && previous[0]->chord->chordNum == previous[2]->chord->chordNum);
}

// Counts the neighbours on one side that continue the swing, without the chord itself. For bass 1
// with neighbours 5, 1, 5, 4 the result is 3: the 4 breaks off where a 1 was expected.
int THar_Generator::swingLength(const THar_Position &position, const TScaDeg &bass,
                                bool forward) const
{
    int length = 0;
    const TScaDeg *expected = nullptr;
    const TScaDeg *other = &bass;
    THar_Position walk = position;
    while (length < kLongestSwing) {
        walk = forward ? progression.nextPosition(walk) : progression.previousPosition(walk);
        const THar_ChordSlot *slot = walk.isNone() ? nullptr : progression.slotAt(walk);
        if (!slot || !slot->chord)
            break;
        const TScaDeg &now = slot->chord->bass;
        // The first neighbour sets the second degree of the swing. If it equals the given bass
        // there is no swing, and the next test ends the walk at 0.
        if (!expected)
            expected = &now;
        if (!sameDegree(now, *expected) || sameDegree(now, *other))
            break;
        ++length;
        // The degree just seen becomes the one the next bass must differ from, and the other
        // becomes the one it must match.
        std::swap(expected, other);
    }
    return length;
}

bool THar_Generator::swingAllowed(const THar_Position &position, const THar_DBChord &chord) const
{
    // Both sides count because a chord may close the gap between filled slots. Three before and
    // two after make 3 + 1 + 2 = 6, which passes; four before would make 7 and fail.
    return swingLength(position, chord.bass, false) + 1 + swingLength(position, chord.bass, true)
        <= kLongestSwing;
}

bool THar_Generator::groupRunAllowed(const THar_NearSlots &previous, int group) const
{
    // One slot that is absent or in another group ends the run, so the chord is refused just when
    // all three slots before it share its group.
    for (int k = 0; k < kRunLength; ++k) {
        if (!previous[size_t(k)] || previous[size_t(k)]->group != group)
            return true;
    }
    return false;
}
