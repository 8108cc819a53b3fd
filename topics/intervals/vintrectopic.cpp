#include "topics/intervals/vintrectopic.h"

#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintrecdrillform.h"
#include "topics/intervals/vintreclevel.h"
#include "topics/intervals/vintrecleveleditor.h"

namespace {

constexpr int intRecFeatureMask = 1;

TVIntRecTopic intRecTopic;

} // namespace

TVIntRecTopic::TVIntRecTopic() : TKitTopic(topicNumber, "V_INTREC", intRecFeatureMask)
{
}

TVIntRecTopic &TVIntRecTopic::instance()
{
    return intRecTopic;
}
