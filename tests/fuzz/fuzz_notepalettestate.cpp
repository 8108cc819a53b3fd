// A "palette" element of a notation document, read into the note palette's
// option records without the form, written back and read again.

#include "fuzzinput.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/view/notepaletteoptions.h"

#include <QBuffer>
#include <QList>
#include <QPair>

namespace {

using Records = QList<QPair<TNotePaletteOptions::Child, TNotePaletteOptions>>;

// Collects the palette's children in the order they are reported. The array is taken by value
// because QBuffer needs a modifiable one that lives as long as the reading. Without a palette
// element the error is empty and found is false.
QString readPaletteFrom(QByteArray bytes, Records &records, bool &found)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    found = reader.readNextStartElement(name) && name == QLatin1String("palette");
    if (!found)
        return QString();
    return TNotePaletteOptions::readPalette(
        &reader, [&records](TNotePaletteOptions::Child child, const TNotePaletteOptions &options) {
            records.append({child, options});
        });
}

// Writes the records in list order under one palette element, which lets the caller compare
// children by index after reading back.
QByteArray writePaletteOf(const Records &records)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    writer.writeStartElement(QStringLiteral("palette"));
    for (const auto &record : records)
        record.second.write(&writer, TNotePaletteOptions::childName(record.first));
    writer.writeEndElement(true);
    return buffer.data();
}

// The ratio is written with the tuplet button only.
bool sameRecord(const TNotePaletteOptions &a, const TNotePaletteOptions &b)
{
    // The masks come first: once they are equal, asking one record about the tuplet button is
    // enough for both.
    if (a.mask != b.mask)
        return false;
    // With the button off, ratios of 3:2 and 5:4 count as the same record; with it on, they
    // differ.
    return !a.isEnabled(TNotePaletteOptions::Tuplet)
        || (a.tupletLeft == b.tupletLeft && a.tupletRight == b.tupletRight);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    Records records;
    bool found = false;
    const QString error = readPaletteFrom(input.bytes(), records, found);
    if (!found || !error.isEmpty())
        return 0;
    // The ranges are checked on what came from the input, before anything is written. The mask's
    // limit leaves room for the lowest 20 bits.
    for (const auto &record : qAsConst(records)) {
        const TNotePaletteOptions &options = record.second;
        fuzzCheck(options.mask >= 0 && options.mask <= 0xFFFFF, "only the buttons' bits are read");
        fuzzCheck(options.tupletLeft >= TNotePaletteOptions::minimumTupletValue
                      && options.tupletLeft <= TNotePaletteOptions::maximumTupletValue
                      && options.tupletRight >= TNotePaletteOptions::minimumTupletValue
                      && options.tupletRight <= TNotePaletteOptions::maximumTupletValue,
                  "a ratio read is one the tuplet dialog offers");
    }
    const QByteArray written = writePaletteOf(records);
    Records again;
    fuzzCheck(readPaletteFrom(written, again, found).isEmpty() && found,
              "a written palette reads back");
    fuzzCheck(again.size() == records.size(), "every child reads back");
    // The shorter list sets the bound, so neither index can run past its end even when the sizes
    // differ.
    for (int i = 0; i < qMin(again.size(), records.size()); ++i) {
        fuzzCheck(again.at(i).first == records.at(i).first
                      && sameRecord(again.at(i).second, records.at(i).second),
                  "a child reads back to the same record");
    }
    // This compares the whole text, and so also covers what sameRecord passes over.
    fuzzCheck(writePaletteOf(again) == written, "a read palette writes the same element");
    return 0;
}
