#include "app/programstartup.h"

#include "core/base/taskresult.h"

#include <QUrl>

const QString TProgramStartup::mainConnectionName = QStringLiteral("korvel5");
const QString TProgramStartup::localConnectionName = QStringLiteral("korvel5local");

bool TProgramStartup::connectLocalDatabase(TTaskResult &result, const QString &connectionName,
                                           QSqlDatabase &db)
{
    Q_UNUSED(connectionName)
    Q_UNUSED(db)
    return result.setError(QStringLiteral("Not available yet."), TTaskResult::DatabaseError,
                           QString());
}

bool TProgramStartup::connectNetworkDatabase(TTaskResult &result, const QString &connectionName,
                                             QSqlDatabase &db)
{
    Q_UNUSED(connectionName)
    Q_UNUSED(db)
    return result.setError(QStringLiteral("Not available yet."), TTaskResult::DatabaseError,
                           QString());
}

bool TProgramStartup::askUseLocalDatabase(TTaskResult &result)
{
    Q_UNUSED(result)
    return false;
}

bool TProgramStartup::reconnectDatabases(QSqlDatabase &main, QSqlDatabase &local, QWidget *parent)
{
    Q_UNUSED(main)
    Q_UNUSED(local)
    Q_UNUSED(parent)
    return false;
}

bool TProgramStartup::restoreDatabases(QSqlDatabase &main, QSqlDatabase &local, QWidget *parent)
{
    Q_UNUSED(main)
    Q_UNUSED(local)
    Q_UNUSED(parent)
    return false;
}

bool TProgramStartup::connectCloud(QSqlDatabase &db, QWidget *parent,
                                   const QString &connectionName, const QString &school,
                                   const QString &user, const QString &password,
                                   QSqlDatabase *updateDb)
{
    Q_UNUSED(connectionName)
    Q_UNUSED(school)
    Q_UNUSED(user)
    Q_UNUSED(password)
    return checkCloudConnection(db, parent, updateDb);
}

bool TProgramStartup::connectCloudToken(QSqlDatabase &db, QWidget *parent,
                                        const QString &connectionName, const QString &serverUrl,
                                        const QString &token, QSqlDatabase *updateDb)
{
    Q_UNUSED(connectionName)
    Q_UNUSED(serverUrl)
    Q_UNUSED(token)
    return checkCloudConnection(db, parent, updateDb);
}

bool TProgramStartup::checkCloudConnection(QSqlDatabase &db, QWidget *parent,
                                           QSqlDatabase *updateDb)
{
    Q_UNUSED(db)
    Q_UNUSED(parent)
    Q_UNUSED(updateDb)
    return false;
}

void TProgramStartup::readLaunchArguments() {}

bool TProgramStartup::parseLaunchUrl(const QUrl &url)
{
    Q_UNUSED(url)
    return false;
}

bool TProgramStartup::eventFilter(QObject *watched, QEvent *event)
{
    return TProgramStartupBase::eventFilter(watched, event);
}
