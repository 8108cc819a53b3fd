#ifndef SERVER_STATEMENTGATE_H
#define SERVER_STATEMENTGATE_H

#include <QSet>
#include <QString>

class TSqlTokens;

// The first check of a statement a session sends, the same for every role:
// after leading white space and comments it must begin with SELECT,
// INSERT, UPDATE, DELETE, UPDATE OR INSERT, MERGE or EXECUTE PROCEDURE; it
// holds no NUL character, sets no context variable (the session's user
// number is one) and writes no object of the engine's own (RDB$, MON$,
// SEC$). It never draws from a sequence (GEN_ID, NEXT VALUE FOR), which a
// statement could do once for every row of a join until the sequence runs
// out: keys come from the tables' key sources, read only as a statement
// of their own ("SELECT * FROM ID_<table>", one key each), and from the
// procedures and triggers, which alone hold the rights on the sequences.
// It reads neither the engine's monitoring tables (MON$) nor its system
// context variables, which tell of other sessions and of the server's
// files. With the session's role in view it also names no relation the
// role may not select (which the engine counts unchecked for SELECT 1
// FROM) and, for a student, no routine's source. The gate is half of the
// service's boundary: the rights of the session's role in the school
// database are the other.
//
// It also bounds a statement's size, before the engine parses it: the
// engine walks an expression by recursion, one level for each operator or
// bracket, so a long enough chain (1+1+...+1) or a deep enough nesting
// would overflow the stack of the thread running it, or of a Firebird
// server's, and end every school's service there. The program's own
// statements reach about 300 tokens and three brackets deep; the caps keep
// a wide margin above that, lower for students, whose screens send the
// smallest statements.
class TStatementGate
{
public:
    struct Bounds
    {
        int tokens;
        int depth;
    };
    static constexpr Bounds studentBounds{2000, 32};
    static constexpr Bounds staffBounds{5000, 64};

    TStatementGate() = delete;

    // Empty when the statement may run for a session of the access level;
    // otherwise why it may not.
    static QString refusal(const QString &sql, int access);
    static const Bounds &bounds(int access);
    // Empty when a statement the gate lets run may also run among others
    // of one request (a read batch, a transaction); otherwise why it may
    // not: a key source is read in a request of its own, so that one
    // request draws one key.
    static QString batchRefusal(const QString &sql);
    // Empty when the session may read what the statement names; otherwise
    // why it may not: a relation of unreadable (those its role has no
    // select on), which the engine would count for a statement that reads
    // none of its columns (SELECT 1 FROM ...), and, for a student, the
    // source or compiled form of the database's triggers, procedures,
    // functions and views (a column RDB$..._SOURCE but a column's domain,
    // RDB$..._BLR or RDB$DEBUG_INFO, or all the columns of a system
    // table).
    static QString readRefusal(const QString &sql, const QSet<QString> &unreadable,
                               bool student);

private:
    // Why the statement's brackets nest deeper than the limit, or empty.
    static QString depthRefusal(const TSqlTokens &tokens, int limit);
    static QString kindRefusal(const TSqlTokens &tokens);
    // The refusal of a name, the first token of a call, among the
    // statement's tokens.
    static QString nameRefusal(const TSqlTokens &tokens, int index);
    static bool isSystemObject(const QString &name);
    // Whether the statement is the one read of a key source: SELECT * FROM
    // and the source's name, nothing more.
    static bool isKeySourceRead(const TSqlTokens &tokens);
};

#endif // SERVER_STATEMENTGATE_H
