#ifndef TOPICS_CHORDS_VCLUCHOTOPIC_H
#define TOPICS_CHORDS_VCLUCHOTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/chords/vcluchodrill.h"
#include "topics/chords/vcluchodrillform.h"
#include "topics/chords/vclucholevel.h"
#include "topics/chords/vclucholeveleditor.h"

// Cluster chords: a chain of chords grown from a starting note is heard and
// written on a staff. One static object registers the topic (214, level
// table V_CLUCHO); it makes the topic's level, drill, drill form and level
// editor, owned by the caller.
class TVCluChoTopic
    : public TKitTopic<TVCluChoDrill, TVCluChoLevel, TVCluChoDrillForm, TVCluChoLevelEditor>
{
public:
    static constexpr int topicNumber = 214;

    TVCluChoTopic();

    // The registered object.
    static TVCluChoTopic &instance();
};

#endif // TOPICS_CHORDS_VCLUCHOTOPIC_H
