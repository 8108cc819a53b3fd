// Compressed MusicXML archives through the score's compressed reader; the
// input is also packed as the score of a well-formed archive, so that the
// path past the container is reached from any bytes.

#include "fuzzinput.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"
#include "support/ziparchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = TFuzzInput(data, size).bytes();
    const TKey noKey(TTonalityClass::tonNone, TKeySignature());
    TNotationScore score;
    const QString error = TNotationDocument::readCompressedMusicXmlData(score, bytes, noKey);
    fuzzCheck(!error.isEmpty() || bytes.startsWith("PK"), "only an archive reads");

    TNotationScore packed;
    const QString packedError
        = TNotationDocument::readCompressedMusicXmlData(packed, compressedMusicXml(bytes), noKey);
    TNotationScore plain;
    const QString plainError = TNotationDocument::readMusicXmlData(plain, bytes, noKey);
    fuzzCheck(packedError.isEmpty() == plainError.isEmpty(),
              "an archived score reads as the plain score does");
    fuzzCheck(packed.partCount() == plain.partCount(), "an archive holds the parts of its score");
    return 0;
}
