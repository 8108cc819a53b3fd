#ifndef THEORY_GENERATORS_HARMONY_HARVOICEPLACEMENT_H
#define THEORY_GENERATORS_HARMONY_HARVOICEPLACEMENT_H

#include "theory/generators/harmony/harvoiceleadingmark.h"

class THar_ChordSlot;
class THar_DBSeq;
class THar_Generator;
class THar_Position;
class THar_Progression;
class THar_ProgressLog;
class THar_VoiceRules;

// The voices of a generated progression: the voices of the prescribed
// lines, the overlay of a sequence's lines onto the slots, and the search
// for a four-part construction of every chord, in the generator's
// progression, under its voice rules and in its key's tonality.
class THar_VoicePlacement
{
public:
    THar_VoicePlacement(const THar_Generator &generator, THar_Progression &progression,
                        int tonality);

    // The prescribed lines given their voices; false when a line finds none.
    bool placeVoices(THar_ProgressLog &log);
    // One search for a construction of every chord; true when each chord
    // has one that follows the one before.
    bool voiceLeadingAttempt(THar_ProgressLog &log, int attempt);
    bool overlaySequenceVoiceLeading(THar_ProgressLog &log, THar_DBSeq &sequence,
                                     const THar_Position &start,
                                     THar_VoiceLeadingJournal &journal, bool dropTail);

private:
    int constructFirstChord(THar_ProgressLog &log, bool again);
    int constructChordAt(THar_ProgressLog &log, const THar_Position &position);
    int chooseLaterConstruction(const THar_ChordSlot &slot) const;
    void fillCandidates(THar_ChordSlot &slot) const;

    const THar_Generator &m_generator;
    THar_Progression &m_progression;
    const THar_VoiceRules &m_rules;
    const int m_tonality;
};

#endif // THEORY_GENERATORS_HARMONY_HARVOICEPLACEMENT_H
