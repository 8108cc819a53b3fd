#include "app/programstartup.h"

#include "core/base/taskresult.h"

bool TProgramStartupBase::loadStartupDataA(QSqlDatabase db)
{
    Q_UNUSED(db)
    return true;
}

bool TProgramStartupBase::loadStartupDataB(TAppSession *session, QSqlDatabase db)
{
    Q_UNUSED(session)
    Q_UNUSED(db)
    return true;
}

bool TProgramStartup::loadData(TAppSession *session, QWidget *parent)
{
    Q_UNUSED(session)
    Q_UNUSED(parent)
    return true;
}

bool TProgramStartup::loadAdminManager(QSqlDatabase db, TTaskResult &result)
{
    Q_UNUSED(db)
    Q_UNUSED(result)
    return true;
}

void TProgramStartup::destroyAdminManager() {}
