#ifndef SOUND_MEDIA_ENCODERPADDER_H
#define SOUND_MEDIA_ENCODERPADDER_H

#include "sound/media/encoderinput.h"

#include <vector>

// Counts the frames of its input and, once the input runs short, adds a
// tail of extraFrames frames that continues the sound by linear prediction
// (or silence after a last read of 64 frames or fewer), so that the
// encoder's delay does not cut the end off.
class TEncoderPadder : public TEncoderInput
{
public:
    explicit TEncoderPadder(TEncoderInput &input);

    int read(float *buffer, int frames) override;
    // The length of the tail; set before the first read.
    void setExtraFrames(int frames) { m_extraFrames = frames; }

    // Frames taken from the input, without the tail.
    qint64 inputFrames() const { return m_inputFrames; }

private:
    void prepareTail(const float *lastRead, int frames);

    TEncoderInput &m_input;
    int m_extraFrames = 0;
    qint64 m_inputFrames = 0;
    bool m_tailReady = false;
    int m_tailDelivered = 0;
    std::vector<float> m_tail;
};

#endif // SOUND_MEDIA_ENCODERPADDER_H
