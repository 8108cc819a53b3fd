#ifndef DATA_LEVELS_LEVELMELODY_H
#define DATA_LEVELS_LEVELMELODY_H

#include "data/levels/levelmelodytonality.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QSqlDatabase;
class TMel_Melody;
class TTaskResult;
class TTopicLevelBatch;

// The melody content of a level: the tonalities melodies may be generated
// in, each with its scale degrees, note sets and interval limit, kept in
// three detail tables (L_MELODY_TONALITY, L_MELODY_SCADEG,
// L_MELODY_NOTESET) and nothing in the level row.
class TLevelMelody
{
    Q_DECLARE_TR_FUNCTIONS(TLevelMelody)

public:
    TLevelMelody() = default;

    // The first error, empty when valid.
    QString check() const;
    // The first item with the tonality; -1 when none.
    int indexOfTonality(int tonality) const;
    // Replaces the items from the three tables; detail rows of a tonality
    // without an item are dropped.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum);
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database, int levelDefNum) const;
    // Chooses the tonality, note set and largest interval of the next
    // melody. A level without a tonality item, or whose chosen item has no
    // note set, leaves the generator as it was and gives false.
    bool setupGenerator(TMel_Melody &melody) const;

    QList<TLevelMelodyTonality> items;
};

#endif // DATA_LEVELS_LEVELMELODY_H
