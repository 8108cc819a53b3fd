/*
 * Turns the XML of a request into a statement text with its bind values, and later into a prepared
 * query. read() fills query and binds and must succeed before prepare() is called. A failed read()
 * may leave them partly filled, so they are of use only after it returned true.
 */
#include "server/sqlrequest.h"

#include "cloud/httpibasecodec.h"
#include "core/base/taskresult.h"
#include "server/servicelog.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString queryElement = QStringLiteral("query");
const QString bindElement = QStringLiteral("bind");
const QString nameAttribute = QStringLiteral("name");
const QString typeAttribute = QStringLiteral("type");
const QString nullAttribute = QStringLiteral("null");

// ":0", ":1" ... name a placeholder by its position.
bool positionOf(const QString &name, int &position)
{
    // Five digits cover every position that bindLimit allows, 0 to 9999. ":12" gives position 12,
    // while ":12A" does not match and is bound as a name.
    static const QRegularExpression positional(QStringLiteral("\\A:([0-9]{1,5})\\z"));
    const QRegularExpressionMatch match = positional.match(name);
    if (!match.hasMatch())
        return false;
    position = match.captured(1).toInt();
    return true;
}

} // namespace

bool TSqlRequest::read(TTaskResult &result, const QDomElement &element)
{
    // Cleared first so that an object read twice does not keep the binds of the earlier statement.
    query.clear();
    binds.clear();
    // Counted before any value is decoded, so an oversized request is refused at little cost.
    if (bindCount(element) > bindLimit)
        return result.setError(QStringLiteral("A request may bind at most %1 values.")
                                   .arg(bindLimit),
                               TTaskResult::InvalidAnswerData, QString());
    const QDomElement text = element.firstChildElement(queryElement);
    if (text.isNull())
        return result.setError(QStringLiteral("The statement has no query."),
                               TTaskResult::InvalidAnswerData, QString());
    query = text.text();
    for (QDomElement child = element.firstChildElement(bindElement); !child.isNull();
         child = child.nextSiblingElement(bindElement)) {
        Bind bind;
        if (!readBind(result, child, bind))
            return false;
        binds << bind;
    }
    return true;
}

bool TSqlRequest::readBind(TTaskResult &result, const QDomElement &element, Bind &bind)
{
    bind.name = element.attribute(nameAttribute);
    // A lone ":" is refused too, since it names nothing.
    if (!bind.name.startsWith(QLatin1Char(':')) || bind.name.size() < 2)
        return result.setError(QStringLiteral("A bind needs a name beginning with \":\"."),
                               TTaskResult::InvalidAnswerData, QString());
    // The value stays an invalid QVariant, which is bound as NULL. The type is not looked at, so a
    // null bind may lack one or carry an unknown one.
    if (element.hasAttribute(nullAttribute))
        return true;
    const QString typeName = element.attribute(typeAttribute);
    const QVariant::Type type = THttpIBase::typeFromName(typeName);
    if (type == QVariant::Invalid)
        return result.setError(QStringLiteral("Bind %1 has the unknown type \"%2\".")
                                   .arg(bind.name, typeName),
                               TTaskResult::InvalidAnswerData, QString());
    // Texts and byte arrays may stay unset and pass on as null; for the other types an unset value
    // means the text was not one of that type, and the bind is refused.
    THttpIBase::readValue(element, type, bind.value);
    // A text that does not convert leaves the value unset.
    if (!bind.value.isValid() && type != QVariant::String && type != QVariant::ByteArray)
        return result.setError(QStringLiteral("Bind %1 holds no %2 value.").arg(bind.name,
                                                                              typeName),
                               TTaskResult::InvalidAnswerData, QString());
    return true;
}

bool TSqlRequest::prepare(TTaskResult &result, QSqlQuery &statement) const
{
    // Set before the query runs, as Qt requires; the rows are then read once in order and need not
    // be cached for going back.
    statement.setForwardOnly(true);
    if (!statement.prepare(query))
        return result.setError(TServiceLog::withoutFilePaths(statement.lastError().text()),
                               TTaskResult::SqlStatementError, QString());
    // ":0" sets the first placeholder by its position, ":NAME" the one of that name. The values go
    // in apart from the text, so their content is never parsed as SQL.
    for (const Bind &bind : binds) {
        int position = 0;
        if (positionOf(bind.name, position))
            statement.bindValue(position, bind.value);
        else
            statement.bindValue(bind.name, bind.value);
    }
    return true;
}

// Counts direct children only, the same elements that read() goes through.
int TSqlRequest::bindCount(const QDomElement &element)
{
    int count = 0;
    for (QDomElement child = element.firstChildElement(bindElement); !child.isNull();
         child = child.nextSiblingElement(bindElement))
        ++count;
    return count;
}
