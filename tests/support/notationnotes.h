#ifndef TESTS_SUPPORT_NOTATIONNOTES_H
#define TESTS_SUPPORT_NOTATIONNOTES_H

#include <QList>
#include <QStringList>

class TNotationScore;

// The sounding notes and rests of a score, one line per part and voice:
// "part/voice: onset:length:midi ..." with onsets from the score's start
// in ticks and "r" for a rest; spacers are left out. Two scores hold "the
// same notes" when these lists are equal.
QStringList soundingNotes(const TNotationScore &score);

// The MIDI numbers of the notes each part strikes, in order, a chord's from
// its first note on; a note tied from the one before is not struck again.
QList<QList<int>> struckPitches(const TNotationScore &score);

// The first line where two such lists differ, for failure messages.
QString firstDifference(const QStringList &expected, const QStringList &actual);

#endif // TESTS_SUPPORT_NOTATIONNOTES_H
