/*
 * Widens a diatonic interval by one number at a time and writes it with a sign for its direction.
 */
#include "theory/generators/harmony/hardirectedinterval.h"

void THar_DirectedInterval::widen()
{
    // A number below 1 stays as it is, and so does the direction.
    if (interval.scaleDegree <= 0)
        return;
    ++interval.scaleDegree;
    if (direction == TDirectionClass::dirStationary)
        direction = TDirectionClass::dirUp;
}

QString THar_DirectedInterval::text() const
{
    QChar sign = QLatin1Char(' ');
    if (direction == TDirectionClass::dirUp)
        sign = QLatin1Char('+');
    else if (direction == TDirectionClass::dirDown)
        sign = QLatin1Char('-');
    return sign + degreeNumberText(interval);
}
