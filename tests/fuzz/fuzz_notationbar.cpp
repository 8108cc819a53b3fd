// A "bar" element of a notation file with its "chord" children, read
// through the XML reader of the notation model as version 1 when the
// first byte is "1", else as version 2; the first byte is the version's
// and not the document's. The time signatures are the small catalogue's.

#include "fuzzinput.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationbar.h"
#include "smalltimesigcatalogue.h"

#include <QBuffer>

namespace {

QString readBarFrom(QByteArray bytes, int version, TNotationBar &bar, bool &found)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    reader.version = version;
    QString name;
    found = reader.readNextStartElement(name) && name == QLatin1String("bar");
    return found ? bar.read(&reader) : QString();
}

QByteArray writeBarOf(const TNotationBar &bar)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    bar.write(&writer, 0, false);
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    if (input.bytes().isEmpty())
        return 0;
    loadSmallTimeSigCatalogue();
    const int version = input.bytes().startsWith('1') ? 1 : 2;
    TNotationBar bar;
    bool found = false;
    const QString error = readBarFrom(input.bytes().mid(1), version, bar, found);
    if (!found || !error.isEmpty())
        return 0;
    const QByteArray written = writeBarOf(bar);
    TNotationBar again;
    fuzzCheck(readBarFrom(written, 2, again, found).isEmpty() && found, "a written bar reads back");
    fuzzCheck(writeBarOf(again) == written, "a read bar writes the same element");
    return 0;
}
