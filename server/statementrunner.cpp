/*
 * Takes a session's statement through the gate and the engine and turns its rows into the answer's
 * elements. run calls execute, which leaves an executed query, and then either writes the rows
 * through writeRows or reads them to the end unseen; writeRowRange does the writing for both whole
 * results and pages. Each step returns false with the reason in the result, and the steps after it
 * are not reached. On such a failure the answer may hold open elements and part of the rows, so it
 * is of use only after true.
 */
#include "server/statementrunner.h"

#include "cloud/httpibasecodec.h"
#include "core/base/taskresult.h"
#include "server/answerwriter.h"
#include "server/servicelog.h"
#include "server/sessionconnection.h"
#include "server/sqlrequest.h"
#include "server/statementgate.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

namespace {

const QString passwordColumn = QStringLiteral("PASS_WORD");
const QString trueText = QStringLiteral("true");
// The names of the select layout.
const QByteArray fieldsElement = QByteArrayLiteral("fields");
const QByteArray fieldElement = QByteArrayLiteral("field");
const QByteArray recordElement = QByteArrayLiteral("record");
const QByteArray valueElement = QByteArrayLiteral("value");
const QByteArray nameAttribute = QByteArrayLiteral("name");
const QByteArray typeAttribute = QByteArrayLiteral("type");
const QByteArray lengthAttribute = QByteArrayLiteral("len");
const QByteArray precisionAttribute = QByteArrayLiteral("prec");
const QByteArray nullAttribute = QByteArrayLiteral("null");
const QByteArray valueAttribute = QByteArrayLiteral("v");
const QByteArray fieldCountAttribute = QByteArrayLiteral("fieldcount");
const QByteArray recordCountAttribute = QByteArrayLiteral("recordcount");
// The engine's words for a row that another transaction holds.
const QStringList lockConflictTexts{QStringLiteral("lock conflict"), QStringLiteral("deadlock"),
                                    QStringLiteral("update conflicts")};

// A blanked value: an empty text where the type travels as text, which the
// client reads as an empty string, else the null marker, since an empty
// number or date would not read.
void writeBlank(TAnswerWriter &answer, QVariant::Type type)
{
    if (type != QVariant::String && type != QVariant::ByteArray)
        answer.writeAttribute(nullAttribute, trueText);
}

} // namespace

QString TStatementRunner::answerLimitMessage(qint64 limit)
{
    return QStringLiteral("The answer would be larger than the service's limit of %1 MB: a "
                          "list this long is read page by page.")
        .arg(limit / (1024 * 1024));
}

bool TStatementRunner::run(TTaskResult &result, const TSessionConnection &connection,
                           const TSqlRequest &statement, TAnswerWriter *answer)
{
    QSqlQuery query(connection.database());
    if (!execute(result, connection, statement, query))
        return false;
    // A statement without columns, such as an UPDATE without RETURNING, has nothing to fetch: it
    // succeeds here and the answer stays untouched.
    if (query.record().isEmpty())
        return true;
    if (answer)
        return writeRows(result, query, connection, *answer);
    // The engine finds some of a select's errors only as it fetches the
    // rows: they are read to the end (within the statement limit, and kept
    // nowhere), so that a failing select fails here.
    while (query.next()) {
    }
    // next() returns false at the end of the rows and on an error alike; only lastError tells them
    // apart.
    if (query.lastError().type() != QSqlError::NoError)
        return setEngineError(result, query.lastError());
    return true;
}

bool TStatementRunner::execute(TTaskResult &result, const TSessionConnection &connection,
                               const TSqlRequest &statement, QSqlQuery &query)
{
    QString refusal = TStatementGate::refusal(statement.query, connection.access());
    if (!refusal.isEmpty())
        return result.setError(refusal, TTaskResult::InvalidAnswerData, QString());
    // Comes second because it reads every token of the statement without a cap, which the first
    // check has already held to the role's bounds.
    refusal = TStatementGate::readRefusal(statement.query, connection.unreadableRelations(),
                                          connection.isStudent());
    // Refused as the engine refuses what it checks.
    if (!refusal.isEmpty())
        return result.setError(refusal, TTaskResult::SqlStatementError, QString());
    if (!statement.prepare(result, query))
        return false;
    if (!query.exec())
        return setEngineError(result, query.lastError());
    return true;
}

bool TStatementRunner::writeRows(TTaskResult &result, QSqlQuery &query,
                                 const TSessionConnection &connection, TAnswerWriter &answer)
{
    return writeRowRange(result, query, connection, answer, 0, -1, nullptr, false);
}

bool TStatementRunner::writeRowRange(TTaskResult &result, QSqlQuery &query,
                                     const TSessionConnection &connection,
                                     TAnswerWriter &answer, int skip, int rowLimit, bool *more,
                                     bool standsOnRow)
{
    const QSqlRecord layout = query.record();
    if (layout.isEmpty())
        return result.setError(QStringLiteral("query has not returned any fields"),
                               TTaskResult::InvalidAnswerData, QString());
    QVector<QSqlField> fields;
    answer.startElement(fieldsElement);
    for (int column = 0; column < layout.count(); ++column) {
        const QSqlField field = layout.field(column);
        fields << field;
        // All columns are checked before the first row is read, so a type without a name in the
        // layout fails the statement before any record is written.
        const QString type = THttpIBase::typeName(field.type());
        if (type.isEmpty())
            return result.setError(QStringLiteral("field %1 unrecognised variant type %2")
                                       .arg(field.name())
                                       .arg(int(field.type())),
                                   TTaskResult::InvalidAnswerData, QString());
        answer.startElement(fieldElement);
        answer.writeAttribute(nameAttribute, field.name());
        answer.writeAttribute(typeAttribute, type);
        answer.writeAttribute(lengthAttribute, QString::number(field.length()));
        if (field.precision() != 0)
            answer.writeAttribute(precisionAttribute, QString::number(field.precision()));
        answer.endElement();
    }
    answer.endElement();

    const QList<int> hidden = hiddenColumns(layout, connection);
    // Set when an earlier call fetched a row only to learn that more follow. The first nextRow
    // then hands out that row without moving the query, which would lose it. With three rows and a
    // limit of 2, the first call writes rows 1 and 2 and stops on row 3; the next call, with
    // standsOnRow set, writes row 3.
    bool pending = standsOnRow;
    const auto nextRow = [&query, &pending] {
        if (!pending)
            return query.next();
        pending = false;
        return true;
    };
    // The rows skipped are read and dropped: the engine's cursor only goes
    // forward.
    int skipped = 0;
    // The count is tested before the fetch, so that exactly skip rows are dropped: with skip 2 the
    // next fetch gives row 3. A result that ends sooner yields no records and a recordcount of 0.
    while (skipped < skip && nextRow())
        ++skipped;
    int recordCount = 0;
    QString text;
    bool inAttribute = false;
    while ((rowLimit < 0 || recordCount < rowLimit) && nextRow()) {
        answer.startElement(recordElement);
        ++recordCount;
        for (int column = 0; column < fields.size(); ++column) {
            const QSqlField &field = fields.at(column);
            answer.startElement(valueElement);
            // Tested before isNull, so that a hidden text column goes out the same whether a
            // password is stored or null.
            if (hidden.contains(column)) {
                writeBlank(answer, field.type());
            } else if (query.isNull(column)) {
                answer.writeAttribute(nullAttribute, trueText);
            } else {
                if (!THttpIBase::formatValue(field.type(), query.value(column),
                                             field.precision(), text, inAttribute))
                    return result.setError(QStringLiteral("field %1 unhandled variant type %2")
                                               .arg(field.name())
                                               .arg(int(field.type())),
                                           TTaskResult::InvalidAnswerData, QString());
                if (inAttribute)
                    answer.writeAttribute(valueAttribute, text);
                else
                    answer.writeText(text);
            }
            answer.endElement();
        }
        answer.endElement();
        // Tested once a record is complete, so the record that fills the answer has already been
        // written when the statement fails.
        if (answer.isFull())
            return result.setError(TStatementRunner::answerLimitMessage(answer.limit()),
                                   TTaskResult::SqlStatementError, QString());
    }
    // The fetch beyond the page happens only when the page is full. A shorter result has already
    // reached its end, and with a rowLimit of -1 the counts never match, so more is false in both
    // cases. A rowLimit of 0 writes no record and only tells whether a row is there.
    if (more)
        *more = recordCount == rowLimit && nextRow();
    // Placed after the look for a further row, so that an error in that fetch is caught too.
    if (query.lastError().type() != QSqlError::NoError)
        return setEngineError(result, query.lastError());
    // The counts are known only now, so these attributes are written to the enclosing element
    // after its children; TAnswerWriter has to allow that order.
    answer.writeAttribute(fieldCountAttribute, QString::number(layout.count()));
    answer.writeAttribute(recordCountAttribute, QString::number(recordCount));
    return true;
}

// Callers return this value as their own failure, so it relies on setError returning false. A text
// such as "deadlock; update conflicts with concurrent update" gives SqlTransactionError; one with
// none of the listed words gives SqlStatementError.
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

QList<int> TStatementRunner::hiddenColumns(const QSqlRecord &layout,
                                          const TSessionConnection &connection)
{
    QList<int> hidden;
    if (connection.isAdministrator())
        return hidden;
    for (int column = 0; column < layout.count(); ++column) {
        // The positions found here are those of the select's own columns, so they match the column
        // numbers writeRowRange uses for the values.
        if (layout.fieldName(column).compare(passwordColumn, Qt::CaseInsensitive) == 0)
            hidden << column;
    }
    return hidden;
}
