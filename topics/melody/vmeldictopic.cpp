#include "topics/melody/vmeldictopic.h"

namespace {

// Built during static initialisation.
TVMelDicTopic melDicTopic;

} // namespace

TVMelDicTopic::TVMelDicTopic() : TKitTopic(topicNumber, "V_MELDIC")
{
}

TVMelDicTopic &TVMelDicTopic::instance()
{
    return melDicTopic;
}
