#ifndef TOPICS_RHYTHM_VRHYELETOPIC_H
#define TOPICS_RHYTHM_VRHYELETOPIC_H

#include "data/topics/kittopic.h"
#include "topics/rhythm/vrhyeledrill.h"
#include "topics/rhythm/vrhyeledrillform.h"
#include "topics/rhythm/vrhyelelevel.h"
#include "topics/rhythm/vrhyeleleveleditor.h"

// Rhythm elements: one beat of rhythm is heard on a drum after a count-in
// bar and the student picks its picture. The registered object makes the
// topic's level, drill, drill form and level editor, owned by the caller.
class TVRhyEleTopic
    : public TKitTopic<TVRhyEleDrill, TVRhyEleLevel, TVRhyEleDrillForm, TVRhyEleLevelEditor>
{
public:
    static constexpr int topicNumber = 225;
    static constexpr int rhyEleFeatureMask = 1;
    static constexpr int rhyEleFeatureLevel = 2;

    TVRhyEleTopic();

    // The registered object.
    static TVRhyEleTopic &instance();
};

#endif // TOPICS_RHYTHM_VRHYELETOPIC_H
