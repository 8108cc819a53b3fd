#ifndef THEORY_CLEFTYPE_H
#define THEORY_CLEFTYPE_H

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

#endif // THEORY_CLEFTYPE_H
