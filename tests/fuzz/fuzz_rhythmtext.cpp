// Rhythm text as the rhythm fragments of the reference tables hold it: the
// notes read from it, written as rhythm text and read again, stay the same.

#include "fuzzinput.h"
#include "theory/notes/musicstring.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QList<TMidiPlayNote> notes;
    parseRhythmText(notes, TFuzzInput(data, size).text());
    QList<TMidiPlayNote> again;
    parseRhythmText(again, notesToRhythmText(notes));
    fuzzCheck(again == notes, "rhythm text written from its notes reads back");
    return 0;
}
