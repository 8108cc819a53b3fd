#ifndef REPORTS_KIT_NCREPORTLAYOUT_H
#define REPORTS_KIT_NCREPORTLAYOUT_H

#include "reports/kit/ncreportpageoptions.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

struct NCReportBand;
class NCReportDataSource;
class NCReportDef;
class NCReportEvaluator;
class NCReportOutput;
struct NCReportItem;
class QPainter;

// One pass of a report over its detail rows: bands placed down the pages,
// a new page wherever the next band would pass the page footer, groups
// opened and closed as their column's value changes. Without an output
// it only counts the pages.
class NCReportLayout
{
    Q_DECLARE_TR_FUNCTIONS(NCReportLayout)

public:
    struct Hooks
    {
        std::function<void(int)> pageStarted;
        std::function<void(const QString &)> dataSourceOpening;
        std::function<bool()> cancelled;
    };

    NCReportLayout(NCReportDef *definition, const NCReportPageOptions &page,
                   NCReportEvaluator *evaluator, const QMap<QString, QVariant> &parameters,
                   const QLocale &dateLocale, Hooks hooks);

    // The pages the pass made, or -1 with errorText() set. pageCount is what
    // "%2" of a page number shows.
    int run(NCReportOutput *output, int pageCount);
    const QString &errorText() const { return m_errorText; }
    bool wasCancelled() const { return m_cancelled; }

private:
    struct Row
    {
        QVector<QVariant> values;
        int serial = 0;
    };
    struct Total
    {
        double sum = 0.0;
        // Values that are not null, and those of them that are numbers.
        int count = 0;
        int numbers = 0;

        void add(const QVariant &value);
        QVariant value(int aggregate) const;
    };
    // A footer field that totals its expression, read on each row; group
    // is the footer's, the groups' count for the report footer.
    struct ExpressionTotal
    {
        const NCReportItem *item = nullptr;
        int group = 0;
        Total total;
    };

    bool readRows(NCReportDataSource *source);
    void openGroups(int first, const Row &row);
    void closeGroups(int first, const Row &row);
    void collectExpressionTotals();
    void addToTotals(const Row &row);
    void bindRow(const Row &row);
    void bindTotals(int group);
    void startPage(const Row &row);
    void finishPage(const Row &row);
    // group: the group whose totals a footer shows, -1 for any other band.
    void placeBand(const NCReportBand &band, const Row &row, int group = -1);
    void drawBand(const NCReportBand &band, double top, const Row &row, int group);
    void drawItem(const NCReportItem &item, double top, const Row &row, int group);
    QVariant fieldValue(const NCReportItem &item, const Row &row, int group);
    QString formatted(const NCReportItem &item, const QVariant &value) const;
    int columnOf(const QString &name) const;
    QFont font(const NCReportItem &item);
    double contentBottom() const;
    bool stopped();

    NCReportDef *m_definition;
    NCReportPageOptions m_paper;
    NCReportEvaluator *m_evaluator;
    QMap<QString, QVariant> m_parameters;
    // Writes the dates; numbers keep the default locale's conventions, as
    // the rest of the program writes them.
    QLocale m_dateLocale;
    Hooks m_hooks;
    NCReportOutput *m_output = nullptr;
    QPainter *m_painter = nullptr;
    QStringList m_columns;
    QHash<QString, int> m_columnIndex;
    QVector<int> m_groupColumns;
    // Per group, per column of the data source.
    QVector<QVector<Total>> m_totals;
    QVector<ExpressionTotal> m_expressionTotals;
    QHash<QString, QFont> m_fonts;
    int m_page = 0;
    int m_pageCount = 0;
    double m_y = 0.0;
    int m_boundRow = -1;
    bool m_cancelled = false;
    QString m_errorText;
};

#endif // REPORTS_KIT_NCREPORTLAYOUT_H
