#ifndef THEORY_GENERATORS_HARMONY_HARINTERVAL_H
#define THEORY_GENERATORS_HARMONY_HARINTERVAL_H

#include "theory/scadeg.h"

// A diatonic interval written the way a scale degree is: the number (1
// unison, 2 second ... 8 octave, above 8 compound) and the alteration
// against the major or perfect interval of that number (-1 minor or
// diminished, 0 major or perfect, +1 augmented).
class THar_Interval : public TScaDeg
{
public:
    static constexpr int Octave = 8;

    THar_Interval(int number = 1, int alteration = 0) : TScaDeg(number, alteration) {}
    ~THar_Interval() override = default;

    // Compound numbers reduced into one octave, the octave kept.
    static THar_Interval fromDegree(const TScaDeg &degree);
    // Numbers reduced below the octave, an octave becoming a unison.
    static THar_Interval fromDegreeWithinOctave(const TScaDeg &degree);

    bool isCompound() const { return scaleDegree > Octave; }
    bool isWithinOctave() const { return scaleDegree >= 1 && scaleDegree <= Octave; }
    bool isSimple() const { return scaleDegree >= 1 && scaleDegree < Octave; }
    // Unisons, fourths, fifths, octaves and their compounds, unaltered.
    bool isPerfectClass() const;
    bool isTritone() const;
    bool sameAs(const THar_Interval &other) const { return equals(&other); }

    void reduceCompound();
    void reduceOctave();
};

// The degree's or interval's number as text, with "(" alteration ")" when
// altered; numbers outside 1 to 7 are written as they are.
QString degreeNumberText(const TScaDeg &degree);

inline const THar_Interval harIntUnison{1, 0};
inline const THar_Interval harIntMin2{2, -1};
inline const THar_Interval harIntMaj2{2, 0};
inline const THar_Interval harIntAug2{2, 1};
inline const THar_Interval harIntMin3{3, -1};
inline const THar_Interval harIntMaj3{3, 0};
inline const THar_Interval harIntPer4{4, 0};
inline const THar_Interval harIntAug4{4, 1};
inline const THar_Interval harIntDim5{5, -1};
inline const THar_Interval harIntPer5{5, 0};
inline const THar_Interval harIntMin6{6, -1};
inline const THar_Interval harIntMaj6{6, 0};
inline const THar_Interval harIntMin7{7, -1};
inline const THar_Interval harIntMaj7{7, 0};
inline const THar_Interval harIntPer8{8, 0};

#endif // THEORY_GENERATORS_HARMONY_HARINTERVAL_H
