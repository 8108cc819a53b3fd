#ifndef TOPICS_MELODY_VSCASINTOPIC_H
#define TOPICS_MELODY_VSCASINTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/melody/vscasindrill.h"
#include "topics/melody/vscasindrillform.h"
#include "topics/melody/vscasinleveleditor.h"
#include "topics/melody/vscasinlevel.h"

// Scale singing: a scale and a direction are named, the first note is
// played and the student sings the scale. Two static objects of this class
// register the classical topic (205, level table V_SCASIN) and the jazz
// scales (207, V_JAZSCASIN), which share every class of the family; each
// makes the topic's level, drill, drill form and level editor, owned by
// the caller.
class TVScaSinTopic
    : public TKitTopic<TVScaSinDrill, TVScaSinLevel, TVScaSinDrillForm, TVScaSinLevelEditor>
{
public:
    static constexpr int classicalTopicNumber = 205;
    static constexpr int jazzTopicNumber = 207;

    TVScaSinTopic(int topicNum, const char *levelTableName);

    // The registered objects.
    static TVScaSinTopic &classical();
    static TVScaSinTopic &jazz();
};

#endif // TOPICS_MELODY_VSCASINTOPIC_H
