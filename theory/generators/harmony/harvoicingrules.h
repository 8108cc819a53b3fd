#ifndef THEORY_GENERATORS_HARMONY_HARVOICINGRULES_H
#define THEORY_GENERATORS_HARMONY_HARVOICINGRULES_H

#include "theory/generators/harmony/harchordslot.h"

class THar_VoiceRules;

// The rules of four-part writing that judge a voiced chord against the
// five chords before it. Each test answers true when the chord passes; a
// test that needs an earlier chord passes while that chord is missing or
// silent. Fixed notes, prescribed by a sequence, are exempt where a rule
// says so.
class THar_VoicingRules
{
public:
    THar_VoicingRules(const THar_ChordSlot &current, const THar_NearSlots &previous,
                      const THar_VoiceRules &rules, int tonality);

    // The code of the first switched-on rule that fails; 0 when none.
    int firstBroken() const;
    // Whether the rule with that result code passes; true for other codes.
    bool passes(int code) const;

    bool consecutives() const;
    bool basicVoiceLeading() const;
    bool voiceCrossing() const;
    bool overlapping() const;
    bool parallelApproaches() const;
    bool melodicLeaps() const;
    bool threeLeaps() const;
    bool twoLeapsOneWay() const;
    bool twoNotesRepeated() const;
    bool stepwiseRun() const;
    bool noRepeat() const;
    bool melodicInterval() const;
    bool leadingNoteResolves() const;
    bool seventhResolvesDown() const;
    bool seventhPrepared() const;
    bool falseRelation() const;
    bool changeDirection(int firstVoice) const;
    bool sopranoBassMotion() const;
    bool noRepeatedVoicing() const;
    bool augmentedSixthResolves() const;

private:
    // P1 to P5 as 1 to 5; null when missing.
    const THar_ChordSlot *before(int k) const;
    // P1 to Pn all present and sounding.
    bool soundingBefore(int n) const;
    bool intervalAllowed(int voice) const;
    bool diminishedFifthAllowed(int voice) const;

    const THar_ChordSlot &m_current;
    const THar_NearSlots &m_previous;
    const THar_VoiceRules &m_rules;
    const int m_tonality;
};

#endif // THEORY_GENERATORS_HARMONY_HARVOICINGRULES_H
