#include "topics/form/vfortopic.h"

namespace {

// Built during static initialisation.
TVForTopic forTopic;

} // namespace

TVForTopic::TVForTopic() : TKitTopic(topicNumber, "V_FOR")
{
}

TVForTopic &TVForTopic::instance()
{
    return forTopic;
}
