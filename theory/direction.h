#ifndef THEORY_DIRECTION_H
#define THEORY_DIRECTION_H

#include <QObject>

// Melodic directions.
class TDirectionClass
{
    Q_GADGET

public:
    enum Type : int {
        dirUp = 0,
        dirDown = 1,
        dirStationary = 2,
        dirUpDown = dirStationary,
        NUM_DIRECTIONS = 3
    };
    Q_ENUM(Type)
};

#endif // THEORY_DIRECTION_H
