#ifndef SOUND_AUDIO_PERIODFILL_H
#define SOUND_AUDIO_PERIODFILL_H

#include <QVector>

class TFadeIn;
class TPcmRing;

// One device period of an output, made from the source frames waiting in a
// ring: each frame times the gain and the fade-in, its channels spread over
// the device's (source channel k to device channel k modulo the source's
// count, so a mono source fills every channel and a mono device hears the
// first channel), silence after the last frame there is. Its buffers are
// made once, so filling allocates nothing.
class TPeriodFill
{
public:
    TPeriodFill(int sourceChannels, int deviceChannels, int periodFrames);

    // The number of source frames taken; the period is data().
    int fill(TPcmRing &ring, float gain, TFadeIn &fadeIn);
    const float *data() const { return m_period.constData(); }
    int periodFrames() const { return m_periodFrames; }

private:
    int m_sourceChannels;
    int m_deviceChannels;
    int m_periodFrames;
    QVector<float> m_source;
    QVector<float> m_period;
};

#endif // SOUND_AUDIO_PERIODFILL_H
