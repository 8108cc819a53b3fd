#ifndef THEORY_INTERVALCODES_H
#define THEORY_INTERVALCODES_H

#include "theory/interval.h"

#include <QString>

// The interval codes of the level tables: codes 0..23 stand for 1..24
// semitones (the tritone at 5, the compound tritone at 17), code 24 for the
// unison. Older level tables held one flag column per code, named after it.
TIntervalNameClass::Type intervalFromDbCode(int code);
int dbCodeOfInterval(TIntervalNameClass::Type interval);

// The column names of the codes: "MIN2", "MAJ2" ... "OCT2", "UNISON".
extern const QString intervalCodeNames[25];

// How many codes a selection holds: 12 simple ones, 24 with the compound
// ones, 25 with the unison as well.
int intervalCodeCount(bool compound, bool withUnison);
// The enumerator's number of the code's interval; -1 outside 0..24.
int intervalFromCode(int code);
// The code of an interval number; -1 for an interval without one.
int intervalToCode(int interval);
// The flag column of a code: its name, or the prefix followed by the code.
QString intervalCodeColumn(int code, const QString &prefix);

#endif // THEORY_INTERVALCODES_H
