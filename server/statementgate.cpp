#include "server/statementgate.h"

#include "server/sqltokens.h"

#include <QStringList>

namespace {

const QStringList systemPrefixes{QStringLiteral("RDB$"), QStringLiteral("MON$"),
                                 QStringLiteral("SEC$")};
const QString contextSetter = QStringLiteral("RDB$SET_CONTEXT");

} // namespace

QString TStatementGate::refusal(const QString &sql)
{
    if (sql.contains(QChar(0)))
        return QStringLiteral("A statement may not hold a NUL character.");
    if (sql.contains(contextSetter, Qt::CaseInsensitive))
        return QStringLiteral("A statement may not set context variables.");

    TSqlTokens tokens(sql);
    if (!tokens.isValid())
        return QStringLiteral("The statement has an unclosed comment or quote.");
    const QString first = tokens.word(0);
    if (first.isEmpty())
        return QStringLiteral("The statement is empty.");
    const QString second = tokens.word(1);
    QString target;
    if (first == QLatin1String("SELECT"))
        return QString();
    if (first == QLatin1String("EXECUTE")) {
        if (second == QLatin1String("PROCEDURE"))
            return QString();
        return QStringLiteral("EXECUTE %1 statements are not served.").arg(second);
    }
    // INSERT INTO, MERGE INTO, DELETE FROM, UPDATE and UPDATE OR INSERT INTO
    // name their target after one, two or four words.
    if (first == QLatin1String("INSERT") || first == QLatin1String("MERGE")
        || first == QLatin1String("DELETE"))
        target = tokens.identifier(2);
    else if (first == QLatin1String("UPDATE"))
        target = second == QLatin1String("OR") ? tokens.identifier(4) : tokens.identifier(1);
    else
        return QStringLiteral("%1 statements are not served.").arg(first);
    if (isSystemObject(target))
        return QStringLiteral("Writes to %1 are not served.").arg(target);
    return QString();
}

bool TStatementGate::isSystemObject(const QString &name)
{
    for (const QString &prefix : systemPrefixes) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}
