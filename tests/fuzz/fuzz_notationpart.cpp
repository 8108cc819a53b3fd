// A "part" element of a notation file with its measures, read through the
// XML reader of the notation model.

#include "fuzzinput.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"

#include <QBuffer>

namespace {

// Reads a part from the input, checks the ranges of its channel and key, then writes it and reads
// it back to compare the number of measures. An element of another name gives an empty error with
// found false, so both are tested after each reading.
QString readPartFrom(QByteArray bytes, TNotationPart &part, bool &found)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    // The version is set before the part is read, as the reader is handed on to it.
    reader.version = 2;
    QString name;
    found = reader.readNextStartElement(name) && name == QLatin1String("part");
    return found ? part.read(&reader, nullptr) : QString();
}

QByteArray writePartOf(const TNotationPart &part)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    part.write(&writer, nullptr);
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    TNotationPart part;
    bool found = false;
    const QString error = readPartFrom(input.bytes(), part, found);
    if (!found || !error.isEmpty())
        return 0;
    fuzzCheck(part.playChannel >= 1 && part.playChannel <= 16, "the channel is a MIDI channel");
    fuzzCheck(part.keySignatureNumber() >= -7 && part.keySignatureNumber() <= 7,
              "the key has at most seven signs");
    // Parts with a music string stop here, since such a string may hold lengths and octaves that
    // an event element refuses; the range checks above still apply to them.
    if (input.bytes().contains("midiplay"))
        return 0;
    const QByteArray written = writePartOf(part);
    TNotationPart again;
    fuzzCheck(readPartFrom(written, again, found).isEmpty() && found, "a written part reads back");
    fuzzCheck(again.measureCount() == part.measureCount(), "every measure reads back");
    return 0;
}
