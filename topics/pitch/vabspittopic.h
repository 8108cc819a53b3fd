#ifndef TOPICS_PITCH_VABSPITTOPIC_H
#define TOPICS_PITCH_VABSPITTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/pitch/vabspitdrill.h"
#include "topics/pitch/vabspitdrillform.h"
#include "topics/pitch/vabspitlevel.h"
#include "topics/pitch/vabspitleveleditor.h"

// Absolute pitch: pitches, pairs and chords named without a reference
// note, and named pitches sung from memory. One static object registers the
// topic (242, level table V_ABSPIT); it makes the topic's level, drill,
// drill form and level editor, owned by the caller.
class TVAbsPitTopic
    : public TKitTopic<TVAbsPitDrill, TVAbsPitLevel, TVAbsPitDrillForm, TVAbsPitLevelEditor>
{
public:
    static constexpr int topicNumber = 242;

    TVAbsPitTopic();

    // The registered object.
    static TVAbsPitTopic &instance();
};

#endif // TOPICS_PITCH_VABSPITTOPIC_H
