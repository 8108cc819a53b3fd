#include "topics/pitch/vpitimitopic.h"

namespace {

// Registers the topic while the library is loaded, before main runs.
TVPitImiTopic pitImiTopic;

} // namespace

TVPitImiTopic::TVPitImiTopic() : TKitTopic(topicNumber, "V_PITIMI")
{
}
