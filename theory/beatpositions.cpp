/*
 * Lists the note values a time signature offers, and pairs values that break its beat structure
 * with the value that completes them. timeSigDurations turns a table of codes into durations. The
 * TBeatPositions constructor measures beat, bar and groups, then puts the durations through five
 * checks. The checks and findCompanion share the members length and groupIndex, so both are set
 * anew for a duration before its checks, and the companion search comes last.
 */
#include "theory/beatpositions.h"

#include "theory/grouping.h"
#include "theory/timesigdata.h"

namespace {

// Candidate codes of a time signature; a negative code -c stands for c and
// is offered only when the bar is to be filled.
struct Candidates
{
    QList<int> notes;
    QList<int> dotted;
};

Candidates candidatesOf(TTimeSigClass::Type timeSig)
{
    using T = TTimeSigClass;
    // A signature not named here has no candidates, so timeSigDurations leaves its list empty.
    switch (timeSig) {
    case T::ts22:
    case T::ts44:
    case T::tsC:
    case T::tsCC: return {{-1, 2, 4, 8, 16, 32}, {2, 4, 8, 16}};
    case T::ts32: return {{1, 2, 4, 8, 16, 32}, {-1, 2, 4, 8, 16}};
    case T::ts52: return {{1, 2, 4, 8, 16, 32}, {1, 2, 4, 8, 16}};
    case T::ts62: return {{1, 2, 4, 8, 16, 32}, {-5, 1, 2, 4, 8, 16}};
    case T::ts74: return {{1, 2, 4, 8, 16, 32}, {2, 4, 8, 16}};
    case T::ts42: return {{-5, 1, 2, 4, 8, 16, 32}, {2, 4, 8, 16}};
    case T::ts24: return {{-2, 4, 8, 16, 32}, {4, 8, 16}};
    case T::ts34: return {{2, 4, 8, 16, 32}, {-2, 4, 8, 16}};
    case T::ts54:
    case T::ts64: return {{2, 4, 8, 16, 32}, {2, 4, 8, 16}};
    case T::ts38: return {{4, 8, 16, 32}, {-4, 8, 16}};
    case T::ts58:
    case T::ts78: return {{4, 8, 16, 32}, {4, 8, 16}};
    case T::ts68:
    case T::ts98: return {{4, 8, 16, 32}, {2, 4, 8, 16}};
    case T::ts128: return {{4, 8, 16, 32}, {1, 2, 4, 8, 16}};
    default: return {};
    }
}

void appendCandidates(QList<TDuration> &out, const QList<int> &codes, int dots, bool fillBar)
{
    for (int code : codes) {
        if (code > 0 || fillBar)
            out.append(TDuration(qAbs(code), dots, false));
    }
}

} // namespace

void timeSigDurations(QList<TDuration> &out, TTimeSigClass::Type timeSig, bool withRests,
                      bool fillBar, int dots)
{
    out.clear();
    const Candidates candidates = candidatesOf(timeSig);
    appendCandidates(out, candidates.notes, 0, fillBar);
    // However many dots are asked for, values with a single dot are added.
    if (dots > 0)
        appendCandidates(out, candidates.dotted, 1, fillBar);
    if (withRests) {
        // The count is taken first because the list grows in the loop. With 6 notes the rest of
        // note 2 lands at index 8.
        const int notes = out.size();
        for (int i = 0; i < notes; ++i)
            out.append(TDuration(out.at(i).duration, out.at(i).dotted, true));
    }
}

int indexOfLength(const QList<TDuration> &durations, float wholeNotes)
{
    for (int i = 0; i < durations.size(); ++i) {
        const TDuration &d = durations.at(i);
        if (!d.rest && d.wholeNoteFraction() == wholeNotes)
            return i;
    }
    return -1;
}

TBeatPositions::TBeatPositions(QList<TDuration> &durations, TTimeSigClass::Type timeSig,
                               const QString &grouping)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    beatType = item.beatType;
    // Leaves before the division by beatType; the durations stay as they came.
    if (beatType <= 0)
        return;
    beat = 1.0 / beatType;
    halfBeat = beat * 0.5;
    quarterBeat = beat * 0.25;
    barLength = double(item.beats) / beatType;
    groupIndex = 0;

    // A grouping that does not parse keeps the groups read before the fault.
    QList<int> sizes;
    parseGrouping(sizes, grouping == QLatin1String("S") ? item.defaultGrouping() : grouping,
                  item.beats);
    // Groups of equal size count once: 2,2,3 gives a groupCount of 2, the number fitsNoGroup
    // compares its misses with.
    removeDuplicates(sizes);
    groupCount = sizes.size();
    hasGroupOfThree = sizes.contains(3);
    for (int size : qAsConst(sizes))
        groupLengths.append(size * beat);

    for (TDuration &duration : durations) {
        current = duration;
        groupIndex = -1;
        length = duration.wholeNoteFraction();
        // A value without length fits everywhere and would never add up.
        if (length <= 0)
            continue;
        if (isLongerThanGroup() || isOffBeatMultiple() || isOffBeatDivisor() || fitsNoGroup()
            || isOffBarDivisor()) {
            duration.companionIndex = findCompanion(durations);
        }
    }
}

// The count starts at two units, so a whole equal to the unit would be reported as missed; callers
// first test that the unit is smaller. With unit 3/8 and whole 1 the count runs 6/8, 9/8 and
// passes.
bool TBeatPositions::missesMultiple(double unit, double whole)
{
    multiple = 2 * unit;
    while (whole > multiple)
        multiple += unit;
    return multiple > whole;
}

bool TBeatPositions::isLongerThanGroup()
{
    // A full bar is accepted although it may exceed the groups inside it.
    if (length == barLength)
        return false;
    for (int k = 0; k < groupLengths.size(); ++k) {
        if (length > groupLengths.at(k)) {
            groupIndex = k;
            return true;
        }
    }
    return false;
}

bool TBeatPositions::isOffBeatMultiple()
{
    return length > beat && missesMultiple(beat, length);
}

bool TBeatPositions::isOffBeatDivisor()
{
    return length < beat && missesMultiple(length, beat);
}

bool TBeatPositions::fitsNoGroup()
{
    int misses = 0;
    for (int k = 0; k < groupLengths.size(); ++k) {
        groupLength = groupLengths.at(k);
        if (length < groupLength && missesMultiple(length, groupLength)) {
            ++misses;
            groupIndex = k;
        }
    }
    // One group that the length divides, equals or exceeds is enough to pass.
    return misses == groupCount;
}

bool TBeatPositions::isOffBarDivisor()
{
    return length < barLength && groupCount <= 1 && missesMultiple(length, barLength);
}

// The order decides the choice: the quarter beat, half beat or beat is filled first, then a group,
// then the bar. With a crotchet beat a dotted quaver looks for 1/4 - 3/16 = 1/16.
int TBeatPositions::findCompanion(const QList<TDuration> &durations) const
{
    const double l = length;
    const auto lookFor = [&durations](double wholeNotes) {
        return indexOfLength(durations, float(wholeNotes));
    };
    int found = -1;
    if (quarterBeat > l)
        found = lookFor(quarterBeat - l);
    else if (l > quarterBeat && halfBeat > l)
        found = lookFor(halfBeat - l);
    else if (l > halfBeat && beat > l)
        found = lookFor(beat - l);
    if (found >= 0)
        return found;
    if (hasGroupOfThree && l == beat * 3 * 0.5) {
        found = lookFor(halfBeat);
        if (found >= 0)
            return found;
    }
    // In 5/4 grouped 2,3 a dotted minim exceeds the group of 1/2 and, as there are two group
    // sizes, takes the minim, which also fills the bar.
    if (l > beat) {
        for (double g : groupLengths) {
            if (g > l)
                found = lookFor(g - l);
            else if (l > g && groupCount >= 2)
                found = lookFor(g);
            if (found >= 0)
                return found;
        }
    }
    // In 4/4 grouped in single crotchets a dotted minim finds nothing above and takes the crotchet
    // left in the bar.
    if (groupIndex >= 0 && groupLengths.at(groupIndex) <= l)
        return lookFor(barLength - l);
    return -1;
}
