/*
 * Keeps one flag per channel and note, so that whatever still sounds can be switched off later.
 * Derived classes pass the short messages they send to trackMessage, which sets and clears the
 * flags; silenceSoundingNotes reads them and sends its note-offs through the virtual sendShort.
 * Both do nothing unless isOpen holds, so a derived class has to silence its notes before it
 * clears isOpen.
 */
#include "sound/midi/midioutput.h"

#include "theory/midifile/midimessage.h"
#include "sound/midi/sleepms.h"

namespace {

constexpr int MaxVolume = 127;
constexpr int VolumeByteIndex = 6;
constexpr int AllSoundOffController = 120;
constexpr int SilencePauseMs = 10;
constexpr int NoteOffStatus = 0x80;
constexpr int NoteOnStatus = 0x90;

const char *const MasterVolumeHex = "F07F7F04017F7FF7";

int flagIndex(int channel, int note)
{
    // Channel 1 with note 60 gives 188; channel 15 with note 127 gives 2047, the array's last
    // index.
    return channel * TMidiOutput::NoteCount + note;
}

} // namespace

TMidiOutput::TMidiOutput(const QString &name)
    : name(name)
{
}

void TMidiOutput::openInBackground()
{
    emit openEnded(open());
}

void TMidiOutput::setMasterVolume(int volume)
{
    // The volume is the most significant byte of the message: anything
    // outside 0..127 would put a status byte inside the System Exclusive.
    if (volume < 0 || volume > MaxVolume)
        return;
    QByteArray message = QByteArray::fromHex(MasterVolumeHex);
    // Index 6 is the byte just before the closing F7.
    message[VolumeByteIndex] = char(volume);
    sendLong(message);
}

bool TMidiOutput::isBuiltInSynth()
{
    return false;
}

void TMidiOutput::clearSoundingNotes()
{
    for (std::atomic<bool> &flag : m_soundingNotes)
        flag.store(false, std::memory_order_relaxed);
}

void TMidiOutput::trackMessage(quint32 message)
{
    if (!isOpen)
        return;
    uchar status = 0;
    uchar note = 0;
    uchar velocity = 0;
    splitMidiMessage(message, status, note, velocity);
    const int kind = status & 0xF0;
    if (kind != NoteOffStatus && kind != NoteOnStatus)
        return;
    // A note-on with velocity 0 is a note-off in MIDI, so it clears the flag.
    const bool sounding = kind == NoteOnStatus && velocity > 0;
    m_soundingNotes[size_t(flagIndex(status & 0x0F, note))].store(sounding,
                                                                   std::memory_order_relaxed);
}

void TMidiOutput::silenceSoundingNotes()
{
    if (!isOpen)
        return;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        for (int note = 0; note < NoteCount; ++note) {
            if (isNoteSounding(channel, note))
                sendShort(midiMessage(NoteOffStatus | channel, note, 0));
        }
        // controlChangeMessage is given channels counted from 1, while the status byte above holds
        // them from 0.
        sendShort(controlChangeMessage(channel + 1, AllSoundOffController, 0));
    }
    sleepMs(SilencePauseMs);
}

void TMidiOutput::sendMessage(int status, int data1, int data2)
{
    sendShort(midiMessage(status, data1, data2));
}

bool TMidiOutput::isNoteSounding(int channel, int note) const
{
    if (channel < 0 || channel >= ChannelCount || note < 0 || note >= NoteCount)
        return false;
    return m_soundingNotes[size_t(flagIndex(channel, note))].load(std::memory_order_relaxed);
}
