/*
 * Translates one packed MIDI message into an ALSA sequencer event. The word is split into a status
 * and two 7-bit data values, and the status decides between the channel messages, which carry a
 * channel in their low four bits, and the system messages, which do not. Only the event's content
 * is filled in: source, destination and timing are cleared, so a caller has to set them
 * afterwards.
 */
#include "sound/alsa/alsamidievent.h"

namespace {

// MIDI sends the bend as 0 to 16383 with rest in the middle, ALSA wants -8192 to 8191 with rest at
// 0.
constexpr int SeqPitchBendCentre = 8192;

bool encodeChannelMessage(int status, int data1, int data2, snd_seq_event_t &event)
{
    const int channel = status & 0x0F;
    switch (status & 0xF0) {
    case 0x80:
        snd_seq_ev_set_noteoff(&event, channel, data1, data2);
        return true;
    case 0x90:
        snd_seq_ev_set_noteon(&event, channel, data1, data2);
        return true;
    case 0xA0:
        snd_seq_ev_set_keypress(&event, channel, data1, data2);
        return true;
    case 0xB0:
        snd_seq_ev_set_controller(&event, channel, data1, data2);
        return true;
    case 0xC0:
        snd_seq_ev_set_pgmchange(&event, channel, data1);
        return true;
    case 0xD0:
        snd_seq_ev_set_chanpress(&event, channel, data1);
        return true;
    case 0xE0:
        // The second data byte is the high half: data bytes 0 and 64 give 64 * 128 = 8192, less
        // the centre 0, no bend.
        snd_seq_ev_set_pitchbend(&event, channel, (data2 << 7 | data1) - SeqPitchBendCentre);
        return true;
    default:
        return false;
    }
}

// The event type of a system status, SND_SEQ_EVENT_NONE for none.
snd_seq_event_type_t systemEventType(int status)
{
    switch (status) {
    case 0xF1:
        return SND_SEQ_EVENT_QFRAME;
    case 0xF2:
        return SND_SEQ_EVENT_SONGPOS;
    case 0xF3:
        return SND_SEQ_EVENT_SONGSEL;
    case 0xF6:
        return SND_SEQ_EVENT_TUNE_REQUEST;
    case 0xF8:
        return SND_SEQ_EVENT_CLOCK;
    case 0xFA:
        return SND_SEQ_EVENT_START;
    case 0xFB:
        return SND_SEQ_EVENT_CONTINUE;
    case 0xFC:
        return SND_SEQ_EVENT_STOP;
    case 0xFE:
        return SND_SEQ_EVENT_SENSING;
    case 0xFF:
        return SND_SEQ_EVENT_RESET;
    default:
        return SND_SEQ_EVENT_NONE;
    }
}

} // namespace

bool encodeMidiWord(quint32 message, snd_seq_event_t &event)
{
    snd_seq_ev_clear(&event);
    // 0x00403C90 splits into status 0x90, data 60 and 64: note on, channel 0, key 60, velocity 64.
    const int status = int(message & 0xFF);
    const int data1 = int((message >> 8) & 0x7F);
    const int data2 = int((message >> 16) & 0x7F);
    // A first byte below 0x80 is no status; it goes this way too and ends in the default case
    // there.
    if (status < 0xF0)
        return encodeChannelMessage(status, data1, data2, event);
    const snd_seq_event_type_t type = systemEventType(status);
    if (type == SND_SEQ_EVENT_NONE)
        return false;
    // The channel macros set type and length themselves; here both are set by hand.
    event.type = type;
    snd_seq_ev_set_fixed(&event);
    // The song position is the one system message with a 14-bit value: data bytes 4 and 1 give 1 *
    // 128 + 4 = 132.
    if (type == SND_SEQ_EVENT_SONGPOS)
        event.data.control.value = data2 << 7 | data1;
    else
        event.data.control.value = data1;
    return true;
}
