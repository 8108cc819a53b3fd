// Derived-data cache files as the extract editor finds them in the cache
// folder: the container with its header, and the waveform envelope inside,
// asked for in the lengths the editor uses and in a small one. The bytes
// are also read as the envelope's content element alone.

#include "core/base/taskresult.h"
#include "data/content/deriveddatacache.h"
#include "data/content/waveenvelope.h"
#include "fuzzinput.h"

#include <QDir>
#include <QXmlStreamReader>

namespace {

const QString uuidText = QStringLiteral("5b0c2a7e-1d3f-4e8a-9c6b-7f2e1a0d4c93");

void checkEnvelope(const TWaveEnvelope &envelope, bool read)
{
    if (read) {
        fuzzCheck(envelope.loaded, "an accepted envelope is loaded");
        fuzzCheck(envelope.upperPeaks.size() == envelope.envelopeLength,
                  "an accepted envelope has a peak per point");
        fuzzCheck(!envelope.fullResolution || envelope.lowerPeaks == envelope.upperPeaks,
                  "full resolution has equal peak lists");
    } else {
        fuzzCheck(!envelope.loaded, "a rejected envelope is not loaded");
    }
    for (int point : {-1, 0, 1, envelope.envelopeLength - 1, envelope.envelopeLength}) {
        envelope.envelopeIndexToSample(point);
        envelope.envelopeIndexToMs(point);
        envelope.upperAt(point);
        envelope.minLower(point, envelope.envelopeLength);
    }
    for (int value : {-1000, 0, 1000, 1 << 30}) {
        envelope.sampleToEnvelopeIndex(value);
        envelope.sampleToMs(value);
        envelope.msToSample(value);
        envelope.msToEnvelopeIndex(value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TFuzzFolder folder;
    const TFuzzInput input(data, size);
    folder.write(uuidText + QStringLiteral(".waveenv"), input.bytes());
    const QDir cacheFolder(folder.path());
    for (int length : {3, 1000}) {
        TWaveEnvelope envelope(length);
        envelope.setContentUuid(uuidText);
        const bool read = loadDerivedDataItem(cacheFolder, envelope);
        checkEnvelope(envelope, read && envelope.loaded);
        isDerivedDataCurrent(cacheFolder, envelope, QString());
    }
    TWaveEnvelope content(3);
    QXmlStreamReader reader(input.bytes());
    TTaskResult result;
    checkEnvelope(content, content.readContent(reader, result));
    TWaveEnvelope::decodePeaks(input.text(), -1);
    TWaveEnvelope::parsePeakText(input.text());
    return 0;
}
