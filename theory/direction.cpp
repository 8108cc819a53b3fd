/*
 * Gives a direction number its fixed English name; any number other than up or down becomes
 * "Stationary".
 */
#include "theory/direction.h"

QString directionName(int direction)
{
    switch (direction) {
    case TDirectionClass::dirUp:
        return QStringLiteral("Up");
    case TDirectionClass::dirDown:
        return QStringLiteral("Down");
    default:
        return QStringLiteral("Stationary");
    }
}
