#include "drill/kit/genericdrillinfo.h"

#include "data/topics/drill.h"

TGenericDrillInfo::TGenericDrillInfo(TDrill *drill) : TLibraryQuestionEngine(drill)
{
    reset();
}

TGenericDrillInfo::~TGenericDrillInfo() = default;

void TGenericDrillInfo::reset()
{
    drill = qobject_cast<TDrill *>(parent());
}

QString TGenericDrillInfo::selectQuestion(TTopicLevel *level)
{
    return QString();
}

QString TGenericDrillInfo::generateQuestion()
{
    return unavailableText();
}

QString TGenericDrillInfo::prepareStartingPitch()
{
    return QString();
}

QString TGenericDrillInfo::loadQuestionExtracts()
{
    return QString();
}

void TGenericDrillInfo::resolveControllers()
{
}

QString TGenericDrillInfo::unavailableText()
{
    return tr("Questions from the question library cannot be asked in this version.");
}

void loadExtractNotation(QString &error, TContentExtract *extract, TNotationScore *score,
                         TQuestionExtract *questionExtract, TContentQuestion *question,
                         bool highlightKey)
{
    error.clear();
}
