#include "drill/kit/genericlevel.h"

QString TGenericLevel::check()
{
    return QString();
}

bool TGenericLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return controllers.write(result, database, levelDefNum);
}
