#include "server/topiclevelsoperation.h"

#include "cloud/cloudprotocol.h"
#include "cloud/topiclevelsanswer.h"
#include "core/base/taskresult.h"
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
    if (!checkRequest(result, request, connection))
        return TCloudAnswer::error(result.code(), result.message());
    QDomDocument document = TCloudAnswer::newResponse(CloudProtocol::topicLevelsOperation);
    QDomElement root = document.documentElement();
    if (!THttpIBase::answerTopicLevels(result, request, root, connection.database()))
        return TCloudAnswer::error(result.code() == TTaskResult::InvalidAnswerData
                                       ? TTaskResult::InvalidAnswerData
                                       : TTaskResult::SqlStatementError,
                                   TServiceLog::withoutFilePaths(result.message()));
    return TCloudAnswer::fromDocument(document);
}

bool TTopicLevelsOperation::checkRequest(TTaskResult &result, const QDomElement &request,
                                         const TSessionConnection &connection)
{
    static const QRegularExpression numbers(QStringLiteral("\\A[0-9]+(,[0-9]+)*\\z"));
    static const QRegularExpression levelTable(QStringLiteral("\\A[VLD]_[A-Z0-9_]+\\z"));
    if (!numbers.match(request.attribute(levelNumbersAttribute)).hasMatch())
        return result.setError(QStringLiteral("The level numbers are not numbers separated "
                                              "by commas."),
                               TTaskResult::InvalidAnswerData, QString());
    const QStringList tables = request.attribute(topicTablesAttribute).split(QLatin1Char(','));
    for (const QString &table : tables) {
        if (!levelTable.match(table).hasMatch())
            return result.setError(QStringLiteral("\"%1\" is not a level table.").arg(table),
                                   TTaskResult::InvalidAnswerData, QString());
        if (!tableExists(result, table, connection))
            return result.isOk() ? result.setError(QStringLiteral("There is no table %1.")
                                                       .arg(table),
                                                   TTaskResult::InvalidAnswerData, QString())
                                 : false;
    }
    return true;
}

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
