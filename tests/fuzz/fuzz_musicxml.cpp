// MusicXML text through the score's full MusicXML reader, and the score it
// gives written back as MusicXML, which must read again with its parts.

#include "fuzzinput.h"
#include "notation/io/musicxmlwriter.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = TFuzzInput(data, size).bytes();
    const TKey noKey(TTonalityClass::tonNone, TKeySignature());
    TNotationScore score;
    const QString error = TNotationDocument::readMusicXmlData(score, bytes, noKey);
    fuzzCheck(score.barCount() == 0 || score.partCount() > 0, "bars belong to parts");
    if (!error.isEmpty())
        return 0;

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TMusicXmlWriter writer(&buffer);
    writer.write(&score);
    TNotationScore again;
    fuzzCheck(TNotationDocument::readMusicXmlData(again, buffer.data(), noKey).isEmpty(),
              "an export loads again");
    fuzzCheck(again.partCount() == score.partCount(), "an export keeps the parts");
    return 0;
}
