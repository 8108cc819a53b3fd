#include "topics/modulation/vmodtopic.h"

namespace {

// Built during static initialisation.
TVModTopic modTopic;

} // namespace

TVModTopic::TVModTopic() : TKitTopic(topicNumber, "V_MOD")
{
}

TVModTopic &TVModTopic::instance()
{
    return modTopic;
}
