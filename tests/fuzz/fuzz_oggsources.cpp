// Ogg data opened as Vorbis and as Opus, with a range from the last two
// bytes, read to its end and rewound.

#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "sound/media/oggvorbissource.h"
#include "sound/media/opussource.h"

#include <QBuffer>

namespace {

// Opens the same bytes as Vorbis and then as Opus and takes each through one sequence: set the
// range, open, rewind, read frames, rewind to the start. A refused stream ends its sequence early
// with an error code.
constexpr int msPerRangeStep = 10;
constexpr int maxFrames = 200000;

int rangeMs(const QByteArray &bytes, int fromEnd)
{
    // Through uchar a last byte of 0xFF gives 2550 ms and not a negative time; input too short for
    // the byte gives 0.
    return bytes.size() >= fromEnd ? uchar(bytes.at(bytes.size() - fromEnd)) * msPerRangeStep : 0;
}

void readThrough(TPcmSource &source, const QByteArray &bytes)
{
    source.setPositions(rangeMs(bytes, 2), rangeMs(bytes, 1));
    TTaskResult result;
    if (!source.open(result)) {
        fuzzCheck(result.code() == TTaskResult::GeneralError, "a refused stream says why");
        return;
    }
    fuzzCheck(source.frameCount > 0, "an opened stream has a length");
    source.rewind(result);
    // The limit ends the loop after 200000 frames even if the stream goes on.
    for (int i = 0; i < maxFrames && source.readFrame(result); ++i)
        fuzzCheck(source.frame.size() == source.channels, "a frame has a sample per channel");
    source.startFrame = 0;
    source.rewind(result);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = TFuzzInput(data, size).bytes();
    QBuffer vorbisBuffer(&bytes);
    TOggVorbisSource vorbis(&vorbisBuffer, nullptr);
    readThrough(vorbis, bytes);
    QBuffer opusBuffer(&bytes);
    TOpusSource opus(&opusBuffer, nullptr);
    readThrough(opus, bytes);
    // A source without frames is exempt, as when opening was refused.
    fuzzCheck(opus.channels == 2 || opus.frameCount == 0, "Opus plays in stereo");
    return 0;
}
