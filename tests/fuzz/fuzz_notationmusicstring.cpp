// A music string put into a notation part, cut into 4/4 and 6/8 measures,
// and read back out of it.

#include "fuzzinput.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "theory/notes/midiplaypart.h"

// Sets the text into a fresh part twice, once for 4/4 and once without a time signature. For 4/4
// the events are taken out again and put back cut into measures; both cases then give tracks and a
// music string.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QString text = input.text();
    for (const int timeSig : {int(TTimeSigClass::ts44), int(TTimeSigClass::tsNone)}) {
        TNotationPart part;
        part.setVoiceMusicString(text, nullptr, 0, 0, true);
        if (timeSig != TTimeSigClass::tsNone) {
            QList<TMidiPlayNote> notes;
            part.voiceMusicEvents(notes, 0);
            part.setVoiceFromMusicEventsInTime(notes, timeSig, 0, 0, true);
        }
        // Only the case without a time signature is bounded here; 4/4 may give any number of
        // measures.
        fuzzCheck(part.measureCount() <= 1 || timeSig != TTimeSigClass::tsNone,
                  "without a time signature everything is one measure");
        QList<TMidiPlayPart> tracks;
        part.toMusicTracks(tracks);
        fuzzCheck(!tracks.isEmpty(), "a part always gives a track");
        part.voiceMusicString(0);
    }
    return 0;
}
