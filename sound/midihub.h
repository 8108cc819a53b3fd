#ifndef SOUND_MIDIHUB_H
#define SOUND_MIDIHUB_H

#include "sound/audio/waveanalyser.h"
#include "sound/audio/waveinput.h"
#include "sound/audio/waverecorder.h"
#include "sound/midi/midiinput.h"
#include "sound/midi/midiplay.h"
#include "theory/notename.h"
#include "theory/notes/midiplaynote.h"
#include "theory/pianokey.h"
#include "theory/pitch.h"
#include "theory/timesig.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class TNoteInstrument;
class TSpelledInstrument;

// The one place where note input arrives: the on-screen guitar, piano and
// solfege ladder, the MIDI input and the microphone's notes and claps all
// come out as noteOn and noteOff, spelled after the notes the current
// question expects. On the way a note may stop the player, sound on the
// MIDI output and show on the instruments that did not play it. The hub
// also keeps the wanted and the real state of the MIDI input, the MIDI
// output (through the player) and the microphone, so that they can be
// suspended and restored as a whole.
class TMidiHub : public QObject
{
    Q_OBJECT

public:
    // The numbers of the sources, as lastNoteOnSource reports them.
    enum Source {
        GuitarSource = 0,
        MidiInputSource = 1,
        PianoSource = 2,
        SolfegeSource = 3,
        MicrophoneSource = 4,
        NoSource = 5
    };

    explicit TMidiHub(QObject *parent = nullptr);

    // Device state: each setter records the wish and opens, closes, starts
    // or stops the device only while the hub is active.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    void setMidiOutputOpen(bool open);
    // Opens without waiting; the player's outputOpenEnded tells the result,
    // and midiOutputError stays empty until then.
    void openMidiOutputInBackground();
    void setMidiInputOpen(bool open);
    void setMidiInputListening(bool listening);
    void setWaveInputOpen(bool open);
    void setWaveInputListening(bool listening);
    // Stops and closes the microphone and the MIDI input; the output stays.
    void stopInputs();

    // Attachments; null detaches, the same object again does nothing.
    void setMidiPlay(TMidiPlay *player);
    void setMidiInput(TMidiInput *input);
    // Makes the analyser and the recorder, children of the hub, the first
    // time an input is attached.
    void setWaveInput(TWaveInput *input);
    // False when the widget's note signal could not be connected; the hub
    // then holds no widget of that kind.
    bool setPianoWidget(TSpelledInstrument *piano);
    bool setGuitarWidget(TSpelledInstrument *guitar);
    bool setSolfegeWidget(TNoteInstrument *solfege);

    TMidiPlay *midiPlay() const { return m_midiPlay; }
    TMidiInput *midiInput() const { return m_midiInput; }
    TWaveInput *waveInput() const { return m_waveInput; }
    TWaveAnalyser *analyser() const { return m_analyser; }
    TWaveRecorder *recorder() const { return m_recorder; }

    void setMidiThrough(bool on) { midiThrough = on; }
    void setEchoMidiInputOnly(bool on) { echoMidiInputOnly = on; }
    void setRecordWhileListening(bool on) { recordWhileListening = on; }
    void setTempo(int value) { tempo = value; }
    void setTimeSig(int value) { timeSig = value; }

    // The microphone's input level in percent; 0 without an input.
    void setWaveInputLevel(float percent);
    float waveInputLevel() const;
    bool isWaveInputRecording() const;
    // 0 pitch recognition, 1 clap recognition.
    void setAnalyserMode(int mode);

    // The notes the answer should hold, which decide the spelling of notes
    // that arrive as MIDI numbers; makes the first one current.
    void setExpectedNotes(const QList<TMidiPlayNote> &notes, bool sharps);
    // Outside the list the analyser expects nothing.
    void setExpectedNoteIndex(int index);
    void setPitchRange(const TPitch &low, const TPitch &high);

    const QMap<int, TNoteName> &spellingMap() const { return m_spellingMap; }
    // The keys held down on the MIDI input, in the order they went down.
    const QList<TPianoKey> &heldMidiInputKeys() const { return m_heldMidiInputKeys; }
    bool useSharps() const { return m_useSharps; }

    bool midiInputOpen() const { return m_midiInputOpen; }
    bool midiInputListening() const { return m_midiInputListening; }
    bool midiOutputOpen() const { return m_midiOutputOpen; }
    bool waveInputOpen() const { return m_waveInputOpen; }
    bool waveInputListening() const { return m_waveInputListening; }

    bool stopPlaybackOnInput = false;
    bool midiThrough = false;
    bool echoMidiInputOnly = false;
    bool recordWhileListening = true;
    int timeSig = TTimeSigClass::ts44;
    int tempo = 90;

    int lastNoteOnSource = GuitarSource;
    int lastNoteOffSource = NoSource;

    bool acceptGuitar = true;
    bool mirrorOnGuitar = true;
    bool acceptMidiInput = true;
    bool echoToMidiOutput = true;
    bool acceptPiano = true;
    bool mirrorOnPiano = true;
    bool acceptSolfege = true;
    bool mirrorOnSolfege = true;
    bool acceptMicrophone = true;
    // Off while a delayed stop of listening waits.
    bool microphoneGate = true;

    // The text of the last open or start of each device; empty on success.
    QString midiInputOpenError;
    QString midiInputStartError;
    QString midiOutputError;
    QString waveInputOpenError;
    QString waveInputStartError;

signals:
    void noteOff(TNoteName name, int octave, uint msec);
    void noteOn(TNoteName name, int octave, uint msec);
    void waveSoundDetected(int msec, float level, float peak);
    void wavePitchDetected(int msec, int midiNumber, float frequency, float level);
    void waveInputVolumeLevelChanged(float percent);
    void waveInputRecordingHasStopped();

private slots:
    // A recording that the device ended keeps its error as the start error.
    void waveInputFailed(const QString &message);
    void clapEvent(int msec, float level);
    void midiInputShort(uint message, uint msec);
    void waveInputNoteChanged(int midiNumber, bool on);
    void waveInVolumeChangedEvent(float level);

private:
    // A note played on one of the on-screen instruments.
    void instrumentNote(int source, TNoteName name, int octave, bool on);
    void dispatchNoteEvent(TNoteName name, int octave, bool on, bool echoAllowed, uint msec,
                           int source);
    void trackHeldMidiInputKey(int midi, bool on);
    void mirrorNote(TNoteInstrument *instrument, const TPitch &pitch, bool on);
    bool takesMicrophoneInput() const;
    void applyMidiInputListening();
    void applyWaveInputListening();
    void startListening();
    // Moves the connection of an instrument's note signal to the new one.
    bool reconnectInstrument(QPointer<QObject> &held, QMetaObject::Connection &connection,
                             TNoteInstrument *instrument, int source);
    void makeAnalyserAndRecorder();

    TSpelledInstrument *piano() const;
    TSpelledInstrument *guitar() const;
    TNoteInstrument *solfege() const;

    bool m_useSharps = true;
    QMap<int, TNoteName> m_spellingMap;
    QList<TMidiPlayNote> m_expectedNotes;
    QList<TPianoKey> m_heldMidiInputKeys;
    bool m_expectedSharps = true;
    bool m_midiInputOpen = false;
    bool m_midiInputListening = false;
    bool m_midiOutputOpen = false;
    bool m_waveInputOpen = false;
    bool m_waveInputListening = false;
    bool m_active = true;

    QPointer<QObject> m_guitar;
    QMetaObject::Connection m_guitarNotes;
    QPointer<TMidiPlay> m_midiPlay;
    QPointer<TMidiInput> m_midiInput;
    QPointer<QObject> m_piano;
    QMetaObject::Connection m_pianoNotes;
    QPointer<TWaveAnalyser> m_analyser;
    QPointer<QObject> m_solfege;
    QMetaObject::Connection m_solfegeNotes;
    QPointer<TWaveInput> m_waveInput;
    QPointer<TWaveRecorder> m_recorder;
};

#endif // SOUND_MIDIHUB_H
