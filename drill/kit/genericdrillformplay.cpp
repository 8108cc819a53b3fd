// The time-driven half of the library-question form: playing a question
// (starting pitch, pause, the question's own playback), starting to answer,
// and the tapping of rhythms with its Start and Tap button, metronome and
// automatic end.

#include "drill/kit/genericdrillform.h"

#include "data/content/contentquestion.h"
#include "data/topics/drill.h"
#include "drill/kit/drilltapping.h"
#include "drill/kit/genericdrillinfo.h"
#include "sound/audiosystem.h"
#include "theory/tapenums.h"

#include <QPushButton>

// Called twice for a question with a starting pitch: first it plays the pitch, and once that has
// ended and the pause is over, the set m_playQuestionNext sends it to the question part. Only the
// first call counts in playCount.
void TGenericDrillForm::playQuestion()
{
    if (m_playQuestionNext) {
        m_playQuestionNext = false;
        playQuestionPart();
        return;
    }
    TGenericDrillInfo *info = engine();
    if (!info || !info->question)
        return;
    ++info->playCount;
    TAudioSystem &sound = soundSystem();
    sound.closeWaveOutput();
    // An earlier round's prefetch no longer counts once the wave output is closed; left set, it
    // would make playQuestionPart() play the current source instead of loading the prompt.
    m_prefetched = false;

    const bool startingMidi = info->startingMidiFile.eventCount() > 0;
    // The prompt is fetched while a MIDI starting pitch plays, so that it
    // follows without a wait. An audio starting pitch is itself the loaded
    // media, so there the prompt is fetched when its turn comes.
    if (startingMidi && info->promptExtract)
        m_prefetched = sound.loadContentExtract(*info->promptExtract, this).isEmpty();

    const bool fileTempo = info->playCount == 1;
    // Tapping has one file of its own and skips starting pitch and prompt. Listening for its end
    // is what later unblocks the taps or starts the closing delay in midiPlayStopped().
    if (m_tapping) {
        const int type = tapDrillType();
        if (type == TContentQuestion::TapDuringPlayback
            || type == TContentQuestion::TapAfterPlayback) {
            playSmf(info->tappingMidiFile, true, fileTempo);
            listenToMidiStops(true);
        }
        return;
    }
    if (startingMidi) {
        playSmf(info->startingMidiFile, true, fileTempo);
        listenToMidiStops(true);
    } else if (info->startingExtract
               && sound.playContentExtract(*info->startingExtract, this, 1.0f).isEmpty()) {
        listenToWaveStops(true);
    } else {
        // No starting pitch, or one that cannot be played: the question
        // itself plays at once.
        playQuestionPart();
    }
}

// Plays the first of three sources that is there: the prefetched one, the prompt extract, the
// prompt's MIDI file. It does not switch on listening, as nothing follows the prompt.
void TGenericDrillForm::playQuestionPart()
{
    TGenericDrillInfo *info = engine();
    if (!info)
        return;
    TAudioSystem &sound = soundSystem();
    if (m_prefetched)
        sound.playCurrentSource(false, 1.0f);
    else if (info->promptExtract)
        sound.playContentExtract(*info->promptExtract, this, 1.0f);
    else if (info->promptMidiFile.eventCount() > 0)
        playSmf(info->promptMidiFile, true, info->playCount == 1);
}

// Mirrors the sources that playQuestion() and playQuestionPart() can play; a new source there
// needs its test here.
bool TGenericDrillForm::questionNeedsSound() const
{
    const TGenericDrillInfo *info = engine();
    if (!info || !info->question)
        return false;
    if (m_tapping)
        return tapDrillType() == TContentQuestion::TapDuringPlayback
               || tapDrillType() == TContentQuestion::TapAfterPlayback;
    return info->startingMidiFile.eventCount() > 0 || info->startingExtract
           || info->promptExtract || info->promptMidiFile.eventCount() > 0;
}

// For tapping this opens a fresh attempt, which replayQuestion() relies on as well. Other
// questions just start their playback, from the starting pitch, as m_playQuestionNext is cleared.
void TGenericDrillForm::startAnswer()
{
    m_prefetched = false;
    TGenericDrillInfo *info = engine();
    if (!info || !info->question)
        return;
    if (!m_tapping) {
        m_playQuestionNext = false;
        if (info->questionPlayback)
            playQuestionDelayed();
        return;
    }

    // A new attempt: nothing of the last one may end this one.
    listenToMidiStops(false);
    m_tapStopTimer.stop();
    m_tapStopTimer.setSingleShot(true);
    m_tapStopTimer.setInterval(tapStopDelayMs);
    // This runs again with every attempt; without the unique connection each run would add another
    // call of tapDelayedStop() per timeout.
    connect(&m_tapStopTimer, &QTimer::timeout, this, &TGenericDrillForm::tapDelayedStop,
            Qt::UniqueConnection);
    m_tapAttemptSubmitted = false;
    player().stop();
    info->tapping->clearTaps();

    switch (tapDrillType()) {
    case TContentQuestion::TapWithoutPlayback:
        m_tapsBlocked = false;
        setTapButton();
        openTappingMidiInput(true);
        startTapMetronome();
        break;
    case TContentQuestion::TapDuringPlayback:
        // MIDI input stays deaf until the Start press, when tapAction() switches listening on.
        m_tapsBlocked = false;
        setStartButton();
        openTappingMidiInput(false);
        break;
    case TContentQuestion::TapAfterPlayback:
        // Taps are refused until midiPlayStopped() reports the end of the music and starts the
        // metronome.
        m_tapsBlocked = true;
        setStartButton();
        openTappingMidiInput(true);
        playQuestionDelayed();
        break;
    default:
        break;
    }
}

// Outside the during-playback type the first press both changes the button and counts as a tap.
// During playback the first press is spent on starting the music.
void TGenericDrillForm::tapAction()
{
    if (m_tapsBlocked || m_tapAttemptSubmitted)
        return;
    TGenericDrillInfo *info = engine();
    if (!info || !info->question)
        return;
    TDrillTapping *tapping = info->tapping;
    if (!tapping->started) {
        setTapButton();
        if (tapDrillType() == TContentQuestion::TapDuringPlayback) {
            // This press only starts the music; taps are timed against it.
            tapping->started = true;
            noteHub().setMidiInputListening(true);
            playQuestion();
            return;
        }
    }
    tapping->recordTap(TTapEnums::tkLeft);
}

void TGenericDrillForm::replayQuestion()
{
    if (!m_tapping) {
        TDrillForm::replayQuestion();
        return;
    }
    if (tapDrillType() == TContentQuestion::TapAfterPlayback) {
        // A refused replay leaves the running attempt alone. A granted one stops listening before
        // it stops the player, so the stop is not taken for the end of the music.
        if (drill->useReplay(1)) {
            listenToMidiStops(false);
            player().stop();
            startAnswer();
        }
        updateReplayButton();
    } else {
        TDrillForm::replayQuestion();
    }
    if (QPushButton *submit = submitButton())
        submit->setFocus();
}

// Handles one end per play: listening goes off first, and the next play has to switch it on again.
// An aborted play ends the chain here, so no question part and no metronome follow.
void TGenericDrillForm::midiPlayStopped(bool aborted)
{
    listenToMidiStops(false);
    if (aborted)
        return;
    TGenericDrillInfo *info = engine();
    if (!info || !info->question)
        return;
    if (m_tapping) {
        switch (tapDrillType()) {
        case TContentQuestion::TapAfterPlayback:
            // The student now taps what was heard.
            m_tapsBlocked = false;
            info->tapping->clearTaps();
            startTapMetronome();
            break;
        case TContentQuestion::TapDuringPlayback:
            m_tapStopTimer.start();
            break;
        default:
            break;
        }
        return;
    }
    // A starting file built from the question's settings, or one with a count-in, runs straight
    // into the prompt; a pause would break the count. A starting notation without count-in gets
    // the delay below.
    if (info->startingFileGenerated) {
        playQuestionPart();
        return;
    }
    m_playQuestionNext = true;
    playQuestionAfterDelay();
}

void TGenericDrillForm::wavePlayStopped(bool aborted)
{
    if (m_tapping)
        return;
    listenToWaveStops(false);
    if (aborted)
        return;
    m_playQuestionNext = true;
    playQuestionAfterDelay();
}

void TGenericDrillForm::tapDelayedStop()
{
    endTapAttempt();
}

// Ends the attempt for tapping without playback and after playback, where no music is running to
// mark the end and stopDue() decides.
void TGenericDrillForm::tapMetronomeSlot()
{
    if (!m_tapping || m_tapsBlocked || m_tapAttemptSubmitted)
        return;
    // During playback the music decides the end: the attempt is submitted
    // once, a second after the music, however the callbacks arrive.
    if (tapDrillType() == TContentQuestion::TapDuringPlayback)
        return;
    const TGenericDrillInfo *info = engine();
    if (!info->tapping->stopDue())
        return;
    player().stopNotes();
    endTapAttempt();
}

void TGenericDrillForm::endTapAttempt()
{
    if (m_tapAttemptSubmitted)
        return;
    // Set before submitting, so that a second report, from the timer or the metronome, finds the
    // attempt closed. startAnswer() opens it again.
    m_tapAttemptSubmitted = true;
    m_tapsBlocked = true;
    m_tapStopTimer.stop();
    TDrillForm::submitAnswer();
}

int TGenericDrillForm::tapDrillType() const
{
    const TGenericDrillInfo *info = engine();
    return info && info->question ? info->question->TAP_DRILL_TYPE
                                  : int(TContentQuestion::TapWithoutPlayback);
}

// Bar mode gives the start of the bar its own sound; beat mode passes the beat sound twice, so no
// beat stands out; other modes stay silent. The callers have checked that there is a question.
void TGenericDrillForm::startTapMetronome()
{
    const TContentQuestion *question = engine()->question;
    const TDrillOptions &options = drill->options;
    switch (question->tapMetronomeMode) {
    case TTapEnums::tapMetronomeBar:
        player().playMetronome(options.metronomeStart, options.metronomeBeat);
        break;
    case TTapEnums::tapMetronomeBeat:
        player().playMetronome(options.metronomeBeat, options.metronomeBeat);
        break;
    default:
        break;
    }
}

// The flag keeps connect and disconnect in pairs: connected twice, the slot would run twice for
// one stop.
void TGenericDrillForm::listenToMidiStops(bool on)
{
    if (on == m_listeningMidiStops)
        return;
    m_listeningMidiStops = on;
    TMidiPlay *midiPlayer = &player();
    if (on)
        connect(midiPlayer, &TMidiPlay::MidiPlayStopped, this,
                &TGenericDrillForm::midiPlayStopped);
    else
        disconnect(midiPlayer, &TMidiPlay::MidiPlayStopped, this,
                   &TGenericDrillForm::midiPlayStopped);
}

void TGenericDrillForm::listenToWaveStops(bool on)
{
    if (on == m_listeningWaveStops)
        return;
    m_listeningWaveStops = on;
    TAudioSystem *sound = &soundSystem();
    if (on)
        connect(sound, &TAudioSystem::wavePlayStopped, this, &TGenericDrillForm::wavePlayStopped);
    else
        disconnect(sound, &TAudioSystem::wavePlayStopped, this,
                   &TGenericDrillForm::wavePlayStopped);
}

void TGenericDrillForm::openTappingMidiInput(bool listening)
{
    if (!midiInputEnabled())
        return;
    openMidiInput();
    noteHub().echoToMidiOutput = false;
    noteHub().setMidiInputListening(listening);
}
