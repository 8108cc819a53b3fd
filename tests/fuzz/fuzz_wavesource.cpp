// WAV data as media files bring it: the chunk walk, the format block and
// every frame of the range taken from the last two bytes.

#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "sound/media/wavesource.h"

#include <QBuffer>

namespace {

constexpr int msPerRangeStep = 10;
constexpr int maxFrames = 100000;

// Counts from 1 for the last byte. A byte of 25 gives 250 ms and the largest, 255, gives 2550;
// input too short for the position gives 0. The cast to uchar keeps bytes from 0x80 up from
// turning negative.
int rangeMs(const QByteArray &bytes, int fromEnd)
{
    return bytes.size() >= fromEnd ? uchar(bytes.at(bytes.size() - fromEnd)) * msPerRangeStep : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The buffer reads this very array, so it has to outlive the source. The range bytes stay part
    // of the sound data.
    QByteArray bytes = TFuzzInput(data, size).bytes();
    QBuffer buffer(&bytes);
    TWaveSource source(&buffer, nullptr);
    // The two bytes are independent, so the end may lie before the start.
    source.setPositions(rangeMs(bytes, 2), rangeMs(bytes, 1));
    source.adjustStartToZero = size % 2 == 1;
    TTaskResult result;
    if (!source.open(result)) {
        fuzzCheck(result.code() == TTaskResult::GeneralError, "a refused file says why");
        return 0;
    }
    fuzzCheck(source.channels >= 1 && source.channels <= 100, "the channels are checked");
    fuzzCheck(source.bytesPerSample >= 1 && source.bytesPerSample <= 4, "the sample size is checked");
    fuzzCheck(source.startFrame <= source.frameCount, "the start lies in the sound");
    source.rewind(result);
    // The cap bounds the time one input can take.
    for (int i = 0; i < maxFrames && source.readFrame(result); ++i)
        fuzzCheck(source.frame.size() == source.channels, "a frame has a sample per channel");
    fuzzCheck(source.position <= source.frameCount, "reading stops at the end");
    return 0;
}
