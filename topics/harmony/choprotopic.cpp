/*
 * Defines four topic objects at namespace scope, each pairing a topic number with the name of its
 * level table; the constructor hands both to the base class and does nothing else itself.
 */
#include "topics/harmony/choprotopic.h"

namespace {

// Built in this order during static initialisation.
TChoProTopic chordProgressionTopic(TChoProTopic::chordProgressionNumber, "V_CHOPRO");
TChoProTopic advancedChordProgressionTopic(TChoProTopic::advancedChordProgressionNumber,
                                           "V_ADVCHOPRO");
TChoProTopic partDictationTopic(TChoProTopic::partDictationNumber, "V_PARDIC");
TChoProTopic advancedPartDictationTopic(TChoProTopic::advancedPartDictationNumber,
                                        "V_ADVPARDIC");

} // namespace

TChoProTopic::TChoProTopic(int topicNum, const char *levelTableName)
    : TKitTopic(topicNum, levelTableName)
{
}
