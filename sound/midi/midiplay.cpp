/*
 * Turns whatever is to be played into one event list and sends it to a MIDI output in time. A play
 * call fills m_events under the lock and startPlayback sets the position, the tempo and the timer
 * going; from then on each timerCallback converts elapsed time to a tick and dispatchEvents sends
 * everything due up to it. Position is a base tick plus the ticks of the stopwatch time since, so
 * a pause or tempo change has to store a new base tick. Signals and message boxes are queued with
 * later and run by underLock once the lock is free. Functions ending in Locked, and the other
 * private helpers that touch playback state, expect the lock to be held already.
 */
#include "sound/midi/midiplay.h"

#include "core/messageroutines.h"
#include "sound/midi/hirestimer.h"
#include "sound/midi/midioutput.h"
#include "sound/midi/midisource.h"
#include "sound/midi/midisystem.h"
#include "sound/midi/playpositionreceiver.h"
#include "theory/midifile/midimessage.h"
#include "theory/midifile/smfevent.h"
#include "theory/notes/midiplaynote.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/timesigdata.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <cmath>

namespace {

constexpr int kDefaultTempo = 90;
constexpr int kLowestTempo = 20;
constexpr int kHighestTempo = 360;
// The longest answer to the timer, so that stops, tempo changes and
// position reports take effect within a tenth of a second.
constexpr int kLongestWaitMs = 100;
// How often waitUntilFinished looks whether playback has ended.
constexpr int kFinishPollMs = 10;
constexpr int kMelodyTrack = 1;
constexpr int kClickTrack = 10;
constexpr int kCountInTrack = 11;
constexpr int kDirectVelocity = 80;
constexpr int kHighestVelocity = 127;
constexpr int kChannelCount = 16;
constexpr double kNsPerMs = 1e6;

// Examples: 0 gives 90, 10 and any negative value give 20, 400 gives 360.
int boundTempo(int bpm)
{
    return bpm == 0 ? kDefaultTempo : qBound(kLowestTempo, bpm, kHighestTempo);
}

int countedBeatTicks(int timeSig)
{
    return TTimeSigData::timeSigItem(timeSig).pulseTicks;
}

// Clicks and count-in notes are sounded like others but do not move the cursor in a notation view.
bool movesNotation(const TSMFEvent &event)
{
    return event.track != kClickTrack && event.track != kCountInTrack;
}

} // namespace

// There is no timer yet: createTimerLocked makes it when an output is opened or prepare is called.
// Until then m_timer is null, which is why its uses here test it first.
TMidiPlay::TMidiPlay(QObject *parent) : QObject(parent)
{
    m_ticksPerBeat = countedBeatTicks(m_timeSig);
    selectOutput(0);
    setTempo(kDefaultTempo);
    // No timer thread outlives the application object.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this,
                &TMidiPlay::stopTimerThread);
    }
}

TMidiPlay::~TMidiPlay()
{
    // The timer thread calls back into this object and sends to the output, so it has to end
    // before the output is closed and the members go.
    stopTimerThread();
    if (m_output) {
        m_output->reset();
        m_output->close();
    }
}

// Code inside a change must call the locked helpers, not the public functions, which would take
// m_lock a second time. The queued effects are swapped out while the lock is still held, so each
// runs once, in the order it was queued, on the thread that made the change.
template<typename Change>
void TMidiPlay::underLock(Change change)
{
    QVector<Effect> effects;
    {
        const Locker locker(m_lock);
        change();
        effects.swap(m_effects);
    }
    for (const Effect &effect : qAsConst(effects))
        effect();
}

// Call with the lock held, since both threads append to m_effects. The effect runs after the lock
// is released, when members may have changed again, so values it reports should be captured by
// copy, as applyTempo does with the tempo.
void TMidiPlay::later(Effect effect)
{
    m_effects.append(std::move(effect));
}

void TMidiPlay::stopTimerThread()
{
    // Not under the lock: the timer's last call may be waiting for it.
    if (m_timer)
        m_timer->stop();
}

// Loading and playing

void TMidiPlay::playNotes(const QList<TMidiPlayNote> &notes)
{
    underLock([&] { playNotesLocked(notes); });
}

// A paused list, or one waiting for its output to open, still counts as playing here, so new notes
// are ignored until it is stopped.
void TMidiPlay::playNotesLocked(const QList<TMidiPlayNote> &notes)
{
    if (isPlayingLocked())
        return;
    setTimerRunning(false);
    m_events.clearEvents();
    // The instrument becomes an event of the list ahead of the notes, so a later setInstrument
    // does not alter a list already loaded.
    m_events.addProgramChange(0, kMelodyTrack, 1, m_program);
    m_events.addNotes(notes, 0, kMelodyTrack, 0);
    m_countInTicks = 0;
    startPlayback(0);
}

void TMidiPlay::playNote(const TMidiPlayNote &note)
{
    playNotes({note});
}

void TMidiPlay::playMusicString(const QString &text)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, true);
    playNotes(notes);
}

void TMidiPlay::playMetronome(int accentNote, int beatNote)
{
    underLock([&] {
        if (isPlayingLocked())
            return;
        // Set before the notes are loaded, while m_loopTicks stays 0 until the bar's last event is
        // known. No timer call can see this half-set state, because the lock is held to the end of
        // the change.
        m_looping = true;
        m_loopCount = 0;
        m_loopTicks = 0;
        playNotesLocked(metronomeBarNotes(m_timeSig, 1, accentNote, beatNote));
        const int count = m_events.eventCount();
        // The tick of the last event is the length of the bar: if it stands at 1024, each repeat
        // lies 1024 ticks after the one before.
        m_loopTicks = count > 0 ? m_events.event(count - 1).tick : 0;
    });
}

void TMidiPlay::playSmf(const TSMF &smf, bool fileTempo, bool withTrack10, int startEventIndex)
{
    underLock([&] { playSmfLocked(smf, fileTempo, withTrack10, startEventIndex); });
}

void TMidiPlay::playSmfLocked(const TSMF &smf, bool fileTempo, bool withTrack10,
                              int startEventIndex)
{
    // Unlike playNotesLocked, this replaces a list that is still playing. The timer is halted
    // first because applyTempo restarts a timer it finds running while the old list is loaded.
    setTimerRunning(false);
    // A file without a metre plays in the current metre and tempo.
    if (fileTempo && smf.timeSig() != TTimeSigClass::tsNone) {
        m_timeSig = smf.timeSig();
        m_grouping = QStringLiteral("S");
        applyTempo(smf.tempo());
    }
    m_ignoreFileTempo = !fileTempo;
    m_events.clearEvents();
    m_events.mergeEvents(smf, 0, withTrack10);
    m_countInTicks = smf.musicStartTick();
    startPlayback(startEventIndex);
}

void TMidiPlay::playSmfFile(const QString &path, bool fileTempo, int flags)
{
    // This object ends with the call, while playback goes on: the timer thread reads only
    // m_events.
    TSMF smf;
    smf.loadFile(path, flags);
    playSmf(smf, fileTempo, true, 0);
}

void TMidiPlay::playSmfResource(const QString &name, bool fileTempo, int flags)
{
    TSMF smf;
    smf.readResource(name, flags);
    playSmf(smf, fileTempo, true, 0);
}

void TMidiPlay::playSmfDevice(QIODevice *device, bool fileTempo, int flags)
{
    TSMF smf;
    smf.read(device, flags);
    playSmf(smf, fileTempo, true, 0);
}

// Answers true whatever happens and leaves result untouched; a missing output is reported by the
// warning box of startPlayback instead.
bool TMidiPlay::playMidiSource(TMidiSource *source, TTaskResult &result, bool fileTempo)
{
    Q_UNUSED(result)
    playSmf(source->smf, fileTempo, true, source->startEventIndex);
    return true;
}

void TMidiPlay::playMultipleSmf(const QList<TSMF *> &files, bool fileTempo, bool withTrack10)
{
    underLock([&] {
        setTimerRunning(false);
        m_events.clearEvents();
        if (fileTempo && !files.isEmpty()) {
            const TSMF &first = *files.first();
            if (first.timeSig() != TTimeSigClass::tsNone) {
                m_timeSig = first.timeSig();
                m_grouping = QStringLiteral("S");
                applyTempo(first.tempo());
            }
            m_countInTicks = first.musicStartTick();
        }
        m_ignoreFileTempo = !fileTempo;
        // One callback at tick 0 and one at each file's end suffice, as the end of one file is the
        // start of the next: with ends at 2048 and 5120 the callbacks stand at 0, 2048 and 5120.
        m_events.addCallback(0, kMelodyTrack);
        int end = 0;
        for (const TSMF *file : files) {
            // The returned end tick is the offset at which the next file is merged, so the files
            // join without overlapping.
            end = m_events.mergeEvents(*file, end, withTrack10);
            m_events.addCallback(end, kMelodyTrack);
        }
        startPlayback(0);
    });
}

// Expects m_events to be filled and the timer halted. Ends in one of three ways: a warning when no
// output is selected, a start put off until outputOpened, or a running timer and MidiPlayStarted.
void TMidiPlay::startPlayback(int startEventIndex)
{
    if (!m_output) {
        later([] {
            IMessageRoutines::showWarning(nullptr, tr("MIDI Player"),
                                          tr("A MIDI device has not been selected."));
        });
        return;
    }
    m_nextEvent = startEventIndex;
    // A start in the middle first needs the programs and controllers set by the earlier events; 0
    // makes the timer thread chase them from the beginning, and -1 means there is nothing to
    // chase.
    m_chaseIndex = startEventIndex > 0 ? 0 : -1;
    // A stopped stopwatch marks playback that has not begun. timerCallback starts it, so the delay
    // between the play call and the timer's first call does not count as played time. The cast
    // names the stopwatch part, as stop on the timer itself is what stopTimerThread uses.
    if (m_timer)
        static_cast<TMillisecondStopwatch *>(m_timer)->stop();
    // Starting at an event of tick 512 makes 512 the base, so that event is due at once instead of
    // after the time of the music before it.
    m_baseTick = startEventIndex > 0 && startEventIndex < m_events.eventCount()
                     ? m_events.event(startEventIndex).tick
                     : 0;
    deriveTempo();
    m_startWhenOpen = !m_output->isOpen;
    if (m_startWhenOpen)
        return;
    setTimerRunning(true);
    later([this] { emit MidiPlayStarted(); });
}

// Stopping and pausing

void TMidiPlay::stop()
{
    underLock([this] { stopPlayback(true); });
}

void TMidiPlay::stopNotes()
{
    underLock([this] {
        m_looping = false;
        stopPlayback(false);
    });
}

// Also the normal end of a list, reached from dispatchEvents on the timer thread. Emptying the
// list is what makes isPlaying false, and resume has nothing to go on with afterwards.
// MidiPlayStopped is emitted even when nothing was playing.
void TMidiPlay::stopPlayback(bool aborted)
{
    setTimerRunning(false);
    m_startWhenOpen = false;
    if (m_output) {
        if (aborted)
            m_output->reset();
        else
            m_output->silenceSoundingNotes();
    }
    // Every stop drops the notation view, so a caller has to set it again for the next playback.
    detachNotationLocked();
    m_events.clearEvents();
    m_nextEvent = 0;
    m_looping = false;
    m_paused = false;
    m_chaseIndex = -1;
    later([this, aborted] { emit MidiPlayStopped(aborted); });
}

void TMidiPlay::pause()
{
    underLock([this] { pauseLocked(); });
}

// Keeps the event list and m_nextEvent, so isPlaying stays true during a pause.
void TMidiPlay::pauseLocked()
{
    setTimerRunning(false);
    m_paused = true;
    // A second pause, or one before the first timer call, keeps the
    // position already stored.
    if (m_timer && !m_timer->isStopped()) {
        // The position has to be taken before the stopwatch is stopped. Example: with base 0 at
        // 120 beats a minute in 4/4, a pause after 1000 ms stores 512 ticks, and playback
        // continues from there.
        m_baseTick = currentTick();
        static_cast<TMillisecondStopwatch *>(m_timer)->stop();
    }
}

void TMidiPlay::resume()
{
    underLock([this] {
        if (m_events.eventCount() == 0)
            return;
        m_paused = false;
        // The output may have been closed and opened again during the pause, so the events before
        // the current one are chased to restore its programs and controllers.
        m_chaseIndex = 0;
        setTimerRunning(true);
    });
}

// A paused player counts as playing, so the wait lasts until it is resumed and ends, or is
// stopped. The nested loop handles other events meanwhile, so the caller's state may have changed
// when this returns.
void TMidiPlay::waitUntilFinished()
{
    if (!isPlaying())
        return;
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (!isPlaying())
            loop.quit();
    });
    poll.start(kFinishPollMs);
    loop.exec();
}

void TMidiPlay::waitUntilFinished(QWidget *widget)
{
    if (widget)
        widget->setEnabled(false);
    waitUntilFinished();
    if (widget)
        widget->setEnabled(true);
}

bool TMidiPlay::isPlaying() const
{
    const Locker locker(m_lock);
    return isPlayingLocked();
}

// False for an empty list, where m_nextEvent is 0 and the count is 0 too.
bool TMidiPlay::isPlayingLocked() const
{
    return m_nextEvent >= 0 && m_nextEvent < m_events.eventCount();
}

bool TMidiPlay::isPaused() const
{
    const Locker locker(m_lock);
    return m_paused;
}

// Tempo and metre

int TMidiPlay::tempo() const
{
    const Locker locker(m_lock);
    return m_tempo;
}

int TMidiPlay::timeSig() const
{
    const Locker locker(m_lock);
    return m_timeSig;
}

void TMidiPlay::setIgnoreFileTempo(bool ignore)
{
    const Locker locker(m_lock);
    m_ignoreFileTempo = ignore;
}

bool TMidiPlay::ignoreFileTempo() const
{
    const Locker locker(m_lock);
    return m_ignoreFileTempo;
}

QString TMidiPlay::grouping() const
{
    const Locker locker(m_lock);
    return m_grouping;
}

void TMidiPlay::setTempo(int bpm)
{
    underLock([this, bpm] {
        m_grouping = QStringLiteral("S");
        applyTempo(bpm);
    });
}

void TMidiPlay::setTempoTimeSig(int tempo, int timeSig, const QString &grouping)
{
    underLock([&] {
        m_timeSig = timeSig;
        m_grouping = grouping;
        applyTempo(tempo);
    });
}

void TMidiPlay::countedBeat(int timeSig, int &duration, int &dots)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    duration = item.pulseDuration;
    dots = item.compoundPulse ? 1 : 0;
}

// The new tempo takes effect at the next timer call. Only a timer that was
// running runs again: a paused or waiting player stays so.
void TMidiPlay::applyTempo(int bpm)
{
    // m_currentTempo is left alone here; the difference between the two tells timerCallback to
    // rebase the position before it uses the new tempo.
    m_tempo = boundTempo(bpm);
    const bool wasRunning = m_timer && m_timer->isRunning();
    setTimerRunning(false);
    int duration = 0;
    int dots = 0;
    countedBeat(m_timeSig, duration, dots);
    later([this, tempo = m_tempo, duration, dots] { emit TempoChanged(tempo, duration, dots); });
    if (wasRunning && isPlayingLocked())
        setTimerRunning(true);
}

// Puts m_tempo into force: 120 beats a minute gives 500 ms a beat. Once the stopwatch runs,
// m_baseTick has to be stored first, or time already played would be counted at the new tempo.
void TMidiPlay::deriveTempo()
{
    if (m_tempo == 0)
        m_tempo = kDefaultTempo;
    m_currentTempo = m_tempo;
    m_msPerBeat = 60000.0 / m_tempo;
    m_ticksPerBeat = countedBeatTicks(m_timeSig);
}

void TMidiPlay::setTimerRunning(bool running)
{
    if (m_timer)
        m_timer->setRunning(running);
}

// Cuts off fractions, as does ticksToMs, so converting there and back can lose a little. At 120 in
// 4/4, 1000 ms gives 512 ticks.
int TMidiPlay::msToTicks(int ms) const
{
    const Locker locker(m_lock);
    return m_msPerBeat <= 0 ? 0 : int(m_ticksPerBeat * ms / m_msPerBeat);
}

int TMidiPlay::ticksToMs(int ticks) const
{
    const Locker locker(m_lock);
    return m_ticksPerBeat <= 0 ? 0 : int(ticks * m_msPerBeat / m_ticksPerBeat);
}

// A paused player answers 0, since its stopwatch is stopped. Just after a start the latency
// exceeds the elapsed time, so the result can lie below the start tick and even be negative.
int TMidiPlay::playPositionTicks(int latencyMs) const
{
    const Locker locker(m_lock);
    if (!m_timer || m_timer->isStopped() || m_msPerBeat <= 0)
        return 0;
    return int(m_ticksPerBeat * (m_timer->elapsedMs() - latencyMs) / m_msPerBeat) + m_baseTick;
}

// Needs a timer once m_msPerBeat is positive. The fraction is cut off, so a tick is reached only
// when its full time has passed and no event is sent early.
int TMidiPlay::currentTick() const
{
    if (m_msPerBeat <= 0)
        return m_baseTick;
    return int(m_ticksPerBeat * elapsedMsFine() / m_msPerBeat) + m_baseTick;
}

double TMidiPlay::elapsedMsFine() const
{
    return double(m_timer->elapsedNs()) / kNsPerMs;
}

// Independent of any player: the tempo is not clamped, only 0 is replaced, and the fraction is
// kept. 500 ms at 120 in 4/4 gives 256.
double msToTicks(int ms, int tempo, int timeSig)
{
    const double msPerBeat = 60000.0 / (tempo == 0 ? kDefaultTempo : tempo);
    return countedBeatTicks(timeSig) * ms / msPerBeat;
}

double ticksToMs(int ticks, int tempo, int timeSig)
{
    const int beatTicks = countedBeatTicks(timeSig);
    if (beatTicks <= 0)
        return 0;
    return ticks * (60000.0 / (tempo == 0 ? kDefaultTempo : tempo)) / beatTicks;
}

// Device and direct messages

void TMidiPlay::selectOutput(int index)
{
    const QList<TMidiOutput *> &outputs = TMidiSystem::instance()->outputs;
    if (index < 0 || index >= outputs.size())
        return;
    underLock([&] {
        TMidiOutput *chosen = outputs.at(index);
        if (chosen == m_output)
            return;
        // Must come before the change of m_output, so that the reset reaches the old output while
        // it is still open.
        stopPlayback(true);
        if (m_output)
            m_output->close();
        m_output = chosen;
    });
}

TMidiOutput *TMidiPlay::output() const
{
    const Locker locker(m_lock);
    return m_output;
}

QString TMidiPlay::prepare(bool withOutput)
{
    if (withOutput)
        return openOutput(true);
    underLock([this] { createTimerLocked(); });
    return QString();
}

// One timer serves the player for its whole life; later calls return at once.
void TMidiPlay::createTimerLocked()
{
    if (m_timer)
        return;
    m_timer = new THiResTimer(this);
    m_timer->setObjectName(QStringLiteral("MidiplayTimer"));
    m_timer->start(this);
}

// With no output selected nothing is opened and the text stays empty. Closing pauses first, so the
// timer sends nothing to a closed output and the position is kept for resume.
QString TMidiPlay::openOutput(bool open)
{
    QString error;
    underLock([&] {
        if (!m_output)
            return;
        if (!open) {
            pauseLocked();
            m_output->close();
            return;
        }
        createTimerLocked();
        error = m_output->open();
        if (m_output->isOpen)
            m_output->setMasterVolume(m_outputVolume);
    });
    return error;
}

void TMidiPlay::openOutputInBackground()
{
    underLock([this] {
        if (!m_output)
            return;
        createTimerLocked();
        // Queued, so that outputOpened, which takes the lock itself, never runs inside this locked
        // section; unique, so that repeated calls do not make it run twice for one result.
        connect(m_output, &TMidiOutput::openEnded, this, &TMidiPlay::outputOpened,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        m_output->openInBackground();
    });
}

void TMidiPlay::outputOpened(const QString &error)
{
    bool current = false;
    underLock([&] {
        // A result can arrive after another output has been selected; it then neither starts
        // playback nor reaches the listeners.
        current = m_output && sender() == m_output;
        if (!current || !m_output->isOpen || !m_timer)
            return;
        m_output->setMasterVolume(m_outputVolume);
        if (!m_startWhenOpen)
            return;
        // Finishes the start that startPlayback put off. The stopwatch is stopped again, so time
        // spent opening the output is not counted as played.
        m_startWhenOpen = false;
        static_cast<TMillisecondStopwatch *>(m_timer)->stop();
        setTimerRunning(true);
        later([this] { emit MidiPlayStarted(); });
    });
    if (current)
        emit outputOpenEnded(error);
}

void TMidiPlay::setOutputVolume(int volume)
{
    underLock([this, volume] {
        m_outputVolume = volume;
        if (m_output && m_output->isOpen)
            m_output->setMasterVolume(volume);
    });
}

int TMidiPlay::outputVolume() const
{
    const Locker locker(m_lock);
    return m_outputVolume;
}

void TMidiPlay::setInstrument(int program)
{
    const Locker locker(m_lock);
    m_program = program;
}

int TMidiPlay::instrument() const
{
    const Locker locker(m_lock);
    return m_program;
}

void TMidiPlay::setVelocityBoost(int percent)
{
    const Locker locker(m_lock);
    m_velocityBoost = percent;
}

int TMidiPlay::velocityBoost() const
{
    const Locker locker(m_lock);
    return m_velocityBoost;
}

// The lock keeps direct messages from mixing with a timer call that is sending its events.
void TMidiPlay::sendMessage(quint32 message)
{
    const Locker locker(m_lock);
    sendMessageLocked(message);
}

void TMidiPlay::sendMessageLocked(quint32 message)
{
    if (!m_output)
        return;
    uchar status = 0;
    uchar note = 0;
    uchar velocity = 0;
    splitMidiMessage(message, status, note, velocity);
    const bool boosted = m_velocityBoost >= 1 && m_velocityBoost <= 100;
    // A note-on of velocity 0 means note-off in MIDI, so raising it would leave the note sounding.
    if (boosted && (status & 0xF0) == 0x90 && velocity > 0) {
        // Adds the given share of the room left up to 127, so the result cannot exceed it:
        // velocity 80 with a boost of 50 gives 80 + 23 = 103, and with 100 gives 127.
        const int raised =
            velocity + m_velocityBoost * (kHighestVelocity - velocity) / 100;
        // The status byte counts channels from 0, the message functions from 1.
        message = noteOnMessage((status & 0x0F) + 1, note, raised);
    }
    m_output->sendShort(message);
}

void TMidiPlay::noteOn(int channel, int note)
{
    sendMessage(noteOnMessage(channel, note, kDirectVelocity));
}

void TMidiPlay::noteOff(int channel, int note)
{
    sendMessage(noteOffMessage(channel, note, kDirectVelocity));
}

void TMidiPlay::sendPitchBend(int channel, int value)
{
    sendMessage(pitchBendMessage(channel, value));
}

void TMidiPlay::sendProgramChange(int channel, int program)
{
    sendMessage(programChangeMessage(channel, program));
}

// Takes the lock anew for each channel, so events of a running playback may be sent in between;
// allNotesOff holds it for all sixteen.
void TMidiPlay::setProgramAllChannels(int program)
{
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        if (channel != TSMFEvent::PercussionChannel)
            sendProgramChange(channel, program);
    }
}

void TMidiPlay::allNotesOff()
{
    const Locker locker(m_lock);
    if (!m_output)
        return;
    for (int channel = 1; channel <= kChannelCount; ++channel)
        sendMessageLocked(allNotesOffMessage(channel));
}

// Listeners

bool TMidiPlay::connectMidiCallback(QObject *receiver, const char *slot)
{
    // Queued because the signal is emitted on the timer thread: the slot runs in the receiver's
    // own thread and does not hold up the timer.
    return bool(connect(this, SIGNAL(MidiCallback(int)), receiver, slot, Qt::QueuedConnection));
}

bool TMidiPlay::disconnectMidiCallback(QObject *receiver, const char *slot)
{
    return disconnect(this, SIGNAL(MidiCallback(int)), receiver, slot);
}

void TMidiPlay::setNotation(QObject *view)
{
    underLock([this, view] {
        if (view == m_notation)
            return;
        // The effects run in order: the old view gets its -1 and is disconnected before the new
        // one is connected, so the new view does not receive that -1.
        detachNotationLocked();
        m_notation = view;
        if (view) {
            // The view may be destroyed before this effect runs. The QPointer is then null, the
            // cast gives null and nothing is connected.
            later([this, view = QPointer<QObject>(view)] {
                auto *receiver = dynamic_cast<IPlayPositionReceiver *>(view.data());
                if (receiver)
                    connect(this, &TMidiPlay::NotationCallback, view,
                            [receiver](int ticks) { receiver->PlayPositionChanged(ticks); });
            });
        }
    });
}

void TMidiPlay::detachNotation()
{
    underLock([this] { detachNotationLocked(); });
}

void TMidiPlay::detachNotationLocked()
{
    // Queued ahead of the disconnection, so the view still hears that playback has left it. It is
    // emitted without a view too, for other listeners to the signal.
    later([this] { emit NotationCallback(-1); });
    if (!m_notation)
        return;
    later([this, view = m_notation] {
        if (view)
            disconnect(this, &TMidiPlay::NotationCallback, view, nullptr);
    });
    m_notation = nullptr;
}

int TMidiPlay::countInTicks() const
{
    const Locker locker(m_lock);
    return m_countInTicks;
}

// The timer thread

int TMidiPlay::timerCallback()
{
    int wait = kLongestWaitMs;
    // Cleared on every call, so that one which returns early does not leave the due time of an
    // earlier call in force.
    m_nextDueKnown = false;
    underLock([&] {
        // A call that waited for the lock while the GUI thread stopped or
        // paused playback does nothing.
        if (!m_timer->isRunning())
            return;
        // Chasing takes a call of its own. After a start or a pause the stopwatch is still stopped
        // here, so the time spent sending the earlier events does not delay the music.
        if (m_chaseIndex >= 0) {
            chaseEvents();
            return;
        }
        TMillisecondStopwatch &watch = *m_timer;
        if (watch.isStopped())
            watch.start();
        const int tick = currentTick();
        const int next = dispatchEvents(tick);
        // The ticks played so far become the base and the stopwatch starts again, so only time
        // from here on counts at the new tempo. Without this, a change from 120 to 60 after 1000
        // ms in 4/4 would move the position from tick 512 back to 256.
        if (m_tempo != m_currentTempo) {
            m_baseTick = tick;
            deriveTempo();
            watch.start();
        }
        if (next < 0) {
            wait = kLongestWaitMs;
        } else if (m_ticksPerBeat <= 0) {
            wait = 0;
        } else {
            // The event falls due when the elapsed time reaches its tick;
            // the timer sleeps to that moment, not to a whole millisecond.
            const double dueMs = (tick + next - m_baseTick) * m_msPerBeat / m_ticksPerBeat;
            const double leftMs = dueMs - elapsedMsFine();
            m_nextDue = Clock::now()
                        + std::chrono::nanoseconds(qint64(qMax(0.0, leftMs) * kNsPerMs));
            m_nextDueKnown = true;
            // Rounded up, so that the wait does not end before the event is due: 12.3 ms left
            // gives 13, and 330 ms left gives 100.
            wait = leftMs <= 0 ? 0 : qMin(kLongestWaitMs, int(std::ceil(leftMs)));
        }
    });
    return wait;
}

// Falls back on the whole-millisecond wait when the last call found no next event, as after a
// chase, a stop or a halted timer.
TTimerCallback::Clock::time_point TMidiPlay::nextCallTime(Clock::time_point callStart, int waitMs)
{
    if (!m_nextDueKnown)
        return TTimerCallback::nextCallTime(callStart, waitMs);
    return m_nextDue;
}

// Sends each event up to and including this tick and returns the ticks from it to the next event,
// always above 0, or -1 when playback has ended. Runs on the timer thread under the lock.
int TMidiPlay::dispatchEvents(int tick)
{
    if (!m_output) {
        stopPlayback(true);
        return -1;
    }
    int pending = -1;
    int lastReported = -1;
    for (;;) {
        if (m_nextEvent < 0 || m_nextEvent >= m_events.eventCount()) {
            // A loop without length would never reach a later tick.
            if (m_events.eventCount() == 0 || !m_looping || m_loopTicks <= 0) {
                stopPlayback(false);
                return -1;
            }
            // The events move on by one bar while the stopwatch and base tick run on, so the
            // repeats follow one time line and do not drift.
            m_events.shiftEvents(m_loopTicks, 1);
            ++m_loopCount;
            m_nextEvent = 0;
        }
        const TSMFEvent event = m_events.event(m_nextEvent);
        if (event.tick > tick) {
            if (followPosition)
                later([this, position = tick - m_countInTicks] { emit NotationCallback(position); });
            if (pending >= 0)
                later([this, pending] { emit MidiCallback(pending); });
            return event.tick - tick;
        }
        // In a loop the note events themselves give the MidiCallback: the tick of the latest
        // note-off sent in this call, or 0 for the first click. It is held in pending, so several
        // note-offs in one call give one signal.
        const bool isNote = event.type == TSMFEvent::evNoteOff || event.type == TSMFEvent::evNoteOn;
        if (isNote && m_looping) {
            if (event.type == TSMFEvent::evNoteOff)
                pending = event.tick;
            else if (tick == 0)
                pending = 0;
        }
        // The notes of a chord share a tick and are reported once. Count-in ticks are taken off,
        // so with a count-in of 1024 a note at 1536 is reported as 512, and one before the music
        // as a negative position.
        if (isNote && movesNotation(event) && event.tick != lastReported) {
            later([this, position = event.tick - m_countInTicks] {
                emit NotationCallback(position);
            });
            lastReported = event.tick;
        }
        switch (event.type) {
        case TSMFEvent::evKeySignature:
        case TSMFEvent::evTimeSignature:
            break;
        case TSMFEvent::evTempo:
            if (!m_ignoreFileTempo)
                applyTempo(TSMF::crotchetsToBeats(TSMF::tempoFromMicroseconds(event.message),
                                                  m_timeSig));
            break;
        case TSMFEvent::evCallback:
        case TSMFEvent::evSongSelect:
            later([this, at = event.tick] { emit MidiCallback(at); });
            break;
        default:
            sendEvent(event);
            break;
        }
        ++m_nextEvent;
    }
}

// Brings the output to the state it would have at m_nextEvent by sending the earlier events
// without their notes and callbacks, so nothing sounds and no listener is told twice. m_nextEvent
// itself does not move.
void TMidiPlay::chaseEvents()
{
    if (!m_output) {
        stopPlayback(true);
        return;
    }
    for (; m_chaseIndex < m_nextEvent && m_chaseIndex < m_events.eventCount(); ++m_chaseIndex) {
        const TSMFEvent event = m_events.event(m_chaseIndex);
        switch (event.type) {
        case TSMFEvent::evKeySignature:
        case TSMFEvent::evTimeSignature:
        case TSMFEvent::evNoteOff:
        case TSMFEvent::evNoteOn:
        case TSMFEvent::evCallback:
        case TSMFEvent::evSongSelect:
            break;
        case TSMFEvent::evTempo:
            applyTempo(TSMF::crotchetsToBeats(TSMF::tempoFromMicroseconds(event.message),
                                              m_timeSig));
            if (m_tempo != m_currentTempo)
                deriveTempo();
            break;
        default:
            sendEvent(event);
            break;
        }
    }
    // Ends the chase, so the next timer call plays.
    m_chaseIndex = -1;
}

// Sends a channel or system event; System Exclusive with its bytes.
void TMidiPlay::sendEvent(const TSMFEvent &event)
{
    if (event.type == TSMFEvent::evSysEx)
        m_output->sendLong(event.data);
    else
        sendMessageLocked(event.message);
}
