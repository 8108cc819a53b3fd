#include "drill/kit/singingprotocol.h"

#include "drill/form/drillform.h"
#include "sound/midihub.h"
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
    if (!form->openMicrophone())
        return false;
    form->stopListening(false);
    reset();
    relabelSubmit(startText(), true);
    form->playQuestionDelayed();
    return true;
}

void TSingingProtocol::submitPressed()
{
    if (form->noteHub().isWaveInputRecording()) {
        form->stopListening(false);
        reset();
    } else {
        relabelSubmit(startAgainText(), false);
    }
    form->startListening(true);
}

bool TSingingProtocol::takeNote(QList<TMidiPlayNote> &answerNotes, int &answerCount,
                                int expectedCount, TNoteName name, int octave, RepeatRule rule)
{
    if (answerCount >= expectedCount)
        return false;
    const TPitch pitch(name, octave);
    for (const TMidiPlayNote &held : qAsConst(answerNotes)) {
        const bool repeated = rule == SameNameAndOctave
            ? held.noteName == name && held.octave == octave
            : held.pitch().midiNumber() == pitch.midiNumber();
        if (repeated)
            return false;
    }
    appendPitchNote(answerNotes, pitch, singingAnswerDuration, 0);
    answerCount = answerNotes.size();
    if (answerCount < expectedCount) {
        form->noteHub().setExpectedNoteIndex(answerCount);
        return false;
    }
    form->stopListening(true);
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
    QPushButton *submit = form->submitButton();
    if (!submit)
        return;
    submit->setText(text);
    if (focus)
        submit->setFocus();
}
