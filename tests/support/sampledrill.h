#ifndef TESTS_SUPPORT_SAMPLEDRILL_H
#define TESTS_SUPPORT_SAMPLEDRILL_H

#include "data/topics/drill.h"

// A drill whose question is trivial: generating answers generationError
// (empty by default) and counts the calls, and with fixedTempo clears the
// tempo adjustment as a drill of set tempos does; marking answers markText and,
// with markLater, leaves the answer to the teacher; parts, when it expects
// any, are the answer's detailed score as a rhythm or melody topic counts it. With resultPage set its
// result page is the program's one result page (TResultForm), so a runner
// shows the result dialog after each answer.
class SampleDrill : public TDrill
{
    Q_OBJECT

public:
    SampleDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) { }

    QString generateQuestion() override;
    QString answerText() override { return correctAnswer; }
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    QString generationError;
    int generated = 0;
    bool fixedTempo = false;
    QString markText;
    bool markLater = false;
    ComplexScore parts;
    QString correctAnswer;
    bool resultPage = false;
};

#endif // TESTS_SUPPORT_SAMPLEDRILL_H
