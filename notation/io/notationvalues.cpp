/*
 * Turns attribute texts into booleans, colours and integers, storing a result only after its
 * checks.
 */
#include "notation/io/notationvalues.h"

bool isYes(const QString &text) { return text == QLatin1String("yes"); }

bool parseColour(const QString &text, QColor &colour)
{
    QColor parsed;
    parsed.setNamedColor(text);
    if (!parsed.isValid())
        return false;
    colour = parsed;
    return true;
}

bool parseInt(const QString &text, int &out, int min, int max)
{
    bool ok = false;
    // Fails on empty text and on overflow too.
    const int value = text.toInt(&ok);
    if (!ok || (min != max && (value < min || value > max)))
        return false;
    out = value;
    return true;
}
