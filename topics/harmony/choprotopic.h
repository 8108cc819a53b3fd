#ifndef TOPICS_HARMONY_CHOPROTOPIC_H
#define TOPICS_HARMONY_CHOPROTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprodrillform.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/vchoproleveleditor.h"

// Chord progressions and part dictation: a four-part progression is played
// and the student writes down its chord names, some of its voices, or
// both. Four static objects of this class register the topics, which share
// every class of the family: chord progressions (213, level table
// V_CHOPRO), advanced chord progressions (219, V_ADVCHOPRO), part
// dictation (249, V_PARDIC) and advanced part dictation (248,
// V_ADVPARDIC). Each makes the topic's level, drill, drill form and level
// editor, owned by the caller.
class TChoProTopic
    : public TKitTopic<TChoProDrill, TChoProLevel, TChoProDrillForm, TVChoProLevelEditor>
{
public:
    static constexpr int chordProgressionNumber = TLevelHarmony::chordProgressionTopic;
    static constexpr int advancedChordProgressionNumber =
        TLevelHarmony::advancedChordProgressionTopic;
    static constexpr int partDictationNumber = TLevelHarmony::partDictationTopic;
    static constexpr int advancedPartDictationNumber = TLevelHarmony::advancedPartDictationTopic;

    TChoProTopic(int topicNum, const char *levelTableName);
};

#endif // TOPICS_HARMONY_CHOPROTOPIC_H
