// The voice allocation of a chord slot: which construction note each voice
// sings and in which octave.

#include "theory/generators/harmony/harchordslot.h"

#include "core/base/random.h"
#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/harvoicerules.h"
#include "theory/pitchrange.h"

#include <algorithm>
#include <utility>

namespace {

// The group of the dominant chords: one of them may follow another and keep
// its leading note, as the leading-note rule allows.
constexpr int kDominantChordGroup = 2;

// The arguments are scale degree and accidental, so this is the unaltered seventh degree.
const TScaDeg kLeadingNote(7, 0);
const TScaDeg kTonic(1, 0);

// Relies on Tenor, Alto and Soprano being consecutive. allocateVoices also uses it as a bounds
// check: it must come before voiceMarks is indexed with a result of voiceHolding.
bool isUpperVoice(int voice)
{
    return voice >= THar_ChordSlot::Tenor && voice <= THar_ChordSlot::Soprano;
}

// Used for log text only; 0 stands for an empty list or a first item without a sequence.
int firstItemSequenceNumber(const THar_VoiceLeadingItemList &items)
{
    if (items.isEmpty() || !items.first()->sequence)
        return 0;
    return items.first()->sequence->seqNum;
}

bool inside(const TPitchRange &range, int midi)
{
    // Both ends count as inside. An invalid range holds no pitch, so a voice with such a preferred
    // range sends every voicing to the less preferred list.
    return range.isValid() && midi >= range.bottom.midiNumber() && midi <= range.top.midiNumber();
}

// The largest distance allowed between the voice and the one below.
int widestBelow(int voice, const THar_VoiceRules &rules)
{
    switch (voice) {
    case THar_ChordSlot::Tenor:
        return rules.maxBassTenor;
    case THar_ChordSlot::Alto:
        return rules.maxTenorAlto;
    // Soprano ends up here. Bass would too, but listPitches asks only for voices above it.
    default:
        return rules.maxAltoSop;
    }
}

template<typename T>
void shuffle(std::vector<T> &items)
{
    // Swaps each position, from the last down, with a random one at or before it. An empty list or
    // a single item makes no pass through the loop.
    for (int last = int(items.size()) - 1; last > 0; --last)
        std::swap(items[size_t(last)], items[size_t(randomInt(last + 1))]);
}

} // namespace

// Gives the voice a note of the construction that no other voice has taken. Both marks are set
// together and only on success, so after a false return the slot and the marks are as before and
// the caller may report the failure. A degree that the construction holds twice can be given out
// twice, because the search skips marked notes.
bool isScaDegInConstructionAdvanced(THar_ChordSlot &slot, int voice, const TScaDeg &degree,
                                    bool voiceMarks[THar_ChordSlot::VoiceCount],
                                    bool noteMarks[THar_DBChordCons::NoteCount],
                                    const THar_DBChordCons &construction, bool fixed,
                                    const THar_VoiceRules &rules)
{
    const int note = construction.indexOfUnused(degree, noteMarks);
    if (note < 0)
        return false;
    voiceMarks[voice] = true;
    noteMarks[note] = true;
    slot.setVoiceDegree(voice, degree, fixed, rules);
    return true;
}

// Walks depth first from the voice given up to the top one, writing one octave at a time into
// voices and copying the whole array once all voices have a pitch. The degrees must already be
// set, and the first call has to start at Bass because each higher voice is measured from the
// pitch just chosen below it.
void THar_ChordSlot::listPitches(int voice, const VoiceOctaves &octaves,
                                 const THar_VoiceRules &rules, std::vector<Voicing> &nice,
                                 std::vector<Voicing> &others)
{
    if (voice == VoiceCount) {
        bool allNice = true;
        // One voice outside its preferred range is enough to put the voicing among the others, so
        // the loop stops there.
        for (int v = 0; v < VoiceCount && allNice; ++v)
            allNice = inside(rules.preferredRange(v), pitch(v));
        (allNice ? nice : others).push_back(voices);
        return;
    }
    THar_VoiceDegree &degree = voices[size_t(voice)];
    const QList<int> &pitches = octaves[size_t(voice)];
    // A voice lies above the one below unless its range holds no such octave.
    QList<int> above;
    if (voice > Bass) {
        for (int midi : pitches) {
            // With 60 in the voice below and a widest distance of 12, pitches from 60 to 72 pass.
            // A unison is therefore accepted.
            if (midi >= pitch(voice - 1) && midi - pitch(voice - 1) <= widestBelow(voice, rules))
                above.append(midi);
        }
        if (above.isEmpty()) {
            for (int midi : pitches) {
                // Only pitches under the voice below can pass here, since the first loop found
                // none at or above it within the distance. With 60 below and a limit of 12, 55
                // passes and 79 does not. If nothing passes, the branch ends without listing a
                // voicing.
                if (midi - pitch(voice - 1) <= widestBelow(voice, rules))
                    above.append(midi);
            }
        }
    } else {
        above = pitches;
    }
    for (int midi : qAsConst(above)) {
        degree.midi = midi;
        listPitches(voice + 1, octaves, rules, nice, others);
    }
    // Takes the pitch back so that no octave of this branch stays in voices when the next
    // assignment of degrees is tried.
    degree.midi = 0;
}

// Places the voices in order of obligation: the bass, the notes claimed by voice leading, the
// resolutions of the previous chord, then each arrangement of what is left. An early return names
// the first obligation that cannot be met. Otherwise all spaced voicings are stored in voicings
// and nextVoicing picks the first that passes the rules.
int THar_ChordSlot::allocateVoices(const THar_DBChordCons &construction,
                                   const THar_NearSlots &previous, const THar_VoiceRules &rules,
                                   int tonality)
{
    // Cleared before any return, so a failed allocation leaves no voicings of an earlier
    // construction for nextVoicing to try.
    voicings.clear();
    if (!chord)
        return THar_VoicingResult::baseDBChord_missing;
    bool voiceMarks[VoiceCount] = {false, false, false, false};
    bool noteMarks[THar_DBChordCons::NoteCount] = {false, false, false, false};

    const int bassNote = construction.indexOf(chord->bass);
    if (bassNote < 0) {
        rules.logLine(
            QStringLiteral("    *** Can't find the bass scale degree in construction # %1")
                .arg(construction.voicingNum));
        return THar_VoicingResult::baseDegreeMissing;
    }
    voiceMarks[Bass] = true;
    noteMarks[bassNote] = true;
    setVoiceDegree(Bass, chord->bass, false, rules);

    // Claimed voices come before the resolutions below, which leave a marked voice alone. Voice
    // leading thus overrides the resolution of a leading note or seventh.
    for (const THar_VoiceLeadingItem *item : voiceLeading) {
        const int voice = item->claimedVoice();
        if (voice == THar_VoiceLeadingItem::AnyVoice || !item->degree)
            continue;
        // A voice outside the four, read from the data, cannot be placed.
        const bool placed = voice >= 0 && voice < VoiceCount
            && isScaDegInConstructionAdvanced(*this, voice, *item->degree, voiceMarks, noteMarks,
                                              construction, true, rules);
        if (!placed) {
            rules.logLine(QStringLiteral("    *** Couldn't find scaDeg %1 %2 in chord %3 - "
                                         "construction %4 - # of voiceleading %5 - from "
                                         "sequence %6")
                              .arg(item->degree->scaleDegree)
                              .arg(item->degree->accidental)
                              .arg(chord->chordNum)
                              .arg(construction.voicingNum)
                              .arg(voiceLeading.count())
                              .arg(firstItemSequenceNumber(voiceLeading)));
            return THar_VoicingResult::voiceLeadingMissing;
        }
        if (rules.logsAt(THar_VoiceRules::DetailLevel)) {
            rules.logLine(QStringLiteral("    Seq VL Allocated - Voice %1 ScaDeg %2")
                              .arg(voice)
                              .arg(item->degree->scaleDegree));
        }
    }

    const THar_ChordSlot *before = previous[0];
    if (before && group != kDominantChordGroup) {
        const int voice = before->voiceHolding(kLeadingNote);
        if (isUpperVoice(voice) && !voiceMarks[voice] && construction.indexOf(kLeadingNote) >= 0
            && !isScaDegInConstructionAdvanced(*this, voice, kTonic, voiceMarks, noteMarks,
                                               construction, false, rules)) {
            if (rules.logsAt(THar_VoiceRules::DetailLevel)) {
                rules.logLine(
                    QStringLiteral("    *** Cannot resolve previous leading note in voice %1")
                        .arg(voice));
            }
            return THar_VoicingResult::previousLeadingNote;
        }
    }

    // No resolution is asked for when both chords have the same seventhDegree. Otherwise the voice
    // that held the seventh must take resolutionDegree, which deriveSeventhDegrees sets one step
    // lower: for root 5 the seventh is 4 and it goes to 3.
    if (before && before->chord && before->chord->seventh
        && !before->chord->seventhDegree.equals(&chord->seventhDegree)) {
        const int voice = before->voiceHolding(before->chord->seventhDegree);
        // The last operand does the placing, so it must stay last: it runs only for an upper voice
        // that is still free, and the branch is entered only when it fails.
        if (isUpperVoice(voice) && !voiceMarks[voice]
            && !isScaDegInConstructionAdvanced(*this, voice, before->chord->resolutionDegree,
                                               voiceMarks, noteMarks, construction, false,
                                               rules)) {
            if (rules.logsAt(THar_VoiceRules::DetailLevel)) {
                rules.logLine(
                    QStringLiteral("    *** Cannot resolve previous seventh note in voice %1")
                        .arg(voice));
            }
            return THar_VoicingResult::previousSeventh;
        }
    }

    QList<int> freeVoices;
    QList<int> freeNotes;
    for (int voice = 0; voice < VoiceCount; ++voice) {
        if (!voiceMarks[voice])
            freeVoices.append(voice);
    }
    // Collected in ascending order, which next_permutation needs in order to visit every
    // arrangement before it returns false.
    for (int note = 0; note < THar_DBChordCons::NoteCount; ++note) {
        if (!noteMarks[note])
            freeNotes.append(note);
    }
    std::vector<Voicing> nice;
    std::vector<Voicing> others;
    std::vector<Voicing> assignments;
    int result = THar_VoicingResult::invalid_scadeg;
    // Each pass gives the free notes to the free voices in another order; with only the bass
    // placed, three notes make 6 orders. If nothing is free the body still runs once, so a fully
    // claimed chord gets its octaves too.
    do {
        bool valid = true;
        for (int index = 0; index < freeVoices.count(); ++index) {
            const TScaDeg *degree = construction.notes.at(freeNotes.at(index));
            setVoiceDegree(freeVoices.at(index), *degree, false, rules);
            valid = valid && degree->isValid();
        }
        // Notes of the same degree swapped between voices give the same voicings.
        const auto same = [this](const Voicing &other) {
            for (int v = 0; v < VoiceCount; ++v) {
                if (!other[size_t(v)].equals(&voices[size_t(v)]))
                    return false;
            }
            return true;
        };
        // In a do-while loop, continue goes on to the condition, so the next permutation is still
        // taken.
        if (!valid || std::any_of(assignments.begin(), assignments.end(), same))
            continue;
        assignments.push_back(voices);
        VoiceOctaves octaves;
        for (int v = 0; v < VoiceCount; ++v)
            octaves[size_t(v)] = voices[size_t(v)].octaves(rules.maxRange[size_t(v)], rules.key);
        // The count before the call tells whether this arrangement added a voicing to either list.
        const size_t listed = nice.size() + others.size();
        listPitches(Bass, octaves, rules, nice, others);
        // Degrees that no octaves of the ranges can space are refused as spacing.
        if (nice.size() + others.size() == listed)
            result = THar_VoicingResult::spacing;
    } while (std::next_permutation(freeNotes.begin(), freeNotes.end()));
    shuffle(nice);
    shuffle(others);
    // nextVoicing takes from the back, so the voicings within the preferred ranges go last and are
    // tried first. Shuffling the two lists separately keeps that preference while varying the
    // choice inside each.
    voicings = std::move(others);
    voicings.insert(voicings.end(), nice.begin(), nice.end());
    const int code = nextVoicing(previous, rules, tonality);
    // On failure the larger code wins, so a spacing refusal found here is not lost when
    // nextVoicing returns a lower one.
    return code == THar_VoicingResult::voicing_OK ? code : qMax(result, code);
}

// Each voicing tried is removed, so a further call after a success goes on with those still
// untried. Call allocateVoices first to fill the list. With an empty list the voices are cleared
// and invalid_scadeg is returned.
int THar_ChordSlot::nextVoicing(const THar_NearSlots &previous, const THar_VoiceRules &rules,
                                int tonality)
{
    int result = THar_VoicingResult::invalid_scadeg;
    while (!voicings.empty()) {
        voices = voicings.back();
        voicings.pop_back();
        const int code = checkRules(previous, rules, tonality);
        if (rules.logsAt(THar_VoiceRules::DetailLevel)) {
            rules.logLine(QStringLiteral("      Voicing notes: %1  Result: %2")
                              .arg(voicingText(rules.key), voicingResultName(code)));
        }
        if (code == THar_VoicingResult::voicing_OK)
            return code;
        // Keeps the highest code of all refused voicings, which makes the order of the result
        // codes matter.
        result = qMax(result, code);
    }
    clearVoices();
    return result;
}
