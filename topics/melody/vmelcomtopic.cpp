#include "topics/melody/vmelcomtopic.h"

namespace {

// Built during static initialisation.
TVMelComTopic melComTopic;

} // namespace

TVMelComTopic::TVMelComTopic() : TKitTopic(topicNumber, "V_MELCOM")
{
}

TVMelComTopic &TVMelComTopic::instance()
{
    return melComTopic;
}
