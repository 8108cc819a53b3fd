#ifndef THEORY_CLEFTYPE_H
#define THEORY_CLEFTYPE_H

#include <QList>
#include <QObject>

// Clefs of levels, notation and pitch ranges; stored and compared as ints.
class TClefTypeClass
{
    Q_GADGET

public:
    enum Type : int {
        ctTreble = 0,
        ctBass = 1,
        ctAlto = 2,
        ctTenor = 3,
        ctNone = 4,
        ctPercussion = 5
    };
    Q_ENUM(Type)

    static constexpr int ClefTypeMax = ctPercussion;
};

// The clefs whose flags are set, in the order treble, alto, tenor, bass.
QList<TClefTypeClass::Type> clefTypeList(bool treble, bool alto, bool tenor, bool bass);
// One clef of the list at random; ctNone for an empty list.
TClefTypeClass::Type randomClefType(const QList<TClefTypeClass::Type> &clefs);

#endif // THEORY_CLEFTYPE_H
