/*
 * Picks one groove at random, or null from an empty list.
 */
#include "theory/catalogues/drumfilelist.h"

#include "core/base/random.h"

TDrumFile *TDrumFileList::randomFile() const
{
    return isEmpty() ? nullptr : at(randomInt(count()));
}
