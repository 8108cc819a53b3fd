#ifndef TOPICS_INTERVALS_VINTCOMTOPIC_H
#define TOPICS_INTERVALS_VINTCOMTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomdrillform.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintcomleveleditor.h"

// Interval comparison, topic 201: two intervals play one after the other
// and the student tells which was the larger. One static object registers
// the topic; it makes the topic's drill, level, drill form and level editor.
class TVIntComTopic
    : public TKitTopic<TVIntComDrill, TVIntComLevel, TVIntComDrillForm, TVIntComLevelEditor>
{
public:
    static constexpr int number = 201;

    TVIntComTopic();
};

#endif // TOPICS_INTERVALS_VINTCOMTOPIC_H
