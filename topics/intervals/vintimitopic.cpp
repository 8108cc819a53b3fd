#include "topics/intervals/vintimitopic.h"

namespace {

// Registers the topic while the library is loaded, before main runs.
TVIntImiTopic intImiTopic;

} // namespace

TVIntImiTopic::TVIntImiTopic() : TKitTopic(topicNumber, "V_INTIMI")
{
}
