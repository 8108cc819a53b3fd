#ifndef TOPICS_MODULATION_VMODTOPIC_H
#define TOPICS_MODULATION_VMODTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/modulation/vmoddrill.h"
#include "topics/modulation/vmoddrillform.h"
#include "topics/modulation/vmodlevel.h"
#include "topics/modulation/vmodleveleditor.h"

// Modulation: a recorded passage moves from one key to another and the
// student names the kind of modulation or the key it reaches. The
// registered object makes the topic's level, drill, drill form and level
// editor, owned by the caller.
class TVModTopic : public TKitTopic<TVModDrill, TVModLevel, TVModDrillForm, TVModLevelEditor>
{
public:
    static constexpr int topicNumber = 237;

    TVModTopic();

    // The registered object.
    static TVModTopic &instance();
};

#endif // TOPICS_MODULATION_VMODTOPIC_H
