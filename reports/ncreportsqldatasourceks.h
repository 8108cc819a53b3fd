#ifndef REPORTS_NCREPORTSQLDATASOURCEKS_H
#define REPORTS_NCREPORTSQLDATASOURCEKS_H

#include "reports/kit/ncreportsqldatasource.h"

#include <QList>
#include <QMap>
#include <QPointer>

class TReportParams;

// The reports' SQL data source: runs the prepared SQL text of a report
// request instead of the definition's and rewrites values as they are
// read: database texts of the request's translated columns in the user's
// language (names always, other texts for the courses, tests and syllabi
// the request lists), duration markup worded in the rhythm-name style of
// the row's syllabus, or of its RHYTHM_US column, or of the setting.
//
// The rows are read forward, a page at a time: on a cloud connection the
// query asks the service for pageRows() rows when it opens and for the
// next page when the reader passes the last row held, so the first rows
// show long before a large report is read.
class NCReportSQLDataSourceKS : public NCReportSQLDataSource
{
    Q_OBJECT

public:
    // Rows a page holds unless set otherwise: a screenful many times over,
    // a small part of a class's detailed report.
    static constexpr int defaultPageRows = 500;

    explicit NCReportSQLDataSourceKS(QObject *parent = nullptr);
    ~NCReportSQLDataSourceKS() override;

    // A source with the kit source's parent and settings, bound to params.
    static NCReportSQLDataSourceKS *cloneFrom(NCReportSQLDataSource *kitSource,
                                              TReportParams *params);
    // Runs the request's SQL text on the connection of that name, the main
    // database for an empty name.
    void setReportParams(QObject *params, const QString &connectionName);

    // Rows asked for at a time, at least 1; takes effect at the next open.
    void setPageRows(int rows) { m_pageRows = qMax(1, rows); }
    int pageRows() const { return m_pageRows; }

    bool open() override;
    using NCReportSQLDataSource::value;
    QVariant value(int column, bool *ok = nullptr, int role = -1) const override;

protected:
    std::unique_ptr<QSqlQuery> makeQuery(const QSqlDatabase &database) override;

private:
    bool translates(int column, int context) const;
    int numberAt(int column, bool *converted) const;
    void followRhythmStyle() const;

    QPointer<TReportParams> m_params;
    QList<int> m_durationColumns;
    QMap<int, int> m_translatedContexts;
    int m_classNameColumn = -1;
    int m_courseNumColumn = -1;
    int m_entryTypeDescColumn = -1;
    int m_rhythmUsColumn = -1;
    int m_syllabusNumColumn = -1;
    int m_syllabusNameColumn = -1;
    int m_topicNameColumn = -1;
    int m_levelNameColumn = -1;
    // Read and changed while rows are read: rows that say nothing of their
    // style keep the style of the row before.
    mutable int m_rhythmUs = 0;
    int m_pageRows = defaultPageRows;
};

#endif // REPORTS_NCREPORTSQLDATASOURCEKS_H
