#include "topics/rhythm/vpultaptopic.h"

namespace {

// Nothing reads the feature mask; the topic answers it as given.
constexpr int pulTapFeatureMask = 15;

// Built during static initialisation.
TVPulTapTopic pulTapTopic;

} // namespace

TVPulTapTopic::TVPulTapTopic() : TKitTopic(topicNumber, "V_PULTAP", pulTapFeatureMask)
{
}

TVPulTapTopic &TVPulTapTopic::instance()
{
    return pulTapTopic;
}
