#ifndef THEORY_TONALITY_H
#define THEORY_TONALITY_H

#include <QObject>

// The kinds of scale a key or melody uses.
class TTonalityClass
{
    Q_GADGET

public:
    enum Type : int {
        tonNone = 0,
        tonAtonal = tonNone,
        tonMajor = 1,
        tonHarmonicMinor = 2,
        tonMinor = tonHarmonicMinor,
        tonMelodicMinor = 3,
        tonMinorPentatonic = 4,
        tonMajorPentatonic = 5,
        tonDorian = 6,
        tonPhrygian = 7,
        tonLydian = 8,
        tonMixolydian = 9,
        tonLocrian = 10
    };
    Q_ENUM(Type)

    static constexpr int NUM_TONALITIES = 11;
    // The highest tonality that has degree tables, so the highest of a key.
    static constexpr int KeyTonalityMax = tonMajorPentatonic;
};

#endif // THEORY_TONALITY_H
