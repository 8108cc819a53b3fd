#ifndef SOUND_MIDI_MIDIPLAY_H
#define SOUND_MIDI_MIDIPLAY_H

#include "sound/midi/priorityinheritingmutex.h"
#include "sound/midi/timercallback.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/timesig.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <mutex>

class QIODevice;
class QWidget;
class THiResTimer;
class TMidiOutput;
class TMidiPlayNote;
class TMidiSource;
class TTaskResult;

// The MIDI player: plays note lists, music strings, MIDI files and a
// looping metronome bar on the selected MIDI output, and sends single
// messages directly. What it plays becomes one event list, which its timer
// thread walks, sending each event when its tick falls due (1024 ticks to a
// whole note, at the tempo in counted beats of the metre).
//
// The timer's calls and the operations of the GUI thread share the event
// list and the timing values under one lock; the signals are emitted after
// the lock is released, so their receivers may call the player again. The
// lock inherits priority: while the real-time timer thread waits for it,
// the GUI thread that holds it runs at the timer's priority.
// MidiCallback and NotationCallback come from the timer thread.
class TMidiPlay : public QObject, public TTimerCallback
{
    Q_OBJECT

public:
    explicit TMidiPlay(QObject *parent = nullptr);
    ~TMidiPlay() override;

    // Loading and playing; each returns at once.
    // Ignored while playing.
    void playNotes(const QList<TMidiPlayNote> &notes);
    void playNote(const TMidiPlayNote &note);
    void playMusicString(const QString &text);
    // One bar of clicks in the metre, repeated until stopped.
    void playMetronome(int accentNote, int beatNote);
    // fileTempo takes tempo and metre from the file; otherwise its tempo
    // events are passed over. Track 10 (the clicks) plays only when asked.
    void playSmf(const TSMF &smf, bool fileTempo, bool withTrack10, int startEventIndex);
    // A file that cannot be read plays as an empty list.
    void playSmfFile(const QString &path, bool fileTempo, int flags);
    void playSmfResource(const QString &name, bool fileTempo, int flags);
    void playSmfDevice(QIODevice *device, bool fileTempo, int flags);
    // From the source's start event, after re-sending the programs,
    // controllers and tempo before it.
    bool playMidiSource(TMidiSource *source, TTaskResult &result, bool fileTempo);
    // The files one after the other, a MidiCallback at the start and at the
    // end of each.
    void playMultipleSmf(const QList<TSMF *> &files, bool fileTempo, bool withTrack10);

    // Resets the output.
    void stop();
    // Ends the metronome and silences only the sounding notes.
    void stopNotes();
    void pause();
    void resume();
    // Processes GUI events until playback has ended; the widget is disabled
    // meanwhile.
    void waitUntilFinished();
    void waitUntilFinished(QWidget *widget);
    bool isPlaying() const;
    bool isPaused() const;

    // Tempo and metre
    int tempo() const;
    int timeSig() const;
    QString grouping() const;
    // 0 stands for 90; any other value is clamped to 20..360. The beat
    // grouping goes back to the standard one.
    void setTempo(int bpm);
    void setTempoTimeSig(int tempo, int timeSig, const QString &grouping);
    // While set, the tempo events of what plays are passed over, so the
    // tempo in force holds; each play of a file sets it anew.
    void setIgnoreFileTempo(bool ignore);
    bool ignoreFileTempo() const;
    // At the tempo in force.
    int msToTicks(int ms) const;
    int ticksToMs(int ticks) const;
    // The ticks played, less the output's latency; 0 before playback runs.
    int playPositionTicks(int latencyMs) const;

    // The beat unit that the metre counts: its duration code and dots (a
    // dotted crotchet in 6/8, a crotchet in 4/4).
    static void countedBeat(int timeSig, int &duration, int &dots);

    // Device and direct messages
    // An index of the MIDI system's outputs; the current output is stopped
    // and closed.
    void selectOutput(int index);
    TMidiOutput *output() const;
    // Opening starts the timer thread and answers the output's error text;
    // closing pauses playback.
    QString openOutput(bool open);
    // Opens the output without waiting for it; outputOpenEnded tells the
    // result. What is played meanwhile starts once the output is open.
    void openOutputInBackground();
    // Readies the player for a file: starts the timer thread when it is
    // missing and, withOutput, opens the output; the output's error text.
    QString prepare(bool withOutput);
    void setOutputVolume(int volume);
    int outputVolume() const;
    // The General MIDI program (1-128) of the note lists played later.
    void setInstrument(int program);
    int instrument() const;
    // Raises note-on velocities toward 127 by this percentage (1-100).
    void setVelocityBoost(int percent);
    int velocityBoost() const;
    void sendMessage(quint32 message);
    void noteOn(int channel, int note);
    void noteOff(int channel, int note);
    void sendPitchBend(int channel, int value);
    void sendProgramChange(int channel, int program);
    // Every channel but percussion.
    void setProgramAllChannels(int program);
    void allNotesOff();

    // Listeners
    // Connects MidiCallback(int) queued to the receiver's slot; by name, so
    // that a form's private slot of its own signature serves and the same
    // name disconnects it again (false when the receiver lacks it).
    bool connectMidiCallback(QObject *receiver, const char *slot);
    bool disconnectMidiCallback(QObject *receiver, const char *slot);
    // Connects NotationCallback(int) to the view's PlayPositionChanged(int)
    // when the view is an IPlayPositionReceiver; every stop detaches it.
    void setNotation(QObject *view);
    void detachNotation();

    // Report the position on every timer call (for play controls).
    std::atomic<bool> followPosition{false};

    // The ticks before the music (count-in or pickup), left out of the
    // reported positions.
    int countInTicks() const;

    int timerCallback() override;
    // The due time of the next event, to the nanosecond, that the last
    // timer call found.
    Clock::time_point nextCallTime(Clock::time_point callStart, int waitMs) override;

signals:
    void MidiPlayStarted();
    void MidiPlayStopped(bool aborted);
    void MidiCallback(int ticks);
    void NotationCallback(int ticks);
    void TempoChanged(int tempo, int duration, int dotCount);
    // Empty on success, else the output's error text.
    void outputOpenEnded(const QString &error);

private:
    using Effect = std::function<void()>;
    using Locker = std::lock_guard<TPriorityInheritingMutex>;

    // Runs the change under the lock, then the signals and boxes it left.
    template<typename Change>
    void underLock(Change change);
    void later(Effect effect);

    bool isPlayingLocked() const;
    void playNotesLocked(const QList<TMidiPlayNote> &notes);
    void playSmfLocked(const TSMF &smf, bool fileTempo, bool withTrack10, int startEventIndex);
    void startPlayback(int startEventIndex);
    void outputOpened(const QString &error);
    void stopPlayback(bool aborted);
    void pauseLocked();
    void detachNotationLocked();
    void applyTempo(int bpm);
    void deriveTempo();
    void setTimerRunning(bool running);
    int currentTick() const;
    double elapsedMsFine() const;
    int dispatchEvents(int tick);
    void chaseEvents();
    void sendEvent(const TSMFEvent &event);
    void sendMessageLocked(quint32 message);
    void stopTimerThread();
    void createTimerLocked();

    mutable TPriorityInheritingMutex m_lock;
    QVector<Effect> m_effects;

    THiResTimer *m_timer = nullptr;
    QPointer<TMidiOutput> m_output;
    QPointer<QObject> m_notation;
    TSMF m_events;
    int m_program = 1;
    int m_countInTicks = 0;
    bool m_paused = false;
    // Playback asked for while the output was not open.
    bool m_startWhenOpen = false;
    int m_tempo = 90;
    int m_timeSig = TTimeSigClass::ts44;
    QString m_grouping = QStringLiteral("S");
    int m_velocityBoost = 0;
    int m_outputVolume = 100;
    double m_msPerBeat = 60000.0 / 90;
    int m_ticksPerBeat = Music::PlayTicksPerQuarter;
    int m_loopCount = 0;
    int m_loopTicks = 0;
    bool m_looping = false;
    int m_currentTempo = 90;
    bool m_ignoreFileTempo = false;
    int m_baseTick = 0;
    int m_nextEvent = 0;
    int m_chaseIndex = -1;
    // Written and read by the timer thread alone.
    Clock::time_point m_nextDue;
    bool m_nextDueKnown = false;
};

// Milliseconds and ticks at a tempo (0 stands for 90) in a metre.
double msToTicks(int ms, int tempo, int timeSig);
double ticksToMs(int ticks, int tempo, int timeSig);

#endif // SOUND_MIDI_MIDIPLAY_H
