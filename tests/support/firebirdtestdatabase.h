#ifndef TESTS_SUPPORT_FIREBIRDTESTDATABASE_H
#define TESTS_SUPPORT_FIREBIRDTESTDATABASE_H

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A fresh embedded Firebird database file in its own temporary folder,
// created through the client library and opened through the toolkit's
// Firebird driver with no host, so the engine runs inside the test process.
// The connection is closed and the folder removed when the object goes.
class FirebirdTestDatabase
{
    Q_DISABLE_COPY(FirebirdTestDatabase)

public:
    // Without a name the connection gets a name of its own, as a connection's
    // schema is cached by its name for the whole process.
    explicit FirebirdTestDatabase(const QString &connectionName = uniqueConnectionName());
    ~FirebirdTestDatabase();

    bool isValid() const { return m_errorText.isEmpty(); }
    const QString &errorText() const { return m_errorText; }
    QSqlDatabase database() const;
    const QString &connectionName() const { return m_connectionName; }
    QString filePath() const;
    QString folderPath() const { return m_folder.path(); }

    // Creates an empty database file (UTF8, dialect 3) at path; empty on
    // success, else the engine's error text.
    static QString createDatabaseFile(const QString &path);

    // Copies an empty database file made once per process to path, much
    // faster than creating one; empty on success, else the error text.
    static QString copyOfEmptyDatabase(const QString &path);

    // Test files need not survive a power cut: without forced writes a
    // commit does not wait for the disk. Empty on success, else the
    // engine's error text.
    static QString switchOffForcedWrites(const QString &path);

    // "test1", "test2" and so on, a new one on every call.
    static QString uniqueConnectionName();

    // Points FIREBIRD_TMP and FIREBIRD_LOCK into a folder of this process,
    // once, before the engine is first used.
    static void prepareEnvironment();

private:
    QTemporaryDir m_folder;
    QString m_connectionName;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_FIREBIRDTESTDATABASE_H
