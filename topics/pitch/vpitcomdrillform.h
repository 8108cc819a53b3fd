#ifndef TOPICS_PITCH_VPITCOMDRILLFORM_H
#define TOPICS_PITCH_VPITCOMDRILLFORM_H

#include "drill/form/drillform.h"

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class TButtonGroup;
class TVPitComDrill;

// The window of a pitch comparison question: the instruction, the lamps
// "Note 1" and "Note 2" that light while each note of a two-note question
// sounds, and the answer buttons "Higher", "Lower" and "Same", of which a
// level shows only the directions it allows. The lamps follow the callback
// markers of the playing file, which the shared MIDI player reports through
// its queued signal on the GUI thread. The form takes no note input.
class TVPitComDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 500;
    static constexpr int formHeight = 350;

    TVPitComDrillForm(TDrill *drill, QWidget *parent);
    ~TVPitComDrillForm() override;

    QFrame *playBox1() const { return m_playBox1; }
    QFrame *playBox2() const { return m_playBox2; }
    QLabel *indicator1() const { return m_indicator1; }
    QLabel *indicator2() const { return m_indicator2; }
    QGroupBox *answerGroup() const { return m_answerGroup; }
    QRadioButton *answerHigher() const { return m_answerHigher; }
    QRadioButton *answerLower() const { return m_answerLower; }
    QRadioButton *answerSame() const { return m_answerSame; }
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
    // Owned by the form; ids are the drill's answer codes.
    TButtonGroup *m_answerButtons;
    TVPitComDrill *const m_drill;
    int m_callbackCount = 0;
    QFrame *m_playBox1 = nullptr;
    QFrame *m_playBox2 = nullptr;
    QLabel *m_indicator1 = nullptr;
    QLabel *m_indicator2 = nullptr;
    QGroupBox *m_answerGroup = nullptr;
    QRadioButton *m_answerHigher = nullptr;
    QRadioButton *m_answerLower = nullptr;
    QRadioButton *m_answerSame = nullptr;
};

#endif // TOPICS_PITCH_VPITCOMDRILLFORM_H
