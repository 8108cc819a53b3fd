#ifndef THEORY_MIDIFILE_MIDIMESSAGE_H
#define THEORY_MIDIFILE_MIDIMESSAGE_H

#include <QtGlobal>

// MIDI messages packed in one word, as the devices exchange them and the
// MIDI file model keeps them: status byte in bits 0-7, first data
// byte in bits 8-15, second in bits 16-23. Channels count 1 to 16 and
// General MIDI programs 1 to 128; data bytes are masked to 7 bits.

quint32 midiMessage(int status, int data1, int data2);
quint32 midiChannelMessage(int status, int channel, int data1, int data2);
quint32 noteOnMessage(int channel, int note, int velocity);
quint32 noteOffMessage(int channel, int note, int velocity);
quint32 controlChangeMessage(int channel, int controller, int value);
quint32 allNotesOffMessage(int channel);
quint32 programChangeMessage(int channel, int program);
// The pitch-bend value of an unbent pitch, the middle of 0 to 16383.
constexpr int PitchBendCentre = 8192;

// 0 to 16383, PitchBendCentre the centre.
quint32 pitchBendMessage(int channel, int value);
quint32 songSelectMessage(int song);

// The channel (1 to 16) of a channel message; 0 for any other.
int midiMessageChannel(quint32 message);

void splitMidiMessage(quint32 message, uchar &status, uchar &data1, uchar &data2);
// Note-off, or note-on with velocity 0.
bool isNoteOffMessage(quint32 message);
bool isNoteOff(uchar status, uchar velocity);

#endif // THEORY_MIDIFILE_MIDIMESSAGE_H
