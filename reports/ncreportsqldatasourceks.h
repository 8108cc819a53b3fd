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
//
// The rows are read forward, a page at a time: on a cloud connection the
// query asks the service for pageRows() rows when it opens and for the
// next page when the reader passes the last row held, so the first rows
// show long before a large report is read; the local engine's cursor hands
// rows over as the engine reads them anyway.
class NCReportSQLDataSourceKS : public QObject
{
    Q_OBJECT

public:
    // Rows a page holds unless set otherwise: a screenful many times over,
    // a small part of a class's detailed report.
    static constexpr int defaultPageRows = 500;

    explicit NCReportSQLDataSourceKS(QObject *parent = nullptr);
    ~NCReportSQLDataSourceKS() override;

    const QString &id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    // Takes the request's SQL text and the connection by name, the default
    // connection for an empty name.
    void setReportParams(TReportParams *params, const QString &connectionName);

    // Rows asked for at a time, at least 1; takes effect at the next open.
    void setPageRows(int rows) { m_pageRows = qMax(1, rows); }
    int pageRows() const { return m_pageRows; }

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
    int m_pageRows = defaultPageRows;
};

#endif // REPORTS_NCREPORTSQLDATASOURCEKS_H
