// Pitch texts of stored columns: a pitch as a music string, a note name's
// text and a pitch range's type code.

#include "fuzzinput.h"
#include "theory/notename.h"
#include "theory/pitch.h"
#include "theory/pitchrange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = TFuzzInput(data, size).text();
    const TPitch pitch = TPitch::fromMusicString(text, true);
    if (!pitch.isNone())
        fuzzCheck(TPitch::fromMusicString(pitch.musicString(4), false) == pitch,
                  "a pitch written as a music string reads back");
    TNoteName name = TNoteNameClass::nnNone;
    noteNameFromText(text, name);
    TPitchRange range;
    range.setTypeFromCode(text);
    return 0;
}
