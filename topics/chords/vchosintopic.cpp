/*
 * Registers the classical and jazz chord-singing topics as two static objects of one class,
 * differing only in topic number and level table, and gives access to them by reference.
 */
#include "topics/chords/vchosintopic.h"

namespace {

// Built in this order during static initialisation.
TVChoSinTopic choSinClassicalTopic(TVChoSinTopic::classicalTopicNumber, "V_CHOSIN");
TVChoSinTopic choSinJazzTopic(TVChoSinTopic::jazzTopicNumber, "V_JAZCHOSIN");

} // namespace

TVChoSinTopic::TVChoSinTopic(int topicNum, const char *levelTableName)
    : TKitTopic(topicNum, levelTableName)
{
}

TVChoSinTopic &TVChoSinTopic::classical()
{
    return choSinClassicalTopic;
}

TVChoSinTopic &TVChoSinTopic::jazz()
{
    return choSinJazzTopic;
}
