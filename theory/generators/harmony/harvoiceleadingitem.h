#ifndef THEORY_GENERATORS_HARMONY_HARVOICELEADINGITEM_H
#define THEORY_GENERATORS_HARMONY_HARVOICELEADINGITEM_H

#include "theory/generators/harmony/harpointerlist.h"
#include "theory/scadeg.h"

#include <QList>

class THar_DBChord;
class THar_DBChordCons;
class THar_DBSeq;
class THar_DBSeqVoice;

// One scale degree that a sequence's prescribed line puts at one chord,
// with the voice that must sing it (-1 any) or, once chosen, the voice
// picked for it (-1 none). The degree and the records belong to the
// harmony data.
class THar_VoiceLeadingItem
{
    Q_DISABLE_COPY(THar_VoiceLeadingItem)

public:
    static constexpr int AnyVoice = -1;

    THar_VoiceLeadingItem() = default;
    THar_VoiceLeadingItem(TScaDeg *degree, THar_DBSeqVoice *spec, int voice,
                          THar_DBSeq *sequence, int placementId)
        : degree(degree), spec(spec), voice(voice), sequence(sequence), placementId(placementId)
    {}

    // The voice it claims: its own, else the chosen one; -1 none.
    int claimedVoice() const { return voice != AnyVoice ? voice : chosenVoice; }

    TScaDeg *degree = nullptr;
    THar_DBSeqVoice *spec = nullptr;
    int voice = AnyVoice;
    int chosenVoice = AnyVoice;
    THar_DBSeq *sequence = nullptr;
    int placementId = 0;
};

using THar_VoiceLeadingItemList = THar_PointerList<THar_VoiceLeadingItem>;

// The construction holds the chord's bass degree and every item's degree,
// each on a note of its own.
bool canHoldVoiceLeading(const THar_VoiceLeadingItemList &items, const THar_DBChord &chord,
                         const THar_DBChordCons &construction);
// An item claims the bass, or two items claim the same voice.
bool voiceLeadingConflict(const THar_VoiceLeadingItemList &items);
// Whether giving the item that voice would conflict; the item's choice is
// left at -1.
bool voiceLeadingConflictWith(const THar_VoiceLeadingItemList &items,
                              THar_VoiceLeadingItem &item, int voice);
THar_VoiceLeadingItem *findVoiceLeadingItem(const THar_VoiceLeadingItemList &items,
                                            int placementId);
void releaseChosenVoices(const THar_VoiceLeadingItemList &items, int placementId);
// Some item claiming the voice has the degree.
bool voiceLeadingHolds(const THar_VoiceLeadingItemList &items, int voice, const TScaDeg &degree);
void copyDegreeList(const QList<TScaDeg *> &source, QList<TScaDeg *> &target);

#endif // THEORY_GENERATORS_HARMONY_HARVOICELEADINGITEM_H
