#ifndef TOPICS_RHYTHM_VRHYELEDICTOPIC_H
#define TOPICS_RHYTHM_VRHYELEDICTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/rhythm/vrhyeledicdrill.h"
#include "topics/rhythm/vrhyeledicdrillform.h"
#include "topics/rhythm/vrhyelediclevel.h"
#include "topics/rhythm/vrhyeledicleveleditor.h"

// Rhythm element dictation: a rhythm of one-beat elements is heard on the
// drum and the student writes it down beat by beat from the element
// pictures. The registered object makes the topic's level, drill, drill
// form and level editor, owned by the caller.
class TVRhyEleDicTopic : public TKitTopic<TVRhyEleDicDrill, TVRhyEleDicLevel,
                                          TVRhyEleDicDrillForm, TVRhyEleDicLevelEditor>
{
public:
    static constexpr int topicNumber = 226;

    TVRhyEleDicTopic();

    // The registered object.
    static TVRhyEleDicTopic &instance();
};

#endif // TOPICS_RHYTHM_VRHYELEDICTOPIC_H
