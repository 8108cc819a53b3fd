#ifndef TOPICS_INTERVALS_VINTRECDRILLFORM_H
#define TOPICS_INTERVALS_VINTRECDRILLFORM_H

#include "drill/kit/nameorplaydrillform.h"

class QFrame;
class QLabel;
class QRadioButton;
class TButtonGroup;
class TVIntRecDrill;

// The window in which the student names the interval heard: 25 radio
// buttons from the unison to the fifteenth, of which only the level's
// intervals are enabled, or the second note of the interval played on an
// on-screen instrument or a MIDI keyboard. Playing the given first note is
// ignored (for a unison only its first press); releasing the counted note
// submits the answer.
class TVIntRecDrillForm : public TNameOrPlayDrillForm
{
    Q_OBJECT

public:
    TVIntRecDrillForm(TDrill *drill, QWidget *parent);

    // The answer button of an interval, null for one not offered.
    QRadioButton *answerButton(int interval) const;
    QFrame *intervalFrame() const { return m_intervals; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;
    // None: startNoteEntry marks the first note alone.
    std::optional<TPitch> givenNote() const override;
    void startNoteEntry() override;
    void enterNote(const TPitch &pitch) override;
    bool notesComplete() const override;

private:
    void uncheckAnswers();

    TVIntRecDrill *const m_drill;
    QFrame *m_intervals = nullptr;
    QLabel *m_extraInstructions = nullptr;
    TButtonGroup *m_answers = nullptr;
    // The student has sounded the question's first note.
    bool m_firstNotePlayed = false;
};

#endif // TOPICS_INTERVALS_VINTRECDRILLFORM_H
