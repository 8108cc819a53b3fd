#ifndef THEORY_BEATPOSITIONS_H
#define THEORY_BEATPOSITIONS_H

#include "theory/duration.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

// The note values a time signature offers in the duration choosers and the
// notation editor. dots above 0 adds the dotted values; fillBar adds the
// values that only fill a bar or a group (the whole note of 4/4 ...);
// withRests appends a rest for every value.
void timeSigDurations(QList<TDuration> &out, TTimeSigClass::Type timeSig, bool withRests,
                      bool fillBar, int dots);

// Index of the first note (not rest) of exactly that many whole notes; -1.
int indexOfLength(const QList<TDuration> &durations, float wholeNotes);

// Decides for every duration of a list whether it fits the beat structure
// of a time signature and beat grouping, and where it does not, points its
// companionIndex at the duration of the same list that completes its beat,
// group or bar (a dotted crotchet in 4/4 gets the quaver). Lengths are
// whole-note fractions with power-of-two denominators, so they compare
// exactly.
class TBeatPositions
{
public:
    // grouping is a beat grouping text such as "2,2,3", or "S" for the time
    // signature's default grouping.
    TBeatPositions(QList<TDuration> &durations, TTimeSigClass::Type timeSig,
                   const QString &grouping);

    int findCompanion(const QList<TDuration> &durations) const;

    bool isLongerThanGroup();
    bool isOffBeatMultiple();
    bool isOffBeatDivisor();
    bool fitsNoGroup();
    bool isOffBarDivisor();

    QList<double> groupLengths;
    int groupIndex = -1;
    int groupCount = 0;
    int beatType = 0;
    double beat = 0;
    double halfBeat = 0;
    double quarterBeat = 0;
    double barLength = 0;
    double length = 0;
    TDuration current{1, 0, false};
    double groupLength = 0;
    double multiple = 0;
    bool hasGroupOfThree = false;

private:
    // Counts up in units from two units until reaching whole; true when the
    // count passes it, so that unit does not divide whole.
    bool missesMultiple(double unit, double whole);
};

#endif // THEORY_BEATPOSITIONS_H
