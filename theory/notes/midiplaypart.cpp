/*
 * Keeps the notes of a part in line with its channel and program. On the percussion channel the
 * program serves as the MIDI number given to the notes, so changing it rewrites them; on other
 * channels it leaves them alone.
 */
#include "theory/notes/midiplaypart.h"

#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"

namespace {

constexpr int PianoProgram = 1;

} // namespace

TMidiPlayPart::TMidiPlayPart(int channel, int program, int track)
    : channel(channel), program(program), track(track)
{
}

TMidiPlayPart::TMidiPlayPart(const QList<TMidiPlayNote> &notes, int channel, int program,
                             int track)
    : notes(notes), channel(channel), program(program), track(track)
{
    // The parameter hides the field of the same name, hence this->. The clef is chosen before
    // applyDrumNote can change the notes.
    setNotesChannel(this->notes, channel);
    updateClef();
    applyDrumNote();
}

void TMidiPlayPart::setChannel(int value)
{
    channel = value;
    setNotesChannel(notes, channel);
}

void TMidiPlayPart::updateClef()
{
    clef = chooseClefForNotes(notes, true, false, false, true);
}

void TMidiPlayPart::setProgram(int value)
{
    program = value;
    applyDrumNote();
}

void TMidiPlayPart::applyChannel()
{
    // A channel or program of 0 or less leaves the notes as they are.
    if (channel > 0)
        setNotesChannel(notes, channel);
    if (program > 0)
        applyDrumNote();
}

void TMidiPlayPart::resetProgram()
{
    // On the percussion channel the program is the drum note, so it is kept.
    if (channel != PercussionChannel)
        program = PianoProgram;
}

void TMidiPlayPart::applyDrumNote()
{
    if (channel == PercussionChannel)
        setAllNotesMidiNumber(notes, program, false);
}

void applyPartChannels(QList<TMidiPlayPart> &parts)
{
    for (TMidiPlayPart &part : parts)
        part.applyChannel();
}

void resetPartPrograms(QList<TMidiPlayPart> &parts)
{
    for (TMidiPlayPart &part : parts)
        part.resetProgram();
}
