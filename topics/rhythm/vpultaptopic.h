#ifndef TOPICS_RHYTHM_VPULTAPTOPIC_H
#define TOPICS_RHYTHM_VPULTAPTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/rhythm/vpultapdrill.h"
#include "topics/rhythm/vpultapdrillform.h"
#include "topics/rhythm/vpultaplevel.h"
#include "topics/rhythm/vpultapleveleditor.h"

// Pulse tapping: an eight-bar extract plays and the student taps its pulse
// from a given bar to the end. One static object registers the topic (243,
// level table V_PULTAP); it makes the topic's level, drill, drill form and
// level editor, owned by the caller.
class TVPulTapTopic
    : public TKitTopic<TVPulTapDrill, TVPulTapLevel, TVPulTapDrillForm, TVPulTapLevelEditor>
{
public:
    static constexpr int topicNumber = 243;

    TVPulTapTopic();

    // The registered object.
    static TVPulTapTopic &instance();
};

#endif // TOPICS_RHYTHM_VPULTAPTOPIC_H
