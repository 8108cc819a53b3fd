/*
 * Tests whether prescribed degrees fit a chord and its voices, and manages the voices chosen for
 * them. Voice 0 is the bass and 1 to 3 are the upper voices. Items are looked up and released by
 * placement id.
 */
#include "theory/generators/harmony/harvoiceleadingitem.h"

#include "theory/generators/harmony/hardbchord.h"
#include "theory/generators/harmony/hardbchordcons.h"

namespace {

constexpr int kBassVoice = 0;
constexpr int kVoiceCount = 4;

} // namespace

bool canHoldVoiceLeading(const THar_VoiceLeadingItemList &items, const THar_DBChord &chord,
                         const THar_DBChordCons &construction)
{
    QList<TScaDeg *> degrees;
    // The list needs a non-const pointer and the chord is const, so a local copy is used; the list
    // is valid only within this call.
    TScaDeg bass = chord.bass;
    degrees.append(&bass);
    for (THar_VoiceLeadingItem *item : items)
        degrees.append(item->degree);
    return construction.containsAll(degrees);
}

bool voiceLeadingConflict(const THar_VoiceLeadingItemList &items)
{
    bool claimed[kVoiceCount] = {false, false, false, false};
    for (const THar_VoiceLeadingItem *item : items) {
        const int voice = item->claimedVoice();
        if (voice == THar_VoiceLeadingItem::AnyVoice)
            continue;
        // The bass comes from the chord itself, so a claim on it conflicts even when no other item
        // makes one.
        if (voice == kBassVoice)
            return true;
        if (voice > 0 && voice < kVoiceCount) {
            // Claims of 1, -1 and 1 conflict at the third item; 1, -1 and 2 do not.
            if (claimed[voice])
                return true;
            claimed[voice] = true;
        }
    }
    return false;
}

bool voiceLeadingConflictWith(const THar_VoiceLeadingItemList &items,
                              THar_VoiceLeadingItem &item, int voice)
{
    // The trial works through the list, so the item must be in it. An item with a voice of its own
    // ignores the trial value.
    item.chosenVoice = voice;
    const bool conflict = voiceLeadingConflict(items);
    item.chosenVoice = THar_VoiceLeadingItem::AnyVoice;
    return conflict;
}

THar_VoiceLeadingItem *findVoiceLeadingItem(const THar_VoiceLeadingItemList &items,
                                            int placementId)
{
    for (THar_VoiceLeadingItem *item : items) {
        if (item->placementId == placementId)
            return item;
    }
    return nullptr;
}

void releaseChosenVoices(const THar_VoiceLeadingItemList &items, int placementId)
{
    for (THar_VoiceLeadingItem *item : items) {
        // A prescribed voice stays; only the choice is undone.
        if (item->placementId == placementId)
            item->chosenVoice = THar_VoiceLeadingItem::AnyVoice;
    }
}

bool voiceLeadingHolds(const THar_VoiceLeadingItemList &items, int voice, const TScaDeg &degree)
{
    for (const THar_VoiceLeadingItem *item : items) {
        // Both fields are compared, so a chosen voice counts even where the item has its own.
        if ((item->voice == voice || item->chosenVoice == voice) && degree.equals(item->degree))
            return true;
    }
    return false;
}

void copyDegreeList(const QList<TScaDeg *> &source, QList<TScaDeg *> &target)
{
    // Source and target must be different lists, as clearing comes first. The pointers are copied,
    // not the degrees.
    target.clear();
    target.append(source);
}
