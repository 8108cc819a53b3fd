/*
 * Defines the two chord-recognition topics, which differ in number and level table but share one
 * feature mask; classical() and jazz() return these same objects on every call.
 */
#include "topics/chords/vchorectopic.h"

namespace {

constexpr int choRecFeatureMask = 1;

// Built in this order during static initialisation.
TVChoRecTopic classicalTopic(TVChoRecTopic::classicalTopicNumber, "V_CHOREC");
TVChoRecTopic jazzTopic(TVChoRecTopic::jazzTopicNumber, "V_JAZCHO");

} // namespace

TVChoRecTopic::TVChoRecTopic(int topicNum, const char *levelTableName)
    : TKitTopic(topicNum, levelTableName, choRecFeatureMask)
{
}

TVChoRecTopic &TVChoRecTopic::classical()
{
    return classicalTopic;
}

TVChoRecTopic &TVChoRecTopic::jazz()
{
    return jazzTopic;
}
