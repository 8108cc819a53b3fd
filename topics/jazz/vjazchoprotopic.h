#ifndef TOPICS_JAZZ_VJAZCHOPROTOPIC_H
#define TOPICS_JAZZ_VJAZCHOPROTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/jazz/vjazchoprodrill.h"
#include "topics/jazz/vjazchoprodrillform.h"
#include "topics/jazz/vjazchoprolevel.h"
#include "topics/jazz/vjazchoproleveleditor.h"

// Jazz chord progressions: a recorded progression is played with piano,
// bass and drums and the student enters its chord symbols or picks it
// among similar progressions. The registered object makes the topic's
// level, drill, drill form and level editor, owned by the caller.
class TVJazChoProTopic : public TKitTopic<TVJazChoProDrill, TVJazChoProLevel,
                                          TVJazChoProDrillForm, TVJazChoProLevelEditor>
{
public:
    static constexpr int topicNumber = 217;

    TVJazChoProTopic();

    // The registered object.
    static TVJazChoProTopic &instance();
};

#endif // TOPICS_JAZZ_VJAZCHOPROTOPIC_H
