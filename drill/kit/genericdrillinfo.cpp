#include "drill/kit/genericdrillinfo.h"

#include "data/topics/drill.h"

TGenericDrillInfo::TGenericDrillInfo(TDrill *drill) : TLibraryQuestionEngine(drill)
{
}

QString TGenericDrillInfo::generateQuestion()
{
    return unavailableText();
}

QString TGenericDrillInfo::answerText()
{
    return QString();
}

QString TGenericDrillInfo::isAnswerCorrect()
{
    return unavailableText();
}

QWidget *TGenericDrillInfo::resultWidget(QWidget *parent)
{
    return nullptr;
}

QString TGenericDrillInfo::unavailableText()
{
    return tr("Questions from the question library cannot be asked in this version.");
}
