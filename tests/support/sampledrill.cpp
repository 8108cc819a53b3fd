/*
 * Answers the drill's virtual calls from public fields that a test sets beforehand, so the outcome
 * of generating and marking is known in advance.
 */
#include "support/sampledrill.h"

#include "student/resultform.h"

QString SampleDrill::generateQuestion()
{
    ++generated;
    if (fixedTempo)
        tempoAdjustable = false;
    return generationError;
}

QString SampleDrill::isAnswerCorrect()
{
    evaluateAnswerLater = markLater;
    // With expected at 0 no detailed score is set.
    if (parts.expected > 0)
        setComplexScore(parts.expected, parts.incorrect, parts.correct);
    return markText;
}

QWidget *SampleDrill::createResultWidget(QWidget *parent)
{
    return resultPage ? TResultForm::instance(this, parent) : nullptr;
}
