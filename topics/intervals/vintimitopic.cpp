#include "topics/intervals/vintimitopic.h"

#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintimidrillform.h"
#include "topics/intervals/vintimileveleditor.h"
#include "topics/intervals/vintimilevel.h"

namespace {

// Registers the topic while the library is loaded, before main runs.
TVIntImiTopic intImiTopic;

} // namespace

TVIntImiTopic::TVIntImiTopic() : TRegisteredTopic(topicNumber, "V_INTIMI")
{
}

TDrill *TVIntImiTopic::createDrill(QObject *parent)
{
    return new TVIntImiDrill(this, parent);
}

TTopicLevel *TVIntImiTopic::createLevel()
{
    return new TVIntImiLevel;
}

TDrillForm *TVIntImiTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    auto *imitation = qobject_cast<TVIntImiDrill *>(drill);
    return imitation ? new TVIntImiDrillForm(imitation, parent) : nullptr;
}

TLevelEditor *TVIntImiTopic::createLevelEditor(QWidget *parent)
{
    return new TVIntImiLevelEditor(parent);
}
