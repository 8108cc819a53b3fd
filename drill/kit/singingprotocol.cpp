/*
 * Runs a sung answer from opening the microphone to the last note. startAnswer prepares the form,
 * submitPressed starts or restarts listening, and takeNote or takeFirstNote judges each note and
 * stops listening when the answer is complete. The answer itself stays with the form; the protocol
 * holds the lights, the note value and the flag for single-note answers.
 */
#include "drill/kit/singingprotocol.h"

#include "drill/form/drillform.h"
#include "sound/midihub.h"
#include "theory/notes/noteoperations.h"
#include "widgets/ledwidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPushButton>

#include <utility>

namespace {

// Sung answers are kept and shown as whole notes unless a form asks for
// another value.
constexpr int singingAnswerDuration = 1;
constexpr int singingLightSize = 17;

} // namespace

TSingingProtocol::TSingingProtocol(TDrillForm *form, std::function<void()> resetAnswer)
    : form(form), reset(std::move(resetAnswer)), answerDuration(singingAnswerDuration)
{
}

void TSingingProtocol::addLights(QWidget *box, QBoxLayout *row, int count)
{
    for (int k = 0; k < count; ++k) {
        auto *light = new TLedWidget(box);
        // Numbered from the lights already made, so a second call after three lights goes on with
        // progress4.
        light->setObjectName(QStringLiteral("progress%1").arg(lights.size() + 1));
        light->setMinimumSize(singingLightSize, singingLightSize);
        row->addWidget(light);
        lights.append(light);
    }
}

void TSingingProtocol::showLights(int noteCount)
{
    for (int k = 0; k < lights.size(); ++k) {
        // With nine lights and three notes, lights 0 to 2 are enabled and 3 to 8 disabled.
        lights.at(k)->setEnabled(k < noteCount);
        lights.at(k)->setColorOn(Qt::darkBlue);
    }
}

bool TSingingProtocol::startAnswer()
{
    if (!form->openMicrophone())
        return false;
    // Listening ends before the reset, so that no note from the earlier listening is meant for the
    // fresh answer.
    form->stopListening(false);
    resetAnswer();
    relabelSubmit(startText(), true);
    form->playQuestionDelayed();
    return true;
}

void TSingingProtocol::submitPressed()
{
    if (form->noteHub().isWaveInputRecording()) {
        form->stopListening(false);
        resetAnswer();
    } else {
        relabelSubmit(startAgainText(), false);
    }
    form->startListening(true);
}

bool TSingingProtocol::takeNote(QList<TMidiPlayNote> &answerNotes, int &answerCount,
                                int expectedCount, TNoteName name, int octave, RepeatRule rule)
{
    // Also turns away notes that arrive during the stop delay below, when the count has already
    // reached its goal.
    if (answerCount >= expectedCount)
        return false;
    const TPitch pitch(name, octave);
    if (rule == SameAsLastButTheFinal) {
        const bool repeated = !answerNotes.isEmpty() && answerNotes.last().noteName == name
            && answerNotes.last().octave == octave;
        // With four notes expected, a held note is ignored after one or two notes, but after three
        // it is taken as the fourth.
        if (repeated && answerCount != expectedCount - 1)
            return false;
    } else if (rule != EveryNote) {
        for (const TMidiPlayNote &held : qAsConst(answerNotes)) {
            // C sharp and D flat in one octave share a MIDI number, so the second is a repeat
            // under SameMidiNumber but a new note under SameNameAndOctave.
            const bool repeated = rule == SameNameAndOctave
                ? held.noteName == name && held.octave == octave
                : held.pitch().midiNumber() == pitch.midiNumber();
            if (repeated)
                return false;
        }
    }
    appendPitchNote(answerNotes, pitch, answerDuration, 0);
    answerCount = answerNotes.size();
    lightProgress(answerCount);
    if (answerCount < expectedCount) {
        // The index counts from 0: after one note taken, index 1 is the second expected note.
        form->noteHub().setExpectedNoteIndex(answerCount);
        return false;
    }
    form->stopListening(true);
    return true;
}

bool TSingingProtocol::takeFirstNote(TNoteName name)
{
    if (firstNoteTaken || name == TNoteNameClass::nnNone)
        return false;
    // Set before the stop delay, whose events may bring the next note.
    firstNoteTaken = true;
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

void TSingingProtocol::resetAnswer()
{
    // Cleared together with the form's answer, so that takeFirstNote accepts a note again.
    firstNoteTaken = false;
    reset();
    lightProgress(0);
}

void TSingingProtocol::lightProgress(int count)
{
    for (int k = 0; k < lights.size(); ++k)
        lights.at(k)->setValue(k < count);
}

void TSingingProtocol::relabelSubmit(const QString &text, bool focus)
{
    QPushButton *submit = form->submitButton();
    if (!submit)
        return;
    submit->setText(text);
    // "Start again" is wider than the text the box sized the button for.
    submit->setMinimumWidth(qMax(submit->minimumWidth(), submit->sizeHint().width()));
    if (focus)
        submit->setFocus();
}
