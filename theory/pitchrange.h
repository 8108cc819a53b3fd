#ifndef THEORY_PITCHRANGE_H
#define THEORY_PITCHRANGE_H

#include "theory/pitch.h"

// The stored pitch range of a user or a level, with its range type.
class TPitchRange
{
public:
    enum RangeType { Unused = 0, Default = 1, Vocal = 2, Custom = 3 };

    // Voice indexes 0 bass, 1 tenor, 2 alto and 3 soprano start from their
    // default range; any other index leaves both ends empty.
    explicit TPitchRange(int voice = -1);

    static TIntervalNameClass::Type minVocalRangeInterval();
    static int minVocalRangeSemitones();

    bool isValid() const;
    int semitones() const;
    // A random pitch of the range leaving room for the span
    // (randomPitchBetween), or a natural one (randomNaturalPitchBetween).
    TPitch randomPitch(int span, bool fromBottom, bool sharps) const;
    TPitch randomNaturalPitch(int span, bool fromBottom, bool sharps) const;
    void defaultVoiceRange(int voice);

    bool setTypeFromCode(const QString &code);
    QString typeCode() const;
    QString typeName() const;

    bool operator==(const TPitchRange &other) const
    {
        return bottom == other.bottom && top == other.top && rangeType == other.rangeType;
    }
    bool operator!=(const TPitchRange &other) const { return !(*this == other); }

    TPitch bottom;
    TPitch top;
    int rangeType = Unused;
};

TClefTypeClass::Type voiceClef(int voice);
int voiceReferenceMidi(int voice);

#endif // THEORY_PITCHRANGE_H
