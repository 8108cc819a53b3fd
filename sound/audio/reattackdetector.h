#ifndef SOUND_AUDIO_REATTACKDETECTOR_H
#define SOUND_AUDIO_REATTACKDETECTOR_H

// Finds a note sung again without a rest, too quickly for the frames of the
// pitch chain to show: the level of short blocks of samples falls far below
// the note's and comes back to it within a short breath. The note's level
// is the loudest block of the last moments, as a held note keeps it; a
// fall that lasts longer is a rest or a fade, which the frames show.
class CReattackDetector
{
public:
    void setSampleRate(float sampleRate);
    void reset();
    // Every sample once, in any portions; true when a note came back out
    // of a short fall in them.
    bool process(const float *samples, int count);

private:
    // One block's level in decibels; true when it ends a short fall.
    bool addBlock(float db);

    int m_blockLength = 256;
    int m_longestFallBlocks = 14;
    int m_peakBlocks = 16;
    int m_blockFill = 0;
    double m_sumSquares = 0.0;
    // The note's level and the blocks since it was last reached; the
    // blocks of the fall under way (0: none) and the level it began from.
    float m_peak = -1000.0f;
    int m_sincePeak = 0;
    int m_fallBlocks = 0;
    float m_fallFrom = 0.0f;
};

#endif // SOUND_AUDIO_REATTACKDETECTOR_H
