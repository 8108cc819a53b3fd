/*
 * Passes its input's frames through unchanged and counts them until a read comes up short, then
 * fills up from a tail computed once. The tail is predicted from the frames of that short read
 * alone, each channel by itself. The extra length must therefore be set before reading starts.
 */
#include "sound/media/encoderpadder.h"

#include <algorithm>

namespace {

constexpr int padderLpcOrder = 32;
constexpr double padderNoiseFloor = 1e-10;
constexpr double padderDamping = 0.99;

// Prediction coefficients of the given order from the autocorrelation of
// the data (Levinson-Durbin), slightly damped.
std::vector<double> padderPredictionCoefficients(const std::vector<float> &data, int order)
{
    const int n = int(data.size());
    std::vector<double> autocorrelation(size_t(order) + 1, 0.0);
    for (int lag = 0; lag <= order; ++lag) {
        double sum = 0.0;
        for (int i = lag; i < n; ++i)
            sum += double(data[size_t(i)]) * double(data[size_t(i - lag)]);
        autocorrelation[size_t(lag)] = sum;
    }
    std::vector<double> lpc(size_t(order), 0.0);
    // Silence gives 0 here, below epsilon, so the loop never runs and all coefficients stay 0: the
    // tail of a silent channel is silent.
    double error = autocorrelation[0] * (1.0 + padderNoiseFloor);
    const double epsilon = 1e-9 * autocorrelation[0] + padderNoiseFloor;
    for (int i = 0; i < order && error >= epsilon; ++i) {
        double r = -autocorrelation[size_t(i) + 1];
        for (int j = 0; j < i; ++j)
            r -= lpc[size_t(j)] * autocorrelation[size_t(i - j)];
        r /= error;
        lpc[size_t(i)] = r;
        int j = 0;
        // Updates the earlier coefficients in place, in mirrored pairs. For i = 3 the pair is 0
        // and 2, and the middle one, 1, is handled after the loop.
        for (; j < i / 2; ++j) {
            const double earlier = lpc[size_t(j)];
            lpc[size_t(j)] += r * lpc[size_t(i - 1 - j)];
            lpc[size_t(i - 1 - j)] += r * earlier;
        }
        if (i & 1)
            lpc[size_t(j)] += lpc[size_t(j)] * r;
        error *= 1.0 - r * r;
    }
    double damp = padderDamping;
    for (double &coefficient : lpc) {
        // The first coefficient is scaled by 0.99, the last of 32 by about 0.72, which damps the
        // prediction.
        coefficient *= damp;
        damp *= padderDamping;
    }
    return lpc;
}

} // namespace

TEncoderPadder::TEncoderPadder(TEncoderInput &input)
    : TEncoderInput(input.channels(), input.rate()), m_input(input)
{
}

int TEncoderPadder::read(float *buffer, int frames)
{
    int got = m_input.read(buffer, frames);
    m_inputFrames += got;
    if (got >= frames)
        return got;
    if (!m_tailReady)
        prepareTail(buffer, got);
    // Asked for 960 frames with 400 read and a tail of 1000, it adds 560; the next read gets the
    // other 440, and later ones 0.
    const int added = std::min(frames - got, m_extraFrames - m_tailDelivered);
    const int width = channels();
    std::copy_n(m_tail.data() + size_t(m_tailDelivered) * size_t(width), size_t(added) * size_t(width),
                buffer + size_t(got) * size_t(width));
    m_tailDelivered += added;
    return got + added;
}

void TEncoderPadder::prepareTail(const float *lastRead, int frames)
{
    m_tailReady = true;
    const int width = channels();
    m_tail.assign(size_t(std::max(m_extraFrames, 0)) * size_t(width), 0.0F);
    if (frames <= 2 * padderLpcOrder)
        return;
    std::vector<float> channel(static_cast<size_t>(frames));
    std::vector<float> history(size_t(padderLpcOrder) + size_t(m_extraFrames));
    for (int c = 0; c < width; ++c) {
        for (int i = 0; i < frames; ++i)
            channel[size_t(i)] = lastRead[size_t(i) * size_t(width) + size_t(c)];
        const std::vector<double> lpc = padderPredictionCoefficients(channel, padderLpcOrder);
        // The last 32 real samples start the prediction; each predicted sample then joins the
        // history for the next. The newest sample meets the first coefficient.
        std::copy(channel.end() - padderLpcOrder, channel.end(), history.begin());
        for (int i = 0; i < m_extraFrames; ++i) {
            double predicted = 0.0;
            for (int j = 0; j < padderLpcOrder; ++j)
                predicted -= double(history[size_t(i + j)]) * lpc[size_t(padderLpcOrder - 1 - j)];
            history[size_t(i + padderLpcOrder)] = float(predicted);
            m_tail[size_t(i) * size_t(width) + size_t(c)] = float(predicted);
        }
    }
}
