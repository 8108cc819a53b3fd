#ifndef TESTS_SUPPORT_STAFFCLICK_H
#define TESTS_SUPPORT_STAFFCLICK_H

#include "theory/cleftype.h"
#include "theory/notename.h"

class TNotation;

// Clicks with the mouse on a shown notation widget as a person enters a
// note: over an event column of the first bar of a part (or, for column
// -1, the column after the last event, where a new event goes), at the
// height of the note on the part's clef. The score is laid out first.
void clickStaffNote(TNotation *notation, int part, int column, TNoteName name, int octave,
                    TClefTypeClass::Type clef);

#endif // TESTS_SUPPORT_STAFFCLICK_H
