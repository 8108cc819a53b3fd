#ifndef SOUND_AUDIO_PITCHTRACKER_H
#define SOUND_AUDIO_PITCHTRACKER_H

#include <QObject>
#include <QVector>

// Turns the per-frame pitches (fractional MIDI numbers; 0 a quiet frame,
// -1 a rejected one) into note starts and ends. A new pitch must hold for a
// few frames before it is believed, a rest too; a note that sounds again
// after a breath too short for a rest, or that swells again after a dip in
// level, is sung again; a long held note can be cut into repeated notes of
// an expected length.
class CPitchTracker : public QObject
{
    Q_OBJECT

public:
    static constexpr float kRejectedPitch = -1.0f;

    explicit CPitchTracker(QObject *parent = nullptr);

    void setInputTiming(float sampleRate, int hopLength);
    // Milliseconds of one pushed frame.
    float frameDuration() const;

    // Hundredths of a semitone, taken below 400 and 800.
    void setJumpThresholdHundredths(int value);
    int jumpThresholdHundredths() const { return int(m_jumpThreshold * 100.0f); }
    void setStabilityHundredths(int value);
    int stabilityHundredths() const { return int(m_stability * 100.0f); }
    // Frames, taken below 100.
    void setMinNoteFrames(int frames);
    unsigned minNoteFrames() const { return m_minNoteFrames; }
    void setMinRestFrames(int frames);
    unsigned minRestFrames() const { return m_minRestFrames; }
    void setFollowTuning(bool follow);
    bool followTuning() const { return m_followTuning; }

    void setExpectedNoteTolerance(int hundredths);
    void setNextExpectedNote(int midi);
    void setNextExpectedNoteLength(unsigned ms, bool automatic = false);
    // No splitting of held notes, and no learning of lengths.
    void clearExpectedLength();

    int currentNote() const { return m_currentNote; }
    int expectedLength() const { return m_expectedLength; }
    float tuningOffset() const { return m_tuningOffset; }
    const QVector<float> &notePitches() const { return m_notePitches; }
    const QVector<float> &candidate() const { return m_candidate; }
    const QVector<int> &lengthHistory() const { return m_lengthHistory; }

public slots:
    void StartRecording();
    void FinishRecording() {}
    // One frame; the pitch and, within a sounding note, the level (the
    // frame's RMS) take part in the decisions.
    void pushNext(int ms, float pitch, float confidence, float level);
    // The samples of the next frame hold a note sung again after a fall
    // too short for the frames' levels to show: the note sounding starts
    // again when it holds its pitch on from that frame or the next, not
    // when a new pitch follows.
    void markReattack();

signals:
    void noteChanged(int midiNumber, bool on);
    void pitchTuningOffsetUpdated(float offset);
    // Part of the tracker's interface for listeners of a smoothed pitch;
    // the recognition chain reports raw and refined pitches and never emits it.
    void smoothedPitchUpdated(float pitch);

private:
    void handleOffNote(float pitch);
    void handleOnNote(float pitch, float level);
    // The candidate is the quiet frames of a breath.
    bool candidateIsBreath() const;
    // Follows the level of the sounding note; true when it has swelled
    // again after a dip and held its pitch since, a note sung again
    // without a breath.
    bool levelRearticulates(float level);
    void commit();
    void decide();

    float m_sampleRate = 44100.0f;
    int m_hopLength = 2048;
    float m_jumpThreshold = 0.5f;
    unsigned m_minNoteFrames = 5;
    float m_stability = 0.5f;
    unsigned m_minRestFrames = 3;
    unsigned m_maxGapFrames = 3;
    QVector<float> m_notePitches;
    float m_noteMean = 0.0f;
    int m_currentNote = 0;
    bool m_followTuning = false;
    float m_tuningOffset = 0.0f;
    bool m_tuningMeasured = true;
    QVector<float> m_candidate;
    unsigned m_gapCount = 0;
    // The loudest frame of the sounding note since it began or was sung
    // again; the frames of a dip below it (0: none) and its quietest; the
    // frames since it swelled out of the dip (0: none).
    float m_notePeakLevel = 0.0f;
    int m_dipFrames = 0;
    float m_dipLevel = 0.0f;
    int m_swellFrames = 0;
    // Frames that may still take a re-attack marked for them, and the
    // frames the note has held its pitch since one (0: none).
    int m_reattackFrames = 0;
    int m_reattackHeld = 0;
    int m_expectedNote = -1;
    bool m_hasExpectedNote = false;
    float m_tolerance = 1.0f;
    QVector<int> m_noteHistory;
    QVector<int> m_lengthHistory;
    int m_removedFrames = 0;
    bool m_automaticLength = false;
    int m_expectedLength = 0;
};

#endif // SOUND_AUDIO_PITCHTRACKER_H
