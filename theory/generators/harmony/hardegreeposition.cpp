/*
 * Moves scale degrees by diatonic intervals and measures the interval between two positions. All
 * of it is done by single steps along the seven degrees that carry into the next octave, while
 * accidentals are added or subtracted apart from the steps. That keeps the interval's number
 * independent of its alteration.
 */
#include "theory/generators/harmony/hardegreeposition.h"

#include "theory/musicconstants.h"

namespace {

// -1, 0 or 1 as a lies below, at or above b: octave, degree, accidental.
int comparePositions(const THar_DegreePosition &a, const THar_DegreePosition &b)
{
    if (a.octave != b.octave)
        return a.octave < b.octave ? -1 : 1;
    if (a.degree.scaleDegree != b.degree.scaleDegree)
        return a.degree.scaleDegree < b.degree.scaleDegree ? -1 : 1;
    if (a.degree.accidental != b.degree.accidental)
        return a.degree.accidental < b.degree.accidental ? -1 : 1;
    return 0;
}

void stepUp(THar_DegreePosition &position)
{
    // Degree 7 of octave 3 is followed by degree 1 of octave 4; the accidental is left alone.
    if (position.degree.scaleDegree == Music::LettersPerOctave) {
        position.degree.scaleDegree = 1;
        ++position.octave;
    } else {
        ++position.degree.scaleDegree;
    }
}

void stepDown(THar_DegreePosition &position)
{
    if (position.degree.scaleDegree == 1) {
        position.degree.scaleDegree = Music::LettersPerOctave;
        --position.octave;
    } else {
        --position.degree.scaleDegree;
    }
}

bool movable(const TScaDeg &degree, const THar_Interval &interval)
{
    return degree.isValid() && interval.isSimple();
}

} // namespace

void THar_DegreePosition::addInterval(const THar_Interval &interval)
{
    if (!movable(degree, interval))
        return;
    // Interval numbers count both ends, so a unison takes no step and a third two: 2.6 goes over
    // 2.7 to 3.1.
    for (int step = 1; step < interval.scaleDegree; ++step)
        stepUp(*this);
    degree.accidental += interval.accidental;
}

void THar_DegreePosition::subtractInterval(const THar_Interval &interval)
{
    if (!movable(degree, interval))
        return;
    for (int step = 1; step < interval.scaleDegree; ++step)
        stepDown(*this);
    degree.accidental -= interval.accidental;
}

THar_DirectedInterval THar_DegreePosition::intervalTo(const THar_DegreePosition &other) const
{
    THar_DirectedInterval result;
    const int order = comparePositions(*this, other);
    // Degrees outside 1 to 7 have to leave here, since the walk below would never meet them.
    if (order == 0 || !degree.isValid() || !other.degree.isValid())
        return result;
    // Set before the walk, because widen turns an interval that is still stationary upwards.
    result.direction = order < 0 ? TDirectionClass::dirUp : TDirectionClass::dirDown;
    // The walk starts from the lower position whichever way the interval goes, so stepping up is
    // enough.
    THar_DegreePosition walker = order < 0 ? *this : other;
    const THar_DegreePosition &target = order < 0 ? other : *this;
    const int startAccidental = walker.degree.accidental;
    // From 3.6 to 4.1 takes two steps, which widens the unison to a third. Positions that differ
    // only in accidental take none and stay a unison.
    while (walker.octave < target.octave
           || walker.degree.scaleDegree != target.degree.scaleDegree) {
        result.widen();
        stepUp(walker);
    }
    result.interval.accidental = target.degree.accidental - startAccidental;
    return result;
}

QString THar_DegreePosition::text() const
{
    return QStringLiteral("%1.%2").arg(octave).arg(degreeNumberText(degree));
}

QString degreePositionsText(const QList<THar_DegreePosition> &positions)
{
    QString result;
    for (const THar_DegreePosition &position : positions)
        result += QStringLiteral("  ") + position.text();
    return result;
}
