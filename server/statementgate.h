#ifndef SERVER_STATEMENTGATE_H
#define SERVER_STATEMENTGATE_H

#include <QString>

class TSqlTokens;

// The first check of a statement a session sends: after leading white space
// and comments it must begin with SELECT, INSERT, UPDATE, DELETE, UPDATE OR
// INSERT, MERGE or EXECUTE PROCEDURE; it holds no NUL character, sets no
// context variable (the session's user number is one), writes no object of
// the engine's own (RDB$, MON$, SEC$) and moves a sequence only by one
// (NEXT VALUE FOR or GEN_ID with a step of 1). Only an administrator's
// statement reads the engine's monitoring tables (MON$) or its system
// context variables, which tell of other sessions and of the server's
// files. The gate is half of the service's boundary: the rights of the
// session's role in the school database are the other.
class TStatementGate
{
public:
    TStatementGate() = delete;

    // Empty when the statement may run; otherwise why it may not.
    static QString refusal(const QString &sql, bool administrator);

private:
    static QString kindRefusal(const TSqlTokens &tokens);
    // The refusal of a name, the first token of a call, among the
    // statement's tokens.
    static QString nameRefusal(const TSqlTokens &tokens, int index, bool administrator);
    static bool isSystemObject(const QString &name);
};

#endif // SERVER_STATEMENTGATE_H
