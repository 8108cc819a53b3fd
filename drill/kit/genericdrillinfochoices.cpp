#include "drill/kit/genericdrillinfo.h"

QString TGenericDrillInfo::prepareChoices()
{
    return QString();
}

QString TGenericDrillInfo::prepareTapping()
{
    return QString();
}

QString TGenericDrillInfo::checkNotationQuestion()
{
    return QString();
}

QString TGenericDrillInfo::validateQuestionNotation(bool inDrill)
{
    return QString();
}

QString TGenericDrillInfo::validateAssessmentNotation()
{
    return QString();
}

QString TGenericDrillInfo::validateTappingAssessment()
{
    return QString();
}

QString TGenericDrillInfo::checkQuestion()
{
    return QString();
}

QString TGenericDrillInfo::checkAssessment()
{
    return QString();
}

void loadChoiceNotation(QString &error, TGenericDrillInfo *info, TNotationScore *score,
                        int usage, TQuestionChoice *choice)
{
    error.clear();
}
