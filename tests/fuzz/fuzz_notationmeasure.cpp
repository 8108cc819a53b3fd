// A "measure" element of a notation file with its voices, labels and key
// signature, read through the XML reader of the notation model and then
// laid out and drawn.

#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/layout/notationmeasurelayout.h"
#include "notation/model/notationmeasure.h"

#include <QBuffer>

namespace {

QString readMeasureFrom(QByteArray bytes, TNotationMeasure &measure, bool &found)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    reader.version = 2;
    QString name;
    found = reader.readNextStartElement(name) && name == QLatin1String("measure");
    return found ? measure.read(&reader, nullptr) : QString();
}

QByteArray writeMeasureOf(const TNotationMeasure &measure)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    measure.write(&writer, 0, true, nullptr);
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startFuzzApplication();
    const TFuzzInput input(data, size);
    TNotationMeasure measure;
    bool found = false;
    const QString error = readMeasureFrom(input.bytes(), measure, found);
    if (!found || !error.isEmpty())
        return 0;
    // A music string may hold lengths and octaves that the event element
    // refuses; only events read from their own elements promise to read back.
    if (!input.bytes().contains("midiplay")) {
        const QByteArray written = writeMeasureOf(measure);
        TNotationMeasure again;
        fuzzCheck(readMeasureFrom(written, again, found).isEmpty() && found,
                  "a written measure reads back");
        fuzzCheck(again.voiceCount() == measure.voiceCount(), "a written measure keeps its voices");
    }
    TNotationMeasureLayout layout(measure);
    layout.buildDivisions(true, false, true, true, false, nullptr);
    layout.arrangeSymbols(nullptr, measure.measureLength());
    fuzzCheck(measure.eventDivisions.count() > 0 || measure.barRestDrawn,
              "a measure without divisions shows a whole-bar rest");
    return 0;
}
