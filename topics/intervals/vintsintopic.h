#ifndef TOPICS_INTERVALS_VINTSINTOPIC_H
#define TOPICS_INTERVALS_VINTSINTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/intervals/vintsindrill.h"
#include "topics/intervals/vintsindrillform.h"
#include "topics/intervals/vintsinlevel.h"
#include "topics/intervals/vintsinleveleditor.h"

// Interval singing (topic 203, level table V_INTSIN): the student hears one
// note and sings the note a named interval above or below it. One static
// object registers the topic; it makes the topic's drill, level, form and
// editor.
class TVIntSinTopic
    : public TKitTopic<TVIntSinDrill, TVIntSinLevel, TVIntSinDrillForm, TVIntSinLevelEditor>
{
public:
    static constexpr int number = 203;

    TVIntSinTopic();
};

#endif // TOPICS_INTERVALS_VINTSINTOPIC_H
