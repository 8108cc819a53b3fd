/*
 * Turns a request element into one select per table and writes each result set under the response.
 * The level numbers are checked before any statement runs, each table name just before its own.
 * topicLevelsStatement() checks nothing itself and puts both into the SQL as text, so every caller
 * has to check them first, as answerTopicLevels() does.
 */
#include "cloud/topiclevelsanswer.h"

#include "cloud/httpibasecodec.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlIndex>
#include <QStringList>

namespace THttpIBase {

namespace {

const QString levelNumbersAttribute = QStringLiteral("level_nums");
const QString topicTablesAttribute = QStringLiteral("topic_tables");

// The context must stay the one given to QT_TRANSLATE_NOOP at the calls, or the run-time lookup
// finds no translation.
QString translateAnswer(const char *text)
{
    return QCoreApplication::translate("THttpIBase", text);
}

// The level numbers and table names go into the statements as text, so
// nothing but integers separated by commas and plain identifiers is let
// through.
bool isLevelNumberList(const QString &text)
{
    // \z rather than $, which would also match before a final line break. "-5,12" passes; "1,,2",
    // "1, 2" and an empty text do not.
    static const QRegularExpression numberList(QStringLiteral("\\A-?[0-9]+(,-?[0-9]+)*\\z"));
    return numberList.match(text).hasMatch();
}

bool isTableName(const QString &text)
{
    // Lower case is refused, so the name has to be converted to upper case before this check.
    static const QRegularExpression identifier(QStringLiteral("\\A[A-Z][A-Z0-9_$]*\\z"));
    return identifier.match(text).hasMatch();
}

} // namespace

QString topicLevelsStatement(const QSqlDatabase &database, const QString &table,
                             const QString &levelNumbers)
{
    // A level's rows come in the order of the whole primary key: sorted by
    // fewer columns, rows that tie came in the order of their stored bytes
    // whenever the engine read them through another index and sorted them.
    const QSqlIndex key = database.primaryIndex(table);
    QStringList order;
    for (int i = 0; i < key.count(); ++i)
        order << QStringLiteral("X.%1").arg(database.driver()->escapeIdentifier(
                     key.fieldName(i), QSqlDriver::FieldName));
    // Without a primary key the statement ends in "order by 1", the first column of X.*.
    if (order.isEmpty())
        order << QStringLiteral("1");

    const QStringList numbers = levelNumbers.split(QLatin1Char(','));
    QStringList lists;
    // With 2500 numbers this makes three lists, of 1000, 1000 and 500 numbers, joined by "or".
    // They are the whole where clause, so they need no brackets around them.
    for (int first = 0; first < numbers.size(); first += levelNumbersPerList)
        lists << QStringLiteral("X.LEVEL_DEF_NUM in (%1)")
                     .arg(numbers.mid(first, levelNumbersPerList).join(QLatin1Char(',')));
    // The arg() with several strings replaces all markers in one pass, so a "%" within an inserted
    // text is not taken for a marker.
    return QStringLiteral("select X.* from %1 X where %2 order by %3")
        .arg(table, lists.join(QLatin1String(" or ")), order.join(QLatin1String(", ")));
}

bool answerTopicLevels(TTaskResult &result, const QDomElement &request, QDomElement &response,
                       const QSqlDatabase &database)
{
    const QString levelNumbers = request.attribute(levelNumbersAttribute);
    if (levelNumbers.isEmpty())
        return result.setError(translateAnswer(QT_TRANSLATE_NOOP("THttpIBase",
                "No level numbers in topiclevels request")),
                               TTaskResult::InvalidAnswerData, QString());
    if (!isLevelNumberList(levelNumbers))
        return result.setError(translateAnswer(QT_TRANSLATE_NOOP("THttpIBase",
                "Invalid level numbers in topiclevels request")),
                               TTaskResult::InvalidAnswerData, QString());
    // Splitting an empty text gives one empty name, so a request without tables ends in the "Empty
    // table" error, as does a trailing comma.
    const QStringList names = request.attribute(topicTablesAttribute).split(QLatin1Char(','));

    // One transaction spans the selects of all tables; commit is reached only after the last table
    // is written.
    TDbTransaction transaction(database);
    QDomDocument document = response.ownerDocument();
    for (const QString &name : names) {
        const QString table = name.trimmed().toUpper();
        if (table.isEmpty())
            return result.setError(translateAnswer(QT_TRANSLATE_NOOP("THttpIBase",
                    "Empty table in topiclevels request")),
                                   TTaskResult::InvalidAnswerData, QString());
        if (!isTableName(table))
            return result.setError(
                translateAnswer(QT_TRANSLATE_NOOP("THttpIBase",
                        "Invalid table name %1 in topiclevels request")).arg(table),
                TTaskResult::InvalidAnswerData, QString());
        TSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(result, topicLevelsStatement(database, table, levelNumbers)))
            return false;
        QDomElement tableElement = document.createElement(table);
        if (!writeQueryResult(result, query, tableElement))
            return false;
        // Attached only once filled; tables finished before a later failure stay in the response.
        response.appendChild(tableElement);
    }
    return transaction.commit(result);
}

} // namespace THttpIBase
