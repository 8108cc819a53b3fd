/*
 * Steps through the notes of a bar list in either direction and turns 1-based positions into
 * notes. Both walks check the starting position once, then keep it inside the bars themselves,
 * which lets them call noteAt unchecked.
 */
#include "theory/generators/melody/melnotepos.h"

namespace {

bool liesInBars(const TMel_BarList &bars, TMel_NotePos pos)
{
    // The order matters: the bar must be known to exist before its size is read.
    return !pos.isNone() && pos.bar <= bars.size() && pos.note <= bars.at(pos.bar - 1)->size();
}

} // namespace

TMel_NotePos nextNotePosWithRest(const TMel_BarList &bars, TMel_NotePos pos, bool rest)
{
    if (!liesInBars(bars, pos))
        return TMel_NotePos();
    for (;;) {
        if (pos.note < bars.at(pos.bar - 1)->size()) {
            ++pos.note;
        } else {
            // With bars of 2, 0 and 1 notes, the step from (1, 2) passes bar 2 and lands on (3,
            // 1).
            do {
                if (pos.bar >= bars.size())
                    return TMel_NotePos();
                ++pos.bar;
            } while (bars.at(pos.bar - 1)->isEmpty());
            pos.note = 1;
        }
        if (noteAt(bars, pos)->rest == rest)
            return pos;
    }
}

TMel_NotePos previousNotePosWithRest(const TMel_BarList &bars, TMel_NotePos pos, bool rest)
{
    if (!liesInBars(bars, pos))
        return TMel_NotePos();
    for (;;) {
        if (pos.note > 1) {
            --pos.note;
        } else {
            do {
                if (pos.bar <= 1)
                    return TMel_NotePos();
                --pos.bar;
            } while (bars.at(pos.bar - 1)->isEmpty());
            pos.note = bars.at(pos.bar - 1)->size();
        }
        if (noteAt(bars, pos)->rest == rest)
            return pos;
    }
}

TMel_Note *noteAt(const TMel_BarList &bars, TMel_NotePos pos)
{
    return bars.at(pos.bar - 1)->at(pos.note - 1);
}

TMel_ScaDeg *scaDegAt(const TMel_BarList &bars, TMel_NotePos pos)
{
    if (pos.isNone())
        return nullptr;
    return &noteAt(bars, pos)->scaDeg;
}
