/*
 * Sets up a session over two seed databases, one under the local and one under the main connection
 * name. Its helpers change the current user's access, add a user, read a single value from the
 * main database and build a class insert.
 */
#include "support/seededsession.h"

#include "data/db/databaseconstants.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/session/user.h"

#include <QSqlQuery>

#include <memory>

SeededSession::SeededSession()
    : m_local(localConnectionName), m_main(mainConnectionName), m_session(true)
{
    m_session.resetDatabases();
}

void setSessionAccess(TAppSession &session, int access)
{
    // Changes a copy of the current user, or a default user when there is none, and hands it back
    // through setCurrentUser.
    TUser user = session.currentUser() ? *session.currentUser() : TUser();
    user.USER_ACCESS = access;
    session.setCurrentUser(user, false, false);
}

int addSeedUser(const QSqlDatabase &database, const QString &login, int access,
                const QString &password)
{
    std::unique_ptr<TUser> user(TUser::createNew(-1, TUser::defaultClassNum));
    user->LOGIN_NAME = login;
    user->USER_ACCESS = access;
    user->newPassword = password;
    TTaskResult result;
    TDbTransaction transaction(database);
    // The commit is tried only after the insert succeeded; a failure of either gives 0 instead of
    // a user number.
    if (!user->insertNew(result, database) || !transaction.commit(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return 0;
    }
    return user->USER_NUM;
}

void SeededSession::setCurrentAccess(int access)
{
    setSessionAccess(m_session, access);
}

QVariant SeededSession::value(const QString &sql) const
{
    QSqlQuery query(m_main.database());
    // A failed statement and an empty result both give an invalid QVariant.
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

QString seedClassInsert(int number, const QString &name)
{
    return QStringLiteral("insert into G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) values "
                          "(%1, 15, '%2')")
        .arg(number)
        .arg(name);
}
