/*
 * Turns a voicing result code into its name for the log.
 */
#include "theory/generators/harmony/harvoicingresult.h"

namespace {

// The position in the table is the code, so a new code needs its name at the same index and a
// larger Count. A missing entry would be a null pointer, not a compile error.
const char *const kResultNames[THar_VoicingResult::Count] = {
    "voicing_OK",
    "invalid_scadeg",
    "spacing",
    "consecutives",
    "basic_voiceleading",
    "voicecrossing",
    "overlapping",
    "parallelApproaches",
    "mel_leaps",
    "mel_SATleap3",
    "mel_SATleapdir2",
    "mel_2notesrepeated",
    "mel_stepwise",
    "mel_norepeat",
    "mel_interval",
    "mel_leadingNoteResolve",
    "mel_seventhResolveDown",
    "mel_seventhPrepared",
    "mel_seventhPrepared_exceptDom7",
    "false_relation",
    "mel_changeDirection",
    "mel_changeDirection_sopOnly",
    "mel_sopBassMotion",
    "mel_noRepeatChordVoicing",
    "baseDegreeMissing",
    "voiceLeadingMissing",
    "previousLeadingNote",
    "previousSeventh",
    "input_error",
    "no_valid_constructions",
    "baseDBChord_missing",
    "mel_augmentedSixthResolve",
};

} // namespace

QString voicingResultName(int code)
{
    // Must come before the lookup, since the array has no bounds check.
    if (code < 0 || code >= THar_VoicingResult::Count)
        return QString();
    return QString::fromLatin1(kResultNames[code]);
}
