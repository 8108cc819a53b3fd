#ifndef TOPICS_INTERVALS_VINTIMITOPIC_H
#define TOPICS_INTERVALS_VINTIMITOPIC_H

#include "data/topics/kittopic.h"
#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintimidrillform.h"
#include "topics/intervals/vintimilevel.h"
#include "topics/intervals/vintimileveleditor.h"

// Interval imitation (topic 208, level table V_INTIMI): the student hears
// an interval and sings both its notes back. One static object registers
// the topic; it makes the topic's drill, level, drill form and level editor.
class TVIntImiTopic
    : public TKitTopic<TVIntImiDrill, TVIntImiLevel, TVIntImiDrillForm, TVIntImiLevelEditor>
{
public:
    static constexpr int topicNumber = 208;

    TVIntImiTopic();
};

#endif // TOPICS_INTERVALS_VINTIMITOPIC_H
