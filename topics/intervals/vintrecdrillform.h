#ifndef TOPICS_INTERVALS_VINTRECDRILLFORM_H
#define TOPICS_INTERVALS_VINTRECDRILLFORM_H

#include "drill/form/drillform.h"
#include "theory/notename.h"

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
class TVIntRecDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TVIntRecDrillForm(TDrill *drill, QWidget *parent);

    // The answer button of an interval, null for one not offered.
    QRadioButton *answerButton(int interval) const;
    QFrame *intervalFrame() const { return m_intervals; }

protected:
    void retranslate() override;
    void connectInput() override;
    void disconnectInput() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

private slots:
    void noteOff(TNoteName name, int octave);
    void noteOn(TNoteName name, int octave);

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
