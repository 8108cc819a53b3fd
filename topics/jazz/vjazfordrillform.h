#ifndef TOPICS_JAZZ_VJAZFORDRILLFORM_H
#define TOPICS_JAZZ_VJAZFORDRILLFORM_H

#include "drill/form/drillform.h"

class TButtonGroup;
class TVJazForDrill;

// The window in which the student names the jazz form heard: up to six
// radio buttons in two columns with the offered forms' names, in form
// order. A button's id is its form's position in the drill's choices.
class TVJazForDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TVJazForDrillForm(TDrill *drill, QWidget *parent);

    TButtonGroup *answerButtons() const { return m_answers; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

private:
    TButtonGroup *m_answers;
    TVJazForDrill *const m_drill;
};

#endif // TOPICS_JAZZ_VJAZFORDRILLFORM_H
