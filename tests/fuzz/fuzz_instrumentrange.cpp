// An instrument key range's compass texts ("Bb3", "F#5") as the catalogue
// reads them from C_INSTRUMENT_KEY_RANGE.

#include "fuzzinput.h"
#include "theory/catalogues/instrumentkeyrange.h"

// Reads the input as one compass text, bounds the octave, then rebuilds the text from the parsed
// pitch and expects the same pitch back. The text then goes into a range row, where both kinds of
// compass must read it alike.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = TFuzzInput(data, size).text();
    const TPitch pitch = pitchFromRangeText(text);
    fuzzCheck(pitch.octave >= 1 && pitch.octave <= 10, "the octave comes from one digit");
    // The pitch holds the octave one above the written digit: "Bb3" gives octave 4, so the last
    // character is replaced by 4 - 1 = 3.
    if (pitch.noteName != TNoteNameClass::nnNone)
        fuzzCheck(pitchFromRangeText(text.left(text.size() - 1) + QString::number(pitch.octave - 1))
                      == pitch,
                  "a compass text with a note reads back from its note and octave");

    TInstrumentKeyRange range;
    range.RANGE_PRO_START = text;
    range.RANGE_REG_FINISH = text;
    fuzzCheck(range.rangePitch(true, true) == range.rangePitch(false, false),
              "the professional and the regular compass read alike");
    range.pitchRange(true);
    range.rangeMidiNumber(false, false);
    return 0;
}
