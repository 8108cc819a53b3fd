#ifndef SOUND_ALSA_ALSAMIDIEVENT_H
#define SOUND_ALSA_ALSAMIDIEVENT_H

#include <alsa/asoundlib.h>

#include <QtGlobal>

// Fills a cleared sequencer event with the message packed in a word (status
// in bits 0-7, data bytes in bits 8-15 and 16-23): the channel messages and
// the system messages that have an event of their own. False, the event
// cleared, for a data byte, a System Exclusive byte and the undefined
// system statuses. Allocates nothing.
bool encodeMidiWord(quint32 message, snd_seq_event_t &event);

#endif // SOUND_ALSA_ALSAMIDIEVENT_H
