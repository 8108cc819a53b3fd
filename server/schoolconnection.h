#ifndef SERVER_SCHOOLCONNECTION_H
#define SERVER_SCHOOLCONNECTION_H

#include <QMap>
#include <QString>
#include <QStringList>

class QSqlDatabase;
class TTaskResult;

// Where the service finds a school's database and as whom it opens it.
// Either the embedded file in the school's folder, whose engine takes the
// user names it is given, or a database on a Firebird server, opened as
// the service's own users there: the school's user, which serves in the
// service's role (no stored password read but through its check, no
// object made) and is the administrator of that one database (RDB$ADMIN
// there, nothing on the server) only to upgrade and back it up, and one
// user for each session role, holding only that role. Their names and
// passwords are kept in the school's server.ini, the owner's file alone.
class TSchoolConnection
{
public:
    static const QString databaseAdministratorRole;
    // The role the school's user serves with.
    static const QString serviceRole;
    // The session roles of the rights script.
    static const QString studentRole;
    static const QString teacherRole;
    static const QString administratorRole;
    static const QStringList sessionRoles;

    // Reads where the school is; a school without server.ini is embedded.
    // False with the error when the file is there but incomplete.
    bool read(TTaskResult &result, const QString &code);
    // Writes server.ini, closed to everyone but its owner.
    bool write(TTaskResult &result, const QString &code) const;

    bool isOnServer() const { return !host.isEmpty(); }
    // The engine's user of a session of the role, for its connection.
    QString sessionUser(const QString &role) const;
    // The connection of the school's own user (on a server in the
    // service's role, or as the database's administrator), and of a
    // session.
    void addSchoolConnection(QSqlDatabase &out, const QString &name, const QString &code,
                             bool administrator = false) const;
    void addSessionConnection(QSqlDatabase &out, const QString &name, const QString &code,
                              const QString &role) const;

    // "HOST" or "HOST/PORT" and the server's path or alias of the database.
    QString host;
    QString database;
    // The school's user; the session users' names are made from it.
    QString schoolUser;
    // User name to password.
    QMap<QString, QString> passwords;
};

#endif // SERVER_SCHOOLCONNECTION_H
