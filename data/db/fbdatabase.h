#ifndef DATA_DB_FBDATABASE_H
#define DATA_DB_FBDATABASE_H

#include <QList>
#include <QLoggingCategory>
#include <QString>

class TFbStatement;
class TFbTransaction;

Q_DECLARE_LOGGING_CATEGORY(lcIbaseClient)

// A session with a Firebird database through the engine's client library,
// apart from the toolkit's SQL connections: the database upgrade works in
// it. An empty server means the embedded engine; a server may carry a port
// after a slash ("host/3051"). Texts travel in the given character set.
//
// Every failure is thrown as TFbError. Disconnecting rolls back the
// transactions still started on the session and releases its statements,
// which must be prepared again after the next connect.
class TFbDatabase
{
    Q_DISABLE_COPY(TFbDatabase)

public:
    TFbDatabase(const QString &server, const QString &databasePath, const QString &user,
                const QString &password, const QString &role = QString(),
                const QString &characterSet = QStringLiteral("UTF8"));
    ~TFbDatabase();

    // Creates the database file and leaves the session disconnected.
    void create(int pageSize, const QString &defaultCharacterSet, int dialect = 3);
    void connect();
    void disconnect();
    // Deletes the connected database; the session is then disconnected.
    void drop();
    bool isConnected() const { return m_handle != 0; }

    const QString &server() const { return m_server; }
    const QString &databasePath() const { return m_databasePath; }
    const QString &user() const { return m_user; }
    // The path as the client library takes it: "server:path", or the path.
    QString connectionString() const;

private:
    friend class TFbBlob;
    friend class TFbStatement;
    friend class TFbTransaction;

    QByteArray parameterBlock() const;
    void releaseChildren();

    QString m_server;
    QString m_databasePath;
    QString m_user;
    QString m_password;
    QString m_role;
    QString m_characterSet;
    unsigned int m_handle = 0;
    QList<TFbTransaction *> m_transactions;
    QList<TFbStatement *> m_statements;
};

#endif // DATA_DB_FBDATABASE_H
