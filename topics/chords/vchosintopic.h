#ifndef TOPICS_CHORDS_VCHOSINTOPIC_H
#define TOPICS_CHORDS_VCHOSINTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/chords/vchosindrill.h"
#include "topics/chords/vchosindrillform.h"
#include "topics/chords/vchosinlevel.h"
#include "topics/chords/vchosinleveleditor.h"

// Chord singing: a chord is named and its first note played, and the
// student sings its notes upward or downward. Two static objects of this
// class register the classical topic (212, level table V_CHOSIN) and the
// jazz topic (216, V_JAZCHOSIN), which share every class of the family;
// each makes the topic's level, drill, drill form and level editor, owned
// by the caller.
class TVChoSinTopic
    : public TKitTopic<TVChoSinDrill, TVChoSinLevel, TVChoSinDrillForm, TVChoSinLevelEditor>
{
public:
    static constexpr int classicalTopicNumber = 212;
    static constexpr int jazzTopicNumber = 216;

    TVChoSinTopic(int topicNum, const char *levelTableName);

    // The registered objects.
    static TVChoSinTopic &classical();
    static TVChoSinTopic &jazz();
};

#endif // TOPICS_CHORDS_VCHOSINTOPIC_H
