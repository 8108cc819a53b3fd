#ifndef TOPICS_RHYTHM_VRHYSTYDRILLFORM_H
#define TOPICS_RHYTHM_VRHYSTYDRILLFORM_H

#include "drill/form/drillform.h"

#include <QList>

class QRadioButton;
class TVRhyStyDrill;

// The window in which the student names the style of the accompaniment
// heard: one radio button per style, two to a row, with only the level's
// styles enabled.
class TVRhyStyDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TVRhyStyDrillForm(TDrill *drill, QWidget *parent);

    // The style of the button that is on; -1 when none is.
    int selectedStyle() const;
    // The buttons in style order.
    const QList<QRadioButton *> &answerButtons() const { return m_answerButtons; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

private:
    TVRhyStyDrill *const m_drill;
    QList<QRadioButton *> m_answerButtons;
};

#endif // TOPICS_RHYTHM_VRHYSTYDRILLFORM_H
