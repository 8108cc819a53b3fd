/*
 * Compares, steps and names melody pitches given as a scale degree and an octave, and finds them
 * in lists. Pitch in semitones comes from the key: semitonesTo() subtracts two MIDI numbers and
 * intervalTo() names the distance. Stepping needs only the tonality, and findStep() combines it
 * with a list search, so a neighbour that the list does not hold comes back as null. The find
 * functions return pointers to the list's own entries.
 */
#include "theory/generators/melody/melscadeg.h"

#include "theory/key.h"
#include "theory/notename.h"
#include "theory/tonalitydata.h"

namespace {

constexpr int kMelOctaveAboveMiddle = 6;
constexpr int kMelOctaveBelowMiddle = 4;

const char *const kMelMaxIntervalTexts[TMel_ScaDeg::MaxIntervalTextCount] = {
    QT_TRANSLATE_NOOP("TMel_ScaDeg", "Major 2nd"),   QT_TRANSLATE_NOOP("TMel_ScaDeg", "minor 3rd"),
    QT_TRANSLATE_NOOP("TMel_ScaDeg", "Major 3rd"),   QT_TRANSLATE_NOOP("TMel_ScaDeg", "Perfect 4th"),
    QT_TRANSLATE_NOOP("TMel_ScaDeg", "Tritone"),     QT_TRANSLATE_NOOP("TMel_ScaDeg", "Perfect 5th"),
    QT_TRANSLATE_NOOP("TMel_ScaDeg", "minor 6th"),   QT_TRANSLATE_NOOP("TMel_ScaDeg", "Major 6th"),
    QT_TRANSLATE_NOOP("TMel_ScaDeg", "minor 7th"),   QT_TRANSLATE_NOOP("TMel_ScaDeg", "Major 7th"),
    QT_TRANSLATE_NOOP("TMel_ScaDeg", "Perfect 8ve")};

} // namespace

bool TMel_ScaDeg::operator==(const TMel_ScaDeg *other) const
{
    // A null pointer compares unequal, so callers may pass the result of a search directly.
    return other && scaleDegree == other->scaleDegree && octave == other->octave
           && accidental == other->accidental;
}

int TMel_ScaDeg::direction(const TMel_ScaDeg &other) const
{
    // The octave decides before the degree: degree 7 in octave 4 lies below degree 1 in octave 5,
    // although 7 is the larger number.
    if (octave != other.octave)
        return octave < other.octave ? Up : Down;
    if (scaleDegree != other.scaleDegree)
        return scaleDegree < other.scaleDegree ? Up : Down;
    return SameDegree;
}

int TMel_ScaDeg::midiNumber(const TKey &key) const
{
    // The accidental is not added here, because the degree's name from the key already carries the
    // raised seventh; adding it would raise that note twice.
    return noteMidiNumber(key.degreeNoteName(scaleDegree), octave);
}

int TMel_ScaDeg::semitonesTo(const TKey &key, const TMel_ScaDeg &other) const
{
    return other.midiNumber(key) - midiNumber(key);
}

TIntervalNameClass::Type TMel_ScaDeg::intervalTo(const TKey &key, const TMel_ScaDeg &other) const
{
    // The sign is dropped, so the interval is the same in both directions; direction() tells them
    // apart.
    return intervalFromSemitones(qAbs(semitonesTo(key, other)));
}

TMel_ScaDeg TMel_ScaDeg::step(const TMel_ScaDeg &source, int tonality, int direction)
{
    if (source.scaleDegree <= 0)
        return TMel_ScaDeg();
    const int last = TTonalityData::tonalityItem(tonality).numSteps;
    int degree = source.scaleDegree;
    int octave = source.octave;
    if (direction == Up) {
        // Past the last degree the scale starts again an octave higher. With seven steps, degree 7
        // in octave 5 goes up to degree 1 in octave 6, and degree 1 in octave 5 goes down to
        // degree 7 in octave 4.
        if (degree >= last) {
            degree = 1;
            ++octave;
        } else {
            ++degree;
        }
    } else if (degree <= 1) {
        degree = last;
        --octave;
    } else {
        --degree;
    }
    // The accidental is worked out for the new degree, not carried over from the source.
    return TMel_ScaDeg(degree, accidentalFor(tonality, degree), octave);
}

int TMel_ScaDeg::accidentalFor(int tonality, int scaleDegree)
{
    return tonality == TTonalityClass::tonHarmonicMinor && scaleDegree == 7 ? 1 : 0;
}

QString TMel_ScaDeg::text() const
{
    const QString mark = octave == kMelOctaveAboveMiddle   ? QStringLiteral("+")
                         : octave == kMelOctaveBelowMiddle ? QStringLiteral("-")
                                                        : QString();
    return mark + QString::number(scaleDegree);
}

QString TMel_ScaDeg::maxIntervalText(int index)
{
    if (index < 0 || index >= MaxIntervalTextCount)
        return QString();
    // The index is the semitones less MaxIntervalFirstSemitones: 7 semitones give index 5, the
    // perfect 5th.
    return tr(kMelMaxIntervalTexts[index]);
}

TMel_ScaDeg *findScaDeg(const TMel_ScaDegList &list, int degree, int octave)
{
    for (TMel_ScaDeg *entry : list) {
        if (entry->scaleDegree == degree && entry->octave == octave)
            return entry;
    }
    return nullptr;
}

TMel_ScaDeg *findScaDegByDegree(const TMel_ScaDegList &list, int degree)
{
    // The octave is ignored, so with a degree present in several octaves the list order decides
    // which one is returned.
    for (TMel_ScaDeg *entry : list) {
        if (entry->scaleDegree == degree)
            return entry;
    }
    return nullptr;
}

TMel_ScaDeg *findStep(const TMel_ScaDegList &list, int tonality, int direction,
                      const TMel_ScaDeg *degree)
{
    if (!degree)
        return nullptr;
    // The accidental of the computed step plays no part in the search, which goes by degree and
    // octave.
    const TMel_ScaDeg next = TMel_ScaDeg::step(*degree, tonality, direction);
    return findScaDeg(list, next.scaleDegree, next.octave);
}
