#ifndef TOPICS_MELODY_VSCATOPIC_H
#define TOPICS_MELODY_VSCATOPIC_H

#include "data/topics/kittopic.h"
#include "topics/melody/vscadrill.h"
#include "topics/melody/vscadrillform.h"
#include "topics/melody/vscaleveleditor.h"
#include "topics/melody/vscalevel.h"

// Scale recognition: a scale is played and the student names it or plays
// it back. Two static objects of this class register the classical topic
// (204, level table V_SCA) and the jazz scales (206, V_JAZSCA), which share
// every class of the family and differ only in the scales their levels
// list; each makes the topic's level, drill, drill form and level editor,
// owned by the caller.
class TVScaTopic
    : public TKitTopic<TVScaDrill, TVScaLevel, TVScaDrillForm, TVScaLevelEditor>
{
public:
    static constexpr int classicalTopicNumber = 204;
    static constexpr int jazzTopicNumber = 206;

    TVScaTopic(int topicNum, const char *levelTableName);

    // The registered objects.
    static TVScaTopic &classical();
    static TVScaTopic &jazz();
};

#endif // TOPICS_MELODY_VSCATOPIC_H
