#ifndef THEORY_GENERATORS_HARMONY_HARDEGREEPOSITION_H
#define THEORY_GENERATORS_HARMONY_HARDEGREEPOSITION_H

#include "theory/generators/harmony/hardirectedinterval.h"
#include "theory/generators/harmony/harinterval.h"
#include "theory/scadeg.h"

#include <QList>
#include <QString>

// A scale degree in a numbered octave, for diatonic interval arithmetic.
class THar_DegreePosition
{
public:
    THar_DegreePosition() = default;
    THar_DegreePosition(const TScaDeg &degree, int octave) : degree(degree), octave(octave) {}

    // Both change nothing unless the degree and the interval's number lie
    // in 1 to 7.
    void addInterval(const THar_Interval &interval);
    void subtractInterval(const THar_Interval &interval);
    // The interval from this position to the other; between positions
    // whose degrees lie outside 1 to 7 the unison standing still.
    THar_DirectedInterval intervalTo(const THar_DegreePosition &other) const;
    // "octave.degree".
    QString text() const;

    TScaDeg degree;
    int octave = 0;
};

// Each position's text after two blanks.
QString degreePositionsText(const QList<THar_DegreePosition> &positions);

#endif // THEORY_GENERATORS_HARMONY_HARDEGREEPOSITION_H
