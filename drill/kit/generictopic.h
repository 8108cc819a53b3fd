#ifndef DRILL_KIT_GENERICTOPIC_H
#define DRILL_KIT_GENERICTOPIC_H

#include "data/topics/kittopic.h"

class TGenericDrill;
class TGenericDrillForm;
class TGenericLevel;
class TGenericLevelEditor;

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
    // Out of line, so that the table of virtual functions, and with it the
    // factories, is made where the generic classes are complete, not in
    // every file that makes a topic.
    ~TGenericTopic() override;
};

#endif // DRILL_KIT_GENERICTOPIC_H
