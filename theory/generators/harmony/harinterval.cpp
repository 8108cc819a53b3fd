/*
 * Reduces interval and scale-degree numbers by octaves, tests for the perfect and tritone classes,
 * and writes a degree as text. The reducing methods share one helper and differ in the threshold
 * they give it, which decides whether an octave stays 8 or becomes 1.
 */
#include "theory/generators/harmony/harinterval.h"

#include "theory/musicconstants.h"

namespace {

// Reduces numbers of at least `from` into 1 to 7.
int reducedNumber(int number, int from)
{
    // Counting from 1 needs the shift before and after the remainder: 9 gives 8 % 7 + 1 = 2, and
    // 15 gives 1 whichever threshold is used.
    return number >= from ? (number - 1) % Music::LettersPerOctave + 1 : number;
}

} // namespace

THar_Interval THar_Interval::fromDegree(const TScaDeg &degree)
{
    return THar_Interval(reducedNumber(degree.scaleDegree, Octave + 1), degree.accidental);
}

THar_Interval THar_Interval::fromDegreeWithinOctave(const TScaDeg &degree)
{
    return THar_Interval(reducedNumber(degree.scaleDegree, Octave), degree.accidental);
}

bool THar_Interval::isPerfectClass() const
{
    // Numbers below 1 must leave here, as their remainder below would be meaningless.
    if (accidental != 0 || scaleDegree <= 0)
        return false;
    const int step = (scaleDegree - 1) % Music::LettersPerOctave;
    return step == 0 || step == 3 || step == 4;
}

bool THar_Interval::isTritone() const
{
    return sameAs(harIntAug4) || sameAs(harIntDim5);
}

void THar_Interval::reduceCompound()
{
    scaleDegree = reducedNumber(scaleDegree, Octave + 1);
}

void THar_Interval::reduceOctave()
{
    scaleDegree = reducedNumber(scaleDegree, Octave);
}

QString degreeNumberText(const TScaDeg &degree)
{
    if (degree.isValid())
        return degree.text();
    QString result = QString::number(degree.scaleDegree);
    if (degree.accidental != 0)
        result += QLatin1Char('(') + QString::number(degree.accidental) + QLatin1Char(')');
    return result;
}
