#include "topics/jazz/vjazfortopic.h"

namespace {

// Its feature mask and level.
constexpr int jazForFeatureMask = 1;
constexpr int jazForFeatureLevel = 0;

// Built during static initialisation.
TVJazForTopic jazForTopic;

} // namespace

TVJazForTopic::TVJazForTopic()
    : TKitTopic(topicNumber, "V_JAZFOR", jazForFeatureMask, jazForFeatureLevel)
{
}

TVJazForTopic &TVJazForTopic::instance()
{
    return jazForTopic;
}
