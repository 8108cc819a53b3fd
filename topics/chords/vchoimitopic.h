#ifndef TOPICS_CHORDS_VCHOIMITOPIC_H
#define TOPICS_CHORDS_VCHOIMITOPIC_H

#include "data/topics/kittopic.h"
#include "topics/chords/vchoimidrill.h"
#include "topics/chords/vchoimidrillform.h"
#include "topics/chords/vchoimilevel.h"
#include "topics/chords/vchoimileveleditor.h"

// Chord imitation: a chord is played, broken or as a block chord, and the
// student sings its notes back. Two static objects of this class register
// the classical topic (220, level table V_CHOIMI) and the jazz topic (240,
// V_JAZCHOIMI), which share every class of the family; each makes the
// topic's level, drill, drill form and level editor, owned by the caller.
class TVChoImiTopic
    : public TKitTopic<TVChoImiDrill, TVChoImiLevel, TVChoImiDrillForm, TVChoImiLevelEditor>
{
public:
    static constexpr int classicalTopicNumber = 220;
    static constexpr int jazzTopicNumber = 240;

    TVChoImiTopic(int topicNum, const char *levelTableName);

    // The registered objects.
    static TVChoImiTopic &classical();
    static TVChoImiTopic &jazz();
};

#endif // TOPICS_CHORDS_VCHOIMITOPIC_H
