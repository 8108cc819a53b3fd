#ifndef SERVER_SESSIONCONNECTION_H
#define SERVER_SESSIONCONNECTION_H

#include <QSqlDatabase>
#include <QString>

class TTaskResult;

// The connection on which one user's statements run: the school's database
// attached as the session user of the role of the user's access level, with
// the user number in the attachment's context variable VELMORA_USER_NUM.
// The engine then applies the role's grants and the school database's
// triggers tie rows to that number.
class TSessionConnection
{
    Q_DISABLE_COPY(TSessionConnection)

public:
    TSessionConnection(const QString &school, int userNum, int access);
    ~TSessionConnection();

    // Attaches and sets the user number; false with the engine's text,
    // without file paths, in the result.
    bool open(TTaskResult &result);
    QSqlDatabase database() const;
    int userNum() const { return m_userNum; }
    int access() const { return m_access; }
    // Whether the session may see stored passwords.
    bool isAdministrator() const;

private:
    QString roleName() const;

    QString m_school;
    int m_userNum;
    int m_access;
    QString m_connectionName;
};

#endif // SERVER_SESSIONCONNECTION_H
