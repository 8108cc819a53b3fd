#ifndef TESTS_SUPPORT_SAMPLEDRILLFORM_H
#define TESTS_SUPPORT_SAMPLEDRILLFORM_H

#include "drill/form/drillform.h"

#include <QList>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class TDrillButtonBox;

// The drill form of the sample topic: one line edit for the answer, the
// standard Submit, Replay and Help buttons found by their object names, the
// drill button box with its four buttons, and
// a question that is a music string played through the drill services, so
// a test on the recording MIDI output reads back what was played. An empty
// answer is incomplete. Every hook counts its calls; onShowQuestion runs
// inside showQuestion, before the answer starts.
class SampleDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    SampleDrillForm(TDrill *drill, QWidget *parent);

    QLineEdit *answerEdit() const { return m_answer; }
    QPushButton *submitButton() const { return m_submit; }
    QPushButton *replayButton() const { return m_replay; }
    QPushButton *helpButton() const { return m_help; }
    TDrillButtonBox *drillButtons() const { return m_drillButtons; }

    // The note the question plays.
    QString questionMusic = QStringLiteral("L4C");
    QString incompleteText = QStringLiteral("Please type your answer.");
    std::function<void()> onShowQuestion;

    int shown = 0;
    int answersStarted = 0;
    int played = 0;
    int finished = 0;
    int inputConnections = 0;
    int inputDisconnections = 0;
    int myAnswerPlays = 0;
    int myAnswerClears = 0;
    QStringList storedAnswers;
    QList<int> endReasons;

protected:
    void retranslate() override;
    void showQuestion() override;
    void startAnswer() override;
    void playQuestion() override;
    QString checkAnswerComplete() override;
    void storeAnswer() override;
    void questionFinished() override;
    void connectInput() override;
    void disconnectInput() override;
    void playMyAnswer() override;
    void clearMyAnswer() override;

private:
    QLineEdit *m_answer;
    QPushButton *m_submit;
    QPushButton *m_replay;
    QPushButton *m_help;
    TDrillButtonBox *m_drillButtons;
};

#endif // TESTS_SUPPORT_SAMPLEDRILLFORM_H
