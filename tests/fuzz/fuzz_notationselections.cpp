// The selections text stored with a library question's extract: whatever
// it holds, the record read from it writes a text that reads back to the
// same record. The one item the text drops on purpose, a percussion list
// without parts, changes nothing a score applies. The texts the question
// editor derives from it (for its playback and answer notations, the
// tapping answer, the chord-symbol and highlight clean-ups) from a text
// that reads without an error read without one too.

#include "fuzzinput.h"
#include "notation/model/notationselections.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    QString error;
    TNotationSelections expected(input.text(), error);
    const QString written = expected.toString();
    if (expected.percussionParts.isEmpty())
        expected.hasPercussionParts = false;
    QString rereadError;
    const TNotationSelections reread(written, rereadError);
    fuzzCheck(rereadError.isEmpty(), "a written selections text reads without an error");
    fuzzCheck(reread == expected, "a written selections text reads back to the same record");
    fuzzCheck(reread.toString() == written, "the record read back writes the same text");

    if (!error.isEmpty())
        return 0;
    const QString text = input.text();
    for (const QString &derived :
         {TNotationSelections::playbackOptions(text), TNotationSelections::answerOptions(text),
          TNotationSelections::merged(text, text), TNotationSelections::merged(text, QString()),
          TNotationSelections::withChordSymbolSwitches(text),
          TNotationSelections::withoutHighlights(text)}) {
        QString derivedError;
        const TNotationSelections record(derived, derivedError);
        fuzzCheck(derivedError.isEmpty(), "a derived selections text reads without an error");
    }
    return 0;
}
