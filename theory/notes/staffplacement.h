#ifndef THEORY_NOTES_STAFFPLACEMENT_H
#define THEORY_NOTES_STAFFPLACEMENT_H

#include "theory/cleftype.h"
#include "theory/notes/midiplaynote.h"

#include <QList>

// Where notes are written on a staff, as a teacher writes a scale, chord or
// melody heard in another octave: the clef of their register and the
// octaves they move by so that they sit mostly inside its staff.
class TStaffPlacement
{
public:
    // The clef given, or for ctNone treble or bass, whichever middle line
    // the notes lie nearer; then the octaves (-2 to 2) that leave the
    // fewest notes beyond the staff's first ledger lines: none while no
    // move leaves fewer, else the move nearest the middle line.
    static TStaffPlacement forNotes(const QList<TMidiPlayNote> &notes,
                                    int clef = TClefTypeClass::ctNone);

    // Moves the notes by the placement's octaves.
    void apply(QList<TMidiPlayNote> &notes) const;

    TClefTypeClass::Type clef = TClefTypeClass::ctTreble;
    int octaves = 0;
};

#endif // THEORY_NOTES_STAFFPLACEMENT_H
