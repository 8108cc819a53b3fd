/*
 * Holds the limits a voicing is judged by, sets their defaults with all rules on, and answers
 * questions about ranges, switches and logging.
 */
#include "theory/generators/harmony/harvoicerules.h"

#include "theory/generators/harmony/harprogresslog.h"

namespace {

TPitchRange voicePitchRange(TNoteName bottom, int bottomOctave, TNoteName top, int topOctave)
{
    TPitchRange range;
    range.bottom = TPitch(bottom, bottomOctave);
    range.top = TPitch(top, topOctave);
    range.rangeType = TPitchRange::Unused;
    return range;
}

} // namespace

THar_VoiceRules::THar_VoiceRules()
    : niceRange{voicePitchRange(TNoteNameClass::nnFsh, 3, TNoteNameClass::nnA, 4),
                voicePitchRange(TNoteNameClass::nnG, 4, TNoteNameClass::nnFsh, 5),
                voicePitchRange(TNoteNameClass::nnBfl, 4, TNoteNameClass::nnA, 5),
                voicePitchRange(TNoteNameClass::nnF, 5, TNoteNameClass::nnE, 6)},
      maxRange{voicePitchRange(TNoteNameClass::nnE, 3, TNoteNameClass::nnC, 5),
               voicePitchRange(TNoteNameClass::nnC, 4, TNoteNameClass::nnG, 5),
               voicePitchRange(TNoteNameClass::nnG, 4, TNoteNameClass::nnC, 6),
               voicePitchRange(TNoteNameClass::nnG, 5, TNoteNameClass::nnG, 6)}
{
    // The switches have no initial value of their own, so this fill is what defines them.
    ruleSwitches.fill(true);
}

TPitchRange THar_VoiceRules::preferredRange(int voice) const
{
    const TPitchRange &nice = niceRange[size_t(voice)];
    const TPitchRange &outer = maxRange[size_t(voice)];
    // Each end is moved inwards where the outer range is tighter. By default voice 3 has a nice
    // range of F5 to E6 and an outer one from G5, which gives G5 to E6.
    TPitchRange range = nice;
    if (outer.bottom.midiNumber() > nice.bottom.midiNumber())
        range.bottom = outer.bottom;
    if (outer.top.midiNumber() < nice.top.midiNumber())
        range.top = outer.top;
    return range;
}

// A code outside the table counts as off; the bounds are tested first because the array access
// does not check them.
bool THar_VoiceRules::ruleOn(int code) const
{
    return code >= 0 && code < THar_VoicingResult::Count && ruleSwitches[size_t(code)];
}

void THar_VoiceRules::logLine(const QString &line) const
{
    if (log)
        log->write(line);
}

bool THar_VoiceRules::logsAt(int level) const
{
    return log && log->enabled && log->level >= level;
}
