/*
 * Looks up a syllabus's levels for the fixed topic and loads them through one shared batch.
 * syllabusLevelNumbers() gives the numbers in LEVEL_SEQ_NUM order, and read() returns the levels
 * in the order of the numbers it is given.
 */
#include "support/intsinlevels.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "support/databasescripts.h"

namespace IntSinLevels {

const char *const levelTable = "V_INTSIN";

QList<int> syllabusLevelNumbers(const QSqlDatabase &database, int syllabusNum)
{
    QList<int> numbers;
    const QStringList rows = queryRows(
        database, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = %1 and "
                                 "TOPIC_NUM = %2 order by LEVEL_SEQ_NUM")
                      .arg(syllabusNum)
                      .arg(topicNum));
    for (const QString &row : rows)
        numbers << row.toInt();
    return numbers;
}

std::vector<std::unique_ptr<TVIntSinLevel>> read(TTaskResult &result,
                                                 const QSqlDatabase &database,
                                                 const QList<int> &levelNums,
                                                 const TPitchRange &voiceRange)
{
    std::vector<std::unique_ptr<TVIntSinLevel>> levels;
    TTopicLevelBatch batch(database);
    // Every level is queued before execute(), so one run covers them all and each level then reads
    // from the same batch.
    for (int levelNum : levelNums)
        batch.addLevel(levelNum, topicNum, QLatin1String(levelTable));
    if (!batch.execute(result, false))
        return {};
    for (int levelNum : levelNums) {
        auto level = std::make_unique<TVIntSinLevel>();
        level->levelDefNum = levelNum;
        level->topicNum = topicNum;
        // One failing level discards those already read, so the caller gets the whole list or
        // nothing.
        if (!level->read(result, batch, QLatin1String(levelTable), voiceRange))
            return {};
        levels.push_back(std::move(level));
    }
    return levels;
}

} // namespace IntSinLevels
