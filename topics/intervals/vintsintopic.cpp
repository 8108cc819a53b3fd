#include "topics/intervals/vintsintopic.h"

namespace {

// Registers the topic while the library is loaded, before main runs.
TVIntSinTopic intSinTopic;

constexpr int intSinFeatureMask = 9;
constexpr int intSinFeatureLevel = 1;

} // namespace

TVIntSinTopic::TVIntSinTopic()
    : TKitTopic(number, "V_INTSIN", intSinFeatureMask, intSinFeatureLevel)
{
}
