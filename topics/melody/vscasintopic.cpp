/*
 * Defines the two scale-singing topics as static objects that differ only in topic number and
 * level table; classical() and jazz() return references to these same objects.
 */
#include "topics/melody/vscasintopic.h"

namespace {

// Built in this order during static initialisation.
TVScaSinTopic classicalScaSinTopic(TVScaSinTopic::classicalTopicNumber, "V_SCASIN");
TVScaSinTopic jazzScaSinTopic(TVScaSinTopic::jazzTopicNumber, "V_JAZSCASIN");

} // namespace

TVScaSinTopic::TVScaSinTopic(int topicNum, const char *levelTableName)
    : TKitTopic(topicNum, levelTableName)
{
}

TVScaSinTopic &TVScaSinTopic::classical()
{
    return classicalScaSinTopic;
}

TVScaSinTopic &TVScaSinTopic::jazz()
{
    return jazzScaSinTopic;
}
