#ifndef TESTS_SUPPORT_SEEDDATABASE_H
#define TESTS_SUPPORT_SEEDDATABASE_H

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A copy of the seed database that the build bundles and the program
// extracts, in a folder of its own and open on an embedded connection of
// its own, so that a test may change its rows freely. The connection is
// removed and the folder deleted when the object goes.
class SeedDatabase
{
    Q_DISABLE_COPY(SeedDatabase)

public:
    // Without a name the connection gets a name of its own.
    explicit SeedDatabase(const QString &connectionName = QString());
    ~SeedDatabase();

    bool isValid() const { return m_errorText.isEmpty(); }
    const QString &errorText() const { return m_errorText; }
    QSqlDatabase database() const;

    // Runs one statement and commits it; empty on success, else the error.
    QString exec(const QString &sql) const;
    // Takes the starter library out of the copy (its built-in files with
    // their extracts and media, and its questions), for tests that read
    // back only the library rows they write; empty on success.
    QString clearStarterLibrary() const;
    // Adds a bare level of interval comparison outside any syllabus, for
    // tests that write and read a level's settings alone; empty on success.
    QString addLevel(int levelNum) const;

private:
    QTemporaryDir m_folder;
    QString m_connectionName;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_SEEDDATABASE_H
