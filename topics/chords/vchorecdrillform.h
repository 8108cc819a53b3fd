#ifndef TOPICS_CHORDS_VCHORECDRILLFORM_H
#define TOPICS_CHORDS_VCHORECDRILLFORM_H

#include "drill/kit/nameorplaydrillform.h"

class QFrame;
class QRadioButton;
class TButtonGroup;
class TVChoRecDrill;

// The window in which the student names the chord heard, picking one of up
// to sixteen chord names, or plays its notes on an on-screen instrument or
// a MIDI keyboard. The chord's starting note is entered for the student;
// releasing a key once every note of the chord is in submits the answer.
// A played note takes back a picked chord name.
class TVChoRecDrillForm : public TNameOrPlayDrillForm
{
    Q_OBJECT

public:
    static constexpr int chordButtonCount = 16;

    TVChoRecDrillForm(TDrill *drill, QWidget *parent);

    // The chord button of that id, 0 to 15, down the first column of
    // eight, then the second.
    QRadioButton *chordButton(int id) const;
    QFrame *chordFrame() const { return m_chordFrame; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;
    std::optional<TPitch> givenNote() const override;
    void startNoteEntry() override;
    // Enters a note of the answer, once for each pitch and no more than the
    // chord has.
    void enterNote(const TPitch &pitch) override;
    bool notesComplete() const override;

private:

    TVChoRecDrill *const m_drill;
    QFrame *m_chordFrame = nullptr;
    TButtonGroup *m_chords = nullptr;
};

#endif // TOPICS_CHORDS_VCHORECDRILLFORM_H
