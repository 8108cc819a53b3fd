/*
 * Defines the two chord-imitation topics as static objects and returns references to them, so the
 * accessors create nothing and the caller must not delete the result.
 */
#include "topics/chords/vchoimitopic.h"

namespace {

// Built in this order during static initialisation.
TVChoImiTopic choImiClassicalTopic(TVChoImiTopic::classicalTopicNumber, "V_CHOIMI");
TVChoImiTopic choImiJazzTopic(TVChoImiTopic::jazzTopicNumber, "V_JAZCHOIMI");

} // namespace

TVChoImiTopic::TVChoImiTopic(int topicNum, const char *levelTableName)
    : TKitTopic(topicNum, levelTableName)
{
}

TVChoImiTopic &TVChoImiTopic::classical()
{
    return choImiClassicalTopic;
}

TVChoImiTopic &TVChoImiTopic::jazz()
{
    return choImiJazzTopic;
}
