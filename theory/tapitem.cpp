#include "theory/tapitem.h"

#include <tuple>

bool operator<(const TTapItem &a, const TTapItem &b)
{
    // An expected tap (question true) sorts first, hence the negation.
    return std::make_tuple(a.time, !a.question, a.key) < std::make_tuple(b.time, !b.question, b.key);
}
