#ifndef THEORY_GENERATORS_MELODY_MELODICRULES_H
#define THEORY_GENERATORS_MELODY_MELODICRULES_H

#include "theory/generators/melody/melnotepos.h"
#include "theory/generators/melody/melscadeg.h"

class TMel_Melody;

// The number of the first rule of tonal melodic writing that the candidate
// breaks after prev, the sounding note at prevPos, in the melody's
// generation key; 0 when it breaks none or either pitch is missing. Major
// and harmonic minor have rules of their own, every other tonality only
// the largest interval.
int checkMelodicRules(const TMel_Melody &melody, TMel_NotePos prevPos, const TMel_ScaDeg *prev,
                      const TMel_ScaDeg *cand);

#endif // THEORY_GENERATORS_MELODY_MELODICRULES_H
