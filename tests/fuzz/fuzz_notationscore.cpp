// Stored notation (catalogue blobs, lesson scores): MusicXML, plain and
// compressed; the program's own documents are fuzz_notationdocument's. The
// bytes are also read as the one score of an archive, so that the
// compressed form's score reader is reached from any input.

#include "fuzzinput.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"
#include "support/ziparchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = TFuzzInput(data, size).bytes();
    TNotationScore score;
    QString topElement;
    const QString error = TNotationDocument::loadFromData(score, bytes, &topElement);
    // A notation document is fuzz_notationdocument's; a score that fails
    // keeps what was read before its first problem.
    if (topElement == QLatin1String("notation") || !error.isEmpty())
        return 0;
    fuzzCheck(score.partCount() >= 0, "parts are counted from zero");
    fuzzCheck(score.barCount() == 0 || score.partCount() > 0, "bars belong to parts");
    if (bytes.startsWith("PK") || TNotationDocument::isCompressedData(bytes))
        return 0;

    const QByteArray archive = compressedMusicXml(bytes);
    if (archive.isEmpty())
        return 0;
    TNotationScore archived;
    fuzzCheck(TNotationDocument::loadFromData(archived, archive).isEmpty(),
              "a plain score reads the same from an archive");
    fuzzCheck(archived.partCount() == score.partCount(), "an archive holds the parts of its score");
    fuzzCheck(archived.barCount() == score.barCount(), "an archive holds the bars of its score");
    return 0;
}
