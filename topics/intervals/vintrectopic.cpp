#include "topics/intervals/vintrectopic.h"

#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintrecdrillform.h"
#include "topics/intervals/vintreclevel.h"
#include "topics/intervals/vintrecleveleditor.h"

namespace {

TVIntRecTopic intRecTopic;

} // namespace

TVIntRecTopic::TVIntRecTopic() : TRegisteredTopic(topicNumber, "V_INTREC")
{
}

TDrill *TVIntRecTopic::createDrill(QObject *parent)
{
    return new TVIntRecDrill(this, parent);
}

TTopicLevel *TVIntRecTopic::createLevel()
{
    return new TVIntRecLevel;
}

TDrillForm *TVIntRecTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TVIntRecDrillForm(drill, parent);
}

TLevelEditor *TVIntRecTopic::createLevelEditor(QWidget *parent)
{
    return new TVIntRecLevelEditor(parent);
}

int TVIntRecTopic::featureMask() const
{
    return 1;
}

int TVIntRecTopic::featureLevel() const
{
    return 0;
}

TVIntRecTopic &TVIntRecTopic::instance()
{
    return intRecTopic;
}
