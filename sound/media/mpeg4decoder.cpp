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
// overlap is filled again when that frame comes out. A seek this close to
// the start opens the file afresh instead: the encoder's delay at the start
// is dropped only by a decoder that reads the file from its first packet
// with what the container says about that delay.
constexpr qint64 mp4SeekPreroll = 4096;
constexpr int adtsSyncSize = 2;
constexpr unsigned char adtsSyncFirst = 0xFF;
// The second byte of an ADTS header: the rest of the sync word and layer
// 0, whatever the MPEG version and the checksum flag; MP3's layers are
// not 0.
constexpr unsigned char adtsSyncMask = 0xF6;
constexpr unsigned char adtsSyncSecond = 0xF0;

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

// Whether the device's data, from where it stands, begins with an ADTS
// header: AAC frames without a container.
bool startsWithAdts(QIODevice *device)
{
    const QByteArray head = device->peek(adtsSyncSize);
    return head.size() == adtsSyncSize && static_cast<unsigned char>(head.at(0)) == adtsSyncFirst
           && (static_cast<unsigned char>(head.at(1)) & adtsSyncMask) == adtsSyncSecond;
}

} // namespace

struct TMpeg4Decoder::Private
{
    explicit Private(QIODevice *device) : device(device) {}
    ~Private();

    // Opens the container and the decoder from the device's start as far
    // as the first packet; the status, error FFmpeg's.
    OpenStatus start(int &error);
    void closeDecoder();
    // The frames of a stream whose container states no length: its packets
    // counted, then the decoder opened afresh.
    int countFrames();
    // Decodes the next frame of the track behind what is held; a negative
    // error, AVERROR_EOF at the end.
    int decodeFrame();
    int convert();

    QIODevice *device;
    qint64 begin = 0;
    bool adts = false;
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
    closeDecoder();
    av_packet_free(&packet);
    av_frame_free(&frame);
}

void TMpeg4Decoder::Private::closeDecoder()
{
    swr_free(&converter);
    sampleFormat = AV_SAMPLE_FMT_NONE;
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (io)
        av_freep(&io->buffer);
    avio_context_free(&io);
    draining = false;
    failure = 0;
    converted.clear();
    held = 0;
    decodedEnd = 0;
    wanted = 0;
}

TMpeg4Decoder::OpenStatus TMpeg4Decoder::Private::start(int &error)
{
    error = AVERROR(EIO);
    if (!device->seek(begin))
        return Unreadable;
    format = avformat_alloc_context();
    auto *buffer = static_cast<uint8_t *>(av_malloc(mp4IoBufferSize));
    io = avio_alloc_context(buffer, mp4IoBufferSize, 0, device, mp4ReadDevice, nullptr, mp4SeekDevice);
    if (!io)
        av_free(buffer);
    error = AVERROR(ENOMEM);
    if (!format || !io)
        return Unreadable;
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    const char *container = adts ? "aac" : "mov";
    if ((error = avformat_open_input(&format, nullptr, av_find_input_format(container), nullptr)) < 0
        || (error = avformat_find_stream_info(format, nullptr)) < 0)
        return Unreadable;
    const AVCodec *decoder = nullptr;
    stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    error = stream;
    if (stream == AVERROR_DECODER_NOT_FOUND)
        return CodecMissing;
    if (stream < 0)
        return Unreadable;
    const AVStream *track = format->streams[stream];
    codec = avcodec_alloc_context3(decoder);
    error = AVERROR(ENOMEM);
    if (!codec || (error = avcodec_parameters_to_context(codec, track->codecpar)) < 0)
        return Unreadable;
    codec->pkt_timebase = track->time_base;
    if ((error = avcodec_open2(codec, decoder, nullptr)) < 0)
        return Unreadable;
    error = 0;
    return Opened;
}

int TMpeg4Decoder::Private::countFrames()
{
    const AVRational timeBase = format->streams[stream]->time_base;
    qint64 total = 0;
    int status = 0;
    while ((status = av_read_frame(format, packet)) == 0) {
        if (packet->stream_index == stream)
            total += av_rescale_q(packet->duration, timeBase, AVRational{1, rate});
        av_packet_unref(packet);
    }
    if (status != AVERROR_EOF)
        return status;
    frames = total;
    closeDecoder();
    int error = 0;
    return start(error) == Opened ? 0 : error;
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
    error = AVERROR(ENOMEM);
    if (!d->packet || !d->frame)
        return Unreadable;
    d->begin = d->device->pos();
    d->adts = startsWithAdts(d->device);
    const OpenStatus status = d->start(error);
    if (status != Opened)
        return status;
    d->rate = d->codec->sample_rate;
    d->channels = d->codec->ch_layout.nb_channels;
    error = AVERROR_INVALIDDATA;
    if (d->rate <= 0 || d->channels <= 0)
        return Unreadable;
    const AVStream *track = d->format->streams[d->stream];
    // ADTS states no length; what FFmpeg estimates from the bit rate is not
    // the frames decoded.
    if (track->duration > 0 && !d->adts)
        d->frames = av_rescale_q(track->duration, track->time_base, AVRational{1, d->rate});
    else if ((error = d->countFrames()) < 0)
        return Unreadable;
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
    if (frame <= mp4SeekPreroll) {
        d->closeDecoder();
        int error = 0;
        if (d->start(error) != Opened)
            return error < 0 ? error : AVERROR_INVALIDDATA;
        d->wanted = frame;
        return 0;
    }
    const AVStream *track = d->format->streams[d->stream];
    const qint64 from = av_rescale_q(frame - mp4SeekPreroll, AVRational{1, d->rate}, track->time_base);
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
