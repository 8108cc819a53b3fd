/*
 * Encodes a PCM source as an Ogg Opus stream. Frames pass from the source's reader through the
 * padder and, when the source's rate is not one Opus codes, the resampler; the encoder turns them
 * into 20 ms packets, which PageWriter sends to the device as Ogg pages. The delays of encoder and
 * resampler must be known before the identification header is built and before the first read,
 * because both the header's pre-skip and the padder's tail depend on them. The packet loop reads
 * one block ahead, so that it knows the last packet before submitting it.
 */
#include "sound/media/opusencoder.h"

#include "core/base/taskresult.h"
#include "sound/media/encoderpadder.h"
#include "sound/media/encoderresampler.h"
#include "sound/media/opusheaderpackets.h"
#include "sound/media/pcmsource.h"
#include "sound/media/sourceframereader.h"

#include <QIODevice>
#include <QRandomGenerator>

#include <ogg/ogg.h>
#include <opus_multistream.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr quint32 encOpusRate = 48000;
constexpr int encPacketMs = 20;
constexpr int encMsPerSecond = 1000;
constexpr int encResamplerQuality = 5;
constexpr int encMaxPacketBytes = 3832;
constexpr int encCommentPadding = 512;
// The largest body of an Ogg page: 255 lacing values of 255 bytes each, 65025 bytes.
constexpr long encPageFill = 255 * 255;
constexpr int encMaxLacingValues = 255;
constexpr int encLacingValuesByte = 26;
constexpr int encComplexity = 10;
constexpr int encRateStepHz = 1000;
constexpr int encHighRateStep = 49;
constexpr int encMinRateStep = 8;
constexpr int encMaxRateStep = 48;
constexpr int encStreamBitrate = 64000;
constexpr int encCoupledBitrate = 32000;
constexpr int encMinBitrateProduct = 32000;
constexpr int encMaxBitratePerChannel = 1024000;
constexpr int encLimitBitratePerChannel = 256000;
constexpr int encSurroundFamily = 1;
constexpr int encDiscreteFamily = 255;
constexpr int encMaxSurroundChannels = 8;
constexpr int encMaxChannels = 255;
constexpr int encAllRead = 100;
constexpr char encEncoderTag[] = "ENCODER";
constexpr char encEncoderName[] = "Korvel Software Opus Encoder";

// Picks the next higher rate that Opus codes, so 44100 gives 48000, 22050 gives 24000 and 11025
// gives 12000. Rates above 48000 come down to 48000.
quint32 encCodingRateFor(quint32 rate)
{
    if (rate > 24000)
        return encOpusRate;
    if (rate > 16000)
        return 24000;
    if (rate > 12000)
        return 16000;
    if (rate <= 8000)
        return 8000;
    return 12000;
}

// Family 0 covers mono and stereo, family 1 the surround layouts of 3 to 8 channels; beyond that
// the channels are coded without a defined layout.
int encMappingFamilyFor(int channels)
{
    if (channels > encMaxSurroundChannels)
        return encDiscreteFamily;
    return channels > 2 ? encSurroundFamily : 0;
}

struct EncoderDestroyer {
    void operator()(OpusMSEncoder *encoder) const { opus_multistream_encoder_destroy(encoder); }
};

// The Ogg stream state, cleared when it goes.
class OggStream
{
public:
    explicit OggStream(int serial) { m_ready = ogg_stream_init(&m_state, serial) == 0; }
    ~OggStream()
    {
        if (m_ready)
            ogg_stream_clear(&m_state);
    }
    // A copy would share the state's buffers and clear them twice.
    OggStream(const OggStream &) = delete;
    OggStream &operator=(const OggStream &) = delete;

    bool isReady() const { return m_ready; }
    ogg_stream_state *state() { return &m_state; }

private:
    ogg_stream_state m_state{};
    bool m_ready = false;
};

// Where the pages go, with the granule and lacing bookkeeping of the flushes.
class PageWriter
{
public:
    PageWriter(QIODevice *output, ogg_stream_state *stream) : m_output(output), m_stream(stream) {}

    // Writes every page that flush (or, without force, pageout) yields.
    bool writePages(bool flush)
    {
        ogg_page page;
        // Flushing closes a page however little it holds, while pageout waits until enough data
        // has gathered.
        while ((flush ? ogg_stream_flush_fill(m_stream, &page, encPageFill)
                      : ogg_stream_pageout_fill(m_stream, &page, encPageFill))
               != 0) {
            if (!write(page))
                return false;
        }
        return true;
    }

    bool write(const ogg_page &page)
    {
        const qint64 written = m_output->write(reinterpret_cast<const char *>(page.header), page.header_len)
                               + m_output->write(reinterpret_cast<const char *>(page.body), page.body_len);
        // A page on which no packet ends carries no usable granule position (-1), so the previous
        // one is kept.
        if (ogg_page_packets(&page) > 0)
            lastGranule = ogg_page_granulepos(&page);
        // This header byte counts the page's lacing values. The packet loop adds those of each
        // packet it submits, so the difference is what still waits in the stream.
        lastSegments -= page.header[encLacingValuesByte];
        // A short write counts as a failure, just as an error does.
        return written >= qint64(page.header_len) + qint64(page.body_len);
    }

    ogg_int64_t lastGranule = 0;
    int lastSegments = 0;

private:
    QIODevice *m_output;
    ogg_stream_state *m_stream;
};

} // namespace

TOpusEncoder::TOpusEncoder(QIODevice *output, TPcmSource *source)
    : m_output(output), m_source(source)
{
}

bool TOpusEncoder::run(TTaskResult &result)
{
    m_finished = false;
    const bool encoded = encodeStream(result);
    m_finished = true;
    // On failure the result keeps the error that encodeStream set; the progress signal goes to 100
    // either way.
    if (encoded)
        result.clear();
    emit progress(encAllRead);
    return encoded;
}

bool TOpusEncoder::encodeStream(TTaskResult &result)
{
    const auto fail = [&result](const QString &message, int error = OPUS_OK) {
        return result.setError(message, TTaskResult::GeneralError,
                               error == OPUS_OK ? QString() : QString::fromUtf8(opus_strerror(error)));
    };
    connect(m_source, &TPcmSource::readProgress, this, &TOpusEncoder::progress);

    TOpusHeaderPackets headers(opus_get_version_string());
    headers.addComment(encEncoderTag, encEncoderName);

    const quint32 rate = m_source->samplingRate;
    const int channels = m_source->channels;
    if (channels < 1 || channels > encMaxChannels)
        return fail(tr("Encoder: cannot create encoder"), OPUS_BAD_ARG);
    const quint32 codingRate = encCodingRateFor(rate);
    // A packet's frames per channel at the coding rate: 960 at 48000 Hz, 160 at 8000 Hz.
    const int frameSize = int(codingRate) * encPacketMs / encMsPerSecond;

    TSourceFrameReader reader(m_source);
    // Delay to be skipped at the start, counted in frames at the coding rate.
    int skip = 0;
    std::unique_ptr<OpusMSEncoder, EncoderDestroyer> encoder;
    int streams = 0;
    int coupled = 0;
    TOpusHeaderPackets::Head head;
    head.channels = channels;
    head.inputRate = rate;
    head.mappingFamily = encMappingFamilyFor(channels);
    head.channelMap.resize(channels);
    int error = OPUS_OK;
    // The library chooses the streams and fills the channel map; six channels in family 1, for
    // instance, become four streams, two of them coupled. The header has to repeat these values or
    // a decoder could not put the channels back in place.
    encoder.reset(opus_multistream_surround_encoder_create(
        opus_int32(codingRate), channels, head.mappingFamily, &streams, &coupled,
        head.channelMap.data(), OPUS_APPLICATION_AUDIO, &error));
    if (!encoder || error != OPUS_OK)
        return fail(tr("Encoder: cannot create encoder"), error);
    head.streams = streams;
    head.coupledStreams = coupled;
    std::vector<unsigned char> packet(size_t(encMaxPacketBytes) * size_t(streams));

    // Grows with the source's rate: 8000 Hz gives 9, 24000 Hz gives 25, and 44100 Hz or more gives
    // 49, clamped to 48.
    const int rateStep = std::clamp(rate < 44100 ? int((rate + encRateStepHz) / encRateStepHz) : encHighRateStep,
                                    encMinRateStep, encMaxRateStep);
    // Stereo in one coupled stream has a product of 96000. At step 48 the factor is 64/64 and the
    // bitrate 96000; at step 9 it is 25/64 and the bitrate 37500.
    const qint64 product = qint64(encStreamBitrate) * streams + qint64(encCoupledBitrate) * coupled;
    qint64 bitrate = product * (rateStep + 16) / 64;
    // The lower limit is compared before the division by 64, so it amounts to 500 bits per second.
    if (product * (rateStep + 16) < encMinBitrateProduct || bitrate > qint64(channels) * encMaxBitratePerChannel)
        return fail(tr("Encoder: invalid bitrate %1").arg(bitrate));
    bitrate = std::min(bitrate, qint64(channels) * encLimitBitratePerChannel);

    OpusMSEncoder *opus = encoder.get();
    if ((error = opus_multistream_encoder_ctl(opus, OPUS_SET_BITRATE(opus_int32(bitrate)))) != OPUS_OK)
        return fail(tr("Encoder: OPUS_SET_BITRATE failed"), error);
    if ((error = opus_multistream_encoder_ctl(opus, OPUS_SET_VBR(1))) != OPUS_OK)
        return fail(tr("Encoder: OPUS_SET_VBR failed"), error);
    if ((error = opus_multistream_encoder_ctl(opus, OPUS_SET_VBR_CONSTRAINT(0))) != OPUS_OK)
        return fail(tr("Encoder: OPUS_SET_VBR_CONSTRAINT failed"), error);
    if ((error = opus_multistream_encoder_ctl(opus, OPUS_SET_COMPLEXITY(encComplexity))) != OPUS_OK)
        return fail(tr("Encoder: OPUS_SET_COMPLEXITY failed"), error);
    if ((error = opus_multistream_encoder_ctl(opus, OPUS_SET_PACKET_LOSS_PERC(0))) != OPUS_OK)
        return fail(tr("Encoder: OPUS_SET_PACKET_LOSS_PERC failed"), error);
    opus_int32 lookahead = 0;
    if ((error = opus_multistream_encoder_ctl(opus, OPUS_GET_LOOKAHEAD(&lookahead))) != OPUS_OK)
        return fail(tr("Encoder: OPUS_GET_LOOKAHEAD failed"), error);
    skip += lookahead;

    // The padder's tail covers the delay of the encoder and the resampler.
    TEncoderPadder padder(reader);
    // It keeps a reference to the padder, so it is declared after it and destroyed before it.
    std::unique_ptr<TEncoderResampler> resampler;
    if (rate != codingRate) {
        resampler = std::make_unique<TEncoderResampler>(padder, codingRate, encResamplerQuality);
        if (!resampler->isValid())
            return result.setError(tr("Encoder: cannot set up resampler"), TTaskResult::GeneralError,
                                   QString::fromUtf8(resampler->errorText()));
        // Already in output frames, hence at the coding rate like the lookahead.
        skip += resampler->outputLatency();
    }
    // Pre-skip is stated at 48000 Hz whatever the coding rate: a skip of 156 frames at 24000 Hz
    // becomes 312.
    head.preSkip = int(skip * (double(encOpusRate) / codingRate));
    // The padder sits ahead of the resampler and so counts at the source's rate: a pre-skip of 400
    // at 44100 Hz adds 367 frames.
    padder.setExtraFrames(int(head.preSkip * (double(rate) / encOpusRate)));
    TEncoderInput &input = resampler ? static_cast<TEncoderInput &>(*resampler) : padder;

    if (!m_output->isOpen() && !m_output->open(QIODevice::WriteOnly))
        return fail(tr("Encoder: could not open output file"));
    OggStream stream(int(QRandomGenerator::global()->generate() & 0x7FFFFFFF));
    if (!stream.isReady())
        return fail(tr("Encoder: stream init failed"));
    PageWriter pages(m_output, stream.state());

    // Kept in a variable because the packet only points at its bytes until libogg has copied them.
    QByteArray identification = TOpusHeaderPackets::identification(head);
    headers.padComments(encCommentPadding);
    QByteArray comments = headers.comments();
    ogg_packet op{};
    op.packet = reinterpret_cast<unsigned char *>(identification.data());
    op.bytes = identification.size();
    op.b_o_s = 1;
    ogg_stream_packetin(stream.state(), &op);
    // Ogg Opus wants the identification header alone on the first page, and audio to start on a
    // fresh page after the comments; hence a flush after each header.
    if (!pages.writePages(true))
        return fail(tr("Encoder: failed writing header to output stream"));
    op.packet = reinterpret_cast<unsigned char *>(comments.data());
    op.bytes = comments.size();
    op.b_o_s = 0;
    op.packetno = 1;
    ogg_stream_packetin(stream.state(), &op);
    if (!pages.writePages(true))
        return fail(tr("Encoder: failed writing header to output stream"));
    // The header pages subtracted lacing values that were never added, so the count is below zero
    // here and has to start afresh for the audio.
    pages.lastSegments = 0;
    pages.lastGranule = 0;

    std::vector<float> samples(size_t(frameSize) * size_t(channels));
    // Granule positions run at 48000 Hz at every coding rate, so a 20 ms packet advances them by
    // 960.
    const ogg_int64_t granuleStep = frameSize * ogg_int64_t(encOpusRate) / codingRate;
    ogg_int64_t granule = 0;
    ogg_int64_t packetNumber = 2;
    int inHand = 0;
    bool haveFrames = false;
    bool lastFrames = false;
    bool ending = false;
    while (true) {
        // From the second round on, samples already holds the block read ahead below.
        if (!haveFrames) {
            inHand = input.read(samples.data(), frameSize);
            ending = inHand < frameSize;
        }
        haveFrames = false;
        ending = ending || lastFrames;
        // A failed read can look like the short block that ends the sound, so the reader is asked
        // before the block is encoded.
        if (reader.failed())
            return result.assign(reader.failure());
        // The encoder takes whole packets only, so a short block is filled up with silence; 100
        // stereo frames are followed by zeros from index 200.
        std::fill(samples.begin() + std::ptrdiff_t(inHand) * channels, samples.end(), 0.0F);
        const opus_int32 bytes = opus_multistream_encode_float(opus, samples.data(), frameSize,
                                                               packet.data(), opus_int32(packet.size()));
        if (bytes < 0)
            return fail(tr("Encoder: encoding failed"), bytes);
        granule += granuleStep;
        // Ogg ends a packet with a lacing value below 255, so 254 bytes take one value but 255
        // bytes take two.
        const int segments = (bytes + encMaxLacingValues) / encMaxLacingValues;
        ogg_page page;
        // Sends off the waiting packets first if this one would bring the page over 255 lacing
        // values or over one second. A packet too long for any single page is exempt from the
        // first rule, as it is split anyway.
        while (((segments <= encMaxLacingValues && pages.lastSegments + segments > encMaxLacingValues)
                || granule - pages.lastGranule > ogg_int64_t(encOpusRate))
               && ogg_stream_flush_fill(stream.state(), &page, encPageFill) != 0) {
            if (!pages.write(page))
                return fail(tr("Encoder: failed writing data to output stream"));
        }
        // The packet is encoded but not yet submitted, so the buffer is free for the next block.
        // An empty read means this packet is the last; a short one means the next is.
        if (!ending) {
            inHand = input.read(samples.data(), frameSize);
            haveFrames = true;
            lastFrames = inHand < frameSize;
            ending = inHand == 0;
            if (reader.failed())
                return result.assign(reader.failure());
        }
        op.packet = packet.data();
        op.bytes = bytes;
        op.b_o_s = 0;
        op.e_o_s = ending ? 1 : 0;
        // The last position is the sound's own length, rounded up, plus the pre-skip, so that a
        // player drops the silence filling the last packet. 1000 frames at 44100 Hz count as 1089.
        op.granulepos = ending ? (padder.inputFrames() * encOpusRate + rate - 1) / rate + head.preSkip : granule;
        op.packetno = packetNumber++;
        ogg_stream_packetin(stream.state(), &op);
        pages.lastSegments += segments;
        bool more = true;
        while (more) {
            // Decided anew for each page, since writing one changes both counters. With steps of
            // 960, the 50th packet after the last page forces a flush, because a 51st would exceed
            // one second.
            const bool flush = ending || granule + granuleStep - pages.lastGranule > ogg_int64_t(encOpusRate)
                               || pages.lastSegments >= encMaxLacingValues;
            more = (flush ? ogg_stream_flush_fill(stream.state(), &page, encPageFill)
                          : ogg_stream_pageout_fill(stream.state(), &page, encPageFill))
                   != 0;
            if (more && !pages.write(page))
                return fail(tr("Encoder: failed writing data to output stream"));
        }
        if (ending)
            return true;
    }
}
