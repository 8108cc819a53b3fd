/*
 * Forwards a cloud login to the routine kept in one file-wide function pointer, which install
 * swaps and connectCloud calls.
 */
#include "admin/cloudconnecthook.h"

#include "core/messageroutines.h"
#include "data/settings/programsettings.h"

namespace {

TCloudConnectHook::Connector cloudConnector = nullptr;

} // namespace

TCloudConnectHook::Connector TCloudConnectHook::install(Connector connector)
{
    // The caller gets back what was installed before, null at first, so that it can put it back
    // later.
    const Connector previous = cloudConnector;
    cloudConnector = connector;
    return previous;
}

bool TCloudConnectHook::connectCloud(QSqlDatabase &db, QWidget *parent,
                                     const QString &connectionName, const QString &school,
                                     const QString &user, const QString &password,
                                     QSqlDatabase *updateDb)
{
    // The connector's answer is passed on unchanged; a false from it brings no second box here.
    if (cloudConnector)
        return cloudConnector(db, parent, connectionName, school, user, password, updateDb);
    IMessageRoutines::showError(
        parent, tr("Cloud service not available"),
        tr("%1 couldn't connect to your Cloud service, please try again later.")
            .arg(TProgramSettings::instance()->appName()),
        false);
    return false;
}
