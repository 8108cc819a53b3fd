// An "event" element of a notation file with its "note" children, read
// through the XML reader of the notation model.

#include "fuzzinput.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationevent.h"

#include <QBuffer>

namespace {

QString readEventFrom(QByteArray bytes, TNotationEvent &event, bool &found)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    found = reader.readNextStartElement(name) && name == QLatin1String("event");
    return found ? event.read(&reader) : QString();
}

QByteArray writeEventOf(const TNotationEvent &event)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    event.write(&writer, true, true);
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    TNotationEvent event;
    bool found = false;
    const QString error = readEventFrom(input.bytes(), event, found);
    if (!found || !error.isEmpty())
        return 0;
    // A note without a name is written without one and read back as the
    // default C, so the element settles after its first rewriting.
    const QByteArray written = writeEventOf(event);
    TNotationEvent again;
    fuzzCheck(readEventFrom(written, again, found).isEmpty() && found,
              "a written event reads back");
    const QByteArray rewritten = writeEventOf(again);
    TNotationEvent third;
    fuzzCheck(readEventFrom(rewritten, third, found).isEmpty() && found,
              "a rewritten event reads back");
    fuzzCheck(writeEventOf(third) == rewritten, "a read event writes the same element again");
    return 0;
}
