#include "topics/melody/vcousintopic.h"

namespace {

// Built during static initialisation.
TVCouSinTopic couSinTopic;

} // namespace

TVCouSinTopic::TVCouSinTopic() : TKitTopic(topicNumber, "V_COUSIN")
{
}

TVCouSinTopic &TVCouSinTopic::instance()
{
    return couSinTopic;
}
