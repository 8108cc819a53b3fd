#ifndef TOPICS_MELODY_VSCADRILLFORM_H
#define TOPICS_MELODY_VSCADRILLFORM_H

#include "drill/kit/nameorplaydrillform.h"

class QFrame;
class QLabel;
class QRadioButton;
class TButtonGroup;
class TVScaDrill;

// The window in which the student names the scale heard, picking one of up
// to sixteen scale names, or plays it back, starting note included, on an
// on-screen instrument or a MIDI keyboard. The starting note is entered
// for the student; a played note takes back a picked name, and releasing
// a key once the scale's notes are all in submits the answer.
class TVScaDrillForm : public TNameOrPlayDrillForm
{
    Q_OBJECT

public:
    static constexpr int scaleButtonCount = 16;
    static constexpr int formWidth = 600;
    static constexpr int formHeight = 400;

    TVScaDrillForm(TDrill *drill, QWidget *parent);

    // The scale button of that id, 0 to 15, down the first column of eight,
    // then the second.
    QRadioButton *scaleButton(int id) const;
    QFrame *scaleGroup() const { return m_scaleGroup; }
    QLabel *notesEnteredLabel() const { return m_notesEntered; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;
    std::optional<TPitch> givenNote() const override;
    void startNoteEntry() override;
    // Enters a played note of the answer, no more than the scale has; the
    // starting note played again right after it was given adds nothing.
    void enterNote(const TPitch &pitch) override;
    bool notesComplete() const override;

private:

    TVScaDrill *const m_drill;
    TButtonGroup *m_choices = nullptr;
    QFrame *m_scaleGroup = nullptr;
    QLabel *m_notesEntered = nullptr;
};

#endif // TOPICS_MELODY_VSCADRILLFORM_H
