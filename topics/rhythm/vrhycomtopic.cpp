/*
 * Constructs the topic's one static object, which instance() returns.
 */
#include "topics/rhythm/vrhycomtopic.h"

namespace {

TVRhyComTopic registeredTopic;

} // namespace

TVRhyComTopic::TVRhyComTopic() : TKitTopic(topicNumber, "V_RHYCOM")
{
}

TVRhyComTopic &TVRhyComTopic::instance()
{
    return registeredTopic;
}
