/*
 * Reads a level's two range ends by column name. Text that is no note is reported by readColumns
 * as a parse error, a missing top note by check.
 */
#include "support/samplelevel.h"

#include "data/db/sqlquery.h"
#include "theory/pitch.h"

#include <QSqlRecord>

QString SampleLevel::check()
{
    // Only a bottom without a top is refused; two empty ends or a top alone pass.
    return !rangeStart.isEmpty() && rangeFinish.isEmpty()
        ? QStringLiteral("The range has no top note.")
        : QString();
}

void SampleLevel::readColumns(TSqlQuery &query)
{
    // Level tables without range columns leave the ends empty.
    if (!query.record().contains(QStringLiteral("RANGE_START")))
        return;
    rangeStart = query.valueString(QStringLiteral("RANGE_START"));
    rangeFinish = query.valueString(QStringLiteral("RANGE_FINISH"));
    // Both ends share one parseError, so when neither is a note the message names the top.
    for (const QString &end : {rangeStart, rangeFinish}) {
        if (!end.isEmpty() && TPitch::fromMusicString(end, false).isNone())
            startNoteRange.parseError = QStringLiteral("%1 is not a note.").arg(end);
    }
}

bool SampleLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    readFrom = &batch;
    return true;
}
