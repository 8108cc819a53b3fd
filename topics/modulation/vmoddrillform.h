#ifndef TOPICS_MODULATION_VMODDRILLFORM_H
#define TOPICS_MODULATION_VMODDRILLFORM_H

#include "drill/form/drillform.h"

#include <QList>

class QFrame;
class QRadioButton;
class TVModDrill;

// The window in which the student hears a modulating passage and picks
// the kind of modulation or the key reached from radio buttons made afresh
// for every question: one column up to six choices, two beyond.
class TVModDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    // From this many choices the buttons stand in two columns.
    static constexpr int twoColumnChoices = 7;

    TVModDrillForm(TDrill *drill, QWidget *parent);

    // The current question's buttons in choice order.
    const QList<QRadioButton *> &answerButtons() const { return m_buttons; }
    QFrame *answersFrame() const { return m_answers; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

private:
    // The instructions for the question kind shown.
    void showInstructions();
    // The previous question's buttons go; the drill's choices get new ones.
    void rebuildAnswers();

    TVModDrill *const m_drill;
    QFrame *m_answers = nullptr;
    QList<QRadioButton *> m_buttons;
};

#endif // TOPICS_MODULATION_VMODDRILLFORM_H
