#ifndef SOUND_AUDIO_PITCHDETECTOR_H
#define SOUND_AUDIO_PITCHDETECTOR_H

#include "sound/audio/periodicity.h"

#include <QVector>

#include <array>

// Finds the sung note in one frame of samples from its power cepstrum:
// every quefrency votes for the semitones near its frequency, the best
// scoring note is chosen, an octave-up check corrects the common error and
// three peak-to-background ratios decide whether it is believable. The
// winning note is then checked against the frame's periodicity: voices with
// odd harmonics put cepstral peaks at half and at one and a half times the
// period, so the note whose period the frame repeats at best, among the
// note and its simple ratios, is taken, and a clearly repeating frame is
// believed on weaker ratios. A rejected frame is tried again on a narrower,
// low-passed copy of its spectrum (the division retry).
class CPitchDetector
{
public:
    static constexpr unsigned kDefaultFrameLength = 4096;
    static constexpr float kDefaultSampleRate = 44100.0f;
    static constexpr int kQuietFrame = 0;
    static constexpr int kRejected = -1;
    static constexpr int kSemitoneCount = 128;

    // Why the last frame was answered as it was.
    enum AcceptRule {
        NoRule = -1,
        PassedLevelGate = 0,
        Testing = 1,
        LowBand = 11,
        HighBand = 12,
        MiddleBand = 13
    };

    CPitchDetector();

    void setInputTiming(unsigned frameLength, float sampleRate);
    // 0 for a quiet frame, -1 when nothing is believable, else a MIDI note
    // of the note range's neighbourhood. The frame holds frameLength values.
    int detectPitch(const QVector<float> &frame);
    // Narrows the range that the score does not penalise, within 37..83.
    void setNoteRange(unsigned low, unsigned high);
    void clear();

    bool useDifference = true;
    bool useWindow = true;
    bool doubleDivision = true;
    // Hundredths of a semitone; below 100 gives one semitone.
    void setSpreadHundredths(int value);
    int spreadHundredths() const;
    // Only 1, 2, 4 and 8 are taken.
    void setInitialDivision(int division);
    int initialDivision() const { return m_initialDivision; }

    float rms() const { return m_rms; }
    int note() const { return m_note; }
    float peakRatio() const { return m_peakRatio; }
    float neighbourRatio() const { return m_neighbourRatio; }
    float bandRatio() const { return m_bandRatio; }
    int acceptRule() const { return m_acceptRule; }
    // The normalised difference of the frame at the last note's period:
    // near 0 for a steady voice, about 1 for noise.
    float periodicDip() const { return m_periodicDip; }
    // The last note as a fractional MIDI pitch from its period, refined
    // between samples, when the frame repeats clearly at it; 0 otherwise.
    float periodPitch() const;
    int divisionUsed() const { return m_divisionUsed; }
    unsigned frameCount() const { return m_frameCount; }
    float previousSample() const { return m_previousSample; }
    float sampleRate() const { return m_sampleRate; }
    unsigned lowBins() const { return m_lowBins; }
    unsigned minLag() const { return m_minLag; }
    unsigned maxLag() const { return m_maxLag; }
    unsigned lowestNote() const { return m_lowestNote; }
    unsigned highestNote() const { return m_highestNote; }
    // The score of note n from the votes of the last attempt.
    float score(int n) const;

private:
    // The weight of each lag's vote for each semitone near it.
    void prepareVotes();
    // The frame's power spectrum, its lowest bins flattened.
    void computePower();
    void computeCepstrum(int division);
    int searchSemitone(int division);
    // The note, among the cepstral winner and its simple ratios, at whose
    // period the frame repeats best, preferring the highest.
    int checkPeriod(int p);
    // After a rejected attempt: answers the frame's shortest well-repeating
    // period when the frame clearly repeats; false otherwise.
    bool answerByPeriod(int division);
    float rangeWeight(int n) const;
    float peakRatioOf(int p) const;
    float neighbourRatioOf(int p) const;
    float bandRatioOf(int p) const;
    // Applies the band's acceptance rule and notes which one answered.
    bool accept(int p, int division);
    float energy(int n) const { return m_semitoneEnergy[size_t(n)]; }

    float m_sampleRate = kDefaultSampleRate;
    unsigned m_frameLength = kDefaultFrameLength;
    float m_semitoneSpread = 1.5f;
    int m_initialDivision = 1;
    unsigned m_lowestNote = 36;
    unsigned m_highestNote = 84;
    unsigned m_minLag = 0;
    unsigned m_maxLag = 0;
    unsigned m_lowBins = 0;
    float m_floorFactor = 1e-6f;
    float m_previousSample = 0.0f;
    std::array<float, kSemitoneCount> m_semitoneEnergy{};
    QVector<float> m_window;
    QVector<float> m_cepstrum;
    int m_note = 0;
    float m_rms = 0.0f;
    float m_peakRatio = 0.0f;
    float m_neighbourRatio = 0.0f;
    float m_bandRatio = 0.0f;
    unsigned m_frameCount = 0;
    int m_acceptRule = NoRule;
    int m_divisionUsed = 0;
    float m_periodicDip = 1.0f;
    // The lag in samples of that dip, 0 when none was measured.
    float m_periodicLag = 0.0f;
    // The frame's shortest clearly repeating period and its dip.
    float m_shortestLag = 0.0f;
    float m_shortestDip = 1.0f;
    CPeriodicity m_periodicity;
    // Per lag: the first semitone it votes for, how many, and their weights
    // in rows of m_voteWidth.
    QVector<int> m_voteFirst;
    QVector<int> m_voteCount;
    QVector<float> m_voteWeights;
    int m_voteWidth = 0;
    // Reused work arrays: the prepared frame and the transform's halves.
    QVector<float> m_prepared;
    QVector<float> m_power;
    QVector<float> m_re;
    QVector<float> m_im;
};

#endif // SOUND_AUDIO_PITCHDETECTOR_H
