#ifndef DATA_LEVELS_LEVELMODULATION_H
#define DATA_LEVELS_LEVELMODULATION_H

#include "data/topics/topiclevel.h"

#include <array>

// The level settings of the modulation topic, all columns of its level row
// (V_MOD): which questions are asked, which modulations may be played and
// how many sharps and flats the starting key signature may have. A new one
// asks nothing, allows no modulation and keeps to C major.
class TLevelModulation : public TTopicLevel
{
    Q_OBJECT

public:
    // The bool columns, in the order they are read and bound: the two
    // question types, then the modulations.
    enum Flag {
        AskModulationType,
        AskFinalKey,
        MajorTonicToMajorSubdominant,
        MajorTonicToMajorDominant,
        MajorTonicToRelativeMinor,
        MajorTonicToMinorSupertonic,
        MinorTonicToMinorDominant,
        MinorTonicToMinorSubdominant,
        MinorTonicToMajorTonic,
        MinorTonicToRelativeMajor,
        MinorTonicToMajorNaturalLeadingNote,
        FlagCount
    };
    static constexpr int firstModulation = MajorTonicToMajorSubdominant;

    TLevelModulation() = default;

    QString check() override;
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    // The number of modulations allowed.
    int modulationCount() const;

    // By Flag.
    std::array<bool, FlagCount> flags{};
    // The starting key signature has at most this many sharps, or flats.
    int sharps = 0;
    int flats = 0;
};

#endif // DATA_LEVELS_LEVELMODULATION_H
