#ifndef TOPICS_RHYTHM_VRHYDICTOPIC_H
#define TOPICS_RHYTHM_VRHYDICTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/rhythm/vrhydicdrill.h"
#include "topics/rhythm/vrhydicdrillform.h"
#include "topics/rhythm/vrhydiclevel.h"
#include "topics/rhythm/vrhydicleveleditor.h"

// Rhythmic dictation: a rhythm is heard on a drum or as a melody and the
// student writes it down with the note palette. The registered object
// makes the topic's level, drill, drill form and level editor, owned by the
// caller.
class TVRhyDicTopic
    : public TKitTopic<TVRhyDicDrill, TVRhyDicLevel, TVRhyDicDrillForm, TVRhyDicLevelEditor>
{
public:
    static constexpr int topicNumber = 221;

    TVRhyDicTopic();

    // The registered object.
    static TVRhyDicTopic &instance();
};

#endif // TOPICS_RHYTHM_VRHYDICTOPIC_H
