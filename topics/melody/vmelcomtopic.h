#ifndef TOPICS_MELODY_VMELCOMTOPIC_H
#define TOPICS_MELODY_VMELCOMTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/melody/vmelcomdrill.h"
#include "topics/melody/vmelcomdrillform.h"
#include "topics/melody/vmelcomlevel.h"
#include "topics/melody/vmelcomleveleditor.h"

// Melody comparison (topic 247, level table V_MELCOM): two melodies play
// one after the other and the student compares them. One static object
// registers the topic; it makes the topic's level, drill, drill form and
// level editor, owned by the caller.
class TVMelComTopic
    : public TKitTopic<TVMelComDrill, TVMelComLevel, TVMelComDrillForm, TVMelComLevelEditor>
{
public:
    static constexpr int topicNumber = 247;

    TVMelComTopic();

    // The registered object.
    static TVMelComTopic &instance();
};

#endif // TOPICS_MELODY_VMELCOMTOPIC_H
