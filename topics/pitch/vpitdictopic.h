#ifndef TOPICS_PITCH_VPITDICTOPIC_H
#define TOPICS_PITCH_VPITDICTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/pitch/vpitdicdrill.h"
#include "topics/pitch/vpitdicdrillform.h"
#include "topics/pitch/vpitdiclevel.h"
#include "topics/pitch/vpitdicleveleditor.h"

// Pitch dictation: after the key is set, a few pitches are played, each
// held for a bar, and the student writes them on a staff or names their
// scale degrees. The registered object (244, level table V_PITDIC) makes
// the topic's level, drill, drill form and level editor, owned by the
// caller.
class TVPitDicTopic
    : public TKitTopic<TVPitDicDrill, TVPitDicLevel, TVPitDicDrillForm, TVPitDicLevelEditor>
{
public:
    static constexpr int topicNumber = 244;

    TVPitDicTopic();

    // The registered object.
    static TVPitDicTopic &instance();
};

#endif // TOPICS_PITCH_VPITDICTOPIC_H
