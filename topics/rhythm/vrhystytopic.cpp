#include "topics/rhythm/vrhystytopic.h"

namespace {

// Built during static initialisation.
TVRhyStyTopic rhyStyTopic;

} // namespace

TVRhyStyTopic::TVRhyStyTopic() : TKitTopic(topicNumber, "V_RHYSTY")
{
}

TVRhyStyTopic &TVRhyStyTopic::instance()
{
    return rhyStyTopic;
}
