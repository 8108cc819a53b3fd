// Whatever the system decoder is given as a last resort: opened, read as
// 48 kHz stereo within a range from the last two bytes, and rewound.

#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "sound/media/sndfilesource.h"

#include <QBuffer>

namespace {

constexpr int msPerRangeStep = 10;
constexpr int maxFrames = 200000;

int rangeMs(const QByteArray &bytes, int fromEnd)
{
    return bytes.size() >= fromEnd ? uchar(bytes.at(bytes.size() - fromEnd)) * msPerRangeStep : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = TFuzzInput(data, size).bytes();
    QBuffer buffer(&bytes);
    TSndfileSource source(&buffer, TPcmSource::pkOther, nullptr);
    source.setPositions(rangeMs(bytes, 2), rangeMs(bytes, 1));
    TTaskResult result;
    if (!source.open(result))
        return 0;
    fuzzCheck(source.channels == 2 && source.samplingRate == 48000, "always 48 kHz stereo");
    source.rewind(result);
    int frames = 0;
    while (frames < maxFrames && source.readFrame(result))
        ++frames;
    fuzzCheck(source.endFrame != 0 || frames == maxFrames || source.position <= source.frameCount,
              "the decoder delivers no more than its length");
    source.startFrame = source.frameCount / 2;
    source.rewind(result);
    return 0;
}
