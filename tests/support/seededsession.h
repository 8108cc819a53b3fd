#ifndef TESTS_SUPPORT_SEEDEDSESSION_H
#define TESTS_SUPPORT_SEEDEDSESSION_H

#include "data/session/appsession.h"
#include "support/seeddatabase.h"

#include <QString>
#include <QVariant>

// An application session whose main and local databases are two fresh
// copies of the seed, opened under the program's connection names, as
// pages and forms find it after a login. Rows a test writes into the main
// copy reach the session's lists with their next forced reload.
class SeededSession
{
    Q_DISABLE_COPY(SeededSession)

public:
    SeededSession();

    bool isValid() const { return m_local.isValid() && m_main.isValid(); }
    QString errorText() const { return m_local.errorText() + m_main.errorText(); }

    TAppSession &session() { return m_session; }
    const SeedDatabase &main() const { return m_main; }
    // Gives the session's current user that access level (TUser::Access):
    // the school's settings row, for one, is written only by an
    // administrator.
    void setCurrentAccess(int access);

    // The first column of the first row the query answers on the main
    // copy; invalid when it answers none or fails.
    QVariant value(const QString &sql) const;

private:
    SeedDatabase m_local;
    SeedDatabase m_main;
    TAppSession m_session;
};

// Gives the session's current user, or a new one when it has none, that
// access level (TUser::Access).
void setSessionAccess(TAppSession &session, int access);

// Adds a user of the default class with the login name, access level
// (TUser::Access) and password, in a transaction of its own; the new
// user's number, or 0 with the reason warned when it failed.
int addSeedUser(const QSqlDatabase &database, const QString &login, int access,
                const QString &password);

// The statement that adds a class of the standard syllabus with that number
// and name.
QString seedClassInsert(int number, const QString &name);

#endif // TESTS_SUPPORT_SEEDEDSESSION_H
