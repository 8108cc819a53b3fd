#ifndef SOUND_AUDIO_ONSETDETECTOR_H
#define SOUND_AUDIO_ONSETDETECTOR_H

#include <QVector>

#include <array>

// Finds claps, sharp energy onsets, in a stream of samples. A windowed
// energy is taken every 16 samples; a rise peak is an onset when it clears
// a threshold that adapts to the mean rise, is followed by a comparable
// fall and lies far enough after the previous onset.
class COnsetDetector
{
public:
    static constexpr int kHop = 16;
    static constexpr int kBlockLength = 32;
    static constexpr float kDefaultSampleRate = 44100.0f;

    COnsetDetector();

    // Starts a new stream whose first sample is the given sample of the
    // recording; the mean rise carries over.
    void reset(qint64 streamStart = 0);
    // The rate turns positions into milliseconds and sets the least
    // spacing of onsets, 100 ms.
    void setSampleRate(float sampleRate);
    // Every sample of the stream is handed in once, in any portions.
    void process(const float *samples, int count);
    void process(const QVector<float> &samples) { process(samples.constData(), samples.size()); }
    // The oldest onset not yet handed out: its time since the recording
    // began and its rise.
    bool nextOnset(int &ms, float &strength);

    int minSpacing() const { return m_minSpacing; }
    int streamPos() const { return m_streamPos; }
    int energyCount() const { return m_energies.size(); }
    float meanRise() const { return m_meanRise; }
    unsigned meanCount() const { return m_meanCount; }
    const QVector<int> &onsets() const { return m_onsets; }

private:
    void addEnergy();
    void searchPeaks();
    float rise(int i) const;
    float fall(int i) const;

    float m_minThreshold = 0.01f;
    float m_thresholdFactor = 20.0f;
    float m_sampleRate = kDefaultSampleRate;
    qint64 m_streamStart = 0;
    int m_minSpacing = 0;
    std::array<float, kBlockLength> m_window{};
    std::array<float, kBlockLength> m_block{};
    // Squared samples waiting to fill the next block.
    int m_blockFill = 0;
    bool m_firstBlock = true;
    int m_streamPos = 0;
    QVector<float> m_energies;
    QVector<int> m_onsets;
    QVector<float> m_strengths;
    int m_readIndex = -1;
    float m_meanRise = 0.0f;
    unsigned m_meanCount = 0;
};

#endif // SOUND_AUDIO_ONSETDETECTOR_H
