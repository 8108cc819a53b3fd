#ifndef THEORY_NOTES_MUSICSTRINGTUPLET_H
#define THEORY_NOTES_MUSICSTRINGTUPLET_H

#include "theory/musicconstants.h"
#include "theory/notes/midiplaynote.h"

// The tuplet that a music string has open while it is read: its numbers,
// the length it spans (1024 ticks to a whole note) and the length its
// members have filled so far. The writer keeps one as well, to know how its
// own text will read back.
class TMusicStringTuplet
{
public:
    // No note value is shorter than a tick, and no tuplet has more notes
    // than a whole note has ticks.
    static constexpr int ShortestNoteValue = Music::PlayTicksPerWhole;
    static constexpr int LargestCount = Music::PlayTicksPerWhole;

    // Whether a "T" token with these numbers opens a tuplet; the reader
    // skips any other.
    static bool canOpen(int base, int left, int right)
    {
        return base > 0 && base <= ShortestNoteValue && left >= 0 && left <= LargestCount
            && right >= 0 && right <= LargestCount;
    }

    bool isOpen() const { return m_open; }
    int base() const { return m_base; }
    int left() const { return m_left; }
    int right() const { return m_right; }

    // "T8:3:2": left notes of the base value in the time of right of them.
    void open(int base, int left, int right);
    void close() { m_open = false; }
    // "L3", "L6" or "L12" inside the tuplet: the members that follow are
    // triplets.
    void setTriplet();
    // The tuplet counts in another note value and spans two of them
    // ("L6C L12D": a quarter and an eighth under one eighth triplet).
    void rebase(int base);
    // Makes the note a member and gives it its place: start, middle or end.
    // True for the end; the caller closes the tuplet once it has placed
    // the note.
    bool add(TMidiPlayNote &note);

private:
    bool m_open = false;
    int m_base = 0;
    int m_left = 0;
    int m_right = 0;
    int m_span = 0;
    double m_accumulated = 0.0;
};

#endif // THEORY_NOTES_MUSICSTRINGTUPLET_H
