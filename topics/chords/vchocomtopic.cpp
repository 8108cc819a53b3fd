/*
 * Holds the one static topic object, constructed with its number, level table and feature mask.
 */
#include "topics/chords/vchocomtopic.h"

namespace {

constexpr int choComFeatureMask = 1;

// Built during static initialisation.
TVChoComTopic choComTopic;

} // namespace

TVChoComTopic::TVChoComTopic() : TKitTopic(topicNumber, "V_CHOCOM", choComFeatureMask)
{
}

TVChoComTopic &TVChoComTopic::instance()
{
    return choComTopic;
}
