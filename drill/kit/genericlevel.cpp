/*
 * Passes the level's controllers to and from storage under its definition number, and reports no
 * validation error.
 */
#include "drill/kit/genericlevel.h"

#include "cloud/topiclevelbatch.h"

namespace {

const QString genericLevelControllerTable = QStringLiteral("L_CONTROLLER");

} // namespace

QString TGenericLevel::check()
{
    return QString();
}

bool TGenericLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    // A built-in topic number fetches no controller rows: the defaults hold.
    if (!batch.tablesText().split(QLatin1Char(',')).contains(genericLevelControllerTable))
        return true;
    // Reached only when the comma-separated table list holds the exact table name; a longer name
    // containing it does not match.
    return controllers.read(result, batch, levelDefNum);
}

bool TGenericLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return controllers.write(result, database, levelDefNum);
}
