#ifndef DRILL_INSTRUMENTS_SOUNDINGNOTES_H
#define DRILL_INSTRUMENTS_SOUNDINGNOTES_H

#include "theory/pitch.h"

#include <QList>
#include <QMap>

// The notes an on-screen instrument shows as sounding, one per MIDI number,
// each with the state it was shown in.
class TSoundingNotes
{
public:
    // Replaces a note of the same MIDI number.
    void show(const TPitch &pitch, int state);
    // Clears the note of the pitch's MIDI number, whatever its spelling.
    void clear(const TPitch &pitch);
    // In the order of their MIDI numbers.
    QList<TPitch> pitches() const;
    // 0 when the MIDI number is not sounding.
    int state(int midiNumber) const;

private:
    struct Note
    {
        TPitch pitch;
        int state = 0;
    };

    QMap<int, Note> m_notes;
};

#endif // DRILL_INSTRUMENTS_SOUNDINGNOTES_H
