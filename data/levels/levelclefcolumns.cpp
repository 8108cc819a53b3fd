#include "data/levels/levelclefcolumns.h"

#include "core/base/random.h"

TClefTypeClass::Type LevelClefColumns::randomOf(const QList<TClefTypeClass::Type> &candidates)
{
    if (candidates.isEmpty())
        return TClefTypeClass::ctNone;
    return candidates.at(randomInt(candidates.count()));
}
