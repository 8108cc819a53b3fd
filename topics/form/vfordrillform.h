#ifndef TOPICS_FORM_VFORDRILLFORM_H
#define TOPICS_FORM_VFORDRILLFORM_H

#include "drill/form/drillform.h"

#include <memory>

class TButtonGroup;
class TVForDrill;

// The window in which the student hears a form extract and names its
// form with one of five radio buttons; a button's id is its form's index
// in the drill's choices, and the buttons a question does not use hide.
class TVForDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int answerCount = 5;

    TVForDrillForm(TDrill *drill, QWidget *parent);
    ~TVForDrillForm() override;

    TButtonGroup *answerGroup() const { return m_answerGroup.get(); }
    QLabel *extraInstructions() const { return m_extraInstructions; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

private:
    void nameAnswers();

    TVForDrill *const m_drill;
    QLabel *m_extraInstructions = nullptr;
    // Without a parent, as the buttons' group; the buttons are the frame's.
    std::unique_ptr<TButtonGroup> m_answerGroup;
};

#endif // TOPICS_FORM_VFORDRILLFORM_H
