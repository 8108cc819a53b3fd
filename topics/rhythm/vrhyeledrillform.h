#ifndef TOPICS_RHYTHM_VRHYELEDRILLFORM_H
#define TOPICS_RHYTHM_VRHYELEDRILLFORM_H

#include "drill/form/drillform.h"

class TSelectRhythmElementsBtn;
class TVRhyEleDrill;

// The window in which the student names the rhythm element heard: a pad
// of element pictures showing the page of the question's kind, where only
// the level's elements of that kind can be clicked. The last click is the
// answer.
class TVRhyEleDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TVRhyEleDrillForm(TDrill *drill, QWidget *parent);

    TSelectRhythmElementsBtn *elementPad() const { return m_pad; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void startAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

private slots:
    void elementClicked(int element);

private:
    TVRhyEleDrill *const m_drill;
    TSelectRhythmElementsBtn *m_pad = nullptr;
};

#endif // TOPICS_RHYTHM_VRHYELEDRILLFORM_H
