/*
 * Moves a level's key list between memory and its detail table. Reading builds each key from a
 * row's tonality and signature and sorts the result, while writing deletes the level's old rows
 * before it inserts the new ones.
 */
#include "data/levels/levelkeys.h"

#include "cloud/topiclevelbatch.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevel.h"
#include "theory/keylist.h"

namespace {

const QString levelKeyTable = QStringLiteral("L_KEY");

// Column indexes of an L_KEY row, after LEVEL_DEF_NUM.
constexpr int keyTonalityColumn = 1;
constexpr int keyAccidentalsColumn = 2;
constexpr int keySharpsColumn = 3;

} // namespace

bool TLevelKeys::read(QList<TKey> &keys, TTaskResult &result, TTopicLevelBatch &batch,
                      int levelDefNum)
{
    // Emptied before the select, so a failed read leaves an empty list and not the keys of an
    // earlier level.
    keys.clear();
    TSqlQuery query;
    if (!batch.selectTableRows(result, query, levelDefNum, levelKeyTable))
        return false;
    // Values are taken by position, so the column indexes above must match the order in which the
    // batch selects the columns.
    while (query.next()) {
        const TKey key(TTonalityClass::Type(query.valueIntAt(keyTonalityColumn)),
                       TKeySignature(query.valueIntAt(keyAccidentalsColumn),
                                     query.valueBoolAt(keySharpsColumn)));
        if (key.isValid())
            keys.append(key);
    }
    // Sorting makes the result independent of row order, so the list order that write follows
    // isn't kept by a later read.
    sortKeys(keys);
    return true;
}

bool TLevelKeys::write(const QList<TKey> &keys, TTaskResult &result, const QSqlDatabase &database,
                       int levelDefNum)
{
    if (!TTopicLevel::subLevelDelete(result, database, levelDefNum, levelKeyTable))
        return false;
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("insert into L_KEY (LEVEL_DEF_NUM, TONALITY, "
                                              "ACCIDENTALS, SHARPS) values (:ldn, :ton, :acc, "
                                              ":sha)")))
        return false;
    // Stays bound for every insert; an empty key list skips the loop and leaves the level without
    // rows.
    query.bindInt(QStringLiteral("ldn"), levelDefNum);
    for (const TKey &key : keys) {
        query.bindInt(QStringLiteral("ton"), key.keyTonality);
        query.bindInt(QStringLiteral("acc"), key.keySignature.accidentals);
        query.bindBool(QStringLiteral("sha"), key.keySignature.sharps);
        if (!query.exec(result))
            return false;
    }
    return true;
}
