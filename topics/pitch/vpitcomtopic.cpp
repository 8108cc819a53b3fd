/*
 * Registers the pitch comparison topic through one static object, which instance hands out by
 * reference.
 */
#include "topics/pitch/vpitcomtopic.h"

namespace {

constexpr int pitComFeatureMask = 1;

// Built during static initialisation.
TVPitComTopic pitComTopic;

} // namespace

TVPitComTopic::TVPitComTopic() : TKitTopic(topicNumber, "V_PITCOM", pitComFeatureMask)
{
}

TVPitComTopic &TVPitComTopic::instance()
{
    return pitComTopic;
}
