#ifndef THEORY_TONALITYDATA_H
#define THEORY_TONALITYDATA_H

#include "theory/tonality.h"

#include <QString>
#include <QVector>

// One tonality of the catalogue: its display name, minor flag, number of
// scale steps and the degrees a melody may use.
class TTonalityItem
{
public:
    QString displayName() const;

    int number = 0;
    QString name;
    QString untranslatedName;
    bool isMinor = false;
    int numSteps = 0;
    QVector<int> validDegrees;
};

// The process-wide tonality catalogue. Until its rows are loaded every
// number answers with the built-in default item (major, seven steps).
class TTonalityData
{
public:
    static const TTonalityItem &tonalityItem(int number);
    static int numSteps(int number);

private:
    static const TTonalityItem &defaultItem();
};

#endif // THEORY_TONALITYDATA_H
