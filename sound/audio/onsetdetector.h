#ifndef SOUND_AUDIO_ONSETDETECTOR_H
#define SOUND_AUDIO_ONSETDETECTOR_H

#include <QVector>

// Finds claps, sharp onsets, in a stream of samples. Every hop of samples a
// windowed spectrum is cut into octave bands; the rise of each band's level
// in decibels over the last two hops, summed over the bands, is the flux,
// so a clap counts in whichever bands it sounds and a soft hit on the tail
// of a loud one counts by its own rise. A peak of the flux is a clap when
// it clears a threshold above the running floor of the flux (a lower one
// on the tail of the clap before), the sound then falls away as a struck
// sound does (a sung note's consonant runs into its vowel instead), and it
// lies far enough after the clap before. On the tail of a clap a hit too
// soft to move a whole frame's bands is also found by a short attack
// envelope: the level of each hop against the tail's own decay.
class COnsetDetector
{
public:
    static constexpr int kHop = 128;
    static constexpr int kFrameLength = 512;
    static constexpr float kDefaultSampleRate = 44100.0f;

    COnsetDetector();

    // Starts a new stream whose first sample is the given sample of the
    // recording; the flux floor carries over.
    void reset(qint64 streamStart = 0);
    // The rate turns positions into milliseconds, sets the bands and the
    // least spacing of onsets, 60 ms.
    void setSampleRate(float sampleRate);
    // Every sample of the stream is handed in once, in any portions.
    void process(const float *samples, int count);
    void process(const QVector<float> &samples) { process(samples.constData(), samples.size()); }
    // The oldest onset not yet handed out: its time since the recording
    // began and its flux.
    bool nextOnset(int &ms, float &strength);

    int minSpacing() const { return m_minSpacing; }
    // Stream samples analysed: one hop per spectrum once a frame is full.
    int streamPos() const { return m_streamPos; }
    // The running floor of the flux and its mean deviation, in decibels.
    float fluxFloor() const { return m_fluxFloor; }
    float fluxDeviation() const { return m_fluxDeviation; }
    const QVector<int> &onsets() const { return m_onsets; }

private:
    // A flux peak waiting for the sound to fall away.
    struct Candidate
    {
        int frame = 0;
        int position = 0;
        float flux = 0.0f;
        float peakLevel = -1000.0f;
        float laterLevel = 1000.0f;
    };

    // The newest hops' mean rise, in decibels, over the line of the tail's
    // decay, and the scatter of the older levels about that line.
    struct Attack
    {
        float rise = 0.0f;
        float scatter = 0.0f;
    };

    void analyseFrame();
    Attack attackRise();
    void addCandidate(int position, float flux, float level);
    void judge(Candidate &candidate, float level, bool &decided);

    float m_sampleRate = kDefaultSampleRate;
    qint64 m_streamStart = 0;
    int m_minSpacing = 0;
    QVector<float> m_window;
    QVector<int> m_bandEdges;
    // The last frame's samples in a ring, where the next one goes, and how
    // many new ones arrived since the last spectrum.
    QVector<float> m_samples;
    int m_writeIndex = 0;
    int m_newSamples = 0;
    int m_streamPos = 0;
    int m_frameIndex = 0;
    // Band levels of the last three spectra, the oldest first.
    QVector<QVector<float>> m_levels;
    QVector<float> m_fluxes;
    // The levels of the last hops' slopes, the oldest first, and the rises
    // over the tail's decay of the last three hops.
    QVector<float> m_hopLevels;
    QVector<Attack> m_attacks;
    QVector<Candidate> m_candidates;
    float m_fluxFloor = 0.0f;
    float m_fluxDeviation = 0.0f;
    int m_lastOnset = -1;
    QVector<int> m_onsets;
    QVector<float> m_strengths;
    int m_readIndex = -1;
    QVector<float> m_re;
    QVector<float> m_im;
};

#endif // SOUND_AUDIO_ONSETDETECTOR_H
