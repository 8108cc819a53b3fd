#ifndef TOPICS_PITCH_VPITCOMTOPIC_H
#define TOPICS_PITCH_VPITCOMTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/pitch/vpitcomdrill.h"
#include "topics/pitch/vpitcomdrillform.h"
#include "topics/pitch/vpitcomlevel.h"
#include "topics/pitch/vpitcomleveleditor.h"

// Pitch comparison: two notes, or the first and last notes of a melody, are
// heard, and the student says whether the second is higher, lower or the
// same. One static object registers the topic (236, level table V_PITCOM);
// it makes the topic's level, drill, drill form and level editor, owned by
// the caller.
class TVPitComTopic
    : public TKitTopic<TVPitComDrill, TVPitComLevel, TVPitComDrillForm, TVPitComLevelEditor>
{
public:
    static constexpr int topicNumber = 236;

    TVPitComTopic();

    // The registered object.
    static TVPitComTopic &instance();
};

#endif // TOPICS_PITCH_VPITCOMTOPIC_H
