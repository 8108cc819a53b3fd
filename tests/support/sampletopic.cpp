#include "support/sampletopic.h"

#include "support/sampledrill.h"
#include "support/samplelevel.h"

SampleTopic::SampleTopic(int topicNum, const char *levelTableName)
    : TRegisteredTopic(topicNum, levelTableName)
{
}

TDrill *SampleTopic::createDrill(QObject *parent)
{
    return new SampleDrill(this, parent);
}

TTopicLevel *SampleTopic::createLevel()
{
    return new SampleLevel;
}

TDrillForm *SampleTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    formDrill = drill;
    if (!makesForms)
        return nullptr;
    ++formsMade;
    lastForm = new SampleDrillForm(drill, parent);
    return lastForm;
}

TLevelEditor *SampleTopic::createLevelEditor(QWidget *parent)
{
    return nullptr;
}
