#ifndef DATA_LEVELS_LEVELNOTES_H
#define DATA_LEVELS_LEVELNOTES_H

#include "theory/musicconstants.h"

#include <array>

class TSqlQuery;

// The pitch classes a level may use: twelve bool columns of the level row,
// under one of two sets of names that the levels holding it choose on every
// read and bind (NOTE_C .. NOTE_B, or PITCH_C .. PITCH_B). A new one
// selects none.
class TLevelNotes
{
public:
    TLevelNotes() = default;

    // With pitchColumns the PITCH_ names, else the NOTE_ names.
    void readColumns(const TSqlQuery &query, bool pitchColumns);
    void bindColumns(TSqlQuery &query, bool pitchColumns) const;

    // The number of pitch classes selected.
    int count() const;

    // By pitch class, C = 0.
    std::array<bool, Music::SemitonesPerOctave> pitchClasses{};
};

#endif // DATA_LEVELS_LEVELNOTES_H
