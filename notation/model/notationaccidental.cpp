/*
 * Decides, places and draws the sign in front of a pitch. resolveInBar settles the type against
 * the bar's running state, placeSign turns that type into a glyph, and layout and draw then use
 * the glyph. A change of clef clears the glyph, so placeSign must run again after it.
 */
#include "notation/model/notationaccidental.h"

namespace {

constexpr int naturalAlteration = 2;
// The placeholder of a note without a name.
const TNotationRect namelessBounds{0, 0, 6, 1};

} // namespace

void TNotationAccidental::draw(TCanvas *canvas, int x, int y)
{
    TNotationSymbol::draw(canvas, x, y);
    if (noteName != TNoteNameClass::nnNone && sign.glyph != 0)
        drawGlyphItem(canvas, x + position.x, y + position.y, sign, currentColour);
}

void TNotationAccidental::layout(bool)
{
    bounds = TNotationRect();
    if (noteName == TNoteNameClass::nnNone) {
        bounds = namelessBounds;
        return;
    }
    if (sign.glyph != 0)
        addGlyphItemBounds(sign);
}

int TNotationAccidental::setClef(TClefTypeClass::Type clef, int clefShift, bool unpitched)
{
    sign.glyph = 0;
    return TNotationPitch::setClef(clef, clefShift, unpitched);
}

void TNotationAccidental::copyAccidentalFrom(const TNotationAccidental &source)
{
    copyPitchFrom(source);
    sign = source.sign;
    accidentalType = source.accidentalType;
}

TNotationAccidental *TNotationAccidental::clone() const
{
    auto *copy = new TNotationAccidental;
    copy->copyAccidentalFrom(*this);
    return copy;
}

void TNotationAccidental::placeSign()
{
    if (accidentalType == 0)
        return;
    sign.y = staffPosition;
    sign.glyph = accidentalType;
}

void TNotationAccidental::resolveInBar(TNotationAccidentalState &state, bool force)
{
    if (noteName == TNoteNameClass::nnNone) {
        accidentalType = 0;
        return;
    }
    const int alteration = alterationIndex(noteName);
    if (!TNotationAccidentalState::holdsOctave(octave)) {
        accidentalType = alteration == naturalAlteration ? 0 : alteration + 1;
        return;
    }
    int &inForce = state.cells[octave][letterIndex(noteName)];
    // The type is the alteration index plus one, which leaves 0 free for no sign: a natural, index
    // 2, after another alteration of the same letter and octave gives type 3. force repeats a sign
    // already in force, but not a natural.
    const bool show = alteration != inForce || (force && alteration != naturalAlteration);
    accidentalType = show ? alteration + 1 : 0;
    // Stored even when no sign is shown, since the next note of this letter and octave is judged
    // against it.
    inForce = alteration;
}
