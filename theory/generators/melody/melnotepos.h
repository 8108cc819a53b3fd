#ifndef THEORY_GENERATORS_MELODY_MELNOTEPOS_H
#define THEORY_GENERATORS_MELODY_MELNOTEPOS_H

#include "theory/generators/melody/melbarlist.h"

// A note's place in the bars, bar and note both counted from 1; (-1, -1)
// is no position.
class TMel_NotePos
{
public:
    TMel_NotePos(int bar = -1, int note = -1) : bar(bar), note(note) {}

    bool isNone() const { return bar < 1 || note < 1; }
    bool operator==(const TMel_NotePos &other) const
    {
        return bar == other.bar && note == other.note;
    }
    bool operator!=(const TMel_NotePos &other) const { return !(*this == other); }

    int bar;
    int note;
};

// The walks look at the notes after (before) pos, not pos itself, across
// bar lines and over empty bars, for the first whose rest flag is rest; no
// position once they run off the bars or when pos lies outside them.
TMel_NotePos nextNotePosWithRest(const TMel_BarList &bars, TMel_NotePos pos, bool rest);
TMel_NotePos previousNotePosWithRest(const TMel_BarList &bars, TMel_NotePos pos, bool rest);
// pos must be a position in the bars.
TMel_Note *noteAt(const TMel_BarList &bars, TMel_NotePos pos);
// Null for no position.
TMel_ScaDeg *scaDegAt(const TMel_BarList &bars, TMel_NotePos pos);

#endif // THEORY_GENERATORS_MELODY_MELNOTEPOS_H
