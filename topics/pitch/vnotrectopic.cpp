#include "topics/pitch/vnotrectopic.h"

namespace {

// Registers the topic while the library is loaded, before main runs.
TVNotRecTopic notRecTopic;

} // namespace

TVNotRecTopic::TVNotRecTopic() : TKitTopic(topicNumber, "V_NOTREC")
{
}
