#ifndef THEORY_GENERATORS_HARMONY_HARDIRECTEDINTERVAL_H
#define THEORY_GENERATORS_HARMONY_HARDIRECTEDINTERVAL_H

#include "theory/direction.h"
#include "theory/generators/harmony/harinterval.h"

#include <QString>

// A diatonic interval with its direction; a unison standing still by default.
class THar_DirectedInterval
{
public:
    // One number wider; a stationary interval starts to go up.
    void widen();
    // "+" up, "-" down or a blank, then the interval's number text.
    QString text() const;

    THar_Interval interval = harIntUnison;
    TDirectionClass::Type direction = TDirectionClass::dirStationary;
};

#endif // THEORY_GENERATORS_HARMONY_HARDIRECTEDINTERVAL_H
