#include "reports/ncreportsqldatasourceks.h"

#include "cloud/httpibase.h"
#include "cloud/httpibaseresult.h"
#include "core/base/contenttranslation.h"
#include "reports/reportparams.h"
#include "theory/duration.h"

#include <QSqlError>
#include <QSqlRecord>

NCReportSQLDataSourceKS::NCReportSQLDataSourceKS(QObject *parent) : QObject(parent) {}

NCReportSQLDataSourceKS::~NCReportSQLDataSourceKS() = default;

void NCReportSQLDataSourceKS::setReportParams(TReportParams *params,
                                              const QString &connectionName)
{
    m_params = params;
    m_sql = params ? params->sqlText : QString();
    m_database = connectionName.isEmpty() ? QSqlDatabase::database()
                                          : QSqlDatabase::database(connectionName);
}

bool NCReportSQLDataSourceKS::open()
{
    m_openError.clear();
    if (const auto *cloud = qobject_cast<const THttpIBase::Driver *>(m_database.driver())) {
        auto *paged = new THttpIBase::Result(cloud);
        paged->setPageRows(m_pageRows);
        m_query = std::make_unique<QSqlQuery>(paged);
    } else {
        m_query = std::make_unique<QSqlQuery>(m_database);
    }
    m_query->setForwardOnly(true);
    if (!m_query->exec(m_sql)) {
        m_openError = m_query->lastError().text();
        if (m_openError.trimmed().isEmpty())
            m_openError = QStringLiteral("%1: the report query did not run.").arg(m_id);
        m_query.reset();
        return false;
    }
    m_rhythmUsColumn = m_query->record().indexOf(QStringLiteral("RHYTHM_US"));
    return true;
}

QString NCReportSQLDataSourceKS::errorText() const
{
    if (!m_openError.isEmpty())
        return m_openError;
    if (m_query && m_query->lastError().isValid())
        return m_query->lastError().text();
    return QString();
}

QVariant NCReportSQLDataSourceKS::value(int column) const
{
    if (!m_query)
        return QVariant();
    const QVariant stored = m_query->value(column);
    if (!m_params || stored.isNull())
        return stored;
    const QString name = m_query->record().fieldName(column).toUpper();
    QString text = stored.toString();
    bool changed = false;
    const auto context = m_params->translatedColumns.constFind(name);
    if (context != m_params->translatedColumns.constEnd()) {
        text = translateContentText(context.value(), text);
        changed = true;
    }
    if (m_params->durationTextColumns.contains(name, Qt::CaseInsensitive)) {
        const bool american = m_rhythmUsColumn >= 0 && m_query->value(m_rhythmUsColumn).toInt() != 0;
        text = expandDurationMarkup(text, american ? TDuration::American : TDuration::British);
        changed = true;
    }
    return changed ? QVariant(text) : stored;
}

void NCReportSQLDataSourceKS::close()
{
    if (m_query)
        m_query->finish();
    m_query.reset();
}
