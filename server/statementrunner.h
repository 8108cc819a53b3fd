#ifndef SERVER_STATEMENTRUNNER_H
#define SERVER_STATEMENTRUNNER_H

#include <QList>
#include <QtGlobal>

class QSqlError;
class QSqlQuery;
class QSqlRecord;
class TAnswerWriter;
class TSessionConnection;
class TSqlRequest;
class TTaskResult;

// Runs one statement of a session inside the transaction open on its
// connection: the statement gate (code 6), then the engine (code 19 with
// its text, 2 for a lock conflict). A statement with columns is answered in
// the select layout, row by row into the answer's bytes, up to the answer
// limit (code 19 past it). Stored passwords (PASS_WORD columns) go out
// empty to every session but an administrator's. Other users' personal
// data the engine itself keeps from a student: its role has no right on
// their table.
class TStatementRunner
{
public:
    static constexpr qint64 answerLimit = 64 * 1024 * 1024;
    // What a select is told whose answer would pass the limit: a list that
    // long is read in the service's pages.
    static QString answerLimitMessage(qint64 limit);

    TStatementRunner() = delete;

    // answer may be null when the rows are not wanted; a select's rows
    // are then still fetched, so that an error the engine finds in
    // fetching them fails the statement.
    static bool run(TTaskResult &result, const TSessionConnection &connection,
                    const TSqlRequest &statement, TAnswerWriter *answer);
    // Writes an executed, unread query into the innermost open element of
    // answer as a result set: "fields", one "record" per row and the counts
    // "fieldcount" and "recordcount", blanking what the session may not see.
    // Stops with code 19 once the answer passes its limit.
    static bool writeRows(TTaskResult &result, QSqlQuery &query,
                          const TSessionConnection &connection, TAnswerWriter &answer);
    // The engine's error as a result: its text without file paths, code 2
    // for a lock conflict, else 19.
    static bool setEngineError(TTaskResult &result, const QSqlError &error);

    // The gate, then the statement on the session's connection, executed
    // into query; false with the reason in the result.
    static bool execute(TTaskResult &result, const TSessionConnection &connection,
                        const TSqlRequest &statement, QSqlQuery &query);
    // writeRows for the rows after the next skip rows, at most rowLimit of
    // them (-1 for all), beginning with the row the query stands on when
    // standsOnRow is set. more, when given, tells whether rows follow
    // them; when it does, the query stands on the first of those.
    static bool writeRowRange(TTaskResult &result, QSqlQuery &query,
                              const TSessionConnection &connection, TAnswerWriter &answer,
                              int skip, int rowLimit, bool *more, bool standsOnRow);

private:
    // The columns of the layout that go out blank.
    static QList<int> hiddenColumns(const QSqlRecord &layout,
                                    const TSessionConnection &connection);
};

#endif // SERVER_STATEMENTRUNNER_H
