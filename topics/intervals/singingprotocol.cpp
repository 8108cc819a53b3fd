/*
 * Runs the exchange between a drill form and the microphone while a student sings an answer.
 * startAnswer opens the microphone and prepares the form, submitPressed starts or restarts
 * listening, and takeNote files sung notes until the expected number is held. The note list and
 * its count belong to the caller, which also supplies the reset function run whenever an attempt
 * is dropped.
 */
#include "topics/intervals/singingprotocol.h"

#include "drill/form/drillform.h"
#include "drill/instruments/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "theory/notes/noteoperations.h"

#include <QCoreApplication>
#include <QPushButton>

#include <utility>

namespace {

// Sung answers are kept and shown as whole notes.
constexpr int singingAnswerDuration = 1;

} // namespace

TSingingProtocol::TSingingProtocol(TDrillForm *form, std::function<void()> resetAnswer)
    : form(form), reset(std::move(resetAnswer))
{
}

bool TSingingProtocol::startAnswer()
{
    TAudioSystem *sound = TAudioSystem::instance();
    // When the microphone cannot be opened, nothing else is touched: no reset, no new button text,
    // no playback.
    if (!sound->openMicrophone(form->parentWidget(), true))
        return false;
    sound->stopListening(false);
    reset();
    relabelSubmit(startText(), true);
    form->playQuestionDelayed();
    return true;
}

void TSingingProtocol::submitPressed()
{
    TAudioSystem *sound = TAudioSystem::instance();
    // A press during recording drops the current attempt, while a press when idle only changes the
    // button text. Both end in listening.
    if (sound->midiHub.isWaveInputRecording()) {
        sound->stopListening(false);
        reset();
    } else {
        relabelSubmit(startAgainText(), false);
    }
    sound->startListening(true);
}

bool TSingingProtocol::takeNote(QList<TMidiPlayNote> &answerNotes, int &answerCount,
                                int expectedCount, TNoteName name, int octave, RepeatRule rule)
{
    if (answerCount >= expectedCount)
        return false;
    const TPitch pitch(name, octave);
    for (const TMidiPlayNote &held : qAsConst(answerNotes)) {
        // Under SameNameAndOctave, C sharp and D flat count as two different notes. Otherwise they
        // share a MIDI number and the second is refused.
        const bool repeated = rule == SameNameAndOctave
            ? held.noteName == name && held.octave == octave
            : held.pitch().midiNumber() == pitch.midiNumber();
        if (repeated)
            return false;
    }
    appendPitchNote(answerNotes, pitch, singingAnswerDuration, 0);
    answerCount = answerNotes.size();
    TAudioSystem *sound = TAudioSystem::instance();
    // With three notes expected, the first two set the index to 1 and 2 and return false; the
    // third stops listening and returns true.
    if (answerCount < expectedCount) {
        sound->midiHub.setExpectedNoteIndex(answerCount);
        return false;
    }
    sound->stopListening(true);
    return true;
}

QString TSingingProtocol::startText()
{
    return QCoreApplication::translate("TSingingProtocol", "Start");
}

QString TSingingProtocol::startAgainText()
{
    return QCoreApplication::translate("TSingingProtocol", "Start again");
}

void TSingingProtocol::relabelSubmit(const QString &text, bool focus)
{
    const auto *box = form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"));
    QPushButton *submit = box ? box->button(TDrillButtonBox::Submit) : nullptr;
    if (!submit)
        return;
    submit->setText(text);
    if (focus)
        submit->setFocus();
}
