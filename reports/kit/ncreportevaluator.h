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
// (PAGE, PAGES); a group footer's expressions also read the group's sums
// (the object T: one number per column, 0 where no row held one). The engine stays inside: only this class's source sees
// the script headers. Definitions come from packs and imports, so a script
// that reaches more than MostSteps statements or runs longer than
// MostMilliseconds is stopped, and every later script of the evaluator
// fails at once; while a script runs, the thread's events are processed
// every tenth of a second, which the time limit needs. One native call is
// one statement and runs to its end whatever the limits (Array(1e9).join()
// for one), so the methods of arrays and strings, JSON, regular
// expressions and apply count the elements and characters they are given
// (an array's strings among them) and the characters they make: a script
// that passes MostElements in all through them is stopped the same way, and
// so is one whose variables', properties' and elements' strings grow by
// more than that ("s += s" joins without copying, until the string is read
// whole; an array indexed by what the script computes, "a[i + 1]", is
// watched whole, and so is what an earlier script's functions write), or
// one with a statement that could make a string longer than
// MostStringLength of them ("s += s, s += s, s == ''" in one statement).
class NCReportEvaluator
{
public:
    static constexpr qint64 MostSteps = 100000;
    static constexpr qint64 MostMilliseconds = 1000;
    static constexpr qint64 MostElements = 1000000;
    // The names (variables, properties, parameters) a script may assign
    // whose texts' growth is watched; a script with more is refused.
    static constexpr int MostWatchedNames = 64;
    // The longest string one statement may make of the strings it reads
    // (a comparison or a text makes it whole: 32 MB).
    static constexpr qint64 MostStringLength = 16 * MostElements;

    NCReportEvaluator();
    virtual ~NCReportEvaluator();

    NCReportEvaluator(const NCReportEvaluator &) = delete;
    NCReportEvaluator &operator=(const NCReportEvaluator &) = delete;

    // Runs a script; false with the error message as the result when it
    // throws, does not parse or passes the limit, else true with its value
    // as text (empty for undefined).
    bool evaluate(const QString &script, QString &result);
    // Whether the script's value is undefined (also when it throws or
    // passes the limit).
    bool isUndefined(const QString &script);

    void setParameters(const QMap<QString, QVariant> &parameters);
    void setRow(const QStringList &columns, const QVector<QVariant> &values);
    void setTotals(const QStringList &columns, const QVector<QVariant> &sums);
    void setPage(int page, int pageCount);

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
};

#endif // REPORTS_KIT_NCREPORTEVALUATOR_H
