#include "theory/scadeg.h"

#include "theory/musicconstants.h"

#include <QCoreApplication>

namespace {

const char *const kDegreeNames[7][4] = {
    {QT_TRANSLATE_NOOP("TScaDeg", "Tonic"), QT_TRANSLATE_NOOP("TScaDeg", "First"),
     QT_TRANSLATE_NOOP("TScaDeg", "1"), QT_TRANSLATE_NOOP("TScaDeg", "1st")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Supertonic"), QT_TRANSLATE_NOOP("TScaDeg", "Second"),
     QT_TRANSLATE_NOOP("TScaDeg", "2"), QT_TRANSLATE_NOOP("TScaDeg", "2nd")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Mediant"), QT_TRANSLATE_NOOP("TScaDeg", "Third"),
     QT_TRANSLATE_NOOP("TScaDeg", "3"), QT_TRANSLATE_NOOP("TScaDeg", "3rd")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Sub Dominant"), QT_TRANSLATE_NOOP("TScaDeg", "Fourth"),
     QT_TRANSLATE_NOOP("TScaDeg", "4"), QT_TRANSLATE_NOOP("TScaDeg", "4th")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Dominant"), QT_TRANSLATE_NOOP("TScaDeg", "Fifth"),
     QT_TRANSLATE_NOOP("TScaDeg", "5"), QT_TRANSLATE_NOOP("TScaDeg", "5th")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Sub Mediant"), QT_TRANSLATE_NOOP("TScaDeg", "Sixth"),
     QT_TRANSLATE_NOOP("TScaDeg", "6"), QT_TRANSLATE_NOOP("TScaDeg", "6th")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Leading Note"), QT_TRANSLATE_NOOP("TScaDeg", "Seventh"),
     QT_TRANSLATE_NOOP("TScaDeg", "7"), QT_TRANSLATE_NOOP("TScaDeg", "7th")},
};

} // namespace

bool TScaDeg::equals(const TScaDeg *other) const
{
    return other && scaleDegree == other->scaleDegree && accidental == other->accidental;
}

int TScaDeg::add(const TScaDeg &interval)
{
    int octaves = 0;
    for (int step = 1; step < interval.scaleDegree; ++step) {
        if (scaleDegree > 6) {
            scaleDegree = 1;
            ++octaves;
        } else {
            ++scaleDegree;
        }
    }
    accidental += interval.accidental;
    return octaves;
}

void TScaDeg::moveBy(int steps, bool down, int *octaves)
{
    // Counted in 64 bits and by division, so no step count can overflow or loop long.
    qint64 degree = qint64(scaleDegree) + (down ? -qint64(steps) : qint64(steps));
    qint64 wraps = 0;
    if (!down && degree > Music::LettersPerOctave)
        wraps = (degree - 1) / Music::LettersPerOctave;
    else if (down && degree <= 0)
        wraps = -((-degree) / Music::LettersPerOctave + 1);
    scaleDegree = int(degree - Music::LettersPerOctave * wraps);
    if (octaves)
        *octaves += int(wraps);
}

QString TScaDeg::degreeName(int scaleDegree, int style)
{
    if (scaleDegree < 1 || scaleDegree > 7 || style < 0 || style > 3)
        return QString();
    return QCoreApplication::translate("TScaDeg", kDegreeNames[scaleDegree - 1][style]);
}

QString TScaDeg::name(int style) const
{
    return degreeName(scaleDegree, style);
}

QString TScaDeg::text() const
{
    QString result = degreeName(scaleDegree, 2);
    if (!result.isEmpty() && accidental != 0)
        result += QLatin1Char('(') + QString::number(accidental) + QLatin1Char(')');
    return result;
}
