#ifndef REPORTS_KIT_NCREPORTSQLDATASOURCE_H
#define REPORTS_KIT_NCREPORTSQLDATASOURCE_H

#include "reports/kit/ncreportdatasource.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

// A data source that runs a statement on one of the application's named
// connections and reads its rows forward. A definition may describe an
// outside connection (host, database, user...); those settings are kept so
// that they can be copied, but only the application's own connections open.
class NCReportSQLDataSource : public NCReportDataSource
{
    Q_OBJECT

public:
    enum ConnectionKind { InternalConnection, ExternalConnection };

    explicit NCReportSQLDataSource(QObject *parent = nullptr);
    ~NCReportSQLDataSource() override;

    ConnectionKind connectionKind() const { return m_connectionKind; }
    void setConnectionKind(ConnectionKind kind) { m_connectionKind = kind; }
    // Empty for the default connection.
    const QString &connectionName() const { return m_connectionName; }
    void setConnectionName(const QString &name) { m_connectionName = name; }
    const QString &host() const { return m_host; }
    void setHost(const QString &host) { m_host = host; }
    const QString &database() const { return m_database; }
    void setDatabase(const QString &database) { m_database = database; }
    const QString &userName() const { return m_userName; }
    void setUserName(const QString &user) { m_userName = user; }
    const QString &password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }
    const QString &driver() const { return m_driver; }
    void setDriver(const QString &driver) { m_driver = driver; }
    const QString &connectionOptions() const { return m_connectionOptions; }
    void setConnectionOptions(const QString &options) { m_connectionOptions = options; }
    // The statement as the definition gives it.
    const QString &sqlText() const { return m_sqlText; }
    void setSqlText(const QString &sql) { m_sqlText = sql; }
    // The statement that open runs.
    const QString &queryText() const { return m_queryText; }
    void setQueryText(const QString &sql) { m_queryText = sql; }

    bool open() override;
    bool next() override;
    void close() override;
    QStringList columnNames() const override;
    QString errorText() const override;
    using NCReportDataSource::value;
    QVariant value(int column, bool *ok = nullptr, int role = -1) const override;
    // Null until opened and after closing.
    QSqlQuery *query() const { return m_query.get(); }

protected:
    // The query that open runs the statement in.
    virtual std::unique_ptr<QSqlQuery> makeQuery(const QSqlDatabase &database);

private:
    ConnectionKind m_connectionKind = InternalConnection;
    QString m_connectionName;
    QString m_host;
    QString m_database;
    QString m_userName;
    QString m_password;
    int m_port = 0;
    QString m_driver;
    QString m_connectionOptions;
    QString m_sqlText;
    QString m_queryText;
    std::unique_ptr<QSqlQuery> m_query;
    QStringList m_columnNames;
    QString m_openError;
};

#endif // REPORTS_KIT_NCREPORTSQLDATASOURCE_H
