#include "topics/rhythm/vrhydictopic.h"

namespace {

// Built during static initialisation.
TVRhyDicTopic rhyDicTopic;

} // namespace

TVRhyDicTopic::TVRhyDicTopic() : TKitTopic(topicNumber, "V_RHYDIC")
{
}

TVRhyDicTopic &TVRhyDicTopic::instance()
{
    return rhyDicTopic;
}
