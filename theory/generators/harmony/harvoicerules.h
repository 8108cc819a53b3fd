#ifndef THEORY_GENERATORS_HARMONY_HARVOICERULES_H
#define THEORY_GENERATORS_HARMONY_HARVOICERULES_H

#include "theory/generators/harmony/harvoicingresult.h"
#include "theory/key.h"
#include "theory/pitchrange.h"

#include <QString>

#include <array>

class THar_ProgressLog;

// What a four-part voicing must keep to: the preferred and the outer range
// of each voice (index 0 bass .. 3 soprano), the largest distances between
// neighbouring voices, which voicing rules are on (indexed by their result
// code), how often the alto may lie below the tenor, the key that spells
// the degrees and the log of the current run.
class THar_VoiceRules
{
public:
    static constexpr int VoiceCount = 4;
    // The level from which the allocation logs each try.
    static constexpr int DetailLevel = 4;

    THar_VoiceRules();

    bool ruleOn(int code) const;
    // The voice's nice range within its outer range: a voicing never goes
    // beyond the outer range, though the default nice soprano starts below
    // it. Empty when the two do not meet.
    TPitchRange preferredRange(int voice) const;
    // Writes to the log when there is one (and it is enabled).
    void logLine(const QString &line) const;
    // There is a log at least at that level.
    bool logsAt(int level) const;

    std::array<TPitchRange, VoiceCount> niceRange;
    std::array<TPitchRange, VoiceCount> maxRange;
    TKey key = TKey::cMajor();
    int maxAltoSop = 12;
    int maxTenorAlto = 12;
    int maxBassTenor = 19;
    THar_ProgressLog *log = nullptr;
    std::array<bool, THar_VoicingResult::Count> ruleSwitches;
    int maxAltoBelowTenor = 2;
};

#endif // THEORY_GENERATORS_HARMONY_HARVOICERULES_H
