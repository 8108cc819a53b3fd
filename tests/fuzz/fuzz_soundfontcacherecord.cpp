// The record kept beside a decoded sound font, as a file in the user's
// data folder may hold anything: it reads only as a whole record, and a
// record read writes back as the very text it was read from.

#include "fuzzinput.h"
#include "sound/midi/soundfontcacherecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = TFuzzInput(data, size).bytes();
    TSoundFontCacheRecord record;
    if (!TSoundFontCacheRecord::read(text, record))
        return 0;
    fuzzCheck(record.text() == text, "a record writes back as it was read");
    fuzzCheck(record.sampleDataOffset + record.sampleDataLength <= record.cacheSize,
              "the samples lie inside the copy");
    return 0;
}
