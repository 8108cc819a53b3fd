#ifndef TOPICS_PITCH_VPITCOMDRILLFORM_H
#define TOPICS_PITCH_VPITCOMDRILLFORM_H

#include "drill/kit/choicecomparisonform.h"

class QFrame;
class QGroupBox;
class QRadioButton;
class TVPitComDrill;

// The window of a pitch comparison question: the instruction, the lamps
// "Note 1" and "Note 2" that light while each note of a two-note question
// sounds, and the answer buttons "Higher", "Lower" and "Same", of which a
// level shows only the directions it allows. The form takes no note input.
class TVPitComDrillForm : public TChoiceComparisonForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 500;
    static constexpr int formHeight = 350;

    TVPitComDrillForm(TDrill *drill, QWidget *parent);
    ~TVPitComDrillForm() override;

    QFrame *playBox1() const { return m_playBox1; }
    QFrame *playBox2() const { return m_playBox2; }
    QGroupBox *answerGroup() const { return m_answerGroup; }
    QRadioButton *answerHigher() const { return m_answerHigher; }
    QRadioButton *answerLower() const { return m_answerLower; }
    QRadioButton *answerSame() const { return m_answerSame; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

private:
    TVPitComDrill *const m_drill;
    QFrame *m_playBox1 = nullptr;
    QFrame *m_playBox2 = nullptr;
    QGroupBox *m_answerGroup = nullptr;
    QRadioButton *m_answerHigher = nullptr;
    QRadioButton *m_answerLower = nullptr;
    QRadioButton *m_answerSame = nullptr;
};

#endif // TOPICS_PITCH_VPITCOMDRILLFORM_H
