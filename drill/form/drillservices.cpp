/*
 * Gives a drill form its sound, tempo and answer-restart services on top of the shared audio
 * system. Questions are played at once or through one single-shot timer, whose timeout the form
 * turns into playQuestion. suppressPlay silences playQuestionDelayed while an answer is restarted
 * without sound. A tempo set by the student overrides the question's own until resetTempo, and is
 * converted when the meter changes between simple and compound. The empty virtual methods are
 * hooks for the topic's form.
 */
#include "drill/form/drillservices.h"

#include "data/session/class.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "drill/form/drillform.h"
#include "sound/audiosystem.h"
#include "theory/timesigdata.h"

namespace {

int settingsPlayDelayMs()
{
    return TProgramSettings::instance()->delay_before_play_msecs;
}

bool isCompoundMeter(int timeSig)
{
    // tsNone is not looked up and counts as simple.
    return timeSig != TTimeSigClass::tsNone && TTimeSigData::timeSigItem(timeSig).compound;
}

} // namespace

// Shared by all forms, so a tempo can outlive the form in which it was set.
TDrillServices::RememberedTempo TDrillServices::rememberedTempo;

TDrillServices::TDrillServices(TDrill *drill, TDrillForm *owner) : owner(owner), drill(drill)
{
    playDelayTimer.setSingleShot(true);
    playDelayTimer.setInterval(settingsPlayDelayMs());
    player().setIgnoreFileTempo(false);
}

TDrillServices::~TDrillServices() = default;

TMidiPlay &TDrillServices::player() const
{
    return soundSystem().midiPlay;
}

TMidiHub &TDrillServices::noteHub() const
{
    return soundSystem().midiHub;
}

TAudioSystem &TDrillServices::soundSystem() const
{
    return *TAudioSystem::instance();
}

bool TDrillServices::openMicrophone() const
{
    return soundSystem().openMicrophone(owner->parentWidget(), true);
}

bool TDrillServices::openMidiInput() const
{
    return soundSystem().openMidiInput(owner->parentWidget());
}

void TDrillServices::startListening(bool record) const
{
    soundSystem().startListening(record);
}

void TDrillServices::stopListening(bool afterDelay) const
{
    soundSystem().stopListening(afterDelay);
}

QString TDrillServices::checkAnswerComplete()
{
    // An empty text tells submitAnswer that the answer may be stored.
    return QString();
}

void TDrillServices::playQuestion()
{
}

void TDrillServices::startAnswer()
{
}

void TDrillServices::storeAnswer()
{
}

void TDrillServices::playNotes(const QList<TMidiPlayNote> &notes)
{
    player().stop();
    player().playNotes(notes);
}

void TDrillServices::playNote(const TMidiPlayNote &note)
{
    player().stop();
    player().playNote(note);
}

void TDrillServices::playSmf(const TSMF &smf, bool withPercussion, bool fileTempo)
{
    player().stop();
    player().playSmf(smf, fileTempo, withPercussion, 0);
}

void TDrillServices::playSmfList(const QList<TSMF *> &smfs, bool withPercussion, bool fileTempo)
{
    player().stop();
    player().playMultipleSmf(smfs, fileTempo, withPercussion);
}

void TDrillServices::applyTempo(int tempo, int timeSig, const QString &grouping)
{
    player().stop();
    int applied = tempo;
    // The student's tempo wins over the one passed in; zero means that none was set.
    if (userTempo > 0) {
        applied = userTempo;
        const bool compound = isCompoundMeter(timeSig);
        // Converts between simple and compound beats: 90 set in a simple meter becomes 60 in a
        // compound one, and 60 set in a compound meter becomes 90 in a simple one. The result is
        // not written back to userTempo, so rounding does not add up.
        if (isCompoundMeter(userTimeSig) != compound)
            applied = compound ? 2 * userTempo / 3 : 3 * userTempo / 2;
    }
    player().setTempoTimeSig(applied, timeSig, grouping);
}

void TDrillServices::applySmfTempo(const TSMF &smf, const QString &grouping)
{
    applyTempo(smf.tempo(), smf.timeSig(), grouping);
}

void TDrillServices::applyRememberedTempo()
{
    applyTempo(rememberedTempo.tempo, rememberedTempo.timeSig, QStringLiteral("S"));
}

void TDrillServices::userSetTempo(int tempo)
{
    // The meter is kept with the tempo, because applyTempo needs it to tell whether a later
    // question calls for conversion.
    userTimeSig = player().timeSig();
    userTempo = tempo;
    // Otherwise a file's own tempo could replace the student's choice.
    player().setIgnoreFileTempo(true);
    noteHub().setTempo(userTempo);
    noteHub().setTimeSig(userTimeSig);
    if (rememberTempo) {
        rememberedTempo.tempo = userTempo;
        rememberedTempo.timeSig = userTimeSig;
    }
}

void TDrillServices::resetTempo()
{
    // Stops later tempo changes from being remembered; the value already remembered stays.
    rememberTempo = false;
    questionTempo = defaultTempo;
    questionTimeSig = TTimeSigClass::ts44;
    userTempo = 0;
    userTimeSig = TTimeSigClass::tsNone;
    player().setIgnoreFileTempo(false);
}

int TDrillServices::effectiveTempo() const
{
    return userTempo != 0 ? userTempo : questionTempo;
}

bool TDrillServices::midiInputEnabled() const
{
    // Needs a drill with a class; then both the program's setting and the class's must allow the
    // keyboard.
    if (!drill || !drill->schoolClass)
        return false;
    return TProgramSettings::instance()->MIDI_INPUT && drill->schoolClass->USE_MIDI_KEYBOARD;
}

void TDrillServices::playQuestionDelayed()
{
    // Whatever is playing stops, even when the new play is suppressed.
    player().stop();
    if (suppressPlay)
        return;
    // The delay is for the first hearing only; after a replay or a retry the question plays at
    // once.
    if (drill->replaysUsed.at(0) > 0 || drill->retriesUsed > 0) {
        playQuestion();
        return;
    }
    playDelayTimer.stop();
    // Set anew each time, because playQuestionAfterDelay leaves its own interval in the same timer
    // and the setting may have changed.
    playDelayTimer.setInterval(settingsPlayDelayMs());
    playDelayTimer.start();
}

void TDrillServices::playQuestionAfterDelay()
{
    soundSystem().stopAll();
    playDelayTimer.stop();
    playDelayTimer.setInterval(afterDelayMs);
    playDelayTimer.start();
}

void TDrillServices::stopSound()
{
    // The timer goes first, so that no waiting play begins after the sound was stopped.
    playDelayTimer.stop();
    soundSystem().stopAll();
}

void TDrillServices::stopWaveSound()
{
    playDelayTimer.stop();
    soundSystem().closeWaveOutput();
}

void TDrillServices::restartAnswer(bool play)
{
    endReason = 0;
    // Holds only while startAnswer runs, so a silent restart does not silence later plays.
    suppressPlay = !play;
    startAnswer();
    suppressPlay = false;
    owner->show();
    owner->activateWindow();
    // Set last, so an end asked for during the restart does not schedule a close.
    questionActive = true;
}

void TDrillServices::retryQuestion()
{
    endReason = 0;
    // The drill enters the retry before startAnswer, which then works on the retry's state.
    drill->startRetry();
    startAnswer();
    owner->activateWindow();
    questionActive = true;
}
