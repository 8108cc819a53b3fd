// A "keySigEdit" element of a notation file with its "acc" children, read
// through the XML reader of the notation model.

#include "fuzzinput.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationkeysig.h"

#include <QBuffer>

namespace {

// Reads a key signature from the input, writes it, reads the written text and writes that once
// more; the two texts must be equal. A document that starts with another element gives an empty
// error, so callers have to look at found as well as at the returned text.
QString readKeySigFrom(QByteArray bytes, TNotationKeySig &keySig, bool &found)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    found = reader.readNextStartElement(name) && name == QLatin1String("keySigEdit");
    return found ? keySig.read(&reader) : QString();
}

QByteArray writeKeySigOf(const TNotationKeySig &keySig)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    keySig.write(&writer);
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    TNotationKeySig keySig;
    bool found = false;
    const QString error = readKeySigFrom(input.bytes(), keySig, found);
    // Input that does not read ends the run without a complaint; the checks below hold for
    // accepted elements only.
    if (!found || !error.isEmpty())
        return 0;
    const QByteArray written = writeKeySigOf(keySig);
    TNotationKeySig again;
    fuzzCheck(readKeySigFrom(written, again, found).isEmpty() && found,
              "a written key signature reads back");
    // Comparing the texts covers what the writer puts out, without a field-by-field comparison.
    fuzzCheck(writeKeySigOf(again) == written, "a read key signature writes the same element");
    return 0;
}
