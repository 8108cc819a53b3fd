#include "sound/midihub.h"

#include "sound/audio/volumecontrol.h"
#include "sound/audio/waveanalyser.h"
#include "sound/audio/waveinput.h"
#include "sound/audio/waverecorder.h"
#include "sound/midi/midiinput.h"
#include "sound/midi/midiplay.h"
#include "sound/spelledinstrument.h"
#include "theory/midifile/midimessage.h"
#include "theory/notes/noteoperations.h"

namespace {

constexpr int kEchoChannel = 1;
constexpr int kSoundingState = 1;
constexpr float kPercent = 100.0f;
constexpr int kClapOctave = 5;

constexpr int kKindMask = 0xF0;
constexpr int kNoteOnKind = 0x90;

} // namespace

TMidiHub::TMidiHub(QObject *parent)
    : QObject(parent)
{
}

// Taking notes from the sources

void TMidiHub::instrumentNote(int source, TNoteName name, int octave, bool on)
{
    const bool accepted = source == GuitarSource ? acceptGuitar
                          : source == PianoSource ? acceptPiano
                                                  : acceptSolfege;
    if (m_active && accepted)
        dispatchNoteEvent(name, octave, on, true, 0, source);
}

void TMidiHub::midiInputShort(uint message, uint msec)
{
    if (!m_active || !acceptMidiInput || !m_midiInputListening)
        return;
    uchar status = 0;
    uchar key = 0;
    uchar velocity = 0;
    splitMidiMessage(message, status, key, velocity);
    const bool off = isNoteOff(status, velocity);
    if (!off && (status & kKindMask) != kNoteOnKind)
        return;
    const TPitch pitch = TPitch::fromMidi(key, m_spellingMap, m_useSharps);
    trackHeldMidiInputKey(key, !off);
    dispatchNoteEvent(pitch.noteName, pitch.octave, !off, true, msec, MidiInputSource);
}

void TMidiHub::trackHeldMidiInputKey(int midi, bool on)
{
    for (int i = 0; i < m_heldMidiInputKeys.size(); ++i) {
        if (m_heldMidiInputKeys.at(i).midiNote == midi) {
            if (!on)
                m_heldMidiInputKeys.removeAt(i);
            return;
        }
    }
    if (!on)
        return;
    TPianoKey held;
    held.setMidiNote(midi, m_useSharps, m_spellingMap);
    if (held.namesKey())
        m_heldMidiInputKeys.append(held);
}

bool TMidiHub::takesMicrophoneInput() const
{
    return m_active && acceptMicrophone && m_waveInputListening && microphoneGate;
}

void TMidiHub::waveInputNoteChanged(int midiNumber, bool on)
{
    if (!takesMicrophoneInput())
        return;
    const TPitch pitch = TPitch::fromMidi(midiNumber, m_spellingMap, m_useSharps);
    dispatchNoteEvent(pitch.noteName, pitch.octave, on, false, 0, MicrophoneSource);
}

void TMidiHub::clapEvent(int msec, float level)
{
    Q_UNUSED(level)
    if (takesMicrophoneInput())
        dispatchNoteEvent(TNoteNameClass::nnC, kClapOctave, true, false, uint(msec),
                          MicrophoneSource);
}

void TMidiHub::dispatchNoteEvent(TNoteName name, int octave, bool on, bool echoAllowed,
                                 uint msec, int source)
{
    const TPitch pitch(name, octave);
    // Without an attached player the MIDI output is off: nothing to stop
    // and nowhere to echo.
    if (m_midiPlay) {
        if (stopPlaybackOnInput)
            m_midiPlay->stop();
        if (echoAllowed && (source == MidiInputSource || !echoMidiInputOnly) && midiThrough
            && m_midiOutputOpen && echoToMidiOutput) {
            if (on)
                m_midiPlay->noteOn(kEchoChannel, pitch.midiNumber());
            else
                m_midiPlay->noteOff(kEchoChannel, pitch.midiNumber());
        }
    }
    if (source != PianoSource && mirrorOnPiano)
        mirrorNote(piano(), pitch, on);
    if (source != GuitarSource && mirrorOnGuitar)
        mirrorNote(guitar(), pitch, on);
    if (source != SolfegeSource && mirrorOnSolfege)
        mirrorNote(solfege(), pitch, on);
    if (on) {
        lastNoteOnSource = source;
        emit noteOn(name, octave, msec);
    } else {
        lastNoteOffSource = source;
        emit noteOff(name, octave, msec);
    }
}

void TMidiHub::mirrorNote(TNoteInstrument *instrument, const TPitch &pitch, bool on)
{
    if (!instrument)
        return;
    if (on)
        instrument->showNoteOn(pitch, kSoundingState);
    else
        instrument->showNoteOff(pitch);
}

// Device state

void TMidiHub::setMidiOutputOpen(bool open)
{
    if (!m_midiPlay)
        return;
    m_midiOutputOpen = open;
    midiOutputError = m_midiPlay->openOutput(m_active && open);
}

void TMidiHub::openMidiOutputInBackground()
{
    if (!m_midiPlay)
        return;
    m_midiOutputOpen = true;
    midiOutputError.clear();
    if (m_active)
        m_midiPlay->openOutputInBackground();
}

void TMidiHub::setMidiInputOpen(bool open)
{
    if (!m_midiInput)
        return;
    m_midiInputOpen = open;
    if (m_active && open) {
        midiInputOpenError = m_midiInput->open();
    } else {
        m_midiInput->close();
    }
    if (m_midiInputListening)
        applyMidiInputListening();
}

void TMidiHub::setMidiInputListening(bool listening)
{
    if (!m_midiInput)
        return;
    m_midiInputListening = listening;
    applyMidiInputListening();
}

void TMidiHub::applyMidiInputListening()
{
    if (m_active && m_midiInputOpen && midiInputOpenError.isEmpty() && m_midiInputListening) {
        midiInputStartError = m_midiInput->start();
    } else {
        m_midiInput->stop();
    }
}

void TMidiHub::setWaveInputOpen(bool open)
{
    if (!m_waveInput)
        return;
    m_waveInputOpen = open;
    if (m_active && open) {
        waveInputOpenError = m_waveInput->open();
    } else {
        m_waveInput->close();
    }
    if (m_waveInputListening)
        applyWaveInputListening();
}

void TMidiHub::setWaveInputListening(bool listening)
{
    if (!m_waveInput)
        return;
    m_waveInputListening = listening;
    applyWaveInputListening();
}

void TMidiHub::applyWaveInputListening()
{
    if (m_active && m_waveInputOpen && waveInputOpenError.isEmpty() && m_waveInputListening)
        startListening();
    else
        m_waveInput->stop();
}

void TMidiHub::startListening()
{
    if (m_recorder) {
        m_recorder->setRecordEnabled(recordWhileListening);
        m_recorder->clear();
    }
    waveInputStartError = m_waveInput->start();
}

void TMidiHub::setActive(bool active)
{
    m_active = active;
    if (active) {
        if (m_midiPlay) {
            midiOutputError = m_midiPlay->openOutput(m_midiOutputOpen);
        }
        setMidiInputOpen(m_midiInputOpen);
        setWaveInputOpen(m_waveInputOpen);
        return;
    }
    if (m_waveInputOpen && m_waveInput)
        m_waveInput->close();
    if (m_midiInputListening && m_midiInput)
        m_midiInput->stop();
    if (m_midiInputOpen && m_midiInput)
        m_midiInput->close();
    if (m_midiOutputOpen && m_midiPlay)
        m_midiPlay->openOutput(false);
    waveInputOpenError.clear();
    waveInputStartError.clear();
    midiInputOpenError.clear();
    midiInputStartError.clear();
    midiOutputError.clear();
}

void TMidiHub::stopInputs()
{
    if (m_waveInputListening) {
        m_waveInputListening = false;
        if (m_waveInput)
            m_waveInput->stop();
    }
    if (m_waveInputOpen)
        setWaveInputOpen(false);
    if (m_midiInputListening) {
        m_midiInputListening = false;
        if (m_midiInput)
            m_midiInput->stop();
    }
    if (m_midiInputOpen)
        setMidiInputOpen(false);
}

// Attachments

void TMidiHub::setMidiPlay(TMidiPlay *player)
{
    if (player == m_midiPlay)
        return;
    if (m_midiPlay)
        m_midiPlay->openOutput(false);
    m_midiPlay = player;
    if (player)
        midiOutputError = player->openOutput(m_midiOutputOpen);
}

void TMidiHub::setMidiInput(TMidiInput *input)
{
    if (input == m_midiInput)
        return;
    if (m_midiInput) {
        m_midiInput->close();
        disconnect(m_midiInput, &TMidiInput::msgShort, this, &TMidiHub::midiInputShort);
    }
    m_midiInput = input;
    if (input)
        connect(input, &TMidiInput::msgShort, this, &TMidiHub::midiInputShort);
}

void TMidiHub::setWaveInput(TWaveInput *input)
{
    if (input == m_waveInput)
        return;
    if (m_waveInput) {
        m_waveInput->close();
        if (m_analyser)
            m_analyser->attachInput(nullptr);
        if (m_recorder)
            m_recorder->detach();
        disconnect(m_waveInput, &TWaveInput::recordingStopped, this,
                   &TMidiHub::waveInputRecordingHasStopped);
        disconnect(m_waveInput, &TWaveInput::recordingFailed, this, &TMidiHub::waveInputFailed);
        if (m_waveInput->volumeControl)
            disconnect(m_waveInput->volumeControl, &TVolumeControl::volumeLevelChanged, this,
                       &TMidiHub::waveInVolumeChangedEvent);
    }
    m_waveInput = input;
    if (!input)
        return;
    makeAnalyserAndRecorder();
    m_analyser->attachInput(input);
    m_recorder->attach(input);
    connect(input, &TWaveInput::recordingStopped, this, &TMidiHub::waveInputRecordingHasStopped);
    connect(input, &TWaveInput::recordingFailed, this, &TMidiHub::waveInputFailed);
    if (input->volumeControl)
        connect(input->volumeControl, &TVolumeControl::volumeLevelChanged, this,
                &TMidiHub::waveInVolumeChangedEvent);
}

void TMidiHub::waveInputFailed(const QString &message)
{
    waveInputStartError = message;
}

void TMidiHub::makeAnalyserAndRecorder()
{
    if (!m_analyser) {
        m_analyser = new TWaveAnalyser(this);
        if (connect(m_analyser, &TWaveAnalyser::noteChanged, this, &TMidiHub::waveInputNoteChanged)
            && connect(m_analyser, &TWaveAnalyser::clapEvent, this, &TMidiHub::clapEvent)
            && connect(m_analyser, &TWaveAnalyser::soundDetected, this,
                       &TMidiHub::waveSoundDetected))
            connect(m_analyser, &TWaveAnalyser::pitchDetected, this, &TMidiHub::wavePitchDetected);
    }
    if (!m_recorder)
        m_recorder = new TWaveRecorder(this);
}

bool TMidiHub::reconnectInstrument(QPointer<QObject> &held, QMetaObject::Connection &connection,
                                   TNoteInstrument *instrument, int source)
{
    QObject *object = instrument ? instrument->instrumentObject() : nullptr;
    if (object == held && bool(connection) == bool(object))
        return true;
    disconnect(connection);
    connection = {};
    held = nullptr;
    if (!object)
        return true;
    connection = instrument->connectNotes(this, [this, source](TNoteName name, int octave,
                                                               bool on) {
        instrumentNote(source, name, octave, on);
    });
    if (!connection)
        return false;
    held = object;
    return true;
}

bool TMidiHub::setPianoWidget(TSpelledInstrument *piano)
{
    if (piano) {
        piano->setNoteLabels(m_spellingMap);
        piano->setTreatAsSharp(m_useSharps);
    }
    return reconnectInstrument(m_piano, m_pianoNotes, piano, PianoSource);
}

bool TMidiHub::setGuitarWidget(TSpelledInstrument *guitar)
{
    if (guitar) {
        guitar->setNoteLabels(m_spellingMap);
        guitar->setTreatAsSharp(m_useSharps);
    }
    return reconnectInstrument(m_guitar, m_guitarNotes, guitar, GuitarSource);
}

bool TMidiHub::setSolfegeWidget(TNoteInstrument *solfege)
{
    return reconnectInstrument(m_solfege, m_solfegeNotes, solfege, SolfegeSource);
}

TSpelledInstrument *TMidiHub::piano() const
{
    return dynamic_cast<TSpelledInstrument *>(m_piano.data());
}

TSpelledInstrument *TMidiHub::guitar() const
{
    return dynamic_cast<TSpelledInstrument *>(m_guitar.data());
}

TNoteInstrument *TMidiHub::solfege() const
{
    return dynamic_cast<TNoteInstrument *>(m_solfege.data());
}

// The microphone

void TMidiHub::setWaveInputLevel(float percent)
{
    if (m_waveInput && m_waveInput->volumeControl)
        m_waveInput->volumeControl->setVolume(percent / kPercent);
}

float TMidiHub::waveInputLevel() const
{
    if (!m_waveInput || !m_waveInput->volumeControl)
        return 0.0f;
    return m_waveInput->volumeControl->volume() * kPercent;
}

bool TMidiHub::isWaveInputRecording() const
{
    return m_waveInput && m_waveInput->isRecording;
}

void TMidiHub::setAnalyserMode(int mode)
{
    if (m_analyser)
        m_analyser->setMode(mode + 1);
}

void TMidiHub::waveInVolumeChangedEvent(float level)
{
    emit waveInputVolumeLevelChanged(level * kPercent);
}

// Expected notes

void TMidiHub::setExpectedNotes(const QList<TMidiPlayNote> &notes, bool sharps)
{
    clearPitchClassSpelling(m_spellingMap);
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            addPitchClassSpelling(m_spellingMap, note.noteName);
    }
    if (TSpelledInstrument *instrument = guitar())
        instrument->setNoteLabels(m_spellingMap);
    if (TSpelledInstrument *instrument = piano())
        instrument->setNoteLabels(m_spellingMap);
    if (&notes != &m_expectedNotes)
        m_expectedNotes = notes;
    m_expectedSharps = noteListSpelling(m_expectedNotes, sharps);
    setExpectedNoteIndex(0);
}

void TMidiHub::setExpectedNoteIndex(int index)
{
    bool sharps = m_expectedSharps;
    int midiNumber = 0;
    int lengthMs = 0;
    if (index >= 0 && index < m_expectedNotes.size()) {
        const TMidiPlayNote &note = m_expectedNotes.at(index);
        sharps = note.prefersSharps(m_expectedSharps);
        midiNumber = note.isPitched() ? note.pitch().midiNumber() : 0;
        // The player's conversion takes a tempo of 0 as its default.
        lengthMs = int(ticksToMs(note.ticks(), tempo, timeSig));
    }
    m_useSharps = sharps;
    if (TSpelledInstrument *instrument = guitar())
        instrument->setTreatAsSharp(sharps);
    if (TSpelledInstrument *instrument = piano())
        instrument->setTreatAsSharp(sharps);
    if (m_analyser)
        m_analyser->setExpectedNote(midiNumber, lengthMs);
}

void TMidiHub::setPitchRange(const TPitch &low, const TPitch &high)
{
    if (m_analyser)
        m_analyser->setNoteRange(low.midiNumber(), high.midiNumber());
}
