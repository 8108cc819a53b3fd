/*
 * Holds the one static topic object and hands it out by reference.
 */
#include "topics/rhythm/vmetrectopic.h"

namespace {

// Built during static initialisation.
TVMetRecTopic metRecTopic;

} // namespace

TVMetRecTopic::TVMetRecTopic() : TKitTopic(topicNumber, "V_METREC", topicFeatureMask)
{
}

TVMetRecTopic &TVMetRecTopic::instance()
{
    return metRecTopic;
}
