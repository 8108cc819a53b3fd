// Sound data of any kind as the content library hands it over: told apart
// by its first bytes, opened with a range in milliseconds taken from the
// last two bytes of the input, and measured. MIDI files are also merged,
// timed and trimmed; notation is also encoded as its compressed blob.

#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "notation/notationsource.h"
#include "sound/mediasourcefactory.h"
#include "sound/midi/midisource.h"

#include <QBuffer>

#include <memory>

namespace {

constexpr int MsPerRangeStep = 100;

int rangeMs(const QByteArray &bytes, int fromEnd)
{
    return bytes.size() >= fromEnd ? uchar(bytes.at(bytes.size() - fromEnd)) * MsPerRangeStep : 0;
}

void checkMidi(TMidiSource &source)
{
    TSMF merged;
    merged.mergeEvents(source.smf, 256, true);
    fuzzCheck(merged.eventCount() == source.smf.eventCount(), "merging keeps every event");
    fuzzCheck(merged.durationMs() >= 0, "a duration is never negative");
    const int start = merged.trimMs(1000, 5000);
    fuzzCheck(start >= 0 && start <= merged.eventCount(), "the start index lies in the list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = TFuzzInput(data, size).bytes();
    const int startPos = rangeMs(bytes, 2);
    const int endPos = rangeMs(bytes, 1);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TTaskResult result;
    std::unique_ptr<TMediaSource> source(createMediaSource(result, &buffer, nullptr));
    fuzzCheck(source != nullptr || result.code() == TTaskResult::GeneralError,
              "unknown data is reported");
    if (!source)
        return 0;
    source->setPositions(startPos, endPos);
    if (!source->open(result))
        return 0;
    fuzzCheck(source->durationMs() >= 0, "an opened source has a length");
    for (int item = 0; item <= TMediaSource::InfoCopyright; ++item) {
        int value = 0;
        source->intInfo(item, value);
    }
    if (auto *midi = qobject_cast<TMidiSource *>(source.get()))
        checkMidi(*midi);
    if (auto *notation = qobject_cast<TNotationSource *>(source.get())) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        fuzzCheck(notation->encode(&out, result) && out.data() == notation->blob,
                  "an opened notation encodes its whole blob");
        fuzzCheck(out.data().startsWith("KSML"), "the encoded notation is a compressed blob");
    }
    return 0;
}
