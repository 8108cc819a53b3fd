/*
 * Answers a request for the rows of several level tables. The request is checked in full first,
 * because its table names and level numbers become part of the statement text, where nothing is
 * bound. Then one transaction covers the selects of all tables, and their rows stream into a
 * single answer. That answer is finished only after the commit, so a failure at any table yields
 * an error and no partial rows.
 */
#include "server/topiclevelsoperation.h"

#include "cloud/cloudprotocol.h"
#include "cloud/topiclevelsanswer.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "server/answerwriter.h"
#include "server/servicelog.h"
#include "server/sessionconnection.h"
#include "server/statementrunner.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString levelNumbersAttribute = QStringLiteral("level_nums");
const QString topicTablesAttribute = QStringLiteral("topic_tables");

} // namespace

TCloudAnswer TTopicLevelsOperation::run(const QDomElement &request,
                                        const TSessionConnection &connection)
{
    TTaskResult result;
    QStringList tables;
    // Must come before writeTables(), which puts these texts into SQL as they are.
    if (!checkRequest(result, request, connection, tables))
        return TCloudAnswer::error(result.code(), result.message());
    TAnswerWriter answer(CloudProtocol::topicLevelsOperation, TStatementRunner::answerLimit);
    TDbTransaction transaction(connection.database());
    // A failed write skips the commit. InvalidAnswerData keeps its code, while every other
    // failure, of a select or of the commit, is reported as SqlStatementError with file paths
    // taken out of the message.
    if (!writeTables(result, tables, request.attribute(levelNumbersAttribute), connection,
                     answer)
        || !transaction.commit(result))
        return TCloudAnswer::error(result.code() == TTaskResult::InvalidAnswerData
                                       ? TTaskResult::InvalidAnswerData
                                       : TTaskResult::SqlStatementError,
                                   TServiceLog::withoutFilePaths(result.message()));
    return answer.finish();
}

bool TTopicLevelsOperation::writeTables(TTaskResult &result, const QStringList &tables,
                                        const QString &levelNumbers,
                                        const TSessionConnection &connection,
                                        TAnswerWriter &answer)
{
    for (const QString &table : tables) {
        QSqlQuery query(connection.database());
        // The rows are read once from first to last, so the query need not keep those already
        // passed.
        query.setForwardOnly(true);
        if (!query.exec(THttpIBase::topicLevelsStatement(connection.database(), table,
                                                         levelNumbers)))
            return TStatementRunner::setEngineError(result, query.lastError());
        // Opened only after the statement ran, so a table without rows still gets its element, an
        // empty one.
        answer.startElement(table.toUtf8());
        if (!TStatementRunner::writeRows(result, query, connection, answer))
            return false;
        answer.endElement();
    }
    return true;
}

bool TTopicLevelsOperation::checkRequest(TTaskResult &result, const QDomElement &request,
                                         const TSessionConnection &connection,
                                         QStringList &tables)
{
    // \z is the very end of the text, where "$" would also accept a line feed after the last
    // digit. "3,12" passes; "3,,12", "3," and an empty attribute do not.
    static const QRegularExpression numbers(QStringLiteral("\\A[0-9]+(,[0-9]+)*\\z"));
    static const QRegularExpression levelTable(QStringLiteral("\\A[VLD]_[A-Z0-9_]+\\z"));
    if (!numbers.match(request.attribute(levelNumbersAttribute)).hasMatch())
        return result.setError(QStringLiteral("The level numbers are not numbers separated "
                                              "by commas."),
                               TTaskResult::InvalidAnswerData, QString());
    // An empty attribute splits into one empty name, not into none, so it is refused below instead
    // of giving an empty answer.
    tables = request.attribute(topicTablesAttribute).split(QLatin1Char(','));
    // Done before the count, so that naming a table twice does not use up the limit.
    tables.removeDuplicates();
    int levelTables = 0;
    if (!levelTableCount(result, connection, levelTables))
        return false;
    // Bounds the number of existence queries below: with 40 level tables, a list of 41 different
    // names is refused before the first lookup.
    if (tables.size() > levelTables)
        return result.setError(QStringLiteral("A topiclevels request may name at most %1 "
                                              "tables.")
                                   .arg(levelTables),
                               TTaskResult::InvalidAnswerData, QString());
    for (const QString &table : qAsConst(tables)) {
        if (!levelTable.match(table).hasMatch())
            return result.setError(QStringLiteral("\"%1\" is not a level table.").arg(table),
                                   TTaskResult::InvalidAnswerData, QString());
        // False has two meanings here: with the result still ok the table is absent, otherwise the
        // lookup itself failed and its error is kept.
        if (!tableExists(result, table, connection))
            return result.isOk() ? result.setError(QStringLiteral("There is no table %1.")
                                                       .arg(table),
                                                   TTaskResult::InvalidAnswerData, QString())
                                 : false;
    }
    return true;
}

// The name is bound and compared exactly, in the upper case the pattern demands. The column's
// padding blanks do not disturb "=".
bool TTopicLevelsOperation::tableExists(TTaskResult &result, const QString &table,
                                        const TSessionConnection &connection)
{
    QSqlQuery query(connection.database());
    query.prepare(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"));
    query.addBindValue(table);
    if (!query.exec())
        return TStatementRunner::setEngineError(result, query.lastError());
    return query.next();
}

bool TTopicLevelsOperation::levelTableCount(TTaskResult &result,
                                            const TSessionConnection &connection, int &count)
{
    // The names the check above lets through.
    QSqlQuery query(connection.database());
    // Mirrors the levelTable pattern of checkRequest(), and the two must change together. SIMILAR
    // TO has to match the whole value, so the padding of the name is trimmed off, and "_" is
    // escaped because it would otherwise stand for any character. Views are counted as well, since
    // RDB$RELATIONS lists them beside the tables, and tableExists() finds them there too.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE "
                                   "TRIM(RDB$RELATION_NAME) SIMILAR TO "
                                   "'[VLD]\\_[A-Z0-9\\_]+' ESCAPE '\\'"))
        || !query.next())
        return TStatementRunner::setEngineError(result, query.lastError());
    count = query.value(0).toInt();
    return true;
}
