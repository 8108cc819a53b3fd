/*
 * Judges a melody one note at a time: given the previous pitch and a candidate, it yields the
 * number of the first rule the candidate breaks. checkMelodicRules finds the pitch before the
 * previous one, wraps the three in a MelodicRuleContext and passes that to firstBrokenMelodicRule
 * with the rule table of the generation key's tonality. The tables are plain data, while the
 * context holds the tests they refer to. No state is kept between calls, so the answer depends on
 * the melody as it stands at the call.
 */
#include "theory/generators/melody/melodicrules.h"

#include "theory/generators/melody/melody.h"

#include <algorithm>
#include <initializer_list>

namespace {

using MelodicInterval = TIntervalNameClass::Type;

// The first four kinds need only the previous pitch and the candidate. The last four also need the
// pitch before them and pass when there is none. A new kind needs its own case in passes, which
// otherwise falls through to true.
enum class MelodicRuleKind {
    LargestInterval,
    ForbiddenUp,
    ForbiddenDown,
    ForbiddenAnyDirection,
    StepDownAfterUp,
    StepUpAfterDown,
    LeapRecovery,
    ConsecutiveMoves
};

struct MelodicRule
{
    int number;
    MelodicRuleKind kind;
    // For the three Forbidden kinds, from is the degree of the previous pitch and to that of the
    // candidate. For the two Step kinds both lie one note earlier: the pitch before the previous
    // one, then the previous one. The other kinds ignore them.
    int from = 0;
    int to = 0;
};

// The order of the rows matters, not their numbers: a candidate that breaks several rules is
// reported under the row that comes first, so too wide an interval gives 3 whatever else is wrong.
const MelodicRule kMelodicMajorRules[] = {
    {3, MelodicRuleKind::LargestInterval},     {6, MelodicRuleKind::ForbiddenUp, 4, 7},
    {10, MelodicRuleKind::ForbiddenDown, 7, 4}, {12, MelodicRuleKind::ForbiddenAnyDirection, 7, 3},
    {5, MelodicRuleKind::ForbiddenUp, 3, 7},   {9, MelodicRuleKind::ForbiddenDown, 7, 1},
    {14, MelodicRuleKind::LeapRecovery},       {15, MelodicRuleKind::ConsecutiveMoves},
    {21, MelodicRuleKind::StepDownAfterUp, 7, 4}, {18, MelodicRuleKind::StepUpAfterDown, 4, 7}};

// Unlike major, this table has no LeapRecovery row. Rows 8 and 11 bar the augmented second between
// degrees 6 and 7, in C the three semitones from A flat up to B and back down.
const MelodicRule kMelodicHarmonicMinorRules[] = {
    {3, MelodicRuleKind::LargestInterval},        {6, MelodicRuleKind::ForbiddenUp, 4, 7},
    {10, MelodicRuleKind::ForbiddenDown, 7, 4},    {5, MelodicRuleKind::ForbiddenUp, 3, 7},
    {12, MelodicRuleKind::ForbiddenAnyDirection, 7, 3}, {13, MelodicRuleKind::ForbiddenUp, 7, 4},
    {4, MelodicRuleKind::ForbiddenDown, 2, 6},     {7, MelodicRuleKind::ForbiddenUp, 6, 2},
    {11, MelodicRuleKind::ForbiddenDown, 7, 6},    {8, MelodicRuleKind::ForbiddenUp, 6, 7},
    {18, MelodicRuleKind::StepUpAfterDown, 4, 7},  {15, MelodicRuleKind::ConsecutiveMoves},
    {17, MelodicRuleKind::StepUpAfterDown, 3, 7},  {16, MelodicRuleKind::StepDownAfterUp, 2, 6},
    {19, MelodicRuleKind::StepUpAfterDown, 6, 2},  {20, MelodicRuleKind::StepDownAfterUp, 6, 7}};

const MelodicRule kMelodicOtherRules[] = {{3, MelodicRuleKind::LargestInterval}};

bool melodicIsOneOf(MelodicInterval interval, std::initializer_list<MelodicInterval> intervals)
{
    return std::find(intervals.begin(), intervals.end(), interval) != intervals.end();
}

bool melodicIsThird(MelodicInterval interval)
{
    return melodicIsOneOf(interval, {TIntervalNameClass::intMin3, TIntervalNameClass::intMaj3});
}

bool melodicIsStep(MelodicInterval interval)
{
    return melodicIsOneOf(interval, {TIntervalNameClass::intMin2, TIntervalNameClass::intMaj2});
}

// The three pitches a rule looks at, in the melody's generation key.
class MelodicRuleContext
{
public:
    MelodicRuleContext(const TMel_Melody &melody, const TMel_ScaDeg *before,
                       const TMel_ScaDeg &prev, const TMel_ScaDeg &cand)
        : m_melody(melody), m_before(before), m_prev(prev), m_cand(cand)
    {}

    bool passes(const MelodicRule &rule) const
    {
        switch (rule.kind) {
        case MelodicRuleKind::LargestInterval:
            // Both sides are semitones and the limit itself is allowed: with a perfect fifth (7),
            // C up to G passes and C up to A (9) fails. An unset maximum allows everything.
            return m_melody.maxInterval == TIntervalNameClass::intNone
                   || qAbs(m_prev.semitonesTo(key(), m_cand))
                          <= intervalSemitones(m_melody.maxInterval);
        case MelodicRuleKind::ForbiddenUp:
            return !movesBetween(rule, TMel_ScaDeg::Up);
        case MelodicRuleKind::ForbiddenDown:
            return !movesBetween(rule, TMel_ScaDeg::Down);
        case MelodicRuleKind::ForbiddenAnyDirection:
            return !(m_prev.scaleDegree == rule.from && m_cand.scaleDegree == rule.to);
        case MelodicRuleKind::StepDownAfterUp:
            return stepsBack(rule, TMel_ScaDeg::Up, TMel_ScaDeg::Down);
        case MelodicRuleKind::StepUpAfterDown:
            return stepsBack(rule, TMel_ScaDeg::Down, TMel_ScaDeg::Up);
        case MelodicRuleKind::LeapRecovery:
            return recoversFromLeap();
        case MelodicRuleKind::ConsecutiveMoves:
            return consecutiveMovesAllowed();
        }
        return true;
    }

private:
    const TKey &key() const { return m_melody.generationKey; }
    int tonality() const { return key().keyTonality; }

    bool movesBetween(const MelodicRule &rule, int direction) const
    {
        return m_prev.scaleDegree == rule.from && m_cand.scaleDegree == rule.to
               && m_prev.direction(m_cand) == direction;
    }

    // Applies only when the last move was the leap named by the rule, in the leading direction;
    // otherwise the rule passes. Then just one candidate will do, the scale step from the previous
    // pitch in the answer direction. Rule 21: after 7 up to 4, only the 3 below that 4 passes.
    bool stepsBack(const MelodicRule &rule, int leading, int answer) const
    {
        if (!m_before || m_before->scaleDegree != rule.from || m_prev.scaleDegree != rule.to
            || m_before->direction(m_prev) != leading)
            return true;
        const TMel_ScaDeg expected = TMel_ScaDeg::step(m_prev, tonality(), answer);
        return expected == &m_cand;
    }

    // After a perfect fifth, a sixth or an octave the melody must turn back by a step or a third.
    // From C up to G, the F or E below passes, while A, a repeated G or the return to C fails.
    // Other intervals, sevenths included, ask for no recovery.
    bool recoversFromLeap() const
    {
        if (!m_before)
            return true;
        const MelodicInterval leap = m_before->intervalTo(key(), m_prev);
        if (!melodicIsOneOf(leap, {TIntervalNameClass::intPer5, TIntervalNameClass::intMin6,
                            TIntervalNameClass::intMaj6, TIntervalNameClass::intPer8}))
            return true;
        const int first = m_before->direction(m_prev);
        const int second = m_prev.direction(m_cand);
        const bool opposite = (first == TMel_ScaDeg::Up && second == TMel_ScaDeg::Down)
                              || (first == TMel_ScaDeg::Down && second == TMel_ScaDeg::Up);
        const MelodicInterval recovery = m_prev.intervalTo(key(), m_cand);
        return opposite && (melodicIsStep(recovery) || melodicIsThird(recovery));
    }

    // Limits two moves in the same direction: one of them must be a step, or they must be two
    // thirds, or a third and a perfect fourth in either order. C-E-G passes, C-F-B flat fails.
    // Three equal pitches fail too, since both moves share a direction and a unison is neither
    // step nor third.
    bool consecutiveMovesAllowed() const
    {
        if (!m_before || m_before->direction(m_prev) != m_prev.direction(m_cand))
            return true;
        const MelodicInterval first = m_before->intervalTo(key(), m_prev);
        const MelodicInterval second = m_prev.intervalTo(key(), m_cand);
        if (melodicIsStep(first) || melodicIsStep(second))
            return true;
        return (melodicIsThird(first)
                && (melodicIsThird(second) || second == TIntervalNameClass::intPer4))
               || (first == TIntervalNameClass::intPer4 && melodicIsThird(second));
    }

    // The context only borrows its pitches and the melody, so it must not outlive the call that
    // builds it.
    const TMel_Melody &m_melody;
    const TMel_ScaDeg *m_before;
    const TMel_ScaDeg &m_prev;
    const TMel_ScaDeg &m_cand;
};

// N is deduced from the table, so rows can be added without keeping a length. Rule numbers must
// not be 0, which means that nothing was broken.
template <size_t N>
int firstBrokenMelodicRule(const MelodicRule (&rules)[N], const MelodicRuleContext &context)
{
    for (const MelodicRule &rule : rules) {
        if (!context.passes(rule))
            return rule.number;
    }
    return 0;
}

} // namespace

int checkMelodicRules(const TMel_Melody &melody, TMel_NotePos prevPos, const TMel_ScaDeg *prev,
                      const TMel_ScaDeg *cand)
{
    if (!prev || !cand)
        return 0;
    // prevPos serves only to find this earlier pitch; the previous pitch itself comes from prev.
    // The result is null at the start of the melody.
    const TMel_ScaDeg *before =
        scaDegAt(melody.bars, previousNotePosWithRest(melody.bars, prevPos, false));
    const MelodicRuleContext context(melody, before, *prev, *cand);
    switch (melody.generationKey.keyTonality) {
    case TTonalityClass::tonMajor:
        return firstBrokenMelodicRule(kMelodicMajorRules, context);
    case TTonalityClass::tonHarmonicMinor:
        return firstBrokenMelodicRule(kMelodicHarmonicMinorRules, context);
    default:
        return firstBrokenMelodicRule(kMelodicOtherRules, context);
    }
}
