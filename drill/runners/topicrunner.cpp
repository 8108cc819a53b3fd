/*
 * Carries a question from presentation to submitted answer around hooks that a subclass overrides,
 * and keeps one tempo state in step with the shared audio system. The public calls do the common
 * work, such as stopping the delay timer or setting the restarting flag, then call a hook such as
 * showQuestion, beginAnswer or storeAnswer, and report back through signals. Changes of tempo and
 * time signature all end in applyPlayback, which hands them to both the player and the MIDI hub.
 * restartAnswer raises the restarting flag around beginAnswer, which is how playQuestionDelayed
 * knows to stay silent.
 */
#include "drill/runners/topicrunner.h"

#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topicmanager.h"
#include "sound/audiosystem.h"
#include "student/resultpagemobile.h"
#include "student/retrypagemobile.h"
#include "theory/midifile/smf.h"
#include "theory/timesigdata.h"

#include <QWidget>

namespace {
// The student's tempo carried between simple and compound time: three
// beats of a compound bar's pulse take the time of two simple beats.
constexpr int compoundBeats = 3;
constexpr int simpleBeats = 2;

const QLatin1String topicLabelHighlight("#329E2F");
const QLatin1String topicLabelNormal("#333333");

bool isCompoundTime(int timeSig)
{
    return TTimeSigData::timeSigItem(timeSig).compound;
}
} // namespace

TTopicRunner::TTopicRunner(QObject *parent) : TAsyncTask(parent)
{
    // The members are initialised before this body runs, so playback already holds its defaults
    // here: tempo 90, 4/4, grouping S. Making a runner therefore also stops whatever the shared
    // player is sounding.
    applyPlayback();
    playTimer.setSingleShot(true);
    playTimer.setInterval(TProgramSettings::instance()->delay_before_play_msecs);
    connect(&playTimer, &QTimer::timeout, this, &TTopicRunner::delayedPlayQuestionSlot);
}

TTopicRunner::~TTopicRunner() = default;

TDrill *TTopicRunner::createDrill(int topicNum, const TSyllabus &syllabus, TAppSession *session,
                                  QObject *parent)
{
    const QSharedPointer<TTopicManager> manager = session ? session->topicManager() : nullptr;
    TDrill *drill = manager ? manager->createDrill(topicNum, parent) : nullptr;
    // A null session gives a null manager and so a null drill, which makes this return the guard
    // for every use of session below.
    if (!drill)
        return nullptr;
    drill->setSyllabus(syllabus);
    drill->database = session->database();
    drill->setUser(session->currentUser());
    const QSharedPointer<TClass> studentClass = session->currentClass();
    drill->setClass(studentClass);
    // Without a class nothing restricts the student: the metronome starts on, and it may be
    // changed as long as the topic needs one. With a class, its two settings decide.
    const bool classMayChange = !studentClass || studentClass->USER_CHG_METRO;
    const bool classUsesMetronome = !studentClass || studentClass->USE_METRO;
    drill->metronomeChangeable = classMayChange && drill->topic && drill->topic->metronomeNeeded;
    drill->metronomeOn = classUsesMetronome;
    drill->metronomeDefault = classUsesMetronome;
    return drill;
}

void TTopicRunner::applyPlayback()
{
    TAudioSystem *audio = TAudioSystem::instance();
    // Stopping comes first, so a change of tempo or time signature cuts off the sound in progress
    // and counts from the next thing played.
    audio->midiPlay.stop();
    audio->midiPlay.setTempoTimeSig(playback.tempo, playback.timeSig, playback.grouping);
    audio->midiHub.setTempo(playback.tempo);
    audio->midiHub.setTimeSig(playback.timeSig);
}

void TTopicRunner::resetPlayback()
{
    // Replacing the whole struct also clears userTempo, so the next question's own tempo counts
    // again.
    playback = TPlaybackTempo();
    applyPlayback();
}

void TTopicRunner::setTempo(int tempo, TTimeSigClass::Type timeSig, const QString &grouping)
{
    if (playback.userTempo) {
        // The old time signature must be read before it is overwritten below. A student's tempo of
        // 90 in 4/4 becomes 90 * 2 / 3 = 60 in compound time, and 60 * 3 / 2 = 90 on the way back;
        // between two simple or two compound signatures it stays as it is. Multiplying first
        // matters, because 2 / 3 alone is 0 in integer arithmetic.
        const bool wasCompound = isCompoundTime(playback.timeSig);
        const bool nowCompound = isCompoundTime(timeSig);
        if (!wasCompound && nowCompound)
            playback.tempo = playback.tempo * simpleBeats / compoundBeats;
        else if (wasCompound && !nowCompound)
            playback.tempo = playback.tempo * compoundBeats / simpleBeats;
    } else {
        playback.tempo = tempo;
    }
    playback.timeSig = timeSig;
    playback.grouping = grouping;
    applyPlayback();
}

void TTopicRunner::setSmfTempo(const TSMF &smf)
{
    setTempo(smf.tempo(), TTimeSigClass::Type(smf.timeSig()), QStringLiteral("S"));
}

void TTopicRunner::userSetTempo(int tempo)
{
    playback.userTempo = true;
    playback.tempo = tempo;
    applyPlayback();
    emit activateDrillPage();
}

void TTopicRunner::presentQuestion()
{
    TAudioSystem *audio = TAudioSystem::instance();
    const int instrument = drill ? drill->instrument : 0;
    audio->midiPlay.setInstrument(instrument);
    audio->midiPlay.setProgramAllChannels(instrument);
    audio->midiHub.setEchoMidiInputOnly(false);
    // Cleared before showQuestion, so that a subclass calling playQuestionDelayed from there gets
    // its question played.
    restarting = false;
    emit updateReplayButton(drill ? drill->replaysRemaining(1) : 0);
    showQuestion();
}

// Silences the player in every case, even when the question is then not played. Calling it again
// while the delay is running starts the delay afresh, so the question still plays once.
void TTopicRunner::playQuestionDelayed()
{
    TAudioSystem::instance()->midiPlay.stop();
    if (restarting)
        return;
    // A question already heard, or tried again, plays at once.
    if (drill && (drill->replaysUsed.at(0) > 0 || drill->retriesUsed > 0))
        playQuestion();
    else
        playTimer.start();
}

void TTopicRunner::delayedPlayQuestionSlot()
{
    playQuestion();
}

void TTopicRunner::replayQuestion()
{
    if (restartsAnswerOnReplay) {
        restarting = false;
        beginAnswer();
        restarting = false;
        emit activateDrillPage();
    } else {
        playQuestion();
    }
    emit updateReplayButton(drill ? drill->replaysRemaining(1) : 0);
}

void TTopicRunner::restartAnswer(bool playAgain)
{
    // The flag only covers what beginAnswer does before it returns. With playAgain false, a
    // playQuestionDelayed reached from there stops the sound and goes no further.
    restarting = !playAgain;
    beginAnswer();
    restarting = false;
    emit activateDrillPage();
}

void TTopicRunner::retryQuestion()
{
    // The retry has to be registered with the drill before beginAnswer, since playQuestionDelayed
    // looks at retriesUsed to choose between playing at once and waiting.
    if (drill)
        drill->startRetry();
    restarting = false;
    beginAnswer();
    restarting = false;
    emit activateDrillPage();
}

void TTopicRunner::stopQuestion()
{
    // The timer goes first: a delayed question still pending would otherwise start sounding after
    // everything was stopped.
    playTimer.stop();
    TAudioSystem::instance()->stopAll();
    restarting = false;
    questionFinished();
}

void TTopicRunner::submitAnswer()
{
    // Sound and pending playback end even when the answer turns out to be incomplete; in that case
    // nothing is stored and answerSubmitted is not emitted.
    stopQuestion();
    const QString missing = checkAnswerComplete();
    if (!missing.isEmpty()) {
        emit answerIncomplete(missing);
        return;
    }
    storeAnswer();
    emit answerSubmitted();
}

void TTopicRunner::startAnswer() {}

bool TTopicRunner::showResult(const QString &continueText, bool playSound)
{
    auto *page = qobject_cast<TResultPageMobile *>(drill ? drill->resultWidget(nullptr) : nullptr);
    if (!page)
        return false;
    // The connection is unique because the drill may hand back the same page for a later question;
    // a second connection would emit resultFinished twice for one Continue.
    connect(page, &TResultPageMobile::finished, this, &TTopicRunner::resultFinished,
            Qt::UniqueConnection);
    page->setContinueText(continueText);
    page->setPlayFeedbackSound(playSound);
    page->present();
    return true;
}

void TTopicRunner::showRetry(QWidget *parent)
{
    // The page is reused between calls. If its parent widget destroys it, the QPointer turns null
    // and the next call makes a new one.
    if (!retryPage)
        retryPage = new TRetryPageMobile(drill, drill && drill->usesSpaceBar, parent);
    emit retryFinished(retryPage->execMaximized() == QDialog::Accepted);
}

bool TTopicRunner::midiInputEnabled() const
{
    // All conditions must hold: the program setting, a drill, a class on that drill and the
    // class's own permission. A drill without a class gets no MIDI input.
    return TProgramSettings::instance()->MIDI_INPUT && drill && drill->schoolClass
           && drill->schoolClass->USE_MIDI_KEYBOARD;
}

void TTopicRunner::clearController(const TPitchList *notes, bool a, bool b)
{
    emit clearControllerSignal(notes, a, b);
}

void TTopicRunner::showDrillPage()
{
    emit setDrillPageVisible();
}

void TTopicRunner::playNotes(const QList<TMidiPlayNote> &notes)
{
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    // The player is shared, so each of these play methods stops it first and the new sound
    // replaces the old one.
    player.stop();
    player.playNotes(notes);
}

void TTopicRunner::playNote(const TMidiPlayNote &note)
{
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    player.stop();
    player.playNote(note);
}

void TTopicRunner::playSmf(const TSMF &smf, bool metronome)
{
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    player.stop();
    player.playSmf(smf, false, metronome, 0);
}

void TTopicRunner::playSmfList(const QList<TSMF *> &files, bool metronome)
{
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    player.stop();
    player.playMultipleSmf(files, false, metronome);
}

void TTopicRunner::highlightLabel(QWidget *label)
{
    label->setStyleSheet(QStringLiteral("font: bold;  color: %1;").arg(topicLabelHighlight));
    label->update();
}

void TTopicRunner::normalLabel(QWidget *label)
{
    label->setStyleSheet(QStringLiteral("font: normal;  color: %1;").arg(topicLabelNormal));
    label->update();
}
