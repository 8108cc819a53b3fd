#ifndef THEORY_CATALOGUES_RHYTHMELEMENTCODES_H
#define THEORY_CATALOGUES_RHYTHMELEMENTCODES_H

#include <QString>

// The one-beat rhythm cells that the rhythm-element drills string together,
// as music strings on the note E: elements 0-9 and 26-33 fill a crotchet,
// 10-25 and 34-50 a dotted crotchet; 0-25 start with an accented note,
// 26-50 with a rest.
constexpr int RhythmElementCount = 51;

// The code of an element; empty outside 0..50.
QString rhythmElementCode(int element);
// Whether the element fills a crotchet, a beat of simple time; false for
// the compound elements and outside 0..50.
bool rhythmElementIsSimple(int element);

#endif // THEORY_CATALOGUES_RHYTHMELEMENTCODES_H
