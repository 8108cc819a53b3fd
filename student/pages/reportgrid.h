#ifndef STUDENT_PAGES_REPORTGRID_H
#define STUDENT_PAGES_REPORTGRID_H

#include "data/db/sqlquery.h"
#include "widgets/tablewidget.h"

#include <QColor>
#include <QFrame>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class QTableWidgetItem;
class TReportParams;
class TTaskResult;

// A read-only result table over a one-row totals strip: the body
// ("ReportBody") selects whole rows one at a time; the totals sit in the
// header cells of the strip ("ReportSummary"), which follows the body's
// column widths and its horizontal scrolling. A fill runs a report into the
// grid's query, reads it and lets go of it again. Each row's first cell
// carries the row's keys, key n under Qt::UserRole + n.
class TReportGrid : public QFrame
{
    Q_OBJECT

public:
    explicit TReportGrid(QWidget *parent = nullptr);
    ~TReportGrid() override;

    TTableWidget *body() const { return m_body; }
    TTableWidget *summary() const { return m_summary; }
    // The rows of the last report opened; empty once the fill has ended.
    TSqlQuery &query() { return m_query; }

    // Prepares the report and runs its statement on the database into the
    // grid's query.
    bool openReport(TReportParams &params, TTaskResult &result, const QSqlDatabase &database);

    // The row's key of that role (the current row's when row is negative);
    // invalid without such a row or for a negative role.
    QVariant rowData(int role, int row = -1) const;
    // 0 without a current row.
    int currentRowValue(int role) const;
    // 0 for a negative row.
    int rowValue(int row, int role) const;
    // Nothing for a negative row.
    void setRowValue(int row, int role, int value);
    // While on, itemSelectionChanged() stays quiet; switching it off also
    // lets go of the query.
    void setUpdating(bool updating);
    bool isUpdating() const { return m_updating; }

    // Sets the columns of body and totals; the first totals cell reads "Total".
    void setColumnCount(int count);
    // Width 0 stretches the column, -1 fits it to its contents, a positive
    // width fixes it at that width or the widest title line plus 20 pixels.
    // A transparent background leaves the header's own.
    QTableWidgetItem *setHeaderItem(int column, const QString &title, int width,
                                    Qt::Alignment alignment,
                                    const QColor &background = Qt::transparent);
    // Nothing for column -1.
    void setQuestionHeaders(int column, bool withMarks, bool plainTitle, bool withPercent);
    void setScoreHeaders(int column, bool withMarks, bool plainTitle);
    // "Marks" at column and "%" beside it.
    void setMarksHeaders(int column);
    // A totals cell, aligned as its column's header.
    void setTotalText(int column, const QString &text);
    QString totalText(int column) const;

    // New cells; blank ones read "-". A duration is m:ss, empty for 0 and
    // "******" past 60000 seconds; a limit above 0 follows after " / ".
    static QTableWidgetItem *durationItem(int seconds, bool blank);
    static QTableWidgetItem *durationLimitItem(int seconds, int limitSeconds, bool blank);
    static QTableWidgetItem *fractionItem(int a, int b, bool blank);
    static QTableWidgetItem *percentItem(int part, int whole, bool blank);

    // Wraps the body's texts and fits its rows to them.
    void resizeRowsToContents();
    // Wrapped texts are shown whole, unwrapped ones elided at the right.
    void setWrapText(bool wrap);

signals:
    void itemSelectionChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void reportSectionResized(int logicalIndex, int oldSize, int newSize);
    void reportSelectionChanged();
    // Makes the totals strip as high as its header; also done on every show.
    void resizeSummaryHeight();

private:
    void followBodyScrolling();
    // The body's header holds a line of titles and room around it, and a
    // further line for each further line of its longest title.
    void fitHeaderHeight();
    void fitWrappedRows();

    TTableWidget *m_body;
    TTableWidget *m_summary;
    TSqlQuery m_query;
    bool m_updating = true;
};

#endif // STUDENT_PAGES_REPORTGRID_H
