/*
 * Keeps the notes in a map sorted by MIDI number, so two spellings of one key share an entry and
 * the later replaces the earlier.
 */
#include "drill/instruments/soundingnotes.h"

void TSoundingNotes::show(const TPitch &pitch, int state)
{
    m_notes.insert(pitch.midiNumber(), {pitch, state});
}

void TSoundingNotes::clear(const TPitch &pitch)
{
    m_notes.remove(pitch.midiNumber());
}

QList<TPitch> TSoundingNotes::pitches() const
{
    QList<TPitch> out;
    for (const Note &note : m_notes)
        out.append(note.pitch);
    return out;
}

int TSoundingNotes::state(int midiNumber) const
{
    return m_notes.value(midiNumber).state;
}
