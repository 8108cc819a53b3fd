#ifndef THEORY_GENERATORS_MELODY_MELBARLIST_H
#define THEORY_GENERATORS_MELODY_MELBARLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/generators/melody/melbar.h"

#include <QString>

// The bars of a melody or rhythm in order; it owns them.
class TMel_BarList : public TOwnedPointerList<TMel_Bar>
{
public:
    TMel_BarList() : TOwnedPointerList<TMel_Bar>(true) {}

    // The new bar takes the place of the old one, which is deleted when
    // the list owns it.
    void replace(int index, TMel_Bar *bar);
};

// A new bar holding the rhythm's notes, appended.
void appendRhythmBar(TMel_BarList &bars, const QString &rhythmText);

// Ticks from the start of the bar (1-based) to the start of the note
// (1-based); a tuplet's end lands on its exact span.
int noteTickOffset(const TMel_BarList &bars, int bar, int note);
// The bar, or without one the rhythm text, lasts exactly one bar of the
// time signature.
bool rhythmFillsBar(int timeSig, const TMel_Bar *bar, const QString &rhythmText);
bool hasRest(const TMel_BarList &bars);
// Some note stands in a triplet of quavers.
bool hasTripletQuaver(const TMel_BarList &bars);

#endif // THEORY_GENERATORS_MELODY_MELBARLIST_H
