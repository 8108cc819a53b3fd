#ifndef DATA_LEVELS_LEVELDURATIONS_H
#define DATA_LEVELS_LEVELDURATIONS_H

#include "theory/duration.h"

#include <QList>

class QSqlDatabase;
class TTaskResult;
class TTopicLevelBatch;

// The note values a level offers, in the detail table L_DURATION: duration
// code, dots and whether the value is a rest.
class TLevelDurations
{
public:
    TLevelDurations() = default;

    // The level's rows in the batch's order; fails when the batch lacks
    // the table.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum);
    // Rewrites the level's rows in list order; stops at the first failure.
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database, int levelDefNum) const;

    QList<TDuration> durations;
};

#endif // DATA_LEVELS_LEVELDURATIONS_H
