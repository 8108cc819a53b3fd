/*
 * Holds one voice's events in time order and converts them to and from play notes and music
 * strings. Tick lookups and splitting read the offset stored in each event, so computeOffsets has
 * to run after events or durations change. Tuplet members carry a position within their group, and
 * the first points to the last; renumberTuplets rebuilds this, and computeOffsets reads it.
 * Partner and beam pointers lead to events of the same voice, which is why copying and splitting
 * have to set them anew.
 */
#include "notation/model/notationvoice.h"

#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationevent.h"
#include "theory/grouping.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesigdata.h"

#include <algorithm>

namespace {

constexpr int voiceDefaultValue = 1;
constexpr int voicePercussionOctave = 5;

int codeTicks(int code) { return durationLength(code, 0, Music::NotationTicksPerWhole).length; }

bool isMember(const TNotationEvent *item) { return item->hasTuplet(); }

} // namespace

// A size of zero or less would not advance a walk that adds up the groups.
bool TNotationVoice::isUsableGrouping(const QList<int> &groups)
{
    return !groups.isEmpty()
        && std::all_of(groups.cbegin(), groups.cend(), [](int size) { return size > 0; });
}

QList<int> TNotationVoice::standardBeatGrouping(int timeSig)
{
    QList<int> groups;
    if (parseGrouping(groups, TTimeSigData::timeSigItem(timeSig).defaultGrouping(), 0))
        return groups;
    // One group of one beat, so a caller can cycle through the list by index without it being
    // empty.
    return {1};
}

QList<int> TNotationVoice::standardBeamGrouping(int timeSig)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    QList<int> groups;
    if (parseGrouping(groups, item.defaultBeaming(), 0))
        return groups;
    // Falls back to one group as long as a beat, at least 1 so that the group has a length.
    return {qMax(item.beamUnitsPerBeat, 1)};
}

void TNotationVoice::addEvent(TNotationEvent *item) { append(item); }

TNotationEvent *TNotationVoice::event(int i) const { return static_cast<TNotationEvent *>(at(i)); }

// Places the events end to end and returns the total length. A tuplet's end is worked out from its
// base value when the group starts, and its last member runs up to exactly there, so rounding in
// the members does not shift what follows. If a group at 50 has base 100 and tupletRight 2, it
// ends at 250, even if three members of 66 ticks would reach only 248.
int TNotationVoice::computeOffsets()
{
    int t = 0;
    int tupletEnd = 0;
    for (int i = 0; i < count(); ++i) {
        TNotationEvent *item = event(i);
        if (item->tupletPosition == TDuration::Start)
            tupletEnd = codeTicks(item->tupletBase) * item->tupletRight + t;
        item->offset = t;
        // An end with no open group, or one already reached, advances by its own ticks and so
        // cannot move time backwards.
        if (t < tupletEnd && item->tupletPosition == TDuration::End)
            t = tupletEnd;
        else
            t += item->ticks(true);
    }
    return t;
}

int TNotationVoice::endTick() const
{
    return count() == 0 ? 0 : event(count() - 1)->endTicks();
}

// An event covers its start but not its end: with events at 0..100 and 100..200, tick 100 gives
// index 1. The scan stops at the first event starting later, so offsets must ascend; a tick in a
// gap gives -1.
int TNotationVoice::eventIndexAt(int tick) const
{
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent *item = event(i);
        if (item->offset > tick)
            return -1;
        if (tick < item->endTicks())
            return i;
    }
    return -1;
}

// Finds the groups afresh from the durations and numbers them from 1. The first member gives the
// group's total and each member uses up its unscaled ticks: with a total of 300 and members of
// 100, two more events join. A fourth like them then starts the next group, which is how adjacent
// equal tuplets are told apart.
void TNotationVoice::renumberTuplets()
{
    int number = 0;
    int i = 0;
    while (i < count()) {
        TNotationEvent *first = event(i);
        if (!isMember(first)) {
            ++i;
            continue;
        }
        first->tupletNumber = ++number;
        int rest = first->tupletGroupTicks() - first->ticks(false);
        int last = i;
        while (rest > 0 && last + 1 < count()) {
            TNotationEvent *next = event(last + 1);
            if (!isMember(next) || !next->sameTuplet(*first))
                break;
            ++last;
            next->tupletNumber = number;
            // Provisional: once the group's extent is known, its last member becomes the end.
            next->tupletPosition = TDuration::Middle;
            next->tupletPartner = nullptr;
            rest -= next->ticks(false);
        }
        if (last == i) {
            // Nothing joined this member, so it has no partner to point to.
            first->tupletPosition = TDuration::Only;
            first->tupletPartner = nullptr;
        } else {
            first->tupletPosition = TDuration::Start;
            first->tupletPartner = event(last);
            event(last)->tupletPosition = TDuration::End;
        }
        i = last + 1;
    }
}

// Checks the stored positions and durations without changing them. open holds the unscaled ticks
// the current group still needs: a total of 300 with three members of 100 goes 200, 100, 0. A
// voice without tuplets, or without events, is complete.
bool TNotationVoice::hasCompleteTuplets() const
{
    int open = 0;
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent *item = event(i);
        // A position without its tuplet (a music string's "T4" alone) is
        // neither stored nor played.
        const int position = isMember(item) ? item->tupletPosition : int(TDuration::None);
        // A group still waiting for ticks may not be interrupted by a plain event or by a new
        // group.
        if (open != 0
            && (position == TDuration::None || position == TDuration::Only
                || position == TDuration::Start))
            return false;
        if (position == TDuration::Only)
            return false;
        if (position == TDuration::Start)
            open = item->tupletGroupTicks();
        if (isMember(item)) {
            // Catches a member longer than the rest of its group, and also a middle or end without
            // a start, since open is then 0.
            if (open < item->ticks(false))
                return false;
            open -= item->ticks(false);
        }
    }
    return open == 0;
}

void TNotationVoice::setEditable(bool value, bool firstOnly)
{
    for (int i = 0; i < count(); ++i) {
        event(i)->editable = value;
        if (firstOnly)
            return;
    }
}

bool TNotationVoice::hasMixedEditable() const
{
    for (int i = 1; i < count(); ++i) {
        if (event(i)->editable != event(0)->editable)
            return true;
    }
    return false;
}

int TNotationVoice::firstChordIndex() const
{
    for (int i = 0; i < count(); ++i) {
        if (event(i)->editableNoteCount() > 1)
            return i;
    }
    return -1;
}

int TNotationVoice::editableNoteCount() const
{
    int total = 0;
    for (int i = 0; i < count(); ++i)
        total += event(i)->editableNoteCount();
    return total;
}

// Events of no length are passed over, so 0 means that no event takes time.
int TNotationVoice::shortestEventTicks() const
{
    int shortest = 0;
    for (int i = 0; i < count(); ++i) {
        const int ticks = event(i)->ticks(true);
        if (ticks > 0 && (shortest == 0 || ticks < shortest))
            shortest = ticks;
    }
    return shortest;
}

int TNotationVoice::restTicks() const
{
    int total = 0;
    for (int i = 0; i < count(); ++i) {
        if (event(i)->isEmptyOrRest())
            total += event(i)->ticks(true);
    }
    return total;
}

// next moves on even when the answer is false; it counts only after a match.
bool TNotationVoice::isPlainValueAt(int i, int last, int code, int dots, int &next) const
{
    next = i + 1;
    return i <= last && i < count() && event(i)->isPlainDuration(code, dots);
}

bool TNotationVoice::eventsFillValue(int from, int to, int code, int dots, int &next) const
{
    return eventsFillTicks(from, to,
                           durationLength(code, dots, Music::NotationTicksPerWhole).length, next);
}

// Adds whole events until the length is reached or passed, and leaves next at the first event not
// used. Events of 100, 100 and 200 fill 200 with next at 2; for 300 the sum jumps to 400 and the
// answer is false.
bool TNotationVoice::eventsFillTicks(int from, int to, int ticks, int &next) const
{
    int sum = 0;
    next = from;
    while (next <= to && next < count() && sum < ticks)
        sum += event(next++)->ticks(true);
    return sum == ticks;
}

// Replaces the events with rests, longest first and none longer than code. Filling 700 ticks from
// a value of 400 gives 400, 200 and 100. A remainder smaller than the shortest value stays
// unfilled, as the loop ends when the code or its ticks reach 0.
void TNotationVoice::fillWithRests(int ticks, int code)
{
    clearEvents();
    const int startTicks = codeTicks(code);
    int value = startTicks;
    int placed = 0;
    while (ticks > 0 && code != 0 && value > 0) {
        if (ticks < value) {
            // Code and ticks step down together; the halving relies on the next shorter code being
            // half as long.
            code = shorterDuration(code);
            value /= 2;
            continue;
        }
        auto *item = new TNotationEvent;
        item->duration = code;
        item->rest = true;
        item->offset = placed;
        // Counts beats in the starting value, so rests at 0, 400 and 600 with a start of 400 get
        // beats 1, 2 and 2.
        item->beatNumber = placed / startTicks + 1;
        item->voiceStemDirection = stemDirection;
        item->stemDirection = 0;
        addEvent(item);
        placed += value;
        ticks -= value;
    }
}

// Replaces the events with one rest per group, repeating the grouping until the units are covered.
// Six units grouped 2 and 1 give rests of 2, 1, 2 and 1 units, on beats 1, 3, 4 and 6. Text that
// does not parse falls back to the grouping of the voice's time signature.
void TNotationVoice::fillWithGroupRests(int units, const QString &grouping, int unitCode)
{
    clearEvents();
    QList<int> groups;
    if (!parseGrouping(groups, grouping, 0))
        groups = standardBeatGrouping(timeSigType);
    const int unitTicks = codeTicks(unitCode);
    int placed = 0;
    for (int i = 0; placed < units; ++i) {
        const int size = groups.at(i % groups.size());
        auto *item = new TNotationEvent;
        item->rest = true;
        // Kept when no single value matches the group's length; the offsets still follow the group
        // sizes.
        item->duration = voiceDefaultValue;
        int code = 0;
        int dots = 0;
        if (durationFromLength(size * unitTicks, code, dots)) {
            item->duration = code;
            item->dotCount = dots;
        }
        item->offset = placed * unitTicks;
        item->beatNumber = placed + 1;
        item->voiceStemDirection = stemDirection;
        addEvent(item);
        placed += size;
    }
}

void TNotationVoice::appendPlayNotes(QList<TMidiPlayNote> &out) const
{
    out.clear();
    musicEventsPadded(out, 0);
}

// Appends without clearing out, which is left to the caller. The length comes from the stored
// offsets, so they must be current: a voice ending at 300 with minTicks 400 gets 100 ticks of
// rest.
void TNotationVoice::musicEventsPadded(QList<TMidiPlayNote> &out, int minTicks) const
{
    for (int i = 0; i < count(); ++i)
        event(i)->appendPlayNotes(out);
    const int length = endTick();
    if (length < minTicks)
        appendRestTicks(out, minTicks - length);
}

QString TNotationVoice::musicString() const
{
    QList<TMidiPlayNote> notes;
    appendPlayNotes(notes);
    return notesToMusicString(notes, false);
}

// Appends one event per note, rest or chord and returns the index of the first note not used. The
// range is clamped to the list, callbacks are skipped, and existing events stay. No offsets are
// set here, so computeOffsets has to follow before ticks are looked up.
int TNotationVoice::setFromMusicEvents(const QList<TMidiPlayNote> &notes, int from, int to,
                                       int direction)
{
    stemDirection = direction;
    to = qMin(to, notes.size() - 1);
    int i = qMax(from, 0);
    while (i <= to) {
        if (notes.at(i).callBack) {
            ++i;
            continue;
        }
        int last = i;
        const TMidiPlayNote &first = notes.at(i);
        // A chord is written as notes of duration 0 closed by one that has a duration: 0, 0, 4
        // makes one event of three notes. Rests and notes without a name do not open a chord.
        if (first.isPitched() && first.noteName != TNoteNameClass::nnNone && first.duration == 0
            && i < to) {
            while (last < to && (notes.at(last).callBack || notes.at(last).duration == 0))
                ++last;
        }
        auto *item = new TNotationEvent;
        item->voiceStemDirection = direction;
        int noteIndex = 0;
        for (int k = i; k <= last; ++k) {
            // noteIndex counts real notes only, so a callback inside a chord leaves no hole in the
            // numbering.
            if (!notes.at(k).callBack)
                item->setFromPlayNote(notes.at(k), noteIndex++);
        }
        addEvent(item);
        i = last + 1;
    }
    return i;
}

void TNotationVoice::setMusicString(const QString &text, int direction)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, true);
    // Needed because setFromMusicEvents only appends. Text that yields no notes leaves the voice
    // empty.
    clearEvents();
    setFromMusicEvents(notes, 0, notes.size() - 1, direction);
}

void TNotationVoice::makePercussive()
{
    percussive = true;
    for (int i = 0; i < count(); ++i) {
        TNotationEvent *item = event(i);
        item->clefType = TClefTypeClass::ctPercussion;
        item->voiceStemDirection = 0;
        if (item->isEmptyOrRest())
            continue;
        // Removes from the end, so note 0 survives as the one note of the event.
        while (item->notes.count() > 1)
            item->notes.removeAt(item->notes.count() - 1);
        item->note(0)->noteName = TNoteNameClass::nnC;
        item->note(0)->octave = voicePercussionOctave;
    }
}

// Copies the voice's settings and, on request, its events in separate passes, because links
// between events can be set only once the copies exist. other must be a different voice, as the
// events here are cleared before its events are read.
void TNotationVoice::assign(const TNotationVoice &other, bool copyEvents, bool cloneFlag,
                            bool keepBeamLinks)
{
    eventColour = other.eventColour;
    percussive = other.percussive;
    stemDirection = other.stemDirection;
    if (!copyEvents)
        return;
    clearEvents();
    for (int i = 0; i < other.count(); ++i) {
        auto *copy = new TNotationEvent;
        copy->copyFrom(*other.event(i), cloneFlag);
        addEvent(copy);
    }
    for (int i = 0; i < count(); ++i) {
        TNotationEvent *copy = event(i);
        // The partner still points into other, so its index there finds the matching copy. A null
        // partner has no index and stays null.
        const int partner = other.indexOf(copy->tupletPartner);
        if (partner >= 0)
            copy->tupletPartner = event(partner);
    }
    // Leaves the beams just as copyFrom set them.
    if (keepBeamLinks)
        return;
    for (int i = 0; i < count(); ++i) {
        TNotationEvent *copy = event(i);
        const TNotationEvent *source = other.event(i);
        copy->hasFlag = source->hasFlag;
        // Rebuilds each beam's link from its style: a full beam on the left of copy 2 points to
        // copy 1, one on the right to copy 3. Other styles, and full beams at the ends of the
        // voice, get no neighbour.
        for (int side = 0; side < 2; ++side) {
            const int n = side == TNotationEvent::LeftSide ? i - 1 : i + 1;
            TNotationEvent *neighbour = n >= 0 && n < count() ? event(n) : nullptr;
            for (int level = 0; level < TNotationEvent::beamLevels; ++level) {
                const TNotationEvent::Beam &beam = source->beams[side][level];
                copy->beams[side][level] = {beam.colour, beam.style,
                                            beam.style == TNotationEvent::FullBeam ? neighbour
                                                                                   : nullptr};
            }
        }
    }
}

std::unique_ptr<TNotationVoice> TNotationVoice::createCopy(const TNotationVoice &other,
                                                           bool copyEvents, bool cloneFlag,
                                                           bool keepBeamLinks)
{
    auto voice = std::make_unique<TNotationVoice>();
    voice->assign(other, copyEvents, cloneFlag, keepBeamLinks);
    return voice;
}

// Moves the events that start at or after tick, in order, and hands them over without deleting
// them. An event is not cut: one at 0..200 stays when tick is 100. Returns the target's new
// length.
int TNotationVoice::moveEventsTo(TNotationVoice &target, int tick, bool renumber)
{
    for (int i = 0; i < count();) {
        // i stays put after a take, because the next event slides into its place.
        if (event(i)->offset >= tick)
            target.addEvent(static_cast<TNotationEvent *>(takeAt(i)));
        else
            ++i;
    }
    // A tuplet cut in two would otherwise keep a partner in the other voice. This must precede
    // computeOffsets, which goes by the tuplet positions.
    if (renumber) {
        renumberTuplets();
        target.renumberTuplets();
    }
    return target.computeOffsets();
}

std::unique_ptr<TNotationVoice> TNotationVoice::splitAt(int tick, bool renumber)
{
    // The new voice takes the colour, percussion flag and stem direction but no events, since the
    // real ones are moved into it. Splitting events at 0, 100 and 200 at tick 100 leaves the tail
    // with two, at 0 and 100.
    std::unique_ptr<TNotationVoice> tail = createCopy(*this, false, false, false);
    moveEventsTo(*tail, tick, renumber);
    return tail;
}
