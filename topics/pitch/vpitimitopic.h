#ifndef TOPICS_PITCH_VPITIMITOPIC_H
#define TOPICS_PITCH_VPITIMITOPIC_H

#include "data/topics/kittopic.h"
#include "topics/pitch/vpitimidrill.h"
#include "topics/pitch/vpitimidrillform.h"
#include "topics/pitch/vpitimilevel.h"
#include "topics/pitch/vpitimileveleditor.h"

// Pitch imitation (topic 235, level table V_PITIMI): the student hears one
// note and sings it back. One static object registers the topic; it makes
// the topic's drill, level, drill form and level editor, owned by the
// caller.
class TVPitImiTopic
    : public TKitTopic<TVPitImiDrill, TVPitImiLevel, TVPitImiDrillForm, TVPitImiLevelEditor>
{
public:
    static constexpr int topicNumber = 235;

    TVPitImiTopic();
};

#endif // TOPICS_PITCH_VPITIMITOPIC_H
