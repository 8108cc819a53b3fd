/*
 * Places a clef's glyph and, for a transposing clef, a small number above or below it. Drawing
 * paints only what layout prepared, so a changed clefType or octaveShift needs a new layout first.
 */
#include "notation/model/notationclef.h"

#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "theory/musicconstants.h"

namespace {

constexpr int markGap = 4;
// A glyph reaching above this top (below this bottom) pushes the mark out.
constexpr int highTopLimit = -19;
constexpr int lowBottomLimit = 20;
constexpr int markTopY = -24;
constexpr int markBottomY = 25;

} // namespace

void TNotationClef::layout(bool)
{
    bounds = TNotationRect();
    setGlyphItem(glyph, 0, clefGlyphY(clefType), clefGlyph(clefType));
    octaveMark.text.clear();
    if (clefType == TClefTypeClass::ctNone || octaveShift == 0)
        return;
    octaveMark.x = 0;
    if (octaveShift > 0) {
        // Counts as musical intervals do, with both ends included: a shift of 1 gives 8, and 2
        // gives 15.
        octaveMark.text = QString::number(octaveShift * Music::LettersPerOctave + 1);
        // The bounds hold only the glyph at this point. A top of -22 puts the mark at -26; a top
        // of -19 or lower down leaves it at -24.
        octaveMark.y = bounds.top < highTopLimit ? bounds.top - markGap : markTopY;
        octaveMark.textStyle = static_cast<int>(TNotationTextStyle::ClefOctaveTop);
    } else {
        octaveMark.text = QString::number(1 - octaveShift * Music::LettersPerOctave);
        octaveMark.y = bounds.bottom > lowBottomLimit ? bounds.bottom + markGap : markBottomY;
        octaveMark.textStyle = static_cast<int>(TNotationTextStyle::ClefOctaveBottom);
    }
    setTextItemBounds(octaveMark, true);
}

void TNotationClef::draw(TCanvas *canvas, int x, int y)
{
    TNotationSymbol::draw(canvas, x, y);
    if (glyph.glyph == 0)
        return;
    const int ox = x + position.x;
    const int oy = y + position.y;
    drawGlyphItem(canvas, ox, oy, glyph, currentColour);
    if (!octaveMark.text.isEmpty())
        drawTextItem(canvas, ox, oy, octaveMark, currentColour);
}
