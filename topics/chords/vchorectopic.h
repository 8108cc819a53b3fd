#ifndef TOPICS_CHORDS_VCHORECTOPIC_H
#define TOPICS_CHORDS_VCHORECTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/chords/vchorecdrill.h"
#include "topics/chords/vchorecdrillform.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/chords/vchorecleveleditor.h"

// Chord recognition: a chord is played and the student names it or plays
// it back. Two static objects of this class register the classical topic
// (211, level table V_CHOREC) and the jazz topic (215, V_JAZCHO), which
// share every class of the family; each makes the topic's level, drill,
// drill form and level editor, owned by the caller.
class TVChoRecTopic
    : public TKitTopic<TVChoRecDrill, TVChoRecLevel, TVChoRecDrillForm, TVChoRecLevelEditor>
{
public:
    static constexpr int classicalTopicNumber = 211;
    static constexpr int jazzTopicNumber = 215;

    TVChoRecTopic(int topicNum, const char *levelTableName);

    // The registered objects.
    static TVChoRecTopic &classical();
    static TVChoRecTopic &jazz();
};

#endif // TOPICS_CHORDS_VCHORECTOPIC_H
