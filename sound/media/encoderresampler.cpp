/*
 * Converts its input to another sample rate on demand. Each read pulls blocks from the input into
 * a holding buffer, lets the Speex resampler take what it can and keeps the unused rest for the
 * next round or the next call.
 */
#include "sound/media/encoderresampler.h"

#include <speex/speex_resampler.h>

#include <algorithm>

namespace {

constexpr int resamplerHeldCapacityFrames = 11520;
constexpr int resamplerReadBlockFrames = 1024;

} // namespace

void TEncoderResampler::Destroyer::operator()(SpeexResamplerState *resampler) const
{
    speex_resampler_destroy(resampler);
}

TEncoderResampler::TEncoderResampler(TEncoderInput &input, quint32 rate, int quality)
    : TEncoderInput(input.channels(), rate), m_input(input)
{
    // On failure the state is null and m_error says why; read then delivers nothing.
    m_resampler.reset(speex_resampler_init(spx_uint32_t(std::max(input.channels(), 0)), input.rate(),
                                           rate, quality, &m_error));
    if (m_resampler)
        m_held.assign(size_t(resamplerHeldCapacityFrames) * size_t(channels()), 0.0F);
}

TEncoderResampler::~TEncoderResampler() = default;

const char *TEncoderResampler::errorText() const
{
    return speex_resampler_strerror(m_error);
}

int TEncoderResampler::outputLatency() const
{
    return m_resampler ? speex_resampler_get_output_latency(m_resampler.get()) : 0;
}

int TEncoderResampler::read(float *buffer, int frames)
{
    if (!m_resampler)
        return 0;
    const size_t width = size_t(channels());
    int produced = 0;
    while (produced < frames) {
        // Never more than the free room in the holding buffer; when that is full, nothing is read
        // and the resampler works on what is held.
        const int wanted = std::min(resamplerReadBlockFrames, resamplerHeldCapacityFrames - m_heldFrames);
        const int got = wanted > 0 ? m_input.read(m_held.data() + size_t(m_heldFrames) * width, wanted) : 0;
        m_heldFrames += got;
        auto consumed = spx_uint32_t(m_heldFrames);
        auto made = spx_uint32_t(frames - produced);
        speex_resampler_process_interleaved_float(m_resampler.get(), m_held.data(), &consumed,
                                                  buffer + size_t(produced) * width, &made);
        produced += int(made);
        // Moves the unused frames to the front, where the next block is appended to them.
        std::copy(m_held.begin() + std::ptrdiff_t(consumed * width),
                  m_held.begin() + std::ptrdiff_t(size_t(m_heldFrames) * width), m_held.begin());
        m_heldFrames -= int(consumed);
        // No new input and nothing consumed means the end. The rest of the buffer is zeroed but
        // not counted in the answer.
        if (got == 0 && consumed == 0) {
            std::fill(buffer + size_t(produced) * width, buffer + size_t(frames) * width, 0.0F);
            return produced;
        }
    }
    return produced;
}
