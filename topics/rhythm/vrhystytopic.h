#ifndef TOPICS_RHYTHM_VRHYSTYTOPIC_H
#define TOPICS_RHYTHM_VRHYSTYTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/rhythm/vrhystydrill.h"
#include "topics/rhythm/vrhystydrillform.h"
#include "topics/rhythm/vrhystylevel.h"
#include "topics/rhythm/vrhystyleveleditor.h"

// Rhythm styles: a recorded accompaniment pattern is heard and its style
// named. One static object registers the topic (224, level table
// V_RHYSTY); it makes the topic's level, drill, drill form and level
// editor, owned by the caller.
class TVRhyStyTopic
    : public TKitTopic<TVRhyStyDrill, TVRhyStyLevel, TVRhyStyDrillForm, TVRhyStyLevelEditor>
{
public:
    static constexpr int topicNumber = 224;

    TVRhyStyTopic();

    // The registered object.
    static TVRhyStyTopic &instance();
};

#endif // TOPICS_RHYTHM_VRHYSTYTOPIC_H
