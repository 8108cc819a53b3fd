#ifndef DATA_INTERVALCODES_H
#define DATA_INTERVALCODES_H

#include "theory/interval.h"

// The interval codes of the level tables: codes 0..23 stand for 1..24
// semitones (the tritone at 5, the compound tritone at 17), code 24 for the
// unison.
TIntervalNameClass::Type intervalFromDbCode(int code);
int dbCodeOfInterval(TIntervalNameClass::Type interval);

#endif // DATA_INTERVALCODES_H
