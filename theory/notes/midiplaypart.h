#ifndef THEORY_NOTES_MIDIPLAYPART_H
#define THEORY_NOTES_MIDIPLAYPART_H

#include "theory/cleftype.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

// One line of music played with others: its notes with the channel,
// program, volume, octave shift, clef and MIDI-file track it plays with.
// The notes carry the part's channel; on the percussion channel every
// sounding note plays the drum note that the program names.
class TMidiPlayPart
{
public:
    static constexpr int PercussionChannel = 10;
    // The volume of the program settings.
    static constexpr int DefaultVolume = -1;

    TMidiPlayPart(int channel, int program, int track);
    TMidiPlayPart(const QList<TMidiPlayNote> &notes, int channel, int program, int track);

    void setChannel(int value);
    // Clef from the notes, bass or treble.
    void updateClef();
    void setProgram(int value);
    // Gives a positive channel to every entry, and the drum note to the
    // notes of a percussion part.
    void applyChannel();
    // The piano, except for percussion parts.
    void resetProgram();
    void setTrack(int value) { track = value; }
    void setVolume(int value) { volume = value; }
    void setClef(int value) { clef = TClefTypeClass::Type(value); }
    void setOctaveShift(int value) { octaveShift = value; }
    void setName(const QString &value) { name = value; }

    QList<TMidiPlayNote> notes;
    int channel;
    int volume = DefaultVolume;
    TClefTypeClass::Type clef = TClefTypeClass::ctTreble;
    int octaveShift = 0;
    // General MIDI program from 1; the drum note on the percussion channel.
    int program;
    QString name;
    int track;

private:
    void applyDrumNote();
};

void applyPartChannels(QList<TMidiPlayPart> &parts);
void resetPartPrograms(QList<TMidiPlayPart> &parts);

#endif // THEORY_NOTES_MIDIPLAYPART_H
