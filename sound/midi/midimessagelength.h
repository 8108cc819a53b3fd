#ifndef SOUND_MIDI_MIDIMESSAGELENGTH_H
#define SOUND_MIDI_MIDIMESSAGELENGTH_H

#include <QtGlobal>

// The bytes of the message that starts with this byte, the byte included:
// 1 for a data byte, a System Exclusive start or end and the one-byte system
// messages.
int midiMessageLength(uchar firstByte);

#endif // SOUND_MIDI_MIDIMESSAGELENGTH_H
