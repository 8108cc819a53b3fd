#ifndef REPORTS_NCREPORTSQLDATASOURCEKS_H
#define REPORTS_NCREPORTSQLDATASOURCEKS_H

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>

class TReportParams;

// The SQL data source of the reports: runs the prepared SQL text of a
// report request on a connection and gives the rows' values with the
// database texts of the request's translated columns translated and the
// duration markup of its duration columns worded in the row's rhythm-name
// style (RHYTHM_US). The id names the source in its error texts.
class NCReportSQLDataSourceKS : public QObject
{
    Q_OBJECT

public:
    explicit NCReportSQLDataSourceKS(QObject *parent = nullptr);
    ~NCReportSQLDataSourceKS() override;

    const QString &id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    // Takes the request's SQL text and the connection by name, the default
    // connection for an empty name.
    void setReportParams(TReportParams *params, const QString &connectionName);

    // False with errorText() set.
    bool open();
    // Null until opened and after closing.
    QSqlQuery *query() const { return m_query.get(); }
    // Why opening failed, else the query's last error; empty for none.
    QString errorText() const;
    QVariant value(int column) const;
    void close();

private:
    QString m_id;
    QPointer<TReportParams> m_params;
    QString m_sql;
    QSqlDatabase m_database;
    std::unique_ptr<QSqlQuery> m_query;
    QString m_openError;
    int m_rhythmUsColumn = -1;
};

#endif // REPORTS_NCREPORTSQLDATASOURCEKS_H
