#include "topics/intervals/vintcomtopic.h"

namespace {

constexpr int intComFeatureMask = 1;

// Registered while the library loads.
TVIntComTopic intervalComparisonTopic;

} // namespace

TVIntComTopic::TVIntComTopic() : TKitTopic(number, "V_INTCOM", intComFeatureMask)
{
}
