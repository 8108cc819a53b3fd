#ifndef NOTATION_GEOMETRY_NOTATIONTEXTSTYLES_H
#define NOTATION_GEOMETRY_NOTATIONTEXTSTYLES_H

#include "notation/geometry/notationnames.h"
#include "notation/geometry/notationrect.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>

// A numbered text style of the notation: the built-in styles 0..6 and the
// user styles 100 + i registered at run time.
struct TNotationTextFormat
{
    QFont font;
    // Invalid for the built-in styles, which draw in the caller's colour.
    QColor colour;
    TNotationHAlign hAlign = TNotationHAlign::Left;
    TNotationVAlign vAlign = TNotationVAlign::Top;
    // Horizontal Qt::AlignmentFlag used inside the text's box.
    int textFlags = Qt::AlignLeft;
    // Measured with the tight rectangle and drawn at the baseline point.
    bool tight = false;
    // font, scaled by 96 / the desktop's logical DPI.
    QFont drawFont;

    // drawFont's metrics as the desktop's widgets draw it, whatever DPI
    // the application gives fonts measured without a device.
    QFontMetrics metrics() const;
};

// The text font of a style, scaled so that its point sizes are pixels at
// 96 dpi whatever the desktop's logical DPI.
QFont notationDrawFont(const QFont &font, qreal logicalDpiY);

// Builds the built-in styles for the desktop's DPI; only the first call
// does any work.
void initNotationTextStyles(qreal logicalDpiY);
// Nothing for a number without a style (before the styles are built).
const TNotationTextFormat *notationTextStyle(int style);
// The user style index (style 100 + index) of an equal style, else of a
// new one.
int registerUserTextStyle(const QFont &font, const QColor &colour, int textFlags,
                          TNotationVAlign vAlign);
void clearUserTextStyles();

// A box of a size placed against its anchor point; dx, dy say where the
// text is drawn (at the baseline, the bottom).
void alignToAnchor(int width, int height, TNotationHAlign hAlign, TNotationVAlign vAlign,
                   bool baseline, TNotationRect &rect, int &dx, int &dy);
// The rectangle of a text in a style relative to its anchor point; empty
// when the style does not exist.
void notationTextExtent(const QString &text, int style, TNotationRect &rect, int &dx, int &dy);

#endif // NOTATION_GEOMETRY_NOTATIONTEXTSTYLES_H
