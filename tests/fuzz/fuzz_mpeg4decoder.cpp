// MPEG-4 audio and ADTS through FFmpeg's libraries: opened, read to the end
// or a limit, then read again after a seek to a frame from the last byte
// (near the start, a fresh opening).

#include "fuzzinput.h"
#include "sound/media/mpeg4decoder.h"

#include <QBuffer>

#include <vector>

namespace {

constexpr qint64 blockFrames = 4096;
constexpr qint64 maxFrames = 1 << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = TFuzzInput(data, size).bytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TMpeg4Decoder decoder(&buffer);
    int error = 0;
    if (decoder.open(error) != TMpeg4Decoder::Opened)
        return 0;
    fuzzCheck(decoder.sampleRate() > 0 && decoder.channels() > 0, "an opened track has a rate and channels");
    std::vector<float> samples(size_t(blockFrames) * size_t(decoder.channels()));
    qint64 frames = 0;
    qint64 read = 0;
    while (frames < maxFrames && (read = decoder.read(samples.data(), blockFrames)) > 0) {
        fuzzCheck(read <= blockFrames, "no more frames than asked for");
        frames += read;
    }
    if (decoder.seek(qint64(uchar(bytes.at(bytes.size() - 1))) * blockFrames) == 0)
        fuzzCheck(decoder.read(samples.data(), blockFrames) <= blockFrames, "no more frames than asked for");
    return 0;
}
