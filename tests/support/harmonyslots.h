#ifndef TESTS_SUPPORT_HARMONYSLOTS_H
#define TESTS_SUPPORT_HARMONYSLOTS_H

#include "theory/generators/harmony/harchordslot.h"
#include "theory/scadeglist.h"

#include <QString>
#include <QStringList>

// A hand-built run of four-part chords in C major, for the voicing rules
// and the voice allocation. Chords come from a small record set named like
// numerals: "I", "I6", "ii", "ii7", "IV", "V", "V7", "V7d", "vi", "vii",
// the cadential six-four "I64" and the German sixth "Ger"; each carries its
// group (1 tonic, 2 dominant, 3 subdominant). A slot is
// written as the chord's name and four MIDI pitches, bass first, e.g.
// "V7 43 59 65 74". A pitch takes its C major degree from its pitch class
// unless "=degree" follows (with "+" or "-" for a raised or lowered one,
// "=5+"); "!" marks the note fixed and "^" lays a voice-leading item that
// claims the voice with the note's degree. "-" as the chord name leaves the
// slot without a chord, "0" as a pitch leaves the voice silent.
class HarmonySlots
{
    Q_DISABLE_COPY(HarmonySlots)

public:
    HarmonySlots();

    // The named chord record; null for an unknown name.
    THar_DBChord *chord(const QString &name) const;
    // Gives the named chord a valid construction ("1 3 5 1"), ranked 1.
    THar_DBChordCons *addConstruction(const QString &name, const QString &notes,
                                      int voicingNum = 1);

    // One slot per text, in order; the last is the chord being judged.
    void setSlots(const QStringList &texts);
    THar_ChordSlot *addSlot(const QString &text);
    int count() const { return m_slots.count(); }
    THar_ChordSlot *slot(int index) const { return m_slots.at(index); }
    THar_ChordSlot *last() const { return m_slots.last(); }
    // The slots before the index, nearest first, null where there is none.
    THar_NearSlots previousOf(int index) const;
    THar_NearSlots previousOfLast() const { return previousOf(count() - 1); }
    // A voice-leading item on the slot: the degree for the voice (-1 any).
    THar_VoiceLeadingItem *addItem(THar_ChordSlot *slot, int voice, const TScaDeg &degree);

private:
    THar_DBChord *addChord(const QString &name, int number, int bass, int root, int group,
                           int inversion, bool seventh);

    THar_DBChordList m_chords{true};
    QStringList m_names;
    THar_ChordBar m_slots{true};
    // The degrees the voice-leading items point to.
    TScaDegList m_itemDegrees;
};

#endif // TESTS_SUPPORT_HARMONYSLOTS_H
