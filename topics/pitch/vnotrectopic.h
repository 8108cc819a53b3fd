#ifndef TOPICS_PITCH_VNOTRECTOPIC_H
#define TOPICS_PITCH_VNOTRECTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/pitch/vnotrecdrill.h"
#include "topics/pitch/vnotrecdrillform.h"
#include "topics/pitch/vnotreclevel.h"
#include "topics/pitch/vnotrecleveleditor.h"

// Note recognition (topic 233, level table V_NOTREC): the student hears a
// two-note chord or a triad and sings the note of it that is named. One
// static object registers the topic; it makes the topic's drill, level,
// drill form and level editor, owned by the caller.
class TVNotRecTopic
    : public TKitTopic<TVNotRecDrill, TVNotRecLevel, TVNotRecDrillForm, TVNotRecLevelEditor>
{
public:
    static constexpr int topicNumber = 233;

    TVNotRecTopic();
};

#endif // TOPICS_PITCH_VNOTRECTOPIC_H
