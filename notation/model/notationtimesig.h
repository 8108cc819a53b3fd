#ifndef NOTATION_MODEL_NOTATIONTIMESIG_H
#define NOTATION_MODEL_NOTATIONTIMESIG_H

#include "notation/model/notationsymbol.h"
#include "theory/timesig.h"

class INotationWriter;

// The time signature at the start of a measure: nothing, the common or
// cut-common sign, or the beats over the beat unit in stacked digits.
class TNotationTimeSig : public TNotationSymbol
{
public:
    static constexpr int maxGlyphs = 4;

    // Rebuilds the glyphs from the type; the bounds are theirs.
    void layout(bool children) override;
    // The background, then the glyphs in the current colour.
    void draw(TCanvas *canvas, int x, int y) override;

    int glyphCount() const { return m_glyphCount; }
    const TNotationGlyph &glyph(int i) const { return m_glyphs[i]; }

    // "time-sig-type" and, for a plain fraction, "meter-count" and
    // "meter-unit".
    static void writeAttributes(INotationWriter *writer, int type);
    // "common", "cut-common" or "none"; false for any other text.
    static bool parseTypeName(const QString &text, int &type);

    // TTimeSigClass::Type.
    int timeSigType = TTimeSigClass::ts44;

private:
    TNotationGlyph &addGlyph(int glyph);
    void placeNumber(int number, bool top);

    int m_glyphCount = 0;
    TNotationGlyph m_glyphs[maxGlyphs];
};

#endif // NOTATION_MODEL_NOTATIONTIMESIG_H
