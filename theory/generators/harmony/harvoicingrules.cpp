/*
 * Judges a four-part chord against up to five chords before it by the voice-leading rules that are
 * switched on. The rules run in the order of their result codes, and the first broken one gives
 * the code returned. A rule answers true when it is kept, and also when too few sounding chords
 * lie before this one to judge it, so chords near the start pass the rules that look far back.
 * Rules compare pitches as semitone numbers, often folded into one octave, or scale degrees with
 * their accidentals.
 */
#include "theory/generators/harmony/harvoicingrules.h"

#include "theory/generators/harmony/hartonality.h"
#include "theory/generators/harmony/harvoicerules.h"
#include "theory/generators/harmony/harvoicingresult.h"
#include "theory/interval.h"
#include "theory/musicconstants.h"

#include <algorithm>
#include <cstdlib>

namespace {

using RuleInterval = TIntervalNameClass::Type;
using RuleSlot = THar_ChordSlot;

constexpr int kRuleVoices = THar_ChordSlot::VoiceCount;
// The furthest any rule looks back, in chords.
constexpr int kRuleHistory = 5;
// The leap after which a voice must turn (rules 20 and 21).
constexpr int kRuleTurnAfterLeap = 7;
// The most semitones a voice may move after such a leap.
constexpr int kRuleLargestTurn = 4;

const TScaDeg kRuleLeadingNote(7, 0);
const TScaDeg kRuleTonic(1, 0);
const TScaDeg kRuleRaisedFourth(4, 1);
const TScaDeg kRuleDominant(5, 0);

// Gives 1 for up, -1 for down and 0 for a held note. Only the sign is kept, so 60 to 62 and 60 to
// 72 count as the same motion.
int motion(const RuleSlot &from, const RuleSlot &to, int voice)
{
    const int difference = to.pitch(voice) - from.pitch(voice);
    return (difference > 0) - (difference < 0);
}

// Drops the direction and whole octaves: 19 semitones count as 7, a fifth, and 12 count as 0, a
// unison. Callers cannot tell an octave from a unison by the class, and a voice moving exactly an
// octave makes neither a step nor a leap for the helpers below.
RuleInterval intervalClass(int semitones)
{
    return intervalFromSemitones(std::abs(semitones) % Music::SemitonesPerOctave);
}

RuleInterval motionClass(const RuleSlot &from, const RuleSlot &to, int voice)
{
    return intervalClass(to.pitch(voice) - from.pitch(voice));
}

// The augmented unison is included, so a semitone is a step under either name.
bool isStep(RuleInterval interval)
{
    return interval == TIntervalNameClass::intAug1 || interval == TIntervalNameClass::intMin2
        || interval == TIntervalNameClass::intMaj2;
}

bool isLeap(RuleInterval interval)
{
    return !isStep(interval) && interval != TIntervalNameClass::intUnison;
}

bool isThird(RuleInterval interval)
{
    return interval == TIntervalNameClass::intMin3 || interval == TIntervalNameClass::intMaj3;
}

bool isSixth(RuleInterval interval)
{
    return interval == TIntervalNameClass::intMin6 || interval == TIntervalNameClass::intMaj6;
}

// A null slot counts as silent, which lets the rules ask beyond the start of the progression.
bool sounding(const RuleSlot *slot)
{
    return slot && slot->sounds();
}

// The class between two voices of a slot; -1 when either has no pitch.
int voicePairClass(const RuleSlot &slot, int i, int j)
{
    if (slot.pitch(i) == 0 || slot.pitch(j) == 0)
        return -1;
    return intervalClass(slot.pitch(i) - slot.pitch(j));
}

// For each altered degree of one chord, looks for the unaltered form of that degree in the other
// chord. If a voice holds it, it must be the same voice: a raised 4 in the tenor against a plain 4
// in the soprano gives false. Prescribed notes are exempt, and a degree that the other chord lacks
// is no obstacle.
bool alteredDegreesKeepTheirVoice(const RuleSlot &altered, const RuleSlot &other)
{
    for (int v = 0; v < kRuleVoices; ++v) {
        const THar_VoiceDegree &degree = altered.voice(v);
        if (degree.fixed || degree.accidental == 0)
            continue;
        const int holder = other.voiceHolding(TScaDeg(degree.scaleDegree, 0));
        if (holder >= 0 && holder != v)
            return false;
    }
    return true;
}

} // namespace

THar_VoicingRules::THar_VoicingRules(const THar_ChordSlot &current,
                                     const THar_NearSlots &previous,
                                     const THar_VoiceRules &rules, int tonality)
    : m_current(current), m_previous(previous), m_rules(rules), m_tonality(tonality)
{}

// The lowest broken code wins, so a chord that breaks rules 5 and 12 reports 5. Rules that are
// switched off are not evaluated.
int THar_VoicingRules::firstBroken() const
{
    for (int code = THar_VoicingResult::FirstRule; code <= THar_VoicingResult::LastRule; ++code) {
        if (m_rules.ruleOn(code) && !passes(code))
            return code;
    }
    if (m_rules.ruleOn(THar_VoicingResult::AddedRule) && !passes(THar_VoicingResult::AddedRule))
        return THar_VoicingResult::AddedRule;
    return THar_VoicingResult::voicing_OK;
}

// The two codes for a prepared seventh share one check, so either switch turns it on. A code
// without a check here passes.
bool THar_VoicingRules::passes(int code) const
{
    switch (code) {
    case THar_VoicingResult::consecutives:
        return consecutives();
    case THar_VoicingResult::basic_voiceleading:
        return basicVoiceLeading();
    case THar_VoicingResult::voicecrossing:
        return voiceCrossing();
    case THar_VoicingResult::overlapping:
        return overlapping();
    case THar_VoicingResult::parallelApproaches:
        return parallelApproaches();
    case THar_VoicingResult::mel_leaps:
        return melodicLeaps();
    case THar_VoicingResult::mel_SATleap3:
        return threeLeaps();
    case THar_VoicingResult::mel_SATleapdir2:
        return twoLeapsOneWay();
    case THar_VoicingResult::mel_2notesrepeated:
        return twoNotesRepeated();
    case THar_VoicingResult::mel_stepwise:
        return stepwiseRun();
    case THar_VoicingResult::mel_norepeat:
        return noRepeat();
    case THar_VoicingResult::mel_interval:
        return melodicInterval();
    case THar_VoicingResult::mel_leadingNoteResolve:
        return leadingNoteResolves();
    case THar_VoicingResult::mel_seventhResolveDown:
        return seventhResolvesDown();
    case THar_VoicingResult::mel_seventhPrepared:
    case THar_VoicingResult::mel_seventhPrepared_exceptDom7:
        return seventhPrepared();
    case THar_VoicingResult::false_relation:
        return falseRelation();
    // The same check covers tenor, alto and soprano under this code and the soprano alone under
    // the next.
    case THar_VoicingResult::mel_changeDirection:
        return changeDirection(RuleSlot::Tenor);
    case THar_VoicingResult::mel_changeDirection_sopOnly:
        return changeDirection(RuleSlot::Soprano);
    case THar_VoicingResult::mel_sopBassMotion:
        return sopranoBassMotion();
    case THar_VoicingResult::mel_noRepeatChordVoicing:
        return noRepeatedVoicing();
    case THar_VoicingResult::mel_augmentedSixthResolve:
        return augmentedSixthResolves();
    default:
        return true;
    }
}

// k counts back from the current chord, 1 being the one just before it, and is not range checked.
// The result can be null near the start, so callers test for that or call soundingBefore first.
const THar_ChordSlot *THar_VoicingRules::before(int k) const
{
    return m_previous[size_t(k - 1)];
}

// Asks for an unbroken run: one silent or absent chord among the nearest n gives false. After
// true, before(1) to before(n) can be used without a null test.
bool THar_VoicingRules::soundingBefore(int n) const
{
    for (int k = 1; k <= n; ++k) {
        if (!sounding(before(k)))
            return false;
    }
    return true;
}

// Looks for two voices that stand in a fifth, or in a unison or octave, in both chords. Bass 48 to
// 50 with tenor 55 to 57 is 7 semitones twice and breaks the rule. Missing pitches give -1 and are
// passed over.
bool THar_VoicingRules::consecutives() const
{
    if (!soundingBefore(1))
        return true;
    const RuleSlot &p1 = *before(1);
    const RuleSlot &c = m_current;
    for (int i = 0; i < kRuleVoices; ++i) {
        for (int j = 0; j < kRuleVoices; ++j) {
            // Both orders of a pair are visited, so a pair is left out entirely only when neither
            // voice moves.
            if (i == j || c.pitch(i) == p1.pitch(i))
                continue;
            const int now = voicePairClass(c, i, j);
            if (now < 0 || now != voicePairClass(p1, i, j))
                continue;
            if (now != TIntervalNameClass::intUnison && now != TIntervalNameClass::intPer5)
                continue;
            const bool outerPair = (i == RuleSlot::Bass && j == RuleSlot::Soprano)
                || (i == RuleSlot::Soprano && j == RuleSlot::Bass);
            // Fifths reached by different motion are let through unless bass and soprano form
            // them. Bass 48 to 43 with tenor 55 to 62 goes from 7 to 19 semitones, still a fifth,
            // and passes. Octaves and unisons get no such exception.
            const bool contraryFifth = now == TIntervalNameClass::intPer5
                && motion(p1, c, i) != motion(p1, c, j) && !outerPair;
            // A prescribed note of this chord cannot move aside; one of the
            // chord before leaves this chord free to avoid the consecutive.
            const bool fixedNote = c.voice(i).fixed || c.voice(j).fixed;
            if (!contraryFifth && !fixedNote)
                return false;
        }
    }
    return true;
}

// Breaks when bass and soprano have kept the same distance in scale degrees through all five
// chords before, have moved the same way throughout, and now move the same way again. The distance
// is the plain difference of degree numbers, so 1 and 3 give 2 while 7 and 2 give 5. The current
// chord's own distance is not compared.
bool THar_VoicingRules::basicVoiceLeading() const
{
    if (!soundingBefore(1))
        return true;
    int distances[kRuleHistory + 1] = {0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= kRuleHistory; ++k) {
        const RuleSlot *slot = before(k);
        if (sounding(slot)) {
            distances[k] = std::abs(slot->voice(RuleSlot::Bass).scaleDegree
                                    - slot->voice(RuleSlot::Soprano).scaleDegree);
        }
    }
    // A distance of 0 means equal degrees here, but it also marks a silent slot further back, so
    // the rule stops at 0.
    if (distances[1] == 0)
        return true;
    // A silent or absent slot has distance 0 and differs from the nonzero first one, so it returns
    // here. That is why the loop further down may use all five slots without a null test.
    for (int k = 2; k <= kRuleHistory; ++k) {
        if (distances[k] != distances[1])
            return true;
    }
    const int bassMotion = motion(*before(1), m_current, RuleSlot::Bass);
    if (bassMotion == 0 || bassMotion != motion(*before(1), m_current, RuleSlot::Soprano))
        return true;
    for (int k = 1; k < kRuleHistory; ++k) {
        const RuleSlot &from = *before(k + 1);
        const RuleSlot &to = *before(k);
        if (motion(from, to, RuleSlot::Bass) != motion(from, to, RuleSlot::Soprano))
            return true;
    }
    return false;
}

// Bass must stay below tenor, and alto below soprano. Alto below tenor is tolerated for a limited
// number of chords within the current one and the five before.
bool THar_VoicingRules::voiceCrossing() const
{
    const RuleSlot &c = m_current;
    if (c.pitch(RuleSlot::Bass) >= c.pitch(RuleSlot::Tenor)
        || c.pitch(RuleSlot::Alto) >= c.pitch(RuleSlot::Soprano))
        return false;
    // With alto and tenor uncrossed, earlier crossings do not matter; only a negative maximum
    // fails the chord.
    if (c.pitch(RuleSlot::Alto) >= c.pitch(RuleSlot::Tenor))
        return m_rules.maxAltoBelowTenor >= 0;
    // The current chord is the first crossing counted. With a maximum of 2, one crossed chord
    // among the earlier five still passes and two do not, whether or not they are adjacent.
    int count = 1;
    for (int k = 1; k <= kRuleHistory; ++k) {
        const RuleSlot *slot = before(k);
        if (!slot)
            break;
        if (slot->sounds() && slot->pitch(RuleSlot::Alto) < slot->pitch(RuleSlot::Tenor))
            ++count;
    }
    return count <= m_rules.maxAltoBelowTenor;
}

// Compares each voice with where its neighbours were in the chord before: it may reach that pitch
// but not pass it. With the alto on 60 before, a tenor on 60 now passes and one on 62 fails.
bool THar_VoicingRules::overlapping() const
{
    if (!soundingBefore(1))
        return true;
    const RuleSlot &p = *before(1);
    const RuleSlot &c = m_current;
    return !(c.pitch(RuleSlot::Tenor) > p.pitch(RuleSlot::Alto)
             || c.pitch(RuleSlot::Alto) < p.pitch(RuleSlot::Tenor)
             || c.pitch(RuleSlot::Alto) > p.pitch(RuleSlot::Soprano)
             || c.pitch(RuleSlot::Soprano) < p.pitch(RuleSlot::Alto)
             || c.pitch(RuleSlot::Tenor) < p.pitch(RuleSlot::Bass)
             || c.pitch(RuleSlot::Bass) > p.pitch(RuleSlot::Tenor));
}

// Concerns a fifth or octave between the outer notes when bass and soprano arrive in the same
// direction; it is allowed only if the soprano moves by step. Bass 48 to 53 with soprano 67 to 72
// ends on a fifth after a leap and breaks the rule, while soprano 71 to 72 passes. A chord that
// counts as a repeat of the last one is exempt.
bool THar_VoicingRules::parallelApproaches() const
{
    if (!soundingBefore(1))
        return true;
    const RuleSlot &p1 = *before(1);
    const RuleSlot &c = m_current;
    if (c.chord && c.chord->countsAsRepeat(p1.chord))
        return true;
    if (motion(p1, c, RuleSlot::Bass) != motion(p1, c, RuleSlot::Soprano))
        return true;
    int pitches[kRuleVoices];
    for (int v = 0; v < kRuleVoices; ++v)
        pitches[v] = c.pitch(v);
    // Sorting finds the real outer notes even when voices cross. A pitch of 0 comes out lowest, so
    // the test below catches a voice without a pitch.
    std::sort(pitches, pitches + kRuleVoices);
    const int lowest = pitches[0];
    const int highest = pitches[kRuleVoices - 1];
    if (lowest == 0)
        return true;
    RuleInterval outer = intervalClass(highest - lowest);
    // Folding turns octaves into unisons, so differing pitches are needed to tell the octave apart
    // again.
    if (outer == TIntervalNameClass::intUnison && highest != lowest)
        outer = TIntervalNameClass::intPer8;
    if (outer != TIntervalNameClass::intPer8 && outer != TIntervalNameClass::intPer5)
        return true;
    return isStep(motionClass(p1, c, RuleSlot::Soprano));
}

// Judges two leaps in the same direction by one upper voice, where a is the newer leap and b the
// older. A turn, a held note or a step in either place passes.
bool THar_VoicingRules::melodicLeaps() const
{
    if (!soundingBefore(2))
        return true;
    const RuleSlot &p2 = *before(2);
    const RuleSlot &p1 = *before(1);
    const RuleSlot &c = m_current;
    for (int v = RuleSlot::Tenor; v <= RuleSlot::Soprano; ++v) {
        const int now = motion(p1, c, v);
        if (now == 0 || now != motion(p2, p1, v))
            continue;
        const RuleInterval a = motionClass(p1, c, v);
        const RuleInterval b = motionClass(p2, p1, v);
        if (isStep(a) || isStep(b))
            continue;
        const int bSize = intervalSemitones(b);
        // Two equal thirds, fourths or fifths in a row fail. Otherwise the newer leap limits the
        // older one: a sixth after a major third, 4 semitones, passes, and after a fourth, 5
        // semitones, it fails.
        const bool sameLeap = a == b
            && (isThird(a) || a == TIntervalNameClass::intPer4 || a == TIntervalNameClass::intPer5);
        if (sameLeap || (isThird(a) && bSize > 10)
            || (a == TIntervalNameClass::intPer4 && bSize > 7)
            || (a == TIntervalNameClass::intPer5 && bSize > 5) || (isSixth(a) && bSize > 4))
            return false;
    }
    return true;
}

// Breaks when an upper voice has leapt in each of its last four motions, whatever their
// directions. The motion into the current chord is tested first, then the three before it.
bool THar_VoicingRules::threeLeaps() const
{
    constexpr int kMotions = 4;
    if (!soundingBefore(kMotions))
        return true;
    for (int v = RuleSlot::Tenor; v <= RuleSlot::Soprano; ++v) {
        bool allLeaps = isLeap(motionClass(*before(1), m_current, v));
        for (int k = 1; k < kMotions && allLeaps; ++k)
            allLeaps = isLeap(motionClass(*before(k + 1), *before(k), v));
        if (allLeaps)
            return false;
    }
    return true;
}

// Breaks on the third leap in a row that goes the same way in one upper voice, counting the motion
// into the current chord.
bool THar_VoicingRules::twoLeapsOneWay() const
{
    constexpr int kMotions = 3;
    if (!soundingBefore(kMotions))
        return true;
    for (int v = RuleSlot::Tenor; v <= RuleSlot::Soprano; ++v) {
        const int direction = motion(*before(1), m_current, v);
        bool failing = isLeap(motionClass(*before(1), m_current, v));
        for (int k = 1; k < kMotions && failing; ++k) {
            const RuleSlot &from = *before(k + 1);
            const RuleSlot &to = *before(k);
            failing = isLeap(motionClass(from, to, v)) && motion(from, to, v) == direction;
        }
        if (failing)
            return false;
    }
    return true;
}

// Breaks when a voice swings between two notes. Bass, tenor and alto may not do so over six
// chords; the soprano fails after four, as in 72, 71, 72, 71. Too little history for the longer
// test leaves the shorter one in force.
bool THar_VoicingRules::twoNotesRepeated() const
{
    const RuleSlot &c = m_current;
    if (soundingBefore(5)) {
        for (int v = RuleSlot::Bass; v <= RuleSlot::Alto; ++v) {
            if (c.pitch(v) == before(2)->pitch(v) && c.pitch(v) == before(4)->pitch(v)
                && before(1)->pitch(v) == before(3)->pitch(v)
                && before(1)->pitch(v) == before(5)->pitch(v))
                return false;
        }
    }
    if (soundingBefore(3)) {
        const int v = RuleSlot::Soprano;
        if (c.pitch(v) == before(2)->pitch(v) && before(1)->pitch(v) == before(3)->pitch(v))
            return false;
    }
    return true;
}

bool THar_VoicingRules::stepwiseRun() const
{
    for (int v = 0; v < kRuleVoices; ++v) {
        const int n = v == RuleSlot::Soprano ? 4 : 5;
        // The history needed differs by voice, so a voice that cannot be judged is skipped and the
        // rest are still tested.
        if (!soundingBefore(n))
            continue;
        const int direction = motion(*before(1), m_current, v);
        bool failing = isStep(motionClass(*before(1), m_current, v));
        for (int k = 1; k < n && failing; ++k) {
            const RuleSlot &from = *before(k + 1);
            const RuleSlot &to = *before(k);
            failing = isStep(motionClass(from, to, v)) && motion(from, to, v) == direction;
        }
        if (failing)
            return false;
    }
    return true;
}

// The soprano may sound one pitch in two chords running, the other voices in three; the next
// repeat fails.
bool THar_VoicingRules::noRepeat() const
{
    for (int v = 0; v < kRuleVoices; ++v) {
        const int n = v == RuleSlot::Soprano ? 2 : 3;
        if (!soundingBefore(n))
            continue;
        bool same = true;
        for (int k = 1; k <= n && same; ++k)
            same = before(k)->pitch(v) == m_current.pitch(v);
        if (same)
            return false;
    }
    return true;
}

bool THar_VoicingRules::melodicInterval() const
{
    if (!soundingBefore(1))
        return true;
    for (int v = 0; v < kRuleVoices; ++v) {
        if (!intervalAllowed(v))
            return false;
    }
    return true;
}

// Judges one voice's move by its semitones and by the scale degrees it spans, since the same
// number of semitones can be a good or a bad interval. Uses the chord before without a test, so
// the caller must have made sure that it sounds.
bool THar_VoicingRules::intervalAllowed(int voice) const
{
    constexpr int kMinorThird = 3;
    constexpr int kMajorThird = 4;
    constexpr int kTritone = 6;
    constexpr int kMinorSixth = 8;
    constexpr int kMajorSixth = 9;
    constexpr int kMinorSeventh = 10;
    constexpr int kMajorSeventh = 11;
    const RuleSlot &p1 = *before(1);
    const int from = p1.pitch(voice);
    const int to = m_current.pitch(voice);
    const int size = std::abs(to - from);
    const int fromDegree = p1.voice(voice).scaleDegree;
    const int toDegree = m_current.voice(voice).scaleDegree;
    int steps = 0;
    // Counts degrees in the direction of the move and wraps past the octave: rising from 7 to 1 is
    // 1 - 7 + 7 = 1 step.
    if (to >= from)
        steps = toDegree - fromDegree + (toDegree < fromDegree ? Music::LettersPerOctave : 0);
    else
        steps = fromDegree - toDegree + (fromDegree < toDegree ? Music::LettersPerOctave : 0);

    // Three semitones over one degree make an augmented second. From 6 up to 7 this fails, while
    // three semitones from 6 up to 1 span two degrees, a minor third, and pass.
    if (size == kMinorThird && steps == 1)
        return false;
    // A diminished fourth, refused only when it rises.
    if (size == kMajorThird && steps == 3 && to > from)
        return false;
    // Six semitones over three degrees are an augmented fourth and fail outright; any other
    // spelling is judged as a diminished fifth.
    if (size == kTritone)
        return steps != 3 && diminishedFifthAllowed(voice);
    // The augmented fifth and the diminished seventh, told from the allowed sixths by the degrees
    // they span.
    if ((size == kMinorSixth && steps == 4) || (size == kMajorSixth && steps == 6))
        return false;
    return size != kMinorSeventh && size != kMajorSeventh && size <= Music::SemitonesPerOctave;
}

// Allowed only in tenor or alto, between two chords with the same rootChordNum, and when the
// current chord permits it in this tonality. Each outcome goes to the log with its reason.
bool THar_VoicingRules::diminishedFifthAllowed(int voice) const
{
    if (voice == RuleSlot::Bass || voice == RuleSlot::Soprano) {
        m_rules.logLine(QStringLiteral("      Dim 5th disallowed in voice %1").arg(voice));
        return false;
    }
    const THar_DBChord *now = m_current.chord;
    const THar_DBChord *last = before(1)->chord;
    if (!now || !last || now->rootChordNum != last->rootChordNum) {
        m_rules.logLine(QStringLiteral("      Dim 5th disallowed in non-repeating chord"));
        return false;
    }
    if ((now->allowDim5Major && m_tonality == THar_Tonality::Major)
        || (now->allowDim5Minor && m_tonality == THar_Tonality::Minor)) {
        m_rules.logLine(QStringLiteral("      Dim 5th allowed in voice %1").arg(voice));
        return true;
    }
    m_rules.logLine(QStringLiteral("      Dim 5th disallowed in this tonality"));
    return false;
}

// Applies after a chord of group 2 that holds degree 7. If the current chord is of that group too,
// resolution is put off, but some voice must still hold the 7. Otherwise the voice that had it
// must take degree 1; only the degree is compared, not the direction of the move.
bool THar_VoicingRules::leadingNoteResolves() const
{
    constexpr int kDominantGroup = 2;
    if (!soundingBefore(1))
        return true;
    const RuleSlot &p1 = *before(1);
    if (p1.group != kDominantGroup)
        return true;
    const int voice = p1.voiceHolding(kRuleLeadingNote);
    // A leading note set by a prescribed line is exempt, as the line decides where it goes.
    if (voice < 0 || voiceLeadingHolds(p1.voiceLeading, voice, kRuleLeadingNote))
        return true;
    if (m_current.group == kDominantGroup)
        return m_current.voiceHolding(kRuleLeadingNote) >= 0;
    return m_current.voice(voice).equals(&kRuleTonic);
}

// The voice with the previous chord's seventh must take that chord's resolution degree once the
// group changes. Within the same group the seventh has to be kept instead: the current chord needs
// the same seventh degree and a voice that holds it.
bool THar_VoicingRules::seventhResolvesDown() const
{
    if (!soundingBefore(1))
        return true;
    const RuleSlot &p1 = *before(1);
    if (!p1.chord || !p1.chord->seventh)
        return true;
    const TScaDeg &seventh = p1.chord->seventhDegree;
    const int voice = p1.voiceHolding(seventh);
    if (voice < 0 || voiceLeadingHolds(p1.voiceLeading, voice, seventh))
        return true;
    const TScaDeg &resolution = p1.chord->resolutionDegree;
    // A seventh in the bass has no such delay and must resolve at once, even within the group.
    if (voice == RuleSlot::Bass)
        return m_current.voice(RuleSlot::Bass).equals(&resolution);
    if (m_current.group != p1.group)
        return m_current.voice(voice).equals(&resolution);
    return m_current.chord && m_current.chord->seventhDegree.equals(&seventh)
        && m_current.voiceHolding(seventh) >= 0;
}

// The voice that holds the current chord's seventh must have had that degree, or the one just
// above or below it, in the chord before.
bool THar_VoicingRules::seventhPrepared() const
{
    if (!soundingBefore(1))
        return true;
    const THar_DBChord *now = m_current.chord;
    if (!now || !now->seventh)
        return true;
    const RuleSlot &p1 = *before(1);
    // After a chord with the same rootChordNum, preparation is waived if the current chord allows
    // the diminished fifth in this tonality, or if the tonality is neither major nor minor.
    if (p1.chord && p1.chord->rootChordNum == now->rootChordNum) {
        const bool knownTonality =
            m_tonality == THar_Tonality::Major || m_tonality == THar_Tonality::Minor;
        if ((m_tonality == THar_Tonality::Major && now->allowDim5Major)
            || (m_tonality == THar_Tonality::Minor && now->allowDim5Minor) || !knownTonality)
            return true;
    }
    const int voice = m_current.voiceHolding(now->seventhDegree);
    if (voice < 0)
        return true;
    const THar_VoiceDegree &prepared = p1.voice(voice);
    return prepared.equals(&now->seventhDegree) || prepared.equals(&now->aboveSeventhDegree)
        || prepared.equals(&now->belowSeventhDegree);
}

bool THar_VoicingRules::falseRelation() const
{
    const RuleSlot *p1 = before(1);
    if (!p1)
        return true;
    // Run both ways, because the altered note may be in either of the two chords.
    return alteredDegreesKeepTheirVoice(*p1, m_current)
        && alteredDegreesKeepTheirVoice(m_current, *p1);
}

// After a move of 7 semitones or more, the voice must hold or turn back by no more than 4. After
// 60 to 67, a 64 passes, a 69 goes on the same way and fails, and a 62 turns too far and fails.
bool THar_VoicingRules::changeDirection(int firstVoice) const
{
    if (!soundingBefore(2))
        return true;
    for (int v = firstVoice; v <= RuleSlot::Soprano; ++v) {
        const int leap = before(1)->pitch(v) - before(2)->pitch(v);
        if (std::abs(leap) < kRuleTurnAfterLeap)
            continue;
        const int next = m_current.pitch(v) - before(1)->pitch(v);
        if ((next > 0 && leap > 0) || (next < 0 && leap < 0) || std::abs(next) > kRuleLargestTurn)
            return false;
    }
    return true;
}

// Breaks when soprano and bass move alike twice in succession. Two held voices also count as
// moving alike, since both motions are 0.
bool THar_VoicingRules::sopranoBassMotion() const
{
    if (!soundingBefore(2))
        return true;
    const RuleSlot &p1 = *before(1);
    const RuleSlot &p2 = *before(2);
    return !(motion(p1, m_current, RuleSlot::Soprano) == motion(p1, m_current, RuleSlot::Bass)
             && motion(p2, p1, RuleSlot::Soprano) == motion(p2, p1, RuleSlot::Bass));
}

// Breaks only if all four pitches are those of the chord before; one changed voice is enough to
// pass.
bool THar_VoicingRules::noRepeatedVoicing() const
{
    if (!soundingBefore(1))
        return true;
    for (int v = 0; v < kRuleVoices; ++v) {
        if (m_current.pitch(v) != before(1)->pitch(v))
            return true;
    }
    return false;
}

// Into the dominant or the cadential six-four the augmented sixth opens to
// the octave on the dominant: the raised fourth rises a semitone and the
// sixth above the dominant falls one.
bool THar_VoicingRules::augmentedSixthResolves() const
{
    if (!soundingBefore(1))
        return true;
    const RuleSlot &p1 = *before(1);
    const THar_DBChord *next = m_current.chord;
    if (!p1.chord || !p1.chord->isAugmentedSixth() || !next)
        return true;
    // The rule applies before a dominant in root position without a seventh, or before the
    // cadential six-four; any other following chord is left unjudged.
    const bool dominantTriad = !next->seventh && next->root.equals(&kRuleDominant)
        && next->bass.equals(&kRuleDominant);
    if (!dominantTriad && next->chordNum != THar_DBChord::CadentialSixFour)
        return true;
    // Tests every voice, so a doubled degree must resolve in each voice that has it. A raised
    // fourth on 66 must go to 67, and the bass degree on 56 must go to 55.
    for (int v = 0; v < kRuleVoices; ++v) {
        const THar_VoiceDegree &degree = p1.voice(v);
        if (degree.equals(&kRuleRaisedFourth) && m_current.pitch(v) != p1.pitch(v) + 1)
            return false;
        if (degree.equals(&p1.chord->bass) && m_current.pitch(v) != p1.pitch(v) - 1)
            return false;
    }
    return true;
}
