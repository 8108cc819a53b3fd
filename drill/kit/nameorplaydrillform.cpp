/*
 * Runs the part of a question that name-or-play forms share: clearing the answer, opening input
 * and submitting on release. Hub signals arrive at the note slots, which pass them to the subclass
 * hooks while the question is active.
 */
#include "drill/kit/nameorplaydrillform.h"

#include "data/topics/drill.h"
#include "drill/instruments/screendevices.h"
#include "sound/midihub.h"

#include <QPushButton>

TNameOrPlayDrillForm::TNameOrPlayDrillForm(TDrill *drill, QWidget *parent,
                                           TNameOrPlayAnswer &answer)
    : TDrillForm(drill, parent, drillFormFlags), m_answer(answer)
{
}

void TNameOrPlayDrillForm::connectInput()
{
    TMidiHub *hub = &noteHub();
    // Unique connections keep a repeated call from entering each note twice.
    connect(hub, &TMidiHub::noteOn, this, &TNameOrPlayDrillForm::noteOn, Qt::UniqueConnection);
    connect(hub, &TMidiHub::noteOff, this, &TNameOrPlayDrillForm::noteOff, Qt::UniqueConnection);
}

void TNameOrPlayDrillForm::disconnectInput()
{
    TMidiHub *hub = &noteHub();
    disconnect(hub, &TMidiHub::noteOn, this, &TNameOrPlayDrillForm::noteOn);
    disconnect(hub, &TMidiHub::noteOff, this, &TNameOrPlayDrillForm::noteOff);
}

// Clearing comes first, since the subclass may enter the given note in startNoteEntry(). The
// question is played last, once input is ready.
void TNameOrPlayDrillForm::startAnswer()
{
    m_answer.clear();
    if (TScreenDevices *screens = devices()) {
        screens->clearMarks();
        if (const std::optional<TPitch> given = givenNote())
            screens->markNote(*given, false);
    }
    startNoteEntry();
    if (drill->controllers.enabled[TLevelControllers::MidiIn]) {
        openMidiInput();
        noteHub().setMidiInputListening(true);
    }
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TNameOrPlayDrillForm::noteOn(TNoteName name, int octave)
{
    if (questionActive)
        enterNote(TPitch(name, octave));
}

// Submitting on release rather than on press lets the last note be entered first.
void TNameOrPlayDrillForm::noteOff(TNoteName, int)
{
    // Whichever key is let go once the answer is complete.
    if (questionActive && notesComplete())
        submitAnswer();
}
