/*
 * Turns four clef flags into a list and draws a clef from such a list.
 */
#include "theory/cleftype.h"

#include "core/base/random.h"

QList<TClefTypeClass::Type> clefTypeList(bool treble, bool alto, bool tenor, bool bass)
{
    QList<TClefTypeClass::Type> clefs;
    if (treble)
        clefs << TClefTypeClass::ctTreble;
    if (alto)
        clefs << TClefTypeClass::ctAlto;
    if (tenor)
        clefs << TClefTypeClass::ctTenor;
    if (bass)
        clefs << TClefTypeClass::ctBass;
    return clefs;
}

TClefTypeClass::Type randomClefType(const QList<TClefTypeClass::Type> &clefs)
{
    // Tested before the draw, because an empty list has no valid index for at().
    if (clefs.isEmpty())
        return TClefTypeClass::ctNone;
    return clefs.at(randomInt(clefs.size()));
}
