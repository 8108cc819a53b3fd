#ifndef TOPICS_INTERVALS_VINTRECTOPIC_H
#define TOPICS_INTERVALS_VINTRECTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintrecdrillform.h"
#include "topics/intervals/vintreclevel.h"
#include "topics/intervals/vintrecleveleditor.h"

// Interval recognition (topic 202, level table V_INTREC): name an interval
// heard alone or as the first or last two notes of a short melody. One
// static object registers the topic; it makes the topic's level, drill,
// drill form and level editor, each owned by the caller.
class TVIntRecTopic
    : public TKitTopic<TVIntRecDrill, TVIntRecLevel, TVIntRecDrillForm, TVIntRecLevelEditor>
{
public:
    static constexpr int topicNumber = 202;

    TVIntRecTopic();

    // The registered object.
    static TVIntRecTopic &instance();
};

#endif // TOPICS_INTERVALS_VINTRECTOPIC_H
