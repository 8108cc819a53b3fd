// The selections text stored with a library question's extract: whatever
// it holds, the record read from it writes a text that reads back to the
// same record. The one item the text drops on purpose, a percussion list
// without parts, changes nothing a score applies.

#include "fuzzinput.h"
#include "notation/io/notationselections.h"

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
    return 0;
}
