#include "core/base/flagarray.h"

#include "core/base/random.h"

#include <QVector>

#include <algorithm>

void clearFlags(bool *flags, int count)
{
    if (count > 0)
        std::fill(flags, flags + count, false);
}

void setAllFlags(bool *flags, int count)
{
    if (count > 0)
        std::fill(flags, flags + count, true);
}

int countSetFlags(const bool *flags, int count)
{
    if (count < 1)
        return 0;
    return int(std::count(flags, flags + count, true));
}

int randomSetFlag(const bool *flags, int count)
{
    QVector<int> setIndexes;
    for (int i = 0; i < count; ++i) {
        if (flags[i])
            setIndexes.append(i);
    }
    if (setIndexes.isEmpty())
        return -1;
    return setIndexes.at(randomInt(setIndexes.size()));
}
