#ifndef REPORTS_KIT_NCREPORTEVALUATOR_H
#define REPORTS_KIT_NCREPORTEVALUATOR_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

// The script engine in which a report's expressions run. A run gives it the
// report's parameters (the object P) and each row before the row's
// expressions (the object D: one property per column, integers and decimals
// as numbers, dates as dates, NULL as null), and the page number and count
// (PAGE, PAGES). The engine stays inside: only this class's source sees
// the script headers.
class NCReportEvaluator
{
public:
    NCReportEvaluator();
    virtual ~NCReportEvaluator();

    NCReportEvaluator(const NCReportEvaluator &) = delete;
    NCReportEvaluator &operator=(const NCReportEvaluator &) = delete;

    // Runs a script; false with the error message as the result when it
    // throws or does not parse, else true with its value as text (empty for
    // undefined).
    bool evaluate(const QString &script, QString &result);
    // Whether the script's value is undefined (also when it throws).
    bool isUndefined(const QString &script);

    void setParameters(const QMap<QString, QVariant> &parameters);
    void setRow(const QStringList &columns, const QVector<QVariant> &values);
    void setPage(int page, int pageCount);

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
};

#endif // REPORTS_KIT_NCREPORTEVALUATOR_H
