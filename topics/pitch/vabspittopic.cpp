#include "topics/pitch/vabspittopic.h"

namespace {

// Built during static initialisation.
TVAbsPitTopic absPitTopic;

} // namespace

TVAbsPitTopic::TVAbsPitTopic() : TKitTopic(topicNumber, "V_ABSPIT")
{
}

TVAbsPitTopic &TVAbsPitTopic::instance()
{
    return absPitTopic;
}
