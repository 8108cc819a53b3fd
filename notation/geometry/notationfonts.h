#ifndef NOTATION_GEOMETRY_NOTATIONFONTS_H
#define NOTATION_GEOMETRY_NOTATIONFONTS_H

#include "notation/geometry/notationglyphtable.h"

#include <QColor>
#include <QFont>
#include <QString>

// The music font that the library carries.
extern const char notationMusicFontFile[];

// Registers the music font, measures the glyph table and builds the text
// styles; only the first call does any work. Returns the error text, empty
// when the font registered with every character of the table; after an
// error no glyph has a rectangle.
QString initNotationFonts();
QString notationFontError();

// The glyph table's record of a number; nothing without a row.
const TNotationGlyphRecord *notationGlyph(int number);
// The glyph's rectangle moved by its offset; empty without a row.
TNotationRect notationGlyphRect(int number);

// The family under which the music font was registered; empty when it
// failed to register.
QString notationMusicFamily();
// The music font at a pixel size. Music fonts put four staff spaces in one
// em, so a pixel size of 40 draws a staff space of 10 pixels.
QFont notationMusicFont(int pixelSize);

// Background of highlighted measures and questions, and the greyed colour.
extern const QColor notationHighlightBackground;
extern const QColor notationGreyedColour;
extern const char notationLabelFamily[];

#endif // NOTATION_GEOMETRY_NOTATIONFONTS_H
