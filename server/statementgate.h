#ifndef SERVER_STATEMENTGATE_H
#define SERVER_STATEMENTGATE_H

#include <QString>

// The first check of a statement a session sends: after leading white space
// and comments it must begin with SELECT, INSERT, UPDATE, DELETE, UPDATE OR
// INSERT, MERGE or EXECUTE PROCEDURE; it holds no NUL character, sets no
// context variable (the session's user number is one) and writes no object
// of the engine's own (RDB$, MON$, SEC$). The gate is half of the service's
// boundary: the rights of the session's role in the school database are the
// other.
class TStatementGate
{
public:
    TStatementGate() = delete;

    // Empty when the statement may run; otherwise why it may not.
    static QString refusal(const QString &sql);

private:
    static bool isSystemObject(const QString &name);
};

#endif // SERVER_STATEMENTGATE_H
