/*
 * Defines the one V_RHYELEDIC topic object, which hands its number and level table to the base.
 */
#include "topics/rhythm/vrhyeledictopic.h"

namespace {

// Built during static initialisation.
TVRhyEleDicTopic rhyEleDicTopic;

} // namespace

TVRhyEleDicTopic::TVRhyEleDicTopic() : TKitTopic(topicNumber, "V_RHYELEDIC")
{
}

TVRhyEleDicTopic &TVRhyEleDicTopic::instance()
{
    return rhyEleDicTopic;
}
