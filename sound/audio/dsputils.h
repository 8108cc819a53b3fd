#ifndef SOUND_AUDIO_DSPUTILS_H
#define SOUND_AUDIO_DSPUTILS_H

#include <QVector>

#include <complex>

// The numeric toolbox of pitch and clap recognition: a radix-2 Fourier
// transform, windows, note-frequency conversions and element-wise vector
// operations. Functions return new vectors and leave their inputs alone
// unless they say otherwise.
namespace dsp {

using RealVector = QVector<float>;
using Complex = std::complex<float>;
using ComplexVector = QVector<Complex>;

// MIDI numbers as floats: 69 is A4 = 440 Hz, one unit per semitone.
float midiToHz(float midi);
float hzToMidi(float hz);
// The exponent of the power of two nearest to n.
int roundLog2(int n);

// The low `bits` bits of value in reverse order: reverseBits(1, 3) is 4.
int reverseBits(int value, int bits);
// Reorders both arrays of 2^k points by the bit reversal of the index, as a
// radix-2 transform expects its input.
void bitReverseOrder(float *re, float *im, int k);
// Complex transform of 2^k points in place; direction is +1 or -1. Unscaled.
void fftInPlace(float *re, float *im, int k, int direction);
// Transform of 2^roundLog2(size of re) points: a shorter input is padded
// with zeros, a longer one cut. Direction +1 is scaled by 1/n, -1 is not, so
// one transform in each direction restores the input.
ComplexVector transform(const RealVector &re, const RealVector &im, int direction);
ComplexVector transformReal(const RealVector &x, int direction);
ComplexVector transformComplex(const ComplexVector &z, int direction);
// The same spectrum as transformReal, sized and scaled alike, from one complex
// transform of half as many points: even samples as real parts, odd ones as
// imaginary parts, then the two halves recombined. At least two points.
ComplexVector transformRealByHalves(const RealVector &x, int direction);

// The symmetric window of n points; one point gives [1].
RealVector blackmanWindow(int n);
// A window of n points for frames that repeat: n + 1 symmetric points
// without the last.
RealVector periodicBlackmanWindow(int n);
RealVector sincKernel(int n, float x);

RealVector realParts(const ComplexVector &z);
RealVector imaginaryParts(const ComplexVector &z);
ComplexVector conjugate(const ComplexVector &z);
ComplexVector multiplyByReal(const ComplexVector &z, const RealVector &m);
RealVector powerOf(const ComplexVector &z);

// Element-wise; results have the size of the first operand.
RealVector multiply(const RealVector &a, const RealVector &b);
RealVector subtractScalar(const RealVector &a, float s);
RealVector addScalar(const RealVector &a, float s);
RealVector divideByScalar(const RealVector &a, float s);
RealVector addInteger(const RealVector &a, int n);
RealVector log10Of(const RealVector &a);

float maxAbs(const RealVector &a);
float maxValue(const RealVector &a);
float minValue(const RealVector &a);
int argMax(const RealVector &a);
int argMin(const RealVector &a);
float mean(const RealVector &a);
// The element at index size/2 of the sorted values: the upper middle one
// of an even count.
float median(const RealVector &a);
int median(const QVector<int> &a);

// out[i] = a[i] - previous, previous = a[i]; the state carries over calls.
RealVector differenceFilter(const RealVector &a, float &previous);
RealVector append(const RealVector &a, const RealVector &b);

float uniformRandom();
float gaussianRandom();

// Whole-frame analyses.
RealVector powerSpectrum(const RealVector &frame, bool window, bool removeMean);
RealVector powerCepstrum(const RealVector &frame, int lowBins, bool window, float floorFactor);
// Each output sample sums the kernel over the history and the block; the
// history then keeps the last kernel-length samples.
RealVector firFilter(const RealVector &block, const RealVector &kernel, RealVector &history);

} // namespace dsp

#endif // SOUND_AUDIO_DSPUTILS_H
