#include "topics/intervals/vintcomtopic.h"

#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomdrillform.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintcomleveleditor.h"

namespace {

// Registered while the library loads.
TVIntComTopic intervalComparisonTopic;

} // namespace

TVIntComTopic::TVIntComTopic() : TRegisteredTopic(number, "V_INTCOM")
{
}

TDrill *TVIntComTopic::createDrill(QObject *parent)
{
    return new TVIntComDrill(this, parent);
}

TTopicLevel *TVIntComTopic::createLevel()
{
    return new TVIntComLevel;
}

TDrillForm *TVIntComTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TVIntComDrillForm(drill, parent);
}

TLevelEditor *TVIntComTopic::createLevelEditor(QWidget *parent)
{
    return new TVIntComLevelEditor(parent);
}

int TVIntComTopic::featureMask() const
{
    return 1;
}

int TVIntComTopic::featureLevel() const
{
    return 0;
}
