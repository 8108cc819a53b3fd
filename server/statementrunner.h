#ifndef SERVER_STATEMENTRUNNER_H
#define SERVER_STATEMENTRUNNER_H

#include <QDomElement>
#include <QtGlobal>

class QSqlError;
class TSessionConnection;
class TSqlRequest;
class TTaskResult;

// Runs one statement of a session inside the transaction open on its
// connection: the statement gate (code 6), then the engine (code 19 with
// its text, 2 for a lock conflict). A statement with columns is answered in
// the select layout; stored passwords (PASS_WORD columns) go out empty to
// every session but an administrator's.
class TStatementRunner
{
public:
    static constexpr qint64 answerLimit = 64 * 1024 * 1024;

    TStatementRunner() = delete;

    // answer may be null when the rows are not wanted.
    static bool run(TTaskResult &result, const TSessionConnection &connection,
                    const TSqlRequest &statement, QDomElement *answer);
    // The engine's error as a result: its text without file paths, code 2
    // for a lock conflict, else 19.
    static bool setEngineError(TTaskResult &result, const QSqlError &error);

private:
    static void blankPasswords(QDomElement &answer);
};

#endif // SERVER_STATEMENTRUNNER_H
