/*
 * Turns the compass texts and clef flags of one instrument key into pitches, ranges and clef
 * choices, and searches lists of such keys. Pitches take a single path: rangePitch picks one of
 * the four texts, pitchFromRangeText parses it, and the MIDI number and the pitch range build on
 * the result. The clef answers rest on the list made by clefs(), except defaultClef, which reads
 * the flags itself. The look-ups at the end hand back pointers taken from the given list, so
 * ownership does not change.
 */
#include "theory/catalogues/instrumentkeyrange.h"

#include "core/base/random.h"

#include <algorithm>

namespace {

// Compass texts count octaves from 0 where pitches count them from 1.
constexpr int kRangeTextOctaveOffset = 1;
// Octave 4 lies below middle C, octave 5 holds it.
constexpr int kOctaveBelowMiddleC = 4;

} // namespace

TPitch pitchFromRangeText(const QString &text)
{
    TPitch pitch(TNoteNameClass::nnNone, TPitch::middleC().octave);
    const QChar last = text.isEmpty() ? QChar() : text.at(text.size() - 1);
    // "Bb3" has the digit 3 and gives octave 4; "C4" gives octave 5, the octave of middle C.
    pitch.octave = (last.isDigit() ? last.digitValue() : 0) + kRangeTextOctaveOffset;
    TNoteName name = TNoteNameClass::nnNone;
    // Parsing into a separate name keeps nnNone in the pitch when the text is not recognised.
    if (!text.isEmpty() && noteNameFromText(text.left(text.size() - 1), name))
        pitch.noteName = name;
    return pitch;
}

TPitch TInstrumentKeyRange::rangePitch(bool professional, bool start) const
{
    if (professional)
        return pitchFromRangeText(start ? RANGE_PRO_START : RANGE_PRO_FINISH);
    return pitchFromRangeText(start ? RANGE_REG_START : RANGE_REG_FINISH);
}

int TInstrumentKeyRange::rangeMidiNumber(bool professional, bool start) const
{
    return rangePitch(professional, start).midiNumber();
}

TPitchRange TInstrumentKeyRange::pitchRange(bool professional) const
{
    TPitchRange range;
    range.bottom = rangePitch(professional, true);
    range.top = rangePitch(professional, false);
    range.rangeType = 0;
    return range;
}

// Tests only that the four texts are present, not that they name notes.
bool TInstrumentKeyRange::hasAllRanges() const
{
    return !RANGE_PRO_START.isEmpty() && !RANGE_PRO_FINISH.isEmpty() && !RANGE_REG_START.isEmpty()
           && !RANGE_REG_FINISH.isEmpty();
}

// Compares the texts, not the pitches: "C#4" and "Db4" count as different, two empty compasses as
// the same.
bool TInstrumentKeyRange::sameRanges() const
{
    return RANGE_PRO_START == RANGE_REG_START && RANGE_PRO_FINISH == RANGE_REG_FINISH;
}

// Bass goes before alto and tenor here, so a key with tenor and bass flags gives bass. With no
// flag set the answer is treble, where upperClef and lowerClef can answer ctNone.
TClefTypeClass::Type TInstrumentKeyRange::defaultClef() const
{
    if (CLEF_TREBLE)
        return TClefTypeClass::ctTreble;
    if (CLEF_BASS)
        return TClefTypeClass::ctBass;
    if (CLEF_ALTO)
        return TClefTypeClass::ctAlto;
    if (CLEF_TENOR)
        return TClefTypeClass::ctTenor;
    return TClefTypeClass::ctTreble;
}

TClefTypeClass::Type TInstrumentKeyRange::upperClef() const
{
    const QList<TClefTypeClass::Type> set = clefs();
    return set.isEmpty() ? TClefTypeClass::ctNone : set.first();
}

TClefTypeClass::Type TInstrumentKeyRange::lowerClef() const
{
    const QList<TClefTypeClass::Type> set = clefs();
    return set.isEmpty() ? TClefTypeClass::ctNone : set.last();
}

bool TInstrumentKeyRange::clefPair(TClefTypeClass::Type &upper, TClefTypeClass::Type &lower) const
{
    upper = upperClef();
    lower = lowerClef();
    // Both clefs come from the same list, so an empty list makes both missing; the pair is then
    // treble and treble although the result is false.
    if (upper == TClefTypeClass::ctNone || lower == TClefTypeClass::ctNone) {
        upper = TClefTypeClass::ctTreble;
        lower = TClefTypeClass::ctTreble;
    }
    return CLEF_TREBLE;
}

QList<TClefTypeClass::Type> TInstrumentKeyRange::clefs() const
{
    return clefTypeList(CLEF_TREBLE, CLEF_ALTO, CLEF_TENOR, CLEF_BASS);
}

TClefTypeClass::Type TInstrumentKeyRange::randomClef() const
{
    return randomClefType(clefs());
}

// Needs transposition to be set first. With the major second that transpositionOf gives for B
// flat, music sounding in C major is written in D major.
TKey TInstrumentKeyRange::writtenKey(const TKey &concertKey) const
{
    return concertKey.transposed(transposition, TDirectionClass::dirUp, TTonalityClass::tonNone);
}

TIntervalNameClass::Type TInstrumentKeyRange::transpositionOf(const TKey &key)
{
    const TNoteName tonic = key.tonicNoteName();
    // Without this case C would be measured from octave 4 to octave 5 and give an octave instead
    // of a unison.
    if (tonic == TNoteNameClass::nnC)
        return TIntervalNameClass::intUnison;
    const TPitch middleC = TPitch::middleC();
    return intervalBetweenNotes(tonic, middleC.noteName, kOctaveBelowMiddleC, middleC.octave);
}

TInstrumentKeyRange *findKeyRange(const TInstrumentKeyRanges &ranges, int number)
{
    const auto found = std::find_if(ranges.cbegin(), ranges.cend(), [number](const TInstrumentKeyRange *range) {
        return range->INSTRUMENT_KEY_RANGE_NUM == number;
    });
    return found == ranges.cend() ? nullptr : *found;
}

TInstrumentKeyRange *randomKeyRange(const TInstrumentKeyRanges &ranges)
{
    // The empty list is caught first because there is no index to draw from.
    return ranges.isEmpty() ? nullptr : ranges.at(randomInt(ranges.count()));
}

bool hasKeyWithTonic(const TInstrumentKeyRanges &ranges, TNoteName tonic)
{
    return std::any_of(ranges.cbegin(), ranges.cend(), [tonic](const TInstrumentKeyRange *range) {
        return range->key.tonicNoteName() == tonic;
    });
}

// One key must have all four texts itself; texts of different keys do not add up.
bool hasFullRanges(const TInstrumentKeyRanges &ranges)
{
    return std::any_of(ranges.cbegin(), ranges.cend(),
                       [](const TInstrumentKeyRange *range) { return range->hasAllRanges(); });
}

bool hasKeyAccidentals(const TInstrumentKeyRanges &ranges)
{
    return std::any_of(ranges.cbegin(), ranges.cend(), [](const TInstrumentKeyRange *range) {
        return range->key.keySignature.accidentals > 0;
    });
}

bool hasOctaveShift(const TInstrumentKeyRanges &ranges)
{
    // A shift in either direction counts.
    return std::any_of(ranges.cbegin(), ranges.cend(),
                       [](const TInstrumentKeyRange *range) { return range->OCTAVE != 0; });
}
