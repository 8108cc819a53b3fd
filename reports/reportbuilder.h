#ifndef REPORTS_REPORTBUILDER_H
#define REPORTS_REPORTBUILDER_H

#include "reports/reportrecipe.h"

class TReportParams;

// Builds a report request's statement, headings and column lists from its
// type's recipe. The recipe's named values come from the request, texts
// between quotes with their quotes doubled, and are filled in one pass, so
// that a value holding braces or percent signs stays as it is.
class TReportBuilder
{
public:
    explicit TReportBuilder(TReportParams &request);

    void build(const TReportRecipe &recipe);

private:
    bool holds(TReportCondition condition) const;
    QString filled(const QString &text) const;
    // The value of a name in braces: "user", "from" ... or, after a colon,
    // a list filter on an alias or key column ("testList:v").
    QString value(const QString &name) const;
    QString listFilter(const QString &name, const QString &argument) const;
    void addDateFormats(TReportDateFormats formats);

    TReportParams &m_request;
};

#endif // REPORTS_REPORTBUILDER_H
