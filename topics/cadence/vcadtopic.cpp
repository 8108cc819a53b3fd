#include "topics/cadence/vcadtopic.h"

namespace {

// Its feature mask and level.
constexpr int cadFeatureMask = 1;
constexpr int cadFeatureLevel = 0;

// Built during static initialisation.
TVCadTopic cadTopic;

} // namespace

TVCadTopic::TVCadTopic() : TKitTopic(topicNumber, "V_CAD", cadFeatureMask, cadFeatureLevel)
{
}

TVCadTopic &TVCadTopic::instance()
{
    return cadTopic;
}
