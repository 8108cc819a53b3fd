#include "drill/kit/genericdrillinfo.h"

QString TGenericDrillInfo::isAnswerCorrect()
{
    return unavailableText();
}

QString TGenericDrillInfo::answerText()
{
    return QString();
}

QString TGenericDrillInfo::assessNotation()
{
    return QString();
}

QString TGenericDrillInfo::assessBarHighlights()
{
    return QString();
}

QString TGenericDrillInfo::assessNoteHighlights()
{
    return QString();
}

QString TGenericDrillInfo::assessChordSymbols()
{
    return QString();
}

QWidget *TGenericDrillInfo::resultWidget(QWidget *parent)
{
    return nullptr;
}
