#ifndef TOPICS_CADENCE_VCADTOPIC_H
#define TOPICS_CADENCE_VCADTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/cadence/vcaddrill.h"
#include "topics/cadence/vcaddrillform.h"
#include "topics/cadence/vcadlevel.h"
#include "topics/cadence/vcadleveleditor.h"

// Cadences: a bare cadence after a tonic chord, or a melody ending in one
// or holding two, is heard and the student names its cadences or their
// chords. The registered object makes the topic's level, drill, drill form
// and level editor, owned by the caller.
class TVCadTopic
    : public TKitTopic<TVCadDrill, TVCadLevel, TVCadDrillForm, TVCadLevelEditor>
{
public:
    static constexpr int topicNumber = 218;

    TVCadTopic();

    // The registered object.
    static TVCadTopic &instance();
};

#endif // TOPICS_CADENCE_VCADTOPIC_H
