#ifndef DATA_LEVELS_LEVELKEYS_H
#define DATA_LEVELS_LEVELKEYS_H

#include "theory/key.h"

#include <QList>

class QSqlDatabase;
class TTaskResult;
class TTopicLevelBatch;

// The keys of a level in the detail table L_KEY, one row per key. The
// levels keep the list themselves; this reads and writes it.
class TLevelKeys
{
public:
    TLevelKeys() = delete;

    // The level's keys, sorted by tonality, then number of accidentals,
    // flats before sharps. Rows that name no key are left out. Fails only
    // when the batch holds no L_KEY rows at all.
    static bool read(QList<TKey> &keys, TTaskResult &result, TTopicLevelBatch &batch,
                     int levelDefNum);
    // Replaces the level's rows with one row per key, in list order; stops
    // at the first failing statement.
    static bool write(const QList<TKey> &keys, TTaskResult &result, const QSqlDatabase &database,
                      int levelDefNum);
};

#endif // DATA_LEVELS_LEVELKEYS_H
