#ifndef THEORY_MIDIFILE_SMFEVENT_H
#define THEORY_MIDIFILE_SMFEVENT_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class TKey;
class TMidiPlayNote;

// One timed event of a MIDI file. Channel and system messages pack the
// status byte in bits 0-7 and the data bytes in bits 8-15 and 16-23; key
// signature, time signature and tempo events hold their value instead.
class TSMFEvent
{
public:
    // The order of the kinds is also their order at equal ticks.
    enum Type : int {
        evSysEx = 0,
        evProgramChange = 1,
        evControlChange = 2,
        evKeySignature = 3,
        evTimeSignature = 4,
        evTempo = 5,
        evNoteOff = 6,
        evNoteOn = 7,
        evCallback = 8,
        evSongSelect = 9,
        evPitchBend = 10,
        evPolyPressure = 11,
        evChannelPressure = 12,
        evSystem1 = 13,
        evSystem2 = 14,
        evSystem3 = 15
    };

    static constexpr int PercussionChannel = 10;
    // The controller of the channel volume.
    static constexpr int VolumeController = 7;

    // Events of each kind; channels 1..16, programs 1..128.
    static TSMFEvent noteOn(int tick, int track, const TMidiPlayNote &note, int transpose);
    static TSMFEvent noteOff(int tick, int track, int channel, int noteNumber);
    static TSMFEvent controlChange(int tick, int track, int channel, int controller, int value);
    static TSMFEvent programChange(int tick, int track, int channel, int program);
    static TSMFEvent callback(int tick, int track);
    // value 0..16383, 8192 the centre.
    static TSMFEvent pitchBend(int tick, int track, int channel, int value);
    static TSMFEvent keySignature(int tick, int track, const TKey &key);
    static TSMFEvent songSelect(int tick, int track, int song);
    // bytes from F0 on.
    static TSMFEvent sysEx(int tick, int track, const QByteArray &bytes);

    // One line of text for diagnostics: the kind and its values.
    static QString description(const TSMFEvent &event);
    // The tick, the message word in hexadecimal and the description.
    static QString debugLine(const TSMFEvent &event);

    // The key of a key-signature event; C major for any other.
    TKey key() const;

    int status() const { return int(message & 0xFF); }
    // 1..16 for channel messages.
    int channel() const { return (status() & 0x0F) + 1; }
    int firstData() const { return int((message >> 8) & 0x7F); }
    int secondData() const { return int((message >> 16) & 0x7F); }
    // Each keeps the other bytes.
    void setFirstData(int value);
    void setSecondData(int value);

    quint32 message = 0;
    int tick = 0;
    Type type = evNoteOff;
    int track = 1;
    int bar = 1;
    // A SysEx event's bytes, from F0 on.
    QByteArray data;
};

#endif // THEORY_MIDIFILE_SMFEVENT_H
