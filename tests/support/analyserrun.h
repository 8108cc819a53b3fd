#ifndef TESTS_SUPPORT_ANALYSERRUN_H
#define TESTS_SUPPORT_ANALYSERRUN_H

#include <QVector>

#include <memory>

class ScriptedWaveInput;
class TWaveAnalyser;

// Plays samples into a wave analyser through a scripted microphone, in
// buffers of a device's size as 16-bit samples, and keeps what it reports.
class AnalyserRun
{
public:
    struct Frame
    {
        int ms = 0;
        // The refined pitch of pitchDetected, 0 for a frame without one.
        float pitch = 0.0f;
    };
    struct NoteChange
    {
        // The frame during whose analysis the tracker decided.
        int frameMs = 0;
        int midi = 0;
        bool on = false;
    };
    struct Clap
    {
        int ms = 0;
        float strength = 0.0f;
    };

    AnalyserRun();
    ~AnalyserRun();

    TWaveAnalyser &analyser() { return *m_analyser; }
    // Starts a recording at the rate and plays the samples into it.
    void play(const QVector<float> &samples, int rate, int bufferSize);

    QVector<Frame> frames;
    QVector<NoteChange> notes;
    QVector<Clap> claps;

private:
    std::unique_ptr<ScriptedWaveInput> m_input;
    std::unique_ptr<TWaveAnalyser> m_analyser;
};

#endif // TESTS_SUPPORT_ANALYSERRUN_H
