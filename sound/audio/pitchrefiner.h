#ifndef SOUND_AUDIO_PITCHREFINER_H
#define SOUND_AUDIO_PITCHREFINER_H

#include <QObject>
#include <QVector>

// Turns the whole-semitone note of the detector into a fractional pitch:
// the frame is band-passed around the note's fundamental and the period is
// measured between zero crossings of one direction and between extremes of
// one sign.
class CPitchRefiner : public QObject
{
    Q_OBJECT

public:
    explicit CPitchRefiner(QObject *parent = nullptr);

    void setSampleRate(float sampleRate) { m_sampleRate = sampleRate; }
    float sampleRate() const { return m_sampleRate; }
    // Notes below 1 (a quiet or rejected frame) come back unchanged, and so
    // does a note whose period cannot be measured.
    float refine(const QVector<float> &frame, int note);
    void stop() {}

    // The band-passed frame of the last refinement.
    const QVector<float> &filtered() const { return m_filtered; }

signals:
    // Part of the refiner's interface for listeners of the band-passed frame;
    // the recognition chain reads filtered() instead and never emits it.
    void SmoothedBuffer(const QVector<float> &buffer);

private:
    void bandPass(const QVector<float> &frame, float lowHz, float highHz);
    void collectCrossingPeriods(float period);
    void collectExtremePeriods(float period);
    float cross(int from, int to, int &direction) const;
    float peak(int from, int to, int sign) const;

    float m_sampleRate = 44100.0f;
    QVector<float> m_re;
    QVector<float> m_im;
    QVector<float> m_filtered;
    QVector<float> m_periods;
};

#endif // SOUND_AUDIO_PITCHREFINER_H
