#ifndef TOPICS_RHYTHM_VRHYIMITOPIC_H
#define TOPICS_RHYTHM_VRHYIMITOPIC_H

#include "data/topics/kittopic.h"
#include "topics/rhythm/vrhyimidrill.h"
#include "topics/rhythm/vrhyimidrillform.h"
#include "topics/rhythm/vrhyimilevel.h"
#include "topics/rhythm/vrhyimileveleditor.h"

// Rhythm imitation: a rhythm is heard on a drum or as a melody and the
// student taps it back over a looping metronome. The registered object
// makes the topic's level, drill, drill form and level editor, owned by the
// caller.
class TVRhyImiTopic
    : public TKitTopic<TVRhyImiDrill, TVRhyImiLevel, TVRhyImiDrillForm, TVRhyImiLevelEditor>
{
public:
    static constexpr int topicNumber = 222;

    TVRhyImiTopic();

    // The registered object.
    static TVRhyImiTopic &instance();
};

#endif // TOPICS_RHYTHM_VRHYIMITOPIC_H
