#include "topics/intervals/vintsintopic.h"

#include "topics/intervals/vintsindrill.h"
#include "topics/intervals/vintsindrillform.h"
#include "topics/intervals/vintsinlevel.h"
#include "topics/intervals/vintsinleveleditor.h"

namespace {

// Registers the topic while the library is loaded, before main runs.
TVIntSinTopic intSinTopic;

constexpr int intSinFeatureMask = 9;
constexpr int intSinFeatureLevel = 1;

} // namespace

TVIntSinTopic::TVIntSinTopic() : TRegisteredTopic(number, "V_INTSIN")
{
}

TDrill *TVIntSinTopic::createDrill(QObject *parent)
{
    return new TVIntSinDrill(this, parent);
}

TTopicLevel *TVIntSinTopic::createLevel()
{
    return new TVIntSinLevel;
}

TDrillForm *TVIntSinTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TVIntSinDrillForm(drill, parent);
}

TLevelEditor *TVIntSinTopic::createLevelEditor(QWidget *parent)
{
    return new TVIntSinLevelEditor(parent);
}

int TVIntSinTopic::featureMask() const
{
    return intSinFeatureMask;
}

int TVIntSinTopic::featureLevel() const
{
    return intSinFeatureLevel;
}
