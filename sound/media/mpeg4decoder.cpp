#include "sound/media/mpeg4decoder.h"

#include "sound/media/deviceio.h"

#include <QIODevice>

#include <algorithm>
#include <cstdio>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

namespace {

constexpr int mp4IoBufferSize = 32768;
// Decoded before a frame that a seek lands on, so that the decoder's
// overlap is filled again when that frame comes out.
constexpr qint64 mp4SeekPreroll = 4096;

int mp4ReadDevice(void *device, uint8_t *buffer, int size)
{
    const qint64 read = deviceRead(static_cast<QIODevice *>(device), buffer, size);
    return read > 0 ? int(read) : AVERROR_EOF;
}

int64_t mp4SeekDevice(void *device, int64_t offset, int whence)
{
    auto *io = static_cast<QIODevice *>(device);
    if (whence & AVSEEK_SIZE)
        return io->size();
    return deviceSeek(io, offset, whence & ~AVSEEK_FORCE) == 0 ? io->pos() : AVERROR(EIO);
}

} // namespace

struct TMpeg4Decoder::Private
{
    explicit Private(QIODevice *device) : device(device) {}
    ~Private();

    // Decodes the next frame of the track behind what is held; a negative
    // error, AVERROR_EOF at the end.
    int decodeFrame();
    int convert();

    QIODevice *device;
    AVIOContext *io = nullptr;
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *converter = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    int stream = -1;
    int rate = 0;
    int channels = 0;
    int sampleFormat = AV_SAMPLE_FMT_NONE;
    qint64 frames = -1;
    bool draining = false;
    int failure = 0;
    // Converted frames waiting to be read, from the one at held.
    std::vector<float> converted;
    qint64 held = 0;
    // The frame after the last one decoded, counted from the start.
    qint64 decodedEnd = 0;
    // Frames before this one are dropped, after a seek.
    qint64 wanted = 0;
};

TMpeg4Decoder::Private::~Private()
{
    swr_free(&converter);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (io)
        av_freep(&io->buffer);
    avio_context_free(&io);
    av_packet_free(&packet);
    av_frame_free(&frame);
}

int TMpeg4Decoder::Private::decodeFrame()
{
    for (;;) {
        int status = avcodec_receive_frame(codec, frame);
        if (status == 0)
            return convert();
        if (status == AVERROR_EOF)
            // A file cut short ends before the length it states.
            return decodedEnd < frames ? AVERROR_INVALIDDATA : AVERROR_EOF;
        if (status != AVERROR(EAGAIN))
            return status;
        status = av_read_frame(format, packet);
        if (status == AVERROR_EOF && !draining) {
            draining = true;
            status = avcodec_send_packet(codec, nullptr);
        } else if (status == 0) {
            if (packet->stream_index == stream)
                status = avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
        }
        if (status < 0)
            return status;
    }
}

int TMpeg4Decoder::Private::convert()
{
    const int count = frame->nb_samples;
    if (frame->ch_layout.nb_channels != channels || frame->sample_rate != rate)
        return AVERROR_INVALIDDATA;
    if (!converter || frame->format != sampleFormat) {
        swr_free(&converter);
        AVChannelLayout layout;
        av_channel_layout_default(&layout, channels);
        int status = swr_alloc_set_opts2(&converter, &layout, AV_SAMPLE_FMT_FLT, rate, &layout,
                                         AVSampleFormat(frame->format), rate, 0, nullptr);
        av_channel_layout_uninit(&layout);
        if (status < 0 || (status = swr_init(converter)) < 0)
            return status;
        sampleFormat = frame->format;
    }
    const qint64 start = frame->best_effort_timestamp != AV_NOPTS_VALUE
                             ? av_rescale_q(frame->best_effort_timestamp, format->streams[stream]->time_base,
                                            AVRational{1, rate})
                             : decodedEnd;
    decodedEnd = start + count;
    converted.resize(size_t(count) * size_t(channels));
    auto *out = reinterpret_cast<uint8_t *>(converted.data());
    const int made = swr_convert(converter, &out, count, const_cast<const uint8_t **>(frame->extended_data), count);
    av_frame_unref(frame);
    if (made < 0)
        return made;
    held = std::clamp<qint64>(wanted - start, 0, made);
    converted.resize(size_t(made) * size_t(channels));
    return 0;
}

TMpeg4Decoder::TMpeg4Decoder(QIODevice *device) : d(std::make_unique<Private>(device)) {}

TMpeg4Decoder::~TMpeg4Decoder() = default;

TMpeg4Decoder::OpenStatus TMpeg4Decoder::open(int &error)
{
    // Failures reach the user through the source's messages; the libraries'
    // own lines on standard error would only repeat them.
    av_log_set_level(AV_LOG_QUIET);
    d->packet = av_packet_alloc();
    d->frame = av_frame_alloc();
    d->format = avformat_alloc_context();
    auto *buffer = static_cast<uint8_t *>(av_malloc(mp4IoBufferSize));
    d->io = avio_alloc_context(buffer, mp4IoBufferSize, 0, d->device, mp4ReadDevice, nullptr, mp4SeekDevice);
    if (!d->io)
        av_free(buffer);
    error = AVERROR(ENOMEM);
    if (!d->packet || !d->frame || !d->format || !d->io)
        return Unreadable;
    d->format->pb = d->io;
    d->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if ((error = avformat_open_input(&d->format, nullptr, av_find_input_format("mov"), nullptr)) < 0
        || (error = avformat_find_stream_info(d->format, nullptr)) < 0)
        return Unreadable;
    const AVCodec *decoder = nullptr;
    d->stream = av_find_best_stream(d->format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    error = d->stream;
    if (d->stream == AVERROR_DECODER_NOT_FOUND)
        return CodecMissing;
    if (d->stream < 0)
        return Unreadable;
    const AVStream *track = d->format->streams[d->stream];
    d->codec = avcodec_alloc_context3(decoder);
    error = AVERROR(ENOMEM);
    if (!d->codec || (error = avcodec_parameters_to_context(d->codec, track->codecpar)) < 0)
        return Unreadable;
    d->codec->pkt_timebase = track->time_base;
    if ((error = avcodec_open2(d->codec, decoder, nullptr)) < 0)
        return Unreadable;
    d->rate = d->codec->sample_rate;
    d->channels = d->codec->ch_layout.nb_channels;
    error = AVERROR_INVALIDDATA;
    if (d->rate <= 0 || d->channels <= 0)
        return Unreadable;
    if (track->duration > 0)
        d->frames = av_rescale_q(track->duration, track->time_base, AVRational{1, d->rate});
    error = 0;
    return Opened;
}

int TMpeg4Decoder::sampleRate() const
{
    return d->rate;
}

int TMpeg4Decoder::channels() const
{
    return d->channels;
}

qint64 TMpeg4Decoder::frames() const
{
    return d->frames;
}

qint64 TMpeg4Decoder::read(float *samples, qint64 count)
{
    qint64 done = 0;
    while (done < count && d->failure == 0) {
        const auto size = qint64(d->converted.size()) / d->channels;
        if (d->held < size) {
            const qint64 taken = std::min(count - done, size - d->held);
            std::copy_n(d->converted.data() + d->held * d->channels, taken * d->channels,
                        samples + done * d->channels);
            d->held += taken;
            done += taken;
        } else {
            d->failure = d->decodeFrame();
        }
    }
    if (done > 0)
        return done;
    return d->failure == AVERROR_EOF ? 0 : d->failure;
}

int TMpeg4Decoder::seek(qint64 frame)
{
    const AVStream *track = d->format->streams[d->stream];
    const qint64 from = av_rescale_q(std::max<qint64>(frame - mp4SeekPreroll, 0), AVRational{1, d->rate},
                                     track->time_base);
    const int status = av_seek_frame(d->format, d->stream, from, AVSEEK_FLAG_BACKWARD);
    if (status < 0)
        return status;
    avcodec_flush_buffers(d->codec);
    d->draining = false;
    d->failure = 0;
    d->converted.clear();
    d->held = 0;
    d->wanted = frame;
    d->decodedEnd = 0;
    return 0;
}
