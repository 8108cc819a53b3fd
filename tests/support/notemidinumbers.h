#ifndef TESTS_SUPPORT_NOTEMIDINUMBERS_H
#define TESTS_SUPPORT_NOTEMIDINUMBERS_H

#include "theory/notes/midiplaynote.h"

#include <QList>

// The MIDI number of every note of the list, rests and markers left out.
QList<int> noteMidiNumbers(const QList<TMidiPlayNote> &notes);

// Each number's distance in semitones from the first: the shape of a line
// of notes wherever it starts.
QList<int> semitonesFromFirst(const QList<int> &numbers);

#endif // TESTS_SUPPORT_NOTEMIDINUMBERS_H
