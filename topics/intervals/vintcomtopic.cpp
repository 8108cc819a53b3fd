#include "topics/intervals/vintcomtopic.h"

#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomdrillform.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintcomleveleditor.h"

namespace {

constexpr int intComFeatureMask = 1;

// Registered while the library loads.
TVIntComTopic intervalComparisonTopic;

} // namespace

TVIntComTopic::TVIntComTopic() : TKitTopic(number, "V_INTCOM", intComFeatureMask)
{
}
