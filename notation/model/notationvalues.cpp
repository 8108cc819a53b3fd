/*
 * Converts attribute text to flags, colours and integers, and voice numbers to attribute names and
 * back.
 */
#include "notation/model/notationvalues.h"

#include <QStringList>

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

// Colours read before a bad piece stay in the list: "red x blue" appends red and fails with
// badIndex 1. Repeated blanks make no pieces and do not shift the index.
bool parseColourList(const QString &text, QList<QColor> &colours, int &badIndex)
{
    const QStringList pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < pieces.size(); ++i) {
        QColor colour;
        if (!parseColour(pieces.at(i), colour)) {
            badIndex = i;
            return false;
        }
        colours.append(colour);
    }
    return true;
}

bool parseInt(const QString &text, int &out, int min, int max)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Empty text and numbers too large for an int already fail in toInt.
    if (!ok || (min != max && (value < min || value > max)))
        return false;
    out = value;
    return true;
}

QString stemDirectionAttribute(int n) { return QStringLiteral("voice-%1-stem-dir").arg(n); }

// Compares with the generated names, so the spelling must match exactly: "voice-3-stem-dir" gives
// 3, "voice-03-stem-dir" gives 0.
int stemDirectionAttributeVoice(const QString &name)
{
    for (int n = 1; n <= notationStemDirectionVoices; ++n) {
        if (name == stemDirectionAttribute(n))
            return n;
    }
    return 0;
}
