#ifndef TOPICS_INTERVALS_VINTCOMDRILLFORM_H
#define TOPICS_INTERVALS_VINTCOMDRILLFORM_H

#include "drill/form/drillform.h"

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class TButtonGroup;
class TVIntComDrill;

// The window of an interval comparison question: the question, the two
// lamps "Interval 1" and "Interval 2" that light while each interval
// sounds, and two radio buttons with the drill's answer labels. The lamps
// follow the callback markers of the playing file, which the shared MIDI
// player reports through its queued signal on the GUI thread.
class TVIntComDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 500;
    static constexpr int formHeight = 350;

    TVIntComDrillForm(TDrill *drill, QWidget *parent);

    QLabel *indicator1() const { return m_indicator1; }
    QLabel *indicator2() const { return m_indicator2; }
    QRadioButton *answer1() const { return m_answer1; }
    QRadioButton *answer2() const { return m_answer2; }
    // Markers met since the question last started playing.
    int callbackCount() const { return m_callbackCount; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void startAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

private slots:
    void midiPlayCallback();

private:
    TVIntComDrill *const m_drill;
    TButtonGroup *m_answers;
    int m_callbackCount = 0;
    QFrame *m_playBox1 = nullptr;
    QLabel *m_indicator1 = nullptr;
    QFrame *m_playBox2 = nullptr;
    QLabel *m_indicator2 = nullptr;
    QGroupBox *m_answerPanel = nullptr;
    QRadioButton *m_answer1 = nullptr;
    QRadioButton *m_answer2 = nullptr;
};

#endif // TOPICS_INTERVALS_VINTCOMDRILLFORM_H
