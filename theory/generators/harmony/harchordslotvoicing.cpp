// The voice allocation of a chord slot: which construction note each voice
// sings and in which octave.

#include "theory/generators/harmony/harchordslot.h"

#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/harvoicerules.h"

#include <algorithm>

namespace {

constexpr int kTries = 20;
// Tries below this one prefer the nice ranges.
constexpr int kNiceTries = 11;
constexpr int kNiceDraws = 10;
constexpr int kMaxDraws = 20;

// The group of the dominant chords: one of them may follow another and keep
// its leading note, as the leading-note rule allows.
constexpr int kDominantChordGroup = 2;

const TScaDeg kLeadingNote(7, 0);
const TScaDeg kTonic(1, 0);

using VoiceMarks = bool[THar_ChordSlot::VoiceCount];
using NoteMarks = bool[THar_DBChordCons::NoteCount];

bool isUpperVoice(int voice)
{
    return voice >= THar_ChordSlot::Tenor && voice <= THar_ChordSlot::Soprano;
}

int firstItemSequenceNumber(const THar_VoiceLeadingItemList &items)
{
    if (items.isEmpty() || !items.first()->sequence)
        return 0;
    return items.first()->sequence->seqNum;
}

} // namespace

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

void THar_ChordSlot::placeVoice(int voice, const THar_VoiceRules &rules, bool preferNice)
{
    THar_VoiceDegree &degree = voices[size_t(voice)];
    const int minimum = voice == Bass ? -1 : voices[size_t(voice - 1)].midi;
    const size_t index = size_t(voice);
    if (preferNice) {
        const TPitchRange nice = rules.preferredRange(voice);
        for (int draw = 0; draw < kNiceDraws; ++draw) {
            if (degree.chooseOctave(nice, rules.key, minimum))
                return;
        }
        for (int draw = 0; draw < kNiceDraws; ++draw) {
            if (degree.chooseOctave(rules.maxRange[index], rules.key, minimum))
                return;
        }
        return;
    }
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        if (degree.chooseOctave(rules.maxRange[index], rules.key, minimum))
            return;
    }
}

int THar_ChordSlot::allocateVoices(const THar_DBChordCons &construction,
                                   const THar_NearSlots &previous, const THar_VoiceRules &rules,
                                   int tonality)
{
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

    if (before && before->chord && before->chord->seventh
        && !before->chord->seventhDegree.equals(&chord->seventhDegree)) {
        const int voice = before->voiceHolding(before->chord->seventhDegree);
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

    VoiceMarks keptVoices;
    NoteMarks keptNotes;
    std::copy(voiceMarks, voiceMarks + VoiceCount, keptVoices);
    std::copy(noteMarks, noteMarks + THar_DBChordCons::NoteCount, keptNotes);

    int result = THar_VoicingResult::invalid_scadeg;
    for (int attempt = 0; attempt < kTries && result != THar_VoicingResult::voicing_OK;
         ++attempt) {
        std::copy(keptVoices, keptVoices + VoiceCount, voiceMarks);
        std::copy(keptNotes, keptNotes + THar_DBChordCons::NoteCount, noteMarks);
        for (int voice = 0; voice < VoiceCount; ++voice) {
            if (voiceMarks[voice])
                continue;
            const int note = randomFreeVoice(noteMarks);
            if (note < 0) {
                rules.logLine(QStringLiteral(
                    "    *** Chord note not assigned, but construction notes all assigned."));
                continue;
            }
            setVoiceDegree(voice, *construction.notes.at(note), false, rules);
            voiceMarks[voice] = true;
            noteMarks[note] = true;
        }
        const int code = tryVoicing(previous, rules, tonality, attempt < kNiceTries);
        result = code == THar_VoicingResult::voicing_OK ? code : qMax(result, code);
        if (rules.logsAt(THar_VoiceRules::DetailLevel)) {
            rules.logLine(QStringLiteral("      Voicing notes: %1  Result: %2")
                              .arg(voicingText(rules.key), voicingResultName(code)));
        }
    }
    if (result != THar_VoicingResult::voicing_OK)
        clearVoices();
    return result;
}

int THar_ChordSlot::tryVoicing(const THar_NearSlots &previous, const THar_VoiceRules &rules,
                               int tonality, bool preferNice)
{
    for (const THar_VoiceDegree &voice : voices) {
        if (!voice.isValid())
            return THar_VoicingResult::invalid_scadeg;
    }
    for (int voice = 0; voice < VoiceCount; ++voice)
        placeVoice(voice, rules, preferNice);
    for (const THar_VoiceDegree &voice : voices) {
        // A voice left without a pitch cannot sound: the chord is refused
        // as one whose voices do not fit their ranges.
        if (voice.midi == 0)
            return THar_VoicingResult::spacing;
    }
    if (pitch(Tenor) - pitch(Bass) > rules.maxBassTenor
        || pitch(Alto) - pitch(Tenor) > rules.maxTenorAlto
        || pitch(Soprano) - pitch(Alto) > rules.maxAltoSop)
        return THar_VoicingResult::spacing;
    return checkRules(previous, rules, tonality);
}
