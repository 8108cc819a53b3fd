#include "support/seededsession.h"

#include "data/db/databaseconstants.h"

#include <QSqlQuery>

SeededSession::SeededSession()
    : m_local(localConnectionName), m_main(mainConnectionName), m_session(true)
{
    m_session.resetDatabases();
}

QVariant SeededSession::value(const QString &sql) const
{
    QSqlQuery query(m_main.database());
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}
