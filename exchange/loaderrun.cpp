/*
 * Gathers a loader's problem lines and commits the transaction its writes share, handing all the
 * lines back at the end.
 */
#include "exchange/loaderrun.h"

#include "core/base/taskresult.h"

TLoaderRun::TLoaderRun(const QSqlDatabase &database)
    : m_transaction(database)
{
}

bool TLoaderRun::acceptsFileName(const QString &name)
{
    if (!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")))
        return true;
    problem(QStringLiteral("Refused file name that leaves the folder - ") + name);
    return false;
}

QStringList TLoaderRun::finish(const QString &commitText)
{
    TTaskResult result;
    // Problems noted earlier do not hold the commit back; the caller receives them either way.
    if (!m_transaction.commit(result))
        problem(commitText + result.fullText());
    return m_problems;
}
