// The pitches of a melody's pickup notes and of the downbeat after them,
// from fixed weighted patterns, each pitch taken only when the note set
// holds it and the melody's largest interval allows it.

#include "theory/generators/melody/melody.h"

#include "core/base/random.h"
#include "theory/key.h"

#include <functional>

namespace {

constexpr int kPickupDrawLow = 1;
constexpr int kPickupDrawHigh = 100;
constexpr int kPickupMiddleOctave = 5;
constexpr int kPickupUpperOctave = 6;
constexpr int kPickupLowerOctave = 4;
constexpr int kPickupHighestDegree = 7;
const QString kPickupDownbeatChord = QStringLiteral("I");

// A pitch of the generation key without its accidental, which pickupPitchIn adds from the
// tonality. The same patterns can so serve major and minor.
struct PickupPitch
{
    int degree;
    int octave;
};

// Two pickup notes and the downbeat.
const PickupPitch kPickupTwoNotePatterns[][3] = {
    {{1, 5}, {2, 5}, {3, 5}}, {{1, 5}, {2, 5}, {1, 5}}, {{1, 5}, {7, 4}, {1, 5}},
    {{3, 5}, {2, 5}, {1, 5}}, {{3, 5}, {2, 5}, {3, 5}}, {{3, 5}, {4, 5}, {3, 5}},
    {{3, 5}, {4, 5}, {5, 5}}, {{5, 5}, {4, 5}, {3, 5}}, {{5, 5}, {4, 5}, {5, 5}},
    {{5, 5}, {6, 5}, {5, 5}}};
constexpr int kPickupTwoNotePatternCount =
    int(sizeof(kPickupTwoNotePatterns) / sizeof(kPickupTwoNotePatterns[0]));

// Three pickup notes, two rows to a group of twenty draws.
const PickupPitch kPickupThreeNotePatterns[][2][3] = {
    {{{1, 5}, {2, 5}, {1, 5}}, {{1, 5}, {7, 4}, {1, 5}}},
    {{{2, 5}, {1, 5}, {2, 5}}, {{2, 5}, {3, 5}, {2, 5}}},
    {{{3, 5}, {2, 5}, {3, 5}}, {{3, 5}, {4, 5}, {3, 5}}},
    {{{5, 5}, {4, 5}, {5, 5}}, {{5, 5}, {6, 5}, {5, 5}}}};
// Splits the percentage into five groups: four index the table above and the fifth takes the
// leading-note pattern below.
constexpr int kPickupThreeNoteGroupSize = 20;
const PickupPitch kPickupLeadingNotePattern[] = {{7, 4}, {6, 4}, {7, 4}};
const PickupPitch kPickupTonic = {1, 5};

int drawPickupPercent()
{
    return randomBetween(kPickupDrawLow, kPickupDrawHigh);
}

// Draws until pick accepts a draw; false when none did within the bound.
bool drawPickupUntil(const std::function<bool(int)> &pick)
{
    for (int draw = 0; draw < TMel_Melody::MaxPickupDraws; ++draw) {
        if (pick(drawPickupPercent()))
            return true;
    }
    return false;
}

// The degree of the downbeat after the tonic or the dominant.
int pickupTonicTriadDegree(int draw)
{
    constexpr int kFirstThird = 33;
    constexpr int kSecondThird = 66;
    return draw <= kFirstThird ? 1 : draw <= kSecondThird ? 3 : 5;
}

// Turns a draw from 1 to 100 into a pitch. The tops are cumulative, so degrees 1 and 5 get 35
// draws each and 2, 3 and 7 get 10 each; a draw of 50 gives degree 3. The seventh lies in octave
// 4, right below the tonic of octave 5.
PickupPitch onePickupPitch(int draw)
{
    constexpr int kTonicTop = 35;
    constexpr int kSecondTop = 45;
    constexpr int kMediantTop = 55;
    constexpr int kDominantTop = 90;
    if (draw <= kTonicTop)
        return {1, kPickupMiddleOctave};
    if (draw <= kSecondTop)
        return {2, kPickupMiddleOctave};
    if (draw <= kMediantTop)
        return {3, kPickupMiddleOctave};
    if (draw <= kDominantTop)
        return {5, kPickupMiddleOctave};
    return {7, kPickupLowerOctave};
}

TMel_ScaDeg pickupPitchIn(const TKey &key, const PickupPitch &pitch)
{
    return TMel_ScaDeg(pitch.degree, TMel_ScaDeg::accidentalFor(key.keyTonality, pitch.degree),
                       pitch.octave);
}

// The draws of a single pickup note and the downbeat after it; a draw
// asking for a pitch the set lacks is drawn again.
class OnePickupDraws
{
public:
    explicit OnePickupDraws(const TMel_ScaDegList &set) : m_set(set) {}

    bool draw(PickupPitch &pick, PickupPitch &down) const
    {
        // The assignment inside the test leaves the accepted pitch in pick. After a failure pick
        // holds the last refused one, so the outputs count only when draw returns true.
        if (!drawPickupUntil([&](int draw) { return inSet(pick = onePickupPitch(draw)); }))
            return false;
        switch (pick.degree) {
        case 1:
            // Two stages: the degree of the downbeat is settled first, in octave 5, and the second
            // draw only moves octaves. A refused octave is drawn again without changing the
            // degree.
            return tonicTriadDownbeat(down)
                   && drawPickupUntil([&](int draw) { return afterTonic(draw, pick, down); });
        case 2:
            return drawPickupUntil([&](int draw) {
                constexpr int kTonicTop = 70;
                // Degree 2 resolves to the tonic in 70 draws of 100 and rises to 3 in the other
                // 30.
                down = {draw <= kTonicTop ? 1 : 3, kPickupMiddleOctave};
                return inSet(down);
            });
        case 3:
            return drawPickupUntil([&](int draw) {
                constexpr int kTonicTop = 50;
                constexpr int kMediantTop = 75;
                // From the third, half of the draws go to the tonic, a quarter repeat the third
                // and a quarter rise to the fifth.
                down = {draw <= kTonicTop ? 1 : draw <= kMediantTop ? 3 : 5, kPickupMiddleOctave};
                return inSet(down);
            });
        case 5:
            return tonicTriadDownbeat(down)
                   && drawPickupUntil([&](int draw) { return afterDominant(draw, down); });
        default:
            down = kPickupTonic;
            return true;
        }
    }

private:
    bool inSet(const PickupPitch &pitch) const
    {
        return findScaDeg(m_set, pitch.degree, pitch.octave) != nullptr;
    }

    bool tonicTriadDownbeat(PickupPitch &down) const
    {
        return drawPickupUntil([&](int draw) {
            down = {pickupTonicTriadDegree(draw), kPickupMiddleOctave};
            return inSet(down);
        });
    }

    // The octaves after a pickup on the tonic.
    bool afterTonic(int draw, PickupPitch &pick, PickupPitch &down) const
    {
        // With a downbeat on 1, draws to 80 repeat the tonic, 81 to 90 raise the downbeat and 91
        // to 100 raise the pickup. On 3, draws above 80 raise the pickup. On 5, draws above 50
        // lead to a second draw between a lower downbeat and a raised pickup. Each pitch is
        // checked before anything is written, so a refused draw leaves both pitches as they were
        // for the next one.
        constexpr int kStay = 80;
        constexpr int kDownbeatUp = 90;
        constexpr int kHalf = 50;
        const PickupPitch upperTonic{1, kPickupUpperOctave};
        bool pickupUp = false;
        if (down.degree == 1 && draw > kStay) {
            if (draw <= kDownbeatUp) {
                if (!inSet(upperTonic))
                    return false;
                down.octave = kPickupUpperOctave;
                return true;
            }
            pickupUp = true;
        } else if (down.degree == 3 && draw > kStay) {
            pickupUp = true;
        } else if (down.degree == 5 && draw > kHalf) {
            if (drawPickupPercent() <= kHalf) {
                // The dominant below the tonic turns the rising fifth C5 to G5 into a falling
                // fourth, C5 to G4.
                const PickupPitch lower{5, kPickupLowerOctave};
                if (!inSet(lower))
                    return false;
                down = lower;
                return true;
            }
            pickupUp = true;
        }
        if (!pickupUp)
            return true;
        if (!inSet(upperTonic))
            return false;
        pick = upperTonic;
        return true;
    }

    // The octave of the downbeat after a pickup on the dominant.
    bool afterDominant(int draw, PickupPitch &down) const
    {
        constexpr int kTonicUp = 50;
        constexpr int kMediantUp = 70;
        // Half of the draws raise a tonic downbeat to octave 6 and 70 of 100 raise a third. For
        // the fifth the bound is 0, below the lowest draw, so it simply repeats the pickup.
        const int upTop = down.degree == 1 ? kTonicUp : down.degree == 3 ? kMediantUp : 0;
        if (draw > upTop)
            return true;
        const PickupPitch upper{down.degree, kPickupUpperOctave};
        if (!inSet(upper))
            return false;
        down = upper;
        return true;
    }

    // Borrowed from the note set, which must outlive this object.
    const TMel_ScaDegList &m_set;
};

} // namespace

QString TMel_Melody::pickupFailure() const
{
    return tr("melody.generate_anacrusis: Note set %1 lacks the pitches of a pickup.")
        .arg(noteSetNumber);
}

// Needs the rhythm, the note set, the interval limit and the generation key in place. Besides the
// pickup it fixes the pitch of the downbeat, and it sets pickupTicks only on success.
QString TMel_Melody::generate_anacrusis()
{
    if (!anacrusis)
        return QString();
    const int tonality = generationKey.keyTonality;
    if (tonality == TTonalityClass::tonMinorPentatonic
        || tonality == TTonalityClass::tonMajorPentatonic)
        return tr("melody.generate_anacrusis: Need to add Pentatonic anacrusis note selection.");
    const TMel_Bar *pickup = bars.value(0);
    if (!pickup)
        return QString();
    // Checked before any pitch is drawn, because each of the patterns also writes the downbeat.
    if (downbeat().isNone())
        return tr("melody.generate_anacrusis: No sounding note follows the pickup.");
    QString error;
    switch (pickup->size()) {
    case 1:
        error = oneNotePickup();
        break;
    case 2:
        error = twoNotePickup();
        break;
    case 3:
        error = threeNotePickup();
        break;
    default:
        break;
    }
    if (!error.isEmpty())
        return error;
    // No branch above writes pitches for a pickup of four or more notes, so such a bar passes only
    // if its notes already hold degrees from 1 to 7.
    for (int i = 0; i < pickup->size(); ++i) {
        const int degree = pickup->at(i)->scaDeg.scaleDegree;
        if (degree < 1 || degree > kPickupHighestDegree)
            return tr("melody.generate_anacrusis:  Note %1 has invalid scale degree %2.")
                .arg(i + 1)
                .arg(degree);
    }
    pickupTicks = barTicks(*pickup);
    return QString();
}

// The draws know the note set but not the largest interval, so each pair is measured here and
// drawn again as a whole when too wide. With a fifth (7 semitones) in C major, C6 down to E5 is 8
// and is refused. A failed draw ends the search at once, as it has already used up its own tries.
QString TMel_Melody::oneNotePickup()
{
    const OnePickupDraws draws(noteSet->degrees);
    for (int attempt = 0; attempt < MaxPickupDraws; ++attempt) {
        PickupPitch pick{0, 0};
        PickupPitch down{0, 0};
        if (!draws.draw(pick, down))
            return pickupFailure();
        const TMel_ScaDeg pickPitch = pickupPitchIn(generationKey, pick);
        const TMel_ScaDeg downPitch = pickupPitchIn(generationKey, down);
        if (qAbs(pickPitch.semitonesTo(generationKey, downPitch)) <= maxIntervalSemitones) {
            writePitch(TMel_NotePos(1, 1), pickPitch, QString());
            writePitch(downbeat(), downPitch, QString());
            return QString();
        }
    }
    return pickupFailure();
}

// Draws whole rows until the set holds all three pitches of one. The rows move between
// neighbouring degrees, so none contains a leap.
QString TMel_Melody::twoNotePickup()
{
    for (int draw = 0; draw < MaxPickupDraws; ++draw) {
        const PickupPitch(&row)[3] = kPickupTwoNotePatterns[randomInt(kPickupTwoNotePatternCount)];
        bool all = true;
        for (const PickupPitch &pitch : row)
            all = all && findScaDeg(noteSet->degrees, pitch.degree, pitch.octave);
        if (!all)
            continue;
        // The two notes of bar 1, then the downbeat, which need not be the first note of bar 2
        // when that bar starts with a rest.
        const TMel_NotePos places[] = {{1, 1}, {1, 2}, downbeat()};
        for (int i = 0; i < 3; ++i) {
            writePitch(places[i], pickupPitchIn(generationKey, row[i]), QString());
        }
        return QString();
    }
    return pickupFailure();
}

QString TMel_Melody::threeNotePickup()
{
    // Subtracting 1 makes the groups equal: 1 to 20 give group 0, 21 to 40 group 1, and 81 to 100
    // group 4, which lies past the table.
    const int group = (drawPickupPercent() - 1) / kPickupThreeNoteGroupSize;
    const int groupCount =
        int(sizeof(kPickupThreeNotePatterns) / sizeof(kPickupThreeNotePatterns[0]));
    const PickupPitch *row = group < groupCount
                                 ? kPickupThreeNotePatterns[group][randomBool() ? 1 : 0]
                                 : kPickupLeadingNotePattern;
    // The pickup is written before the downbeat is chosen, because the melodic rules judge a
    // downbeat by the notes that precede it.
    for (int i = 0; i < 3; ++i) {
        writePitch(TMel_NotePos(1, i + 1), pickupPitchIn(generationKey, row[i]), QString());
    }
    // The leading-note pattern always resolves up to the tonic, 7-6-7-1. After the other patterns
    // the downbeat is a tone of the tonic chord that the rules allow, with no pitch to avoid.
    if (group >= groupCount) {
        writePitch(downbeat(), pickupPitchIn(generationKey, kPickupTonic), QString());
        return QString();
    }
    return chooseChordNoteAt(downbeat(), kPickupDownbeatChord, nullptr,
                             QStringLiteral("PS"));
}
