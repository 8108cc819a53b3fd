#ifndef SOUND_AUDIO_WAVEANALYSER_H
#define SOUND_AUDIO_WAVEANALYSER_H

#include <QObject>
#include <QPointer>

class TWaveInput;

// Listens to an audio input for sung notes or claps. It keeps what it is
// told to listen for; the recognition itself comes with pitch detection.
class TWaveAnalyser : public QObject
{
    Q_OBJECT

public:
    enum Mode { PitchRecognition = 1, ClapRecognition = 2 };
    Q_ENUM(Mode)

    using QObject::QObject;

    void attachInput(TWaveInput *input);
    TWaveInput *input() const { return m_input; }
    // (0, 0) expects no note.
    void setExpectedNote(int midiNumber, int lengthMs);
    void setNoteRange(int lowMidi, int highMidi);

    int expectedNote() const { return m_expectedNote; }
    int expectedLengthMs() const { return m_expectedLengthMs; }
    int lowNote() const { return m_lowNote; }
    int highNote() const { return m_highNote; }

    Mode mode = PitchRecognition;

signals:
    void noteChanged(int midiNumber, bool on);
    void clapEvent(int msec, float level);
    void soundDetected(int msec, float level, float peak);
    void pitchDetected(int msec, int midiNumber, float frequency, float level);

private:
    QPointer<TWaveInput> m_input;
    int m_expectedNote = 0;
    int m_expectedLengthMs = 0;
    int m_lowNote = 0;
    int m_highNote = 127;
};

#endif // SOUND_AUDIO_WAVEANALYSER_H
