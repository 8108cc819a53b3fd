#ifndef THEORY_GENERATORS_MELODY_MELNOTESET_H
#define THEORY_GENERATORS_MELODY_MELNOTESET_H

#include "data/db/ownedpointerlist.h"
#include "theory/generators/melody/melscadeg.h"
#include "theory/tonality.h"

#include <QList>
#include <QString>

// A numbered set of the degrees, in their octaves, that a melody may use,
// for one tonality (a row of c_melody_noteset with its degree rows).
class TMel_NoteSet
{
public:
    TMel_NoteSet(int number, TTonalityClass::Type tonality) : tonality(tonality), number(number) {}

    // Appends the degree, which the set then owns, and its text.
    void addDegree(TMel_ScaDeg *degree);

    TTonalityClass::Type tonality;
    int number;
    // In the order read: octave, then degree.
    TMel_ScaDegList degrees;
    // Every degree's text, each after one blank.
    QString text;
};

using TMel_NoteSetList = TOwnedPointerList<TMel_NoteSet>;

// The note sets read at start-up, owned until exit.
TMel_NoteSetList &melodyNoteSets();

TMel_NoteSet *findNoteSet(const TMel_NoteSetList &list, int number);
// The sets of the tonality without degrees or with only degrees among the
// numbers given, as a list that owns nothing.
void noteSetsWithinDegrees(const TMel_NoteSetList &list, TMel_NoteSetList &out, int tonality,
                           const QList<int> &degreeNumbers);

#endif // THEORY_GENERATORS_MELODY_MELNOTESET_H
