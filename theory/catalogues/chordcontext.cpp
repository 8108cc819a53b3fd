#include "theory/catalogues/chordcontext.h"

namespace {
// The signs every language writes an altered degree with.
const QString sharpSymbol = QStringLiteral("\u266F");
const QString flatSymbol = QStringLiteral("\u266D");
} // namespace

QString TChordContext::degreeText() const
{
    const int alteration = degree.accidental;
    const QString sign = alteration > 0 ? sharpSymbol : flatSymbol;
    return sign.repeated(qAbs(alteration)) + QString::number(degree.scaleDegree);
}
