#ifndef TOPICS_PITCH_VTUNTOPIC_H
#define TOPICS_PITCH_VTUNTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/pitch/vtundrill.h"
#include "topics/pitch/vtundrillform.h"
#include "topics/pitch/vtunlevel.h"
#include "topics/pitch/vtunleveleditor.h"

// Tuning: two notes of a pure interval are played, the second a few cents
// out of tune, and the student says whether it is sharp or flat or tunes
// it with a slider. The registered object (232, level table V_TUN) makes
// the topic's level, drill, drill form and level editor, owned by the
// caller.
class TVTunTopic : public TKitTopic<TVTunDrill, TVTunLevel, TVTunDrillForm, TVTunLevelEditor>
{
public:
    static constexpr int topicNumber = 232;

    TVTunTopic();

    // The registered object.
    static TVTunTopic &instance();
};

#endif // TOPICS_PITCH_VTUNTOPIC_H
