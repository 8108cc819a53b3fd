#ifndef DRILL_INSTRUMENTS_GUITARPOSITION_H
#define DRILL_INSTRUMENTS_GUITARPOSITION_H

#include "theory/pitch.h"

#include <QMap>
#include <QString>

// One position of the fretboard in standard tuning: a string (0 the high E
// to 5 the low E) at a fret (0 the open string to 20); a hit, a mark or the
// hover.
class TGuitarPosition
{
public:
    static constexpr int StringCount = 6;
    static constexpr int FretCount = 21;
    static constexpr int LowestNote = 40;
    static constexpr int HighestNote = 84;

    static int openNote(int stringIndex);

    // The position of the pitch at its lowest fret; the pitch is kept as
    // given, also when no string carries it.
    void setPitch(const TPitch &value);
    // Spells the note of a valid position, else holds no note.
    void updatePitch(bool sharps, const QMap<int, TNoteName> &spelling, int fretCount = FretCount);
    // -1 for an invalid position.
    int midiNote(int fretCount = FretCount) const;
    bool isValid(int fretCount = FretCount) const;
    bool samePlace(const TGuitarPosition &other) const
    {
        return stringIndex == other.stringIndex && fret == other.fret;
    }

    bool removable = true;
    int stringIndex = -1;
    int fret = -1;
    TPitch pitch;
    // The translated note name, drawn on the note button.
    QString name;
};

#endif // DRILL_INSTRUMENTS_GUITARPOSITION_H
