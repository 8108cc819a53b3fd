/*
 * Edits a list of bars and answers questions on its timing and content, leaving parsing and the
 * summing of a bar to the single-bar functions.
 */
#include "theory/generators/melody/melbarlist.h"

#include "theory/timesigdata.h"

#include <algorithm>

namespace {

constexpr int kMelTripletBase = 8;
constexpr int kMelTripletLeft = 3;
constexpr int kMelTripletRight = 2;

template <class Predicate>
bool anyMelNote(const TMel_BarList &bars, Predicate matches)
{
    return std::any_of(bars.begin(), bars.end(), [&](const TMel_Bar *bar) {
        return std::any_of(bar->begin(), bar->end(), matches);
    });
}

} // namespace

void TMel_BarList::replace(int index, TMel_Bar *bar)
{
    // Removal comes first, so the new bar lands at the same index; it must not be the bar already
    // there, which the removal may delete.
    removeAt(index);
    insert(index, bar);
}

void appendRhythmBar(TMel_BarList &bars, const QString &rhythmText)
{
    auto *bar = new TMel_Bar;
    parseRhythmBar(*bar, rhythmText, 0);
    bars.append(bar);
}

int noteTickOffset(const TMel_BarList &bars, int bar, int note)
{
    const TMel_Bar *notes = bars.at(bar - 1);
    int offset = 0;
    int tupletStart = 0;
    for (int i = 0; i < note - 1; ++i) {
        const TMel_Note *current = notes->at(i);
        if (current->tupletPosition == TDuration::Start)
            tupletStart = offset;
        // Summed note lengths can miss the exact span through rounding, so the End note counts
        // from the tuplet's start: begun at 10 with a span of 20, it leaves 30 whatever the
        // earlier notes added.
        if (current->tupletPosition == TDuration::End)
            offset = tupletStart + current->tupletSpanTicks();
        else
            offset += current->ticks();
    }
    return offset;
}

bool rhythmFillsBar(int timeSig, const TMel_Bar *bar, const QString &rhythmText)
{
    const int length = TTimeSigData::timeSigItem(timeSig).barTicks;
    if (bar)
        return barTicks(*bar) == length;
    TMel_Bar parsed;
    parseRhythmBar(parsed, rhythmText, 0);
    return barTicks(parsed) == length;
}

bool hasRest(const TMel_BarList &bars)
{
    return anyMelNote(bars, [](const TMel_Note *note) { return note->rest; });
}

bool hasTripletQuaver(const TMel_BarList &bars)
{
    return anyMelNote(bars, [](const TMel_Note *note) {
        // The tuplet's base is tested, not the note's own length, so other values within the
        // triplet count too.
        return note->tupletPosition != TDuration::None && note->tupletBase == kMelTripletBase
               && note->tupletLeft == kMelTripletLeft && note->tupletRight == kMelTripletRight;
    });
}
