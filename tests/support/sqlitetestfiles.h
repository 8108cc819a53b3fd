#ifndef TESTS_SUPPORT_SQLITETESTFILES_H
#define TESTS_SUPPORT_SQLITETESTFILES_H

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh temporary folder for an SQLite content file and the user file
// that a connection attaches to it. The files hold what the statements
// given to create make of them.
class SqliteTestFiles
{
    Q_DISABLE_COPY(SqliteTestFiles)

public:
    SqliteTestFiles();

    bool isValid() const { return m_folder.isValid(); }
    QString dataFilePath() const { return m_folder.filePath(QStringLiteral("data.db")); }
    QString userFilePath() const { return m_folder.filePath(QStringLiteral("user.db")); }

    // Runs the statements on the file through a connection of its own;
    // empty on success, else the failing statement and the driver's error.
    static QString create(const QString &path, const QStringList &statements);

private:
    QTemporaryDir m_folder;
};

#endif // TESTS_SUPPORT_SQLITETESTFILES_H
