// Gives the course lists' result readers the reports' SQL data source.

#include "data/courses/reportrowsource.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Adapts the SQL data source to the row interface the readers use, so they walk a result by open,
// next and value without touching the query.
class TReportSqlRowSource : public TReportRowSource
{
public:
    TReportSqlRowSource(const QString &identifier, TReportParams *params,
                        const QString &connectionName)
    {
        m_source.setId(identifier);
        m_source.setReportParams(params, connectionName);
    }

    bool open() override { return m_source.open(); }
    // A source that has no query reads as an empty result: next gives false here, and columnIndex
    // gives -1, the same answer as for a column name the record lacks.
    bool next() override { return m_source.query() && m_source.query()->next(); }
    int columnIndex(const QString &name) const override
    {
        return m_source.query() ? m_source.query()->record().indexOf(name) : -1;
    }
    QVariant value(int column) const override { return m_source.value(column); }
    QString errorText() const override { return m_source.errorText(); }
    void close() override { m_source.close(); }

private:
    NCReportSQLDataSourceKS m_source;
};

std::unique_ptr<TReportRowSource> makeReportSqlRowSource(const QString &identifier,
                                                         TReportParams *params,
                                                         const QString &connectionName)
{
    return std::make_unique<TReportSqlRowSource>(identifier, params, connectionName);
}

void installReportSqlRowSource()
{
    installReportRowSourceFactory(makeReportSqlRowSource);
}

} // namespace

// Qt calls this from the QCoreApplication constructor, so the factory is in place for code that
// runs once the application object exists.
Q_COREAPP_STARTUP_FUNCTION(installReportSqlRowSource)
