#ifndef ADMIN_CLOUDCONNECTHOOK_H
#define ADMIN_CLOUDCONNECTHOOK_H

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class QWidget;

// The login form opens its cloud connection through the program's start-up
// (the connection routine builds the connection, checks the service's
// answer and shows every refusal itself), which lives above the screens.
// The main window installs that routine when the application starts.
// While none is installed a cloud login is refused: a box over the parent
// given says that the cloud service cannot be reached, and db stays as it
// was.
class TCloudConnectHook
{
    Q_DECLARE_TR_FUNCTIONS(TCloudConnectHook)

public:
    // Builds and opens the cloud connection named connectionName into db
    // and checks it; true on success. A needed content update runs on
    // updateDb.
    using Connector = bool (*)(QSqlDatabase &db, QWidget *parent, const QString &connectionName,
                               const QString &school, const QString &user,
                               const QString &password, QSqlDatabase *updateDb);

    TCloudConnectHook() = delete;

    // Returns the connector it replaces.
    static Connector install(Connector connector);
    static bool connectCloud(QSqlDatabase &db, QWidget *parent, const QString &connectionName,
                             const QString &school, const QString &user,
                             const QString &password, QSqlDatabase *updateDb);
};

#endif // ADMIN_CLOUDCONNECTHOOK_H
