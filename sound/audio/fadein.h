#ifndef SOUND_AUDIO_FADEIN_H
#define SOUND_AUDIO_FADEIN_H

#include <QtGlobal>

// The fade-in ramp of a play: the gain rises exponentially by 60 dB, from
// 0.001 times the factor on the first frame to 1.0 after the ramp's length;
// a bound of one ninth more frames ends a ramp that float arithmetic has
// not brought to 1.0. Used by one thread at a time.
class TFadeIn
{
public:
    // Starts a ramp of ms at the rate; with enabled false every gain is 1.0.
    void start(bool enabled, int ms, quint32 sampleRate);
    // The gain of the next frame.
    float next();

    float factor() const { return m_factor; }

private:
    bool m_enabled = false;
    float m_factor = 1.0F;
    float m_gain = 1.0F;
    quint32 m_frames = 0;
    quint32 m_boundFrames = 0;
};

#endif // SOUND_AUDIO_FADEIN_H
