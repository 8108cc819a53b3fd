#ifndef DATA_COURSES_REPORTROWSOURCE_H
#define DATA_COURSES_REPORTROWSOURCE_H

#include <QString>
#include <QVariant>

#include <memory>

class TReportParams;

// The rows of a prepared report request, as the result readers of the
// course lists read them. The reports area, above the course records,
// installs the factory at start-up; its source runs the request's SQL and
// gives database texts translated. With no factory installed no source can
// be made and the readers report that.
class TReportRowSource
{
public:
    virtual ~TReportRowSource() = default;

    // Runs the request's statement; false with errorText() set.
    virtual bool open() = 0;
    virtual bool next() = 0;
    // Position of a column of the rows by name, any letter case; -1 when
    // the rows lack it.
    virtual int columnIndex(const QString &name) const = 0;
    virtual QVariant value(int column) const = 0;
    // Why opening failed, or the error the rows ended with; empty when
    // there was none.
    virtual QString errorText() const = 0;
    virtual void close() = 0;
};

using TReportRowSourceFactory = std::unique_ptr<TReportRowSource> (*)(
    const QString &identifier, TReportParams *params, const QString &connectionName);

void installReportRowSourceFactory(TReportRowSourceFactory factory);
// Null with no factory installed.
std::unique_ptr<TReportRowSource> createReportRowSource(const QString &identifier,
                                                        TReportParams *params,
                                                        const QString &connectionName);

#endif // DATA_COURSES_REPORTROWSOURCE_H
