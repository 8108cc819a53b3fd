#ifndef THEORY_INTERVAL_H
#define THEORY_INTERVAL_H

#include "theory/direction.h"
#include "theory/notename.h"

#include <QList>
#include <QObject>
#include <QString>

class TPitch;

// Intervals by number and quality. The values 0..146 are grouped by number
// (unison to fifteenth), each group ordered from the most diminished to the
// most augmented form, one semitone apart; the two tritones come last.
class TIntervalNameClass
{
    Q_GADGET

public:
    // Fixed to int: values read back from stored numbers stay well defined.
    enum Type : int {
        intNone = -1,
        intQuadDim1, // 0
        intTripDim1,
        intDblDim1,
        intDim1,
        intUnison,
        intAug1,
        intDblAug1,
        intTripAug1,
        intQuadAug1,
        intQuadDim2,
        intTripDim2, // 10
        intDblDim2,
        intDim2,
        intMin2,
        intMaj2,
        intAug2,
        intDblAug2,
        intTripAug2,
        intQuadAug2,
        intQuadDim3,
        intTripDim3, // 20
        intDblDim3,
        intDim3,
        intMin3,
        intMaj3,
        intAug3,
        intDblAug3,
        intTripAug3,
        intQuadAug3,
        intQuadDim4,
        intTripDim4, // 30
        intDblDim4,
        intDim4,
        intPer4,
        intAug4,
        intDblAug4,
        intTripAug4,
        intQuadAug4,
        intQuinAug4,
        intQuinDim5,
        intQuadDim5, // 40
        intTripDim5,
        intDblDim5,
        intDim5,
        intPer5,
        intAug5,
        intDblAug5,
        intTripAug5,
        intQuadAug5,
        intQuadDim6,
        intTripDim6, // 50
        intDblDim6,
        intDim6,
        intMin6,
        intMaj6,
        intAug6,
        intDblAug6,
        intTripAug6,
        intQuadAug6,
        intQuadDim7,
        intTripDim7, // 60
        intDblDim7,
        intDim7,
        intMin7,
        intMaj7,
        intAug7,
        intDblAug7,
        intTripAug7,
        intQuadAug7,
        intQuadDim8,
        intTripDim8, // 70
        intDblDim8,
        intDim8,
        intPer8,
        intAug8,
        intDblAug8,
        intTripAug8,
        intQuadAug8,
        intQuadDim9,
        intTripDim9,
        intDblDim9, // 80
        intDim9,
        intMin9,
        intMaj9,
        intAug9,
        intDblAug9,
        intTripAug9,
        intQuadAug9,
        intQuadDim10,
        intTripDim10,
        intDblDim10, // 90
        intDim10,
        intMin10,
        intMaj10,
        intAug10,
        intDblAug10,
        intTripAug10,
        intQuadAug10,
        intQuadDim11,
        intTripDim11,
        intDblDim11, // 100
        intDim11,
        intPer11,
        intAug11,
        intDblAug11,
        intTripAug11,
        intQuadAug11,
        intQuinAug11,
        intQuinDim12,
        intQuadDim12,
        intTripDim12, // 110
        intDblDim12,
        intDim12,
        intPer12,
        intAug12,
        intDblAug12,
        intTripAug12,
        intQuadAug12,
        intQuadDim13,
        intTripDim13,
        intDblDim13, // 120
        intDim13,
        intMin13,
        intMaj13,
        intAug13,
        intDblAug13,
        intTripAug13,
        intQuadAug13,
        intQuadDim14,
        intTripDim14,
        intDblDim14, // 130
        intDim14,
        intMin14,
        intMaj14,
        intAug14,
        intDblAug14,
        intTripAug14,
        intQuadAug14,
        intQuadDim15,
        intTripDim15,
        intDblDim15, // 140
        intDim15,
        intPer15,
        intAug15,
        intDblAug15,
        intTripAug15,
        intQuadAug15,
        intTritone,
        intCompTritone,
        NUM_INTERVALS // 149
    };
    Q_ENUM(Type)
};

// Table look-ups
int intervalSemitones(TIntervalNameClass::Type interval);
int intervalSteps(TIntervalNameClass::Type interval);
int intervalQuality(TIntervalNameClass::Type interval);
TIntervalNameClass::Type intervalInversion(TIntervalNameClass::Type interval);
bool isCompoundInterval(TIntervalNameClass::Type interval);
TIntervalNameClass::Type compoundInterval(TIntervalNameClass::Type interval);
TIntervalNameClass::Type simpleInterval(TIntervalNameClass::Type interval);
QString intervalName(TIntervalNameClass::Type interval);
QString intervalShortName(TIntervalNameClass::Type interval);
TIntervalNameClass::Type intervalOfNumberAndSemitones(int letterSteps, int semitones);
TIntervalNameClass::Type defaultIntervalOfSteps(int letterSteps);
TIntervalNameClass::Type intervalFromSemitones(int semitones);
// The interval code of the level tables (0..24, see data/intervalcodes.h);
// -1 for an interval that has none.
int intervalCode(TIntervalNameClass::Type interval);

// Between notes and pitches
int letterStepsBetween(TNoteName a, TNoteName b, int octaveA, int octaveB);
TIntervalNameClass::Type intervalBetweenNotes(TNoteName a, TNoteName b, int octaveA, int octaveB);
TPitch pitchAtInterval(const TPitch &start, TIntervalNameClass::Type interval,
                       TDirectionClass::Type direction);
// The note at the interval, spelled from the interval table: the letter
// moves by the interval's steps and the accidental makes up the size. nnNone
// when that needs more than a double accidental or the note leaves the
// octaves 1 to 9.
TPitch pitchAtIntervalByTable(const TPitch &start, TIntervalNameClass::Type interval,
                              TDirectionClass::Type direction);
TNoteName transposeNoteName(TNoteName noteName, TIntervalNameClass::Type interval,
                            TDirectionClass::Type direction);
QString checkInterval(const TPitch &a, const TPitch &b, TIntervalNameClass::Type expected);
QString intervalSelfTest();

// Answer-choice lists
bool removeIntervalMaybe(QList<TIntervalNameClass::Type> &intervals,
                         TIntervalNameClass::Type interval);
void addIntervalAvoidingPair(QList<TIntervalNameClass::Type> &intervals,
                             TIntervalNameClass::Type interval,
                             TIntervalNameClass::Type protectedInterval);
// Appends interval unless the list holds it already. Any interval but the
// question's is also left out when it pairs with the question's interval or
// with one already listed: a diminished and an augmented interval of the
// same number, the tritone and the augmented fourth or diminished fifth,
// the compound tritone and the augmented eleventh or diminished twelfth.
void addAnswerInterval(QList<TIntervalNameClass::Type> &intervals,
                       TIntervalNameClass::Type interval, TIntervalNameClass::Type question);

#endif // THEORY_INTERVAL_H
