#include "topics/rhythm/vrhyimitopic.h"

namespace {

// Built during static initialisation.
TVRhyImiTopic rhyImiTopic;

} // namespace

TVRhyImiTopic::TVRhyImiTopic() : TKitTopic(topicNumber, "V_RHYIMI")
{
}

TVRhyImiTopic &TVRhyImiTopic::instance()
{
    return rhyImiTopic;
}
