/*
 * Holds the one tuning topic object and hands it out through instance().
 */
#include "topics/pitch/vtuntopic.h"

namespace {

constexpr int tunFeatureMask = 1;

// Built during static initialisation.
TVTunTopic tunTopic;

} // namespace

TVTunTopic::TVTunTopic() : TKitTopic(topicNumber, "V_TUN", tunFeatureMask)
{
}

TVTunTopic &TVTunTopic::instance()
{
    return tunTopic;
}
