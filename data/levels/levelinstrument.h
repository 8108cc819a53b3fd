#ifndef DATA_LEVELS_LEVELINSTRUMENT_H
#define DATA_LEVELS_LEVELINSTRUMENT_H

#include "theory/catalogues/instrumentlist.h"
#include "theory/key.h"

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;
class TInstrumentKeyRange;
class TTaskResult;
class TTopicLevelBatch;

// The instruments a level asks about, in the detail table L_INSTRUMENT: a
// list that borrows the catalogue's instruments.
class TLevelInstrument
{
    Q_DECLARE_TR_FUNCTIONS(TLevelInstrument)

public:
    // Tries of a random choice before it gives up.
    static constexpr int maxTries = 1000;

    TLevelInstrument() = default;

    // Empty when at least minimum instruments are chosen.
    QString check(int minimum) const;
    // The catalogue's instruments of the level's rows; numbers it lacks are
    // dropped. Fails when the batch lacks the table.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum);
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database, int levelDefNum) const;

    // A key range of a chosen instrument in another key than current; null
    // when none turns up within maxTries.
    const TInstrumentKeyRange *randomOtherKeyRange(const TKey &current) const;

    TInstrumentList instruments;
};

#endif // DATA_LEVELS_LEVELINSTRUMENT_H
