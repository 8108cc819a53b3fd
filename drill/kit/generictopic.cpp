#include "drill/kit/generictopic.h"

#include "data/topics/customtopicfactory.h"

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

constexpr int genericTopicFeatureMask = 3;

} // namespace

TGenericTopic::TGenericTopic(int topicNum)
    : TKitTopic(topicNum, nullptr, genericTopicFeatureMask)
{
}
