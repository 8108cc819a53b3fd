#ifndef TESTS_SUPPORT_RELEASE35DATABASE_H
#define TESTS_SUPPORT_RELEASE35DATABASE_H

#include "support/firebirdtestdatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A fresh embedded Firebird file holding the tables of a release 3.5
// installation that its results are read from (G_TEST, G_TESTRESULT,
// G_PROGRESS, G_STATS, G_LEVEL, G_SYLLABUS), filled with the rows given.
class Release35Database
{
    Q_DISABLE_COPY(Release35Database)

public:
    explicit Release35Database(const QStringList &rows);

    bool isValid() const { return m_errorText.isEmpty(); }
    const QString &errorText() const { return m_errorText; }
    QSqlDatabase database() const { return m_file.database(); }
    // Runs one statement and commits it; empty on success, else the error.
    QString exec(const QString &sql) const;

private:
    FirebirdTestDatabase m_file;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_RELEASE35DATABASE_H
