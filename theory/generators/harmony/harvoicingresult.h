#ifndef THEORY_GENERATORS_HARMONY_HARVOICINGRESULT_H
#define THEORY_GENERATORS_HARMONY_HARVOICINGRESULT_H

#include <QString>

// The result codes of a four-part voicing: 0 accepted, else the reason.
// Codes are ordered; where several tries fail, the largest is kept. Codes 3
// to 23 and 31 are the voicing rules.
class THar_VoicingResult
{
public:
    enum Code : int {
        voicing_OK = 0,
        invalid_scadeg = 1,
        spacing = 2,
        consecutives = 3,
        basic_voiceleading = 4,
        voicecrossing = 5,
        overlapping = 6,
        parallelApproaches = 7,
        mel_leaps = 8,
        mel_SATleap3 = 9,
        mel_SATleapdir2 = 10,
        mel_2notesrepeated = 11,
        mel_stepwise = 12,
        mel_norepeat = 13,
        mel_interval = 14,
        mel_leadingNoteResolve = 15,
        mel_seventhResolveDown = 16,
        mel_seventhPrepared = 17,
        mel_seventhPrepared_exceptDom7 = 18,
        false_relation = 19,
        mel_changeDirection = 20,
        mel_changeDirection_sopOnly = 21,
        mel_sopBassMotion = 22,
        mel_noRepeatChordVoicing = 23,
        baseDegreeMissing = 24,
        voiceLeadingMissing = 25,
        previousLeadingNote = 26,
        previousSeventh = 27,
        input_error = 28,
        no_valid_constructions = 29,
        baseDBChord_missing = 30,
        mel_augmentedSixthResolve = 31
    };

    static constexpr int Count = 32;
    static constexpr int FirstRule = consecutives;
    static constexpr int LastRule = mel_noRepeatChordVoicing;
    // A rule added after the others, judged after them; the codes before it
    // keep their numbers.
    static constexpr int AddedRule = mel_augmentedSixthResolve;
};

// The code's name, empty outside the table.
QString voicingResultName(int code);

#endif // THEORY_GENERATORS_HARMONY_HARVOICINGRESULT_H
