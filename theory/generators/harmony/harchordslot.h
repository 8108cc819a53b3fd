#ifndef THEORY_GENERATORS_HARMONY_HARCHORDSLOT_H
#define THEORY_GENERATORS_HARMONY_HARCHORDSLOT_H

#include "theory/duration.h"
#include "theory/generators/harmony/hardbchord.h"
#include "theory/generators/harmony/hardbchordcons.h"
#include "theory/generators/harmony/harlabeloptions.h"
#include "theory/generators/harmony/harvoicedegree.h"
#include "theory/generators/harmony/harvoiceleadingitem.h"
#include "theory/notes/midiplaynote.h"

#include <QString>

#include <array>
#include <vector>

class TKey;
class THar_ChordSlot;
class THar_DBSeq;
class THar_VoiceRules;

// The five slots before (or after) a position, nearest first; null where
// there is none.
using THar_NearSlots = std::array<THar_ChordSlot *, 5>;

// One chord of a progression: the chord chosen for it and under which
// group, its note value and timing, the sequence that placed it, the
// prescribed voice leading, the constructions left to try and the untried
// voicings of the last one, and its four voices (0 bass, 1 tenor, 2 alto,
// 3 soprano). A slot sounds once its bass has a pitch. It owns its voices
// and voice-leading items; the chord, the sequence and the constructions
// belong to the harmony data.
class THar_ChordSlot
{
    Q_DISABLE_COPY(THar_ChordSlot)

public:
    enum Voice : int { Bass = 0, Tenor = 1, Alto = 2, Soprano = 3 };
    static constexpr int VoiceCount = 4;
    // The chord group a chord filling takes back.
    static constexpr int TakenBackGroup = -1;

    THar_ChordSlot() = default;

    bool sounds() const { return voices[Bass].midi != 0; }
    int pitch(int voice) const { return voices[size_t(voice)].midi; }
    const THar_VoiceDegree &voice(int index) const { return voices[size_t(index)]; }
    // The first voice holding the degree; -1 none.
    int voiceHolding(const TScaDeg &degree) const;

    // Voices the construction against the slots before; 0 when accepted
    // (the voices then hold degrees and pitches), else the reason, the
    // voices cleared. Its voicings are every way of giving the voices the
    // construction's notes in octaves of their ranges, each voice above the
    // one below where its range allows and the voices spaced within the
    // limits; those wholly inside the nice ranges are tried first, each
    // group in random order. The voicings not yet tried stay for
    // nextVoicing until another construction is allocated.
    int allocateVoices(const THar_DBChordCons &construction, const THar_NearSlots &previous,
                       const THar_VoiceRules &rules, int tonality);
    // Tries the allocated construction's untried voicings in turn; 0 when
    // one is accepted, else the largest reason, the voices cleared.
    int nextVoicing(const THar_NearSlots &previous, const THar_VoiceRules &rules, int tonality);
    bool hasVoicingsLeft() const { return !voicings.empty(); }
    void dropVoicings() { voicings.clear(); }
    void setVoiceDegree(int voice, const TScaDeg &degree, bool fixed,
                        const THar_VoiceRules &rules);
    void clearVoices();
    // The first voicing rule, in code order, that the chord breaks; 0 none.
    int checkRules(const THar_NearSlots &previous, const THar_VoiceRules &rules,
                   int tonality) const;

    // "note(pitch)  " for each voice.
    QString voicingText(const TKey &key) const;
    // The voice's note with the slot's value; a note without pitch unless
    // the voice is placed on a valid degree.
    TMidiPlayNote voiceNote(int voice, const TKey &key) const;
    // The chord's label, after "Seq:" or "Cad:" with the sequence's number
    // and length when asked and the slot starts the sequence.
    QString label(const THar_LabelOptions &options, int tonality, bool withSequence) const;
    // "numeral|upper|lower" from the bass degree with figures or letters.
    QString romanLabel(bool figured) const;

    THar_DBChord *chord = nullptr;
    int group = 0;
    std::array<THar_VoiceDegree, VoiceCount> voices;
    TDuration duration;
    THar_DBSeq *sequence = nullptr;
    bool firstInSequence = false;
    bool lastInSequence = false;
    bool cadence = false;
    int barIndex = 0;
    int onset = 0;
    int accent = 0;
    THar_VoiceLeadingItemList voiceLeading{true};
    THar_DBChordConsList vlConstructions;
    THar_DBChordConsList candidates;

private:
    using Voicing = std::array<THar_VoiceDegree, VoiceCount>;
    // The pitches each voice's degree has in its outer range, low to high.
    using VoiceOctaves = std::array<QList<int>, VoiceCount>;

    // Adds the pitches of the voices from the given one up, over the
    // degrees they hold, to the nice or the other voicings.
    void listPitches(int voice, const VoiceOctaves &octaves, const THar_VoiceRules &rules,
                     std::vector<Voicing> &nice, std::vector<Voicing> &others);

    // Untried voicings of the allocated construction, the next one last.
    std::vector<Voicing> voicings;
};

using THar_ChordBar = THar_PointerList<THar_ChordSlot>;

// Finds a free construction note equal to the degree, marks it and the
// voice and gives the voice the degree; false (nothing marked) when none.
bool isScaDegInConstructionAdvanced(THar_ChordSlot &slot, int voice, const TScaDeg &degree,
                                    bool voiceMarks[THar_ChordSlot::VoiceCount],
                                    bool noteMarks[THar_DBChordCons::NoteCount],
                                    const THar_DBChordCons &construction, bool fixed,
                                    const THar_VoiceRules &rules);

#endif // THEORY_GENERATORS_HARMONY_HARCHORDSLOT_H
