#ifndef TOPICS_CHORDS_VCHOCOMTOPIC_H
#define TOPICS_CHORDS_VCHOCOMTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomdrillform.h"
#include "topics/chords/vchocomlevel.h"
#include "topics/chords/vchocomleveleditor.h"

// Chord comparison: two chords are heard, and the student says whether they
// were the same or writes the second on a staff. One static object registers
// the topic (241, level table V_CHOCOM); it makes the topic's level, drill,
// drill form and level editor, owned by the caller.
class TVChoComTopic
    : public TKitTopic<TVChoComDrill, TVChoComLevel, TVChoComDrillForm, TVChoComLevelEditor>
{
public:
    static constexpr int topicNumber = 241;

    TVChoComTopic();

    // The registered object.
    static TVChoComTopic &instance();
};

#endif // TOPICS_CHORDS_VCHOCOMTOPIC_H
