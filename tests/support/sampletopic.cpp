#include "support/sampletopic.h"

SampleTopic::SampleTopic(int topicNum, const char *levelTableName)
    : TRegisteredTopic(topicNum, levelTableName)
{
}

TDrill *SampleTopic::createDrill(QObject *parent)
{
    return nullptr;
}

TTopicLevel *SampleTopic::createLevel()
{
    return nullptr;
}

TDrillForm *SampleTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return nullptr;
}

TLevelEditor *SampleTopic::createLevelEditor(QWidget *parent)
{
    return nullptr;
}
