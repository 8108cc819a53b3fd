#ifndef TOPICS_JAZZ_VJAZFORTOPIC_H
#define TOPICS_JAZZ_VJAZFORTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/jazz/vjazfordrill.h"
#include "topics/jazz/vjazfordrillform.h"
#include "topics/jazz/vjazforlevel.h"
#include "topics/jazz/vjazforleveleditor.h"

// Jazz forms: a recorded backing of a II - V - I, a turnaround, a blues or
// rhythm changes is heard and the student names the form among up to six.
// The registered object makes the topic's level, drill, drill form and
// level editor, owned by the caller.
class TVJazForTopic
    : public TKitTopic<TVJazForDrill, TVJazForLevel, TVJazForDrillForm, TVJazForLevelEditor>
{
public:
    static constexpr int topicNumber = 238;

    TVJazForTopic();

    // The registered object.
    static TVJazForTopic &instance();
};

#endif // TOPICS_JAZZ_VJAZFORTOPIC_H
