#ifndef TOPICS_RHYTHM_VMETRECDRILLFORM_H
#define TOPICS_RHYTHM_VMETRECDRILLFORM_H

#include "drill/form/drillform.h"

class QFrame;
class QLabel;
class TNotation;
class TVMetRecDrill;

// The window in which the student names the time signature of a metre
// question: the level's time signatures as a row of empty bars on a staff,
// each opening with its time signature; the one clicked is the answer.
class TVMetRecDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TVMetRecDrillForm(TDrill *drill, QWidget *parent);

    TNotation *notation() const { return m_notation; }
    QLabel *extraInstructionsLabel() const { return m_extraInstructions; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

private:
    TVMetRecDrill *const m_drill;
    QLabel *m_extraInstructions = nullptr;
    QFrame *m_tsigBox = nullptr;
    TNotation *m_notation = nullptr;
};

#endif // TOPICS_RHYTHM_VMETRECDRILLFORM_H
