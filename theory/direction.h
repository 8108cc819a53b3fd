#ifndef THEORY_DIRECTION_H
#define THEORY_DIRECTION_H

#include <QObject>
#include <QString>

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

// "Up", "Down" or "Stationary", untranslated, for directions 0 to 2.
QString directionName(int direction);

#endif // THEORY_DIRECTION_H
