#include "drill/kit/generictopic.h"

#include "data/topics/customtopicfactory.h"
#include "drill/kit/genericdrill.h"
#include "drill/kit/genericdrillform.h"
#include "drill/kit/genericlevel.h"
#include "drill/kit/genericleveleditor.h"

namespace {

TRegisteredTopic *createGenericTopic(int topicNum)
{
    return new TGenericTopic(topicNum);
}

// Installs the factory while the library is loaded, before main runs.
struct TGenericTopicFactoryInstaller
{
    TGenericTopicFactoryInstaller() { installCustomTopicFactory(createGenericTopic); }
};

const TGenericTopicFactoryInstaller genericTopicFactoryInstaller;

} // namespace

TGenericTopic::TGenericTopic(int topicNum) : TRegisteredTopic(topicNum, nullptr)
{
}

TDrill *TGenericTopic::createDrill(QObject *parent)
{
    return new TGenericDrill(this, parent);
}

TTopicLevel *TGenericTopic::createLevel()
{
    return new TGenericLevel;
}

TDrillForm *TGenericTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TGenericDrillForm(drill, parent);
}

TLevelEditor *TGenericTopic::createLevelEditor(QWidget *parent)
{
    return new TGenericLevelEditor(parent);
}

int TGenericTopic::featureMask() const
{
    return 3;
}

int TGenericTopic::featureLevel() const
{
    return 0;
}
