#include "topics/intervals/vintsintopic.h"

#include "topics/intervals/vintsindrill.h"
#include "topics/intervals/vintsindrillform.h"
#include "topics/intervals/vintsinlevel.h"
#include "topics/intervals/vintsinleveleditor.h"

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
