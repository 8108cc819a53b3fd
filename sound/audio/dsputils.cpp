#include "sound/audio/dsputils.h"

#include "theory/musicconstants.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dsp {

namespace {

constexpr float kA4Hz = 440.0f;
constexpr float kA4Midi = 69.0f;
constexpr double kPi = 3.14159265358979323846;
// Below this many points the cepstrum's low bins take one value, not three.
constexpr int kLowBinsAverageMinimum = 16;
// Butterflies done together: as many as one vector register holds floats.
constexpr int kButterflyBlock = 4;

ComplexVector transformOf(const RealVector &re, const RealVector &im, int direction)
{
    if (re.isEmpty())
        return {};
    const int k = roundLog2(re.size());
    const int n = 1 << k;
    RealVector r(n, 0.0f);
    RealVector i(n, 0.0f);
    const int used = std::min(n, int(re.size()));
    std::copy_n(re.constBegin(), used, r.begin());
    std::copy_n(im.constBegin(), std::min(used, int(im.size())), i.begin());
    fftInPlace(r.data(), i.data(), k, direction);
    const float scale = direction == -1 ? 1.0f : 1.0f / float(n);
    ComplexVector out(n);
    for (int j = 0; j < n; ++j)
        out[j] = Complex(r[j] * scale, i[j] * scale);
    return out;
}

RealVector windowed(RealVector frame, bool window)
{
    if (window)
        frame = multiply(frame, periodicBlackmanWindow(frame.size()));
    return frame;
}

} // namespace

float midiToHz(float midi)
{
    return kA4Hz * std::pow(2.0f, (midi - kA4Midi) / float(Music::SemitonesPerOctave));
}

float hzToMidi(float hz)
{
    return float(double(kA4Midi)
                 + double(Music::SemitonesPerOctave) * std::log(double(hz) / double(kA4Hz))
                     / std::log(2.0));
}

int roundLog2(int n)
{
    return int(std::floor(std::log10(double(n)) / std::log10(2.0) + 0.5));
}

int reverseBits(int value, int bits)
{
    int reversed = 0;
    for (int b = 0; b < bits; ++b) {
        reversed = (reversed << 1) | (value & 1);
        value >>= 1;
    }
    return reversed;
}

namespace {

// The pairs of indices that the bit reversal of 2^k points swaps, the
// smaller first, in rising order; worked out once per size and thread.
const QVector<int> &reversalSwaps(int k)
{
    thread_local QVector<QVector<int>> tables;
    if (tables.size() <= k)
        tables.resize(k + 1);
    QVector<int> &swaps = tables[k];
    if (swaps.isEmpty()) {
        const int n = 1 << k;
        // r runs through the reversed indices by adding one at the top bit
        // and carrying downwards.
        for (int i = 0, r = 0; i < n; ++i) {
            if (i < r)
                swaps << i << r;
            int bit = n >> 1;
            while (bit > 0 && (r & bit)) {
                r ^= bit;
                bit >>= 1;
            }
            r |= bit;
        }
    }
    return swaps;
}

} // namespace

void bitReverseOrder(float *re, float *im, int k)
{
    const QVector<int> &swaps = reversalSwaps(k);
    for (auto pair = swaps.cbegin(); pair != swaps.cend(); pair += 2) {
        std::swap(re[pair[0]], re[pair[1]]);
        std::swap(im[pair[0]], im[pair[1]]);
    }
}

namespace {

// The twiddles of every stage of a transform of 2^k points in one
// direction, stage s from index 2^(s-1) - 1 on; each is computed as the
// transform always computed it, once per thread.
const QVector<float> &twiddles(int k, int direction, bool imaginary)
{
    thread_local QVector<QVector<float>> tables[2][2];
    QVector<QVector<float>> &forDirection = tables[direction > 0 ? 1 : 0][imaginary ? 1 : 0];
    if (forDirection.size() <= k)
        forDirection.resize(k + 1);
    QVector<float> &table = forDirection[k];
    if (table.isEmpty()) {
        const float angle = float(direction) * float(kPi);
        table.reserve((1 << k) - 1);
        for (int s = 1; s <= k; ++s) {
            const int half = 1 << (s - 1);
            for (int j = 0; j < half; ++j) {
                const float theta = float(j) * angle / float(half);
                table.append(imaginary ? std::sin(theta) : std::cos(theta));
            }
        }
    }
    return table;
}

} // namespace

namespace {

// Transforms of fewer than 2^4 points take their stages one by one: the
// grouped stages need runs of four points or more.
constexpr int kLeastGroupedExponent = 4;

// The two points a butterfly leaves.
struct ButterflyPair
{
    float topRe;
    float topIm;
    float bottomRe;
    float bottomIm;
};

// The butterfly of one pair with the twiddle (wr, wi). Taking and giving
// values, not references, leaves the compiler free to do several at once.
ButterflyPair butterfly(float topRe, float topIm, float bottomRe, float bottomIm, float wr, float wi)
{
    const float tr = wr * bottomRe - wi * bottomIm;
    const float ti = wr * bottomIm + wi * bottomRe;
    return {topRe + tr, topIm + ti, topRe - tr, topIm - ti};
}

// Every stage of a transform of n points, its input in bit-reversed order,
// one butterfly at a time.
void stagesOneByOne(float *re, float *im, int n, const float *cosines, const float *sines)
{
    for (int half = 1; half < n; half *= 2) {
        for (int b = 0; b < n; b += 2 * half) {
            for (int top = b; top < b + half; ++top) {
                const int bottom = top + half;
                const ButterflyPair p = butterfly(re[top], im[top], re[bottom], im[bottom],
                                                  cosines[half - 1 + top - b], sines[half - 1 + top - b]);
                re[top] = p.topRe;
                im[top] = p.topIm;
                re[bottom] = p.bottomRe;
                im[bottom] = p.bottomIm;
            }
        }
    }
}

// One block of a single stage: count butterflies, a multiple of four, of the
// block's top half against its bottom half. The four runs do not overlap;
// saying so, and taking a group of four butterflies by its index inside
// the group, lets the compiler do the four at once.
void butterflies(float *__restrict topRe, float *__restrict topIm, float *__restrict bottomRe,
                 float *__restrict bottomIm, const float *__restrict wrs, const float *__restrict wis,
                 int count)
{
    for (int j = 0; j < count; j += kButterflyBlock) {
        for (int i = 0; i < kButterflyBlock; ++i) {
            const int n = j + i;
            const ButterflyPair p = butterfly(topRe[n], topIm[n], bottomRe[n], bottomIm[n], wrs[n], wis[n]);
            topRe[n] = p.topRe;
            topIm[n] = p.topIm;
            bottomRe[n] = p.bottomRe;
            bottomIm[n] = p.bottomIm;
        }
    }
}

// Two stages together over four runs 0 to 3 of count points each, count a
// multiple of four: the first stage pairs 0 with 1 and 2 with 3 by the
// twiddles w, the second 0 with 2 by v0 and 1 with 3 by v1, with the same
// arithmetic as two passes of butterflies() but each point loaded and
// stored once. Twiddles step by TwiddleStep along the runs; 0 gives every
// point of a run the same one. Written for the compiler as butterflies() is.
template <int TwiddleStep>
void twoStages(float *__restrict re0, float *__restrict im0, float *__restrict re1, float *__restrict im1,
               float *__restrict re2, float *__restrict im2, float *__restrict re3, float *__restrict im3,
               const float *__restrict wr, const float *__restrict wi, const float *__restrict v0r,
               const float *__restrict v0i, const float *__restrict v1r, const float *__restrict v1i,
               int count)
{
    for (int j = 0; j < count; j += kButterflyBlock) {
        for (int i = 0; i < kButterflyBlock; ++i) {
            const int n = j + i;
            const int t = n * TwiddleStep;
            const ButterflyPair a = butterfly(re0[n], im0[n], re1[n], im1[n], wr[t], wi[t]);
            const ButterflyPair b = butterfly(re2[n], im2[n], re3[n], im3[n], wr[t], wi[t]);
            const ButterflyPair c = butterfly(a.topRe, a.topIm, b.topRe, b.topIm, v0r[t], v0i[t]);
            const ButterflyPair d = butterfly(a.bottomRe, a.bottomIm, b.bottomRe, b.bottomIm, v1r[t], v1i[t]);
            re0[n] = c.topRe;
            im0[n] = c.topIm;
            re2[n] = c.bottomRe;
            im2[n] = c.bottomIm;
            re1[n] = d.topRe;
            im1[n] = d.topIm;
            re3[n] = d.bottomRe;
            im3[n] = d.bottomIm;
        }
    }
}

} // namespace

void fftInPlace(float *re, float *im, int k, int direction)
{
    if (k < 1)
        return;
    const int n = 1 << k;
    // Stage s has blocks of 2^s points and its twiddles from index 2^(s-1) - 1.
    const float *cosines = twiddles(k, direction, false).constData();
    const float *sines = twiddles(k, direction, true).constData();
    if (k < kLeastGroupedExponent) {
        bitReverseOrder(re, im, k);
        stagesOneByOne(re, im, n, cosines, sines);
        return;
    }
    // In the input's own order the first stage pairs each point of the first
    // half with the one n/2 later, by the first twiddle, and the second pairs
    // the points n/4 apart within each half, by its first twiddle in the
    // first half and its second in the other: both run before the bit
    // reversal, over whole quarters.
    const int q = n / 4;
    twoStages<0>(re, im, re + 2 * q, im + 2 * q, re + q, im + q, re + 3 * q, im + 3 * q, cosines, sines,
                 cosines + 1, sines + 1, cosines + 2, sines + 2, q);
    bitReverseOrder(re, im, k);
    int s = 3;
    if ((k - s + 1) % 2 == 1) {
        const int half = 1 << (s - 1);
        for (int b = 0; b < n; b += 2 * half)
            butterflies(re + b, im + b, re + b + half, im + b + half, cosines + half - 1, sines + half - 1, half);
        ++s;
    }
    for (; s < k; s += 2) {
        const int quarter = 1 << (s - 1);
        const float *wr = cosines + quarter - 1;
        const float *wi = sines + quarter - 1;
        const float *vr = cosines + 2 * quarter - 1;
        const float *vi = sines + 2 * quarter - 1;
        for (int b = 0; b < n; b += 4 * quarter) {
            twoStages<1>(re + b, im + b, re + b + quarter, im + b + quarter, re + b + 2 * quarter,
                         im + b + 2 * quarter, re + b + 3 * quarter, im + b + 3 * quarter, wr, wi, vr, vi,
                         vr + quarter, vi + quarter, quarter);
        }
    }
}

ComplexVector transform(const RealVector &re, const RealVector &im, int direction)
{
    return transformOf(re, im, direction);
}

ComplexVector transformReal(const RealVector &x, int direction)
{
    return transformOf(x, RealVector(x.size(), 0.0f), direction);
}

ComplexVector transformComplex(const ComplexVector &z, int direction)
{
    return transformOf(realParts(z), imaginaryParts(z), direction);
}

ComplexVector transformRealByHalves(const RealVector &x, int direction)
{
    if (x.size() < 2)
        return {};
    const int k = roundLog2(x.size());
    const int n = 1 << k;
    const int half = n / 2;
    RealVector even(half, 0.0f);
    RealVector odd(half, 0.0f);
    for (int m = 0; m < half; ++m) {
        if (2 * m < x.size())
            even[m] = x[2 * m];
        if (2 * m + 1 < x.size())
            odd[m] = x[2 * m + 1];
    }
    fftInPlace(even.data(), odd.data(), k - 1, direction);

    // Z[j] = E[j] + i·O[j], where E and O are the transforms of the even and
    // odd samples; X[j] = E[j] + w^j·O[j] with w = e^(i·direction·π/half).
    const float scale = direction == -1 ? 1.0f : 1.0f / float(n);
    const double angle = double(direction) * kPi / double(half);
    ComplexVector out(n);
    for (int j = 0; j <= half; ++j) {
        const Complex z(even[j % half], odd[j % half]);
        const Complex mirrored = std::conj(Complex(even[(half - j) % half], odd[(half - j) % half]));
        const Complex e = (z + mirrored) * 0.5f;
        const Complex o = (z - mirrored) * Complex(0.0f, -0.5f);
        const Complex w(float(std::cos(angle * j)), float(std::sin(angle * j)));
        out[j] = (e + w * o) * scale;
        if (j > 0 && j < half)
            out[n - j] = std::conj(out[j]);
    }
    return out;
}

RealVector blackmanWindow(int n)
{
    if (n <= 0)
        return {};
    if (n == 1)
        return {1.0f};
    RealVector w(n);
    const double last = double(n - 1);
    for (int i = 0; i < n; ++i)
        w[i] = float(0.42 - 0.5 * std::cos(2.0 * kPi * i / last) + 0.08 * std::cos(4.0 * kPi * i / last));
    return w;
}

RealVector periodicBlackmanWindow(int n)
{
    RealVector w = blackmanWindow(n + 1);
    w.resize(std::max(n, 0));
    return w;
}

RealVector sincKernel(int n, float x)
{
    if (n <= 0)
        return {};
    const int h = n / 2;
    RealVector kernel(n % 2 == 0 ? n + 1 : n, 0.0f);
    kernel[h] = 1.0f;
    for (int i = 0; i < h; ++i) {
        const float a = float(kPi) * float(i + 1) / x;
        const float value = std::sin(a) / a;
        kernel[h - 1 - i] = value;
        if (h + 1 + i < kernel.size())
            kernel[h + 1 + i] = value;
    }
    kernel.resize(n);
    return kernel;
}

RealVector realParts(const ComplexVector &z)
{
    RealVector out(z.size());
    std::transform(z.constBegin(), z.constEnd(), out.begin(), [](const Complex &c) { return c.real(); });
    return out;
}

RealVector imaginaryParts(const ComplexVector &z)
{
    RealVector out(z.size());
    std::transform(z.constBegin(), z.constEnd(), out.begin(), [](const Complex &c) { return c.imag(); });
    return out;
}

ComplexVector conjugate(const ComplexVector &z)
{
    ComplexVector out(z.size());
    std::transform(z.constBegin(), z.constEnd(), out.begin(), [](const Complex &c) { return std::conj(c); });
    return out;
}

ComplexVector multiplyByReal(const ComplexVector &z, const RealVector &m)
{
    ComplexVector out(z);
    const int n = std::min(z.size(), m.size());
    for (int i = 0; i < n; ++i)
        out[i] *= m[i];
    return out;
}

RealVector powerOf(const ComplexVector &z)
{
    RealVector out(z.size());
    std::transform(z.constBegin(), z.constEnd(), out.begin(), [](const Complex &c) { return std::norm(c); });
    return out;
}

RealVector multiply(const RealVector &a, const RealVector &b)
{
    RealVector out(a);
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        out[i] *= b[i];
    return out;
}

RealVector subtractScalar(const RealVector &a, float s)
{
    return addScalar(a, -s);
}

RealVector addScalar(const RealVector &a, float s)
{
    RealVector out(a);
    for (float &v : out)
        v += s;
    return out;
}

RealVector divideByScalar(const RealVector &a, float s)
{
    RealVector out(a);
    for (float &v : out)
        v /= s;
    return out;
}

RealVector addInteger(const RealVector &a, int n)
{
    return addScalar(a, float(n));
}

RealVector log10Of(const RealVector &a)
{
    RealVector out(a);
    for (float &v : out)
        v = std::log10(v);
    return out;
}

float maxAbs(const RealVector &a)
{
    float best = 0.0f;
    for (float v : a)
        best = std::max(best, std::fabs(v));
    return best;
}

float maxValue(const RealVector &a)
{
    return a.isEmpty() ? -std::numeric_limits<float>::max() : *std::max_element(a.constBegin(), a.constEnd());
}

float minValue(const RealVector &a)
{
    return a.isEmpty() ? std::numeric_limits<float>::max() : *std::min_element(a.constBegin(), a.constEnd());
}

int argMax(const RealVector &a)
{
    return a.isEmpty() ? 0 : int(std::max_element(a.constBegin(), a.constEnd()) - a.constBegin());
}

int argMin(const RealVector &a)
{
    return a.isEmpty() ? 0 : int(std::min_element(a.constBegin(), a.constEnd()) - a.constBegin());
}

float mean(const RealVector &a)
{
    if (a.isEmpty())
        return 0.0f;
    double sum = 0.0;
    for (float v : a)
        sum += double(v);
    return float(sum / double(a.size()));
}

float median(const RealVector &a)
{
    if (a.isEmpty())
        return 0.0f;
    RealVector sorted(a);
    std::sort(sorted.begin(), sorted.end());
    return sorted.at(sorted.size() / 2);
}

int median(const QVector<int> &a)
{
    if (a.isEmpty())
        return 0;
    QVector<int> sorted(a);
    std::sort(sorted.begin(), sorted.end());
    return sorted.at(sorted.size() / 2);
}

RealVector differenceFilter(const RealVector &a, float &previous)
{
    RealVector out(a.size());
    for (int i = 0; i < a.size(); ++i) {
        out[i] = a[i] - previous;
        previous = a[i];
    }
    return out;
}

RealVector append(const RealVector &a, const RealVector &b)
{
    RealVector out(a);
    out += b;
    return out;
}

float uniformRandom()
{
    constexpr double kTwoToMinus31 = 1.0 / 2147483648.0;
    return float(double(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max())) * kTwoToMinus31);
}

float gaussianRandom()
{
    const double u1 = std::max(double(uniformRandom()), std::numeric_limits<double>::min());
    const double u2 = double(uniformRandom());
    return float(std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2));
}

RealVector powerSpectrum(const RealVector &frame, bool window, bool removeMean)
{
    const int n = frame.size();
    if (n == 0)
        return {};
    RealVector x = removeMean ? subtractScalar(frame, mean(frame)) : frame;
    x = windowed(x, window);
    RealVector power = powerOf(transformReal(x, 1));
    if (power.size() >= 4) {
        for (int i = 1; i < power.size() / 2; ++i)
            power[i] += power[power.size() - i];
    }
    power.resize(power.size() / 2);
    double norm = double(n);
    if (window) {
        norm = 0.0;
        for (float w : periodicBlackmanWindow(n))
            norm += double(w) * double(w);
    }
    return divideByScalar(power, float(norm));
}

RealVector powerCepstrum(const RealVector &frame, int lowBins, bool window, float floorFactor)
{
    if (frame.isEmpty())
        return {};
    RealVector power = powerOf(transformReal(windowed(subtractScalar(frame, mean(frame)), window), 1));
    const int n = power.size();
    if (lowBins >= 0) {
        const int c = std::min(lowBins, n / 4);
        float level = power[c];
        if (n >= kLowBinsAverageMinimum && c + 2 < n)
            level = (power[c] + power[c + 1] + power[c + 2]) / 3.0f;
        for (int i = 0; i <= c; ++i)
            power[i] = level;
        for (int i = n - c; i < n; ++i)
            power[i] = level;
    }
    const RealVector logs = log10Of(addScalar(power, mean(power) * floorFactor));
    ComplexVector cepstrum = transformReal(logs, 1);
    cepstrum[0] = 0.0f;
    if (n >= 2)
        cepstrum[n / 2] = 0.0f;
    cepstrum.resize(n / 2);
    return powerOf(cepstrum);
}

RealVector firFilter(const RealVector &block, const RealVector &kernel, RealVector &history)
{
    const int length = kernel.size();
    RealVector stream;
    if (history.size() < length)
        stream.fill(0.0f, length);
    stream += history;
    stream += block;
    const int h = stream.size() - block.size();
    RealVector out(block.size(), 0.0f);
    for (int i = 0; i < block.size(); ++i) {
        float sum = 0.0f;
        for (int j = 0; j < length; ++j) {
            const int index = i + h - j;
            if (index >= 0)
                sum += kernel[j] * stream[index];
        }
        out[i] = sum;
    }
    history = stream.mid(std::max(0, stream.size() - length));
    return out;
}

} // namespace dsp
