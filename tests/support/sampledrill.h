#ifndef TESTS_SUPPORT_SAMPLEDRILL_H
#define TESTS_SUPPORT_SAMPLEDRILL_H

#include "data/topics/drill.h"

// A drill whose question is trivial: generating answers generationError
// (empty by default) and counts the calls; marking answers markText and,
// with markLater, leaves the answer to the teacher.
class SampleDrill : public TDrill
{
    Q_OBJECT

public:
    SampleDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

    QString generateQuestion() override;
    QString answerText() override { return correctAnswer; }
    QString isAnswerCorrect() override;

    QString generationError;
    int generated = 0;
    QString markText;
    bool markLater = false;
    QString correctAnswer;
};

#endif // TESTS_SUPPORT_SAMPLEDRILL_H
