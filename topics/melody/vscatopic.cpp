/*
 * Defines the two scale-recognition topics as static objects differing only in number and level
 * table, with one feature mask passed to the base for both.
 */
#include "topics/melody/vscatopic.h"

namespace {

constexpr int scaRecFeatureMask = 1;

// Built in this order during static initialisation.
TVScaTopic classicalScaTopic(TVScaTopic::classicalTopicNumber, "V_SCA");
TVScaTopic jazzScaTopic(TVScaTopic::jazzTopicNumber, "V_JAZSCA");

} // namespace

TVScaTopic::TVScaTopic(int topicNum, const char *levelTableName)
    : TKitTopic(topicNum, levelTableName, scaRecFeatureMask)
{
}

TVScaTopic &TVScaTopic::classical()
{
    return classicalScaTopic;
}

TVScaTopic &TVScaTopic::jazz()
{
    return jazzScaTopic;
}
