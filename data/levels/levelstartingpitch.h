#ifndef DATA_LEVELS_LEVELSTARTINGPITCH_H
#define DATA_LEVELS_LEVELSTARTINGPITCH_H

class TSqlQuery;

// How a question is introduced before it is played: the STARTING_PITCH
// column of a level row. With swap the stored column holds tonic chord and
// tonic note the other way round.
class TLevelStartingPitch
{
public:
    enum Kind { TonicChord = 0, TonicNote = 1, PerfectCadence = 2 };
    // What a melodic dictation level with no context chosen stores; it
    // plays the tonic chord.
    static constexpr int noContext = -1;

    TLevelStartingPitch() = default;

    void readColumns(TSqlQuery &query, bool swap);
    void bindColumns(TSqlQuery &query, bool swap) const;

    int value = TonicChord;
};

#endif // DATA_LEVELS_LEVELSTARTINGPITCH_H
