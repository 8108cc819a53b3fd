#ifndef SERVER_SERVERSCHOOLSETUP_H
#define SERVER_SERVERSCHOOLSETUP_H

#include "server/schoolconnection.h"

#include <QString>

class QIODevice;
class TTaskResult;

// Puts a school's database on a Firebird server, as the server's
// administrator: the service's users there, each with a name and password
// of its own (the school's user and one per session role), the seed's
// backup restored into the server's database, the school's user made
// administrator of that database alone and given the service's role, and
// each session user given its role alone (the seed grants the roles to
// the embedded engine's names, which are taken back). A failure takes the
// users it made away again.
class TServerSchoolSetup
{
public:
    // server: "HOST" or "HOST/PORT"; database: the server's path or alias.
    TServerSchoolSetup(const QString &server, const QString &database,
                       const QString &administrator, const QString &administratorPassword);

    // The school's connection once the database is in place.
    bool make(TTaskResult &result, QIODevice &seedBackup, TSchoolConnection &made) const;
    // Gives the school's users their rights in its database on the server,
    // as make does; a restored backup may hold the embedded engine's grants.
    bool grantRights(TTaskResult &result, const TSchoolConnection &school) const;
    // Gives the school's user the service's role, and the role the
    // sessions' tables, made where they are missing; attached as the user
    // and role given: the server's administrator, or, after an upgrade,
    // the school's user as the database's administrator. A school of an
    // earlier release, which has no such role, is left to its upgrade.
    static bool grantServiceRole(TTaskResult &result, const TSchoolConnection &school,
                                 const QString &user, const QString &password,
                                 const QString &role);

private:
    bool restoreAndGrant(TTaskResult &result, QIODevice &seedBackup,
                         const TSchoolConnection &made) const;
    static QString randomText(const QString &alphabet, int length);

    QString m_server;
    QString m_database;
    QString m_administrator;
    QString m_administratorPassword;
};

#endif // SERVER_SERVERSCHOOLSETUP_H
