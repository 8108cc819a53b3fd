#ifndef TESTS_SUPPORT_SAMPLEDRILLFORM_H
#define TESTS_SUPPORT_SAMPLEDRILLFORM_H

#include "drill/form/drillform.h"

#include <QList>
#include <QString>

#include <functional>

class QLineEdit;

// The drill form of the sample topic, built as a topic's form is: the
// help button, the instructions and the drill button box with its four
// buttons from the drill form's builders, and one line edit for the
// answer. Its question is a music string played through the drill
// services, so a test on the recording MIDI output reads back what was
// played. An empty answer is incomplete. Every hook counts its calls;
// onShowQuestion runs inside showQuestion, before the answer starts.
class SampleDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    SampleDrillForm(TDrill *drill, QWidget *parent);

    QLineEdit *answerEdit() const { return m_answer; }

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
};

#endif // TESTS_SUPPORT_SAMPLEDRILLFORM_H
