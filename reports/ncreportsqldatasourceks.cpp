/*
 * Runs a report request's SQL and adjusts each value on its way to the reader. setReportParams()
 * binds the request and points the source at a connection, and open() runs the query and turns the
 * column names that matter into positions. After that value() takes the base class's value,
 * translates it if translates() agrees, and words duration markup in the style that
 * followRhythmStyle() finds for the current row. The positions belong to one result, so open()
 * must succeed before values are read.
 */
#include "reports/ncreportsqldatasourceks.h"

#include "cloud/httpibaseresult.h"
#include "core/base/contenttranslation.h"
#include "data/db/databaseconstants.h"
#include "data/settings/programsettings.h"
#include "reports/reportparams.h"
#include "theory/duration.h"

#include <QSqlRecord>

namespace {

int settingsRhythmStyle()
{
    return TProgramSettings::instance()->LANG_RHYTHM;
}

} // namespace

NCReportSQLDataSourceKS::NCReportSQLDataSourceKS(QObject *parent)
    : NCReportSQLDataSource(parent), m_rhythmUs(settingsRhythmStyle())
{
}

NCReportSQLDataSourceKS::~NCReportSQLDataSourceKS() = default;

NCReportSQLDataSourceKS *NCReportSQLDataSourceKS::cloneFrom(NCReportSQLDataSource *kitSource,
                                                            TReportParams *params)
{
    // The clone gets the kit source's parent, so a QObject parent deletes it; without a parent the
    // caller has to.
    auto *clone = new NCReportSQLDataSourceKS(kitSource->parent());
    clone->setId(kitSource->id());
    clone->setDataSourceType(kitSource->dataSourceType());
    clone->setLocationType(kitSource->locationType());
    clone->setLocationText(kitSource->locationText());
    clone->setOpenRole(kitSource->openRole());
    clone->setAllowEmpty(kitSource->allowEmpty());
    clone->setRecordFilter(kitSource->recordFilter());
    clone->setSqlText(kitSource->sqlText());
    clone->setQueryText(kitSource->queryText());
    clone->setConnectionKind(kitSource->connectionKind());
    clone->setConnectionName(kitSource->connectionName());
    clone->setHost(kitSource->host());
    clone->setDatabase(kitSource->database());
    clone->setUserName(kitSource->userName());
    clone->setPassword(kitSource->password());
    clone->setPort(kitSource->port());
    clone->setDriver(kitSource->driver());
    clone->setConnectionOptions(kitSource->connectionOptions());
    // Comes last because it replaces the connection kind, connection name, SQL text and query text
    // copied above with the request's own.
    clone->setReportParams(params, QString());
    return clone;
}

void NCReportSQLDataSourceKS::setReportParams(QObject *params, const QString &connectionName)
{
    // The cast gives null for an object of another type; the SQL text is then empty and value()
    // returns values unchanged.
    m_params = qobject_cast<TReportParams *>(params);
    setConnectionKind(InternalConnection);
    setConnectionName(connectionName.isEmpty() ? mainConnectionName
                                               : connectionName);
    const QString sql = m_params ? m_params->sqlText : QString();
    setSqlText(sql);
    setQueryText(sql);
}

bool NCReportSQLDataSourceKS::open()
{
    // Each open starts from the setting again, so the style left by the last row of an earlier run
    // does not reach the first rows of this one.
    m_rhythmUs = settingsRhythmStyle();
    m_durationColumns.clear();
    m_translatedContexts.clear();
    if (!NCReportSQLDataSource::open() || !query())
        return false;
    const QSqlRecord record = query()->record();
    if (m_params) {
        for (const QString &name : m_params->columns.durationTexts)
            m_durationColumns.append(record.indexOf(name));
        // Contexts are stored by column position, and names the result lacks are skipped. The keys
        // are therefore never -1, so in translates() a name column that is absent (-1) can't match
        // by accident.
        for (auto it = m_params->columns.translated.constBegin();
             it != m_params->columns.translated.constEnd(); ++it) {
            const int column = record.indexOf(it.key());
            if (column >= 0)
                m_translatedContexts.insert(column, it.value());
        }
    }
    m_classNameColumn = record.indexOf(QStringLiteral("CLASS_NAME"));
    m_courseNumColumn = record.indexOf(QStringLiteral("COURSE_NUM"));
    // TEST_NUM stands in only when there is no COURSE_NUM; both are looked up in the same
    // contentNums list.
    if (m_courseNumColumn < 0)
        m_courseNumColumn = record.indexOf(QStringLiteral("TEST_NUM"));
    m_entryTypeDescColumn = record.indexOf(QStringLiteral("ENTRY_TYPE_DESC"));
    m_rhythmUsColumn = record.indexOf(QStringLiteral("RHYTHM_US"));
    m_syllabusNumColumn = record.indexOf(QStringLiteral("SYLLABUS_NUM"));
    m_syllabusNameColumn = record.indexOf(QStringLiteral("SYLLABUS_NAME"));
    m_topicNameColumn = record.indexOf(QStringLiteral("TOPIC_NAME"));
    m_levelNameColumn = record.indexOf(QStringLiteral("LEVEL_NAME"));
    return true;
}

QVariant NCReportSQLDataSourceKS::value(int column, bool *ok, int) const
{
    // The base class is always asked with role -1, whatever role the caller passed.
    QVariant value = NCReportSQLDataSource::value(column, ok, -1);
    if (!value.isValid() || !m_params)
        return value;
    const auto context = m_translatedContexts.constFind(column);
    // Null values skip both rewrites, since toString() would turn them into empty texts that no
    // longer count as null.
    if (context != m_translatedContexts.constEnd() && !value.isNull()
        && translates(column, context.value()))
        value = translateContentText(context.value(), value.toString());
    if (m_durationColumns.contains(column) && !value.isNull()) {
        // Must run before the wording below, as it may change m_rhythmUs for this row. Translation
        // has already happened, so markup in a translated text is expanded too.
        followRhythmStyle();
        value = expandDurationMarkup(value.toString(),
                                     m_rhythmUs != 0 ? TDuration::American : TDuration::British);
    }
    return value;
}

bool NCReportSQLDataSourceKS::translates(int column, int context) const
{
    // These name columns are translated whatever their context number or the row's course.
    if (column == m_classNameColumn || column == m_topicNameColumn
        || column == m_entryTypeDescColumn || column == m_syllabusNameColumn
        || column == m_levelNameColumn)
        return true;
    bool converted = false;
    // A course or test column settles the matter alone: with number 12 in the row, the text is
    // translated only if contentNums holds 12, and the syllabus column is not consulted.
    if (m_courseNumColumn >= 0) {
        const int number = numberAt(m_courseNumColumn, &converted);
        return converted && m_params->translations.contentNums.contains(number);
    }
    if (m_syllabusNumColumn >= 0) {
        const int number = numberAt(m_syllabusNumColumn, &converted);
        return converted && m_params->translations.syllabusNums.contains(number);
    }
    // With neither number column in the result, a context of 0 or more is enough.
    return context >= 0;
}

int NCReportSQLDataSourceKS::numberAt(int column, bool *converted) const
{
    // Calls the base class's value() by name to get the raw database value. The override would go
    // back through translates() and, for a translated number column, end up here again.
    return NCReportSQLDataSource::value(column).toInt(converted);
}

// The row's syllabus decides the style where the request knows it, else
// the row's RHYTHM_US; otherwise the style stays.
void NCReportSQLDataSourceKS::followRhythmStyle() const
{
    bool converted = false;
    // RHYTHM_US is read only when the result has no SYLLABUS_NUM column. A syllabus number that is
    // not in rhythmNames leaves the style of the row before.
    if (m_syllabusNumColumn >= 0) {
        const int syllabus = numberAt(m_syllabusNumColumn, &converted);
        const auto style = m_params->translations.rhythmNames.constFind(syllabus);
        if (converted && style != m_params->translations.rhythmNames.constEnd())
            m_rhythmUs = style.value();
    } else if (m_rhythmUsColumn >= 0) {
        const int flag = numberAt(m_rhythmUsColumn, &converted);
        if (converted)
            m_rhythmUs = flag != 0 ? 1 : 0;
    }
}

std::unique_ptr<QSqlQuery> NCReportSQLDataSourceKS::makeQuery(const QSqlDatabase &database)
{
    // A null result means the connection has no paged reading, and the base class makes the query.
    // Otherwise release() hands the result over, because QSqlQuery deletes the result it is built
    // from.
    if (std::unique_ptr<THttpIBase::Result> paged = THttpIBase::pagedResult(database, m_pageRows))
        return std::make_unique<QSqlQuery>(paged.release());
    return NCReportSQLDataSource::makeQuery(database);
}
