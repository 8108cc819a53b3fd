#include "topics/chords/vcluchotopic.h"

namespace {

// Built during static initialisation.
TVCluChoTopic cluChoTopic;

} // namespace

TVCluChoTopic::TVCluChoTopic() : TKitTopic(topicNumber, "V_CLUCHO")
{
}

TVCluChoTopic &TVCluChoTopic::instance()
{
    return cluChoTopic;
}
