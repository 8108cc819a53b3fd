#ifndef SOUND_AUDIO_WAVEANALYSER_H
#define SOUND_AUDIO_WAVEANALYSER_H

#include "sound/audio/onsetdetector.h"
#include "sound/audio/pitchdetector.h"
#include "sound/audio/pitchsmoother.h"
#include "sound/audio/reattackdetector.h"
#include "sound/audio/slidingbuffer.h"
#include "sound/audio/waveanalysisoptions.h"
#include "sound/audio/wavemono.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class CPitchRefiner;
class CPitchTracker;
class TWaveInput;

using Float32 = float;

// Listens to an audio input for sung notes or claps. The samples are cut
// into overlapping frames; each frame goes through the pitch chain
// (detector, refiner, smoother, tracker) or the clap detector, and in the
// pitch chain each hop's samples through the re-attack detector, which
// tells the tracker of a note sung again between two frames. Every time
// it reports is in milliseconds since the recording started, counted in
// samples received.
class TWaveAnalyser : public QObject
{
    Q_OBJECT

public:
    enum Mode { LevelOnly = 0, PitchRecognition = 1, ClapRecognition = 2 };
    Q_ENUM(Mode)

    static constexpr unsigned kDefaultFrameLength = 4096;
    static constexpr unsigned kDefaultHopLength = 2048;

    explicit TWaveAnalyser(QObject *parent = nullptr);

    // Listens to this input (stopping any analysis first) and to no other;
    // null detaches.
    void attachInput(TWaveInput *input);
    void detachInput(TWaveInput *input);
    TWaveInput *input() const;

    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }

    // (0, 0) expects no note.
    void setExpectedNote(int midiNumber, int lengthMs);
    void setExpectedNoteLength(bool hasLength, int lengthMs, bool automatic);
    // The detector takes only ranges inside 37..83.
    void setNoteRange(int lowMidi, int highMidi);

    int expectedNote() const { return m_expectedNote; }
    int expectedLengthMs() const { return m_expectedLengthMs; }

    // Stops a running analysis first.
    void setFrameSizes(unsigned frameLength, unsigned hopLength);
    unsigned frameLength() const { return m_frameLength; }
    unsigned hopLength() const { return m_hopLength; }
    bool isRunning() const { return m_running; }

    void applyOptions(const TWaveAnalysisOptions &options);
    TWaveAnalysisOptions readOptions() const;

    // Samples in -1..1, as the input's buffers bring them.
    void analyseSamples(const float *samples, int count);

    const CPitchDetector &detector() const { return m_detector; }
    const CPitchTracker *tracker() const { return m_tracker; }

public slots:
    void bufferIn(const TWaveMono &buffer);
    void recordingStarted(uint sampleRate);
    void recordingStarted(uint sampleRate, uint frameLength, uint hopLength);
    void recordingStopped();

signals:
    void noteChanged(int midiNumber, bool on);
    void clapEvent(int msec, Float32 strength);
    void soundDetected(int msec, Float32 levelDb, Float32 smoothedDb);
    // Frames with a pitch: the nearest note, the deviation from it in
    // semitones (-0.5..0.5) and a confidence.
    void pitchDetected(int msec, int midiNumber, Float32 deviation, Float32 confidence);
    void expectedNoteDetected(int msec);

private:
    void analyseFrame();
    void analyseClaps();
    void analysePitch(int ms, int note);

    unsigned m_hopLength = kDefaultHopLength;
    unsigned m_frameLength = kDefaultFrameLength;
    float m_sampleRate = 0.0f;
    QVector<float> m_hopBuffer;
    CSlidingBuffer m_frame;
    int m_hopFill = 0;
    quint64 m_samplesReceived = 0;
    // The clap detector's stream ends at this many samples received.
    quint64 m_clapStreamEnd = 0;
    int m_mode = PitchRecognition;
    bool m_running = false;
    bool m_useRefiner = true;
    bool m_useSmoother = true;
    float m_levelState;
    float m_fastWeight = 0.1f;
    float m_slowWeight = 0.95f;
    CPitchDetector m_detector;
    COnsetDetector m_clapDetector;
    CPitchRefiner *m_refiner;
    CPitchSmoother m_smoother;
    CReattackDetector m_reattacks;
    CPitchTracker *m_tracker;
    QPointer<TWaveInput> m_input;
    int m_expectedNote = 0;
    int m_expectedLengthMs = 0;
    QVector<float> m_converted;
};

#endif // SOUND_AUDIO_WAVEANALYSER_H
