#include "topics/jazz/vjazchoprotopic.h"

namespace {

// Its feature mask and level.
constexpr int jazChoProFeatureMask = 1;
constexpr int jazChoProFeatureLevel = 0;

// Built during static initialisation.
TVJazChoProTopic jazChoProTopic;

} // namespace

TVJazChoProTopic::TVJazChoProTopic()
    : TKitTopic(topicNumber, "V_JAZCHOPRO", jazChoProFeatureMask, jazChoProFeatureLevel)
{
}

TVJazChoProTopic &TVJazChoProTopic::instance()
{
    return jazChoProTopic;
}
