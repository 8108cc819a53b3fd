/*
 * Tests a recording's mode and melody flags, then one of its four id pairs.
 */
#include "theory/catalogues/cadencemidifile.h"

#include <utility>

bool TCadenceMidiFile::matches(const TCadenceFilter &filter) const
{
    if (major != filter.useMajor || melody != filter.useMelody)
        return false;
    std::pair<int, int> ids(chordNumId1, chordNumId2);
    if (filter.useNames) {
        switch (filter.terminology) {
        case TCadenceFilter::TermUK: ids = {ukId1, ukId2}; break;
        case TCadenceFilter::TermUSPerformingAuthority: ids = {usaPerfAuthId1, usaPerfAuthId2}; break;
        default: ids = {usaAuthId1, usaAuthId2}; break;
        }
    }
    // Order counts: ids 3 and 5 do not answer a filter for 5 and 3.
    return ids == std::make_pair(filter.cadType1, filter.cadType2);
}
