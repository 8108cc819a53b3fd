/*
 * Builds the single events that the song is made of, edits their data bytes and prints them for
 * debugging. The builders pack a channel message, a plain number or nothing into the 32-bit
 * message and pass through eventAt(); system exclusive bytes go into data instead. The type says
 * how the message is to be read, so the two must be changed together. In channel messages the
 * status is in the lowest byte, with the first and second data bytes above it.
 */
#include "theory/midifile/smfevent.h"

#include "theory/key.h"
#include "theory/midifile/midimessage.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesigdata.h"

namespace {

constexpr int DescribedSysExBytes = 20;

TSMFEvent eventAt(int tick, int track, TSMFEvent::Type type, quint32 message)
{
    // Fields not set here keep the defaults of TSMFEvent.
    TSMFEvent event;
    event.tick = tick;
    event.track = track;
    event.type = type;
    event.message = message;
    return event;
}

} // namespace

TSMFEvent TSMFEvent::noteOn(int tick, int track, const TMidiPlayNote &note, int transpose)
{
    // The transposition is added to the number as it stands, so a note off must be given the same
    // sum to end this note.
    return eventAt(tick, track, evNoteOn,
                   noteOnMessage(note.channel, note.noteNum + transpose, note.velocity));
}

TSMFEvent TSMFEvent::noteOff(int tick, int track, int channel, int noteNumber)
{
    // A note off is sent as a note on with velocity 0, which MIDI treats alike. Inside the list
    // the type is what tells the two apart.
    return eventAt(tick, track, evNoteOff, noteOnMessage(channel, noteNumber, 0));
}

TSMFEvent TSMFEvent::controlChange(int tick, int track, int channel, int controller, int value)
{
    return eventAt(tick, track, evControlChange, controlChangeMessage(channel, controller, value));
}

TSMFEvent TSMFEvent::programChange(int tick, int track, int channel, int program)
{
    return eventAt(tick, track, evProgramChange, programChangeMessage(channel, program));
}

TSMFEvent TSMFEvent::callback(int tick, int track)
{
    return eventAt(tick, track, evCallback, 0);
}

TKey TSMFEvent::key() const
{
    // A key code is stored in key signature events alone; for other types the message means
    // something else, so C major is returned.
    return type == evKeySignature ? TKey::fromCode(int(message)) : TKey::cMajor();
}

void TSMFEvent::setFirstData(int value)
{
    // Clears bits 8 to 15 and writes seven bits back, leaving status and second byte untouched.
    // Larger values wrap, 128 becoming 0, so callers bound them first.
    message = (message & ~quint32(0xFF00)) | (quint32(value & 0x7F) << 8);
}

void TSMFEvent::setSecondData(int value)
{
    // The same for bits 16 to 23, which hold a note's velocity or a controller's value.
    message = (message & ~quint32(0xFF0000)) | (quint32(value & 0x7F) << 16);
}

TSMFEvent TSMFEvent::pitchBend(int tick, int track, int channel, int value)
{
    return eventAt(tick, track, evPitchBend, pitchBendMessage(channel, value));
}

TSMFEvent TSMFEvent::keySignature(int tick, int track, const TKey &key)
{
    // The message holds the key's code, which key() turns back into a TKey.
    return eventAt(tick, track, evKeySignature, quint32(key.code()));
}

TSMFEvent TSMFEvent::songSelect(int tick, int track, int song)
{
    return eventAt(tick, track, evSongSelect, songSelectMessage(song));
}

TSMFEvent TSMFEvent::sysEx(int tick, int track, const QByteArray &bytes)
{
    TSMFEvent event = eventAt(tick, track, evSysEx, 0);
    event.data = bytes;
    return event;
}

QString TSMFEvent::description(const TSMFEvent &event)
{
    const int status = event.status();
    const int first = event.firstData();
    const int second = event.secondData();
    switch (event.type) {
    case evSysEx:
        // The length given is that of the whole message, though at most 20 bytes, 40 hex digits,
        // are printed.
        return QStringLiteral("Sysex: [len] %1 [First 20 hex] ").arg(event.data.size())
            + QString::fromLatin1(event.data.left(DescribedSysExBytes).toHex());
    case evProgramChange:
        // Programs are stored from 0 and shown from 1.
        return QStringLiteral("PrgCh: [Chan] %1 [Inst] %2").arg(event.channel(), 2).arg(first + 1, 3);
    case evControlChange:
        return QStringLiteral("CtlCh: [Chan] %1 [Ctrl] %2 [Data] %3")
            .arg(event.channel(), 2)
            .arg(first)
            .arg(second);
    case evKeySignature:
        return QStringLiteral("KeySg: %1 %2").arg(event.message).arg(event.key().name());
    case evTimeSignature:
        return QStringLiteral("TimSg: %1").arg(TTimeSigData::timeSigText(int(event.message)));
    case evTempo:
        // A tempo of 0 microseconds has no rate in crotchets per minute, so it is shown as 0
        // without converting.
        return QStringLiteral("Tempo: %1 crotchets / minute")
            .arg(event.message == 0 ? 0 : TSMF::tempoFromMicroseconds(event.message));
    case evNoteOff:
        return QStringLiteral("Off:   [Chan] %1 [Note] %2 [Vel] %3")
            .arg(event.channel(), 2)
            .arg(first, 3)
            .arg(second, 3);
    case evNoteOn:
        return QStringLiteral("On:    [Chan] %1 [Note] %2 [Vel] %3")
            .arg(event.channel(), 2)
            .arg(first, 3)
            .arg(second, 3);
    case evCallback:
        return QStringLiteral("Callback");
    case evSongSelect:
        return QStringLiteral("SgSel: %1").arg(first);
    case evPitchBend:
    case evChannelPressure:
    case evSystem3:
        // These types share one raw layout, the status and both data bytes, with no channel worked
        // out.
        return QStringLiteral("Othr3: [1] %1 [2] %2 [3] %3").arg(status, 2).arg(first, 3).arg(second, 3);
    case evSystem1:
        return QStringLiteral("Othr1: [1] %1").arg(status, 2);
    case evSystem2:
        return QStringLiteral("Othr2: [1] %1 [2] %2").arg(status, 2).arg(first, 3);
    default:
        return QStringLiteral("Unexpected type %1").arg(int(event.type));
    }
}

QString TSMFEvent::debugLine(const TSMFEvent &event)
{
    // The message is printed in hexadecimal, where the status is the last pair of digits and the
    // data bytes stand to its left.
    return QStringLiteral("Time: %1 Msg: %2 %3")
        .arg(event.tick, 6)
        .arg(event.message, 8, 16)
        .arg(description(event));
}
