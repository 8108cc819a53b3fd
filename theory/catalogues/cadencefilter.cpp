/*
 * Compares filters field by field; a new field must go into both tuples, in the same place.
 */
#include "theory/catalogues/cadencefilter.h"

#include <tuple>

bool TCadenceFilter::operator==(const TCadenceFilter &other) const
{
    return std::tie(cadType1, cadType2, terminology, useMajor, useMelody, useNames)
        == std::tie(other.cadType1, other.cadType2, other.terminology, other.useMajor,
                    other.useMelody, other.useNames);
}
