#ifndef SERVER_CLOUDSCHOOL_H
#define SERVER_CLOUDSCHOOL_H

#include "server/schoolconnection.h"

#include <QSqlDatabase>
#include <QString>

class TTaskResult;

// One school's database, open on a connection of its own for as long as the
// object lives: embedded, where the engine locks the file to this process,
// or to the school's Firebird server, there in the service's role or, for
// the school's upgrade, as the database's administrator. Each thread that
// reads a school has its own, named apart by the tag.
class TCloudSchool
{
    Q_DISABLE_COPY(TCloudSchool)

public:
    explicit TCloudSchool(const QString &code, const QString &connectionTag = QString(),
                          bool administrator = false);
    ~TCloudSchool();

    // Opens the school's database; false with the engine's error, without
    // file paths, in the result.
    bool open(TTaskResult &result);
    const QString &code() const { return m_code; }
    // What names this thread's connections apart from other threads'.
    const QString &connectionTag() const { return m_connectionTag; }
    // Where the school is, read by open.
    const TSchoolConnection &connection() const { return m_connection; }
    QSqlDatabase database() const;
    // Whether the connection still answers a statement: after a failure,
    // tells a connection the server dropped (it restarted) from a failing
    // statement.
    bool answers() const;

private:
    QString m_code;
    QString m_connectionTag;
    TSchoolConnection m_connection;
    QString m_connectionName;
    bool m_administrator;
};

#endif // SERVER_CLOUDSCHOOL_H
