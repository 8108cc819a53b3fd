#ifndef TOPICS_RHYTHM_VRHYCOMTOPIC_H
#define TOPICS_RHYTHM_VRHYCOMTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/rhythm/vrhycomdrill.h"
#include "topics/rhythm/vrhycomdrillform.h"
#include "topics/rhythm/vrhycomlevel.h"
#include "topics/rhythm/vrhycomleveleditor.h"

// Rhythm comparison (topic 246, level table V_RHYCOM): two rhythms play
// one after the other and the student compares them. One static object
// registers the topic; it makes the topic's level, drill, drill form and
// level editor, owned by the caller.
class TVRhyComTopic
    : public TKitTopic<TVRhyComDrill, TVRhyComLevel, TVRhyComDrillForm, TVRhyComLevelEditor>
{
public:
    static constexpr int topicNumber = 246;

    TVRhyComTopic();

    // The registered object.
    static TVRhyComTopic &instance();
};

#endif // TOPICS_RHYTHM_VRHYCOMTOPIC_H
