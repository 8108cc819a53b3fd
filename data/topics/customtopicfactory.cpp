#include "data/topics/customtopicfactory.h"

namespace {

// Constant-initialised, so it is in place before any static initialiser
// installs a factory.
TCustomTopicFactory installedFactory = nullptr;

} // namespace

void installCustomTopicFactory(TCustomTopicFactory factory)
{
    installedFactory = factory;
}

TRegisteredTopic *createCustomTopic(int topicNum)
{
    return installedFactory ? installedFactory(topicNum) : nullptr;
}
