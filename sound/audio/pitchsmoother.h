#ifndef SOUND_AUDIO_PITCHSMOOTHER_H
#define SOUND_AUDIO_PITCHSMOOTHER_H

#include "sound/audio/slidingbuffer.h"

#include <QVector>

// Replaces each frame's pitch by the median of the last five accepted
// pitches. A new run of pitches is admitted once it holds together for a
// few frames; a few quiet (0) or rejected (-1) frames in a row clear the
// history to 0 or mark it -1.
class CPitchSmoother
{
public:
    static constexpr unsigned kDefaultLimit = 3;
    static constexpr float kDefaultMaxSpread = 1.5f;
    static constexpr int kWindowLength = 5;

    CPitchSmoother();

    void reset();
    float process(float pitch);
    void stop() {}

    unsigned silenceLimit = kDefaultLimit;
    unsigned pendingLimit = kDefaultLimit;
    unsigned rejectLimit = kDefaultLimit;
    // Semitones from the run's median beyond which a run is not admitted.
    float maxSpread = kDefaultMaxSpread;

    const QVector<float> &window() const { return m_window.values(); }
    const QVector<float> &pending() const { return m_pending; }

private:
    void sortedCopy(const QVector<float> &values);
    float windowMedian();

    CSlidingBuffer m_window{kWindowLength};
    unsigned m_silenceCount = 0;
    unsigned m_rejectCount = 0;
    QVector<float> m_pending;
    QVector<float> m_sorted;
};

#endif // SOUND_AUDIO_PITCHSMOOTHER_H
