#ifndef THEORY_GENERATORS_HARMONY_HARPROGRESSION_H
#define THEORY_GENERATORS_HARMONY_HARPROGRESSION_H

#include "theory/generators/harmony/harchordslot.h"
#include "theory/generators/harmony/harphraseinstance.h"
#include "theory/generators/harmony/harposition.h"

class THar_DBPhrase;

// The progression a harmony generator builds: bars of chord slots, which
// it owns. Every part of the generator addresses a slot by its position;
// the walks answer no position or a null slot at the ends instead of
// failing.
class THar_Progression
{
    Q_DISABLE_COPY(THar_Progression)

public:
    static constexpr int NearCount = 5;

    THar_Progression() = default;

    int barCount() const { return bars.count(); }
    THar_ChordBar *bar(int index) const { return bars.value(index); }

    THar_Position firstPosition() const;
    THar_Position nextPosition(const THar_Position &position) const;
    THar_Position previousPosition(const THar_Position &position) const;
    // The slot at the position, null when either part is below 1 or it
    // lies outside the progression.
    THar_ChordSlot *slotAt(const THar_Position &position) const;
    THar_ChordSlot *nextSlot(const THar_Position &position) const;
    // The slot before the position; chord receives that position's chord.
    THar_ChordSlot *previousSlot(const THar_Position &position, int &chord) const;
    THar_NearSlots previousSlots(const THar_Position &position) const;
    THar_NearSlots followingSlots(const THar_Position &position) const;
    // Steps from a until b, which must follow it.
    int positionDistance(const THar_Position &a, const THar_Position &b) const;
    // Slots without a chord strictly between a and b.
    int countMissingChords(const THar_Position &a, const THar_Position &b) const;

    // Empties the chords of the phrase's slots that are not in a cadence.
    void clearNonCadenceChords(const THar_PhraseInstance &phrase) const;
    // Lays the phrase's rhythm into bars and slots; the new instance is
    // appended to the list, which owns it.
    THar_PhraseInstance *appendPhraseToProgression(THar_DBPhrase &phrase,
                                                   THar_PhraseInstanceList &phrases);
    void deleteProgression() { bars.clear(); }

private:
    void appendBar();
    THar_Position lastPosition() const;

    THar_PointerList<THar_ChordBar> bars{true};
};

#endif // THEORY_GENERATORS_HARMONY_HARPROGRESSION_H
