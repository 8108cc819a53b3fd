#ifndef DATA_DRILLSCORE_H
#define DATA_DRILLSCORE_H

#include "theory/notename.h"

#include <QList>
#include <QMap>
#include <QString>

// Small helpers shared by the drills, the level settings and the music code.

// Beat groupings are written as comma lists of positive numbers ("2,2,3").
// Reads such a text into out; with a total above 0 every group must be at
// most the total and the groups must add up to it. A failure leaves the
// groups read before it in out.
bool parseGrouping(QList<int> &out, const QString &text, int total);
QString groupingText(const QList<int> &groups);
void multiplyAll(QList<int> &values, int factor);
// At least two groups, every one of them 3.
bool isCompoundGrouping(const QList<int> &groups);
// Some group is at least length long, or a run of neighbouring groups adds
// up to it exactly.
bool groupingSpans(const QList<int> &groups, int length);
// Keeps the first of equal values, in order.
void removeDuplicates(QList<int> &values);

// Duration codes: a larger code is a shorter note, except the breve (5),
// which is the longest. True when a is not longer than b.
bool durationNotLonger(int a, int b);
// The next longer duration code: the breve (5) gives 0, a whole note (1)
// the breve, any other code its half.
int longerDuration(int code);

// The spelling of a MIDI number after a map from pitch class (0..11) to
// note name, else the default spelling with sharps or flats.
TNoteName spellMidiNote(const QMap<int, TNoteName> &spelling, int midi, bool sharps);

#endif // DATA_DRILLSCORE_H
