#include "topics/pitch/vpitdictopic.h"

namespace {

// Built during static initialisation.
TVPitDicTopic pitDicTopic;

} // namespace

TVPitDicTopic::TVPitDicTopic() : TKitTopic(topicNumber, "V_PITDIC")
{
}

TVPitDicTopic &TVPitDicTopic::instance()
{
    return pitDicTopic;
}
