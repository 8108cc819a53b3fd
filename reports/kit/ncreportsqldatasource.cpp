/*
 * Runs a query on an open QSqlDatabase connection and hands out its rows one at a time. After a
 * successful open, each next moves to a row and value reads from it. The column names are taken
 * once at open, and their number is also the range of columns that value accepts.
 */
#include "reports/kit/ncreportsqldatasource.h"

#include <QSqlError>
#include <QSqlRecord>

NCReportSQLDataSource::NCReportSQLDataSource(QObject *parent) : NCReportDataSource(parent) {}

NCReportSQLDataSource::~NCReportSQLDataSource() = default;

bool NCReportSQLDataSource::open()
{
    // Drops an earlier query and its column names first; otherwise a second open would append the
    // names again.
    close();
    m_openError.clear();
    if (m_connectionKind != InternalConnection) {
        m_openError = tr("Data source %1: only the program's own database connections can be "
                         "used.")
                          .arg(id());
        return false;
    }
    const QSqlDatabase database = m_connectionName.isEmpty()
        ? QSqlDatabase::database()
        : QSqlDatabase::database(m_connectionName);
    if (!database.isOpen()) {
        m_openError = tr("Data source %1: the database connection %2 is not open.")
                          .arg(id(), m_connectionName);
        return false;
    }
    m_query = makeQuery(database);
    // Has to be set before exec to take effect; the rows can then be read only once, from first to
    // last.
    m_query->setForwardOnly(true);
    if (!m_query->exec(m_queryText.isEmpty() ? m_sqlText : m_queryText)) {
        m_openError = m_query->lastError().text();
        // The query is dropped below, so with a blank driver message errorText would have nothing
        // to report.
        if (m_openError.trimmed().isEmpty())
            m_openError = tr("%1: the report query did not run.").arg(id());
        m_query.reset();
        return false;
    }
    const QSqlRecord record = m_query->record();
    for (int i = 0; i < record.count(); ++i)
        m_columnNames.append(record.fieldName(i));
    return true;
}

bool NCReportSQLDataSource::next()
{
    return m_query && m_query->next();
}

void NCReportSQLDataSource::close()
{
    if (m_query)
        m_query->finish();
    m_query.reset();
    m_columnNames.clear();
}

QStringList NCReportSQLDataSource::columnNames() const
{
    return m_columnNames;
}

QString NCReportSQLDataSource::errorText() const
{
    if (!m_openError.isEmpty())
        return m_openError;
    // Tells a next that failed from one that ran out of rows, since both return false.
    if (m_query && m_query->lastError().isValid())
        return m_query->lastError().text();
    return QString();
}

QVariant NCReportSQLDataSource::value(int column, bool *ok, int role) const
{
    const bool exists = m_query && column >= 0 && column < m_columnNames.size();
    if (ok)
        *ok = exists;
    return exists ? m_query->value(column) : QVariant();
}

std::unique_ptr<QSqlQuery> NCReportSQLDataSource::makeQuery(const QSqlDatabase &database)
{
    return std::make_unique<QSqlQuery>(database);
}
