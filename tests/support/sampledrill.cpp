#include "support/sampledrill.h"

QString SampleDrill::generateQuestion()
{
    ++generated;
    return generationError;
}

QString SampleDrill::isAnswerCorrect()
{
    evaluateAnswerLater = markLater;
    return markText;
}
