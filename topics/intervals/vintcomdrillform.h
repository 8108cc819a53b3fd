#ifndef TOPICS_INTERVALS_VINTCOMDRILLFORM_H
#define TOPICS_INTERVALS_VINTCOMDRILLFORM_H

#include "drill/kit/choicecomparisonform.h"

class QGroupBox;
class QRadioButton;
class TVIntComDrill;

// The window of an interval comparison question: the question, the two
// lamps "Interval 1" and "Interval 2" that light while each interval
// sounds, and two radio buttons with the drill's answer labels.
class TVIntComDrillForm : public TChoiceComparisonForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 500;
    static constexpr int formHeight = 350;

    TVIntComDrillForm(TDrill *drill, QWidget *parent);

    QRadioButton *answer1() const { return m_answer1; }
    QRadioButton *answer2() const { return m_answer2; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

private:
    TVIntComDrill *const m_drill;
    QGroupBox *m_answerPanel = nullptr;
    QRadioButton *m_answer1 = nullptr;
    QRadioButton *m_answer2 = nullptr;
};

#endif // TOPICS_INTERVALS_VINTCOMDRILLFORM_H
