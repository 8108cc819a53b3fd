#ifndef NOTATION_LAYOUT_NOTATIONFONTS_H
#define NOTATION_LAYOUT_NOTATIONFONTS_H

#include <QFont>
#include <QString>

// Registers the music font that the library carries (":/fonts/Bravura.otf")
// with the font database; only the first call does any work.
void initNotationFonts();

// The family under which the music font was registered.
QString notationMusicFamily();

// The music font at a pixel size. Music fonts put four staff spaces in one
// em, so a pixel size of 40 draws a staff space of 10 pixels.
QFont notationMusicFont(int pixelSize);

#endif // NOTATION_LAYOUT_NOTATIONFONTS_H
