/*
 * Defines the one V_RHYELE topic object, passing its number, level table, feature mask and feature
 * level to the base.
 */
#include "topics/rhythm/vrhyeletopic.h"

namespace {

// Built during static initialisation.
TVRhyEleTopic rhyEleTopic;

} // namespace

TVRhyEleTopic::TVRhyEleTopic()
    : TKitTopic(topicNumber, "V_RHYELE", rhyEleFeatureMask, rhyEleFeatureLevel)
{
}

TVRhyEleTopic &TVRhyEleTopic::instance()
{
    return rhyEleTopic;
}
