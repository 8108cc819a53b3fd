/*
 * Constructs the one topic object during static initialisation and hands it out through
 * instance().
 */
#include "topics/intervals/vintrectopic.h"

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
