#include "server/statementrunner.h"

#include "cloud/httpibasecodec.h"
#include "core/base/taskresult.h"
#include "server/servicelog.h"
#include "server/sessionconnection.h"
#include "server/sqlrequest.h"
#include "server/statementgate.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString passwordColumn = QStringLiteral("PASS_WORD");
// The engine's words for a row that another transaction holds.
const QStringList lockConflictTexts{QStringLiteral("lock conflict"), QStringLiteral("deadlock"),
                                    QStringLiteral("update conflicts")};

} // namespace

bool TStatementRunner::run(TTaskResult &result, const TSessionConnection &connection,
                           const TSqlRequest &statement, QDomElement *answer)
{
    const QString refusal = TStatementGate::refusal(statement.query, connection.isAdministrator());
    if (!refusal.isEmpty())
        return result.setError(refusal, TTaskResult::InvalidAnswerData, QString());
    QSqlQuery query(connection.database());
    if (!statement.prepare(result, query))
        return false;
    if (!query.exec())
        return setEngineError(result, query.lastError());
    if (!answer || query.record().isEmpty())
        return true;
    if (!THttpIBase::writeQueryResult(result, query, *answer, answerLimit))
        return result.code() == TTaskResult::DatabaseError
                   ? setEngineError(result, query.lastError())
                   : false;
    if (!connection.isAdministrator())
        blankPasswords(*answer);
    return true;
}

bool TStatementRunner::setEngineError(TTaskResult &result, const QSqlError &error)
{
    const QString text = TServiceLog::withoutFilePaths(error.text());
    bool lockConflict = false;
    for (const QString &words : lockConflictTexts)
        lockConflict = lockConflict || text.contains(words, Qt::CaseInsensitive);
    return result.setError(text,
                           lockConflict ? TTaskResult::SqlTransactionError
                                        : TTaskResult::SqlStatementError,
                           QString());
}

void TStatementRunner::blankPasswords(QDomElement &answer)
{
    QList<int> columns;
    const QDomNodeList fields =
        answer.firstChildElement(QStringLiteral("fields")).elementsByTagName(QStringLiteral("field"));
    for (int i = 0; i < fields.count(); ++i) {
        if (fields.at(i).toElement().attribute(QStringLiteral("name")).compare(
                passwordColumn, Qt::CaseInsensitive)
            == 0)
            columns << i;
    }
    if (columns.isEmpty())
        return;
    for (QDomElement record = answer.firstChildElement(QStringLiteral("record"));
         !record.isNull(); record = record.nextSiblingElement(QStringLiteral("record"))) {
        const QDomNodeList values = record.childNodes();
        for (int column : columns) {
            QDomElement value = values.at(column).toElement();
            // An empty string: no value, no text and no null marker.
            while (value.hasChildNodes())
                value.removeChild(value.firstChild());
            value.removeAttribute(QStringLiteral("v"));
            value.removeAttribute(QStringLiteral("null"));
        }
    }
}
