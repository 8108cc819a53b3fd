#ifndef STUDENT_PAGES_REPORTGRID_H
#define STUDENT_PAGES_REPORTGRID_H

#include "data/db/sqlquery.h"

#include <QColor>
#include <QFrame>
#include <QSqlDatabase>
#include <QString>

class QTableWidget;
class QTableWidgetItem;
class TReportParams;
class TTaskResult;

// A read-only result table over a one-row totals strip: the body
// ("ReportBody") selects whole rows one at a time; the totals sit in the
// header cells of the strip ("ReportSummary"), which follows the body's
// column widths. A fill runs a report into the grid's query, reads it and
// lets go of it again.
class TReportGrid : public QFrame
{
    Q_OBJECT

public:
    explicit TReportGrid(QWidget *parent = nullptr);
    ~TReportGrid() override;

    QTableWidget *body() const { return m_body; }
    QTableWidget *summary() const { return m_summary; }
    // The rows of the last report opened; empty once the fill has ended.
    TSqlQuery &query() { return m_query; }

    // Prepares the report and runs its statement on the database into the
    // grid's query.
    bool openReport(TReportParams &params, TTaskResult &result, const QSqlDatabase &database);

    // The value under Qt::UserRole + role of the current row's first cell;
    // 0 without a current row.
    int currentRowValue(int role) const;
    // While on, itemSelectionChanged() stays quiet; switching it off also
    // lets go of the query.
    void setUpdating(bool updating);
    bool isUpdating() const { return m_updating; }

    // Sets the columns of body and totals; the first totals cell reads "Total".
    void setColumnCount(int count);
    // Width 0 stretches the column, -1 fits it to its contents, a positive
    // width fixes it at that width or the widest title line plus 20 pixels.
    // A transparent background leaves the header's own.
    void setHeaderItem(int column, const QString &title, int width, Qt::Alignment alignment,
                       const QColor &background = Qt::transparent);
    // Nothing for column -1.
    void setQuestionHeaders(int column, bool withMarks, bool plainTitle, bool withPercent);
    void setScoreHeaders(int column, bool withMarks, bool plainTitle);
    // A totals cell, aligned as its column's header.
    void setTotalText(int column, const QString &text);
    QString totalText(int column) const;

    // New cells; blank ones read "-".
    static QTableWidgetItem *numberItem(int value, bool blank);
    static QTableWidgetItem *marksItem(int value, int limit, bool blank);
    static QTableWidgetItem *fractionItem(int a, int b, bool blank);
    static QTableWidgetItem *percentItem(int part, int whole, bool blank);

    void resizeRowsToContents();

signals:
    void itemSelectionChanged();

private:
    void bodySelectionChanged();
    void syncSummaryWidth(int column, int oldSize, int newSize);

    QTableWidget *m_body;
    QTableWidget *m_summary;
    TSqlQuery m_query;
    bool m_updating = false;
};

#endif // STUDENT_PAGES_REPORTGRID_H
