#ifndef TOPICS_MELODY_VSIGSINTOPIC_H
#define TOPICS_MELODY_VSIGSINTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/melody/vsigsindrill.h"
#include "topics/melody/vsigsindrillform.h"
#include "topics/melody/vsigsinlevel.h"
#include "topics/melody/vsigsinleveleditor.h"

// Sight singing: a short melody is shown, the key is set (and the first
// note played when the level says so) and the student sings the melody
// note by note. The static object of this class registers the topic (245,
// level table V_SIGSIN) and makes its level, drill, drill form and level
// editor, owned by the caller.
class TVSigSinTopic
    : public TKitTopic<TVSigSinDrill, TVSigSinLevel, TVSigSinDrillForm, TVSigSinLevelEditor>
{
public:
    static constexpr int topicNumber = TLevelMelodyRhythm::sightSingingTopic;

    TVSigSinTopic();

    // The registered object.
    static TVSigSinTopic &instance();
};

#endif // TOPICS_MELODY_VSIGSINTOPIC_H
