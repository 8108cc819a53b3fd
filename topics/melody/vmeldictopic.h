#ifndef TOPICS_MELODY_VMELDICTOPIC_H
#define TOPICS_MELODY_VMELDICTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/melody/vmeldicdrill.h"
#include "topics/melody/vmeldicdrillform.h"
#include "topics/melody/vmeldiclevel.h"
#include "topics/melody/vmeldicleveleditor.h"

// Melodic dictation (topic 234, level table V_MELDIC): a melody is heard
// after the key is set and the student writes it on the staff. One static
// object registers the topic; it makes the topic's level, drill, drill
// form and level editor, owned by the caller.
class TVMelDicTopic
    : public TKitTopic<TVMelDicDrill, TVMelDicLevel, TVMelDicDrillForm, TVMelDicLevelEditor>
{
public:
    static constexpr int topicNumber = 234;

    TVMelDicTopic();

    // The registered object.
    static TVMelDicTopic &instance();
};

#endif // TOPICS_MELODY_VMELDICTOPIC_H
