#ifndef SOUND_AUDIO_PERIODICITY_H
#define SOUND_AUDIO_PERIODICITY_H

#include <QVector>

// How well a frame repeats after each lag: the difference of the frame's
// newer half from the same stretch one lag earlier, normalised by the mean
// difference over the shorter lags (0 where the frame repeats exactly,
// about 1 where it does not repeat at all). Measuring the newer half lets a
// note that began in the frame's middle count already. The pitch detector
// checks its note against the half, double and other simple ratios of its
// period with it, and takes a clearly repeating frame as voiced. Beside it,
// the same difference of both halves together, centred on the frame's
// middle, gives the period of a gliding voice at the frame's own time.
class CPeriodicity
{
public:
    // The frame's mean is removed first; lags run from 1 to half its length.
    void measure(const QVector<float> &frame);
    // The deepest dip of the normalised difference between the two lags
    // (both included, kept inside the measured lags), and its lag refined
    // between samples; 1 and lag 0 when no lag lies between them.
    float dip(float shortestLag, float longestLag, float *lagFound = nullptr) const;
    // The shortest lag from the given one on at which the frame repeats
    // about as well as at its best lag: the first local dip no more than
    // the tolerance above the deepest. Its depth, and the lag refined
    // between samples (0 when the lags run out).
    float firstDip(int shortestLag, float tolerance, float *lagFound) const;

    // The lag of the centred difference's dip next to the given lag (within
    // 6 % of it), refined between samples.
    float centredLag(float lag) const;

private:
    static float refinedLag(const QVector<float> &curve, int lag);

    QVector<float> m_normalised;
    QVector<float> m_centred;
    QVector<float> m_re;
    QVector<float> m_im;
    QVector<double> m_energy;
};

#endif // SOUND_AUDIO_PERIODICITY_H
