/*
 * Packs MIDI messages into one word and takes them apart again. The channel message builders go
 * through midiChannelMessage, which joins kind and channel into the status byte, and then through
 * midiMessage, which masks and places the data bytes. Song select has no channel and goes straight
 * to midiMessage.
 */
#include "theory/midifile/midimessage.h"

namespace {

constexpr int DataMask = 0x7F;
constexpr int KindMask = 0xF0;
constexpr int ChannelMask = 0x0F;
constexpr int NoteOff = 0x80;
constexpr int NoteOn = 0x90;
constexpr int ControlChange = 0xB0;
constexpr int ProgramChange = 0xC0;
constexpr int PitchBend = 0xE0;
constexpr int SongSelect = 0xF3;
constexpr int SystemStatus = 0xF0;
constexpr int AllNotesOffController = 123;
constexpr int PitchBendShift = 7;

} // namespace

quint32 midiMessage(int status, int data1, int data2)
{
    // The status is added unmasked, so it must fit in one byte. Note-on for channel 1, note 60,
    // velocity 100 gives 0x643C90.
    return quint32(status) + (quint32(data1 & DataMask) << 8 | quint32(data2 & DataMask) << 16);
}

quint32 midiChannelMessage(int status, int channel, int data1, int data2)
{
    // Channels count from 1 here but from 0 in the status nibble: channel 10 is sent as 9, and 17
    // would wrap round to channel 1.
    return midiMessage((status & KindMask) | ((channel - 1) & ChannelMask), data1, data2);
}

quint32 noteOnMessage(int channel, int note, int velocity)
{
    return midiChannelMessage(NoteOn, channel, note, velocity);
}

quint32 noteOffMessage(int channel, int note, int velocity)
{
    return midiChannelMessage(NoteOff, channel, note, velocity);
}

quint32 controlChangeMessage(int channel, int controller, int value)
{
    return midiChannelMessage(ControlChange, channel, controller, value);
}

quint32 allNotesOffMessage(int channel)
{
    return controlChangeMessage(channel, AllNotesOffController, 0);
}

quint32 programChangeMessage(int channel, int program)
{
    return midiChannelMessage(ProgramChange, channel, program - 1, 0);
}

quint32 pitchBendMessage(int channel, int value)
{
    // The low seven bits go first, then the high seven. The centre 8192 becomes data bytes 0 and
    // 64; midiMessage masks off the surplus bits of the first.
    return midiChannelMessage(PitchBend, channel, value, value >> PitchBendShift);
}

quint32 songSelectMessage(int song)
{
    return midiMessage(SongSelect, song, 0);
}

void splitMidiMessage(quint32 message, uchar &status, uchar &data1, uchar &data2)
{
    status = uchar(message & 0xFF);
    data1 = uchar((message >> 8) & DataMask);
    data2 = uchar((message >> 16) & DataMask);
}

bool isNoteOffMessage(quint32 message)
{
    uchar status = 0;
    uchar note = 0;
    uchar velocity = 0;
    splitMidiMessage(message, status, note, velocity);
    return isNoteOff(status, velocity);
}

bool isNoteOff(uchar status, uchar velocity)
{
    const int kind = status & KindMask;
    return kind == NoteOff || (kind == NoteOn && velocity == 0);
}

int midiMessageChannel(quint32 message)
{
    const int status = int(message & 0xFF);
    // Bytes below 0x80 are not status bytes, and those from 0xF0 up are system messages without a
    // channel.
    if (status < NoteOff || status >= SystemStatus)
        return 0;
    return (status & ChannelMask) + 1;
}
