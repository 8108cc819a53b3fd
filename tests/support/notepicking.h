#ifndef TESTS_SUPPORT_NOTEPICKING_H
#define TESTS_SUPPORT_NOTEPICKING_H

#include "theory/notename.h"

class TSelectNoteWidget;

// Enters a note on a shown note picker's staff as a user does: the flat,
// natural or sharp button of its spelling, then a click at its height over
// the staff's first event (a double flat or sharp is set on the cursor
// without a button, as no button has it). The picker is laid out first.
void pickNoteOnStaff(TSelectNoteWidget *picker, TNoteName name, int octave);

#endif // TESTS_SUPPORT_NOTEPICKING_H
