#ifndef DRILL_KIT_NAMEORPLAYDRILLFORM_H
#define DRILL_KIT_NAMEORPLAYDRILLFORM_H

#include "drill/form/drillform.h"
#include "drill/kit/nameorplayanswer.h"
#include "theory/notename.h"
#include "theory/pitch.h"

#include <optional>

// The base of the forms in which the student names what was heard from a
// list of choices or plays its notes on an on-screen instrument or a MIDI
// keyboard. It fills the drill's answer: the choice when the answer is
// stored, the notes as the topic's form enters them. A question starts
// with the answer cleared and the given note marked on the instruments;
// the topic then sets up its note entry, MIDI input opens where the level
// allows it and the question plays. Releasing a key once the topic's notes
// are complete submits the answer.
class TNameOrPlayDrillForm : public TDrillForm
{
    Q_OBJECT

protected:
    TNameOrPlayDrillForm(TDrill *drill, QWidget *parent, TNameOrPlayAnswer &answer);

    TNameOrPlayAnswer &answer() const { return m_answer; }

    void connectInput() override;
    void disconnectInput() override;
    void startAnswer() override;

    // The note the question gives, marked on the instruments.
    virtual std::optional<TPitch> givenNote() const = 0;
    // The topic's part of a new answer, after the answer is cleared and the
    // given note marked: the expected notes, the given note entered ...
    virtual void startNoteEntry() = 0;
    // A note played while the question is active.
    virtual void enterNote(const TPitch &pitch) = 0;
    // Every note the answer takes is in.
    virtual bool notesComplete() const = 0;

private slots:
    void noteOn(TNoteName name, int octave);
    void noteOff(TNoteName name, int octave);

private:
    TNameOrPlayAnswer &m_answer;
};

#endif // DRILL_KIT_NAMEORPLAYDRILLFORM_H
