#ifndef TESTS_SUPPORT_SEEDDATABASE_H
#define TESTS_SUPPORT_SEEDDATABASE_H

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A copy of the seed database as the program extracts it, in its own
// temporary folder, opened on the embedded engine under a connection name
// of its own. Closed and removed when the object goes.
class SeedDatabase
{
    Q_DISABLE_COPY(SeedDatabase)

public:
    SeedDatabase();
    ~SeedDatabase();

    bool isValid() const { return m_errorText.isEmpty(); }
    const QString &errorText() const { return m_errorText; }
    QSqlDatabase database() const;

private:
    QTemporaryDir m_folder;
    QString m_connectionName;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_SEEDDATABASE_H
