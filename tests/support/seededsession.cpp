#include "support/seededsession.h"

#include "data/db/databaseconstants.h"
#include "data/session/user.h"

#include <QSqlQuery>

SeededSession::SeededSession()
    : m_local(localConnectionName), m_main(mainConnectionName), m_session(true)
{
    m_session.resetDatabases();
}

void setSessionAccess(TAppSession &session, int access)
{
    TUser user = session.currentUser() ? *session.currentUser() : TUser();
    user.USER_ACCESS = access;
    session.setCurrentUser(user, false, false);
}

void SeededSession::setCurrentAccess(int access)
{
    setSessionAccess(m_session, access);
}

QVariant SeededSession::value(const QString &sql) const
{
    QSqlQuery query(m_main.database());
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}
