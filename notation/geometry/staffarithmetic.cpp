/*
 * Turns pitches, clefs, keys, durations, time signatures and zooms into the plain numbers the
 * notation is laid out with, and back. The functions keep no state of their own, so they can be
 * called in any order. A note name packs letter and alteration as letter * 5 + alteration, with 2
 * for a natural, and the pitch functions rest on that packing. staffPosition and noteAtHeight are
 * inverses over the same clef table and must change together. Input without a result comes back as
 * false, zero, nnNone or a default.
 */
#include "notation/geometry/staffarithmetic.h"

#include "theory/duration.h"
#include "theory/musicconstants.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"

#include <cstdlib>
#include <iterator>

namespace {

// middleC is the staff position of C in octave 5, from which staffPosition counts: 30 in the first
// row, six steps below the middle line. flats and sharps are ordered by place in the key
// signature, not by letter.
struct ClefRow
{
    int glyph;
    int glyphY;
    int middleC;
    int flats[7];
    int sharps[7];
};

// Indexed directly by the clef's enum value, so the rows must keep the enum's order and reach
// ClefTypeMax.
const ClefRow clefTable[] = {
    {6, 11, 30, {0, -15, 5, -10, 10, -5, 15}, {-20, -5, -25, -10, 5, -15, 0}},
    {7, -10, -30, {10, -5, 15, 0, 20, 5, 25}, {-10, 5, -15, 0, 15, -5, 10}},
    {8, 0, 0, {5, -10, 10, -5, 15, 0, 20}, {-15, 0, -20, -5, 10, -10, 5}},
    {8, -10, -10, {-5, -20, 0, -15, 5, -10, 10}, {10, -10, 5, -15, 0, -20, -5}},
    {0, 0, 0, {}, {}},
    {9, 10, 0, {}, {}},
};

const ClefRow &clefRow(TClefTypeClass::Type clef)
{
    const int index = clef >= 0 && clef <= TClefTypeClass::ClefTypeMax ? clef : 0;
    return clefTable[index];
}

// How many accidentals a key needs before letter C..B is altered.
const int sharpsNeeded[7] = {2, 4, 6, 1, 3, 5, 7};
// Flats come in the reverse order of sharps, so a letter's two entries add up to 8: F is the first
// sharp and the seventh flat.
const int flatsNeeded[7] = {6, 4, 2, 7, 5, 3, 1};
constexpr int neverNeeded = 8;

const int zoomSteps[] = {32, 37, 43, 50, 58, 67, 77, 88, 100, 110, 130, 160, 200, 250, 310};
// The zoom at which a score is drawn at its own size.
constexpr int unzoomed = 100;

int floorDiv(int a, int b)
{
    // Integer division truncates towards zero, so a quotient with a remainder and differing signs
    // is one too high: -8 / 5 gives -1 and becomes -2. noteAtHeight needs this for pitches below C
    // of octave 5.
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

int floorMod(int a, int b) { return a - floorDiv(a, b) * b; }

// The stem gets shorter the further the notes lie beyond the middle line on the side it points to:
// a reach of 5 gives 31, one of 15 gives 24. A zero or negative reach keeps the full 34.
int shortenedStem(int reach)
{
    if (reach <= 4)
        return 34;
    if (reach <= 9)
        return 31;
    if (reach <= 14)
        return 27;
    return 24;
}

constexpr int stemDown = 1;
constexpr int stemUp = 2;
constexpr int normalStem = 34;
constexpr int shortStem = 24;

} // namespace

int clefGlyph(TClefTypeClass::Type clef) { return clefRow(clef).glyph; }
int clefGlyphY(TClefTypeClass::Type clef) { return clefRow(clef).glyphY; }
int clefMiddleC(TClefTypeClass::Type clef) { return clefRow(clef).middleC; }
int clefFlatPosition(TClefTypeClass::Type clef, int i) { return clefRow(clef).flats[i]; }
int clefSharpPosition(TClefTypeClass::Type clef, int i) { return clefRow(clef).sharps[i]; }

TClefTypeClass::Type clefForTables(TClefTypeClass::Type clef)
{
    return clef == TClefTypeClass::ctNone ? TClefTypeClass::ctTreble : clef;
}

int staffPosition(TNoteName name, int octave, bool unpitched, TClefTypeClass::Type clef,
                  int unpitchedPlace)
{
    if (unpitched)
        return unpitchedPlace == 1 ? 20 : (unpitchedPlace == 2 ? -20 : 0);
    if (name == TNoteNameClass::nnNone)
        return 0;
    // An octave is 7 steps of 5 units, and 175 makes octave 5 the origin. G in octave 5 on the
    // treble clef gives 30 - 20 - 175 + 175 = 10, the line below the middle one. The alteration
    // drops out in name / 5.
    return clefMiddleC(clefForTables(clef)) - 5 * (name / 5) - 35 * octave + 175;
}

void noteAtHeight(int height, TClefTypeClass::Type clef, TNoteName &name, int &octave)
{
    const int v = clefMiddleC(clefForTables(clef)) + height;
    // Adding 2 before the floor division picks the nearest step. On the treble clef height 0 gives
    // v = 30 and step 6, which is B in octave 5.
    const int step = floorDiv(v + 2, 5);
    int letter = floorMod(step, 7);
    octave = floorDiv(step, 7) + 5;
    // The letter is clamped along with the octave; otherwise C of octave 10 would turn into C of
    // octave 9 instead of the top note B.
    if (octave >= 10) {
        octave = 9;
        letter = 6;
    } else if (octave <= 0) {
        octave = 1;
        letter = 0;
    }
    name = static_cast<TNoteName>(letter * 5 + 2);
}

int diatonicStep(int octave, TNoteName name) { return octave * Music::LettersPerOctave + name / 5; }

TNoteName noteFromLetter(const QString &step, int alteration)
{
    if (step.size() != 1 || step.at(0) < QLatin1Char('A') || step.at(0) > QLatin1Char('G'))
        return TNoteNameClass::nnNone;
    const int c = step.at(0).unicode() - 'A';
    // Letters count from A here but names count from C, hence the shift by 8 and the wrap by 35
    // for A and B: A natural gives -8 + 35 = 27, C natural gives 10 - 8 = 2. The alteration must
    // stay within -2..2 or the result slides into a neighbouring letter.
    const int name = alteration + c * 5 - 8;
    return static_cast<TNoteName>(c < 2 ? name + 35 : name);
}

void initAccidentalState(TNotationAccidentalState &state, int kind, int count)
{
    for (int letter = 0; letter < Music::LettersPerOctave; ++letter) {
        const int needed = kind == 0 ? sharpsNeeded[letter]
                         : kind == 1 ? flatsNeeded[letter]
                                     : neverNeeded;
        const int altered = kind == 0 ? 3 : (kind == 1 ? 1 : 2);
        // With two sharps only F (needs 1) and C (needs 2) get 3, the sharp index; the other
        // letters stay at 2, natural.
        const int value = count < needed ? 2 : altered;
        for (int octave = TNotationAccidentalState::firstOctave;
             octave <= TNotationAccidentalState::lastOctave; ++octave)
            state.cells[octave][letter] = value;
    }
}

void copyAccidentalState(const TNotationAccidentalState &from, TNotationAccidentalState &to)
{
    for (int octave = TNotationAccidentalState::firstOctave;
         octave <= TNotationAccidentalState::lastOctave; ++octave) {
        for (int letter = 0; letter < Music::LettersPerOctave; ++letter)
            to.cells[octave][letter] = from.cells[octave][letter];
    }
}

bool durationFromLength(int ticks, int &code, int &dots)
{
    int length = 2 * Music::NotationTicksPerWhole;
    int current = Music::Breve;
    // Halves from the breve down to the longest plain value that fits, so any dots can only add to
    // it. A dotted quarter stops at the quarter, being shorter than a half. code and dots are
    // written only on success.
    while (ticks < length) {
        length /= 2;
        current = shorterDuration(current);
        if (current == 0)
            return false;
    }
    if (ticks == length) {
        dots = 0;
    } else if (ticks == length * 3 / 2 && durationNotShorter(current, Music::SixteenthNote)) {
        dots = 1;
    } else if (ticks == length * 7 / 4 && durationNotShorter(current, Music::EighthNote)) {
        dots = 2;
    } else {
        return false;
    }
    code = current;
    return true;
}

int barTicks(int timeSig, int *remainder)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    if (item.beatType == 0) {
        if (remainder)
            *remainder = 0;
        return 0;
    }
    if (remainder)
        *remainder = item.beats * Music::NotationTicksPerWhole % item.beatType;
    // Multiplies before dividing so that only the final result is truncated; remainder tells the
    // caller whether the bar is a whole number of ticks.
    return item.beats * Music::NotationTicksPerWhole / item.beatType;
}

int beatCount(int timeSig) { return TTimeSigData::timeSigItem(timeSig).beats; }
int beatType(int timeSig) { return TTimeSigData::timeSigItem(timeSig).beatType; }

int beatTicks(int timeSig)
{
    const int type = beatType(timeSig);
    return type == 0 ? 0 : Music::NotationTicksPerWhole / type;
}

TKeySignature toKeySignature(int count, int kind) { return TKeySignature(count, kind == 0); }

void fromKeySignature(const TKeySignature &key, int &count, int &kind)
{
    count = key.accidentals;
    // Only 0 or 1 comes out, even for a key without accidentals, whereas fromSignedKeyCount
    // reports 2 for zero.
    kind = key.sharps ? 0 : 1;
}

int signedKeyCount(int count, int kind)
{
    if (count < 1 || count > 7)
        return 0;
    return kind == 0 ? count : (kind == 1 ? -count : 0);
}

bool fromSignedKeyCount(int value, int &count, int &kind)
{
    if (value < -7 || value > 7)
        return false;
    count = qAbs(value);
    kind = value == 0 ? 2 : (value > 0 ? 0 : 1);
    return true;
}

void stemDirectionAndLength(int requested, const TPositionStats &stats, bool fixed, int code,
                            bool hasFlag, int &direction, int &length)
{
    // Positions shrink upwards, so a negative mean lies above the middle line and turns the stem
    // down. A mean of zero, or no notes at all, gives up.
    const int natural = stats.count > 0 && stats.sum / stats.count < 0 ? stemDown : stemUp;
    const bool isRequested = requested == stemDown || requested == stemUp;
    const bool eighthOrShorter = code >= 1 && durationNotLonger(code, 8);
    if (isRequested && fixed) {
        direction = requested;
        length = eighthOrShorter ? normalStem : shortStem;
        return;
    }
    if (isRequested && requested != natural) {
        direction = requested;
        if (direction == stemDown && eighthOrShorter && hasFlag)
            length = normalStem;
        else if (direction == stemDown && code >= 1 && durationNotLonger(code, 32))
            length = normalStem;
        else
            length = shortenedStem(direction == stemUp ? -stats.max : stats.min);
        return;
    }
    direction = natural;
    // Even the note nearest the middle line is seven or more steps away, so the stem is lengthened
    // to reach that line: a max of -40 gives 40.
    if (stats.max <= -35)
        length = -stats.max;
    else if (stats.min >= 35)
        length = stats.min;
    else
        length = normalStem;
}

int zoomIn(int zoom)
{
    for (int step : zoomSteps) {
        if (step > zoom)
            return step;
    }
    return 310;
}

int nearestZoomStep(int zoom)
{
    if (zoom < std::begin(zoomSteps)[0] || zoom > std::end(zoomSteps)[-1])
        return unzoomed;
    int nearest = zoomSteps[0];
    for (int step : zoomSteps) {
        // The strict comparison keeps the earlier, lower step on a tie, so 105 gives 100 and not
        // 110.
        if (std::abs(step - zoom) < std::abs(nearest - zoom))
            nearest = step;
    }
    return nearest;
}

int zoomOut(int zoom)
{
    int result = 32;
    // The steps ascend, so the last one below the zoom wins: 100 gives 88, and 32 or less stays at
    // 32.
    for (int step : zoomSteps) {
        if (step < zoom)
            result = step;
    }
    return result;
}
