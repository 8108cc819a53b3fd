/*
 * Holds the table of musical intervals and the arithmetic on it: names, sizes, inversions, the
 * interval between two notes, and the note an interval away from another. Nearly everything rests
 * on the order of the table, whose row index is the interval's enum value and whose rows of one
 * number rise by a semitone at a time. Notes are handled as a letter with an accidental, five
 * names to a letter, so that spelling is kept and not just the sounding pitch. Lookups go from a
 * value to its row, while intervalBetweenNotes and intervalOfNumberAndSemitones go from steps and
 * semitones back to a value. The last functions build interval lists for answers without putting
 * confusable intervals side by side.
 */
#include "theory/interval.h"

#include "core/base/random.h"
#include "theory/intervalcodes.h"
#include "theory/musicconstants.h"
#include "theory/pitch.h"

#include <QCoreApplication>

#include <array>

namespace {

using Interval = TIntervalNameClass::Type;

// The octaves a spelled interval note may land in; octave 5 holds middle C.
constexpr int kLowestSpelledOctave = 1;
// Both limits are themselves accepted octaves.
constexpr int kHighestSpelledOctave = 9;

// One row of the interval table. Size and steps together fix the spelling: 6 semitones over 3
// steps is an augmented 4th, and over 4 steps a diminished 5th.
struct TIntervalRow
{
    // Can be negative: a diminished unison is -1, since lowering the upper note puts it under the
    // lower one.
    int size;     // semitones
    // Runs from 0 for unisons to 14 for 15ths; 7 is an octave.
    int steps;    // letter steps: the interval number minus one
    // Minor and major share 0, so they are told apart by size and not by this field.
    int quality;  // 0 perfect, minor or major; -1 per diminution, +1 per augmentation
    // For a simple interval the row numbers of the pair add up to 77: major 2nd 14 and minor 7th
    // 63. A compound one points 69 rows back, as major 9th 83 does to major 2nd 14. Both tritones
    // point to the plain tritone.
    int partner;  // inversion of a simple interval, simple form of a compound one
    // English source text marked for translation; it is translated when a name is asked for, not
    // when the table is built.
    const char *name;
    const char *shortName;
};

// Rows must stay in the order of the enum. Each row from 78 to 146 is the row 69 places before it
// with 12 semitones and 7 steps added, and compoundInterval and simpleInterval count on that
// shift. The two tritones stand at the end because they repeat sizes already found among the 4ths
// and 11ths, and would break the rising order there.
const TIntervalRow kIntervals[TIntervalNameClass::NUM_INTERVALS] = {
    {-4, 0, -4, 77, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished Unison"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. Unison")}, // 0 intQuadDim1
    {-3, 0, -3, 76, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished Unison"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. Unison")}, // 1 intTripDim1
    {-2, 0, -2, 75, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished Unison"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. Unison")}, // 2 intDblDim1
    {-1, 0, -1, 74, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished Unison"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished Unison")}, // 3 intDim1
    {0, 0, 0, 73, QT_TRANSLATE_NOOP("c_interval.interval_name", "Perfect Unison"), QT_TRANSLATE_NOOP("c_interval.short_name", "Perfect Unison")}, // 4 intUnison
    {1, 0, 1, 72, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented Unison"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented Unison")}, // 5 intAug1
    {2, 0, 2, 71, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented Unison"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. Unison")}, // 6 intDblAug1
    {3, 0, 3, 70, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented Unison"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. Unison")}, // 7 intTripAug1
    {4, 0, 4, 69, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented Unison"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. Unison")}, // 8 intQuadAug1
    {-3, 1, -4, 68, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 2nd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 2nd")}, // 9 intQuadDim2
    {-2, 1, -3, 67, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 2nd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 2nd")}, // 10 intTripDim2
    {-1, 1, -2, 66, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 2nd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 2nd")}, // 11 intDblDim2
    {0, 1, -1, 65, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 2nd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 2nd")}, // 12 intDim2
    {1, 1, 0, 64, QT_TRANSLATE_NOOP("c_interval.interval_name", "Minor 2nd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Minor 2nd")}, // 13 intMin2
    {2, 1, 0, 63, QT_TRANSLATE_NOOP("c_interval.interval_name", "Major 2nd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Major 2nd")}, // 14 intMaj2
    {3, 1, 1, 62, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 2nd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 2nd")}, // 15 intAug2
    {4, 1, 2, 61, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 2nd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 2nd")}, // 16 intDblAug2
    {5, 1, 3, 60, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 2nd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 2nd")}, // 17 intTripAug2
    {6, 1, 4, 59, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 2nd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 2nd")}, // 18 intQuadAug2
    {-1, 2, -4, 58, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 3rd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 3rd")}, // 19 intQuadDim3
    {0, 2, -3, 57, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 3rd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 3rd")}, // 20 intTripDim3
    {1, 2, -2, 56, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 3rd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 3rd")}, // 21 intDblDim3
    {2, 2, -1, 55, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 3rd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 3rd")}, // 22 intDim3
    {3, 2, 0, 54, QT_TRANSLATE_NOOP("c_interval.interval_name", "Minor 3rd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Minor 3rd")}, // 23 intMin3
    {4, 2, 0, 53, QT_TRANSLATE_NOOP("c_interval.interval_name", "Major 3rd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Major 3rd")}, // 24 intMaj3
    {5, 2, 1, 52, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 3rd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 3rd")}, // 25 intAug3
    {6, 2, 2, 51, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 3rd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 3rd")}, // 26 intDblAug3
    {7, 2, 3, 50, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 3rd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 3rd")}, // 27 intTripAug3
    {8, 2, 4, 49, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 3rd"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 3rd")}, // 28 intQuadAug3
    {1, 3, -4, 48, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 4th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 4th")}, // 29 intQuadDim4
    {2, 3, -3, 47, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 4th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 4th")}, // 30 intTripDim4
    {3, 3, -2, 46, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 4th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 4th")}, // 31 intDblDim4
    {4, 3, -1, 45, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 4th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 4th")}, // 32 intDim4
    {5, 3, 0, 44, QT_TRANSLATE_NOOP("c_interval.interval_name", "Perfect 4th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Perfect 4th")}, // 33 intPer4
    {6, 3, 1, 43, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 4th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 4th")}, // 34 intAug4
    {7, 3, 2, 42, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 4th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 4th")}, // 35 intDblAug4
    {8, 3, 3, 41, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 4th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 4th")}, // 36 intTripAug4
    {9, 3, 4, 40, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 4th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 4th")}, // 37 intQuadAug4
    {10, 3, 5, 39, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quintuple Augmented 4th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quin. Aug. 4th")}, // 38 intQuinAug4
    {2, 4, -5, 38, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quintuple Diminished 5th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quin. Dim. 5th")}, // 39 intQuinDim5
    {3, 4, -4, 37, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 5th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 5th")}, // 40 intQuadDim5
    {4, 4, -3, 36, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 5th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 5th")}, // 41 intTripDim5
    {5, 4, -2, 35, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 5th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 5th")}, // 42 intDblDim5
    {6, 4, -1, 34, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 5th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 5th")}, // 43 intDim5
    {7, 4, 0, 33, QT_TRANSLATE_NOOP("c_interval.interval_name", "Perfect 5th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Perfect 5th")}, // 44 intPer5
    {8, 4, 1, 32, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 5th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 5th")}, // 45 intAug5
    {9, 4, 2, 31, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 5th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 5th")}, // 46 intDblAug5
    {10, 4, 3, 30, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 5th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 5th")}, // 47 intTripAug5
    {11, 4, 4, 29, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 5th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 5th")}, // 48 intQuadAug5
    {4, 5, -4, 28, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 6th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 6th")}, // 49 intQuadDim6
    {5, 5, -3, 27, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 6th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 6th")}, // 50 intTripDim6
    {6, 5, -2, 26, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 6th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 6th")}, // 51 intDblDim6
    {7, 5, -1, 25, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 6th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 6th")}, // 52 intDim6
    {8, 5, 0, 24, QT_TRANSLATE_NOOP("c_interval.interval_name", "Minor 6th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Minor 6th")}, // 53 intMin6
    {9, 5, 0, 23, QT_TRANSLATE_NOOP("c_interval.interval_name", "Major 6th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Major 6th")}, // 54 intMaj6
    {10, 5, 1, 22, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 6th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 6th")}, // 55 intAug6
    {11, 5, 2, 21, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 6th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 6th")}, // 56 intDblAug6
    {12, 5, 3, 20, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 6th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 6th")}, // 57 intTripAug6
    {13, 5, 4, 19, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 6th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 6th")}, // 58 intQuadAug6
    {6, 6, -4, 18, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 7th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 7th")}, // 59 intQuadDim7
    {7, 6, -3, 17, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 7th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 7th")}, // 60 intTripDim7
    {8, 6, -2, 16, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 7th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 7th")}, // 61 intDblDim7
    {9, 6, -1, 15, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 7th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 7th")}, // 62 intDim7
    {10, 6, 0, 14, QT_TRANSLATE_NOOP("c_interval.interval_name", "Minor 7th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Minor 7th")}, // 63 intMin7
    {11, 6, 0, 13, QT_TRANSLATE_NOOP("c_interval.interval_name", "Major 7th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Major 7th")}, // 64 intMaj7
    {12, 6, 1, 12, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 7th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 7th")}, // 65 intAug7
    {13, 6, 2, 11, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 7th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 7th")}, // 66 intDblAug7
    {14, 6, 3, 10, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 7th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 7th")}, // 67 intTripAug7
    {15, 6, 4, 9, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 7th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 7th")}, // 68 intQuadAug7
    {8, 7, -4, 8, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished Octave"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. Octave")}, // 69 intQuadDim8
    {9, 7, -3, 7, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished Octave"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. Octave")}, // 70 intTripDim8
    {10, 7, -2, 6, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished Octave"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. Octave")}, // 71 intDblDim8
    {11, 7, -1, 5, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished Octave"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished Octave")}, // 72 intDim8
    {12, 7, 0, 4, QT_TRANSLATE_NOOP("c_interval.interval_name", "Perfect Octave"), QT_TRANSLATE_NOOP("c_interval.short_name", "Perfect Octave")}, // 73 intPer8
    {13, 7, 1, 3, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented Octave"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented Octave")}, // 74 intAug8
    {14, 7, 2, 2, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented Octave"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. Octave")}, // 75 intDblAug8
    {15, 7, 3, 1, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented Octave"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. Octave")}, // 76 intTripAug8
    {16, 7, 4, 0, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented Octave"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. Octave")}, // 77 intQuadAug8
    {9, 8, -4, 9, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 9th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 9th")}, // 78 intQuadDim9
    {10, 8, -3, 10, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 9th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 9th")}, // 79 intTripDim9
    {11, 8, -2, 11, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 9th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 9th")}, // 80 intDblDim9
    {12, 8, -1, 12, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 9th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 9th")}, // 81 intDim9
    {13, 8, 0, 13, QT_TRANSLATE_NOOP("c_interval.interval_name", "Minor 9th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Minor 9th")}, // 82 intMin9
    {14, 8, 0, 14, QT_TRANSLATE_NOOP("c_interval.interval_name", "Major 9th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Major 9th")}, // 83 intMaj9
    {15, 8, 1, 15, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 9th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 9th")}, // 84 intAug9
    {16, 8, 2, 16, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 9th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 9th")}, // 85 intDblAug9
    {17, 8, 3, 17, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 9th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 9th")}, // 86 intTripAug9
    {18, 8, 4, 18, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 9th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 9th")}, // 87 intQuadAug9
    {11, 9, -4, 19, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 10th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 10th")}, // 88 intQuadDim10
    {12, 9, -3, 20, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 10th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 10th")}, // 89 intTripDim10
    {13, 9, -2, 21, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 10th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 10th")}, // 90 intDblDim10
    {14, 9, -1, 22, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 10th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 10th")}, // 91 intDim10
    {15, 9, 0, 23, QT_TRANSLATE_NOOP("c_interval.interval_name", "Minor 10th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Minor 10th")}, // 92 intMin10
    {16, 9, 0, 24, QT_TRANSLATE_NOOP("c_interval.interval_name", "Major 10th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Major 10th")}, // 93 intMaj10
    {17, 9, 1, 25, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 10th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 10th")}, // 94 intAug10
    {18, 9, 2, 26, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 10th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 10th")}, // 95 intDblAug10
    {19, 9, 3, 27, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 10th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 10th")}, // 96 intTripAug10
    {20, 9, 4, 28, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 10th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 10th")}, // 97 intQuadAug10
    {13, 10, -4, 29, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 11th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 11th")}, // 98 intQuadDim11
    {14, 10, -3, 30, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 11th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 11th")}, // 99 intTripDim11
    {15, 10, -2, 31, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 11th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 11th")}, // 100 intDblDim11
    {16, 10, -1, 32, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 11th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 11th")}, // 101 intDim11
    {17, 10, 0, 33, QT_TRANSLATE_NOOP("c_interval.interval_name", "Perfect 11th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Perfect 11th")}, // 102 intPer11
    {18, 10, 1, 34, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 11th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 11th")}, // 103 intAug11
    {19, 10, 2, 35, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 11th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 11th")}, // 104 intDblAug11
    {20, 10, 3, 36, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 11th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 11th")}, // 105 intTripAug11
    {21, 10, 4, 37, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 11th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 11th")}, // 106 intQuadAug11
    {22, 10, 5, 38, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quintuple Augmented 11th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quin. Aug. 11th")}, // 107 intQuinAug11
    {14, 11, -5, 39, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quintuple Diminished 12th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quin. Dim. 12th")}, // 108 intQuinDim12
    {15, 11, -4, 40, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 12th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 12th")}, // 109 intQuadDim12
    {16, 11, -3, 41, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 12th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 12th")}, // 110 intTripDim12
    {17, 11, -2, 42, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 12th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 12th")}, // 111 intDblDim12
    {18, 11, -1, 43, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 12th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 12th")}, // 112 intDim12
    {19, 11, 0, 44, QT_TRANSLATE_NOOP("c_interval.interval_name", "Perfect 12th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Perfect 12th")}, // 113 intPer12
    {20, 11, 1, 45, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 12th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 12th")}, // 114 intAug12
    {21, 11, 2, 46, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 12th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 12th")}, // 115 intDblAug12
    {22, 11, 3, 47, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 12th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 12th")}, // 116 intTripAug12
    {23, 11, 4, 48, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 12th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 12th")}, // 117 intQuadAug12
    {16, 12, -4, 49, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 13th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 13th")}, // 118 intQuadDim13
    {17, 12, -3, 50, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 13th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 13th")}, // 119 intTripDim13
    {18, 12, -2, 51, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 13th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 13th")}, // 120 intDblDim13
    {19, 12, -1, 52, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 13th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 13th")}, // 121 intDim13
    {20, 12, 0, 53, QT_TRANSLATE_NOOP("c_interval.interval_name", "Minor 13th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Minor 13th")}, // 122 intMin13
    {21, 12, 0, 54, QT_TRANSLATE_NOOP("c_interval.interval_name", "Major 13th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Major 13th")}, // 123 intMaj13
    {22, 12, 1, 55, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 13th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 13th")}, // 124 intAug13
    {23, 12, 2, 56, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 13th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 13th")}, // 125 intDblAug13
    {24, 12, 3, 57, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 13th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 13th")}, // 126 intTripAug13
    {25, 12, 4, 58, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 13th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 13th")}, // 127 intQuadAug13
    {18, 13, -4, 59, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 14th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 14th")}, // 128 intQuadDim14
    {19, 13, -3, 60, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 14th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 14th")}, // 129 intTripDim14
    {20, 13, -2, 61, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 14th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 14th")}, // 130 intDblDim14
    {21, 13, -1, 62, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 14th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 14th")}, // 131 intDim14
    {22, 13, 0, 63, QT_TRANSLATE_NOOP("c_interval.interval_name", "Minor 14th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Minor 14th")}, // 132 intMin14
    {23, 13, 0, 64, QT_TRANSLATE_NOOP("c_interval.interval_name", "Major 14th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Major 14th")}, // 133 intMaj14
    {24, 13, 1, 65, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 14th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 14th")}, // 134 intAug14
    {25, 13, 2, 66, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 14th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 14th")}, // 135 intDblAug14
    {26, 13, 3, 67, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 14th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 14th")}, // 136 intTripAug14
    {27, 13, 4, 68, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 14th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 14th")}, // 137 intQuadAug14
    {20, 14, -4, 69, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Diminished 15th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Dim. 15th")}, // 138 intQuadDim15
    {21, 14, -3, 70, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Diminished 15th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Dim. 15th")}, // 139 intTripDim15
    {22, 14, -2, 71, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Diminished 15th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Dim. 15th")}, // 140 intDblDim15
    {23, 14, -1, 72, QT_TRANSLATE_NOOP("c_interval.interval_name", "Diminished 15th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Diminished 15th")}, // 141 intDim15
    {24, 14, 0, 73, QT_TRANSLATE_NOOP("c_interval.interval_name", "Perfect 15th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Perfect 15th")}, // 142 intPer15
    {25, 14, 1, 74, QT_TRANSLATE_NOOP("c_interval.interval_name", "Augmented 15th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Augmented 15th")}, // 143 intAug15
    {26, 14, 2, 75, QT_TRANSLATE_NOOP("c_interval.interval_name", "Double Augmented 15th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Double Aug. 15th")}, // 144 intDblAug15
    {27, 14, 3, 76, QT_TRANSLATE_NOOP("c_interval.interval_name", "Triple Augmented 15th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Triple Aug. 15th")}, // 145 intTripAug15
    {28, 14, 4, 77, QT_TRANSLATE_NOOP("c_interval.interval_name", "Quadruple Augmented 15th"), QT_TRANSLATE_NOOP("c_interval.short_name", "Quad. Aug. 15th")}, // 146 intQuadAug15
    {6, 3, 0, 147, QT_TRANSLATE_NOOP("c_interval.interval_name", "Tritone"), QT_TRANSLATE_NOOP("c_interval.short_name", "Tritone")}, // 147 intTritone
    {18, 10, 0, 147, QT_TRANSLATE_NOOP("c_interval.interval_name", "Compound Tritone"), QT_TRANSLATE_NOOP("c_interval.short_name", "Comp. Tritone")}, // 148 intCompTritone
};

// Guards the table lookups, since an enum made from a plain number can hold a value that has no
// row.
bool isIntervalValue(int interval)
{
    return interval >= 0 && interval < TIntervalNameClass::NUM_INTERVALS;
}

// Where the rows of one interval number start in the table and which sizes they cover. Since sizes
// rise by one per row, this is enough to compute a row without searching.
struct TNumberRange
{
    // -1 marks a number whose first row has not been met yet while the ranges are being built.
    int first = -1;
    int minSize = 0;
    int maxSize = 0;
};

// The first value and the sizes of the first and last row of every number.
const std::array<TNumberRange, 15> &numberRanges()
{
    // Built on the first call and kept from then on; the language makes this initialisation happen
    // once even with several threads.
    static const std::array<TNumberRange, 15> ranges = [] {
        std::array<TNumberRange, 15> result;
        // The loop stops before the tritones. Their steps are 3 and 10, so they would overwrite
        // the largest size of the 4ths, 10, with 6, and that of the 11ths, 22, with 18.
        for (int value = 0; value < TIntervalNameClass::intTritone; ++value) {
            TNumberRange &range = result[kIntervals[value].steps];
            if (range.first < 0) {
                range.first = value;
                range.minSize = kIntervals[value].size;
            }
            // Written on each row; the last row of a number has its largest size, so that one
            // remains.
            range.maxSize = kIntervals[value].size;
        }
        return result;
    }();
    return ranges;
}

// The functions that move a note accept just these two directions and hand back their fallback
// result for another value.
bool isUpOrDown(TDirectionClass::Type direction)
{
    return direction == TDirectionClass::dirUp || direction == TDirectionClass::dirDown;
}

// Rounds down also below zero, where plain division would round towards zero: -1 by 12 gives -1,
// -12 gives -1 and -13 gives -2. The divisor must be positive.
int floorDivide(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((divisor - 1 - value) / divisor);
}

// The pitch of the name nearest the target, accepted when the name can be
// altered within double accidentals to sound exactly at the target.
bool spellNearTarget(TNoteName name, int target, TPitch &candidate)
{
    if (!isNoteName(name))
        return false;
    // Adding half an octave before dividing picks the nearest octave instead of the one below. A
    // target 11 semitones above the name in octave 0 gives (11 + 6) / 12 = 1, and the name in
    // octave 1 is then just 1 too high.
    const int octave =
        floorDivide(target - noteMidiNumber(name, 0) + 6, Music::SemitonesPerOctave);
    const int difference = target - noteMidiNumber(name, octave);
    // Accidentals count from 0 for double flat over 2 for natural to 4 for double sharp. The sum
    // is the accidental the name would need to sound at the target.
    const int accidental = noteNameAccidental(name) + difference;
    // Outside 0 to 4 the addition below would run into the names of a neighbouring letter. A
    // sharp, 3, raised by 1 gives 4 and is accepted; raised by 2 it gives 5 and is refused.
    if (qAbs(difference) > 2 || accidental < 0 || accidental > 4)
        return false;
    candidate = TPitch(TNoteName(name + difference), octave);
    return true;
}

// The size a downward interval is found with: the inverse interval upwards.
int downwardSearchSize(Interval interval)
{
    // The compound tritone is its own counterpart, so its 18 semitones are used as they are.
    if (interval == TIntervalNameClass::intCompTritone)
        return intervalSemitones(interval);
    // The partner column of a compound interval is not its inversion, hence the way through the
    // simple form. A major 9th becomes a major 2nd, then a minor 7th, then a minor 14th of 22
    // semitones.
    if (isCompoundInterval(interval))
        return intervalSemitones(compoundInterval(intervalInversion(simpleInterval(interval))));
    // An interval and its inversion add up to 12 semitones, for example 7 for a perfect 5th and 5
    // for a perfect 4th. The caller relies on this to come back down by whole octaves.
    return intervalSemitones(intervalInversion(interval));
}

// The intervals transposeNoteName works with. The set is closed under inversion, augmented unison
// with diminished octave or major 2nd with minor 7th for example, which matters because the check
// is made before a downward interval is inverted. An addition needs its inversion added too.
bool isTransposableInterval(Interval interval)
{
    switch (interval) {
    case TIntervalNameClass::intDim1:
    case TIntervalNameClass::intAug1:
    case TIntervalNameClass::intMin2:
    case TIntervalNameClass::intMaj2:
    case TIntervalNameClass::intMin3:
    case TIntervalNameClass::intMaj3:
    case TIntervalNameClass::intPer4:
    case TIntervalNameClass::intAug4:
    case TIntervalNameClass::intDim5:
    case TIntervalNameClass::intPer5:
    case TIntervalNameClass::intMin6:
    case TIntervalNameClass::intMaj6:
    case TIntervalNameClass::intMin7:
    case TIntervalNameClass::intMaj7:
    case TIntervalNameClass::intDim8:
    case TIntervalNameClass::intAug8:
        return true;
    default:
        return false;
    }
}

// Partners that an answer choice should not be offered together with.
QList<Interval> avoidedPartners(Interval interval)
{
    // The pairs are listed from both sides, so the order in which two partners are offered does
    // not matter. Augmented 4th and diminished 5th each exclude the tritone but not one another.
    switch (interval) {
    case TIntervalNameClass::intDim1: return {TIntervalNameClass::intAug1};
    case TIntervalNameClass::intAug1: return {TIntervalNameClass::intDim1};
    case TIntervalNameClass::intDim2: return {TIntervalNameClass::intAug2};
    case TIntervalNameClass::intAug2: return {TIntervalNameClass::intDim2};
    case TIntervalNameClass::intDim3: return {TIntervalNameClass::intAug3};
    case TIntervalNameClass::intAug3: return {TIntervalNameClass::intDim3};
    case TIntervalNameClass::intDim4: return {TIntervalNameClass::intAug4};
    case TIntervalNameClass::intAug4:
        return {TIntervalNameClass::intTritone, TIntervalNameClass::intDim4};
    case TIntervalNameClass::intDim5: return {TIntervalNameClass::intTritone};
    case TIntervalNameClass::intAug11:
    case TIntervalNameClass::intDim12: return {TIntervalNameClass::intCompTritone};
    case TIntervalNameClass::intTritone:
        return {TIntervalNameClass::intAug4, TIntervalNameClass::intDim5};
    case TIntervalNameClass::intCompTritone:
        return {TIntervalNameClass::intAug11, TIntervalNameClass::intDim12};
    // The other intervals have no partner and can stand beside anything.
    default: return {};
    }
}

} // namespace

// A value without a row gives 0, the same as a perfect unison, so a caller that must tell them
// apart has to check the value first.
int intervalSemitones(Interval interval)
{
    return isIntervalValue(interval) ? kIntervals[interval].size : 0;
}

// The tritone counts as 3 steps and the compound tritone as 10, so both are treated as kinds of
// 4th and 11th when letters are counted.
int intervalSteps(Interval interval)
{
    return isIntervalValue(interval) ? kIntervals[interval].steps : 0;
}

// 0 comes back for perfect, minor and major intervals, for the two tritones, and for values
// without a row.
int intervalQuality(Interval interval)
{
    return isIntervalValue(interval) ? kIntervals[interval].quality : 0;
}

// Inverts simple intervals; for a compound one the result is its simple form instead. A major 6th
// gives a minor 3rd, while a major 9th gives a major 2nd. To invert a compound interval, reduce it
// with simpleInterval first, as downwardSearchSize does.
Interval intervalInversion(Interval interval)
{
    return isIntervalValue(interval) ? Interval(kIntervals[interval].partner)
                                     : TIntervalNameClass::intNone;
}

// Octaves have 7 steps and count as simple, whatever their quality; compound intervals begin at
// the 9ths.
bool isCompoundInterval(Interval interval)
{
    return isIntervalValue(interval) && kIntervals[interval].steps > 7;
}

// Adds an octave to a simple interval and leaves a compound one as it is. A unison becomes an
// octave, which is still simple, so a second call turns it into a 15th.
Interval compoundInterval(Interval interval)
{
    if (!isIntervalValue(interval))
        return TIntervalNameClass::intNone;
    if (isCompoundInterval(interval))
        return interval;
    // The tritones lie outside the regular part of the table, so the row shift does not apply to
    // them.
    if (interval == TIntervalNameClass::intTritone)
        return TIntervalNameClass::intCompTritone;
    // The fixed distance between a row and the row an octave wider: perfect 5th 44 gives perfect
    // 12th 113, and perfect octave 73 gives perfect 15th 142.
    return Interval(interval + 69);
}

// Takes an octave off a compound interval. An octave stays an octave and is not reduced to a
// unison, because it counts as simple.
Interval simpleInterval(Interval interval)
{
    if (!isIntervalValue(interval))
        return TIntervalNameClass::intNone;
    // This must come before the compound test, which the compound tritone also passes: 148 - 69
    // would give 79, a diminished 9th.
    if (interval == TIntervalNameClass::intCompTritone)
        return TIntervalNameClass::intTritone;
    if (isCompoundInterval(interval))
        return Interval(interval - 69);
    return interval;
}

// The translation is looked up on each call, so a change of language shows in the next name. The
// context text must equal the one in the table's translation marks, or the entry is not found.
QString intervalName(Interval interval)
{
    if (!isIntervalValue(interval))
        return QCoreApplication::translate("c_interval.interval_name", "None");
    return QCoreApplication::translate("c_interval.interval_name", kIntervals[interval].name);
}

// Works as intervalName does, with a translation context of its own, so that the short form can be
// translated separately.
QString intervalShortName(Interval interval)
{
    if (!isIntervalValue(interval))
        return QCoreApplication::translate("c_interval.short_name", "None");
    return QCoreApplication::translate("c_interval.short_name", kIntervals[interval].shortName);
}

// Finds the interval by its spelling, without searching. The tritone values are not among the
// results: 3 steps and 6 semitones give the augmented 4th, and 4 steps and 6 semitones the
// diminished 5th.
Interval intervalOfNumberAndSemitones(int letterSteps, int semitones)
{
    if (letterSteps < 0 || letterSteps > 14)
        return TIntervalNameClass::intNone;
    const TNumberRange &range = numberRanges()[letterSteps];
    // The number exists but is not altered this far in the table, for example a 5th of 1 semitone,
    // where the smallest has 2.
    if (semitones < range.minSize || semitones > range.maxSize)
        return TIntervalNameClass::intNone;
    // For 4 steps and 6 semitones the 5ths start at row 39 with size 2, so 39 + 6 - 2 = 43, the
    // diminished 5th.
    return Interval(range.first + semitones - range.minSize);
}

// Gives the perfect interval of a number, or the major one where the number has no perfect form.
// intervalBetweenNotes starts its search from it.
Interval defaultIntervalOfSteps(int letterSteps)
{
    static constexpr Interval defaults[15] = {
        TIntervalNameClass::intUnison, TIntervalNameClass::intMaj2, TIntervalNameClass::intMaj3,
        TIntervalNameClass::intPer4, TIntervalNameClass::intPer5, TIntervalNameClass::intMaj6,
        TIntervalNameClass::intMaj7, TIntervalNameClass::intPer8, TIntervalNameClass::intMaj9,
        TIntervalNameClass::intMaj10, TIntervalNameClass::intPer11, TIntervalNameClass::intPer12,
        TIntervalNameClass::intMaj13, TIntervalNameClass::intMaj14, TIntervalNameClass::intPer15};
    if (letterSteps < 0)
        return TIntervalNameClass::intNone;
    // Beyond a 15th the octaves are dropped: 15 steps become 1, a major 2nd, and 21 become 0, a
    // unison. Exactly 14 stays a 15th.
    if (letterSteps > 14)
        letterSteps %= Music::LettersPerOctave;
    return defaults[letterSteps];
}

// Names a bare distance, so the sign is ignored and no spelling is taken into account.
Interval intervalFromSemitones(int semitones)
{
    // Widened before the sign is taken off, because the smallest int has no positive counterpart
    // in an int.
    qint64 count = qAbs(qint64(semitones));
    // Up to two octaves the distance is kept; from 25 on it is reduced to within one octave, so 24
    // stays 24 but 25 becomes 1 and 36 becomes 0.
    if (count >= 25)
        count %= Music::SemitonesPerOctave;
    if (count == 0)
        return TIntervalNameClass::intUnison;
    // Counts 1 to 24 are passed on as codes 0 to 23. That leaves no code for 0, so the unison is
    // answered before.
    return intervalFromDbCode(int(count) - 1);
}

int intervalCode(Interval interval)
{
    return dbCodeOfInterval(interval);
}

// Counts letters and ignores accidentals, so C to C sharp is 0 steps. The result has no direction,
// and 0 also comes back when one of the names is not a note.
int letterStepsBetween(TNoteName a, TNoteName b, int octaveA, int octaveB)
{
    if (!isNoteName(a) || !isNoteName(b))
        return 0;
    // Natural letters counted on one line of letters across the octaves.
    const int positionA = octaveA * Music::LettersPerOctave + a / 5;
    // Dividing by 5 turns a note name into its letter, C being 0 and B 6. From B in octave 4 to C
    // in octave 5 the positions are 34 and 35, one step.
    const int positionB = octaveB * Music::LettersPerOctave + b / 5;
    return qAbs(positionB - positionA);
}

// Names the interval from a up to b by its spelling, using letter steps for the number and
// semitones for the quality. The order of the notes matters, since the size has a sign.
Interval intervalBetweenNotes(TNoteName a, TNoteName b, int octaveA, int octaveB)
{
    if (!isNoteName(a) || !isNoteName(b))
        return TIntervalNameClass::intNone;
    int size = noteMidiNumber(b, octaveB) - noteMidiNumber(a, octaveA);
    // The smallest size in the table is -4, from a quadruple diminished unison, so a second note
    // lying further below has no interval. Sizes from -4 to -1 are allowed because heavy
    // accidentals can put the upper letter below the lower one.
    if (size < -4)
        return TIntervalNameClass::intNone;
    int steps = letterStepsBetween(a, b, octaveA, octaveB);
    if (steps >= 15) {
        steps %= Music::LettersPerOctave;
        size %= 2 * Music::SemitonesPerOctave;
    }
    // The search starts at the perfect or major row of the number and walks towards the wanted
    // size. For C sharp to G flat that is 4 steps and 5 semitones: from row 44 with size 7 down to
    // row 42 with size 5, the doubly diminished 5th.
    int value = defaultIntervalOfSteps(steps);
    while (value > 0 && kIntervals[value].size > size)
        --value;
    // The bound keeps the walk off the two tritone rows, so a tritone is reported by its spelling.
    while (value < TIntervalNameClass::intQuadAug15 && kIntervals[value].size < size)
        ++value;
    return Interval(value);
}

// Finds the note an interval above or below the start, and gives a usable pitch even when the
// strict spelling would need more than double accidentals. An unset start, a value without a row
// or another direction returns the start unchanged. pitchAtIntervalByTable is the strict
// counterpart, which gives no pitch in such cases.
TPitch pitchAtInterval(const TPitch &start, Interval interval, TDirectionClass::Type direction)
{
    if (start.isNone() || !isIntervalValue(interval) || !isUpOrDown(direction))
        return start;
    const bool up = direction == TDirectionClass::dirUp;
    // A downward move is first made upwards by the inverse interval, which reaches the same note
    // name in a higher octave; the octave is put right at the end.
    const int size = up ? intervalSemitones(interval) : downwardSearchSize(interval);
    const int startMidi = start.midiNumber();
    const int target = startMidi + size;

    // Letters are stepped on natural names; the accidental then follows from the target and not
    // from the start.
    TNoteName letter = naturalNoteName(start.noteName);
    // Unisons keep the letter of the start; from the 2nds on, and for the tritones, the letter
    // moves by the steps of the interval in the wanted direction.
    if (interval >= TIntervalNameClass::intQuadDim2) {
        for (int i = 0; i < intervalSteps(interval); ++i)
            letter = stepNoteLetter(letter, direction);
    }

    // Spell the target on the stepped letter; a result beyond double
    // accidentals moves to the next letter, then to the start's own name,
    // and at last to the plain spelling of the number.
    TPitch candidate;
    if (!spellNearTarget(letter, target, candidate)
        && !spellNearTarget(stepNoteLetter(letter, direction), target, candidate)
        && !spellNearTarget(start.noteName, target, candidate)) {
        candidate.setFromMidi(target, start.isSharp());
    }
    if (!up && !candidate.isNone()) {
        // The upward move and the interval add up to whole octaves, 12 semitones for simple
        // intervals and 36 for compound ones. A perfect 5th down from C in octave 5 searches 5
        // semitones up, finds F in octave 5 and drops 12 to F in octave 4. A major 9th down adds
        // 22 and 14, so it drops 3 octaves.
        const int drop = size + intervalSemitones(interval);
        if (drop % Music::SemitonesPerOctave == 0)
            candidate.octave -= drop / Music::SemitonesPerOctave;
    }
    return candidate;
}

// Moves the letter by the steps and the pitch by the semitones, and takes the accidental from what
// is left between them. It gives an empty pitch rather than respell: F double sharp up an
// augmented 2nd would need a triple sharp on G, so it has no result here, while pitchAtInterval
// settles on A sharp.
TPitch pitchAtIntervalByTable(const TPitch &start, Interval interval,
                              TDirectionClass::Type direction)
{
    if (!isNoteName(start.noteName) || !isIntervalValue(interval) || !isUpOrDown(direction))
        return TPitch();
    const int sign = direction == TDirectionClass::dirUp ? 1 : -1;
    // The letter may leave the range 0 to 6 here; the loops below bring it back and move the
    // octave with it.
    int letter = start.noteName / 5 + sign * intervalSteps(interval);
    // Counted from octave 0, as the start's octave is carried separately and just the distance to
    // the natural letter is needed.
    int semitones = noteMidiNumber(start.noteName, 0) + sign * intervalSemitones(interval);
    int octave = start.octave;
    // Letter and semitones are folded together, 7 letters for 12 semitones, so their relation and
    // with it the accidental stays right. A in octave 5 up a minor 3rd gives letter 7 and 12
    // semitones, which become letter 0 and 0 semitones in octave 6, a C natural.
    while (letter >= Music::LettersPerOctave) {
        letter -= Music::LettersPerOctave;
        semitones -= Music::SemitonesPerOctave;
        ++octave;
    }
    // The same downwards: C in octave 5 down a minor 3rd gives letter -2 and -3 semitones, which
    // become 5 and 9 in octave 4, an A natural.
    while (letter < 0) {
        letter += Music::LettersPerOctave;
        semitones += Music::SemitonesPerOctave;
        --octave;
    }
    // Checked after folding, so the limits apply to the note found and not to the start. The
    // octave is that of the letter: a C flat counts with the C it is written on.
    if (octave < kLowestSpelledOctave || octave > kHighestSpelledOctave)
        return TPitch();
    // Adding 2 to the start of a letter's five names gives its natural. The result is the signed
    // accidental, from -2 for double flat to 2 for double sharp.
    const int accidental = semitones - noteMidiNumber(TNoteName(letter * 5 + 2), 0);
    if (accidental < -2 || accidental > 2)
        return TPitch();
    return TPitch(TNoteName(letter * 5 + 2 + accidental), octave);
}

// Transposes a name without an octave. Names, directions and intervals it does not work with give
// the name back unchanged, and so do the perfect unison and octave, where that is also the right
// answer.
TNoteName transposeNoteName(TNoteName noteName, Interval interval, TDirectionClass::Type direction)
{
    if (!isNoteName(noteName) || !isUpOrDown(direction))
        return noteName;
    // The tritone has no spelling of its own, so one of its two is drawn at random; repeated calls
    // with the same note can give different names.
    if (interval == TIntervalNameClass::intTritone)
        interval = randomBool() ? TIntervalNameClass::intAug4 : TIntervalNameClass::intDim5;
    if (!isTransposableInterval(interval))
        return noteName;
    // Without octaves, going down by an interval reaches the same name as going up by its
    // inversion, so the rest of the method just goes up.
    if (direction == TDirectionClass::dirDown)
        interval = intervalInversion(interval);

    // The interval is worked out from the natural letter, and the note's own accidental is put
    // back at the end. For E flat up a major 3rd, E gives G sharp, and the flat then lowers it to
    // G.
    const TNoteName natural = naturalNoteName(noteName);
    const TNoteName targetNatural =
        TNoteName(((natural / 5 + intervalSteps(interval)) % Music::LettersPerOctave) * 5 + 2);
    // How far the natural target letter is from the wanted pitch. For E to G it is 4 + 4 - 7 = 1,
    // a sharp.
    int offset = (notePitchClass(natural) + intervalSemitones(interval)
                  - notePitchClass(targetNatural))
        % Music::SemitonesPerOctave;
    // Brings the offset to the nearer side of the octave: C up a diminished octave gives 11, which
    // becomes -1 and so C flat instead of a C raised 11 times.
    if (offset > 6)
        offset -= Music::SemitonesPerOctave;
    else if (offset < -6)
        offset += Music::SemitonesPerOctave;
    const TNoteName transposedNatural = alterNoteName(targetNatural, offset);
    // Subtracting 2 turns the accidental number into a signed shift: flat is -1, natural 0 and
    // sharp 1.
    return alterNoteName(transposedNatural, noteNameAccidental(noteName) - 2);
}

// An empty text means that the interval is as expected; otherwise the text names both notes, the
// expected interval and the one found.
QString checkInterval(const TPitch &a, const TPitch &b, Interval expected)
{
    const Interval found = TPitch::intervalBetween(a, b);
    if (found == expected)
        return QString();
    return QCoreApplication::translate("TIntervalNameClass", "%1 to %2 expected %3 got %4")
        .arg(a.displayText(), b.displayText(), intervalName(expected), intervalName(found));
}

// Runs fixed examples through checkInterval and returns the first mismatch as text, or an empty
// text when they agree. The examples after the first stay untested when it fails.
QString intervalSelfTest()
{
    struct TCheck
    {
        TPitch a;
        TPitch b;
        Interval expected;
    };
    using N = TNoteNameClass;
    using I = TIntervalNameClass;
    // Besides plain cases the list covers the edges of spelling. C double sharp to D double flat
    // is one step but -2 semitones, a triple diminished 2nd. F double flat to B double sharp spans
    // 10 semitones in 3 steps, and B double sharp to F double flat 2 semitones in 4 steps, which
    // are the two quintuple rows.
    const TCheck checks[] = {
        {TPitch(N::nnC, 5), TPitch(N::nnD, 5), I::intMaj2},
        {TPitch(N::nnC, 5), TPitch(N::nnC, 5), I::intUnison},
        {TPitch(N::nnC, 5), TPitch(N::nnCsh, 5), I::intAug1},
        {TPitch(N::nnC, 5), TPitch(N::nnCfl, 5), I::intDim1},
        {TPitch(N::nnCshsh, 5), TPitch(N::nnDflfl, 5), I::intTripDim2},
        {TPitch(N::nnC, 5), TPitch(N::nnB, 5), I::intMaj7},
        {TPitch(N::nnF, 5), TPitch(N::nnB, 5), I::intAug4},
        {TPitch(N::nnCsh, 5), TPitch(N::nnGfl, 5), I::intDblDim5},
        {TPitch(N::nnF, 4), TPitch(N::nnC, 5), I::intPer5},
        {TPitch(N::nnC, 5), TPitch(N::nnF, 5), I::intPer4},
        {TPitch(N::nnFflfl, 5), TPitch(N::nnBshsh, 5), I::intQuinAug4},
        {TPitch(N::nnBshsh, 4), TPitch(N::nnFflfl, 5), I::intQuinDim5},
    };
    for (const TCheck &check : checks) {
        const QString failure = checkInterval(check.a, check.b, check.expected);
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

// Tosses a coin over an interval in the list. True means that it is still there and the caller has
// to give way; false means that it was absent or has just been removed, so its place is free.
bool removeIntervalMaybe(QList<Interval> &intervals, Interval interval)
{
    if (!intervals.contains(interval))
        return false;
    if (randomBool())
        return true;
    intervals.removeOne(interval);
    return false;
}

// Adds an interval to a list in which confusable partners should not meet, with chance deciding
// which of two stays. The protected interval is added without looking at partners, and an interval
// that is its partner is turned away.
void addIntervalAvoidingPair(QList<Interval> &intervals, Interval interval,
                             Interval protectedInterval)
{
    if (intervals.contains(interval))
        return;
    if (interval != protectedInterval) {
        // Tested before the loop, because the loop could remove an augmented 4th by chance before
        // it reaches a protected diminished 5th and gives up, leaving the list shorter for
        // nothing.
        if (interval == TIntervalNameClass::intTritone
            && (protectedInterval == TIntervalNameClass::intAug4
                || protectedInterval == TIntervalNameClass::intDim5))
            return;
        // The same early exit for the compound tritone and its two spellings.
        if (interval == TIntervalNameClass::intCompTritone
            && (protectedInterval == TIntervalNameClass::intAug11
                || protectedInterval == TIntervalNameClass::intDim12))
            return;
        // With an augmented 2nd in the list, a diminished 2nd replaces it about half the time and
        // is otherwise left out.
        for (Interval partner : avoidedPartners(interval)) {
            if (partner == protectedInterval || removeIntervalMaybe(intervals, partner))
                return;
        }
    }
    intervals.append(interval);
}

// Unlike addIntervalAvoidingPair, this takes no chance and removes nothing: whichever partner came
// first stays.
void addAnswerInterval(QList<Interval> &intervals, Interval interval, Interval question)
{
    if (intervals.contains(interval))
        return;
    if (interval != question) {
        for (Interval partner : avoidedPartners(interval)) {
            // The question's partners are refused even while the question is not in the list yet,
            // so it can be added at a later point without meeting one of them.
            if (partner == question || intervals.contains(partner))
                return;
        }
    }
    intervals.append(interval);
}
