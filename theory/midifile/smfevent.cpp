#include "theory/midifile/smfevent.h"

#include "theory/key.h"
#include "theory/midifile/midimessage.h"
#include "theory/notes/midiplaynote.h"

namespace {

TSMFEvent eventAt(int tick, int track, TSMFEvent::Type type, quint32 message)
{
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
    return eventAt(tick, track, evNoteOn,
                   noteOnMessage(note.channel, note.noteNum + transpose, note.velocity));
}

TSMFEvent TSMFEvent::noteOff(int tick, int track, int channel, int noteNumber)
{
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
    return type == evKeySignature ? TKey::fromCode(int(message)) : TKey::cMajor();
}

void TSMFEvent::setFirstData(int value)
{
    message = (message & ~quint32(0xFF00)) | (quint32(value & 0x7F) << 8);
}

void TSMFEvent::setSecondData(int value)
{
    message = (message & ~quint32(0xFF0000)) | (quint32(value & 0x7F) << 16);
}
