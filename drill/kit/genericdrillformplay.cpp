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

namespace {

TGenericDrillInfo *genericPlayEngine(const TDrill *drill)
{
    return qobject_cast<TGenericDrillInfo *>(drill->libraryEngine);
}

const TContentQuestion *genericPlayQuestion(const TDrill *drill)
{
    const TGenericDrillInfo *engine = genericPlayEngine(drill);
    return engine ? engine->question : nullptr;
}

bool isGenericTappingQuestion(const TDrill *drill)
{
    const TContentQuestion *question = genericPlayQuestion(drill);
    return question && question->QUESTION_TYPE == TContentQuestion::Tapping;
}

int genericTapDrillType(const TDrill *drill)
{
    const TContentQuestion *question = genericPlayQuestion(drill);
    return question ? question->TAP_DRILL_TYPE : TContentQuestion::TapWithoutPlayback;
}

TMidiPlay &genericPlayer()
{
    return TAudioSystem::instance()->midiPlay;
}

} // namespace

void TGenericDrillForm::playQuestion()
{
    if (m_playQuestionNext) {
        m_playQuestionNext = false;
        playQuestionPart();
        return;
    }
    TGenericDrillInfo *engine = genericPlayEngine(drill);
    if (!engine || !engine->question)
        return;
    ++engine->playCount;
    TAudioSystem *sound = TAudioSystem::instance();
    sound->closeWaveOutput();
    m_prefetched = false;

    const bool startingMidi = engine->startingMidiFile.eventCount() > 0;
    // The prompt is fetched while a MIDI starting pitch plays, so that it
    // follows without a wait. An audio starting pitch is itself the loaded
    // media, so there the prompt is fetched when its turn comes.
    if (startingMidi && engine->promptExtract)
        m_prefetched = sound->loadContentExtract(*engine->promptExtract, this).isEmpty();

    const bool fileTempo = engine->playCount == 1;
    if (isGenericTappingQuestion(drill)) {
        const int type = genericTapDrillType(drill);
        if (type == TContentQuestion::TapDuringPlayback
            || type == TContentQuestion::TapAfterPlayback) {
            playSmf(engine->tappingMidiFile, true, fileTempo);
            listenToMidiStops(true);
        }
        return;
    }
    if (startingMidi) {
        playSmf(engine->startingMidiFile, true, fileTempo);
        listenToMidiStops(true);
    } else if (engine->startingExtract
               && sound->playContentExtract(*engine->startingExtract, this, 1.0f).isEmpty()) {
        listenToWaveStops(true);
    } else {
        // No starting pitch, or one that cannot be played: the question
        // itself plays at once.
        playQuestionPart();
    }
}

void TGenericDrillForm::playQuestionPart()
{
    TGenericDrillInfo *engine = genericPlayEngine(drill);
    if (!engine)
        return;
    TAudioSystem *sound = TAudioSystem::instance();
    if (m_prefetched)
        sound->playCurrentSource(false, 1.0f);
    else if (engine->promptExtract)
        sound->playContentExtract(*engine->promptExtract, this, 1.0f);
    else if (engine->promptMidiFile.eventCount() > 0)
        playSmf(engine->promptMidiFile, true, engine->playCount == 1);
}

void TGenericDrillForm::startAnswer()
{
    m_prefetched = false;
    TGenericDrillInfo *engine = genericPlayEngine(drill);
    if (!engine || !engine->question)
        return;
    if (!isGenericTappingQuestion(drill)) {
        m_playQuestionNext = false;
        if (engine->questionPlayback)
            playQuestionDelayed();
        return;
    }

    // A new attempt: nothing of the last one may end this one.
    listenToMidiStops(false);
    m_tapStopTimer.stop();
    m_tapStopTimer.setSingleShot(true);
    m_tapStopTimer.setInterval(tapStopDelayMs);
    connect(&m_tapStopTimer, &QTimer::timeout, this, &TGenericDrillForm::tapDelayedStop,
            Qt::UniqueConnection);
    m_tapAttemptSubmitted = false;
    genericPlayer().stop();
    engine->tapping->clearTaps();

    switch (genericTapDrillType(drill)) {
    case TContentQuestion::TapWithoutPlayback:
        m_tapsBlocked = false;
        openTappingMidiInput(true);
        startTapMetronome();
        break;
    case TContentQuestion::TapDuringPlayback:
        m_tapsBlocked = false;
        openTappingMidiInput(false);
        break;
    case TContentQuestion::TapAfterPlayback:
        m_tapsBlocked = true;
        openTappingMidiInput(true);
        playQuestionDelayed();
        break;
    default:
        break;
    }
}

void TGenericDrillForm::tapAction()
{
    if (m_tapsBlocked || m_tapAttemptSubmitted)
        return;
    TGenericDrillInfo *engine = genericPlayEngine(drill);
    if (!engine || !engine->question)
        return;
    TDrillTapping *tapping = engine->tapping;
    if (!tapping->started
        && genericTapDrillType(drill) == TContentQuestion::TapDuringPlayback) {
        // This press only starts the music; taps are timed against it.
        tapping->started = true;
        TAudioSystem::instance()->midiHub.setMidiInputListening(true);
        playQuestion();
        return;
    }
    tapping->recordTap(TTapEnums::tkLeft);
}

void TGenericDrillForm::replayQuestion()
{
    if (!isGenericTappingQuestion(drill)) {
        TDrillForm::replayQuestion();
        return;
    }
    if (genericTapDrillType(drill) == TContentQuestion::TapAfterPlayback) {
        if (drill->useReplay(1)) {
            listenToMidiStops(false);
            genericPlayer().stop();
            startAnswer();
        }
        updateReplayButton();
    } else {
        TDrillForm::replayQuestion();
    }
}

void TGenericDrillForm::midiPlayStopped(bool aborted)
{
    listenToMidiStops(false);
    if (aborted)
        return;
    TGenericDrillInfo *engine = genericPlayEngine(drill);
    if (!engine || !engine->question)
        return;
    if (isGenericTappingQuestion(drill)) {
        switch (genericTapDrillType(drill)) {
        case TContentQuestion::TapAfterPlayback:
            // The student now taps what was heard.
            m_tapsBlocked = false;
            engine->tapping->clearTaps();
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
    if (engine->startingFileGenerated) {
        playQuestionPart();
        return;
    }
    m_playQuestionNext = true;
    playQuestionAfterDelay();
}

void TGenericDrillForm::wavePlayStopped(bool aborted)
{
    if (isGenericTappingQuestion(drill))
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

void TGenericDrillForm::tapMetronomeSlot()
{
    if (!isGenericTappingQuestion(drill) || m_tapsBlocked || m_tapAttemptSubmitted)
        return;
    // During playback the music decides the end: the attempt is submitted
    // once, a second after the music, however the callbacks arrive.
    if (genericTapDrillType(drill) == TContentQuestion::TapDuringPlayback)
        return;
    const TGenericDrillInfo *engine = genericPlayEngine(drill);
    if (!engine->tapping->stopDue())
        return;
    genericPlayer().stopNotes();
    endTapAttempt();
}

void TGenericDrillForm::endTapAttempt()
{
    if (m_tapAttemptSubmitted)
        return;
    m_tapAttemptSubmitted = true;
    m_tapsBlocked = true;
    m_tapStopTimer.stop();
    TDrillForm::submitAnswer();
}

void TGenericDrillForm::startTapMetronome()
{
    const TContentQuestion *question = genericPlayQuestion(drill);
    const TDrillOptions &options = drill->options;
    switch (question->tapMetronomeMode) {
    case TTapEnums::tapMetronomeBar:
        genericPlayer().playMetronome(options.metronomeStart, options.metronomeBeat);
        break;
    case TTapEnums::tapMetronomeBeat:
        genericPlayer().playMetronome(options.metronomeBeat, options.metronomeBeat);
        break;
    default:
        break;
    }
}

void TGenericDrillForm::listenToMidiStops(bool on)
{
    if (on == m_listeningMidiStops)
        return;
    m_listeningMidiStops = on;
    TMidiPlay *player = &genericPlayer();
    if (on)
        connect(player, &TMidiPlay::MidiPlayStopped, this, &TGenericDrillForm::midiPlayStopped);
    else
        disconnect(player, &TMidiPlay::MidiPlayStopped, this, &TGenericDrillForm::midiPlayStopped);
}

void TGenericDrillForm::listenToWaveStops(bool on)
{
    if (on == m_listeningWaveStops)
        return;
    m_listeningWaveStops = on;
    TAudioSystem *sound = TAudioSystem::instance();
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
    TAudioSystem *sound = TAudioSystem::instance();
    sound->openMidiInput(parentWidget());
    sound->midiHub.echoToMidiOutput = false;
    sound->midiHub.setMidiInputListening(listening);
}
