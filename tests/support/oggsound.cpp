/*
 * Decodes an Ogg Vorbis stream held in memory and measures it in a single pass. libvorbisfile
 * reads through three callbacks that share the position of one MemoryStream. The loop gathers
 * peak, sum of squares and audible range, from which level and length are worked out at the end.
 */
#include "support/oggsound.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// 60 dB below full scale: quieter samples count as silence.
constexpr float kSilenceLevel = 0.001f;

// The Ogg stream read straight from the resource's bytes.
struct MemoryStream
{
    QByteArray bytes;
    qint64 position = 0;
};

// Works like fread: copies what is left at most and returns whole items, 0 at the end of the
// bytes.
size_t readStream(void *buffer, size_t size, size_t count, void *source)
{
    auto *stream = static_cast<MemoryStream *>(source);
    const qint64 wanted = qint64(size * count);
    const qint64 available = std::min(wanted, stream->bytes.size() - stream->position);
    std::memcpy(buffer, stream->bytes.constData() + stream->position, size_t(available));
    stream->position += available;
    return size_t(available) / size;
}

int seekStream(void *source, ogg_int64_t offset, int whence)
{
    auto *stream = static_cast<MemoryStream *>(source);
    const qint64 base = whence == SEEK_SET ? 0
                        : whence == SEEK_CUR ? stream->position
                                             : stream->bytes.size();
    // The end itself is a valid target, as the library seeks there to learn the length; a refused
    // seek leaves the position unchanged.
    if (base + offset < 0 || base + offset > stream->bytes.size())
        return -1;
    stream->position = base + offset;
    return 0;
}

long tellStream(void *source)
{
    return long(static_cast<MemoryStream *>(source)->position);
}

} // namespace

DecodedSound decodeOggSound(const QByteArray &bytes)
{
    DecodedSound sound;
    MemoryStream stream{bytes, 0};
    // No close callback, as the stream is a local that needs no closing.
    const ov_callbacks callbacks{readStream, seekStream, nullptr, tellStream};
    OggVorbis_File file;
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
        return sound;
    const vorbis_info *info = ov_info(&file, -1);
    sound.rate = info->rate;
    double sumOfSquares = 0.0;
    qint64 samples = 0;
    float **pcm = nullptr;
    int section = 0;
    long frames = 0;
    qint64 firstAudible = -1;
    qint64 lastAudible = -1;
    while ((frames = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
        for (int channel = 0; channel < info->channels; ++channel) {
            for (long i = 0; i < frames; ++i) {
                const float level = std::fabs(pcm[channel][i]);
                sound.peak = std::max(sound.peak, level);
                sumOfSquares += double(pcm[channel][i]) * pcm[channel][i];
                if (level >= kSilenceLevel) {
                    if (firstAudible < 0)
                        firstAudible = sound.frames + i;
                    lastAudible = std::max(lastAudible, sound.frames + i);
                }
            }
        }
        sound.frames += frames;
        // Counts every channel, so rms averages over all of them: 1000 stereo frames are 2000
        // samples.
        samples += frames * info->channels;
    }
    // ov_read_float ends with 0 at the end of the stream and a negative number on an error, so the
    // last value tells the two apart.
    sound.valid = frames == 0 && samples > 0;
    sound.rms = samples > 0 ? std::sqrt(sumOfSquares / double(samples)) : 0.0;
    // Both ends count: frames 100 to 4509 are 4410 frames, 0.1 s at 44100 Hz.
    if (firstAudible >= 0 && sound.rate > 0)
        sound.audibleSeconds = double(lastAudible - firstAudible + 1) / double(sound.rate);
    ov_clear(&file);
    return sound;
}

