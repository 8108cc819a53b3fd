#ifndef DATA_LEVELS_LEVELSTARTNOTERANGE_H
#define DATA_LEVELS_LEVELSTARTNOTERANGE_H

#include "theory/startnoterange.h"

#include <QString>

// The note range and fixed starting note that every topic level holds: a
// start-note range that also keeps the text of the last failure to read
// its columns. A new one has the default range (Vocal), no fixed start and
// no error.
class TLevelStartNoteRange : public TStartNoteRange
{
public:
    TLevelStartNoteRange() = default;

    // Empty when the stored range and starting note were read without error.
    QString parseError;
};

#endif // DATA_LEVELS_LEVELSTARTNOTERANGE_H
