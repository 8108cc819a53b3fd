#ifndef SERVER_SESSIONCONNECTION_H
#define SERVER_SESSIONCONNECTION_H

#include "data/db/fboperationcancel.h"
#include "server/schoolconnection.h"

#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class TCloudSchool;
class TPageCursor;
class TTaskResult;

// The connection on which one user's statements run: the school's database
// attached as the session user of the role of the user's access level, with
// the user number in the attachment's context variable VELMORA_USER_NUM
// and the engine clock's offset from UTC in VELMORA_UTC_OFFSET.
// The engine then applies the role's grants and the school database's
// triggers tie rows to that number. What no role may read (the stored
// passwords) is read through the school's own connection. Both belong to the
// thread that opened them.
class TSessionConnection
{
    Q_DISABLE_COPY(TSessionConnection)

public:
    TSessionConnection(const TCloudSchool &school, int userNum, int access);
    ~TSessionConnection();

    // Attaches and sets the user number; false with the engine's text,
    // without file paths, in the result.
    bool open(TTaskResult &result);
    QSqlDatabase database() const;
    // The school's own connection, outside the session's transaction.
    QSqlDatabase schoolDatabase() const;
    // Cancels the statement running on the connection, from any thread.
    const TFbOperationCancel &operationCancel() const { return m_operationCancel; }
    int userNum() const { return m_userNum; }
    int access() const { return m_access; }
    bool isStudent() const;
    // The school's tables and views the role may not select, which the
    // statement gate refuses by name (see TStatementGate::readRefusal).
    const QSet<QString> &unreadableRelations() const { return m_unreadable; }
    // Whether the session may see stored passwords.
    bool isAdministrator() const;

    // The select that the user's page requests hold open, null when none
    // is (see TSessionConnections::connection, which drops it for any other
    // request).
    TPageCursor *pageCursor() const { return m_pageCursor.get(); }
    void setPageCursor(std::unique_ptr<TPageCursor> cursor);
    void dropPageCursor();

private:
    QString roleName() const;

    QString m_school;
    int m_userNum;
    int m_access;
    QString m_connectionName;
    QString m_schoolConnectionName;
    TSchoolConnection m_schoolConnection;
    TFbOperationCancel m_operationCancel;
    std::unique_ptr<TPageCursor> m_pageCursor;
    QSet<QString> m_unreadable;
};

#endif // SERVER_SESSIONCONNECTION_H
