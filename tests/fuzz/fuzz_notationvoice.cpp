// A "voice" element of a notation file with its music string and "event"
// children, read through the XML reader of the notation model.

#include "fuzzinput.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationvoice.h"

#include <QBuffer>

namespace {

QString readVoiceFrom(QByteArray bytes, TNotationVoice &voice, bool &found)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    found = reader.readNextStartElement(name) && name == QLatin1String("voice");
    return found ? voice.read(&reader) : QString();
}

QByteArray writeVoiceOf(const TNotationVoice &voice)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    voice.write(&writer, true, notationMaxMeasureEvents);
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    TNotationVoice voice;
    bool found = false;
    const QString error = readVoiceFrom(input.bytes(), voice, found);
    if (!found || !error.isEmpty())
        return 0;
    voice.computeOffsets();
    voice.renumberTuplets();
    // A music string may hold lengths and octaves that the event element
    // refuses; only events read from their own elements promise to read back.
    if (input.bytes().contains("midiplay"))
        return 0;
    const QByteArray written = writeVoiceOf(voice);
    TNotationVoice again;
    fuzzCheck(readVoiceFrom(written, again, found).isEmpty() && found,
              "a written voice reads back");
    fuzzCheck(again.eventCount() == voice.eventCount(), "a written voice keeps its events");
    return 0;
}
