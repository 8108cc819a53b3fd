#include "support/smfnoteons.h"

#include "theory/midifile/smf.h"

QList<SmfNoteOn> smfNoteOns(const TSMF &file)
{
    QList<SmfNoteOn> notes;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            notes.append({event.tick, event.firstData(), event.track, event.channel()});
    }
    return notes;
}
