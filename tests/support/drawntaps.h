#ifndef TESTS_SUPPORT_DRAWNTAPS_H
#define TESTS_SUPPORT_DRAWNTAPS_H

#include <QString>

class TNotationScore;

// Why a time-spaced score does not draw the judged taps of its first part
// where their times fall, read off the score drawn in full on a recording
// canvas; empty when it does. Every tap has its mark; an expected tap
// stands at the event column of its time, when one is there (within the
// half base of a tap's triangle); a recorded tap stands off the nearest
// expected one by the difference of their times at the score's spacing (a
// test keeps the two in one bar); and the event columns of a bar are at
// least 24 pixels apart for every shortest note between them, the room a
// tap mark needs.
QString tapsOutOfTime(TNotationScore &score, int ticksPerBar, int shortestNoteTicks);

#endif // TESTS_SUPPORT_DRAWNTAPS_H
