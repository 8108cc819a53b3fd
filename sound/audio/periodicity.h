#ifndef SOUND_AUDIO_PERIODICITY_H
#define SOUND_AUDIO_PERIODICITY_H

#include <QVector>

// How well a frame repeats after each lag: the difference of the frame's
// first half from the same stretch one lag later, normalised by the mean
// difference over the shorter lags (0 where the frame repeats exactly,
// about 1 where it does not repeat at all). The pitch detector checks its
// note against the half, double and other simple ratios of its period with
// it, and takes a clearly repeating frame as voiced.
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

private:
    float refinedLag(int lag) const;

    QVector<float> m_normalised;
    QVector<float> m_re;
    QVector<float> m_im;
    QVector<double> m_energy;
};

#endif // SOUND_AUDIO_PERIODICITY_H
