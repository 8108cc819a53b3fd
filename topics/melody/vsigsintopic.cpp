#include "topics/melody/vsigsintopic.h"

namespace {

// Built during static initialisation.
TVSigSinTopic sigSinTopic;

} // namespace

TVSigSinTopic::TVSigSinTopic() : TKitTopic(topicNumber, "V_SIGSIN")
{
}

TVSigSinTopic &TVSigSinTopic::instance()
{
    return sigSinTopic;
}
