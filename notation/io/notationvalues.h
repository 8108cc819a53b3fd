#ifndef NOTATION_IO_NOTATIONVALUES_H
#define NOTATION_IO_NOTATIONVALUES_H

#include <QColor>
#include <QString>

// Value parsers of the notation element readers; on failure the target is
// left as it was.

// True exactly for "yes".
bool isYes(const QString &text);
// Whatever QColor takes: #rgb forms, SVG names, transparent.
bool parseColour(const QString &text, QColor &colour);
// A decimal integer in min..max; min == max accepts any value.
bool parseInt(const QString &text, int &out, int min, int max);

#endif // NOTATION_IO_NOTATIONVALUES_H
