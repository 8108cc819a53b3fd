#ifndef DRILL_KIT_GENERICTOPIC_H
#define DRILL_KIT_GENERICTOPIC_H

#include "data/topics/kittopic.h"
#include "drill/kit/genericdrill.h"
#include "drill/kit/genericdrillform.h"
#include "drill/kit/genericlevel.h"
#include "drill/kit/genericleveleditor.h"

// The library-question topic: a school's own topic, made of library
// questions only. It serves any number, has no level table and never joins
// the registry; the topic manager makes one for each such topic through the
// custom-topic factory that this file installs. Its drill, level, form and
// level editor are the generic ones.
class TGenericTopic
    : public TKitTopic<TGenericDrill, TGenericLevel, TGenericDrillForm, TGenericLevelEditor>
{
public:
    explicit TGenericTopic(int topicNum);
};

#endif // DRILL_KIT_GENERICTOPIC_H
