#ifndef TOPICS_MELODY_VCOUSINTOPIC_H
#define TOPICS_MELODY_VCOUSINTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/melody/vcousindrill.h"
#include "topics/melody/vcousindrillform.h"
#include "topics/melody/vcousinlevel.h"
#include "topics/melody/vcousinleveleditor.h"

// Two-part singing: a short progression of two-note chords is played and
// the student sings its top or its bottom line. The static object of this
// class registers the topic (231, level table V_COUSIN) and makes its
// level, drill, drill form and level editor, owned by the caller.
class TVCouSinTopic
    : public TKitTopic<TVCouSinDrill, TVCouSinLevel, TVCouSinDrillForm, TVCouSinLevelEditor>
{
public:
    static constexpr int topicNumber = 231;

    TVCouSinTopic();

    // The registered object.
    static TVCouSinTopic &instance();
};

#endif // TOPICS_MELODY_VCOUSINTOPIC_H
