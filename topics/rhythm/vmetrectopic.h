#ifndef TOPICS_RHYTHM_VMETRECTOPIC_H
#define TOPICS_RHYTHM_VMETRECTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/rhythm/vmetrecdrill.h"
#include "topics/rhythm/vmetrecdrillform.h"
#include "topics/rhythm/vmetreclevel.h"
#include "topics/rhythm/vmetrecleveleditor.h"

// Metre recognition: a short rhythm is heard on a drum or as a melody and
// its time signature is named. One static object registers the topic (223,
// level table V_METREC); it makes the topic's level, drill, drill form and
// level editor, owned by the caller.
class TVMetRecTopic
    : public TKitTopic<TVMetRecDrill, TVMetRecLevel, TVMetRecDrillForm, TVMetRecLevelEditor>
{
public:
    static constexpr int topicNumber = 223;
    static constexpr int topicFeatureMask = 1;

    TVMetRecTopic();

    // The registered object.
    static TVMetRecTopic &instance();
};

#endif // TOPICS_RHYTHM_VMETRECTOPIC_H
